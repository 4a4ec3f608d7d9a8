#include <gtest/gtest.h>

#include <string>

#include "grid/EditingShapedGrid.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/foundation/model/UndoRedo.h"

namespace {

// The form takes Ctrl+Z and Ctrl+Y before the grid, as an application's window does. Pressed
// in an open editor, the keys act on the edit first: typing is given up as Escape gives it
// up, and that is all the key does; an editor with no typing closes, and the history moves.
// Nothing of the history ever lands under an open editor.
class UndoKeysInEditorTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        History = KeyedUndoHistory(form, *grid);
    }
    // The home cell held "1" and an edit made it "12", one step of the history.
    void EditedOnce()
    {
        grid->SetCells(2, home.Y, "1");
        History->Reset();
        SendKey(VK_F2);
        SendKey(VK_END);
        SendText("2");
        SendKey(VK_RETURN);
        GoHome();
        ASSERT_EQ(HomeText(), "12");
        ASSERT_TRUE(History->CanUndo());
    }
    // Every stored cell as it stands, the home cell holding Text.
    TStoredCells WithHomeText(const std::string& Text) const
    {
        TStoredCells cells = StoredCellsOf(*grid);
        cells[static_cast<size_t>(grid->RealRowIndex(home.Y))][2] = Text;
        return cells;
    }
    TExtGridUndoRedo* History = nullptr;
};

TEST_P(UndoKeysInEditorTest, CtrlZInAnOpenEditorEndsTheEditFirst)
{
    const struct {
        const char* what;
        TEditorType kind;
        const char* typed; // nothing: the editor is opened and left as it is
        bool enterAfter;   // Enter follows the first Ctrl+Z, as it would to store the typing
        const char* afterFirst;
    } cases[] = {
        {"text editor with typing", edNormal, "7", false, "12"},
        {"text editor with typing, then Enter", edNormal, "7", true, "12"},
        {"text editor without typing", edNormal, nullptr, false, "1"},
        {"text editor without typing, then Enter", edNormal, nullptr, true, "1"},
        {"spin editor with typing", edSpinEdit, "7", false, "12"},
        {"spin editor with typing, then Enter", edSpinEdit, "7", true, "12"},
        {"spin editor without typing", edSpinEdit, nullptr, false, "1"},
        {"editable combo with typing", edComboEdit, "7", false, "12"},
        {"editable combo with typing, then Enter", edComboEdit, "7", true, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->OnGetEditorType = nullptr;
        EditedOnce();
        const TStoredCells edited = StoredCellsOf(*grid);
        const TStoredCells undone = WithHomeText("1");
        const TEditorType kind = c.kind;
        grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode());
        if (c.typed) SendText(c.typed);
        SendKey('Z', TShiftState{ssCtrl});
        EXPECT_FALSE(grid->IsEditMode()) << "the edit ended";
        ExpectStoredCellsAre(*grid, WithHomeText(c.afterFirst), "after the first Ctrl+Z");
        if (c.enterAfter) {
            SendKey(VK_RETURN);
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            ExpectStoredCellsAre(*grid, WithHomeText(c.afterFirst), "after Enter");
        }
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, undone, "after the second Ctrl+Z");
        // The text from before the earlier edit came back and goes again: the history kept
        // its step.
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, edited, "redone");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, undone, "undone again");
        GoHome();
    }
}

// With nothing to undo, Ctrl+Z in an editor still undoes the typing.
TEST_P(UndoKeysInEditorTest, CtrlZGivesUpTypingWithAnEmptyHistory)
{
    for (const TEditorType kind : {edNormal, edSpinEdit, edComboEdit}) {
        SCOPED_TRACE(static_cast<int>(kind));
        grid->SetCells(2, home.Y, "4");
        History->Reset();
        const TStoredCells before = StoredCellsOf(*grid);
        grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode());
        SendText("7");
        SendKey('Z', TShiftState{ssCtrl});
        EXPECT_FALSE(grid->IsEditMode()) << "the edit ended";
        ExpectStoredCellsAre(*grid, before, "after Ctrl+Z");
        EXPECT_FALSE(History->CanUndo());
        GoHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UndoKeysInEditorTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
