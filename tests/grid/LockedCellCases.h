#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MixedGridShapes.h"
#include "grid/control/ExtColumnGrid.h"
#include "grid/control/columngrid/GridColumnCollection.h"
#include "grid/control/columngrid/GridColumnItem.h"

// The ways a cell is locked against the user: its own read-only flag, the application's
// OnCanEditCell, and, in a column grid, a read-only column. Lock locks the shown cell at
// real column RealCol and display row Row (a read-only column locks all of its cells).
struct TLockCase {
    std::string Name;
    bool ColumnGrid;
    std::function<void(TExtStringGrid&, int RealCol, int Row)> Lock;
};

inline void PrintTo(const TLockCase& Case, std::ostream* Out) { *Out << Case.Name; }

inline std::vector<TLockCase> AllLockCases()
{
    return {
        {"SetReadOnly", false, [](TExtStringGrid& Grid, int RealCol, int Row) { Grid.SetReadOnly(RealCol, Row, true); }},
        {"OnCanEditCell", false,
         [](TExtStringGrid& Grid, int RealCol, int Row) {
             const std::string text = Grid.GridCells(RealCol, Row);
             Grid.OnCanEditCell = [&Grid, text](TObject*, int ARow, int ACol, bool& CanEdit) {
                 if (Grid.GridCells(ACol, ARow) == text) CanEdit = false;
             };
         }},
        {"ReadOnlyColumn", true,
         [](TExtStringGrid& Grid, int RealCol, int) {
             static_cast<TExtColumnGrid&>(Grid).Columns()->Items(RealCol)->ReadOnly = true;
         }},
    };
}

// A lock and a grid shape, the dimensions of a test of locked cells.
struct TLockedShape {
    TLockCase Lock;
    TShapeCase Shape;
};

inline void PrintTo(const TLockedShape& Case, std::ostream* Out) { *Out << Case.Lock.Name << "_" << Case.Shape.Name; }

// The shapes, and two with merged blocks: one beside the cell "2,5", one that the cell is
// the base of.
inline std::vector<TShapeCase> ShapeCasesWithMergedBlocks()
{
    std::vector<TShapeCase> cases = AllShapeCases();
    cases.push_back({"BlockBeside", [](TExtStringGrid& Grid) {
                         FillInShape(Grid, TGridShape::Plain);
                         Grid.MergeCells(3, 5, 2, 2);
                     }});
    cases.push_back({"BlockOnTheCell", [](TExtStringGrid& Grid) {
                         FillInShape(Grid, TGridShape::HiddenColumnLeft);
                         Grid.MergeCells(2, 5, 2, 2);
                     }});
    return cases;
}

inline std::vector<TLockedShape> AllLockedShapes()
{
    std::vector<TLockedShape> cases;
    for (const TLockCase& lock : AllLockCases())
        for (const TShapeCase& shape : ShapeCasesWithMergedBlocks()) cases.push_back({lock, shape});
    return cases;
}

inline std::string LockedShapeParamName(const testing::TestParamInfo<TLockedShape>& Info)
{
    return Info.param.Lock.Name + "_" + Info.param.Shape.Name;
}

// A shaped grid, a string grid or a column grid as the lock needs, on a shown form, editing.
class LockedShapeTest : public testing::TestWithParam<TLockedShape> {
protected:
    void SetUp() override
    {
        form.SetClientSize(500, 300);
        grid = GetParam().Lock.ColumnGrid ? new TExtColumnGrid(&form) : new TExtStringGrid(&form);
        grid->SetParent(&form);
        form.Show();
        GetParam().Shape.Make(*grid);
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    // Locks the cell that shows Text; false when the shape shows no such cell.
    bool LockCellShowing(const std::string& Text)
    {
        const TPoint at = DisplayCellShowing(*grid, Text);
        if (at.X < 0) return false;
        GetParam().Lock.Lock(*grid, grid->RealColIndex(at.X), at.Y);
        return true;
    }

    TForm form{nullptr};
    TExtStringGrid* grid = nullptr;
};
