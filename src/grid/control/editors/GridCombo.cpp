/*
 * Runs the string grid's combo box editor. Typed keys pass through the grid's OnKeyPress, and each
 * key release tries to complete the text, first from the combo's items and then from the grid's
 * lookup items. A new item index reaches the grid through FireComboChange once, as FNotifiedIndex
 * remembers the last index reported. Keys that leave the cell first validate the value with the
 * grid, and a refusal keeps the editor open. The wheel and paste are handled here instead of in
 * the grid or the edit part.
 */
#include "grid/control/editors/GridCombo.h"

#include <algorithm>
#include <cstdint>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "grid/control/editors/EditorPaste.h"
#include "grid/control/editors/LookupCompletion.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

TGridCombo::TGridCombo(TExtStringGrid* AGrid) : TEsgComboBox(AGrid), FGrid(AGrid) { SetButtonWidth(16); }

// The editor's text counts only when Picked() holds; otherwise the grid's current cell text is the
// value.
std::string TGridCombo::Value() const { return Picked() ? Text() : FGrid->CurrentCell(); }

void TGridCombo::SelectValue(const std::string& Text)
{
    const int index = Items()->IndexOf(Text);
    SetItemIndex(index);
    // Recording the index as already notified keeps a value set in code from firing
    // FireComboChange through NotifyPick.
    FNotifiedIndex = index;
    if (index < 0 && IsEditable()) SetText(Text);
}

void TGridCombo::SizeDropDownWidth()
{
    int width = Width();
    // With more items than the list shows, a scroll bar takes room. E.g. Width 100, scrolling: an
    // item 90 wide exceeds 75, giving 115; without scrolling an item 97 wide exceeds 95, giving
    // 105.
    const bool scroll = Items()->Count() > DropDownCount();
    for (int i = 0; i < Items()->Count(); ++i) {
        const int textWidth = FGrid->Canvas()->TextWidth(Items()->Strings(i));
        if (scroll && textWidth > width - 25) width = textWidth + 25;
        if (!scroll && textWidth > width - 5) width = textWidth + 8;
    }
    SetDropWidth(std::max(width, Width()));
}

void TGridCombo::DoChange()
{
    // WorkMode is false after Back or Delete, so text just deleted is not completed again.
    if (!WorkMode || !FGrid->Lookup || !IsEditable()) return;
    // The text from the start up to the caret, e.g. "Ber" of "Berlin" with the caret at 3.
    const std::string typed = Copy(Text(), 1, SelStart());
    const bool caseSensitive = FGrid->LookupCaseSensitive;
    if (const int i = FindCompletion(
            Items()->Count(), [this](int k) { return Items()->Strings(k); }, typed, caseSensitive);
        i >= 0) {
        const std::string item = Items()->Strings(i);
        SetItemIndex(i);
        ShowCompletion(*this, typed, item);
        ItemIdx = i;
        ItemChange = true;
        return;
    }
    // The grid's lookup items complete the text but select no item of the combo.
    const TStringList* lookup = FGrid->LookupItems();
    if (const int i = FindCompletion(
            lookup->Count(), [lookup](int k) { return lookup->Strings(k); }, typed, caseSensitive);
        i >= 0) {
        ShowCompletion(*this, typed, lookup->Strings(i));
        // ItemIdx here is an index into the lookup list, not into the combo's items.
        ItemIdx = i;
        ItemChange = true;
    }
}

void TGridCombo::Change()
{
    TEsgComboBox::Change();
    FGrid->EditorTextChanged(Text());
}

void TGridCombo::NotifyPick()
{
    // The same index is not reported twice, e.g. by KeyPress and then by Select for one pick.
    if (ItemIndex() < 0 || ItemIndex() == FNotifiedIndex) return;
    FNotifiedIndex = ItemIndex();
    FGrid->FireComboChange(ItemIndex(), Text());
}

void TGridCombo::WndProc(TMessage& Message)
{
    // The wheel picks within the list rather than reaching the grid, which would move the
    // current row and close the editor.
    if (Message.Msg == WM_MOUSEWHEEL) {
        // The signed high word is the wheel delta: negative picks the next item, positive the
        // previous, and neither moves past the list's ends.
        WheelPick(static_cast<int16_t>(HIWORD(Message.WParam)));
        Message.Result = 0;
        return;
    }
    // The edit part's own paste would take line breaks into a cell of one line; the combo
    // pastes by the rules of the grid's other editors instead.
    if (Message.Msg == WM_PASTE) {
        if (IsEditable()) PasteIntoCellEditor(*this, *FGrid, MaxLength(), false, nullptr);
        return;
    }
    TEsgComboBox::WndProc(Message);
}

