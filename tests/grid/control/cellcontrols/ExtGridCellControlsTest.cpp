/*
 * Tests that a control attached to a cell becomes a child of the grid, is sized over that cell,
 * and stays on the same cell as rows and columns are inserted, removed, hidden, moved, sorted or
 * scrolled. Every test starts from the fixture's 6 x 8 grid with an edit box on cell (2, 2). The
 * table-driven test calls SetUp again for each case, so each change starts from that state.
 * Expected bounds always come from Over, which works from CellRect of the display cell. Ownership
 * lookups go through RealColIndex, because CellControls takes a real column.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An edit box placed over cell (2, 2) of a 6 x 8 grid.
class ExtGridCellControlsTest : public GridOnForm {
protected:
    // Each call makes a new edit owned by the form and points edit at it. Edits from earlier calls
    // stay with the form.
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(6);
        grid->SetRowCount(8);
        edit = new TEdit(&form);
        grid->SetCellControls(2, 2, edit);
    }
    // The bounds a control over the shown cell gets: the cell grown by its left and top lines.
    TRect Over(int c, int r) const
    {
        // Example: a cell spanning x 10..74 gives a control spanning 9..74, so the control covers
        // the grid line on the cell's left, and likewise the one on its top.
        const TRect cell = grid->CellRect(c, r);
        return {cell.Left - 1, cell.Top - 1, cell.Right, cell.Bottom};
    }

    // Owned by the form rather than the grid, which the first test checks after detaching.
    TEdit* edit = nullptr;
};

TEST_F(ExtGridCellControlsTest, AControlCoversItsCellAndLeavesItAlive)
{
    EXPECT_EQ(grid->CellControls(2, 2), edit);
    EXPECT_EQ(edit->Parent(), grid);
    EXPECT_EQ(edit->BoundsRect(), Over(2, 2));
    EXPECT_EQ(grid->CellControls(3, 2), nullptr);

    // Detaching with nullptr clears the cell's binding but does not free the edit.
    grid->SetCellControls(2, 2, nullptr);
    EXPECT_EQ(grid->CellControls(2, 2), nullptr);
    const TRect left = edit->BoundsRect();
    // A row inserted above row 2 would have pushed an attached control down one row.
    grid->InsertRows(1, 1);
    // The grid no longer moves it.
    EXPECT_EQ(edit->BoundsRect(), left);
    EXPECT_EQ(edit->Owner(), &form);
}

// Rows and columns that come, go, hide or scroll away take the control with its cell.
TEST_F(ExtGridCellControlsTest, TheControlStaysOnItsCellThroughStructureChanges)
{
    // Each case names a change, applies it to a fresh grid and gives the display cell where the
    // edit must end up. For example, "row inserted above" inserts two rows at 1, so row 2 becomes
    // row 4.
    const struct {
        const char* change;
        void (*apply)(TExtStringGrid&);
        int col, row; // where the cell is shown afterwards; -1: not shown
    } cases[] = {
        {"row inserted above", [](TExtStringGrid& g) { g.InsertRows(1, 2); }, 2, 4},
        {"row inserted below", [](TExtStringGrid& g) { g.InsertRows(3, 1); }, 2, 2},
        {"row removed above", [](TExtStringGrid& g) { g.RemoveRows(1, 1); }, 2, 1},
        {"column inserted before", [](TExtStringGrid& g) { g.InsertCols(1, 1); }, 3, 2},
        {"column removed before", [](TExtStringGrid& g) { g.RemoveCols(1, 1); }, 1, 2},
        {"column hidden before", [](TExtStringGrid& g) { g.HideColumn(1); }, 1, 2},
        {"row hidden above", [](TExtStringGrid& g) { g.HideRow(1); }, 2, 1},
        {"own row hidden", [](TExtStringGrid& g) { g.HideRow(2); }, -1, -1},
        {"own column hidden", [](TExtStringGrid& g) { g.HideColumn(2); }, -1, -1},
        {"scrolled away", [](TExtStringGrid& g) { g.SetRowCount(40); g.SetTopRow(10); }, -1, -1},
        {"column widened", [](TExtStringGrid& g) { g.SetColWidths(1, 120); }, 2, 2},
        {"columns swapped", [](TExtStringGrid& g) { g.SwapColumns(2, 4); }, 4, 2},
        {"rows swapped", [](TExtStringGrid& g) { g.SwapRows(5, 2); }, 2, 5},
        {"row moved", [](TExtStringGrid& g) { g.MoveRow(2, 5); }, 2, 5},
        {"column moved", [](TExtStringGrid& g) { g.MoveColumn(2, 4); }, 4, 2},
        {"rows sorted",
         [](TExtStringGrid& g) {
             // Rows 1 to 7 get 'g' down to 'a'. Sorting ascending reverses them, so the edit's row
             // 2 ('f') lands on row 6.
             for (int r = 1; r < 8; ++r)
                 g.SetCells(1, r, std::string(1, char('h' - r)));
             g.SortByColumn(1);
         },
         2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Re-running SetUp rebuilds the grid and attaches a new edit, so no case sees the previous
        // case's change.
        SetUp();
        c.apply(*grid);
        // A negative column marks the cases where the cell is off screen; only visibility is
        // checked for them.
        if (c.col < 0) {
            EXPECT_FALSE(edit->Visible());
            continue;
        }
        EXPECT_TRUE(edit->Visible());
        EXPECT_EQ(edit->BoundsRect(), Over(c.col, c.row));
        // After "column hidden before", display column 1 maps back to real column 2, which still
        // holds the edit.
        EXPECT_EQ(grid->CellControls(grid->RealColIndex(c.col), c.row), edit);
    }
}

TEST_F(ExtGridCellControlsTest, HiddenOrScrolledCellsGiveTheControlBackWhenShown)
{
    // Scrolling away and back, and hiding then unhiding the edit's own row and a column before it,
    // must leave the edit visible where it began.
    grid->SetRowCount(40);
    grid->SetTopRow(10);
    grid->SetTopRow(1);
    grid->HideRow(2);
    grid->HideColumn(1);
    grid->UnHideRow(2);
    grid->UnHideColumn(1);
    EXPECT_TRUE(edit->Visible());
    EXPECT_EQ(edit->BoundsRect(), Over(2, 2));
}

TEST_F(ExtGridCellControlsTest, ARemovedRowOrColumnTakesItsControlAlong)
{
    // Removing the edit's own row hides it. Rows inserted afterwards must not bring back a binding
    // on any row.
    grid->RemoveRows(2, 1);
    EXPECT_FALSE(edit->Visible());
    grid->InsertRows(1, 3);
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->CellControls(2, r), nullptr) << r;
    EXPECT_FALSE(edit->Visible());

    TEdit* other = new TEdit(&form);
    grid->SetCellControls(3, 1, other);
    // Column 3 goes with its control. The later width change must not show that control again.
    grid->RemoveCols(3, 1);
    grid->SetColWidths(1, 90);
    EXPECT_FALSE(other->Visible());
}

TEST_F(ExtGridCellControlsTest, AFreedControlLeavesItsCell)
{
    grid->HideRow(2);
    // The edit is freed while its row is hidden. Neither the unhide, the insert above, the scroll
    // nor the full rebuild may find it on its cell or on row 3, where the insert would have moved
    // it.
    delete edit;
    grid->UnHideRow(2);
    EXPECT_EQ(grid->CellControls(2, 2), nullptr);
    grid->InsertRows(1, 1);
    grid->SetTopRow(3);
    grid->CellControlsUpdate(true);
    EXPECT_EQ(grid->CellControls(2, 3), nullptr);
}

// Rebuilding collects the controls from the cells again.
TEST_F(ExtGridCellControlsTest, RebuildingFindsTheControlsOfTheCells)
{
    TEdit* other = new TEdit(&form);
    grid->SetCellControls(4, 5, other);
    grid->CellControlsUpdate(true);
    // Widening column 0 shifts every cell to the right, and both collected controls must follow.
    grid->SetColWidths(0, 30);
    EXPECT_EQ(edit->BoundsRect(), Over(2, 2));
    EXPECT_EQ(other->BoundsRect(), Over(4, 5));
}

TEST_F(ExtGridCellControlsTest, AHeaderClickSortTakesTheControlAlongWithItsRow)
{
    grid->SetRowCount(5);
    // Rows 1 to 4 read d, a, c, b. The edit sits on row 2 ('a'), and an ascending sort puts 'a' on
    // row 1.
    const char* names[] = {"", "d", "a", "c", "b"};
    for (int r = 1; r < 5; ++r)
        grid->SetCells(1, r, names[r]);
    grid->SortSettings()->SetShow(true);
    const TRect header = grid->CellRect(1, 0);
    // The click lands on the centre of column 1's header cell.
    SendClick(grid, (header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
    ASSERT_EQ(grid->Cells(1, 1), "a") << "the edit box's row (a) went up one";
    EXPECT_EQ(grid->CellControls(2, 1), edit);
    EXPECT_EQ(edit->BoundsRect(), Over(2, 1));
}

} // namespace
