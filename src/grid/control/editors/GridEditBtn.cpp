/*
 * Ties the edit-with-button editor to its grid. Typed characters pass the grid's typing rule,
 * pastes go through the grid's paste path, text changes are reported, and the grid's lookup items
 * complete the text after each key release. The ellipsis button replaces the text with whatever
 * the grid's ellipsis handler returns. The keys that leave the cell store and validate the text
 * through the grid. On refusal the editor stays on the cell; otherwise it closes, tabs out, or
 * cancels on Escape.
 */
#include "grid/control/editors/GridEditBtn.h"

#include "grid/control/editors/EditorCharFilter.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "grid/control/editors/EditorPaste.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/LookupCompletion.h"

TGridEditBtn::TGridEditBtn(TExtStringGrid* AGrid) : TEsgEditBtn(AGrid), FGrid(AGrid)
{
    SetButtonCaption("...");
    SetBorderStyle(bsNone);
}

void TGridEditBtn::ButtonClick(TObject*)
{
    // The grid's handler returns the new text, which is shown fully selected so that a typed key
    // replaces it.
    SetText(FGrid->DoEllipsClick(Text()));
    SelectAll();
    Invalidate();
    // Key 0 and an empty shift close the editor as though no key led out of it.
    if (StopEditAfterClick) FGrid->DoneInplaceEdit(0, {});
}

// A paste is checked by neither length nor kind here, but the grid's paste events decide.
void TGridEditBtn::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_PASTE) {
        PasteIntoCellEditor(*this, *FGrid, 0, MultiLine(), nullptr);
        return;
    }
    TEsgEditBtn::WndProc(Message);
}

void TGridEditBtn::Change()
{
    TEsgEditBtn::Change();
    FGrid->EditorTextChanged(Text());
}

void TGridEditBtn::DoExit()
{
    FGrid->SpecialEditorLeft();
    TEsgEditBtn::DoExit();
}

void TGridEditBtn::WMKillFocus(TMessage& Message)
{
    TEsgEditBtn::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TGridEditBtn::WMGetDlgCode(TMessage& Message)
{
    TEsgEditBtn::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTALLKEYS;
    if (FGrid->EditorWantsTab()) Message.Result |= DLGC_WANTTAB;
}

void TGridEditBtn::WMChar(TMessage& Message)
{
    const auto ch = static_cast<char32_t>(Message.WParam);
    // Enter and Tab characters never reach the edit, since KeyDown acts on those keys.
    if (ch == U'\r' || ch == U'\t') return;
    if (PassesTypingRule(TypingRuleOf(FGrid->EditControl), *this, Message)) TEsgEditBtn::WMChar(Message);
}

void TGridEditBtn::KeyPress(char32_t& Key)
{
    if (FGrid->OnKeyPress) FGrid->OnKeyPress(FGrid, Key);
    // The grid's OnKeyPress sees the key first and may change it; a Tab, even one it produces, is
    // kept from the edit.
    if (Key != U'\t') TEsgEditBtn::KeyPress(Key);
}

void TGridEditBtn::KeyDown(Word& Key, TShiftState Shift)
{
    const bool handled = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR ||
                         Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
    if (!handled && FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
    // Backspace and Delete turn completion off for this key, so that KeyUp does not complete again
    // the text just deleted.
    WorkMode = Key != VK_BACK && Key != VK_DELETE;
    FSelKeyDown = SelStart();
    // With Ctrl held, even a leaving key is an ordinary key for the edit.
    if (!handled || Shift.Contains(ssCtrl)) {
        TEsgEditBtn::KeyDown(Key, Shift);
        return;
    }
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    // Every key that leaves the editor asks the application's verdict first.
    if (Key != VK_ESCAPE) {
        const bool accepted = FGrid->StoreAndValidate(Text());
        // The editor shows the grid's new cell text whether the value was accepted or refused.
        SetText(FGrid->NewCellText());
        if (!accepted) {
            SelectAll();
            Invalidate();
            Key = 0;
            return;
        }
        if (Key == VK_TAB && FGrid->EditorWantsTab()) {
            FGrid->TabOutOfEditor(Shift);
            Key = 0;
            return;
        }
    }
    if (Key == VK_ESCAPE)
        FGrid->CancelEditControl();
    else
        FGrid->DoneInplaceEdit(Key, Shift);
    Key = 0;
}

void TGridEditBtn::KeyUp(Word& Key, TShiftState Shift)
{
    if (FGrid->OnKeyUp) FGrid->OnKeyUp(FGrid, Key, Shift);
    // The grid gets the caret, the selection, the text length and the caret at key-down; when it
    // returns true the key is swallowed and no completion follows.
    if (FGrid->WalkOutOfEditor(Key, Shift, {SelStart(), SelLength(), Length(Text()), FSelKeyDown}, Text())) {
        Key = 0;
        return;
    }
    if (Key != VK_RETURN) TEsgEditBtn::KeyUp(Key, Shift);
    // Completion runs only when the grid has lookup on and the key was neither Backspace nor
    // Delete.
    if (WorkMode && FGrid->Lookup) CompleteFromList(*this, *FGrid->LookupItems(), FGrid->LookupCaseSensitive);
}
