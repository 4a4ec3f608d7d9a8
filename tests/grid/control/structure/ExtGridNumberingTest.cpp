/*
 * Tests of auto numbering and of row and column swaps. They check which cells numbering fills and
 * what travels with swapped cells: colours, widths, heights, flags, sort column and sort row. They
 * also cover hidden cells during swaps, single-column sort swaps, and swaps that grouping refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"

namespace {

using ExtGridNumberingTest = GridOnForm;

TEST_F(ExtGridNumberingTest, AutoNumberingWritesRunningNumbersFromTheStartOn)
{
    grid->SetRowCount(6);
    grid->SetColCount(6);
    const struct {
        int start, offset;
        TSortDirection direction;
        std::vector<std::string> texts; // normal rows or columns 1 to 5
    } cases[] = {
        {0, 0, sdAscending, {"1", "2", "3", "4", "5"}},
        {2, 0, sdAscending, {"", "", "3", "4", "5"}},
        {2, 0, sdDescending, {"5", "4", "3", "", ""}},
        {0, 10, sdAscending, {"11", "12", "13", "14", "15"}},
    };
    for (const auto& c : cases) {
        grid->ClearNormalCells();
        grid->AutoNumberStart = c.start;
        grid->AutoNumberOffset = c.offset;
        grid->AutoNumberDirection = c.direction;
        // Column 2 and row 3 are both numbered and cross at cell (2, 3), so the checks skip that
        // cell. With ascending order and start 2, the first two places stay empty. Descending
        // order counts 5, 4, 3 and leaves the last two empty. Offset 10 adds 10 to each number.
        grid->AutoNumberCol(2);
        grid->AutoNumberRow(3);
        for (int i = 1; i <= 5; ++i) {
            if (i != 3) {
                EXPECT_EQ(grid->Cells(2, i), c.texts[i - 1]) << "row " << i << " start " << c.start;
            }
            if (i != 2) {
                EXPECT_EQ(grid->Cells(i, 3), c.texts[i - 1]) << "column " << i << " start " << c.start;
            }
        }
    }
}

// Cells change places with their colours; widths, heights and the sort column follow them.
TEST_F(ExtGridNumberingTest, SwapsKeepCellColoursWithTheirTexts)
{
    const struct {
        const char* what;
        bool columns;
    } cases[] = {{"columns", true}, {"rows", false}};
    for (const auto& c : cases) {
        grid->SetCells(1, 1, "a");
        grid->SetColors(1, 1, clRed);
        grid->SetCells(3, 3, "b");
        grid->SetFontColors(3, 3, clBlue);
        grid->SetColWidths(1, 40);
        grid->SetRowHeights(1, 40);
        grid->SortSettings()->Column = 1;
        if (c.columns)
            grid->SwapColumns(1, 3);
        else
            grid->SwapRows(1, 3);
        const int aCol = c.columns ? 3 : 1, aRow = c.columns ? 1 : 3;
        const int bCol = c.columns ? 1 : 3, bRow = c.columns ? 3 : 1;
        EXPECT_EQ(grid->Cells(aCol, aRow), "a") << c.what;
        EXPECT_EQ(grid->Colors(aCol, aRow), clRed) << c.what;
        EXPECT_EQ(grid->Cells(bCol, bRow), "b") << c.what;
        EXPECT_EQ(grid->FontColors(bCol, bRow), clBlue) << c.what;
        // Cell (1, 1) loses its red, so colours move with the cell and do not stay at the
        // position.
        EXPECT_EQ(grid->Colors(1, 1), clNone) << c.what;
        EXPECT_EQ(c.columns ? grid->ColWidths(3) : grid->RowHeights(3), 40) << c.what;
        // Swapping columns moves the sort column from 1 to 3, while swapping rows leaves it at 1.
        EXPECT_EQ(grid->SortSettings()->Column, c.columns ? 3 : 1) << c.what;
        grid->Clear();
    }
}

TEST_F(ExtGridNumberingTest, SwappedColumnsTakeTheirHiddenRowCellsAlong)
{
    FillCoordinates();
    grid->HideRow(2);
    // Row 2 is hidden during the swap, yet once it is shown again its cells turn out swapped too.
    grid->SwapColumns(1, 2);
    grid->UnHideRow(2);
    EXPECT_EQ(grid->Cells(1, 2), "2,2");
    EXPECT_EQ(grid->Cells(2, 2), "1,2");
}

TEST_F(ExtGridNumberingTest, SortSwapsMoveFlagsAndTheSortRowWithTheirRows)
{
    FillCoordinates();
    grid->ShowModified()->Enabled = true;
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->Navigation()->MoveRowOnSort = true;
    grid->SetRowModified(1, true);
    grid->SetRowSelect(3, true);
    grid->SetRowHeights(1, 40);
    grid->SortRow = 1;
    // A sort swap moves the whole row together with its height, modified flag and selection.
    // SortRow follows it from 1 to 3, and Swaps counts the swap.
    grid->SortSwapRows(1, 3);
    EXPECT_EQ(grid->Cells(2, 3), "2,1");
    EXPECT_EQ(grid->RowHeights(3), 40);
    EXPECT_TRUE(grid->RowModified(3));
    EXPECT_FALSE(grid->RowModified(1));
    EXPECT_TRUE(grid->RowSelect(1));
    EXPECT_FALSE(grid->RowSelect(3));
    EXPECT_EQ(grid->SortRow, 3);
    EXPECT_EQ(grid->Swaps, 1);

    grid->SortSettings()->SingleColumn = true;
    grid->SortSettings()->Column = 2;
    // With SingleColumn on and Column 2, only column 2 swaps: "2,1" returns to row 1, column 1
    // keeps "1,3" there, and the height stays with row 3.
    grid->SortSwapRows(1, 3);
    EXPECT_EQ(grid->Cells(2, 1), "2,1");
    EXPECT_EQ(grid->Cells(1, 1), "1,3");
    EXPECT_EQ(grid->RowHeights(3), 40);
    EXPECT_EQ(grid->Swaps, 2);
}


// While the rows stand grouped, a swap that would move a group's header row, or carry a row
// past one into another group, is refused whole; two rows of one group still swap.
TEST_F(ExtGridNumberingTest, SwapsLeaveTheGroupsHeaderRowsWhereTheyStand)
{
    const struct {
        const char* name;
        int row1, row2;
        bool swaps;
    } cases[] = {
        {"a header row and its group's row", 1, 2, false},
        {"rows of two groups", 3, 5, false},
        {"two header rows", 1, 4, false},
        {"two rows of one group", 2, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ungroups first, so grouping always starts from a plain grid.
        grid->UnGroup();
        grid->SetColCount(4);
        grid->SetRowCount(5);
        const char* values[] = {"b", "a", "b", "a"};
        for (int r = 1; r <= 4; ++r) {
            grid->SetCells(1, r, "r" + std::to_string(r));
            grid->SetCells(2, r, values[r - 1]);
            grid->SetCells(3, r, "x" + std::to_string(r));
        }
        grid->SortSettings()->AutoFormat = false;
        grid->SortSettings()->Direction = sdAscending;
        // Rows 1 and 4 head the groups "a" and "b", two rows each.
        grid->Group(2);
        // Grouping adds the two header rows: 5 + 2 = 7.
        ASSERT_EQ(grid->RowCount(), 7);
        ASSERT_TRUE(grid->IsNode(1) && grid->IsNode(4));
        std::vector<std::vector<std::string>> expected;
        // Every stored cell is snapshotted before the swap, and only the case that should swap
        // exchanges two entries, so a refused swap must leave every stored cell unchanged.
        for (int r = 0; r < grid->TotalRowCount(); ++r) {
            expected.emplace_back();
            for (int col = 0; col < grid->TotalColCount(); ++col) expected.back().push_back(grid->AllGridCells(col, r));
        }
        if (c.swaps) std::swap(expected[static_cast<size_t>(c.row1)], expected[static_cast<size_t>(c.row2)]);
        grid->SwapRows(c.row1, c.row2);
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int col = 0; col < grid->TotalColCount(); ++col)
                EXPECT_EQ(grid->AllGridCells(col, r), expected[static_cast<size_t>(r)][static_cast<size_t>(col)])
                    << "stored cell " << col << "," << r;
        EXPECT_TRUE(grid->IsNode(1) && grid->IsNode(4)) << "the header rows stay nodes";
    }
}

} // namespace
