#include <gtest/gtest.h>

#include <string>

#include "../../LinesChangeCases.h"
#include "platform/ui/Input.h"

// F2 on a locked cell opens no editor, and the text typed at it goes nowhere: not into the
// cell, and not into whichever cell a later change of the rows or columns brings to the
// current place, where an editor left waiting for editing to come back would take it.

namespace {

using LockedCellF2UnderLinesChangeTest = LockedTwinTest;

TEST_P(LockedCellF2UnderLinesChangeTest, TextTypedAtALockedCellLandsNowhereWhateverChangesAfter)
{
    const struct {
        const char* name;
        Word key;
    } ends[] = {{"Enter", VK_RETURN}, {"Tab", VK_TAB}, {"Escape", VK_ESCAPE}};
    for (const auto& end : ends)
        for (const TLinesChange& change : AllLinesChanges()) {
            SCOPED_TRACE(std::string(end.name) + ", then " + change.Name);
            Restart();
            if (!LockInBoth("2,5")) GTEST_SKIP() << "the shape shows no cell 2,5";
            const TPoint locked = DisplayCellShowing(*grid, "2,5");
            grid->FocusCell(locked.X, locked.Y);
            twin->FocusCell(locked.X, locked.Y);

            SendKey(VK_F2);
            EXPECT_FALSE(grid->IsEditMode()) << "an editor on the locked cell";
            EXPECT_FALSE(grid->EditorMode()) << "an editor waiting for editing to come back";
            SendText("typed");
            SendKey(end.key);
            ExpectStoredCellsAre(*grid, StoredCellsOf(*twin), "the edit's end");
            // Tab goes on to the next cell, whose editor it may open; the user leaves it.
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            twin->FocusCell(grid->Col(), grid->Row());

            change.Apply(*grid);
            change.Apply(*twin);
            ASSERT_EQ(grid->Col(), twin->Col());
            ASSERT_EQ(grid->Row(), twin->Row());
            EXPECT_FALSE(grid->IsEditMode() || grid->EditorMode()) << "an editor no key asked for";
            ExpectStoredCellsAre(*grid, StoredCellsOf(*twin), "the change");

            // The user goes on typing at the cell the change made current.
            if (OnABlockWithItsBaseHidden()) continue;
            if (!grid->Focused()) grid->SetFocus();
            SendText("next");
            SendKey(VK_RETURN);
            TypedIntoTwin("next", "2,5");
            ExpectStoredCellsAre(*grid, StoredCellsOf(*twin), "typing at the cell now current");
        }
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedCellF2UnderLinesChangeTest, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

} // namespace
