#pragma once
#include <functional>
#include <string>
#include <vector>

#include "LockedCellCases.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Beep.h"

// Changes of the rows and columns made by the program while a cell is current, each of them
// bringing another cell to the current place, which stays where it is: the current row or
// column is inserted before, removed, moved, swapped, hidden, or the rows are sorted. A
// move or swap with the line after the current one is no change where there is none.
struct TLinesChange {
    std::string Name;
    // Rows change; else columns.
    bool Rows;
    std::function<void(TExtStringGrid&)> Apply;
};

inline std::vector<TLinesChange> AllLinesChanges()
{
    return {
        {"InsertRow", true, [](TExtStringGrid& g) { g.InsertRows(g.Row(), 1); }},
        {"RemoveRow", true, [](TExtStringGrid& g) { g.RemoveRows(g.Row(), 1); }},
        {"MoveRowDown", true,
         [](TExtStringGrid& g) {
             if (g.Row() + 2 < g.RowCount()) g.MoveRows(g.Row(), g.Row() + 2, 1);
         }},
        {"SwapRows", true,
         [](TExtStringGrid& g) {
             if (g.Row() + 1 < g.RowCount()) g.SwapRows(g.Row(), g.Row() + 1);
         }},
        {"HideRow", true, [](TExtStringGrid& g) { g.HideRow(g.RealRowIndex(g.Row())); }},
        {"SortDescending", true,
         [](TExtStringGrid& g) {
             g.SortSettings()->AutoFormat = false;
             g.SortSettings()->Column = g.RealColIndex(g.Col());
             g.SortSettings()->Direction = sdDescending;
             g.QSort();
         }},
        {"InsertColumn", false, [](TExtStringGrid& g) { g.InsertCols(g.RealColIndex(g.Col()), 1); }},
        {"RemoveColumn", false, [](TExtStringGrid& g) { g.RemoveCols(g.RealColIndex(g.Col()), 1); }},
        {"MoveColumnRight", false,
         [](TExtStringGrid& g) {
             if (g.Col() + 1 < g.ColCount()) g.MoveColumn(g.Col(), g.Col() + 1);
         }},
        {"SwapColumns", false,
         [](TExtStringGrid& g) {
             if (g.Col() + 1 < g.ColCount()) g.SwapColumns(g.RealColIndex(g.Col()), g.RealColIndex(g.Col() + 1));
         }},
        {"HideColumn", false, [](TExtStringGrid& g) { g.HideColumn(g.RealColIndex(g.Col())); }},
    };
}

// A locked shape whose refused keys beep nowhere.
class QuietLockedShapeTest : public LockedShapeTest {
protected:
    void SetUp() override
    {
        LockedShapeTest::SetUp();
        SetBeeper([] {});
    }
    void TearDown() override { SetBeeper(nullptr); }
};

// A locked shape whose grid is played beside a twin: the same shape, the same lock and the
// same change, made by the program alone. What the user does on the first grid besides
// changes a cell only where the test writes it into the twin too.
class LockedTwinTest : public QuietLockedShapeTest {
protected:
    void SetUp() override
    {
        QuietLockedShapeTest::SetUp();
        grid->SetOptions(grid->Options() + goTabs);
        twin = GetParam().Lock.ColumnGrid ? new TExtColumnGrid(&form) : new TExtStringGrid(&form);
        twin->SetParent(&form);
        twin->SetBounds(0, 160, 480, 130);
        twin->SetTabStop(false);
        GetParam().Shape.Make(*twin);
        grid->SetFocus();
    }
    // Locks the cell that shows Text in both grids; false when the shape shows no such cell.
    bool LockInBoth(const std::string& Text)
    {
        const TPoint at = DisplayCellShowing(*twin, Text);
        if (at.X < 0 || !LockCellShowing(Text)) return false;
        GetParam().Lock.Lock(*twin, twin->RealColIndex(at.X), at.Y);
        return true;
    }
    // Starts afresh: a new grid and twin, the old ones left to the form.
    void Restart()
    {
        grid->SetParent(nullptr);
        twin->SetParent(nullptr);
        SetUp();
    }
    // Whether the test locked the shown cell at the display place: the cell that showed
    // Locked, its merged block, and in a column grid every cell of its column, which the
    // header row names.
    bool LockedByTheTest(const TExtStringGrid& Grid, TPoint At, const std::string& Locked) const
    {
        const TPoint base = Grid.BaseCell(Grid.RealColIndex(At.X), At.Y);
        if (Grid.GridCells(base.X, base.Y) == Locked) return true;
        const std::string column = Locked.substr(0, Locked.find(',')) + ",0";
        return GetParam().Lock.ColumnGrid && Grid.AllGridCells(base.X, 0) == column;
    }
    // Whether the current cell is one of a merged block whose base column is hidden: what
    // such a block takes from the user is none of these tests'.
    bool OnABlockWithItsBaseHidden() const
    {
        const TPoint base = twin->BaseCell(twin->RealColIndex(twin->Col()), twin->Row());
        return twin->IsHiddenColumn(base.X);
    }
    // The user's typed Text, ended by Enter, as the twin takes it at its current place:
    // the cell there, or its merged block's base, takes it unless the test locked it.
    void TypedIntoTwin(const std::string& Text, const std::string& Locked)
    {
        const TPoint at{twin->Col(), twin->Row()};
        if (LockedByTheTest(*twin, at, Locked)) return;
        const TPoint base = twin->BaseCell(twin->RealColIndex(at.X), at.Y);
        twin->SetCells(base.X, base.Y, Text);
    }

    TExtStringGrid* twin = nullptr;
};
