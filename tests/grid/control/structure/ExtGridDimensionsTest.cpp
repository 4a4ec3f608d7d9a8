/*
 * Tests of grid sizing and layout: header lists, column stretching, integral height, row moves,
 * save ranges, used cells, fixed sizes, top row, fixed rows and display-text hooks. Each test
 * starts from the fixture's grid, drives it through public setters, and then checks the widths,
 * heights, counts or cell texts that result.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/ColumnSize.h"
#include "platform/rtl/Classes.h"

namespace {

using ExtGridDimensionsTest = GridOnForm;

// The list ColumnHeaders() gives may be edited in place: the header row follows each edit.
TEST_F(ExtGridDimensionsTest, EditingTheColumnHeaderListShowsTheNewHeaders)
{
    TStringList& headers = *grid->ColumnHeaders();
    headers.Add("Id");
    headers.Add("Name");
    EXPECT_EQ(grid->Cells(0, 0), "Id");
    EXPECT_EQ(grid->Cells(1, 0), "Name");
    headers.Put(1, "Név");
    EXPECT_EQ(grid->Cells(1, 0), "Név");
    // Deleting entry 0 shifts "Név" into column 0 and leaves column 1's header empty.
    headers.Delete(0);
    EXPECT_EQ(grid->Cells(0, 0), "Név");
    EXPECT_EQ(grid->Cells(1, 0), "");
}

TEST_F(ExtGridDimensionsTest, StretchingFillsTheClientWidthAndIgnoresWhatItCannotStretch)
{
    grid->SetColCount(3);
    // The expected widths are computed once, right after SetColCount(3). The two other columns
    // take 64 each, 128 in all, so the stretched column gets ClientWidth less 128 less one more.
    const struct {
        const char* what;
        bool stretch;
        int index;
        int lastWidth;
    } cases[] = {
        {"stretching off", false, -1, 64},
        // Switched on, the last column is stretched at once and follows every width set.
        {"negative index", true, -5, grid->ClientWidth() - 128 - 1},
        {"last column", true, -1, grid->ClientWidth() - 128 - 1},
    };
    // Each case resets column 2 to 64 before stretching. With stretching off it stays 64; the
    // indexes -5 and -1 both stretch the last column.
    for (const auto& c : cases) {
        grid->ColumnSize()->SetStretch(c.stretch);
        grid->SetColWidths(2, 64);
        EXPECT_NO_THROW(grid->StretchColumn(c.index)) << c.what;
        EXPECT_EQ(grid->ColWidths(2), c.lastWidth) << c.what;
    }
}

TEST_F(ExtGridDimensionsTest, StretchingAColumnTheGridDoesNotHaveRaises)
{
    grid->SetColCount(3);
    for (const bool stretch : {false, true})
        for (const int index : {3, 99}) {
            grid->ColumnSize()->SetStretch(stretch);
            grid->SetColWidths(2, 64);
            const int width = grid->ColWidths(2);
            // Index 3 is one past the last of three columns, and 99 is far past it. Both must
            // raise this exact message, whether stretching is on or off.
            try {
                grid->StretchColumn(index);
                ADD_FAILURE() << index << " did not raise";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Stretch column index out of range");
            }
            // A refused stretch leaves column 2's width as it was before the call.
            EXPECT_EQ(grid->ColWidths(2), width);
        }
}

TEST_F(ExtGridDimensionsTest, SwitchingStretchOnStretchesAtOnceAndFewerColumnsDoNotRaise)
{
    grid->SetColCount(3);
    // StretchColumn is set before SetStretch(true), so switching on stretches column 1 at once:
    // ClientWidth less the two 64-wide columns less one.
    grid->ColumnSize()->StretchColumn = 1;
    grid->ColumnSize()->SetStretch(true);
    EXPECT_EQ(grid->ColWidths(1), grid->ClientWidth() - 128 - 1);
    grid->ColumnSize()->SetStretch(false);
    grid->SetColWidths(1, 64);
    EXPECT_EQ(grid->ColWidths(1), 64) << "off: nothing follows";
    grid->ColumnSize()->StretchColumn = 2;
    grid->ColumnSize()->SetStretch(true);
    // The stretch column 2 no longer exists once the count drops to 2, yet the count change must
    // still succeed.
    EXPECT_NO_THROW(grid->SetColCount(2)) << "the stretch column is left behind";
    EXPECT_EQ(grid->ColCount(), 2);
}

TEST_F(ExtGridDimensionsTest, StretchedColumnFollowsWidthAndCountChanges)
{
    // Here stretching is switched on before the stretch column and the count are set, and
    // SetColCount(3) alone brings the stretch.
    grid->ColumnSize()->SetStretch(true);
    grid->ColumnSize()->StretchColumn = 1;
    grid->SetColCount(3);
    EXPECT_EQ(grid->ColWidths(1), grid->ClientWidth() - 128 - 1);
    grid->SetColWidths(0, 100);
    // Widening column 0 to 100 makes the two other columns 100 + 64 = 164, and column 1 shrinks by
    // the same amount.
    EXPECT_EQ(grid->ColWidths(1), grid->ClientWidth() - 164 - 1);
}

TEST_F(ExtGridDimensionsTest, IntegralHeightShowsWholeRowsOnly)
{
    grid->IntegralHeight = true;
    const struct {
        int colCount, asked, height;
    } cases[] = {{5, 100, 92}, {5, 112, 114}, {20, 100, 87}};
    for (const auto& c : cases) {
        grid->SetColCount(c.colCount);
        grid->SetHeight(c.asked);
        EXPECT_EQ(grid->Height(), c.height) << c.colCount << " columns, asked " << c.asked;
    }
}

TEST_F(ExtGridDimensionsTest, HeadersGoToTheFixedRowAndColumnWithLineBreaks)
{
    grid->HideColumn(2);
    TStringList headers;
    // The text holds a backslash followed by n, not a newline, and the cell shows it as a carriage
    // return. Column 2 was hidden before the headers are set.
    headers.SetCommaText("Name,Value\\nunit,Hidden,Last,Beyond");
    grid->SetColumnHeaders(headers);
    EXPECT_EQ(grid->Cells(0, 0), "Name");
    EXPECT_EQ(grid->Cells(1, 0), "Value\runit");
    EXPECT_EQ(grid->Cells(2, 0), "Hidden");
    EXPECT_EQ(grid->Cells(4, 0), "Beyond");
    // There is no sixth header, so column 5 stays empty.
    EXPECT_EQ(grid->Cells(5, 0), "");

    headers.SetCommaText("Top,First");
    // For row headers, the first entry goes to row 0 and the second to row 1, down the fixed
    // column.
    grid->SetRowHeaders(headers);
    EXPECT_EQ(grid->Cells(0, 1), "First");
    grid->ClearColumnHeaders();
    EXPECT_EQ(grid->Cells(1, 0), "");
}

TEST_F(ExtGridDimensionsTest, MovedRowsLandBeforeTheTarget)
{
    for (int r = 0; r < 10; ++r)
        grid->SetCells(1, r, std::to_string(r));
    grid->SetRowHeights(3, 40);
    // Rows 2 to 4 move to stand before row 8, giving 0,1,5,6,7 then 2,3,4 then 8,9.
    grid->MoveRows(2, 8, 3);
    const char* expected[] = {"0", "1", "5", "6", "7", "2", "3", "4", "8", "9"};
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(grid->Cells(1, r), expected[r]) << "row " << r;
    // Row 3's height of 40 travels with its row, which is now display row 6.
    EXPECT_EQ(grid->RowHeights(6), 40);
}

TEST_F(ExtGridDimensionsTest, SaveRangeLeavesFixedCellsOutOnlyWhenAsked)
{
    grid->SetRowCount(20);
    grid->FixedFooters = 1;
    // With fixed cells saved, all 20 rows count. Without them, the header row and the one footer
    // row drop out: 20 - 2 = 18.
    EXPECT_EQ(grid->SaveRowCount(), 20);
    grid->SaveFixedCells = false;
    EXPECT_EQ(grid->SaveRowCount(), 18);
    // Column 0 is fixed, so saving starts at column 1 and covers the four columns after it.
    EXPECT_EQ(grid->SaveStartCol(), 1);
    EXPECT_EQ(grid->SaveColCount(), 4);
}

TEST_F(ExtGridDimensionsTest, UsedCellsSpanEveryNonEmptyCell)
{
    // A grid with no text reports a default-constructed rectangle.
    EXPECT_EQ(grid->GetUsedCells(), TGridRect{});
    grid->SetCells(3, 2, "a");
    grid->SetCells(1, 6, "b");
    // The rectangle is Left, Top, Right, Bottom: columns 1 to 3 and rows 2 to 6 span both cells.
    EXPECT_EQ(grid->GetUsedCells(), (TGridRect{1, 2, 3, 6}));
}

TEST_F(ExtGridDimensionsTest, FixedSizesFollowTheirWritersRules)
{
    grid->SetColWidths(0, 30);
    // SetFixedColWidth does not overwrite the width already set on column 0, which stays 30.
    grid->SetFixedColWidth(64);
    EXPECT_EQ(grid->ColWidths(0), 30);
    grid->SetFixedColWidth(50);
    EXPECT_EQ(grid->FixedColWidth(), 50);

    // Setting the fixed row height resizes row 0 but leaves row 1 at 22.
    grid->SetFixedRowHeight(30);
    EXPECT_EQ(grid->FixedRowHeight(), 30);
    EXPECT_EQ(grid->RowHeights(0), 30);
    EXPECT_EQ(grid->RowHeights(1), 22);
    grid->SetFixedRowHeight(22);
    EXPECT_EQ(grid->RowHeights(0), 22);
}

TEST_F(ExtGridDimensionsTest, TopRowAcceptsNormalRowsOnlyAndScreenPointsFindTheirCell)
{
    grid->SetRowCount(40);
    // Row 0 is the fixed row and 40 lies past the last row, 39, so both calls leave TopRow at 1.
    grid->SetTopRow(0);
    EXPECT_EQ(grid->TopRow(), 1);
    grid->SetTopRow(40);
    EXPECT_EQ(grid->TopRow(), 1);
    grid->SetTopRow(5);
    EXPECT_EQ(grid->TopRow(), 5);

    const TRect cell = grid->CellRect(2, 7);
    int col = -1, row = -1;
    // A point three pixels inside the cell's top-left corner, mapped to screen coordinates and
    // back, must resolve to the same cell.
    grid->ScreenToCell(grid->ClientToScreen({cell.Left + 3, cell.Top + 3}), col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 7);
}

TEST_F(ExtGridDimensionsTest, GridOfFixedRowsOnlyGetsItsFixedRowsBackWhenRowsAreAdded)
{
    grid->FixedRowAlways = true;
    grid->SetRowCount(2);
    // With only two rows, the three fixed rows asked for are refused and one remains. Raising the
    // count to 10 restores the three.
    grid->SetFixedRows(3);
    EXPECT_EQ(grid->FixedRows(), 1);
    grid->SetRowCount(10);
    EXPECT_EQ(grid->FixedRows(), 3);
    // With FixedRowAlways set, asking for 0 fixed rows still leaves 1.
    grid->SetFixedRows(0);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->MaxRowCount(), 10);
}

TEST_F(ExtGridDimensionsTest, DisplayTextHooksReachEveryRowOfTheCount)
{
    // The hook rewrites the text on every read, and row 29, the last of 30, must pass through it
    // too.
    grid->OnGetDisplText = [](TObject*, int, int, std::string& Value) { Value = "<" + Value + ">"; };
    grid->SetRowCount(30);
    grid->SetCells(1, 29, "last");
    EXPECT_EQ(grid->Cells(1, 29), "<last>");
}

} // namespace
