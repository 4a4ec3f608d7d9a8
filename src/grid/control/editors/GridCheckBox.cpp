/*
 * Handles the keys and focus changes of two grid editors, a check box and a push button. Both
 * report leaving to the grid through SpecialEditorLeft when the focus moves to another control,
 * and the check box also when it leaves the window. The check box ends the edit on navigation keys
 * and cancels on Escape. The button stores OnEllipsClick's answer on a click and passes arrow keys
 * on to the grid after closing itself.
 */
#include "grid/control/editors/GridCheckBox.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/EditorFocusLoss.h"

TGridCheckBox::TGridCheckBox(TExtStringGrid* AGrid) : TCheckBox(AGrid), FGrid(AGrid) {}

void TGridCheckBox::DoExit()
{
    FGrid->SpecialEditorLeft();
    TCheckBox::DoExit();
}

void TGridCheckBox::WMKillFocus(TMessage& Message)
{
    TCheckBox::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

// The navigation keys close the editor rather than move the focus among the form's controls.
void TGridCheckBox::WMGetDlgCode(TMessage& Message)
{
    TCheckBox::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

void TGridCheckBox::KeyDown(Word& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_ESCAPE:
        FGrid->CancelEditControl();
        Key = 0;
        return;
    case VK_UP:
    case VK_DOWN:
        // The key is passed on so that the grid moves up or down a row as the edit ends.
        FGrid->DoneInplaceEdit(Key, Shift);
        Key = 0;
        return;
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: {
        const bool enter = Key == VK_RETURN;
        // Key 0 ends the edit without the grid acting on the key itself; only Enter then advances,
        // through the call below.
        FGrid->DoneInplaceEdit(0, Shift);
        Key = 0;
        // The advance acts only with Navigation.AdvanceOnEnter.
        if (enter) FGrid->AdvanceEditPosition(FGrid->Col(), FGrid->Row(), true, false, true, true, false);
        return;
    }
    default:
        TCheckBox::KeyDown(Key, Shift);
    }
}

TGridButton::TGridButton(TExtStringGrid* AGrid) : TButton(AGrid), FGrid(AGrid) {}

void TGridButton::Click()
{
    // The answer first becomes the caption, then that caption is stored as the cell text.
    SetCaption(FGrid->DoEllipsClick(Caption()));
    {
        // The press is the user's input, given up by Escape like typing.
        const auto pressed = FGrid->FEditSession.HoldEscapableWrite();
        FGrid->SetCurrentCell(Caption());
    }
    TButton::Click();
}

void TGridButton::DoExit()
{
    FGrid->SpecialEditorLeft();
    TButton::DoExit();
}

void TGridButton::WMGetDlgCode(TMessage& Message)
{
    TButton::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTARROWS;
}

void TGridButton::Close()
{
    FGrid->HideInplaceEdit();
    if (FGrid->CanFocus()) FGrid->SetFocus();
}

void TGridButton::KeyDown(Word& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        const Word key = Key;
        // The grid receives the key down while the button is still shown, and the key up only
        // after Close has hidden it and focused the grid.
        FGrid->Perform(WM_KEYDOWN, key, 0);
        Close();
        FGrid->Perform(WM_KEYUP, key, 0);
        Key = 0;
        return;
    }
    case VK_ESCAPE:
        // The cell gets back its text from before editing, whatever the clicks stored.
        FGrid->CancelEditControl();
        // After the cancel, Escape is also sent to the grid as a key of its own.
        FGrid->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
        Key = 0;
        return;
    default:
        TButton::KeyDown(Key, Shift);
    }
}
