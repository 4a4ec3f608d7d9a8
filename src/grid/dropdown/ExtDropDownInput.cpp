/*
 * Runs the editing side of a drop-down edit: its value and caret, its keys and typed characters,
 * the clipboard, focus, mouse and wheel. FInput converts between the shown text and the value and
 * applies the typing rules; its results are edit states (text, selection start, selection length)
 * that ApplyEditState writes back. While such a write runs, FApplying points at the state, so
 * Change places the caret before the change handlers run. KeyDown checks in a fixed order:
 * Alt+arrows, keys the open popup's control takes, pick-only edits, clipboard shortcuts, FInput's
 * key rules, then the edit's own handling. FDroppedDown, FIsModified, FCanUndo and FOldText are
 * shared by these paths.
 */
#include "grid/dropdown/ExtDropDown.h"

#include "grid/dropdown/DropDownEditButton.h"
#include "grid/dropdown/EditNumberText.h"
#include "grid/dropdown/DropDownForm.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// ---- the value ----

TEditState TExtCustomDropDown::EditState() const { return {ShownText(), SelStart(), SelLength()}; }

// Writes the text only when it differs, so a caret move on unchanged text raises no Change;
// otherwise FApplying lets Change set the selection first.
void TExtCustomDropDown::ApplyEditState(const TEditState& State)
{
    if (State.Text != ShownText()) {
        // FApplying points at the caller's state, so it must be cleared before returning; Change
        // also clears it, so only the first Change of a write uses it.
        FApplying = &State;
        TCustomMaskEdit::SetText(State.Text);
        FApplying = nullptr;
        // A change handler that rewrote the text (a completion) placed the caret itself.
        if (ShownText() != State.Text) return;
    }
    SetSelStart(State.SelStart);
    SetSelLength(State.SelLength);
}

void TExtCustomDropDown::Change()
{
    // The selection is set before the base Change runs the change handlers, so they see the caret
    // where it ends up; clearing FApplying keeps a nested Change, from a handler that rewrites the
    // text, from reapplying the old state.
    if (FApplying) {
        SetSelStart(FApplying->SelStart);
        SetSelLength(FApplying->SelLength);
        FApplying = nullptr;
    }
    TCustomMaskEdit::Change();
}

// The value, not the displayed string: FInput derives it from ShownText.
std::string TExtCustomDropDown::Text() const { return FInput.ValueOf(ShownText()); }

void TExtCustomDropDown::SetText(const std::string& Value)
{
    // The value is normalized before it is shown; FOldText keeps the normalized form, not the
    // shown one.
    const std::string Normalized = FInput.NormalizedValue(Value);
    // A value written by the program puts the caret at the start, before any change handler.
    const TEditState AtStart{FInput.Shown(Normalized), 0, 0};
    FApplying = &AtStart;
    TCustomMaskEdit::SetText(AtStart.Text);
    FApplying = nullptr;
    // What the open list shows while the user walks it becomes the value only with a pick:
    // a cancelled close puts back the value the list opened on.
    if (!FDroppedDown) FOldText = Normalized;
    // A value written by the program never leaves the edit modified.
    SetValueModified(false);
}

void TExtCustomDropDown::SetEditText(const std::string& Value) { TCustomMaskEdit::SetText(Value); }

void TExtCustomDropDown::SetFloatValue(double Value)
{
    // SetText has just cleared the modified flag, so it is set again afterwards; SetValueModified
    // still refuses it for a read-only or non-typing edit.
    SetText(FInput.FloatValueText(Value));
    SetValueModified(true);
}

void TExtCustomDropDown::SetIntValue(int Value)
{
    SetText(FInput.IntValueText(Value));
    SetValueModified(true);
}

double TExtCustomDropDown::GetFloatValue() const { return FInput.FloatValue(Text()); }

void TExtCustomDropDown::SetValueModified(bool Value)
{
    // Values written while the component is loading never change the modified state.
    if (ComponentState().Contains(csLoading)) return;
    // Clearing always counts; only a typing, writable edit can become modified.
    if (Value && (!FEditorEnabled || ReadOnly())) return;
    SetModified(Value);
    FIsModified = Value;
}

