/*
 * Tests TFilter, an ordered list of TFilterData items that each test one column (or a whole row)
 * against a condition. Add, Insert and ColumnFilter create items; Items reads them with bounds
 * checks; RemoveColumnFilter and Assign rebuild the list. FollowColumns remaps every item's column
 * through a caller-supplied function. SetColumnAside and PutColumnBack park one column's items and
 * later restore them at a new index.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../../SettingsCase.h"
#include "grid/foundation/settings/Filter.h"
#include "platform/rtl/Exceptions.h"

namespace {

TEST(FilterTest, AddCombinesLaterItemsWithAndWhileInsertLeavesShort)
{
    TFilter filter;
    // The first item gets foNONE because it has nothing before it to combine with; each later Add
    // gets foAND.
    EXPECT_EQ(filter.Add().Operation, foNONE);
    EXPECT_EQ(filter.Add().Operation, foAND);
    // Insert returns a foSHORT item, and the index passed (0 here) does not decide where the item
    // goes.
    TFilterData& inserted = filter.Insert(0);
    EXPECT_EQ(inserted.Operation, foSHORT);
    EXPECT_EQ(&filter.Items(2), &inserted); // appended whatever the index
    // Items checks its index against Count: with three items, 3 and -1 both raise EListError.
    EXPECT_THROW(filter.Items(3), EListError);
    EXPECT_THROW(filter.Items(-1), EListError);

    const TFilterData& item = filter.Items(0);
    // The defaults of a fresh item: column 0, case-sensitive, fcVirtual data, expression matching.
    ExpectCases({
        {"Column", item.Column, 0},
        {"CaseSensitive", item.CaseSensitive, true},
        {"Data", item.Data, fcVirtual},
        {"Method", item.Method, fmExpression},
    });
    EXPECT_TRUE(item.Condition.empty() && item.Prefix.empty() && item.Suffix.empty());
}

TEST(FilterTest, ColumnFiltersAreFoundAddedAndRemovedByColumn)
{
    TFilter filter;
    std::vector<int> repainted;
    filter.OnColumnFilterRemoved = [&repainted](int Col) { repainted.push_back(Col); };
    // ColumnFilter creates an item for a column that has none, so these two calls add items for
    // columns 2 and 3.
    filter.ColumnFilter(2).Condition = "> 5";
    filter.ColumnFilter(3).Condition = "x*";
    // Add does not look for an existing item, so column 2 now has two items and Count is 3.
    filter.Add().Column = 2;
    // With two items on column 2, ColumnFilter returns the earlier one, which holds "> 5".
    EXPECT_EQ(filter.ColumnFilter(2).Condition, "> 5");
    EXPECT_EQ(filter.Count(), 3);
    EXPECT_EQ(filter.Items(1).Operation, foAND);

    // Both items on column 2 go, leaving only column 3, and the callback runs once with the column
    // number, not once per removed item.
    filter.RemoveColumnFilter(2);
    EXPECT_FALSE(filter.HasFilter(2));
    ASSERT_EQ(filter.Count(), 1);
    EXPECT_EQ(filter.Items(0).Column, 3);
    EXPECT_EQ(repainted, std::vector<int>{2});
}

TEST(FilterTest, AssignCopiesItemsByValue)
{
    TFilter source;
    TFilterData& item = source.ColumnFilter(4);
    item.Condition = "A|B";
    item.CaseSensitive = false;
    item.Data = fcStripHTML;
    item.Prefix = "€";
    item.Suffix = "kg";
    item.Method = fmLiteral;
    TFilter copy;
    copy.Add();
    copy.Add();
    // Assign replaces the two items already in copy rather than appending to them, so Count is 1.
    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 1);
    const TFilterData& copied = copy.Items(0);
    ExpectCases({
        {"Column", copied.Column, 4},
        {"CaseSensitive", copied.CaseSensitive, false},
        {"Data", copied.Data, fcStripHTML},
        {"Operation", copied.Operation, foNONE},
        {"Method", copied.Method, fmLiteral},
    });
    EXPECT_EQ(copied.Condition, "A|B");
    EXPECT_EQ(copied.Prefix, "€");
    EXPECT_EQ(copied.Suffix, "kg");
    // The copy keeps its own strings: changing the source after Assign leaves "A|B" in the copy.
    item.Condition = "changed";
    EXPECT_EQ(copied.Condition, "A|B");
}

// The items follow their columns through a change of the columns; an item whose column goes
// goes with it, and a whole-row item names no column to follow.
TEST(FilterTest, ItemsFollowTheirColumnsAndGoWithThem)
{
    TFilter filter;
    filter.ColumnFilter(1).Condition = "one";
    filter.ColumnFilter(2).Condition = "two";
    filter.ColumnFilter(3).Condition = "three";
    TFilterData& row = filter.Add();
    // With fcRow the item tests the whole row, so FollowColumns leaves its Column at 2 even though
    // the mapping moves column 2 to 5.
    row.Data = fcRow;
    row.Column = 2;
    row.Condition = "row";
    // Column 1 removed, column 2 moved behind column 3.
    filter.FollowColumns([](int Col) -> std::optional<int> {
        if (Col == 1) return std::nullopt;
        return Col == 2 ? 5 : Col;
    });
    // The item on column 1 maps to nullopt and is dropped, so four items become three.
    ASSERT_EQ(filter.Count(), 3);
    EXPECT_EQ(filter.ColumnFilter(5).Condition, "two");
    EXPECT_EQ(filter.ColumnFilter(3).Condition, "three");
    EXPECT_EQ(filter.Items(2).Column, 2);
    EXPECT_FALSE(filter.HasFilter(1));
}

// An item whose column is set aside tests nothing, and no change of the other columns moves
// it, until the column is put back where the call says.
TEST(FilterTest, AnItemWaitsWhileItsColumnIsAsideAndStandsWhereItComesBack)
{
    TFilter filter;
    filter.ColumnFilter(1).Condition = "aside";
    filter.ColumnFilter(2).Condition = "stays";
    // Setting column 1 aside keeps its item in the list, but HasFilter no longer reports it.
    filter.SetColumnAside(1);
    EXPECT_TRUE(filter.Items(0).ColumnAside());
    EXPECT_FALSE(filter.HasFilter(1));
    // The shift moves column 2 to 1, while the aside item keeps Column 1 because a set-aside item
    // does not follow column changes.
    filter.FollowColumns([](int Col) -> std::optional<int> { return Col - 1; });
    EXPECT_EQ(filter.Items(0).Column, 1);
    EXPECT_EQ(filter.Items(1).Column, 1);
    EXPECT_FALSE(filter.Items(1).ColumnAside());
    // PutColumnBack places the aside item on column 4 and leaves the other item on column 1.
    filter.PutColumnBack(4);
    EXPECT_FALSE(filter.Items(0).ColumnAside());
    EXPECT_TRUE(filter.Items(0).TestsColumn(4));
    EXPECT_TRUE(filter.Items(1).TestsColumn(1));
    EXPECT_EQ(filter.Count(), 2);
}

} // namespace
