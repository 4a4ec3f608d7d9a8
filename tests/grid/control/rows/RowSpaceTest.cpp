/*
 * Tests the mapping between real and display rows that TRowAxis keeps through its hidden-row list.
 * It also checks how hidden rows and the modified, disabled and selected flags follow rows that
 * are inserted, removed, moved, reordered by a sort or visited. Each test builds a space, applies
 * one operation and compares the sorted hidden rows, the flag lines and the selection order with
 * hand-traced values, then expects CheckConsistency to return an empty string for the given count
 * of shown rows. The sort tests drive TShownRowOrder, which gathers swaps or reordered runs into
 * one source list before TRowAxis::Reordered announces the renumbering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/control/rows/RowSpace.h"
#include "grid/foundation/model/ShownRowOrder.h"

namespace {

// A level of -1 passes the check on a plain hidden row, while a node row given level 0 fails it.
TGridItem HiddenItem(int Row, THideReason Reason = THideReason::Hidden, int Level = -1)
{
    TGridItem item;
    item.Row = TRealRow(Row);
    item.Reason = Reason;
    item.Level = Level;
    return item;
}

// A space with the given real rows hidden.
TRowAxis SpaceHiding(const std::vector<int>& Hidden)
{
    TRowAxis space;
    for (int row : Hidden)
        space.Hidden().Add(HiddenItem(row));
    return space;
}

std::vector<int> HiddenRows(const TRowAxis& Space)
{
    return Space.Hidden().SortedIndexes();
}

TEST(RowSpaceTest, RealAndDisplayRowsMapBothWays)
{
    // The hidden rows are added out of order. A hidden real row maps to the display row of the
    // next shown row, so real rows 5 and 6 both map to 4, where real row 7 shows, and any negative
    // display row maps to real row -1.
    const TRowAxis space = SpaceHiding({5, 2, 6});
    const struct {
        int real, displ;
    } toDispl[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {9, 6}};
    for (const auto& c : toDispl)
        EXPECT_EQ(space.ToDispl(TRealRow(c.real)), TDisplRow(c.displ)) << "real " << c.real;
    const struct {
        int displ, real;
    } toReal[] = {{-3, -1}, {-1, -1}, {0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 7}, {6, 9}};
    for (const auto& c : toReal)
        EXPECT_EQ(space.ToReal(TDisplRow(c.displ)), TRealRow(c.real)) << "display " << c.displ;
    // Seven shown rows: display rows 0..6, the last showing real row 9.
    EXPECT_EQ(space.CheckConsistency(7), "");
}

TEST(RowSpaceTest, RowsComingAndGoingRenumberTheHiddenRowsAndTheFlags)
{
    const struct {
        const char* what;
        std::vector<int> removed; // real rows, with their display rows as flag lines
        int insertedAt, inserted;
        std::vector<int> hiddenAfter;
        int modifiedAfter; // the display row of real row 4's flag
    } cases[] = {
        {"rows inserted above every hidden row", {}, 1, 2, {4, 7, 8}, 5},
        {"rows inserted between hidden rows", {}, 4, 1, {2, 6, 7}, 4},
        {"rows inserted below every hidden row", {}, 8, 3, {2, 5, 6}, 3},
        {"a row removed above", {1}, 0, 0, {1, 4, 5}, 2},
        {"rows removed around", {0, 3, 7}, 0, 0, {1, 3, 4}, 1},
    };
    for (const auto& c : cases) {
        TRowAxis space = SpaceHiding({2, 5, 6});
        space.Flags().SetModified(3, true); // display row 3: real row 4
        if (c.inserted > 0) {
            const TDisplRow at = space.ToDispl(TRealRow(c.insertedAt));
            // The flag line is the insertion point's display row, taken before inserting; two rows
            // at real row 1 push the hidden rows to 4, 7 and 8 and real row 4 to display row 5.
            space.Inserted(TRealRow(c.insertedAt), TFlagLine{at.Index(), at.Index()}, c.inserted);
        } else {
            std::vector<TRealRow> rows;
            std::vector<TFlagLine> lines;
            for (int r : c.removed) {
                rows.push_back(TRealRow(r));
                const int d = space.ToDispl(TRealRow(r)).Index();
                lines.push_back({d, d});
            }
            // Lines are worked out before removal; removing real rows 0, 3 and 7 moves hidden rows
            // 2, 5 and 6 to 1, 3 and 4, and real row 4 becomes real row 2, shown at display row 1
            // behind hidden row 1.
            space.Removed(rows, lines);
        }
        EXPECT_EQ(HiddenRows(space), c.hiddenAfter) << c.what;
        EXPECT_EQ(space.CheckConsistency(10), "") << c.what;
        std::vector<int> modified;
        for (int d = 0; d < 12; ++d)
            if (space.Flags().Modified(d)) modified.push_back(d);
        EXPECT_EQ(modified, std::vector<int>{c.modifiedAfter}) << c.what;
    }
}

// Rows opened before several stored rows at once stand where opening them one place at a
// time, from the last place up, puts them: the hidden rows and every flag move down past the
// rows opened at or above them, the selection counted by real row.
TEST(RowSpaceTest, RowsOpenedAtSeveralPlacesAtOnceMoveWhatFollowsEach)
{
    // Real rows 2, 5 and 6 hidden: display rows 0..6 show the real rows 0, 1, 3, 4, 7, 8, 9.
    const std::vector<int> before = {0, 2, 2, 5, 10};
    const auto flagged = [] {
        TRowAxis space = SpaceHiding({2, 5, 6});
        space.Flags().SetModified(2, true);   // display row 2: real row 3
        space.Flags().SetEnabled(4, false);   // display row 4: real row 7
        space.Flags().SetSelected(5, true, 0); // real row 5, hidden
        return space;
    };
    const auto linesOf = [](const TRowAxis& Space, int Real) {
        return TFlagLine{Space.ToDispl(TRealRow(Real)).Index(), Real};
    };
    TRowAxis atOnce = flagged();
    std::vector<TRealRow> rows;
    std::vector<TFlagLine> lines;
    for (int r : before) {
        rows.push_back(TRealRow(r));
        lines.push_back(linesOf(atOnce, r));
    }
    // Real row 2 is listed twice, so two rows open before it. Hidden row 2 has three openings at
    // or above it (0, 2, 2) and becomes 5; hidden rows 5 and 6 have four and become 9 and 10.
    atOnce.Inserted(rows, lines);
    TRowAxis oneByOne = flagged();
    // Going from the last place up keeps each earlier real row's index valid when its own opening
    // comes.
    for (auto r = before.rbegin(); r != before.rend(); ++r)
        oneByOne.Inserted(TRealRow(*r), linesOf(oneByOne, *r), 1);

    EXPECT_EQ(HiddenRows(atOnce), (std::vector<int>{5, 9, 10}));
    EXPECT_EQ(HiddenRows(atOnce), HiddenRows(oneByOne));
    EXPECT_EQ(atOnce.CheckConsistency(12), "");
    for (int line = 0; line < 16; ++line) {
        EXPECT_EQ(atOnce.Flags().Modified(line), oneByOne.Flags().Modified(line)) << line;
        EXPECT_EQ(atOnce.Flags().Enabled(line), oneByOne.Flags().Enabled(line)) << line;
        EXPECT_EQ(atOnce.Flags().Selected(line), oneByOne.Flags().Selected(line)) << line;
    }
    EXPECT_TRUE(atOnce.Flags().Modified(5)) << "real row 3 now stands at display row 5";
    EXPECT_FALSE(atOnce.Flags().Enabled(8)) << "real row 7 now stands at display row 8";
    EXPECT_TRUE(atOnce.Flags().Selected(9)) << "hidden real row 5 is now real row 9";
    EXPECT_EQ(atOnce.Flags().SelectionOrder(), oneByOne.Flags().SelectionOrder());
}

TEST(RowSpaceTest, MovedRowsTakeTheHiddenRowsBelowThemAlong)
{
    // Real rows 3 and 4 hide below display (and real) row 2; display rows 0..7 show the
    // real rows 0, 1, 2, 5, 6, 7, 8, 9. Row 2 is modified by display row and selected by
    // the selection's line, as is line 6.
    const struct {
        const char* what;
        int from, count, to;
        bool selectByReal;
        std::vector<int> hiddenAfter;
        int modifiedAfter;
        std::vector<int> selectedAfter;
    } cases[] = {
        {"a row with hidden rows below it moved down", 2, 1, 4, true, {5, 6}, 4, {4, 3}},
        {"a row moved up over the hidden rows", 3, 1, 1, true, {4, 5}, 3, {3, 6}},
        {"a block with hidden rows inside moved down", 1, 2, 4, true, {6, 7}, 5, {5, 2}},
        {"a row moved down past a row with hidden rows", 1, 1, 2, true, {2, 3}, 1, {1, 6}},
        {"a block moved with the selection by display row", 1, 2, 4, false, {6, 7}, 5, {5, 6}},
    };
    for (const auto& c : cases) {
        TRowAxis space = SpaceHiding({3, 4});
        space.Flags().SetModified(2, true);
        space.Flags().SetSelected(2, true, 0);
        space.Flags().SetSelected(6, true, 0);
        // In the first case display row 2 (real row 2) moves to display row 4, taking hidden rows
        // 3 and 4, and the real order becomes 0, 1, 5, 6, 2, 3, 4, 7. So the hidden rows become 5
        // and 6 and the modified flag moves to display row 4. Selected real row 6 is now real row
        // 3, giving the selection order 4, 3.
        space.Moved(TDisplRow(c.from), c.count, TDisplRow(c.to), c.selectByReal);
        EXPECT_EQ(HiddenRows(space), c.hiddenAfter) << c.what;
        std::vector<int> modified;
        for (int d = 0; d < 10; ++d)
            if (space.Flags().Modified(d)) modified.push_back(d);
        EXPECT_EQ(modified, std::vector<int>{c.modifiedAfter}) << c.what;
        EXPECT_EQ(space.Flags().SelectionOrder(), c.selectedAfter) << c.what;
        EXPECT_EQ(space.CheckConsistency(8), "") << c.what;
    }
}

// A sort's swaps of shown rows, gathered and told once: the shown rows' stored rows change
// places, the hidden rows keep theirs, and only the columns the sort moved are renumbered.
TEST(RowSpaceTest, ShownRowsReorderedAreToldOnceByTheirStoredRows)
{
    // Real rows 2 and 3 are hidden: display rows 0..5 show the real rows 0, 1, 4, 5, 6, 7.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> swaps; // display rows
        std::vector<int> storedRowsAfter;       // where the real rows 0..8 of column 2 go
        int told;
    } cases[] = {
        {"no swap", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"a swap across the hidden rows", {{1, 2}}, {0, 4, 2, 3, 1, 5, 6, 7, 8}, 1},
        {"a cycle of three", {{0, 5}, {0, 3}}, {7, 1, 2, 3, 4, 0, 6, 5, 8}, 1},
        {"swapped back", {{1, 4}, {4, 1}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRenumberingNotice notice;
        TRowAxis space(&notice);
        space.Hidden().Add(HiddenItem(2));
        space.Hidden().Add(HiddenItem(3));
        std::vector<std::vector<int>> heard;
        const auto subscription = notice.Listen([&](const TRenumbering& Change) {
            std::vector<int> rows;
            for (int r = 0; r < 9; ++r)
                rows.push_back(Change.Map({TRealCol(2), TRealRow(r)})->Row.Index());
            heard.push_back(rows);
            EXPECT_EQ(Change.Map({TRealCol(1), TRealRow(1)})->Row, TRealRow(1)) << "a column the sort left";
        });
        TShownRowOrder order(6);
        for (const auto& [a, b] : c.swaps)
            order.Swapped(TDisplRow(a), TDisplRow(b));
        // The listener reads column 2 and expects column 1 untouched. In the cycle, display rows
        // 0, 3 and 5 show real rows 0, 5 and 7; swapping 0 with 5 and then 0 with 3 sends real row
        // 0 to 7, 5 to 0 and 7 to 5, and hidden rows 2 and 3 stay.
        space.Reordered(order.Sources(), TRealCol(2), TRealCol(5));
        // A net change of nothing, as with no swap or a swap undone, is not told at all.
        ASSERT_EQ(heard.size(), static_cast<size_t>(c.told));
        if (c.told > 0) {
            EXPECT_EQ(heard.front(), c.storedRowsAfter);
        }
        EXPECT_EQ(HiddenRows(space), (std::vector<int>{2, 3}));
    }
}

// A run reordered whole, on untouched rows or on rows already moved, leaves the order a
// swap at a time would have left.
TEST(RowSpaceTest, ASortsOrderGathersWholeRunsAsItGathersSwaps)
{
    const std::vector<int> reversed{3, 2, 1, 0};
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> swapsBefore;
        int left;
        std::vector<int> sources;
    } cases[] = {
        {"an untouched run", {}, 1, {0, 4, 3, 2, 1, 5}},
        {"a run whose rows moved before", {{1, 5}, {2, 0}}, 1, {2, 4, 3, 0, 5, 1}},
        {"a run past the rows", {}, 3, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TShownRowOrder order(6);
        for (const auto& [a, b] : c.swapsBefore)
            order.Swapped(TDisplRow(a), TDisplRow(b));
        // In the second case the swaps leave sources 2, 5, 0, 3, 4, 1, and reversing the run of
        // four from place 1 turns 5, 0, 3, 4 into 4, 3, 0, 5. A run from place 3 would reach past
        // the six rows, and the order stays as it was.
        order.Reordered(c.left, reversed);
        EXPECT_EQ(std::vector<int>(order.Sources().begin(), order.Sources().end()), c.sources);
    }
}

TEST(RowSpaceTest, EveryStoredRowIsVisitedOnceInRealOrder)
{
    TRowAxis space = SpaceHiding({0, 3, 4});
    std::vector<std::string> visits;
    // Seven stored rows are visited as real rows 0..6; a hidden row comes with its item and a
    // shown row with its display row, so "h" entries carry the item's row and "d" entries the
    // display index.
    space.ForEachStoredRow(7, [&](TRealRow Row, TGridItem* Hidden, TDisplRow Shown) {
        visits.push_back(std::to_string(Row.Index()) +
                         (Hidden ? "h" + std::to_string(Hidden->Row.Index()) : "d" + std::to_string(Shown.Index())));
    });
    EXPECT_EQ(visits, (std::vector<std::string>{"0h0", "1d0", "2d1", "3h3", "4h4", "5d2", "6d3"}));
}

TEST(RowSpaceTest, TheConsistencyCheckNamesWhatIsWrong)
{
    const struct {
        const char* what;
        std::vector<TGridItem> items;
        int shownRows;
        const char* found;
    } cases[] = {
        {"a row hidden twice", {HiddenItem(2), HiddenItem(2)}, 5, "row 2 hidden twice"},
        {"a row beyond the grid", {HiddenItem(9)}, 5, "hidden row 9 outside the 6 rows"},
        {"a filtered row without its level", {HiddenItem(1, THideReason::FilterLevel)}, 5,
         "row 1 has a filter level without being filtered, or none"},
        {"a level on a node row", {HiddenItem(1, THideReason::Node, 0)}, 5,
         "row 1 has a filter level without being filtered, or none"},
    };
    for (const auto& c : cases) {
        TRowAxis space;
        for (const TGridItem& item : c.items)
            space.Hidden().Add(item);
        // Each item set breaks one rule, and the returned text names it; a filter-level row with
        // no level and a node row with a level give the same text.
        EXPECT_EQ(space.CheckConsistency(c.shownRows), c.found) << c.what;
    }
    TRowAxis flags;
    flags.Flags().SetEnabled(8, false);
    EXPECT_EQ(flags.CheckConsistency(5), "a disabled flag beyond the rows");
}

TEST(RowFlagsTest, FlagsFollowTheirRowsThroughMovesAndSwaps)
{
    const struct {
        const char* what;
        std::function<void(TRowFlags&)> change;
        std::vector<int> modified, disabled, selectionOrder;
    } cases[] = {
        {"moved down", [](TRowFlags& f) { f.Moved({1, 1, 4}, {1, 1, 4}); }, {4}, {1}, {4, 1}},
        {"moved up", [](TRowFlags& f) { f.Moved({2, 1, 0}, {2, 1, 0}); }, {2}, {0}, {2, 0}},
        {"moved past the lists' end", [](TRowFlags& f) { f.Moved({1, 1, 9}, {1, 1, 9}); }, {9}, {1}, {9, 1}},
        {"a block moved down", [](TRowFlags& f) { f.Moved({1, 2, 3}, {1, 2, 3}); }, {3}, {4}, {3, 4}},
        {"a block moved up", [](TRowFlags& f) { f.Moved({1, 2, 0}, {1, 2, 0}); }, {0}, {1}, {0, 1}},
        {"swapped",
         [](TRowFlags& f) { f.SwapModified(1, 2), f.SwapEnabled(1, 2), f.SwapSelected(1, 2); },
         {2}, {1}, {2, 1}},
        {"inserted above", [](TRowFlags& f) { f.Inserted({0, 0}, 2); }, {3}, {4}, {3, 4}},
        {"removed", [](TRowFlags& f) { f.Removed({{0, 0}, {2, 2}}); }, {0}, {}, {0}},
    };
    for (const auto& c : cases) {
        TRowFlags flags;
        flags.SetModified(1, true);
        flags.SetEnabled(2, false);
        flags.SetSelected(1, true, 0);
        flags.SetSelected(2, true, 0);
        c.change(flags);
        std::vector<int> modified, disabled;
        for (int line = 0; line < 12; ++line) {
            if (flags.Modified(line)) modified.push_back(line);
            if (!flags.Enabled(line)) disabled.push_back(line);
        }
        EXPECT_EQ(modified, c.modified) << c.what;
        EXPECT_EQ(disabled, c.disabled) << c.what;
        EXPECT_EQ(flags.SelectionOrder(), c.selectionOrder) << c.what;
        EXPECT_EQ(flags.CheckConsistency(12), "") << c.what;
    }
}

} // namespace
