#include <gtest/gtest.h>

#include <string>

#include "../../EditingShapedGrid.h"
#include "../../MixedGridShapes.h"
#include "grid/control/editors/GridEditBtn.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

// Pastes by the user's keys, Ctrl+V and Shift+Insert, into the editors of the cell that
// shows "2,5" of a shaped grid. The cell holds "1" and its editor opens by F2.
class ExtGridEditorPasteTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        grid->OnClipboardPaste = [this](TObject* Sender, bool& Allow) {
            ++pastes;
            pasteSender = Sender;
            Allow = allowPaste;
        };
    }
    TWinControl* OpenOnOne(TEditorType Kind)
    {
        Open("1", Kind);
        return FocusedControl();
    }

    int pastes = 0;
    TObject* pasteSender = nullptr;
    bool allowPaste = true;
};

struct TPasteCase {
    const char* what;
    TEditorType kind;
    int maxLength;
    const char* clipboard;
    const char* shown;
};

TEST_P(ExtGridEditorPasteTest, ThePasteKeysFollowTheTextEditorsRules)
{
    const TPasteCase cases[] = {
        {"numeric refuses letters", edNumeric, 0, "abc", "1"},
        {"positive float refuses a minus", edPositiveFloat, 0, "-5", "1"},
        {"a paste longer than the limit is ignored", edNormal, 4, "123456", "1"},
        {"the final line break goes", edNormal, 0, "23\r\n", "123"},
        {"numeric takes digits", edNumeric, 0, "23", "123"},
    };
    const struct {
        Word key;
        TShiftState shift;
    } keys[] = {{'V', {ssCtrl}}, {VK_INSERT, {ssShift}}};
    for (const auto& key : keys) {
        for (const TPasteCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (key.key == 'V' ? ", Ctrl+V" : ", Shift+Insert"));
            grid->SetMaxEditLength(c.maxLength);
            auto* editor = dynamic_cast<TCustomEdit*>(OpenOnOne(c.kind));
            ASSERT_NE(editor, nullptr);
            editor->SetSelStart(1);
            Clipboard()->SetAsText(c.clipboard);
            pastes = 0;
            SendKey(key.key, key.shift);
            EXPECT_EQ(pastes, 1);
            EXPECT_EQ(pasteSender, editor);
            EXPECT_EQ(editor->Text(), c.shown);
            EXPECT_EQ(CurrentText(), c.shown);
            SendKey(VK_RETURN);
            EXPECT_EQ(CurrentText(), c.shown);
        }
    }
}

