/*
 * Carries a custom editor's value and focus between a grid cell and a control a descendant
 * supplies. Attach ties the link to a grid and a cell. SetFocus shows the control and, in place,
 * lets the grid subclass it until RestoreWinProc. A leaving key goes through EditKeyDown, which
 * hands the focus to the grid under FForcedExit, stores the value through the grid and then moves
 * on. With the pop-up style the control sits on a borderless form made on demand, and the form's
 * deactivation reaches EditExit through FormExit.
 */
#include "grid/control/editors/EditLink.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Forms.h"

TEditLink::TEditLink(TComponent* AOwner) : TComponent(AOwner) {}

void TEditLink::Attach(TExtStringGrid* AGrid, TPoint ACell)
{
    FOwner = AGrid;
    FEditCell = ACell;
}

TForm* TEditLink::PopupForm()
{
    // The form is made once and owned by the link, so it is freed with the link; losing activation
    // is how the pop-up notices it was left.
    if (!FPopupForm) {
        FPopupForm = new TForm(this);
        FPopupForm->SetBorderStyle(bsNone);
        FPopupForm->OnDeactivate = [this](TObject* Sender) { FormExit(Sender); };
    }
    return FPopupForm;
}

TWinControl* TEditLink::GetParent()
{
    if (EditStyle == esPopup) return PopupForm();
    return FOwner;
}

std::string TEditLink::GetCellValue()
{
    // Reads the real column behind the grid's current display column on its current row, not
    // FEditCell.
    return FOwner->Cells(FOwner->RealColIndex(FOwner->Col()), FOwner->Row());
}

void TEditLink::SetCellValue(const std::string& s)
{
    FOwner->SetEditTextEx(FOwner->RealColIndex(FOwner->Col()), FOwner->Row(), s);
}

void TEditLink::SetRect(const TRect& r)
{
    TWinControl* control = GetEditControl();
    if (!control) return;
    // The size shrinks by the grid line width so the cell's right and bottom lines stay visible,
    // e.g. a 64x20 cell with 1-pixel lines gives a 63x19 control.
    const int line = FOwner ? FOwner->GridLineWidth() : 0;
    control->SetBounds(r.Left, r.Top, r.Width() - line, r.Height() - line);
}

void TEditLink::SetVisible(bool Value)
{
    if (TWinControl* control = GetEditControl()) control->SetVisible(Value);
}

void TEditLink::SetFocus(bool Value)
{
    TWinControl* control = GetEditControl();
    if (!control) return;
    if (Value) {
        control->SetVisible(true);
        control->SetEnabled(true);
    }
    // The grid takes the control once per hold, however often SetFocus runs; FSubClassed stops
    // RestoreWinProc from handing back a control that was never taken.
    if (EditStyle == esInplace && !FSubClassed && FOwner) {
        FOwner->SubclassEditLinkControl(control);
        FSubClassed = true;
    }
    if (Value) {
        if (control->CanFocus()) control->SetFocus();
    } else if (FOwner && FOwner->CanFocus()) {
        FOwner->SetFocus();
    }
}

void TEditLink::RestoreWinProc()
{
    TWinControl* control = GetEditControl();
    // A pop-up control is never subclassed, and it is not hidden here; it goes away when EditExit
    // hides its form.
    if (!control || EditStyle == esPopup) return;
    if (FSubClassed && FOwner) FOwner->RestoreEditLinkControl(control);
    FSubClassed = false;
    control->SetVisible(false);
}

// The value passes the grid's rule of an editor's change: a value as it was loaded writes
// nothing.
void TEditLink::HideEditor()
{
    FOwner->StoreEditLinkValue(FOwner->FocusedShownCell());
    FOwner->HideInplaceEdit();
    RestoreWinProc();
}

void TEditLink::EditExit(TObject*)
{
    // Hiding the pop-up deactivates it, which comes back here: the first exit does the work.
    const bool popup = EditStyle == esPopup;
    if (popup && !(FPopupForm && FPopupForm->Visible())) return;
    HideEditor();
    if (popup) {
        FPopupForm->Hide();
        DestroyEditor();
    }
}

