/*
 * Tests sorting on several columns from header clicks. The fixture fills five data rows under a
 * header row and an empty fixed column, shows sort glyphs and sets IndexShow. ClickHeader clicks a
 * header centre with a shift state, and Rows reads each data row as "name size". The checks look
 * at SortIndexes.SaveToString (a "u" or "d" with a column number per key, joined by ";"), at
 * SortSettings()->Column and at the row order. Further tests check that the keys and column merges
 * keep up with moved columns and with sorting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// Header clicks that sort over several columns (IndexShow): the index key adds a column or
// turns its direction, a plain click sorts on the clicked column alone.

namespace {

class ExtGridHeaderSortTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(0, 0, 480, 280);
        // Row 0 is the header and column 0 stays empty. Names repeat (two "a", two "b"), so a
        // second key decides the order inside those ties.
        FillPlain({{"", "name", "size"}, {"", "b", "2"}, {"", "a", "3"}, {"", "b", "1"}, {"", "a", "1"}, {"", "c", "0"}});
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SortSettings()->SetShow(true);
        grid->SortSettings()->IndexShow = true;
    }
    void ClickHeader(int ACol, TShiftState Shift)
    {
        const TRect r = grid->CellRect(ACol, 0);
        SendClick(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbLeft, Shift);
    }
    // "name size" of each row.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 1; r < grid->RowCount(); ++r)
            rows.push_back(grid->Cells(1, r) + " " + grid->Cells(2, r));
        return rows;
    }
};

TEST_F(ExtGridHeaderSortTest, TheIndexKeyAddsColumnsAndTurnsTheirDirection)
{
    // Click 1 sorts on name, giving "u1". Shift on size adds "u2", and Shift on it again turns it
    // to "d2". Shift on name turns that key to "d1" and keeps "d2". A plain click on size replaces
    // every key with "u2", and a second plain click gives "d2". Column stays 1 while keys are only
    // added or turned.
    const struct {
        int Col;
        TShiftState Shift;
        std::string Indexes;
        int SortColumn;
        std::vector<std::string> Rows; // empty: ties in an unstable order
    } clicks[] = {
        {1, {}, "u1", 1, {}},
        {2, {ssShift}, "u1;u2", 1, {"a 1", "a 3", "b 1", "b 2", "c 0"}},
        {2, {ssShift}, "u1;d2", 1, {"a 3", "a 1", "b 2", "b 1", "c 0"}},
        {1, {ssShift}, "d1;d2", 1, {"c 0", "b 2", "b 1", "a 3", "a 1"}},
        {2, {}, "u2", 2, {}},
        {2, {}, "d2", 2, {}},
    };
    int n = 0;
    for (const auto& c : clicks) {
        SCOPED_TRACE("click " + std::to_string(++n));
        ClickHeader(c.Col, c.Shift);
        EXPECT_EQ(grid->SortIndexes.SaveToString(), c.Indexes);
        EXPECT_EQ(grid->SortSettings()->Column, c.SortColumn);
        if (!c.Rows.empty()) {
            EXPECT_EQ(Rows(), c.Rows);
        }
    }
    // After the final "d2" the largest size, 3, is in row 1 and the smallest, 0, in row 5.
    EXPECT_EQ(grid->Cells(2, 1), "3");
    EXPECT_EQ(grid->Cells(2, 5), "0");
}

TEST_F(ExtGridHeaderSortTest, WithCtrlAsTheIndexKeyShiftStartsANewSort)
{
    // With Ctrl as the index key, Shift no longer adds a key, so Shift on size starts a fresh "d2"
    // and Ctrl on name adds "d1". Sizes then run 3, 2, 1, 1, 0, and the tie at 1 is decided by
    // name descending, so "b 1" comes before "a 1".
    grid->SortSettings()->IndexSortKey = ikCtrl;
    grid->SortSettings()->InitSortDirection = sdDescending;
    ClickHeader(1, {});
    ClickHeader(2, {ssShift});
    EXPECT_EQ(grid->SortIndexes.SaveToString(), "d2");
    ClickHeader(1, {ssCtrl});
    EXPECT_EQ(grid->SortIndexes.SaveToString(), "d2;d1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a 3", "b 2", "b 1", "a 1", "c 0"}));
}

TEST_F(ExtGridHeaderSortTest, TheSortIndexesFollowAMovedColumn)
{
    ClickHeader(1, {});
    ClickHeader(2, {ssShift});
    // Name moves to column 2 and size to column 1, so "u1;u2" is renamed "u2;u1" and the sort
    // column 1 becomes 2.
    grid->MoveColumn(1, 2);
    EXPECT_EQ(grid->SortIndexes.SaveToString(), "u2;u1");
    EXPECT_EQ(grid->SortSettings()->Column, 2);
}

TEST_F(ExtGridHeaderSortTest, MergedColumnsMergeAgainAfterASortAndFollowTheirList)
{
    grid->SortSettings()->IndexShow = false;
    grid->SortSettings()->AutoColumnMerge = true;
    grid->MergedColumns.Add(1);
    // Unsorted, the names read b a b a c, so no two neighbours in column 1 are equal.
    EXPECT_FALSE(grid->IsMergedCell(1, 2)) << "b a b a c has no equal neighbours";
    // After sorting on name the order is a a b b c, so rows 1 and 2 merge onto base (1,1) and rows
    // 3 and 4 onto (1,3), while row 5 stands alone.
    ClickHeader(1, {});
    // ASSERT stops the test here if the order the merge checks below depend on is wrong.
    ASSERT_EQ(Rows()[0].substr(0, 1) + Rows()[2].substr(0, 1) + Rows()[4].substr(0, 1), "abc");
    EXPECT_EQ(grid->BaseCell(1, 2), (TPoint{1, 1}));
    EXPECT_EQ(grid->BaseCell(1, 4), (TPoint{1, 3}));
    EXPECT_FALSE(grid->IsMergedCell(1, 5));
    EXPECT_FALSE(grid->IsMergedCell(2, 2)) << "only listed columns merge";
    // Index 0 is the only entry, column 1, so after this no column is listed.
    grid->MergedColumns.Delete(0);
    EXPECT_FALSE(grid->IsMergedCell(1, 2)) << "a column taken off the list is split";
}

// With columns moved by their headers, a header pressed and let go where it was is a click,
// which sorts, and one dragged onto another column moves it and sorts nothing.
TEST_F(ExtGridHeaderSortTest, AHeaderThatMovesItsColumnSortsOnAClick)
{
    grid->SortSettings()->IndexShow = false;
    grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
    // Sorting on size puts 0 first; the two size-1 rows keep their earlier order here, "b 1"
    // before "a 1".
    UserClick(*grid, grid->CellRect(2, 0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"c 0", "b 1", "a 1", "b 2", "a 3"}));
    EXPECT_EQ(grid->SortSettings()->Column, 2);

    const auto centre = [this](int ACol) {
        const TRect r = grid->CellRect(ACol, 0);
        return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    // Pressing header 1 and releasing over header 2 moves the name column to 2 without sorting.
    // The sort column, which was 2, follows its column to 1.
    ScreenMouse(smPress, centre(1));
    ScreenMouse(smMove, centre(2));
    ScreenMouse(smRelease, centre(2));
    EXPECT_EQ(grid->Cells(2, 0), "name") << "the column moved";
    EXPECT_EQ(grid->SortSettings()->Column, 1) << "the sort column followed its column";
    // Row 1 still holds "c 0", now read as "0 c" because size has moved to column 1.
    EXPECT_EQ(grid->Cells(1, 1) + " " + grid->Cells(2, 1), "0 c") << "the rows stayed in their order";
}

} // namespace
