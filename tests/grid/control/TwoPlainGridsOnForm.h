#pragma once
#include "../DropOnPoint.h"
#include "../MixedGridShapes.h"

// Two grids of the plain shape side by side on one form, the fixture's grid on the left and
// target on the right, each dragging ranges of its cells and taking drops: for moves from
// one grid into the other.
class TwoPlainGridsOnForm : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        form.SetClientSize(1000, 400);
        target = new TExtStringGrid(&form);
        target->SetParent(&form);
        FillInShape(*grid, TGridShape::Plain);
        FillInShape(*target, TGridShape::Plain);
        for (TExtStringGrid* g : {grid, target}) DragWithinOwnGrid(form, *g, TGridOptions{goRangeSelect});
        grid->SetBounds(0, 0, 480, 380);
        target->SetBounds(500, 0, 480, 380);
    }
    // Both grids afresh, for the next case of a table.
    void Renew()
    {
        grid->SetParent(nullptr);
        target->SetParent(nullptr);
        SetUp();
    }

    TExtStringGrid* target = nullptr;
    TDropOnPoint drop;
};