void TEditLink::FormExit(TObject* Sender)
{
    if (!FOwner) return;
    // While FocusGrid is moving the focus, deactivation only stores the value and leaves closing
    // the edit to the caller.
    if (FForcedExit) {
        FOwner->StoreEditLinkValue(FOwner->FocusedShownCell());
        return;
    }
    // The returned hold lives until this function returns, so it spans the whole of EditExit.
    const auto fromEditor = FOwner->FEditSession.HoldFocusFromEditor();
    EditExit(Sender);
}

bool TEditLink::LeavesEditor(Word Key, TShiftState Shift) const
{
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
        return !WantKeyUpDown;
    case VK_LEFT:
    case VK_RIGHT:
        return !WantKeyLeftRight;
    case VK_END:
        return !WantKeyHomeEnd;
    case VK_PRIOR:
    case VK_NEXT:
        return !WantKeyPriorNext;
    case VK_RETURN:
        return !WantKeyReturn;
    case VK_ESCAPE:
        return !WantKeyEscape;
    case VK_TAB:
        return !WantTabs;
    default:
        // Home is no leaving key: it stays with the control unless Alt is held.
        return Shift.Contains(ssAlt) && !(Key == VK_HOME && WantKeyHomeEnd);
    }
}

void TEditLink::FocusGrid()
{
    // FForcedExit is set only for the focus call, so a FormExit it triggers stores the value
    // instead of ending the edit.
    FForcedExit = true;
    if (FOwner->CanFocus()) FOwner->SetFocus();
    FForcedExit = false;
}

// The grid's editor-to-cell step; a pop-up is closed with the value just stored.
void TEditLink::StoreValue()
{
    FOwner->HideEditLink(FOwner->RealColIndex(FOwner->Col()), FOwner->Row());
    if (EditStyle == esPopup) EditExit(this);
}

// What a leaving key stores and what the validation of the cell then decides are one undo step.
void TEditLink::EditKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (!FOwner || !LeavesEditor(Key, Shift)) return;
    TExtStringGrid& grid = *FOwner;
    const TUndoStep step(grid.UndoRedo());
    if (Key == VK_TAB) {
        // Tab is consumed here, so the control never receives it.
        Key = 0;
        if (grid.Navigation()->TabToNextAtEnd) {
            FocusGrid();
            StoreValue();
            // After the move, F2 is posted so the new cell opens for editing, unless it is a
            // control cell.
            if (grid.AdvanceTab(Shift.Contains(ssShift)) && !grid.IsControlCell(grid.Col(), grid.Row()))
                PostMessage(&grid, WM_KEYDOWN, VK_F2, 0);
            return;
        }
    }
    const Word key = Key;
    // Escape first puts the pre-edit value back into the control, so the store that follows writes
    // the original text.
    if (key == VK_ESCAPE) SetEditorValue(grid.OriginalCellValue());
    FocusGrid();
    StoreValue();
    grid.EditMode = false;
    grid.SelectCell(grid.Col(), grid.Row());
    // An accepted Enter moves to the next edit position, passing whether Shift is up; the key is
    // consumed.
    if (key == VK_RETURN && grid.LastValidation()) {
        grid.AdvanceEditPosition(grid.Col(), grid.Row(), true, false, !Shift.Contains(ssShift), true, false);
        Key = 0;
        return;
    }
    // A refused value ended the edit as refused, which opened the link again.
    if (!grid.LastValidation()) return;
    if (key == VK_ESCAPE) {
        Key = 0;
        return;
    }
    // Arrow keys are replayed on the grid, so the selection moves as if the editor had not been
    // open.
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) {
        Word gridKey = key;
        grid.KeyDown(gridKey, Shift);
    }
    // The control is disabled before the focus returns to the grid for good.
    if (TWinControl* control = GetEditControl()) control->SetEnabled(false);
    FocusGrid();
}
