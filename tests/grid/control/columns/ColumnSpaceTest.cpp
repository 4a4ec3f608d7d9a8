/*
 * Checks the column remap that describes a move, swap, insert or remove, and the column space that
 * keeps hidden flags, kept widths, selection flags and a column order. Remaps are applied to rows
 * of cell texts and compared with Map, so that both agree on where each old column lands.
 * Column-space tests then pass remaps through Remapped and check that every flag, width and order
 * entry follows its column, including past the end of short rows and beyond the hideable columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/columns/ColumnRemap.h"
#include "grid/control/columns/ColumnSpace.h"

namespace {

// Builds a row whose cell at each column holds that column's index as text, so a value shows where
// it came from.
std::vector<std::string> Row(int Count)
{
    std::vector<std::string> row;
    for (int c = 0; c < Count; ++c)
        row.push_back(std::to_string(c));
    return row;
}

TEST(ColumnRemap, EveryChangeMapsIndexesAndRowsAlike)
{
    const struct {
        const char* what;
        TColumnRemap remap;
        std::vector<std::string> row;
    } cases[] = {
        {"move right", TColumnRemap::Moved(1, 4), {"0", "2", "3", "4", "1", "5"}},
        {"move left", TColumnRemap::Moved(4, 1), {"0", "4", "1", "2", "3", "5"}},
        {"swap", TColumnRemap::Swapped(4, 1), {"0", "4", "2", "3", "1", "5"}},
        {"insert", TColumnRemap::Inserted(2, 2), {"0", "1", "", "", "2", "3", "4", "5"}},
        {"remove", TColumnRemap::Removed(1, 2), {"0", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> row = Row(6);
        // The second argument fills any cell a remap opens or leaves blank, as the insert case
        // shows with two empty cells at 2 and 3.
        c.remap.Apply(row, std::string());
        EXPECT_EQ(row, c.row);
        // Each surviving value stands where Map sends its old column.
        for (int old = 0; old < 6; ++old) {
            // A negative result marks a removed column, which has no place to check.
            const int now = c.remap.Map(old);
            if (now >= 0) {
                EXPECT_EQ(row[static_cast<size_t>(now)], std::to_string(old)) << old;
            }
        }
    }
}

TEST(ColumnRemap, ShortRowsAreFilledForAMoveAndLeftAloneBeyondTheirEnd)
{
    std::vector<std::string> row = Row(3);
    // The three-cell row grows to reach column 4: the value at 1 lands at 4, and the cells at 2
    // and 3 become blanks.
    TColumnRemap::Moved(1, 4).Apply(row, std::string());
    EXPECT_EQ(row, (std::vector<std::string>{"0", "2", "", "", "1"}));
    row = Row(3);
    TColumnRemap::Swapped(4, 1).Apply(row, std::string());
    EXPECT_EQ(row, (std::vector<std::string>{"0", "", "2", "", "1"}));
    row = Row(3);
    // Both columns lie past the row's end, so only blanks would move and the row stays three long.
    TColumnRemap::Moved(4, 5).Apply(row, std::string());
    EXPECT_EQ(row, Row(3)) << "blank to blank";
    row = Row(3);
    TColumnRemap::Inserted(5, 1).Apply(row, std::string());
    EXPECT_EQ(row, Row(3));
    std::vector<std::string> dropped;
    row = Row(3);
    // The callback gets each cell the remove drops; only the two present cells, "1" and "2", are
    // passed, not the three columns beyond the row.
    TColumnRemap::Removed(1, 5).Apply(row, std::string(), [&](const std::string& v) { dropped.push_back(v); });
    EXPECT_EQ(row, (std::vector<std::string>{"0"}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"1", "2"}));
}

TEST(ColumnSpace, HiddenColumnsMapAndKeepTheirWidths)
{
    TColumnSpace space;
    space.Hide(TRealCol(2), 70);
    space.Hide(TRealCol(3), 80);
    // Hiding an already hidden column keeps its first width: Show later gives back 80, not 99.
    space.Hide(TRealCol(3), 99);
    EXPECT_EQ(space.HiddenCount(), 2);
    EXPECT_EQ(space.ToReal(TDisplCol(2)), TRealCol(4));
    EXPECT_EQ(space.ToDispl(TRealCol(4)), TDisplCol(2));
    // A hidden column maps to the display index of the next shown column.
    EXPECT_EQ(space.ToDispl(TRealCol(3)), TDisplCol(2)) << "the next shown column";
    EXPECT_EQ(space.ToReal(TDisplCol(600)), TRealCol(600));
    // With two hidden columns, display 510 maps to real 0, while display 600 maps to itself.
    EXPECT_EQ(space.ToReal(TDisplCol(510)), TRealCol(0)) << "beyond the shown ones";
    EXPECT_FALSE(space.IsHidden(TRealCol(600)));
    space.Hide(TRealCol(600), 10);
    EXPECT_EQ(space.HiddenCount(), 2);
    // CheckConsistency returns an empty string when the space fits the given column count and a
    // non-empty message otherwise.
    EXPECT_NE(space.CheckConsistency(3), "") << "column 3 is hidden, but a grid of 3 has none";
    EXPECT_EQ(space.Show(TRealCol(3)), 80);
    EXPECT_EQ(space.HiddenCount(), 1);
    EXPECT_EQ(space.CheckConsistency(600), "");
}

TEST(ColumnSpace, HiddenFlagsWidthsAndOrderFollowAMove)
{
    TColumnSpace space;
    space.Order() = {0, 1, 2, 3, 4, 5};
    space.Hide(TRealCol(2), 70);
    // Moving column 1 to 4 shifts the hidden column 2 left to 1, with its width, and reorders
    // Order like a row.
    space.Remapped(TColumnRemap::Moved(1, 4));
    EXPECT_TRUE(space.IsHidden(TRealCol(1))) << "the hidden column's cells moved left";
    EXPECT_FALSE(space.IsHidden(TRealCol(2)));
    EXPECT_EQ(space.KeptWidth(TRealCol(1)), 70);
    EXPECT_EQ(space.Order(), (std::vector<int>{0, 2, 3, 4, 1, 5}));
    space.Remapped(TColumnRemap::Inserted(0, 2));
    EXPECT_TRUE(space.IsHidden(TRealCol(3)));
    EXPECT_EQ(space.Order(), (std::vector<int>{0, 2, 3, 4, 1, 5})) << "only moves reorder";
    space.Remapped(TColumnRemap::Removed(3, 1));
    EXPECT_EQ(space.HiddenCount(), 0);
    // Column 511 is hidden; inserting one column before it pushes it to 512, where the space no
    // longer keeps it hidden.
    space.Hide(TRealCol(511), 5);
    space.Remapped(TColumnRemap::Inserted(0, 1));
    EXPECT_EQ(space.HiddenCount(), 0) << "pushed beyond the hideable columns: shown";
    EXPECT_EQ(space.CheckConsistency(600), "");
}

TEST(ColumnSpace, ASelectionFlagSaysWhetherItChangedAndFollowsAMove)
{
    TColumnSpace space;
    EXPECT_FALSE(space.IsSelected(TRealCol(700))) << "a column never selected";
    EXPECT_TRUE(space.SetSelected(TRealCol(700), true));
    EXPECT_FALSE(space.SetSelected(TRealCol(700), true)) << "already selected";
    EXPECT_FALSE(space.SetSelected(TRealCol(900), false)) << "never selected, nothing grows";
    // The selection vector grows only as far as the highest index set, here 700.
    EXPECT_EQ(space.Selected().size(), 701u);
    space.Remapped(TColumnRemap::Removed(0, 1));
    EXPECT_TRUE(space.IsSelected(TRealCol(699)));
    EXPECT_FALSE(space.IsSelected(TRealCol(700)));
    space.SetSelected(TRealCol(3), true);
    EXPECT_EQ(space.SelectedCount(), 2);
    std::vector<int> repainted;
    // The callback is called for every selected column, in ascending order, before the flags are
    // cleared.
    space.ClearSelected([&](TRealCol c) { repainted.push_back(c.Index()); });
    EXPECT_EQ(repainted, (std::vector<int>{3, 699}));
    EXPECT_EQ(space.SelectedCount(), 0);
}

} // namespace
