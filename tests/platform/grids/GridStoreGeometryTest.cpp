/*
 * Tests for the string grid's cell storage and geometry, each on a fresh GridFixture grid of 5 x 5
 * cells sized 64 x 24 with one fixed column and row. The store tests check that cells outside
 * ColCount and RowCount survive count changes, that whole rows and columns are copied through
 * TGridStrings, and that moving a column or row carries its cells, width and the current cell. The
 * geometry tests trace pixel arithmetic: each cell plus a grid line, hidden columns, right-to-left
 * mirroring, scrolling and scaling.
 */
#include <gtest/gtest.h>

#include <string>

#include "GridTestSupport.h"
#include "platform/ui/Input.h"

namespace {

// Each TEST_F builds the fixture anew, so every test starts from the same shown 300 x 110 grid.
class GridStoreTest : public ::testing::Test, public GridFixture {};

TEST_F(GridStoreTest, CellsBeyondTheCountsAreKeptAndReadBack)
{
    TObject marker;
    grid->SetCells(7, 9, "hidden"); // beyond ColCount 5 and RowCount 5
    grid->SetObjects(12, 0, &marker);
    grid->SetCells(1, 1, "ä€");
    EXPECT_EQ(grid->Cells(7, 9), "hidden");
    EXPECT_EQ(grid->Objects(12, 0), &marker);
    EXPECT_EQ(grid->Cells(12, 0), "");
    EXPECT_EQ(grid->Cells(400, 400), ""); // never written
    EXPECT_EQ(grid->Objects(3, 3), nullptr);
    // Shrinking to 2 x 1 and growing back to 10 x 10 must not touch the stored cells, not even
    // those shrinking put outside the counts.
    grid->SetRowCount(2);
    grid->SetColCount(1);
    grid->SetRowCount(10);
    grid->SetColCount(10);
    EXPECT_EQ(grid->Cells(1, 1), "ä€"); // lowering a count keeps the cells
    EXPECT_EQ(grid->Cells(7, 9), "hidden");
    EXPECT_EQ(grid->Objects(12, 0), &marker);
}

// A grid filled cell by cell, as a program fills it from its own data, keeps no room in a
// row beyond the grid's columns, whichever way the row is written; a row written past them
// still keeps every cell.
TEST_F(GridStoreTest, ARowWrittenCellByCellTakesTheRoomOfTheColumnsOnly)
{
    // The same grid is used for every column count, so rows 1 to 3 must be empty again at the end
    // of each pass: TakeRow empties rows 1 and 2, and ClearRow empties row 3.
    for (const int cols : {1, 3, 10, 17, 40}) {
        SCOPED_TRACE(std::to_string(cols) + " columns");
        grid->SetColCount(cols);
        for (int c = 0; c < cols; ++c) {
            grid->SetCells(c, 1, "left " + std::to_string(c));
            // Row 2 is filled from its last column back, so its first write already lies at column
            // cols - 1.
            grid->SetCells(cols - 1 - c, 2, "right " + std::to_string(c));
        }
        for (int c = 0; c < cols + 3; ++c)
            grid->SetCells(c, 3, "past " + std::to_string(c));
        for (const int row : {1, 2}) {
            const TGridStrings cells = grid->CellStore().TakeRow(row, cols);
            // A capacity of exactly cols shows that filling the row reserved no room past the
            // grid's columns; with 17 columns, for example, it must be 17.
            EXPECT_EQ(cells.Strings.capacity(), static_cast<size_t>(cols)) << "row " << row;
            EXPECT_EQ(cells.Objects.capacity(), static_cast<size_t>(cols)) << "row " << row;
            // In row 2 the pass c = cols - 1 wrote column 0, so its first cell is "right "
            // followed by cols - 1.
            EXPECT_EQ(cells.Strings.front(), row == 1 ? "left 0" : "right " + std::to_string(cols - 1));
        }
        for (int c = 0; c < cols + 3; ++c)
            EXPECT_EQ(grid->Cells(c, 3), "past " + std::to_string(c));
        grid->CellStore().ClearRow(3);
    }
}

TEST_F(GridStoreTest, RowsAndColsCopyTextsAndObjects)
{
    TObject a, b;
    grid->SetCells(0, 1, "x");
    grid->SetObjects(2, 1, &a);
    // Rows returns one entry per column, 5 here, including empty cells and absent objects.
    const TGridStrings row = grid->Rows(1);
    ASSERT_EQ(row.Count(), 5);
    EXPECT_EQ(row.Strings[0], "x");
    EXPECT_EQ(row.Objects[2], &a);
    grid->SetRows(3, row);
    EXPECT_EQ(grid->Cells(0, 3), "x");
    EXPECT_EQ(grid->Objects(2, 3), &a);
    TGridStrings col;
    col.Add("h", &b);
    col.Add("i");
    // The column given holds 2 entries, so only rows 0 and 1 of column 4 are written.
    grid->SetCols(4, col);
    EXPECT_EQ(grid->Cells(4, 0), "h");
    EXPECT_EQ(grid->Objects(4, 0), &b);
    EXPECT_EQ(grid->Cols(4).Strings[1], "i");
}

TEST_F(GridStoreTest, MovingColumnsAndRowsCarriesCellsWidthsAndCurrentCell)
{
    for (int c = 0; c < 5; ++c)
        grid->SetCells(c, 1, std::string(1, char('a' + c)));
    grid->SetCells(9, 1, "beyond");
    grid->SetColWidths(1, 30);
    grid->FocusCell(1, 2, true);
    grid->MoveColumn(1, 3);
    // Moving column 1 to column 3 shifts columns 2 and 3 left: a b c d e becomes a c d b e.
    EXPECT_EQ(grid->Rows(1).Strings, (std::vector<std::string>{"a", "c", "d", "b", "e"}));
    EXPECT_EQ(grid->Cells(9, 1), "beyond");
    EXPECT_EQ(grid->ColWidths(3), 30);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    grid->SetCells(0, 4, "last");
    // Row 4 moves to row 1 and rows 1 to 3 shift down one, so the row moved earlier now sits at
    // row 2 and the current row goes from 2 to 3.
    grid->MoveRow(4, 1);
    EXPECT_EQ(grid->Cells(0, 1), "last");
    EXPECT_EQ(grid->Cells(1, 2), "c");
    EXPECT_EQ(grid->Row(), 3);
}

// --- geometry --------------------------------------------------------------------------

class GridGeometryTest : public ::testing::Test, public GridFixture {};

TEST_F(GridGeometryTest, CellRectAndMouseToCellFollowSizesLinesAndScrolling)
{
    EXPECT_EQ(grid->CellRect(0, 0), Rect(0, 0, 64, 24));
    // Each step adds the 64 x 24 cell and a 1-pixel line: column 1 starts at 65 and row 1 at 25.
    EXPECT_EQ(grid->CellRect(1, 1), Rect(65, 25, 129, 49));
    EXPECT_EQ(grid->CellRect(4, 4), Rect(260, 100, 324, 124)); // partly in view
    // The fixed column uses 0 to 64 and columns 1 to 3 end at 259 inside the 300-pixel width;
    // column 4 is cut off, so 3 non-fixed columns count as fully visible.
    EXPECT_EQ(grid->VisibleColCount(), 3);
    EXPECT_EQ(grid->VisibleRowCount(), 3);
    EXPECT_EQ(grid->MouseCoord(70, 30), (TGridCoord{1, 1}));
    // x = 64 is the line after column 0, which belongs to no cell.
    EXPECT_EQ(grid->MouseCoord(64, 30), (TGridCoord{-1, -1})); // on the grid line
    EXPECT_EQ(grid->MouseCoord(299, 105), (TGridCoord{4, 4}));
    grid->SetLeftCol(4); // no further than the last column needs
    // With LeftCol 2, columns 2 to 4 end at 259, so a larger LeftCol would only leave empty space.
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(grid->TopLeftChanges, 1);
    EXPECT_TRUE(grid->CellRect(1, 1).IsEmpty());
    EXPECT_EQ(grid->CellRect(2, 1), Rect(65, 25, 129, 49));
    EXPECT_EQ(grid->CellRect(0, 1), Rect(0, 25, 64, 49)); // fixed columns stay
    int col = 0, row = 0;
    grid->MouseToCell(70, 30, col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
}

TEST_F(GridGeometryTest, WidthsLineWidthAndHiddenColumns)
{
    grid->SetColWidths(2, -1); // hidden: no pixels, no line
    grid->SetColWidths(3, 10);
    grid->SetGridLineWidth(2);
    // With 2-pixel lines the fixed column plus its line takes 66 pixels, so column 1 starts at 66.
    EXPECT_EQ(grid->CellRect(1, 1), Rect(66, 26, 130, 50));
    EXPECT_TRUE(grid->CellRect(2, 1).IsEmpty());
    // Column 2 is hidden, so column 3 follows right after column 1: 66 + 64 + 2 = 132, and it is
    // 10 pixels wide.
    EXPECT_EQ(grid->CellRect(3, 1), Rect(132, 26, 142, 50));
    EXPECT_EQ(grid->MouseCoord(135, 30), (TGridCoord{3, 1}));
    // Per column the width plus the line: columns 0, 1 and 4 take 66 each, column 3 takes 12,
    // column 2 takes none.
    EXPECT_EQ(grid->GridWidth(), 66 + 66 + 12 + 66);
    grid->SetDefaultColWidth(40); // every column takes the new default
    EXPECT_EQ(grid->ColWidths(2), 40);
    EXPECT_THROW(grid->SetColWidths(5, 10), EInvalidGridOperation);
    EXPECT_THROW(grid->SetFixedCols(5), EInvalidGridOperation);
}

TEST_F(GridGeometryTest, RightToLeftMirrorsColumns)
{
    grid->SetBiDiMode(bdRightToLeft);
    // Columns are laid out from the right edge of the 300-pixel client: column 0 runs from 300 -
    // 64 = 236 to 300.
    EXPECT_EQ(grid->CellRect(0, 0), Rect(236, 0, 300, 24));
    EXPECT_EQ(grid->CellRect(1, 1), Rect(171, 25, 235, 49));
    EXPECT_EQ(grid->MouseCoord(200, 30), (TGridCoord{1, 1}));
    EXPECT_EQ(grid->MouseCoord(290, 30), (TGridCoord{0, 1}));
}

TEST_F(GridGeometryTest, CurrentCellScrollsIntoViewAndScrollBarsTellTheRealRange)
{
    grid->SetScrollBars(ssBoth);
    grid->SetRowCount(100000); // default heights: nothing here walks all rows
    grid->SetRow(99999);
    EXPECT_EQ(grid->Row(), 99999);
    // The scroll bars take client room, so the visible count is read only after they are on.
    const int visible = grid->VisibleRowCount();
    EXPECT_EQ(grid->TopRow(), 99999 - visible + 1);
    EXPECT_EQ(grid->CellRect(1, 99999).Top, 25 + (visible - 1) * 25);
    const TScrollInfo bar = grid->GetScrollInfo(SB_VERT);
    EXPECT_EQ(bar.Min, 1);
    EXPECT_EQ(bar.Page, visible);
    // Max - Page + 1 is the TopRow the thumb reaches at its end, which must equal the last row's
    // TopRow.
    EXPECT_EQ(bar.Max - bar.Page + 1, 99999 - visible + 1); // the last TopRow
    EXPECT_EQ(bar.Pos, grid->TopRow());
    grid->SetRow(5);
    EXPECT_EQ(grid->TopRow(), 5);
    grid->Perform(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(grid->TopRow(), 5 + visible);
    // The high word holds the thumb position 7; without goThumbTracking a track message leaves
    // TopRow where it was.
    grid->Perform(WM_VSCROLL, (WPARAM(7) << 16) | SB_THUMBTRACK); // only with goThumbTracking
    EXPECT_EQ(grid->TopRow(), 5 + visible);
    grid->Perform(WM_VSCROLL, (WPARAM(7) << 16) | SB_THUMBPOSITION);
    EXPECT_EQ(grid->TopRow(), 7);
    EXPECT_EQ(grid->Row(), 5); // scrolling leaves the current cell
}

// Scroll positions are full integers: a thumb dragged far beyond 32767 rows or columns
// lands there, and the message's 16-bit field does not cut it short.
TEST_F(GridGeometryTest, ThumbDraggedBeyondSixteenBitsShowsThatPlace)
{
    struct TCase {
        int bar;
        bool release;
        int position;
    };
    grid->SetScrollBars(ssBoth);
    grid->SetOptions(grid->Options() + goThumbTracking);
    grid->SetColCount(70000);
    grid->SetRowCount(50000);
    // The positions pass 32767 and even 65535 (65536 + 7), so a value cut to 16 bits would land
    // elsewhere.
    for (const TCase c :
         {TCase{SB_VERT, true, 40000}, TCase{SB_VERT, false, 45000}, TCase{SB_VERT, true, 100},
          TCase{SB_HORZ, true, 65536 + 7}, TCase{SB_HORZ, false, 40000}}) {
        DragThumb(grid, c.bar, c.position, c.release);
        const int shown = c.bar == SB_VERT ? grid->TopRow() : grid->LeftCol();
        EXPECT_EQ(shown, c.position) << "bar " << c.bar << " at " << c.position;
        EXPECT_EQ(grid->GetScrollInfo(c.bar).Pos, c.position);
    }
}

TEST_F(GridGeometryTest, ChangeScaleScalesSizes)
{
    grid->SetColWidths(1, 100);
    // Every size is multiplied by 3/2: 64 becomes 96, 24 becomes 36, 100 becomes 150, and the
    // width of 300 becomes 450.
    grid->ChangeScale(3, 2);
    EXPECT_EQ(grid->DefaultColWidth(), 96);
    EXPECT_EQ(grid->DefaultRowHeight(), 36);
    EXPECT_EQ(grid->ColWidths(1), 150);
    EXPECT_EQ(grid->ColWidths(2), 96);
    EXPECT_EQ(grid->Width(), 450);
}

} // namespace