// A password edit shows '*' and loses its undo. A value that does not fit the new type is reset to
// 0: etNumeric needs an integer, etFloat and etMoney an integer or decimal, etHex an integer or
// hex. For example, switching a value of "1.5" to etNumeric calls SetIntValue(0).
void TExtCustomDropDown::SetInputType(TDropDownEditType Type)
{
    if (Type == FInput.EditType) return;
    FInput.EditType = Type;
    SetPasswordChar(Type == etPassword ? U'*' : 0);
    if (Type == etPassword) FCanUndo = false;
    const std::string Value = Text();
    const TEditNumberKind Kind = ClassifyEditNumberText(Value);
    if (Type == etNumeric && Kind != enkInteger) SetIntValue(0);
    if ((Type == etFloat || Type == etMoney) && Kind != enkInteger && Kind != enkDecimal) SetFloatValue(0);
    if (Type == etHex && Kind != enkInteger && Kind != enkHex) SetIntValue(0);
}

void TExtCustomDropDown::SetPrecision(int Value)
{
    const TDropDownEditType Type = FInput.EditType;
    // Precision matters only for string, float and money edits. The value is written again with
    // the new precision, or as 0 when it is not an integer or decimal; for example, "abc" in an
    // etString edit becomes 0.
    if ((Type != etString && Type != etFloat && Type != etMoney) || Value == FInput.Precision) return;
    FInput.Precision = Value;
    const TEditNumberKind Kind = ClassifyEditNumberText(Text());
    SetFloatValue(Kind == enkInteger || Kind == enkDecimal ? GetFloatValue() : 0);
}

// FInput.SelectValue chooses which part of the shown text counts as the value; that part is
// selected.
void TExtCustomDropDown::SelectAll() { ApplyEditState(FInput.SelectValue(EditState())); }

void TExtCustomDropDown::SelectAfterDecimal()
{
    const TEditState Value = FInput.SelectValue(EditState());
    // At is the separator's position in the value, in code points, counted from the start of the
    // selected value part; with no separator the caret goes to that start. For example, a value
    // "12.50" whose part starts at 0 puts the caret at 3 here and at 2 in SelectBeforeDecimal.
    const size_t At = utf8::Decode(Text()).find(static_cast<unsigned char>(FormatSettings().DecimalSeparator));
    ApplyEditState({Value.Text, Value.SelStart + (At == std::u32string::npos ? 0 : static_cast<int>(At) + 1), 0});
}

void TExtCustomDropDown::SelectBeforeDecimal()
{
    const TEditState Value = FInput.SelectValue(EditState());
    const size_t At = utf8::Decode(Text()).find(static_cast<unsigned char>(FormatSettings().DecimalSeparator));
    ApplyEditState({Value.Text, Value.SelStart + (At == std::u32string::npos ? 0 : static_cast<int>(At)), 0});
}

// ---- keys ----

// Keys that the open popup's control wants go to it, as if it had the focus: the key-down
// alone, since the edit passes the character it types on by itself.
void TExtCustomDropDown::ForwardToControl(const TMessage& m)
{
    // Forwarding happens only while the popup is open and the control is a window control.
    auto* Target = dynamic_cast<TWinControl*>(FControl);
    if (!FDroppedDown || !Target) return;
    if (m.Msg == WM_KEYDOWN) DeliverKeyDown(Target, static_cast<Word>(m.WParam), KeyDataToShiftState(m.LParam), U"");
    else DeliverKeyMessage(Target, m);
}

void TExtCustomDropDown::CloseKeys(Word key)
{
    // Return picks and Escape cancels, but only while the popup is open; F4 toggles it either way.
    const bool Open = FDropDownForm && FDropDownForm->IsOpen();
    if (key == VK_RETURN && Open) DoDropUp(false);
    else if (key == VK_ESCAPE && Open) DoDropUp(true);
    else if (key == VK_F4) Open ? DoDropUp(false) : DoDropDown();
}

