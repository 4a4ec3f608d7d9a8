/*
 * Exercises the row axis when the grid is cut short, when every row is replaced, and when one
 * row's flags are taken out and put back. Each case builds a TRowAxis or TRowFlags with hidden
 * rows and modified, disabled and selected flags, and applies one operation. It then reads back
 * the hidden rows, the flag lines and the selection order, and ends with CheckConsistency
 * returning an empty string. The helpers turn items and flag lines into sorted int lists, so the
 * expected values compare as plain vectors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/rows/RowSpace.h"

namespace {

// A space with the given real rows hidden, each hidden row's first cell naming its row.
TRowAxis SpaceHidingNamedRows(const std::vector<int>& Hidden)
{
    TRowAxis space;
    for (int row : Hidden) {
        TGridItem item;
        item.Row = TRealRow(row);
        // With the row's own number as its first cell, a test can tell that the items a cut hands
        // back still carry their cells.
        item.Items.Add(std::to_string(row));
        space.Hidden().Add(std::move(item));
    }
    return space;
}

std::vector<int> RowsOfItems(const std::vector<TGridItem>& Items)
{
    std::vector<int> rows;
    for (const TGridItem& item : Items)
        rows.push_back(item.Row.Index());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<int> FlagLines(const TRowFlags& Flags, bool (TRowFlags::*Read)(int) const, bool Set)
{
    std::vector<int> lines;
    for (int line = 0; line < 16; ++line)
        if ((Flags.*Read)(line) == Set) lines.push_back(line);
    return lines;
}

TEST(RowSpaceCutTest, ACutTakesTheShownRowsFromItAndTheHiddenRowsPastTheFirstOfThem)
{
    // Real rows 2, 5, 6 and 9 are hidden: display rows 0..7 show the real rows 0, 1, 3, 4,
    // 7, 8, 10, 11. Display rows 1 and 5 are modified, and the selection counts real rows
    // 3 and 10.
    const struct {
        const char* what;
        int end;
        std::vector<int> hiddenAfter, gone, modifiedAfter, selectedAfter;
    } cases[] = {
        {"below a contracted block", 4, {2, 5, 6}, {9}, {1}, {3}},
        {"right below a hidden row", 3, {2}, {5, 6, 9}, {1}, {3}},
        {"at the last shown row", 7, {2, 5, 6, 9}, {}, {1, 5}, {3, 10}},
        {"at the end", 8, {2, 5, 6, 9}, {}, {1, 5}, {3, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRowAxis space = SpaceHidingNamedRows({2, 5, 6, 9});
        space.Flags().SetModified(1, true);
        space.Flags().SetModified(5, true);
        space.Flags().SetSelected(3, true, 1);
        space.Flags().SetSelected(10, true, 1);
        const TDisplRow end(c.end);
        // CutFrom gets both the display row and the real row it shows: for end 4 that is real row
        // 7, so hidden rows 5 and 6 above it stay, hidden row 9 goes, and selected real row 10 is
        // dropped.
        const std::vector<TGridItem> gone = space.CutFrom(end, TFlagLine{c.end, space.ToReal(end).Index()});
        EXPECT_EQ(RowsOfItems(gone), c.gone);
        for (const TGridItem& item : gone)
            EXPECT_EQ(item.Items.Strings.front(), std::to_string(item.Row.Index())) << "the items keep their cells";
        EXPECT_EQ(space.Hidden().SortedIndexes(), c.hiddenAfter);
        EXPECT_EQ(FlagLines(space.Flags(), &TRowFlags::Modified, true), c.modifiedAfter);
        EXPECT_EQ(space.Flags().SelectionOrder(), c.selectedAfter);
        EXPECT_EQ(space.CheckConsistency(c.end), "");
    }
}

TEST(RowSpaceCutTest, ReplacingEveryRowLeavesNoHiddenRowAndNoFlag)
{
    TRowAxis space = SpaceHidingNamedRows({1, 4});
    space.Flags().SetModified(2, true);
    space.Flags().SetEnabled(3, false);
    space.Flags().SetSelected(2, true, 1);
    // Replaced hands back every hidden item and clears all hidden rows and flags, so
    // CheckConsistency holds even with no shown rows.
    EXPECT_EQ(RowsOfItems(space.Replaced()), (std::vector<int>{1, 4}));
    EXPECT_EQ(space.HiddenCount(), 0);
    EXPECT_EQ(space.Flags().ModifiedCount(), 0);
    EXPECT_TRUE(space.Flags().Enabled(3));
    EXPECT_TRUE(space.Flags().SelectionOrder().empty());
    EXPECT_EQ(space.CheckConsistency(0), "");
}

// Lines 1..4 carry: 1 modified and selected, 2 disabled, 3 selected, 4 modified.
TRowFlags FlagsOnLinesOneToFour()
{
    TRowFlags flags;
    flags.SetModified(1, true);
    flags.SetSelected(1, true, 1);
    flags.SetEnabled(2, false);
    flags.SetSelected(3, true, 1);
    flags.SetModified(4, true);
    return flags;
}

TEST(RowOwnFlagsTest, ARowLeavingTheGridTakesItsFlagsOutAndBringsThemBack)
{
    const struct {
        const char* what;
        int line;
        bool withSelection;
        TRowOwnFlags own;
        std::vector<int> modifiedOut, disabledOut, selectionOut;
    } cases[] = {
        {"a modified, selected row", 1, true, {true, false, true, true}, {3}, {1}, {2}},
        {"a disabled row", 2, true, {false, true, false, false}, {1, 3}, {}, {1, 2}},
        {"a selected row, the selection by real row", 3, false, {false, false, false, false}, {1, 3}, {2}, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRowFlags flags = FlagsOnLinesOneToFour();
        const TRowFlags before = flags;
        const TRowOwnFlags own = flags.TakeOut(TFlagLine{c.line, c.line}, c.withSelection);
        EXPECT_EQ(own.Modified, c.own.Modified);
        EXPECT_EQ(own.Disabled, c.own.Disabled);
        EXPECT_EQ(own.Selected, c.own.Selected);
        EXPECT_EQ(own.InSelectionOrder, c.own.InSelectionOrder);
        EXPECT_EQ(FlagLines(flags, &TRowFlags::Modified, true), c.modifiedOut);
        EXPECT_EQ(FlagLines(flags, &TRowFlags::Enabled, false), c.disabledOut);
        EXPECT_EQ(flags.SelectionOrder(), c.selectionOut);
        EXPECT_EQ(flags.CheckConsistency(4, 5), "");

        // PutBack at the same line with the same own flags reopens the line, so each flag list
        // matches the copy taken before.
        flags.PutBack(TFlagLine{c.line, c.line}, own, c.withSelection);
        EXPECT_EQ(FlagLines(flags, &TRowFlags::Modified, true), FlagLines(before, &TRowFlags::Modified, true));
        EXPECT_EQ(FlagLines(flags, &TRowFlags::Enabled, false), FlagLines(before, &TRowFlags::Enabled, false));
        EXPECT_EQ(FlagLines(flags, &TRowFlags::Selected, true), FlagLines(before, &TRowFlags::Selected, true));
        EXPECT_EQ(flags.CheckConsistency(5), "");
    }
}

TEST(RowOwnFlagsTest, ACutDropsTheFlagsFromItsLineOn)
{
    TRowFlags flags = FlagsOnLinesOneToFour();
    flags.Truncated(TFlagLine{2, 3});
    EXPECT_EQ(FlagLines(flags, &TRowFlags::Modified, true), std::vector<int>{1});
    EXPECT_EQ(FlagLines(flags, &TRowFlags::Enabled, false), std::vector<int>{});
    EXPECT_EQ(flags.SelectionOrder(), std::vector<int>{1});
    EXPECT_EQ(flags.CheckConsistency(2, 3), "");
    EXPECT_EQ(FlagsOnLinesOneToFour().CheckConsistency(2, 3), "a modified flag beyond the rows");
}

} // namespace
