/*
 * Connects the spin editor to its grid. The up and down buttons step the value, then raise the
 * grid's step event for the spin's type with the value after the step. Page Up, Page Down, Home
 * and End change the value inside the editor and raise the integer spin event. Tab, Enter, Escape,
 * Up and Down leave the cell: Escape cancels, and the others first store and validate the text
 * through the grid. Text changes are reported to the grid as they happen.
 */
#include "grid/control/editors/GridSpin.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "platform/rtl/SysUtils.h"

TGridSpin::TGridSpin(TExtStringGrid* AGrid) : TEsgSpinEdit(AGrid), FGrid(AGrid)
{
    // A new spin counts from 0 to 100 in steps of 1.
    SetMaxValue(100);
    SetMinValue(0);
    SetIncrement(1);
}

void TGridSpin::FireSpinClick(bool Up)
{
    // It always passes the integer Value, whatever the spin type; the Page, Home and End keys
    // raise this event for float spins too.
    if (FGrid->OnSpinClick) FGrid->OnSpinClick(FGrid, FGrid->RealCol(), FGrid->Row(), Value(), Up);
}

void TGridSpin::FireStepEvent(bool Up)
{
    const int col = FGrid->RealCol(), row = FGrid->Row();
    switch (SpinType()) {
    case sptNormal:
        FireSpinClick(Up);
        break;
    case sptFloat:
        if (FGrid->OnFloatSpinClick) FGrid->OnFloatSpinClick(FGrid, col, row, FloatValue(), Up);
        break;
    case sptDate:
        if (FGrid->OnDateSpinClick) FGrid->OnDateSpinClick(FGrid, col, row, DateValue(), Up);
        break;
    case sptTime:
        if (FGrid->OnTimeSpinClick) FGrid->OnTimeSpinClick(FGrid, col, row, TimeValue(), Up);
        break;
    }
}

void TGridSpin::UpClick(TObject* Sender)
{
    TEsgSpinEdit::UpClick(Sender);
    FireStepEvent(true);
}

void TGridSpin::DownClick(TObject* Sender)
{
    TEsgSpinEdit::DownClick(Sender);
    FireStepEvent(false);
}

void TGridSpin::Change()
{
    TEsgSpinEdit::Change();
    FGrid->EditorTextChanged(Text());
}

void TGridSpin::DoExit()
{
    FGrid->SpecialEditorLeft();
    TEsgSpinEdit::DoExit();
}

void TGridSpin::WMKillFocus(TMessage& Message)
{
    TEsgSpinEdit::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TGridSpin::WMGetDlgCode(TMessage& Message)
{
    TEsgSpinEdit::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTALLKEYS;
    // The spin takes Tab only when the grid's options contain goTabs.
    if (FGrid->Options().Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
}

void TGridSpin::WMChar(TMessage& Message)
{
    const auto ch = static_cast<char32_t>(Message.WParam);
    // Tab and Enter characters never reach the edit, since KeyDown acts on those keys.
    if (ch != U'\t' && ch != U'\r') TEsgSpinEdit::WMChar(Message);
}

void TGridSpin::KeyPress(char32_t& Key)
{
    // The Escape character (27) is dropped, because KeyDown has already cancelled the edit for
    // that key.
    if (Key == 27) Key = 0;
    if (Key != U'\r') TEsgSpinEdit::KeyPress(Key);
}

void TGridSpin::JumpWithinRange(Word Key)
{
    if (SpinType() == sptNormal) {
        const int v = Value();
        // A step that would pass a limit is not taken at all. With a range of 0 to 100 and an
        // increment of 10, Page Up at 95 stays at 95 rather than stopping at 100.
        if (Key == VK_PRIOR && v + Increment() <= MaxValue()) SetValue(v + Increment());
        if (Key == VK_NEXT && v - Increment() >= MinValue()) SetValue(v - Increment());
        // End jumps to the minimum and Home to the maximum.
        if (Key == VK_END) SetValue(MinValue());
        if (Key == VK_HOME) SetValue(MaxValue());
    } else if (SpinType() == sptFloat) {
        const double v = FloatValue();
        if (Key == VK_PRIOR && v + IncrementFloat() <= MaxFloatValue()) SetFloatValue(v + IncrementFloat());
        if (Key == VK_NEXT && v - IncrementFloat() >= MinFloatValue()) SetFloatValue(v - IncrementFloat());
        if (Key == VK_END) SetFloatValue(MinFloatValue());
        if (Key == VK_HOME) SetFloatValue(MaxFloatValue());
    }
}

void TGridSpin::KeyDown(Word& Key, TShiftState Shift)
{
    if (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_HOME || Key == VK_END) {
        JumpWithinRange(Key);
        // Home counts as up because it goes to the maximum; the event fires even when the value
        // did not move.
        FireSpinClick(Key == VK_PRIOR || Key == VK_HOME);
        Key = 0;
        return;
    }
    if (Key != VK_TAB && Key != VK_RETURN && Key != VK_ESCAPE && Key != VK_UP && Key != VK_DOWN) {
        TEsgSpinEdit::KeyDown(Key, Shift);
        return;
    }
    // Escape leaves the cell exactly as it was: read back as a number, a text such as
    // "1,234.50" or "abc" would change.
    if (Key == VK_ESCAPE) {
        FGrid->CancelEditControl();
        Key = 0;
        return;
    }
    // A value left unchanged is not read again from the cell, whose text the spin would read
    // as another number.
    const bool changes = FGrid->EditorChangesCell();
    if (!FGrid->StoreAndValidate(Text())) {
        // On refusal the spin shows the cell's current text, with the caret at its end, and the
        // key is swallowed.
        SetText(FGrid->CurrentCell());
        SetSelStart(Length(Text()));
        Invalidate();
        Key = 0;
        return;
    }
    if (changes) SetText(FGrid->CurrentCell());
    // Tab moves to the next cell only with goTabs; otherwise Tab, like Enter, Up and Down, ends
    // the edit through the grid.
    if (Key == VK_TAB && FGrid->Options().Contains(goTabs))
        FGrid->TabOutOfEditor(Shift);
    else
        FGrid->DoneInplaceEdit(Key, Shift);
    Key = 0;
}