void TExtCustomDropDown::PickOnlyKeyDown(Word& key, TShiftState shift)
{
    // A read-only pick-only edit cannot open or close its popup. Only Return and Escape reach the
    // base edit, and every key is then cleared, so nothing is typed.
    if (!ReadOnly()) CloseKeys(key);
    if (key == VK_RETURN || key == VK_ESCAPE) TCustomMaskEdit::KeyDown(key, shift);
    key = 0;
}

void TExtCustomDropDown::KeyDown(Word& key, TShiftState shift)
{
    // Saved so that WMChar can tell a numpad decimal key from other keys that type the same
    // character.
    FLastKeyDown = key;
    if (ComponentState().Contains(csDesigning)) return;
    if (shift.Contains(ssAlt) && (key == VK_UP || key == VK_DOWN)) {
        FDroppedDown ? DoDropUp(false) : DoDropDown();
        key = 0;
        return;
    }
    // Keys the open popup's control takes never reach the edit's own rules.
    if (FDroppedDown && ControlTakesKey(key, shift)) {
        ForwardToControl(TMessage{WM_KEYDOWN, key, ShiftStateToKeyData(shift), 0});
        key = 0;
        return;
    }
    if (!FEditorEnabled && Enabled()) {
        PickOnlyKeyDown(key, shift);
        return;
    }
    // Ctrl+Tab and Ctrl+Return go straight to the base edit, past FInput's rules and the
    // Return-as-Tab handling.
    if (shift.Contains(ssCtrl) && (key == VK_TAB || key == VK_RETURN)) {
        TCustomMaskEdit::KeyDown(key, shift);
        return;
    }
    if (FReturnIsTab && key == VK_RETURN && !FDroppedDown) {
        // Return is turned into a posted Tab to move on; the key is swallowed even when the edit
        // is hidden.
        if (Visible()) PostMessage(this, WM_KEYDOWN, VK_TAB, 0);
        key = 0;
        return;
    }
    const bool Ctrl = shift.Contains(ssCtrl), Shift = shift.Contains(ssShift);
    // Ctrl+V and Shift+Insert paste, Ctrl+X and Shift+Delete cut, Ctrl+C and Ctrl+Insert copy;
    // Perform routes the message through WndProc to HandleClipboard.
    if ((Ctrl && (key == 'V' || key == 'X' || key == 'C' || key == VK_INSERT)) || (Shift && (key == VK_INSERT || key == VK_DELETE))) {
        Perform(key == 'V' || (Shift && key == VK_INSERT) ? WM_PASTE : key == 'X' || key == VK_DELETE ? WM_CUT : WM_COPY);
        key = 0;
        return;
    }
    // koSwallow drops the key; koConsumed means FInput produced the new state itself.
    const TKeyResult Rule = FInput.KeyDown(EditState(), key, Shift);
    if (Rule.Outcome == koSwallow) {
        key = 0;
        return;
    }
    if (Rule.Outcome == koConsumed) {
        ApplyEditState(Rule.State);
        key = 0;
        return;
    }
    if (Rule.MarkModified) SetValueModified(true);
    TCustomMaskEdit::KeyDown(key, shift);
    // An empty selection is widened to one character so that typing Backspace (8) deletes the
    // character after the caret. For example, with "1234" and the caret at 2, the selection 2..3
    // becomes "124" with the caret still at 2.
    if (key == VK_DELETE && !ReadOnly()) {
        // The deletion happens here so that money values are grouped again at once.
        const TEditState Before = EditState();
        TEditState After = Before;
        if (After.SelLength == 0) After.SelLength = 1;
        After = TypeInto(After, 8);
        if (After.SelStart < Before.SelStart) After = Before; // nothing after the caret
        if (FInput.EditType == etMoney) After = FInput.FormatMoney(After);
        ApplyEditState(After);
        key = 0;
        return;
    }
    // Escape with the popup closed selects the whole value and clears the modified flag; it does
    // not restore the text itself.
    if (key == VK_ESCAPE && !FDroppedDown && FCanUndo) {
        SelectAll();
        SetModified(false);
        if (FDefaultHandling && Parent()) PostMessage(Parent(), WM_KEYDOWN, VK_ESCAPE, 0);
        key = 0;
        return;
    }
    // The open state is read before CloseKeys can change it. F4 is always swallowed; Return and
    // Escape are swallowed only when they closed the popup.
    const bool WasOpen = FDroppedDown;
    CloseKeys(key);
    if (key == VK_F4 || (WasOpen && (key == VK_RETURN || key == VK_ESCAPE))) key = 0;
}

