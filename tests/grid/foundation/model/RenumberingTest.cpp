/*
 * Checks TRenumbering, which describes a change to the grid's rows or columns, through the results
 * of its Map and Keeps methods. It also checks TRenumberingNotice, which passes each such change
 * to its listeners. The case tables build changes with the factory functions and the InColumns
 * restriction, then compare where Map sends chosen cells; an empty optional means the cell is
 * gone. The notice tests check that a listener hears Send only while its TSubscription lives:
 * after a move, until Cancel, and after the notice itself is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "grid/foundation/model/Renumbering.h"

namespace {

// Where the cell (column 3, row 5) goes through each change, or (-1, -1) when it is gone:
// a change of one axis leaves the other alone.
TEST(Renumbering, ACellFollowsItsRowAndColumnOrIsGone)
{
    // Worked numbers: Inserted(TRealRow(5), 2) opens two rows at row 5, so row 5 becomes 7.
    // Removed rows 0, 2 and 9 takes two rows above it, so row 5 becomes 3, and row 9 below does
    // not count. Moved(TRealRow(4), 3, TRealRow(0)) carries rows 4..6 to the top, so row 5, second
    // in the block, lands at 1. Moved(TRealRow(1), 2, TRealRow(6)) takes the block's two rows out
    // above it, so row 5 becomes 3.
    const struct {
        const char* what;
        TRenumbering change;
        int col;
        int row;
    } cases[] = {
        {"rows inserted above", TRenumbering::Inserted(TRealRow(5), 2), 3, 7},
        {"rows inserted below", TRenumbering::Inserted(TRealRow(6), 2), 3, 5},
        {"rows opened before several rows, two of them at it",
         TRenumbering::Inserted({TRealRow(0), TRealRow(5), TRealRow(5), TRealRow(8)}), 3, 8},
        {"rows opened before rows below it", TRenumbering::Inserted({TRealRow(6), TRealRow(9)}), 3, 5},
        {"rows removed around it", TRenumbering::Removed({TRealRow(0), TRealRow(2), TRealRow(9)}), 3, 3},
        {"its row removed", TRenumbering::Removed({TRealRow(4), TRealRow(5)}), -1, -1},
        {"its row moved up with its block", TRenumbering::Moved(TRealRow(4), 3, TRealRow(0)), 3, 1},
        {"a block moved down past it", TRenumbering::Moved(TRealRow(1), 2, TRealRow(6)), 3, 3},
        {"a block moved below it", TRenumbering::Moved(TRealRow(7), 2, TRealRow(10)), 3, 5},
        {"its row swapped", TRenumbering::Swapped(TRealRow(9), TRealRow(5)), 3, 9},
        {"other rows swapped", TRenumbering::Swapped(TRealRow(1), TRealRow(2)), 3, 5},
        {"rows cut below it", TRenumbering::CutFrom(TRealRow(6)), 3, 5},
        {"rows cut at it", TRenumbering::CutFrom(TRealRow(5)), -1, -1},
        {"every row gone", TRenumbering::CutFrom(TRealRow(0)), -1, -1},
        {"columns inserted left", TRenumbering::Inserted(TRealCol(0), 2), 5, 5},
        {"columns inserted right", TRenumbering::Inserted(TRealCol(4), 2), 3, 5},
        {"columns removed left", TRenumbering::Removed(TRealCol(1), 2), 1, 5},
        {"its column removed", TRenumbering::Removed(TRealCol(2), 2), -1, -1},
        {"its column moved", TRenumbering::Moved(TRealCol(3), TRealCol(0)), 0, 5},
        {"a column moved past it", TRenumbering::Moved(TRealCol(0), TRealCol(4)), 2, 5},
        {"its column swapped", TRenumbering::Swapped(TRealCol(3), TRealCol(7)), 7, 5},
        {"columns cut right of it", TRenumbering::CutFrom(TRealCol(4)), 3, 5},
        {"columns cut at it", TRenumbering::CutFrom(TRealCol(3)), -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A change of rows must copy the column unchanged, and a change of columns the row, which
        // is why every row case expects column 3 and every column case row 5.
        const std::optional<TStoredCell> cell = c.change.Map({TRealCol(3), TRealRow(5)});
        EXPECT_EQ(cell ? cell->Col.Index() : -1, c.col);
        EXPECT_EQ(cell ? cell->Row.Index() : -1, c.row);
    }
}

// Rows reordered, as a sort moves them: each row goes to the place the list gives it, the
// rows past the list stay, and a reorder of some columns' cells leaves the other columns'
// cells in their rows; the column restriction holds for any change of rows.
TEST(Renumbering, AReorderTakesEachRowToItsPlaceInTheColumnsItMoves)
{
    // Reordered sends each listed row i to list[i]. With reversed, row 0 goes to 4 and row 4 to 0.
    // Rows 5 and 6 lie past the five entries and keep their places, as do rows 3..6 under the
    // three-entry cycle.
    const std::vector<int> reversed{4, 3, 2, 1, 0};
    const struct {
        const char* what;
        // The InColumns bounds count both ends, by these cases: (3, 3) reorders column 3, while
        // (0, 2) and (4, 9) leave it as it is.
        TRenumbering change;
        int col;
        int row;
        std::vector<int> rows; // where the rows 0..6 of column 3 go
    } cases[] = {
        {"rows reversed", TRenumbering::Reordered(reversed), 3, 0, {4, 3, 2, 1, 0, 5, 6}},
        {"a cycle", TRenumbering::Reordered({1, 2, 0}), 3, 4, {1, 2, 0, 3, 4, 5, 6}},
        {"nothing moved", TRenumbering::Reordered({0, 1, 2}), 3, 4, {0, 1, 2, 3, 4, 5, 6}},
        {"rows reversed in its column", TRenumbering::Reordered(reversed).InColumns(TRealCol(3), TRealCol(3)), 3, 0,
         {4, 3, 2, 1, 0, 5, 6}},
        {"rows reversed in the columns right of it",
         TRenumbering::Reordered(reversed).InColumns(TRealCol(4), TRealCol(9)), 3, 4, {0, 1, 2, 3, 4, 5, 6}},
        {"rows reversed in the columns left of it",
         TRenumbering::Reordered(reversed).InColumns(TRealCol(0), TRealCol(2)), 3, 4, {0, 1, 2, 3, 4, 5, 6}},
        {"two rows swapped in its column", TRenumbering::Swapped(TRealRow(4), TRealRow(6)).InColumns(TRealCol(3), TRealCol(3)),
         3, 6, {0, 1, 2, 3, 6, 5, 4}},
        {"two rows swapped in another column",
         TRenumbering::Swapped(TRealRow(4), TRealRow(6)).InColumns(TRealCol(2), TRealCol(2)), 3, 4, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TStoredCell> cell = c.change.Map({TRealCol(3), TRealRow(4)});
        // ASSERT rather than EXPECT, because the optional is dereferenced right below.
        ASSERT_TRUE(cell) << "a reorder takes no cell away";
        EXPECT_EQ(cell->Col.Index(), c.col);
        EXPECT_EQ(cell->Row.Index(), c.row);
        std::vector<int> rows;
        // Maps rows 0..6 of column 3 so that each case shows every row that moved. The result is
        // dereferenced unchecked: every case here is a reorder or a swap, which keeps all rows.
        for (int r = 0; r < 7; ++r)
            rows.push_back(c.change.Map({TRealCol(3), TRealRow(r)})->Row.Index());
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(RenumberingNotice, EveryListenerHearsEachChangeWhileItsSubscriptionLives)
{
    TRenumberingNotice notice;
    std::vector<int> first, second;
    // Maps (0, 1), so each value heard is 1 plus the rows inserted at row 0: the four Sends below
    // give 2, 3, 4 and 5.
    const auto rowOf = [](const TRenumbering& Change) { return Change.Map({TRealCol(0), TRealRow(1)})->Row.Index(); };
    // Listen returns a TSubscription. The listener stays registered while that object, or one it
    // was moved into, lives and has not been cancelled.
    auto one = notice.Listen([&](const TRenumbering& Change) { first.push_back(rowOf(Change)); });
    {
        // two is destroyed when this block ends, so it hears only the first Send.
        auto two = notice.Listen([&](const TRenumbering& Change) { second.push_back(rowOf(Change)); });
        notice.Send(TRenumbering::Inserted(TRealRow(0), 1));
    }
    notice.Send(TRenumbering::Inserted(TRealRow(0), 2));
    // The move must carry the registration along: the third Send, heard as 4, reaches first
    // through moved.
    TRenumberingNotice::TSubscription moved = std::move(one);
    notice.Send(TRenumbering::Inserted(TRealRow(0), 3));
    // After Cancel, the last Send (which would map to 5) reaches neither listener.
    moved.Cancel();
    notice.Send(TRenumbering::Inserted(TRealRow(0), 4));
    EXPECT_EQ(first, (std::vector<int>{2, 3, 4})) << "a moved subscription keeps listening until cancelled";
    EXPECT_EQ(second, (std::vector<int>{2})) << "a subscription gone hears no more";
}

// A change keeps the cells up to a last one exactly when none of them moves or goes: every
// cell in the rectangle from (0, 0) to the last stays where Map says it is, and a change
// that keeps them says so for changes wholly past them.
TEST(Renumbering, AChangeKeepsTheCellsBeforeItsFirstChangedLine)
{
    // Keeps(last) is expected to be true only when the change touches no row up to 5 and no column
    // up to 3. A change at the last row or column itself already counts.
    const struct {
        const char* what;
        TRenumbering change;
        bool keepsUpTo_3_5;
    } cases[] = {
        {"rows inserted past them", TRenumbering::Inserted(TRealRow(6), 2), true},
        {"rows inserted at the last row", TRenumbering::Inserted(TRealRow(5), 1), false},
        {"rows opened before rows past them", TRenumbering::Inserted({TRealRow(6), TRealRow(9)}), true},
        {"a row removed past them", TRenumbering::Removed({TRealRow(8)}), true},
        {"a row removed among them", TRenumbering::Removed({TRealRow(2), TRealRow(9)}), false},
        {"rows moved past them", TRenumbering::Moved(TRealRow(7), 2, TRealRow(10)), true},
        {"a row moved in among them", TRenumbering::Moved(TRealRow(9), 1, TRealRow(1)), false},
        {"rows swapped past them", TRenumbering::Swapped(TRealRow(6), TRealRow(9)), true},
        {"a row swapped with one of them", TRenumbering::Swapped(TRealRow(9), TRealRow(4)), false},
        {"rows cut past them", TRenumbering::CutFrom(TRealRow(6)), true},
        {"rows cut at the last row", TRenumbering::CutFrom(TRealRow(5)), false},
        {"rows reordered", TRenumbering::Reordered({1, 0}), false},
        {"rows of the columns past them reordered", TRenumbering::Reordered({1, 0}).InColumns(TRealCol(4), TRealCol(6)), true},
        {"columns inserted past them", TRenumbering::Inserted(TRealCol(4), 1), true},
        {"a column inserted at the last column", TRenumbering::Inserted(TRealCol(3), 1), false},
        {"a column removed past them", TRenumbering::Removed(TRealCol(4), 1), true},
        {"a column moved in among them", TRenumbering::Moved(TRealCol(7), TRealCol(0)), false},
        {"columns cut past them", TRenumbering::CutFrom(TRealCol(4)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TStoredCell last{TRealCol(3), TRealRow(5)};
        EXPECT_EQ(c.change.Keeps(last), c.keepsUpTo_3_5);
        // The rectangle is checked only where Keeps says true: Keeps must never claim the cells
        // when Map moves or drops any of the 24 cells from (0, 0) to (3, 5).
        if (!c.change.Keeps(last)) continue;
        for (int col = 0; col <= 3; ++col)
            for (int row = 0; row <= 5; ++row) {
                const TStoredCell cell{TRealCol(col), TRealRow(row)};
                const std::optional<TStoredCell> now = c.change.Map(cell);
                ASSERT_TRUE(now.has_value());
                EXPECT_EQ(now->Col.Index(), col);
                EXPECT_EQ(now->Row.Index(), row);
            }
    }
}

// A subscription that outlives its notice neither keeps the listener alive nor reaches the
// notice that takes the old one's place: a new notice in the same storage keeps its own
// listener when the old subscription is cancelled.
TEST(RenumberingNotice, ASubscriptionMayOutliveItsNotice)
{
    // Declared before the notice, so it can be driven to outlive it.
    TRenumberingNotice::TSubscription subscription;
    // in_place builds the notice inside the optional's own storage, so reset and emplace below end
    // one notice and build the next at the same address.
    std::optional<TRenumberingNotice> notice(std::in_place);
    const auto captured = std::make_shared<int>(0);
    // The weak_ptr adds nothing to the use count. A count of 1 therefore means only captured holds
    // the state, and the notice's listener copy was released with it.
    const std::weak_ptr<int> listenerState = captured;
    subscription = notice->Listen([captured](const TRenumbering&) {});
    notice.reset();
    EXPECT_EQ(listenerState.use_count(), 1) << "the notice gone, only the test holds what its listener held";

    notice.emplace();
    int heard = 0;
    auto live = notice->Listen([&heard](const TRenumbering&) { ++heard; });
    // The stale subscription refers to a notice built at the same address. Cancelling it must not
    // remove the new notice's listener.
    subscription.Cancel();
    notice->Send(TRenumbering::Inserted(TRealRow(0), 1));
    EXPECT_EQ(heard, 1) << "cancelling the old subscription leaves the new notice's listener";
}

} // namespace