TEST_P(ExtGridEditorPasteTest, TheEditWithButtonPastesWhatTheEventsAllow)
{
    std::string beforePaste;
    grid->OnClipboardBeforePasteCell = [&](TObject*, int, int, std::string& Value, bool&) {
        beforePaste = Value;
        Value = "!" + Value;
    };
    const struct {
        const char* what;
        bool allow;
        const char* clipboard;
        const char* shown;
    } cases[] = {
        {"no kind check", true, "abcdef\n", "1!abcdef"},
        {"refused by OnClipboardPaste", false, "abc", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        allowPaste = c.allow;
        beforePaste.clear();
        TWinControl* editor = OpenOnOne(edNumericEditBtn);
        ASSERT_EQ(editor, grid->EditBtn());
        grid->EditBtn()->SetSelStart(1);
        Clipboard()->SetAsText(c.clipboard);
        pastes = 0;
        SendKey('V', {ssCtrl});
        EXPECT_EQ(pastes, 1);
        EXPECT_EQ(pasteSender, editor);
        EXPECT_EQ(beforePaste, c.allow ? c.clipboard : "");
        EXPECT_EQ(grid->EditBtn()->Text(), c.shown);
        EXPECT_EQ(CurrentText(), c.shown);
        SendKey(VK_RETURN);
        EXPECT_EQ(CurrentText(), c.shown);
    }
}

// A cell takes line breaks where Ctrl+Enter types them: where it wraps its words (by its own
// setting, else the grid's) and the grid allows Ctrl+Enter. Elsewhere neither Ctrl+Enter, nor
// a line-break character typed, nor a paste puts a second line into it; a paste that would is
// refused with a beep. Every character that starts a new line counts, not only CR and LF.
TEST_P(ExtGridEditorPasteTest, ACellThatTakesNoLineBreakTakesNoneTypedOrPasted)
{
    enum class TCellWrap { AsTheGrid, Wraps, Not };
    const struct {
        const char* what;
        bool gridWraps;
        bool allowCtrlEnter;
        TCellWrap cellWraps;
        const char* input; // pasted, or typed where typed; nullptr: Ctrl+Enter
        const char* shown;
        int beeps;
        bool typed = false;
    } cases[] = {
        {"a grid of one-line cells refuses two lines pasted", false, true, TCellWrap::AsTheGrid, "a\r\nb", "1", 1},
        {"and two lines ended by a line break", false, true, TCellWrap::AsTheGrid, "a\nb\n", "1", 1},
        {"and takes one line ended by a line break", false, true, TCellWrap::AsTheGrid, "a\r\n", "1a", 0},
        {"and Ctrl+Enter breaks no line", false, true, TCellWrap::AsTheGrid, nullptr, "1", 0},
        {"and refuses a vertical tab pasted", false, true, TCellWrap::AsTheGrid, "a\vb", "1", 1},
        {"and a form feed", false, true, TCellWrap::AsTheGrid, "a\fb", "1", 1},
        {"and a line separator", false, true, TCellWrap::AsTheGrid, "a\u2028b", "1", 1},
        {"and a paragraph separator", false, true, TCellWrap::AsTheGrid, "a\u2029b", "1", 1},
        {"and a next line", false, true, TCellWrap::AsTheGrid, "a\u0085b", "1", 1},
        {"and takes no vertical tab typed", false, true, TCellWrap::AsTheGrid, "\v", "1", 0, true},
        {"nor a form feed", false, true, TCellWrap::AsTheGrid, "\f", "1", 0, true},
        {"nor a line feed", false, true, TCellWrap::AsTheGrid, "\n", "1", 0, true},
        {"nor a line separator", false, true, TCellWrap::AsTheGrid, "\u2028", "1", 0, true},
        {"nor a paragraph separator", false, true, TCellWrap::AsTheGrid, "\u2029", "1", 0, true},
        {"a wrapping grid takes two lines pasted", true, true, TCellWrap::AsTheGrid, "a\r\nb", "1a\r\nb", 0},
        {"and Ctrl+Enter breaks the line", true, true, TCellWrap::AsTheGrid, nullptr, "1\r\n", 0},
        {"a wrapping grid without Ctrl+Enter refuses two lines pasted", true, false, TCellWrap::AsTheGrid, "a\r\nb",
         "1", 1},
        {"and takes one line ended by a line break", true, false, TCellWrap::AsTheGrid, "a\r\n", "1a", 0},
        {"and Ctrl+Enter breaks no line", true, false, TCellWrap::AsTheGrid, nullptr, "1", 0},
        {"and refuses a line separator pasted", true, false, TCellWrap::AsTheGrid, "a\u2028b", "1", 1},
        {"and takes no vertical tab typed", true, false, TCellWrap::AsTheGrid, "\v", "1", 0, true},
        // The cell's own setting, once made, stays: these come last.
        {"a cell that wraps in a one-line grid takes two lines pasted", false, true, TCellWrap::Wraps, "a\r\nb",
         "1a\r\nb", 0},
        {"a cell that does not wrap in a wrapping grid refuses two lines pasted", true, true, TCellWrap::Not,
         "a\r\nb", "1", 1},
        {"and Ctrl+Enter breaks no line there", true, true, TCellWrap::Not, nullptr, "1", 0},
    };
    int beeps = 0;
    SetBeeper([&beeps] { ++beeps; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoHome();
        grid->SetWordWrap(c.gridWraps);
        grid->Navigation()->AllowCtrlEnter = c.allowCtrlEnter;
        if (c.cellWraps != TCellWrap::AsTheGrid)
            grid->SetWordWraps(grid->RealCol(), grid->Row(), c.cellWraps == TCellWrap::Wraps);
        grid->SetCells(grid->RealCol(), grid->Row(), "1");
        const TStoredCells before = StoredCellsOf(*grid);
        auto* editor = dynamic_cast<TCustomEdit*>(OpenOnOne(edNormal));
        ASSERT_NE(editor, nullptr);
        editor->SetSelStart(1);
        beeps = 0;
        if (c.typed) {
            SendText(c.input);
        } else if (c.input) {
            Clipboard()->SetAsText(c.input);
            SendKey('V', {ssCtrl});
        } else {
            SendKey(VK_RETURN, {ssCtrl});
        }
        EXPECT_EQ(editor->Text(), c.shown);
        EXPECT_EQ(beeps, c.beeps);
        SendKey(VK_RETURN);
        TStoredCells expected = before;
        expected[static_cast<size_t>(grid->RealRowIndex(home.Y))][2] = c.shown;
        ExpectStoredCellsAre(*grid, expected, "the edit stored");
        grid->SetCells(grid->RealCol(), grid->Row(), "2,5");
    }
}

// A grid whose cells hold one line, as a rule window's (no Ctrl+Enter): Ctrl+V in the editor of
// a cell takes one cell copied from a spreadsheet, its text ended by a line break, without the
// break, and refuses two lines, in every editor a user types a value into alike. The refusal
// beeps, but in the spin editor, which drops what is no number silently as its typing does.
TEST_P(ExtGridEditorPasteTest, EveryEditorOfAOneLineCellTakesNoLineBreakPasted)
{
    const struct {
        const char* name;
        TEditorType kind;
        int beepsAtRefusal;
    } editors[] = {{"text editor", edNormal, 1},
                   {"spin editor", edSpinEdit, 0},
                   {"edit with button", edEditBtn, 1},
                   {"editable combo", edComboEdit, 1},
                   {"unit edit button", edUnitEditBtn, 1}};
    const struct {
        const char* what;
        const char* clipboard;
        const char* stored;
        bool refused;
    } pastes[] = {{"one cell copied from a spreadsheet", "5\r\n", "5", false},
                  {"two cells of a column", "5\r\n6\r\n", "", true},
                  {"two lines with a line separator", "5\u20286", "", true}};
    int beeps = 0;
    SetBeeper([&beeps] { ++beeps; });
    for (const auto& editor : editors)
        for (const auto& paste : pastes) {
            SCOPED_TRACE(std::string(editor.name) + ", " + paste.what);
            GoHome();
            grid->Navigation()->AllowCtrlEnter = false;
            Open("", editor.kind);
            Clipboard()->SetAsText(paste.clipboard);
            beeps = 0;
            SendKey('V', {ssCtrl});
            EXPECT_EQ(beeps, paste.refused ? editor.beepsAtRefusal : 0);
            SendKey(VK_RETURN);
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            EXPECT_EQ(HomeText(), paste.stored);
        }
}

// A paste into an editor is the user's input, as typing is: Escape gives it up and the cell
// keeps its text, whether it shows the editor's text while it is typed (the text, button and
// spin editors) or apart from it until the editor ends (the editable combo, the unit button).
TEST_P(ExtGridEditorPasteTest, APasteGivenUpByEscapeLeavesTheCellAsItWas)
{
    const struct {
        const char* name;
        TEditorType kind;
    } editors[] = {{"text editor", edNormal},          {"edit with button", edEditBtn}, {"spin editor", edSpinEdit},
                   {"editable combo", edComboEdit}, {"unit edit button", edUnitEditBtn}};
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.name);
        GoHome();
        OpenOnOne(editor.kind);
        Clipboard()->SetAsText("5");
        SendKey('V', {ssCtrl});
        SendKey(VK_ESCAPE);
        EXPECT_FALSE(grid->IsEditMode());
        EXPECT_EQ(HomeText(), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridEditorPasteTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
