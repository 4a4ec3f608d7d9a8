/*
 * Checks the grid's protected editor hooks by subclassing the grid so that each hook records its
 * call. Typing in the text editor must report the raw key message, the key and whether the text
 * holds a formula, in that order. Each caret move must report a selection change, and leaving the
 * editor must report an empty one. Other tests drive row insertion and deletion keys, and F2,
 * while a cell is being edited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EditingGridOnForm.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A descendant that watches the text editor's keys through the grid's hooks.
class TKeyWatchingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    // Each hook call is stored as one string, in call order.
    std::vector<std::string> Seen;
    // Holds one DoSelChange call: the text, the character position and the caret.
    struct TSelChange {
        std::string Text;
        TPoint CharPos;
        int Caret;
    };
    std::vector<TSelChange> SelChanges;

protected:
    // Only the message's WParam is recorded.
    void EditorWMKeyDown(TMessage& Message) override
    {
        Seen.push_back("message " + std::to_string(Message.WParam));
    }
    void EditorKeyDown(Word& Key, TShiftState) override { Seen.push_back("key " + std::to_string(Key)); }
    void EditorKeyStateChanged(bool Formula) override { Seen.push_back(Formula ? "formula" : "text"); }
    void DoSelChange(const std::string& Text, TPoint CharPos, int Caret) override
    {
        SelChanges.push_back({Text, CharPos, Caret});
    }
};

using ExtGridEditorKeyHooksTest = EditingGridOnFormOf<TKeyWatchingGrid>;

TEST_F(ExtGridEditorKeyHooksTest, TextEditorReportsItsKeysAndWhetherItHoldsAFormula)
{
    // A second control on the form gives the focus somewhere to go when it leaves the editor.
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    other->SetBounds(0, 280, 50, 20);
    grid->SetFocus();
    SendKey(VK_F2);
    grid->Seen.clear();
    SendText("=");
    // A single "=" must produce exactly three entries: the message, then the key, then the formula
    // state.
    ASSERT_EQ(grid->Seen.size(), 3u);
    EXPECT_EQ(grid->Seen[0].rfind("message ", 0), 0u);
    EXPECT_EQ(grid->Seen[1].rfind("key ", 0), 0u);
    EXPECT_EQ(grid->Seen[2], "formula");
    SendKey(VK_BACK);
    SendText("a");
    EXPECT_EQ(grid->Seen.back(), "text");
    grid->Seen.clear();
    other->SetFocus();
    // Moving the focus away reports the state once more, as plain text.
    EXPECT_EQ(grid->Seen, std::vector<std::string>{"text"});
}

TEST_F(ExtGridEditorKeyHooksTest, EachKeyReportsTheCharacterBeforeTheCaretAndLeavingReportsNone)
{
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    grid->SetFocus();
    SendKey(VK_F2);
    SendText("ab");
    ASSERT_EQ(grid->SelChanges.size(), 2u);
    EXPECT_EQ(grid->SelChanges[0].Text, "a");
    EXPECT_EQ(grid->SelChanges[1].Text, "ab");
    EXPECT_EQ(grid->SelChanges[1].Caret, 2);
    EXPECT_GT(grid->SelChanges[1].CharPos.X, grid->SelChanges[0].CharPos.X) << "b stands right of a";
    EXPECT_EQ(grid->SelChanges[1].CharPos.Y, grid->SelChanges[0].CharPos.Y);
    SendKey(VK_HOME);
    // A caret moved to the start adds no entry.
    EXPECT_EQ(grid->SelChanges.size(), 2u) << "nothing before a caret at the start";
    other->SetFocus();
    ASSERT_EQ(grid->SelChanges.size(), 3u);
    // Leaving the editor reports a position of (-1, -1) and a caret of -1.
    EXPECT_EQ(grid->SelChanges[2].CharPos, (TPoint{-1, -1}));
    EXPECT_EQ(grid->SelChanges[2].Caret, -1);
}

// Row insertion and deletion by key work while a cell is edited.
TEST_F(ExtGridEditorKeyHooksTest, InsertAndCtrlDeleteInTheEditorInsertAndDeleteRows)
{
    // Insert and Ctrl+Delete change rows only when these flags are set.
    grid->Navigation()->AllowInsertRow = true;
    grid->Navigation()->AllowDeleteRow = true;
    const int rows = grid->RowCount();
    SendKey(VK_F2);
    SendKey(VK_INSERT);
    EXPECT_EQ(grid->RowCount(), rows + 1);
    // The focus goes back to the grid, and F2 reopens the editor before the next row key.
    grid->SetFocus();
    SendKey(VK_F2);
    SendKey(VK_DELETE, {ssCtrl});
    EXPECT_EQ(grid->RowCount(), rows);
    grid->SetFocus();
    grid->MoveCurrentCell(1, 1);
    grid->SetCells(1, 1, "abc");
    SendKey(VK_F2);
    SendKey(VK_HOME);
    // A plain Delete only removes a character from the text and leaves the row count unchanged.
    SendKey(VK_DELETE);
    EXPECT_EQ(grid->InplaceEditor()->Text(), "bc");
    EXPECT_EQ(grid->RowCount(), rows);
}

// The rows move under an open editor: its value goes into its own cell before they do.
TEST_F(ExtGridEditorKeyHooksTest, RowKeysInTheEditorStoreTheValueInItsOwnRowFirst)
{
    grid->Navigation()->AllowInsertRow = true;
    grid->Navigation()->AllowDeleteRow = true;
    for (int r = 1; r < 4; ++r)
        grid->SetCells(1, r, "r" + std::to_string(r));
    grid->MoveCurrentCell(1, 2);
    SendKey(VK_F2);
    SendText("x");
    SendKey(VK_INSERT);
    EXPECT_FALSE(grid->EditorMode());
    const std::vector<std::string> inserted{grid->Cells(1, 1), grid->Cells(1, 2), grid->Cells(1, 3),
                                            grid->Cells(1, 4)};
    // The typed "x" reached row 2's cell before the insert. A blank row appeared at row 2, and the
    // edited "r2x" moved down to row 3.
    EXPECT_EQ(inserted, (std::vector<std::string>{"r1", "", "r2x", "r3"}));
    grid->MoveCurrentCell(1, 3);
    SendKey(VK_F2);
    SendText("y");
    // The edited row 3 ("r2x" with "y" typed) is deleted, so its stored value goes with it.
    SendKey(VK_DELETE, {ssCtrl});
    EXPECT_FALSE(grid->EditorMode());
    const std::vector<std::string> deleted{grid->Cells(1, 1), grid->Cells(1, 2), grid->Cells(1, 3)};
    EXPECT_EQ(deleted, (std::vector<std::string>{"r1", "", "r3"}));
}

// F2 in an open editor leaves its text and ends any selection.
TEST_F(ExtGridEditorKeyHooksTest, F2InTheEditorDeselectsTheText)
{
    grid->SetCells(1, 1, "abc");
    SendKey(VK_F2);
    TCustomEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor->Visible());
    editor->SelectAll();
    // The second F2 must collapse the selection to a caret after the last character and keep the
    // editor open.
    SendKey(VK_F2);
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_EQ(editor->SelStart(), 3);
    EXPECT_EQ(editor->Text(), "abc");
    EXPECT_TRUE(grid->EditorMode());
}

} // namespace
