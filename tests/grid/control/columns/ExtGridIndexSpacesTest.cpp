/*
 * Checks how the extended string grid maps between display and real indexes for hidden columns and
 * hidden rows. Column tests start with six columns and row tests with the default rows, every cell
 * filled with its "c,r" coordinates. Helpers then confirm after each hide or unhide that every
 * shown row carries its own real row's cells. The tests also cover widths, heights and cell
 * properties coming back on unhide, requests that cannot hide leaving the grid as it was, columns
 * beyond the hideable range, and a row-list filter level kept apart from other hidden rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../GridOnForm.h"

namespace {

class ExtGridColumnsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(6);
        FillCoordinates();
    }
};

TEST_F(ExtGridColumnsTest, TwoHiddenColumnsMapBothWays)
{
    // Hides real columns 2 and 3 inclusive, leaving four shown of six.
    grid->HideColumns(2, 3);
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->NumHiddenColumns(), 2);
    EXPECT_EQ(grid->TotalColCount(), 6);
    // Display 509 skips the two hidden columns to real 511; display 510 and -1 map to 0, and
    // display 600 maps to itself.
    const struct {
        int display, real;
    } toReal[] = {{0, 0}, {1, 1}, {2, 4}, {3, 5}, {509, 511}, {510, 0}, {-1, 0}, {600, 600}};
    for (const auto& c : toReal)
        EXPECT_EQ(grid->RealColIndex(c.display), c.real) << "display " << c.display;
    // Hidden real columns 2 and 3 map to display 2, where the next shown column 4 is; -1 and 600
    // map to themselves.
    const struct {
        int real, display;
    } toDisplay[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {-1, -1}, {600, 600}};
    for (const auto& c : toDisplay)
        EXPECT_EQ(grid->DisplColIndex(c.real), c.display) << "real " << c.real;
    EXPECT_TRUE(grid->IsHiddenColumn(3));
    EXPECT_FALSE(grid->IsHiddenColumn(4));
    // The hidden column's cells stay readable by its real index 3.
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->Cells(3, r), "3," + std::to_string(r));
}

TEST_F(ExtGridColumnsTest, RequestsThatCannotHideChangeNothing)
{
    const struct {
        const char* what;
        int colCount, hide;
    } cases[] = {{"beyond the hideable range", 6, 600}, {"negative", 6, -1}, {"last column left", 1, 0}};
    // Each case sets the column count, so the last case leaves only one column, which the grid
    // refuses to hide.
    for (const auto& c : cases) {
        grid->SetColCount(c.colCount);
        grid->HideColumn(c.hide);
        EXPECT_EQ(grid->ColCount(), c.colCount) << c.what;
        EXPECT_EQ(grid->NumHiddenColumns(), 0) << c.what;
        EXPECT_FALSE(grid->IsHiddenColumn(c.hide)) << c.what;
    }
    grid->SetColCount(6);
    grid->HideColumn(2);
    // Hiding the same column twice counts it once, and unhiding a shown column changes nothing.
    grid->HideColumn(2);
    grid->UnHideColumn(4);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
}

TEST_F(ExtGridColumnsTest, UnhidingRestoresWidthAndPosition)
{
    for (int c = 0; c < 6; ++c)
        grid->SetColWidths(c, 50 + 10 * c);
    grid->HideColumn(2);
    // Display 2 now shows real column 3, whose width is 50 + 10 * 3 = 80.
    EXPECT_EQ(grid->ColWidths(2), 80);
    grid->UnHideColumn(2);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid->ColWidths(c), 50 + 10 * c) << "column " << c;
}

TEST_F(ExtGridColumnsTest, UnhideAllStaysInsideTheHideableColumns)
{
    grid->SetColCount(600);
    // Hides real columns 509 through 511, all within the hideable range, so three are counted.
    grid->HideColumns(509, 511);
    EXPECT_EQ(grid->NumHiddenColumns(), 3);
    grid->UnHideColumnsAll();
    EXPECT_EQ(grid->NumHiddenColumns(), 0);
    EXPECT_EQ(grid->ColCount(), 600);
}

TEST_F(ExtGridColumnsTest, AHiddenColumnPushedBeyondTheHideableColumnsComesBackWithItsWidth)
{
    grid->SetColCount(513);
    grid->SetColWidths(510, 33);
    grid->SetColWidths(511, 44);
    grid->HideColumns(510, 511);
    // Inserting at 2 moves real 510 to 511, still hidden, and real 511 to 512, past the hideable
    // columns, so one stays hidden and 514 - 1 = 513 are shown.
    grid->InsertCols(2, 1);
    EXPECT_EQ(grid->NumHiddenColumns(), 1);
    EXPECT_TRUE(grid->IsHiddenColumn(511)) << "column 510 moved to 511 and stays hidden";
    EXPECT_EQ(grid->AllColWidths(511), 33);
    EXPECT_EQ(grid->ColCount(), 513);
    // Display 511 skips the hidden real 511 and reads real 512, with its width 44.
    EXPECT_EQ(grid->ColWidths(511), 44) << "column 511 moved to 512 and is shown again";
    EXPECT_EQ(grid->ColumnSpace().CheckConsistency(grid->TotalColCount()), "");
}

class ExtGridRowsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillCoordinates();
    }
    // Every display row shows the cells of the real row it maps to.
    void ExpectRowsInPlace()
    {
        // Cells takes a display row here and must show the text of the real row that row maps to.
        for (int d = 0; d < grid->RowCount(); ++d)
            EXPECT_EQ(grid->Cells(1, d), "1," + std::to_string(grid->RealRowIndex(d))) << "display row " << d;
    }
};

TEST_F(ExtGridRowsTest, HiddenRangeLeavesTheGridAndComesBackWhole)
{
    grid->SetRowHeights(6, 35);
    grid->GetCellProperties(2, 6)->ReadOnly = true;
    grid->HideColumn(3);
    // Hides rows 5 through 7 of ten, so display 5 shows real row 8.
    grid->HideRows(5, 7);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->NumHiddenRows(), 3);
    EXPECT_EQ(grid->TotalRowCount(), 10);
    EXPECT_EQ(grid->RealRowIndex(5), 8);
    EXPECT_EQ(grid->DisplRowIndex(6), 5);
    EXPECT_EQ(grid->DisplRowIndex(8), 5);
    EXPECT_TRUE(grid->IsHiddenRow(6));
    std::vector<int> listHidden;
    // After both calls the list holds the whole hidden run 5, 6, 7.
    EXPECT_TRUE(grid->IsHiddenRow(7, listHidden));
    EXPECT_FALSE(grid->IsHiddenRow(8, listHidden));
    EXPECT_EQ(listHidden, (std::vector<int>{5, 6, 7}));
    ExpectRowsInPlace();
    EXPECT_EQ(grid->Cells(3, 5), "3,8");

    grid->UnHideRows(5, 7);
    grid->UnHideColumn(3);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    ExpectRowsInPlace();
    EXPECT_EQ(grid->Cells(3, 6), "3,6");
    EXPECT_EQ(grid->RowHeights(6), 35);
    // Row 5 was never resized and comes back at the height of 22; row 6 keeps 35.
    EXPECT_EQ(grid->RowHeights(5), 22);
    ASSERT_NE(grid->FindCellProperties(2, 6), nullptr);
    EXPECT_TRUE(grid->FindCellProperties(2, 6)->ReadOnly);
}

TEST_F(ExtGridRowsTest, RequestsOnRowsInTheWrongStateChangeNothing)
{
    grid->HideRows(5, 6);
    // Hiding the same range again counts each row once.
    grid->HideRows(5, 6);
    EXPECT_EQ(grid->NumHiddenRows(), 2);
    // Row 4 is shown, so this range is not unhidden at all and rows 5 and 6 stay hidden.
    grid->UnHideRows(4, 6);
    EXPECT_EQ(grid->NumHiddenRows(), 2);
    ExpectRowsInPlace();
}

TEST_F(ExtGridRowsTest, HideRowsExSkipsRowsAlreadyHidden)
{
    grid->HideRow(6);
    // Row 6 is already hidden; this adds rows 4, 5 and 7, giving four hidden and six shown.
    grid->HideRowsEx(4, 7);
    EXPECT_EQ(grid->NumHiddenRows(), 4);
    EXPECT_EQ(grid->RowCount(), 6);
    ExpectRowsInPlace();
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->RowCount(), 10);
    ExpectRowsInPlace();
    EXPECT_EQ(grid->RealRowIndex(6), 6);
}

TEST_F(ExtGridRowsTest, UnhideAllRestoresSeparateRuns)
{
    grid->HideRows(2, 3);
    grid->HideRows(6, 6);
    // Shown real rows are 0, 1, 4, 5, 7, so display 4 is real 7.
    EXPECT_EQ(grid->RealRowIndex(4), 7);
    ExpectRowsInPlace();
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    ExpectRowsInPlace();
}

// After every step each shown row holds the cells of the real row it maps to.
TEST_F(ExtGridRowsTest, MixedHidingKeepsEveryRowInPlace)
{
    const struct {
        const char* what;
        std::vector<std::function<void(TExtStringGrid*)>> steps;
    } cases[] = {
        {"nested ranges",
         {[](TExtStringGrid* g) { g->HideRows(6, 7); }, [](TExtStringGrid* g) { g->HideRows(2, 8); },
          [](TExtStringGrid* g) { g->UnHideRows(2, 4); }, [](TExtStringGrid* g) { g->UnHideRow(7); }}},
        {"single rows out of order",
         {[](TExtStringGrid* g) { g->HideRow(9); }, [](TExtStringGrid* g) { g->HideRow(1); },
          [](TExtStringGrid* g) { g->HideRowsEx(4, 5); }, [](TExtStringGrid* g) { g->UnHideRow(9); },
          [](TExtStringGrid* g) { g->UnHideRows(4, 5); }}},
        {"range beyond the rows", {[](TExtStringGrid* g) { g->HideRows(8, 40); }}},
    };
    // Each case ends with UnHideRowsAll, so the next case starts from ten shown rows.
    for (const auto& c : cases) {
        for (const auto& step : c.steps) {
            step(grid);
            ExpectRowsInPlace();
            EXPECT_EQ(grid->TotalRowCount(), 10) << c.what;
        }
        grid->UnHideRowsAll();
        ExpectRowsInPlace();
        EXPECT_EQ(grid->RowCount(), 10) << c.what;
    }
}

TEST_F(ExtGridRowsTest, RowListLevelComesBackWithoutTakingOtherHiddenRows)
{
    grid->HideRow(8);
    // The list hide raises the filter level to 1, kept apart from row 8 hidden before it.
    grid->HideRowList({2, 4});
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->FilterLevel(), 1);
    const char* shown[] = {"1,0", "1,1", "1,3", "1,5", "1,6", "1,7", "1,9"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(grid->Cells(1, d), shown[d]) << "display row " << d;

    // Unhiding the list brings back only rows 2 and 4; row 8 stays hidden, leaving nine shown.
    grid->UnHideRowList();
    grid->SetFilterLevel(0);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_TRUE(grid->IsHiddenRow(8));
    ExpectRowsInPlace();
}

} // namespace