void TGridCombo::WheelPick(int Delta)
{
    const int index = ItemIndex();
    if (Delta < 0 && index < Items()->Count() - 1) SetItemIndex(index + 1);
    if (Delta > 0 && index > 0) SetItemIndex(index - 1);
    // Both events fire on every wheel message, even when the index stayed the same at an end of
    // the list.
    if (FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
    FNotifiedIndex = ItemIndex();
    FGrid->FireComboChange(ItemIndex(), Text());
}

void TGridCombo::Select()
{
    NotifyPick();
    TEsgComboBox::Select();
}

void TGridCombo::DoEnter()
{
    TEsgComboBox::DoEnter();
    TPoint pressed;
    // The click point is requested before the editable check, so it is taken for a list combo as
    // well.
    const bool clicked = FGrid->TakeClickCaretPoint(*this, pressed);
    if (!IsEditable()) return;
    if (clicked)
        SetSelStart(CharAtPoint(pressed));
    else if (FGrid->Navigation()->EditSelectAll)
        SelectAll();
    else
        SetSelStart(Length(Text()));
}

void TGridCombo::DoExit()
{
    // With LookupHistory, a non-empty text not yet in the list is added before the value is handed
    // to the grid.
    if (FGrid->LookupHistory && !Text().empty() && Items()->IndexOf(Text()) < 0) Items()->Add(Text());
    // Leaving by focus stores the value, unless the grid is reading the editor back already.
    FGrid->SpecialEditorLeft();
    TEsgComboBox::DoExit();
}

void TGridCombo::WMKillFocus(TMessage& Message)
{
    TEsgComboBox::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TGridCombo::WMGetDlgCode(TMessage& Message)
{
    TEsgComboBox::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTALLKEYS;
    // Tab reaches the combo only when the grid wants the editor to handle it; otherwise it moves
    // the focus.
    if (FGrid->EditorWantsTab()) Message.Result |= DLGC_WANTTAB;
}

bool TGridCombo::IsHandledKey(Word Key) const
{
    // With the list shown, the arrows and paging belong to the list, so only these keys are taken
    // by the grid's logic.
    if (Style() == csDropDownList || DroppedDown())
        return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_LEFT || Key == VK_RIGHT;
    // Up and Down move within the list (or, without ComboGetUpDown, leave to the grid).
    return Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT ||
           Key == VK_END;
}

bool TGridCombo::ValidateForExit()
{
    if (!FGrid->StoreAndValidate(Value())) {
        // On refusal the editor shows the grid's corrected text, selected, and the caller swallows
        // the key.
        SelectValue(FGrid->NewCellText());
        if (IsEditable()) SelectAll();
        Invalidate();
        return false;
    }
    // After storing, a picked value is reselected from the cell as the grid stored it.
    if (Picked()) SelectValue(FGrid->CurrentCell());
    return true;
}

void TGridCombo::KeyDown(Word& Key, TShiftState Shift)
{
    // KeyUp needs the caret position from before the key, for WalkOutOfEditor.
    FSelKeyDown = SelStart();
    // The paste shortcut is routed through WM_PASTE, so WndProc's paste rules apply.
    if (ClipboardMessageOfKey(Key, Shift) == WM_PASTE) {
        Perform(WM_PASTE);
        Key = 0;
        return;
    }
    if (Key != VK_BACK && Key != VK_DELETE) WorkMode = true;
    if (Key == VK_BACK || Key == VK_DELETE) WorkMode = false;
    // Without an open list and without ComboGetUpDown, Up and Down end the edit and move the
    // grid's row.
    if ((Key == VK_UP || Key == VK_DOWN) && !DroppedDown() && !FGrid->Navigation()->ComboGetUpDown) {
        FGrid->DoneInplaceEdit(Key, Shift);
        Key = 0;
        return;
    }
    // Alt+Down opens the list through the base class.
    if (!IsHandledKey(Key) || (Key == VK_DOWN && Shift.Contains(ssAlt))) {
        TEsgComboBox::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case VK_ESCAPE:
        // Back to the cell's value; a list combo forgets an unconfirmed pick.
        SelectValue(FGrid->CurrentCell());
        FGrid->CancelEditControl();
        Key = 0;
        return;
    case VK_RETURN:
        if (!ValidateForExit()) {
            Key = 0;
            return;
        }
        // An accepted Enter falls through to close the list and end the edit below.
        break;
    case VK_TAB:
        if (FGrid->EditorWantsTab()) {
            if (!ValidateForExit()) {
                Key = 0;
                return;
            }
            FGrid->TabOutOfEditor(Shift);
            Key = 0;
            return;
        }
        break;
    default:
        break;
    }
    if (Style() == csDropDownList || DroppedDown()) {
        SetDroppedDown(false);
        if (Key == VK_LEFT || Key == VK_RIGHT) {
            // A copy goes to the grid, so the grid's handling cannot change the combo's Key.
            Word key = Key;
            FGrid->KeyDown(key, Shift);
            Key = 0;
            return;
        }
    } else if (Key == VK_END) {
        // In an editable combo End moves the caret rather than leaving the cell.
        TEsgComboBox::KeyDown(Key, Shift);
        return;
    }
    if (Key == VK_PRIOR || Key == VK_NEXT) {
        Key = 0;
        return;
    }
    // Enter, and Tab when the editor does not want it, end the edit with that key.
    FGrid->DoneInplaceEdit(Key, Shift);
    Key = 0;
}

void TGridCombo::KeyPress(char32_t& Key)
{
    const int before = ItemIndex();
    if (FGrid->OnKeyPress) FGrid->OnKeyPress(this, Key);
    // Escape, Enter and Tab never reach the base combo as characters; Enter first calls
    // OnReturnKey.
    if (Key == 27) Key = 0;
    if (Key == U'\r' && OnReturnKey) OnReturnKey(this);
    if (Key == U'\r' || Key == U'\t') Key = 0;
    TEsgComboBox::KeyPress(Key);
    // A typed character that changed the selection, e.g. by incremental search in a list combo, is
    // reported as a pick.
    if (ItemIndex() != before) NotifyPick();
}

void TGridCombo::KeyUp(Word& Key, TShiftState Shift)
{
    // The caret's state before and after the key decides whether the grid moves out of the cell;
    // if so, the key ends here.
    if (IsEditable() && FGrid->WalkOutOfEditor(Key, Shift, {SelStart(), SelLength(), Length(Text()), FSelKeyDown}, Text())) {
        Key = 0;
        return;
    }
    if (Key != VK_RETURN) TEsgComboBox::KeyUp(Key, Shift);
    // Completion runs after every key release that did not leave the cell.
    DoChange();
}
