#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        {"calculator drop-down with typing", edCalculatorDropDown, "7", false, "12"},
        {"calculator drop-down with typing, then Enter", edCalculatorDropDown, "7", true, "12"},
        {"calculator drop-down without typing", edCalculatorDropDown, nullptr, false, "1"},
        {"memo drop-down with typing", edMemoDropDown, "7", false, "12"},
        {"memo drop-down without typing", edMemoDropDown, nullptr, false, "1"},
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
    for (const TEditorType kind : {edNormal, edSpinEdit, edComboEdit, edCalculatorDropDown, edMemoDropDown}) {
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

// The edge cases of the keys in an open editor, each a sequence of the user's keys (and the
// program's writes) after an edit made the home cell "12" from "1", with the home cell's text
// and whether the editor is open after each. The application refuses "1277" alone.
TEST_P(UndoKeysInEditorTest, EdgeCasesOfTheKeysInAnOpenEditor)
{
    struct TStep {
        std::function<void()> Act;
        const char* Home;
        bool EditorOpen;
    };
    const auto key = [](Word Key, TShiftState Shift = {}) { return [=] { SendKey(Key, Shift); }; };
    // Typed at the end of the editor's text, whichever part of it the editor selects as it opens.
    const auto typed = [](const char* Text) {
        return [=] {
            SendKey(VK_END);
            SendText(Text);
        };
    };
    const auto undo = key('Z', TShiftState{ssCtrl});
    const auto redo = key('Y', TShiftState{ssCtrl});
    const auto programWrites = [this](const char* Text) { return [=, this] { grid->SetCells(2, home.Y, Text); }; };
    const struct {
        const char* what;
        std::vector<TStep> steps;
    } cases[] = {
        // Nothing to redo past the typing, the newest change: the editor keeps it.
        {"Ctrl+Y with nothing to redo",
         {{typed("7"), "127", true}, {redo, "127", true}, {key(VK_RETURN), "127", false}, {undo, "12", false},
          {undo, "1", false}}},
        // Typing taken back is no typing: the editor closes and the history moves.
        {"typing taken back", {{typed("7"), "127", true}, {key(VK_BACK), "12", true}, {undo, "1", false}, {redo, "12", false}}},
        // A refused value is typing the key gives up, however often the editor reopened.
        {"a refused value",
         {{typed("77"), "1277", true}, {key(VK_RETURN), "1277", true}, {undo, "12", false}, {undo, "1", false}, {redo, "12", false}}},
        // The program's text is the cell's, not the user's typing: the editor closes on it as
        // it was and the history moves.
        {"the program's write, then Ctrl+Z",
         {{programWrites("5"), "5", true}, {undo, "1", false}, {redo, "12", false}}},
        // The editor left as it was writes nothing over the program's text.
        {"the program's write, then Enter",
         {{programWrites("5"), "5", true}, {key(VK_RETURN), "5", false}, {undo, "1", false}, {redo, "12", false}}},
        // The user's value replaces the program's text, which Ctrl+Z brings back.
        {"the program's write, then typing and Enter",
         {{programWrites("5"), "5", true}, {typed("3"), "123", true}, {key(VK_RETURN), "123", false},
          {undo, "5", false}, {undo, "1", false}, {redo, "12", false}}},
        {"the program's write, then typing and Ctrl+Z",
         {{programWrites("5"), "5", true}, {typed("3"), "123", true}, {undo, "5", false}, {undo, "1", false}}},
    };
    for (const TEditorType kind : {edNormal, edEditBtn, edComboEdit})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", editor kind " + std::to_string(kind));
            grid->OnGetEditorType = nullptr;
            grid->OnCellValidate = nullptr;
            EditedOnce();
            grid->OnCellValidate = [](TObject*, int, int, std::string& Value, bool& Valid) { Valid = Value != "1277"; };
            grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
            SendKey(VK_F2);
            ASSERT_TRUE(grid->IsEditMode());
            int n = 0;
            for (const TStep& step : c.steps) {
                step.Act();
                ++n;
                // The combo keeps the cell as it was while the user types.
                if (kind != edComboEdit || !step.EditorOpen) {
                    EXPECT_EQ(HomeText(), step.Home) << "after step " << n;
                }
                EXPECT_EQ(grid->IsEditMode(), step.EditorOpen) << "after step " << n;
            }
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            GoHome();
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UndoKeysInEditorTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
