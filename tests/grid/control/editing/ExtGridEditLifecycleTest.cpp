/*
 * Checks how editing starts and ends around navigation: Down in the last row appending a row when
 * AppendOnArrowDown is set, the registered GridEditDone message turning goEditing off only while
 * editing opens on double click only, and AlwaysEdit opening the editor after an arrow key. The
 * fixture gives the grid six rows and records each row reported through OnAutoAddRow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"

namespace {

class ExtGridEditLifecycleTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetRowCount(6);
        grid->SetFocus();
        // Appends are recorded in order: with six rows the first one reports row 6 and the next
        // one row 7.
        grid->OnAutoAddRow = [this](TObject*, int ARow) { added.push_back(ARow); };
    }
    std::vector<int> added;
};

// Down in the last normal row appends a row and lands in it, from the editor or the grid.
TEST_F(ExtGridEditLifecycleTest, DownInTheLastRowAppendsWithAppendOnArrowDown)
{
    grid->Navigation()->AppendOnArrowDown = true;
    grid->SetOptions(grid->Options() + goEditing);
    grid->MoveCurrentCell(2, 5);
    grid->ShowInplaceEdit();
    ASSERT_TRUE(grid->EditorMode());
    // Ending the editor as Down would, from row 5 (the last of rows 0 to 5), appends row 6 and
    // lands in it with the editor closed.
    grid->DoneInplaceEdit(VK_DOWN, {});
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Row(), 6);

    SendKey(VK_DOWN, {}, grid);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(added, (std::vector<int>{6, 7}));

    // Once OnCanAddRow refuses, Down in the last row neither appends nor moves.
    grid->OnCanAddRow = [](TObject*, bool& CanAdd) { CanAdd = false; };
    SendKey(VK_DOWN, {}, grid);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->Row(), 7);
}

TEST_F(ExtGridEditLifecycleTest, EditingOnDoubleClickOnlyEndsWithTheEdit)
{
    grid->MouseActions()->SetEditOnDblClickOnly(true);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Perform(RegisterWindowMessage("GridEditDone"), 2, 3);
    EXPECT_FALSE(grid->Options().Contains(goEditing));

    grid->MouseActions()->SetEditOnDblClickOnly(false);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Perform(RegisterWindowMessage("GridEditDone"), 2, 3);
    EXPECT_TRUE(grid->Options().Contains(goEditing));
}

TEST_F(ExtGridEditLifecycleTest, AlwaysEditOpensTheEditorAfterAnArrow)
{
    grid->SetOptions(grid->Options() + goEditing);
    grid->MoveCurrentCell(2, 2);
    // Without AlwaysEdit, Down from row 2 only moves to row 3; with it, the next Down reaches row
    // 4 with the editor open.
    SendKey(VK_DOWN, {}, grid);
    EXPECT_FALSE(grid->EditorMode());
    grid->Navigation()->AlwaysEdit = true;
    SendKey(VK_DOWN, {}, grid);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_TRUE(grid->EditorMode());
}

} // namespace
