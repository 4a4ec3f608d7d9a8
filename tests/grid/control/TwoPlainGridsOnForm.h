#pragma once
#include "../DropOnPoint.h"
#include "../MixedGridShapes.h"
#include "../UndoKeys.h"
#include "platform/ui/Input.h"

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

    // Both grids select whole rows and move them by the mouse, out of one into the other,
    // and with Append below the other's last row too.
    void DragWholeRows(bool Append)
    {
        for (TExtStringGrid* g : {grid, target}) {
            g->SetOptions(g->Options() - TGridOptions{goRangeSelect} + TGridOptions{goRowSelect});
            TDragDropSettings& dd = *g->DragDropSettings();
            dd.OleRemoveRows = dd.OleInsertRows = dd.OleEntireRows = true;
            dd.OleAppendRows = Append;
        }
    }
    // Each grid keeps a history of its own, which Ctrl+Z and Ctrl+Y undo and redo in the grid
    // that has the focus.
    void UndoEachGridByKeys()
    {
        for (TExtStringGrid* g : {grid, target}) g->SetUndoRedo(new TExtGridUndoRedo(&form));
        BindUndoKeys(form, [this] { return (target->Focused() ? target : grid)->UndoRedo(); });
    }
    // Key pressed with Ctrl in Grid, which takes the focus first.
    static void PressCtrl(TExtStringGrid& Grid, Word Key)
    {
        Grid.SetFocus();
        SendKey(Key, TShiftState{ssCtrl});
    }

    TExtStringGrid* target = nullptr;
    TDropOnPoint drop;
};
