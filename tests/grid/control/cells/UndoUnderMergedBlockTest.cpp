#include <gtest/gtest.h>

#include <string>

#include "../../GridShapes.h"
#include "../../UndoKeys.h"
#include "platform/ui/Input.h"

// An edit undone after a merged block came over its cell gives that cell its text back, and
// the block's base cell keeps its own; a redo writes the edit into the covered cell again.

namespace {

class UndoUnderMergedBlockTest : public ShapedGridTest {};

TEST_P(UndoUnderMergedBlockTest, UndoAndRedoWriteTheCoveredCellNotTheBlocksBase)
{
    KeyedUndoHistory(form, *grid);
    grid->SetOptions(grid->Options() + goEditing);
    grid->SetFocus();
    StandOn(*grid, "3,5");
    const int row = grid->Row();
    SendText("x");
    SendKey(VK_RETURN);
    ASSERT_EQ(grid->AllGridCells(3, 5), "x");
    grid->MergeCells(2, row, 2, 1);
    ASSERT_TRUE(grid->IsMergedNonBaseCell(3, row));

    SendKey('Z', {ssCtrl});
    EXPECT_EQ(grid->AllGridCells(3, 5), "3,5") << "the covered cell has its text back";
    EXPECT_EQ(grid->AllGridCells(2, 5), "2,5") << "the base cell keeps its own";
    SendKey('Y', {ssCtrl});
    EXPECT_EQ(grid->AllGridCells(3, 5), "x");
    EXPECT_EQ(grid->AllGridCells(2, 5), "2,5");
    EXPECT_TRUE(grid->IsMergedNonBaseCell(3, row)) << "the block stays";
}

INSTANTIATE_TEST_SUITE_P(Shapes, UndoUnderMergedBlockTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