// While the popup is open, Enter, Escape and Tab belong to it, not to the dialog.
void TExtCustomDropDown::WMGetDlgCode(TMessage& message)
{
    TCustomMaskEdit::WMGetDlgCode(message);
    if (FDroppedDown) message.Result |= DLGC_WANTALLKEYS | DLGC_WANTTAB;
}

void TExtCustomDropDown::WMChar(TMessage& message)
{
    char32_t Ch = static_cast<char32_t>(message.WParam);
    const TShiftState Shift = KeyDataToShiftState(message.LParam);
    if (FDroppedDown && ControlTakesChar(Ch, Shift)) {
        ForwardToControl(message);
        return;
    }
    // A pick-only edit types nothing. Enter reaches only the KeyPress handler; Escape reaches the
    // base edit only when there is no undo.
    if (!FEditorEnabled) return;
    if (Ch == 13) {
        KeyPress(Ch);
        return;
    }
    if (Ch == 27) {
        if (!FCanUndo) TCustomMaskEdit::WMChar(message);
        return;
    }
    // The clipboard keys were done at key-down; their control characters type nothing.
    if (Ch == 3 || Ch == 22 || Ch == 24) return;
    KeyPress(Ch);
    // A KeyPress handler that set the character to 0 cancelled it.
    if (Ch == 0) return;
    // TypeChar also learns whether Ctrl is down and whether the key was the numpad decimal key,
    // from FLastKeyDown.
    const TInputResult Result = FInput.TypeChar(EditState(), Ch, {Shift.Contains(ssCtrl), FLastKeyDown == VK_DECIMAL});
    if (!Result.Accepted) return;
    ApplyEditState(Result.State);
    if (Result.MarkModified) SetValueModified(true);
}

bool TExtCustomDropDown::HandleClipboard(const TMessage& m)
{
    const TEditState State = EditState();
    // Selection start and length count code points, so the text is decoded before it is cut out.
    const std::string Selected = utf8::Encode(utf8::Decode(State.Text).substr(State.SelStart, State.SelLength));
    bool Allow = true;
    switch (m.Msg) {
    case WM_CUT:
        // A cut in a non-typing or read-only edit is swallowed without effect. A handler may
        // refuse by clearing Allow; otherwise the selection goes to the clipboard and is deleted
        // by typing Backspace over it.
        if (!FEditorEnabled || ReadOnly()) return true;
        if (OnClipboardCut) OnClipboardCut(this, Selected, Allow);
        if (!Allow) return true;
        Clipboard()->SetAsText(Selected);
        ApplyEditState(TypeInto(State, 8));
        SetValueModified(true);
        return true;
    case WM_COPY:
        if (OnClipboardCopy) OnClipboardCopy(this, Selected, Allow);
        if (Allow) Clipboard()->SetAsText(Selected);
        return true;
    case WM_PASTE: {
        const std::string Clip = Clipboard()->AsText();
        // Nothing is pasted into a read-only edit or from an empty clipboard.
        if (ReadOnly() || Clip.empty()) return true;
        // The edit holds the length limit; a paste that would pass it is refused whole,
        // where the edit itself would cut the text.
        FInput.MaxLength = MaxLength();
        const TInputResult Result = FInput.Paste(State, Clip);
        if (!Result.Accepted) return true;
        // The paste handler sees the value of the text that would result, not the shown text.
        if (OnClipboardPaste) OnClipboardPaste(this, FInput.ValueOf(Result.State.Text), Allow);
        if (!Allow) return true;
        ApplyEditState(Result.State);
        SetValueModified(true);
        return true;
    }
    default:
        return false;
    }
}

