#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../LockedCellCases.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

// Escape gives an edited cell back the text it had before its edit. A locked cell the
// program made current never had an edit: F2 opens no editor on it, and Escape must not put
// the text the last edited cell had into it.

namespace {

class LockedCellEscapeTest : public LockedShapeTest {
protected:
    void SetUp() override
    {
        LockedShapeTest::SetUp();
        SetBeeper([] {});
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_P(LockedCellEscapeTest, F2AndEscapeOnALockedCellTheProgramMadeCurrentWriteNothing)
{
    const struct {
        const char* move;
        std::function<void(TExtStringGrid&, TPoint)> apply;
    } moves[] = {
        {"FocusCell", [](TExtStringGrid& g, TPoint At) { g.FocusCell(At.X, At.Y); }},
        {"Selection", [](TExtStringGrid& g, TPoint At) { g.SetSelection({At.X, At.Y, At.X, At.Y}); }},
        {"MoveCurrentCell", [](TExtStringGrid& g, TPoint At) { g.MoveCurrentCell(At.X, At.Y); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.move);
        grid->SetParent(nullptr);
        SetUp();
        const TPoint free = DisplayCellShowing(*grid, "3,5");
        if (free.X < 0 || !LockCellShowing("2,5")) GTEST_SKIP() << "the shape shows no row 5";
        const TPoint locked = DisplayCellShowing(*grid, "2,5");
        // The user opened an editor on an editable cell and left it with Escape.
        grid->FocusCell(free.X, free.Y);
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode());
        SendKey(VK_ESCAPE);
        const TStoredCells expected = StoredCellsOf(*grid);

        move.apply(*grid, locked);
        ASSERT_EQ(grid->Col(), locked.X);
        ASSERT_EQ(grid->Row(), locked.Y);
        SendKey(VK_F2);
        EXPECT_FALSE(grid->IsEditMode());
        SendKey(VK_ESCAPE);
        ExpectStoredCellsAre(*grid, expected, "F2 and Escape on the locked cell");
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedCellEscapeTest, testing::ValuesIn(AllLockedShapes()), LockedShapeParamName);

} // namespace
