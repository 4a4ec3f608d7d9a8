#include <gtest/gtest.h>

#include <string>

#include "../../LinesChangeCases.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// One text pasted over a selected block fills the block with it. When the block's first
// cell is locked, it keeps its own text, and the other cells still take what was pasted:
// the locked cell's text never takes the paste's place.

namespace {

class SmartFillFromALockedCellTest : public QuietLockedShapeTest {
protected:
    void SetUp() override
    {
        QuietLockedShapeTest::SetUp();
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowSmartClipboard = true;
    }

    // Whether the test locked the cell at the base cell Base, which shows Text: the cell,
    // its merged block, and in a column grid its whole column, which the header row names.
    bool LockedByTheTest(TPoint Base, const std::string& Text) const
    {
        if (grid->GridCells(Base.X, Base.Y) == Text) return true;
        const std::string column = Text.substr(0, Text.find(',')) + ",0";
        return GetParam().Lock.ColumnGrid && grid->AllGridCells(Base.X, 0) == column;
    }
};

TEST_P(SmartFillFromALockedCellTest, TheOtherCellsTakeThePastedTextAndTheLockedOneKeepsItsOwn)
{
    const struct {
        int right, down;
    } blocks[] = {{0, 2}, {1, 0}, {1, 1}, {2, 2}};
    for (const auto& block : blocks) {
        SCOPED_TRACE(std::to_string(block.right) + " right, " + std::to_string(block.down) + " down");
        grid->SetParent(nullptr);
        SetUp();
        if (!LockCellShowing("2,5")) GTEST_SKIP() << "the shape shows no cell 2,5";
        const TPoint locked = DisplayCellShowing(*grid, "2,5");
        grid->FocusCell(locked.X, locked.Y);
        for (int i = 0; i < block.right; ++i) SendKey(VK_RIGHT, TShiftState{ssShift});
        for (int i = 0; i < block.down; ++i) SendKey(VK_DOWN, TShiftState{ssShift});

        TStoredCells expected = StoredCellsOf(*grid);
        Clipboard()->SetAsText("pasted");
        SendKey('V', TShiftState{ssCtrl});

        // Every cell of the selection (grown over the merged blocks it touched), or its
        // block's base, takes the pasted text unless the test locked it.
        const TGridRect selection = grid->Selection();
        for (int r = selection.Top; r <= selection.Bottom; ++r)
            for (int c = selection.Left; c <= selection.Right; ++c) {
                const TPoint base = grid->BaseCell(grid->RealColIndex(c), r);
                if (r >= grid->RowCount() - grid->FixedFooters || LockedByTheTest(base, "2,5")) continue;
                expected[static_cast<size_t>(grid->RealRowIndex(base.Y))][static_cast<size_t>(base.X)] = "pasted";
            }
        ExpectStoredCellsAre(*grid, expected, "the fill");
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, SmartFillFromALockedCellTest, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

} // namespace
