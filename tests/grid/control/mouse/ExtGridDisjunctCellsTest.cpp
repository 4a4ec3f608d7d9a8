/*
 * Tests disjunct cell selection, in which clicks and keys build a set of separate cells that the
 * grid reports through SelectedCellsCount and SelectedCell. The fixture adds range select,
 * switches DisjunctCellSelect on, clicks cell centres and collects the selection as (column, row)
 * pairs. Each test walks a table of inputs and compares the whole set after every step. Each
 * expected set therefore depends on the state the earlier steps left.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/MouseActions.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// Cells picked one by one with the mouse (MouseActions.DisjunctCellSelect).

namespace {

class ExtGridDisjunctCellsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(0, 0, 480, 280);
        grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect});
        // Disjunct selection is switched on together with goRangeSelect, and every test below
        // relies on both.
        grid->MouseActions()->SetDisjunctCellSelect(true);
    }
    TPoint Centre(int ACol, int ARow) const
    {
        const TRect r = grid->CellRect(ACol, ARow);
        // Integer halving gives the centre, so a cell spanning 10 to 74 is clicked at 42.
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Click(int ACol, int ARow, TShiftState Shift = {})
    {
        const TPoint p = Centre(ACol, ARow);
        SendClick(grid, p.X, p.Y, mbLeft, Shift);
    }
    // (column, row) of every selected cell.
    std::set<std::pair<int, int>> Selected()
    {
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < grid->SelectedCellsCount(); ++i)
            cells.insert({grid->SelectedCell(i).X, grid->SelectedCell(i).Y});
        return cells;
    }
};

TEST_F(ExtGridDisjunctCellsTest, CtrlPicksCellsOneByOneAndAPlainClickStartsAgain)
{
    // Each row gives the cell clicked, the keys held and the full set expected after it. Ctrl adds
    // a cell, and Ctrl on a picked cell takes it away, as the fourth row shows for (3,2). A plain
    // click replaces everything with its own cell.
    const struct {
        int Col, Row;
        TShiftState Shift;
        std::set<std::pair<int, int>> Cells;
    } clicks[] = {
        {1, 1, {}, {{1, 1}}},
        {3, 2, {ssCtrl}, {{1, 1}, {3, 2}}},
        {2, 4, {ssCtrl}, {{1, 1}, {3, 2}, {2, 4}}},
        {3, 2, {ssCtrl}, {{1, 1}, {2, 4}}},
        {2, 2, {}, {{2, 2}}},
    };
    for (const auto& c : clicks) {
        Click(c.Col, c.Row, c.Shift);
        EXPECT_EQ(Selected(), c.Cells) << "after " << c.Col << "," << c.Row;
    }
    // SelectedCells(col, row) answers per cell and must agree with the set gathered above.
    EXPECT_TRUE(grid->SelectedCells(2, 2));
    EXPECT_FALSE(grid->SelectedCells(1, 1));
}

TEST_F(ExtGridDisjunctCellsTest, ADraggedRangeJoinsTheCellsAndARefusedCellIsNotTaken)
{
    // A plain click first, so the drag that follows replaces (4,4) rather than adding to it.
    Click(4, 4);
    // Press on (1,1), move to (2,2) and release: the rectangle between them gives four cells.
    ScreenMouse(smPress, grid->ClientToScreen(Centre(1, 1)));
    ScreenMouse(smMove, grid->ClientToScreen(Centre(2, 2)));
    ScreenMouse(smRelease, grid->ClientToScreen(Centre(2, 2)));
    EXPECT_EQ(Selected(), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));

    // The handler refuses only (3,3), so the Ctrl click there must leave the selection as it was.
    grid->OnSelectCell = [](TObject*, int ACol, int ARow, bool& CanSelect) { CanSelect = !(ACol == 3 && ARow == 3); };
    Click(3, 3, {ssCtrl});
    EXPECT_FALSE(grid->SelectedCells(3, 3));
    Click(4, 1, {ssCtrl});
    EXPECT_TRUE(grid->SelectedCells(4, 1));
    EXPECT_TRUE(grid->SelectedCells(1, 1)) << "Ctrl keeps the cells picked before";
}

TEST_F(ExtGridDisjunctCellsTest, SpaceAndShiftPickCellsFromTheKeyboard)
{
    Click(1, 1);
    // Focus is needed for SendKey to reach the grid.
    grid->SetFocus();
    // Arrows move the current cell without picking it. Ctrl+Space toggles the current cell in or
    // out, and Space alone restarts with only the current cell. The first Shift+Down leaves the
    // set at {(2,2)}, and the second adds (2,3).
    const struct {
        const char* step;
        Word key;
        TShiftState shift;
        std::set<std::pair<int, int>> cells;
    } steps[] = {
        {"Right moves only", VK_RIGHT, {}, {{1, 1}}},
        {"Ctrl+Space adds the cell", VK_SPACE, {ssCtrl}, {{1, 1}, {2, 1}}},
        {"Down moves only", VK_DOWN, {}, {{1, 1}, {2, 1}}},
        {"Ctrl+Space again", VK_SPACE, {ssCtrl}, {{1, 1}, {2, 1}, {2, 2}}},
        {"Ctrl+Space takes it away", VK_SPACE, {ssCtrl}, {{1, 1}, {2, 1}}},
        {"Space alone starts again", VK_SPACE, {}, {{2, 2}}},
        {"Shift+Down extends, the current cell aside", VK_DOWN, {ssShift}, {{2, 2}}},
        {"Shift+Down again", VK_DOWN, {ssShift}, {{2, 2}, {2, 3}}},
    };
    for (const auto& s : steps) {
        SendKey(s.key, s.shift);
        EXPECT_EQ(Selected(), s.cells) << s.step;
    }
}

} // namespace
