#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../LinesChangeCases.h"
#include "platform/ui/Input.h"

// The current place stays where it is when the program changes the rows or columns, and
// another cell may come to stand there: editing is then that cell's, allowed exactly when
// it may be edited, whether the cell that stood there before was locked or not.

namespace {

using EditingFollowsTheCurrentCellTest = LockedTwinTest;

TEST_P(EditingFollowsTheCurrentCellTest, TypingAfterAChangeEditsTheCellNowCurrentUnlessItIsLocked)
{
    const struct {
        const char* name;
        // From the locked cell, the number of rows or columns before it to stand on.
        int before;
    } starts[] = {{"OnTheLockedCell", 0}, {"BeforeTheLockedCell", 1}};
    for (const auto& start : starts)
        for (const TLinesChange& change : AllLinesChanges()) {
            SCOPED_TRACE(std::string(start.name) + ", then " + change.Name);
            Restart();
            if (!LockInBoth("2,5")) GTEST_SKIP() << "the shape shows no cell 2,5";
            const TPoint locked = DisplayCellShowing(*grid, "2,5");
            const TPoint at{locked.X - (change.Rows ? 0 : start.before), locked.Y - (change.Rows ? start.before : 0)};
            if (at.X < grid->FixedCols() || at.Y < grid->FixedRows()) continue;
            grid->FocusCell(at.X, at.Y);
            twin->FocusCell(at.X, at.Y);

            change.Apply(*grid);
            change.Apply(*twin);
            ASSERT_EQ(grid->Col(), twin->Col());
            ASSERT_EQ(grid->Row(), twin->Row());

            if (OnABlockWithItsBaseHidden()) continue;
            SendKey(VK_F2);
            EXPECT_EQ(grid->IsEditMode(), !LockedByTheTest(*twin, {twin->Col(), twin->Row()}, "2,5"))
                << "F2 at the cell now current";
            SendKey(VK_ESCAPE);
            SendText("typed");
            SendKey(VK_RETURN);
            TypedIntoTwin("typed", "2,5");
            ExpectStoredCellsAre(*grid, StoredCellsOf(*twin), "typing at the cell now current");
        }
}

INSTANTIATE_TEST_SUITE_P(Locks, EditingFollowsTheCurrentCellTest, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

// The program locks or unlocks the current cell after the focus came to it: the next key
// that starts an edit finds editing as the cell is now.
using EditingFollowsTheCurrentCellsLockTest = QuietLockedShapeTest;

std::vector<TLockedShape> CellLocksOnEveryShape()
{
    std::vector<TLockedShape> cases;
    for (const TLockedShape& shape : AllLockedShapes())
        if (shape.Lock.Name == "SetReadOnly") cases.push_back(shape);
    return cases;
}

TEST_P(EditingFollowsTheCurrentCellsLockTest, AKeyEditsTheCurrentCellAsItIsLockedNow)
{
    const struct {
        const char* name;
        bool lockedBefore, lockedAfter;
        Word startKey; // 0: the text is typed over the cell
    } cases[] = {
        {"LockedWhileCurrent_Typed", false, true, 0},
        {"LockedWhileCurrent_F2", false, true, VK_F2},
        {"UnlockedWhileCurrent_Typed", true, false, 0},
        {"UnlockedWhileCurrent_F2", true, false, VK_F2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetParent(nullptr);
        SetUp();
        const TPoint at = DisplayCellShowing(*grid, "2,5");
        if (at.X < 0) GTEST_SKIP() << "the shape shows no cell 2,5";
        const int realCol = grid->RealColIndex(at.X);
        const TPoint base = grid->BaseCell(realCol, at.Y);
        grid->SetReadOnly(realCol, at.Y, c.lockedBefore);
        grid->FocusCell(at.X, at.Y);
        grid->SetReadOnly(realCol, at.Y, c.lockedAfter);
        TStoredCells expected = StoredCellsOf(*grid);
        const std::string edited = c.startKey == VK_F2 ? "2,5typed" : "typed";
        if (!c.lockedAfter) expected[static_cast<size_t>(grid->RealRowIndex(base.Y))][static_cast<size_t>(base.X)] = edited;

        if (c.startKey != 0) SendKey(c.startKey);
        SendText("typed");
        SendKey(VK_RETURN);
        ExpectStoredCellsAre(*grid, expected, "the edit");
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, EditingFollowsTheCurrentCellsLockTest, testing::ValuesIn(CellLocksOnEveryShape()),
                         LockedShapeParamName);

} // namespace
