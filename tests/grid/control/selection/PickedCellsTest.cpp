/*
 * Checks that picked cells, stored at real coordinates, follow each renumbering sent on the
 * renumbering notice. A cell is dropped when its row or column goes, and every pick is dropped on
 * a contents notice. Named lists the picks as "col,row" in the order they were picked, so the
 * expectations check order as well as place.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grid/control/selection/PickedCells.h"

namespace {

struct TPickedCellsAlone : testing::Test {
    TLinesAheadNotice ahead;
    TRenumberingNotice lines;
    TContentsNotice contents;
    // The picked set listens to the three notices it is built from; the tests drive it only by
    // sending on them.
    TPickedCells picked{TContentsNotices{ahead, lines, contents}};

    // The picked cells as "col,row", in the order they were picked.
    std::vector<std::string> Named() const
    {
        std::vector<std::string> named;
        for (const TStoredCell cell : picked.Cells())
            named.push_back(std::to_string(cell.Col.Index()) + "," + std::to_string(cell.Row.Index()));
        return named;
    }
};

// The picked cells "3,1", "5,2" and "2,4" through each renumbering: each goes where its cell
// goes, in the order it was picked, and is let go with its row or column.
TEST_F(TPickedCellsAlone, EachPickedCellFollowsItsCellOrGoesWithIt)
{
    // Worked examples on the picks at rows 1, 2 and 4. Inserted(row 0, 2) shifts them to 3, 4 and
    // 6. Removed rows 0 and 2 drops row 2 and gives 0 and 2. Reordered({4,3,0,2,1}) gives old row
    // i the new index at position i, so 1→3, 2→0 and 4→1. Limited by InColumns to columns 0 and 1,
    // it leaves picks in columns 2 to 5 alone. CutFrom(row 2) keeps only row 1.
    const struct {
        const char* what;
        TRenumbering change;
        std::vector<std::string> after;
    } cases[] = {
        {"rows opened above", TRenumbering::Inserted(TRealRow(0), 2), {"3,3", "5,4", "2,6"}},
        {"rows opened between", TRenumbering::Inserted(std::vector<TRealRow>{TRealRow(2), TRealRow(3)}),
         {"3,1", "5,3", "2,6"}},
        {"a row removed", TRenumbering::Removed(std::vector<TRealRow>{TRealRow(0), TRealRow(2)}), {"3,0", "2,2"}},
        {"a row moved down", TRenumbering::Moved(TRealRow(1), 1, TRealRow(4)), {"3,4", "5,1", "2,3"}},
        {"rows swapped", TRenumbering::Swapped(TRealRow(1), TRealRow(4)), {"3,4", "5,2", "2,1"}},
        {"rows sorted", TRenumbering::Reordered({4, 3, 0, 2, 1}), {"3,3", "5,0", "2,1"}},
        {"rows sorted in other columns", TRenumbering::Reordered({4, 3, 0, 2, 1}).InColumns(TRealCol(0), TRealCol(1)),
         {"3,1", "5,2", "2,4"}},
        {"rows cut off", TRenumbering::CutFrom(TRealRow(2)), {"3,1"}},
        {"a column opened", TRenumbering::Inserted(TRealCol(3), 1), {"4,1", "6,2", "2,4"}},
        {"a column removed", TRenumbering::Removed(TRealCol(3), 1), {"4,2", "2,4"}},
        {"columns swapped", TRenumbering::Swapped(TRealCol(2), TRealCol(5)), {"3,1", "2,2", "5,4"}},
        {"a column moved", TRenumbering::Moved(TRealCol(5), TRealCol(1)), {"4,1", "1,2", "3,4"}},
    };
    for (const auto& c : cases) {
        picked.Clear();
        // The same three cells are picked again, in the same order, before each case.
        for (const auto& [col, row] : {std::pair{3, 1}, std::pair{5, 2}, std::pair{2, 4}})
            picked.SetPicked({TRealCol(col), TRealRow(row)}, true);
        lines.Send(c.change);
        EXPECT_EQ(Named(), c.after) << c.what;
    }
}

TEST_F(TPickedCellsAlone, ContentsReplacedLeaveNothingPicked)
{
    picked.SetPicked({TRealCol(3), TRealRow(1)}, true);
    // A contents notice drops every pick, whatever the cells' positions.
    contents.Send();
    EXPECT_TRUE(picked.Cells().empty());
}

TEST_F(TPickedCellsAlone, PickingTwiceOrTakingAwayWhatIsNotPickedChangesNothing)
{
    // SetPicked answers true only when it changes the state. A second pick of the same cell, or
    // unpicking a cell never picked, answers false.
    EXPECT_TRUE(picked.SetPicked({TRealCol(3), TRealRow(1)}, true));
    EXPECT_FALSE(picked.SetPicked({TRealCol(3), TRealRow(1)}, true));
    EXPECT_FALSE(picked.SetPicked({TRealCol(1), TRealRow(3)}, false));
    EXPECT_TRUE(picked.Picked({TRealCol(3), TRealRow(1)}));
    EXPECT_FALSE(picked.Picked({TRealCol(1), TRealRow(3)}));
    EXPECT_TRUE(picked.SetPicked({TRealCol(3), TRealRow(1)}, false));
    EXPECT_TRUE(picked.Cells().empty());
}

} // namespace
