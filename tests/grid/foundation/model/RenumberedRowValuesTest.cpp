#include <gtest/gtest.h>

#include <vector>

#include "grid/foundation/model/Renumbering.h"

namespace {

// The list without the zeros at its end: rows past a list's end hold 0 as well.
std::vector<int> WithoutTrailingZeros(std::vector<int> Values)
{
    while (!Values.empty() && Values.back() == 0)
        Values.pop_back();
    return Values;
}

// Values kept by stored row for the cells of column 0 (rows 0..5, row 4 and every row past
// the list holding 0) and where each change takes them, worked out by hand.
TEST(RenumberedRowValues, EachValueGoesWhereTheChangeTakesItsRowsCell)
{
    const std::vector<int> before{10, 11, 12, 13, 0, 15};
    const struct {
        const char* what;
        TRenumbering change;
        std::vector<int> after;
    } cases[] = {
        {"rows opened among them", TRenumbering::Inserted(TRealRow(2), 2), {10, 11, 0, 0, 12, 13, 0, 15}},
        {"rows opened past them", TRenumbering::Inserted(TRealRow(6), 3), before},
        {"rows opened before several rows, two before one and one past them",
         TRenumbering::Inserted({TRealRow(1), TRealRow(3), TRealRow(3), TRealRow(9)}),
         {10, 0, 11, 12, 0, 0, 13, 0, 15}},
        {"rows removed, one past them", TRenumbering::Removed({TRealRow(0), TRealRow(3), TRealRow(7)}), {11, 12, 0, 15}},
        {"a block moved down", TRenumbering::Moved(TRealRow(1), 2, TRealRow(3)), {10, 13, 0, 11, 12, 15}},
        {"a block moved up", TRenumbering::Moved(TRealRow(4), 2, TRealRow(0)), {0, 15, 10, 11, 12, 13}},
        {"a row moved past the end", TRenumbering::Moved(TRealRow(5), 1, TRealRow(8)), {10, 11, 12, 13, 0, 0, 0, 0, 15}},
        {"a row moved in from past the end", TRenumbering::Moved(TRealRow(8), 1, TRealRow(0)), {0, 10, 11, 12, 13, 0, 15}},
        {"a row swapped with one past the end", TRenumbering::Swapped(TRealRow(1), TRealRow(8)),
         {10, 0, 12, 13, 0, 15, 0, 0, 11}},
        {"rows cut among them", TRenumbering::CutFrom(TRealRow(3)), {10, 11, 12}},
        {"every row cut", TRenumbering::CutFrom(TRealRow(0)), {}},
        {"rows reordered, one more than they are", TRenumbering::Reordered({5, 4, 3, 2, 1, 0, 6}),
         {15, 0, 13, 12, 11, 10}},
        {"rows reordered in other columns' cells",
         TRenumbering::Reordered({5, 4, 3, 2, 1, 0}).InColumns(TRealCol(1), TRealCol(4)), before},
        {"a column opened before column 0", TRenumbering::Inserted(TRealCol(0), 1), before},
        {"column 0 removed", TRenumbering::Removed(TRealCol(0), 1), before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> values = before;
        c.change.FollowRowValues(values, TRealCol(0));
        EXPECT_EQ(WithoutTrailingZeros(values), WithoutTrailingZeros(c.after));
    }
}

// An empty list stays empty, whatever the change: a grid without values keeps nothing.
TEST(RenumberedRowValues, AnEmptyListStaysEmpty)
{
    for (const TRenumbering& change :
         {TRenumbering::Inserted(TRealRow(0), 3), TRenumbering::Removed({TRealRow(0)}),
          TRenumbering::Moved(TRealRow(0), 2, TRealRow(5)), TRenumbering::Swapped(TRealRow(0), TRealRow(4)),
          TRenumbering::Reordered({1, 0})}) {
        std::vector<int> values;
        change.FollowRowValues(values, TRealCol(0));
        EXPECT_TRUE(values.empty());
    }
}

} // namespace
