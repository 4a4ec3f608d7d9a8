/*
 * Tests the grid's plain text editor through real key events. Covered here: what typing and
 * pasting let through for each editor kind and length limit, lookup completion, Escape, Enter with
 * OnCellValidate, and leaving for another control. Markup in a cell is hidden in the editor yet
 * kept when the text does not change. SetUp counts beeps through SetBeeper, turns on goEditing,
 * focuses the grid and makes (1, 1) current. OpenEditor fills that cell, forces the editor kind
 * through OnGetEditorType and presses F2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../GridOnForm.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The text editor driven by real key events on a grid whose current cell is (1, 1).
class ExtGridTextEditorTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // Every beep raised during a test increments beeps, so cases can expect exact counts.
        SetBeeper([this] { ++beeps; });
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
        grid->MoveCurrentCell(1, 1);
    }
    // Clears the beeper from SetUp, whose lambda captures this fixture and must not be called
    // after it.
    void TearDown() override { SetBeeper(nullptr); }

    // F2 on the current cell, holding Text, with editor kind Kind.
    TInplaceEdit* OpenEditor(const std::string& Text, TEditorType Kind = edNormal)
    {
        grid->SetCells(1, 1, Text);
        // Kind is captured by value, so the handler stays valid after OpenEditor returns; it stays
        // installed until the next call.
        grid->OnGetEditorType = [Kind](TObject*, int, int, TEditorType& AEditor) { AEditor = Kind; };
        SendKey(VK_F2);
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(grid->EditorMode());
        return grid->InplaceEditor();
    }

    int beeps = 0;
};

TEST_F(ExtGridTextEditorTest, TypedCharactersAreFilteredByLimitAndKind)
{
    // Numeric: "-1-2a" beeps twice, for the second minus and the letter, and leaves -12. Mixed
    // case capitalises each word. The last case shows the limit counts two accented characters as
    // two.
    const struct {
        const char* what;
        TEditorType kind;
        int maxLength;
        const char* typed;
        const char* shown;
        int beeps;
    } cases[] = {
        {"length limit", edNormal, 3, "abcd", "abc", 0},
        {"numeric", edNumeric, 0, "-1-2a", "-12", 2},
        {"upper case", edUpperCase, 0, "ab", "AB", 0},
        {"mixed case", edMixedCase, 0, "mc donald", "Mc Donald", 0},
        {"length limit counts characters", edNormal, 2, "\u00e9\u00e8x", "\u00e9\u00e8", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        beeps = 0;
        grid->SetMaxEditLength(c.maxLength);
        TInplaceEdit* editor = OpenEditor("", c.kind);
        SendText(c.typed);
        EXPECT_EQ(editor->Text(), c.shown);
        EXPECT_EQ(beeps, c.beeps);
        // Escape closes the editor before the next case opens it again.
        SendKey(VK_ESCAPE);
    }
}

TEST_F(ExtGridTextEditorTest, LookupCompletesAndBackspaceTakesTheCompletionAway)
{
    // With Lookup on, typing completes to the matching item and selects the completed part.
    grid->Lookup = true;
    grid->LookupItems()->Add("Alpha");
    grid->LookupItems()->Add("Beta");
    auto* editor = static_cast<TCustomEdit*>(OpenEditor(""));
    SendText("B");
    EXPECT_EQ(editor->Text(), "Beta");
    // The caret stays after B, and the completion "eta" is selected: start 1, length 3.
    EXPECT_EQ(editor->SelStart(), 1);
    EXPECT_EQ(editor->SelLength(), 3);
    // Backspace removes only the selected completion, leaving B with no selection.
    SendKey(VK_BACK);
    EXPECT_EQ(editor->Text(), "B");
    EXPECT_EQ(editor->SelLength(), 0);
}

TEST_F(ExtGridTextEditorTest, EscapeRestoresTheCellAndClosesInOnePress)
{
    // One Escape both restores the text and closes the editor.
    OpenEditor("orig");
    SendText("xyz");
    SendKey(VK_ESCAPE);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), "orig");
    EXPECT_FALSE(grid->Modified());
}

// Check boxes and plain buttons are used in place and get no editor; a cell with a glyph
// button is no such control cell, and F2 edits its text.
TEST_F(ExtGridTextEditorTest, F2EditsABitButtonCellButNoControlCell)
{
    // The glyph outlives the loop and is captured by reference in the bit button case.
    TBitmap glyph(8, 8);
    const struct {
        const char* Kind;
        std::function<void()> Add;
        bool Edits;
    } cases[] = {
        {"check box", [&] { grid->AddCheckBox(1, 1, false, false); }, false},
        {"button", [&] { grid->AddButton(1, 1, 30, 14, "go", haLeft, vaTop); }, false},
        {"bit button", [&] { grid->AddBitButton(1, 1, 30, 14, "go", &glyph, haLeft, vaTop); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        grid->SetCells(1, 1, "text");
        c.Add();
        SendKey(VK_F2);
        EXPECT_EQ(grid->IsEditMode(), c.Edits);
        SendKey(VK_ESCAPE);
        // Removes the added control, so the next case adds its own to a bare cell.
        grid->RemoveCellGraphic(1, 1);
    }
}

TEST_F(ExtGridTextEditorTest, TheCellFollowsTheTypingUntilEscapePutsItBack)
{
    OpenEditor("orig");
    SendText("ab");
    // While the editor is open, the cell already reads the typed text, though nothing counts as
    // modified.
    EXPECT_EQ(grid->Cells(1, 1), "origab");
    EXPECT_FALSE(grid->Modified()) << "nothing is accepted yet";
    SendKey(VK_ESCAPE);
    EXPECT_EQ(grid->Cells(1, 1), "orig");

    // Typed away and back again, the text still stands for the markup the editor hides.
    OpenEditor("Pump<1>");
    SendText("x");
    EXPECT_EQ(grid->Cells(1, 1), "Pumpx");
    SendKey(VK_BACK);
    EXPECT_EQ(grid->Cells(1, 1), "Pump<1>");
    SendKey(VK_RETURN);
    // Enter with the text as it was shown keeps the stored markup.
    EXPECT_EQ(grid->Cells(1, 1), "Pump<1>");
}

TEST_F(ExtGridTextEditorTest, AFocusLossWhileAltBackspaceIsHeldNeitherValidatesNorEndsTheEdit)
{
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    int validations = 0, editingDone = 0;
    grid->OnEditingDone = [&](TObject*) { ++editingDone; };
    grid->OnCellValidate = [&](TObject*, int, int, std::string&, bool&) { ++validations; };
    // Opens an editor, types, then moves focus to other and back. When AltBackspaceHeld is set,
    // the focus change falls between an Alt+Backspace key down and its key up.
    const auto leave = [&](bool AltBackspaceHeld) {
        TInplaceEdit* editor = OpenEditor("orig");
        SendText("x");
        // Sent straight to the editor with empty character text, so only the held key is
        // simulated.
        if (AltBackspaceHeld) DeliverKeyDown(editor, VK_BACK, {ssAlt}, U"");
        other->SetFocus();
        if (AltBackspaceHeld) DeliverKeyUp(editor, VK_BACK, {ssAlt});
        grid->SetFocus();
    };
    // The held case must neither validate nor fire OnEditingDone; the plain case does each once.
    leave(true);
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(editingDone, 0);
    leave(false);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(editingDone, 1);
}

TEST_F(ExtGridTextEditorTest, UnchangedTextKeepsTheMarkupTheEditorDoesNotShow)
{
    TInplaceEdit* editor = OpenEditor("Pump<1>");
    // The editor shows Pump without the <1> markup.
    EXPECT_EQ(editor->Text(), "Pump");
    SendKey(VK_RETURN);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), "Pump<1>");
    // Neither the grid nor row 1 is marked modified when the shown text did not change.
    EXPECT_FALSE(grid->Modified());
    EXPECT_FALSE(grid->RowModified(1));
}

TEST_F(ExtGridTextEditorTest, EnterStoresAValidatedChangeAndARefusalKeepsTheEditorOpen)
{
    std::string refuse = "bad";
    // Refuses exactly the text "bad" and accepts anything else.
    grid->OnCellValidate = [&](TObject*, int, int, std::string& Value, bool& Valid) {
        Valid = Value != refuse;
    };
    TInplaceEdit* editor = OpenEditor("");
    SendText("bad");
    SendKey(VK_RETURN);
    // The refused value keeps the editor open with the typed text, and nothing is accepted.
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->Text(), "bad");
    EXPECT_FALSE(grid->Modified());

    // SetText replaces the editor's text directly; the following Enter validates "good" and stores
    // it.
    editor->SetText("good");
    SendKey(VK_RETURN);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), "good");
    EXPECT_TRUE(grid->Modified());
    EXPECT_TRUE(grid->RowModified(1));
}

} // namespace

namespace {

TEST_F(ExtGridTextEditorTest, PasteIsCheckedByKindAndLimitAndStoredInTheCell)
{
    // A decimal comma and thousand dot make "2,5" a number; the saved settings are restored after
    // the loop.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    // Accepted pastes follow the cell's 1: "2,5\r\n" gives 12,5 without its line break. With limit
    // 3, "abc" after 1 would make four characters, so the whole paste is ignored, not cut.
    const struct {
        const char* what;
        TEditorType kind;
        int limit;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"positive float refuses a minus", edPositiveFloat, 0, "-12,5", "1"},
        {"positive float takes a number", edPositiveFloat, 0, "2,5\r\n", "12,5"},
        {"a paste longer than the limit is ignored", edNormal, 3, "abcd", "1"},
        {"a paste that would exceed the limit is ignored", edNormal, 3, "abc", "1"},
        {"upper case", edUpperCase, 0, "x\u00e9", "1X\u00c9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetMaxEditLength(c.limit);
        auto* editor = static_cast<TCustomEdit*>(OpenEditor("1", c.kind));
        Clipboard()->SetAsText(c.pasted);
        // The paste is called on the editor directly instead of through keys.
        editor->PasteFromClipboard();
        EXPECT_EQ(editor->Text(), c.shown);
        EXPECT_EQ(grid->Cells(1, 1), c.shown);
        SendKey(VK_ESCAPE);
    }
    FormatSettings() = saved;
}

TEST_F(ExtGridTextEditorTest, LeavingForAnotherControlValidatesStoresAndEndsTheEdit)
{
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    // Places the other edit below the grid.
    other->SetBounds(0, 270, 100, 20);
    int editingDone = 0, validations = 0;
    grid->OnEditingDone = [&](TObject*) { ++editingDone; };
    grid->OnCellValidate = [&](TObject*, int, int, std::string&, bool&) { ++validations; };
    OpenEditor("old");
    SendText("er");
    // Leaving for the other edit ends the edit: one validation, the text stored, one
    // OnEditingDone, and the grid modified.
    other->SetFocus();
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), "older");
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(editingDone, 1);
    EXPECT_TRUE(grid->Modified());
}

} // namespace

namespace {

TEST_F(ExtGridTextEditorTest, EditorShowsTheCellWithoutMarkupUnlessTagsAreEdited)
{
    // With EditWithTags the raw markup, entity included, is edited; without it the editor shows
    // the rendered text, with &amp; as &.
    const struct {
        bool withTags;
        const char* shown;
    } cases[] = {{false, "bold & plain"}, {true, "<b>bold</b> &amp; plain"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withTags);
        grid->EditWithTags = c.withTags;
        EXPECT_EQ(OpenEditor("<b>bold</b> &amp; plain")->Text(), c.shown);
        SendKey(VK_ESCAPE);
        // Escape leaves the stored markup unchanged in both cases.
        EXPECT_EQ(grid->Cells(1, 1), "<b>bold</b> &amp; plain");
    }
}

} // namespace
