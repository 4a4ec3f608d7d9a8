#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "platform/ui/Input.h"

namespace {

// A data check box ("Y" or "N") over a merged block of two rows in real column 3: the rows
// of "2,5" and the shown row below it.
class MergedCheckBlockTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetOptions(grid->Options() + goEditing);
        top = DisplayCellShowing(*grid, "2,5").Y;
        col = grid->DisplColIndex(3);
        grid->MergeCells(3, top, 1, 2);
        grid->AddCheckBox(3, top, false, true);
        grid->SetFocus();
    }
    int top = 0, col = 0;
};

// Space on either row of the block toggles the block's own box, as one step that Ctrl+Z
// undoes; no other stored cell changes.
TEST_P(MergedCheckBlockTest, SpaceOnAnyRowOfTheBlockTogglesItsBoxAsOneStep)
{
    for (const int row : {top, top + 1}) {
        SCOPED_TRACE(row == top ? "on the block's first row" : "on its lower row");
        KeyedUndoHistory(form, *grid);
        const TStoredCells before = StoredCellsOf(*grid);
        const std::string base = before[static_cast<size_t>(grid->RealRowIndex(top))][3];
        ASSERT_TRUE(base == "Y" || base == "N") << base;
        TStoredCells toggled = before;
        toggled[static_cast<size_t>(grid->RealRowIndex(top))][3] = base == "Y" ? "N" : "Y";

        grid->FocusCell(col, row);
        SendKey(VK_SPACE);
        ExpectStoredCellsAre(*grid, toggled, "toggled");
        SendKey('Z', {ssCtrl});
        ExpectStoredCellsAre(*grid, before, "undone");
        SendKey('Y', {ssCtrl});
        ExpectStoredCellsAre(*grid, toggled, "redone");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergedCheckBlockTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