void TExtCustomDropDown::WndProc(TMessage& message)
{
    // For the three clipboard messages HandleClipboard returns true, so the base edit never
    // handles them.
    if ((message.Msg == WM_CUT || message.Msg == WM_COPY || message.Msg == WM_PASTE) && HandleClipboard(message))
        return;
    TCustomMaskEdit::WndProc(message);
}

// ---- focus, mouse, wheel ----

void TExtCustomDropDown::DoEnter()
{
    TCustomMaskEdit::DoEnter();
    // Without AutoSelect, float and money edits put the caret before the decimal separator
    // instead.
    if (FEditorEnabled) {
        if (AutoSelect()) SelectAll();
        else if (FInput.EditType == etFloat || FInput.EditType == etMoney) SelectBeforeDecimal();
    }
    label_.FocusChanged(true);
    Invalidate();
}

void TExtCustomDropDown::DoExit()
{
    // On leaving, a float or money value with a precision is written again in that precision,
    // keeping the earlier modified state that SetFloatValue would overwrite. An empty value that
    // may not be null becomes "0" for numeric edits (which clears modified) or 0 for float and
    // money edits.
    if (FEditorEnabled && !ComponentState().Contains(csLoading)) {
        const bool WasModified = FIsModified;
        const std::string Value = Text();
        const bool Number = FInput.EditType == etFloat || FInput.EditType == etMoney;
        if (FInput.Precision > 0 && Number && (!Value.empty() || !FInput.AllowNumericNullValue)) {
            SetFloatValue(GetFloatValue());
            SetValueModified(WasModified);
        } else if (Value.empty() && !FInput.AllowNumericNullValue) {
            if (FInput.EditType == etNumeric) SetText("0");
            else if (Number) SetFloatValue(0);
        }
    }
    TCustomMaskEdit::DoExit();
    label_.FocusChanged(false);
    Invalidate();
}

// A click on a pick-only edit opens its popup.
void TExtCustomDropDown::Click()
{
    TCustomMaskEdit::Click();
    // Only a pick-only edit toggles its popup on a click.
    if (!FEditorEnabled) ToggleFromButton();
}

void TExtCustomDropDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomMaskEdit::MouseUp(button, shift, x, y);
    // In a typing edit, a selection made with the mouse is clamped by FInput to the value part of
    // the text.
    if (!FEditorEnabled || ReadOnly()) Invalidate();
    else ApplyEditState(FInput.ClampToValue(EditState()));
}

bool TExtCustomDropDown::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    const bool Handled = TCustomMaskEdit::DoMouseWheelDown(shift, mousePos);
    // The wheel steps the value after the base handling, and the base result is returned.
    SelectNextValue();
    return Handled;
}

bool TExtCustomDropDown::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    const bool Handled = TCustomMaskEdit::DoMouseWheelUp(shift, mousePos);
    SelectPreviousValue();
    return Handled;
}

void TExtCustomDropDown::CMMouseEnter(TMessage& message)
{
    TCustomMaskEdit::CMMouseEnter(message);
    // Repaints only when the hover state actually changes, and only while enabled.
    if (Enabled() && !FMouseInControl) {
        FMouseInControl = true;
        Invalidate();
    }
}

void TExtCustomDropDown::CMMouseLeave(TMessage& message)
{
    TCustomMaskEdit::CMMouseLeave(message);
    if (Enabled() && FMouseInControl) {
        FMouseInControl = false;
        Invalidate();
    }
}

void TExtCustomDropDown::CMEnabledChanged(TMessage& message)
{
    TCustomMaskEdit::CMEnabledChanged(message);
    // The button always follows the enabled state; the label follows unless it is set to stay
    // enabled.
    if (FButton) FButton->SetEnabled(Enabled());
    if (!label_.AlwaysEnabled()) label_.FollowEnabled(Enabled());
}

void TExtCustomDropDown::SetReadOnly(bool readOnly)
{
    TCustomMaskEdit::SetReadOnly(readOnly);
    // The button is repainted so that it shows the new read-only state.
    if (FButton) FButton->Button()->Invalidate();
}

void TExtCustomDropDown::CMVisibleChanged(TMessage& message)
{
    TCustomMaskEdit::CMVisibleChanged(message);
    label_.FollowVisible();
}
