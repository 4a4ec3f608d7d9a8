/*
 * Runs one in-place editor at a time for a form control in a cell's markup. StartControlEdit
 * closes any open edit and records the cell, control id and type in the grid's fields. It then
 * places and focuses a lazily made, hidden edit box or combo over the control's rectangle.
 * EndControlEdit writes the editor's text back as the control's value and fires OnControlEditDone.
 * FormControlKey decides where focus goes after a key ends the edit.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cellcontrols/CellFormControls.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/markup/HtmlControlTags.h"
#include "grid/foundation/markup/HtmlDraw.h"
#include "grid/foundation/model/Navigation.h"

// The editors of the form controls written in a cell's markup: an edit box for EDIT,
// PASSWORD and MASK controls, a combo for COMBO controls. What the user enters goes back
// into the control's VALUE in the cell text when the editor closes.

namespace {

// Default drop-down length of a control combo until OnControlComboList says otherwise.
constexpr int kControlComboDropCount = 8;
// The edit box sits inside the drawn control, below its frame.
constexpr int kControlEditTopInset = 8;
constexpr int kControlEditHeight = 14;
constexpr int kControlComboTopInset = 4;

bool IsTextControlType(const std::string& CtrlType)
{
    // Control types are matched case-sensitively, in upper case.
    return CtrlType == "EDIT" || CtrlType == "PASSWORD" || CtrlType == "MASK";
}

template <typename TEditor> TEditor* HiddenFormControlEditor(TEditor*& Field, TExtStringGrid* Grid)
{
    // Each editor is made once, on first use, and kept in the grid's field; losing focus ends the
    // edit.
    if (!Field) {
        Field = new TEditor(Grid);
        Field->SetVisible(false);
        Field->SetParent(Grid);
        Field->OnExit = [Grid](TObject*) { Grid->EndControlEdit(); };
    }
    return Field;
}

} // namespace

TControlEdit* TExtStringGrid::EditControlBox() { return HiddenFormControlEditor(FEditControl, this); }

TControlCombo* TExtStringGrid::ComboControlBox()
{
    // OnSelect is attached only when the combo is first made, so it is never attached twice.
    if (!FComboControl)
        HiddenFormControlEditor(FComboControl, this)->OnSelect = [this](TObject* Sender) {
            ControlComboSelect(Sender);
        };
    return FComboControl;
}

void TExtStringGrid::StartControlEdit(const std::string& Text, const std::string& CtrlType, int ARow,
                                      int RealCol, int ACol, const TRect& CtrlRect,
                                      const std::string& CtrlVal, const std::string& CtrlID)
{
    const bool textControl = IsTextControlType(CtrlType);
    if (!textControl && CtrlType != "COMBO") return;
    // Closing an open edit first writes its value back before the fields below are overwritten for
    // the new control.
    if (FCtrlEditing) EndControlEdit();
    // FCtrlXY holds the real column; ACol, the display column, goes only to the hook.
    FCtrlXY = {RealCol, ARow};
    FCtrlID = CtrlID;
    FCtrlType = CtrlType;
    FCtrlEditing = true;
    const int maxLength = GetControlMaxLen(Text, CtrlID);
    TWinControl* editor = nullptr;
    if (textControl) {
        TControlEdit* edit = EditControlBox();
        // Only PASSWORD hides input, and only a MASK control gets a mask, taken from the control's
        // own property.
        edit->SetPasswordChar(CtrlType == "PASSWORD" ? U'*' : 0);
        edit->SetEditMask(CtrlType == "MASK" ? GetControlProp(Text, CtrlID) : "");
        edit->SetText(CtrlVal);
        edit->SetBorderStyle(bsNone);
        edit->SetBounds(CtrlRect.Left + 1, CtrlRect.Top + kControlEditTopInset, CtrlRect.Width() - 4,
                        kControlEditHeight);
        edit->SetMaxLength(maxLength);
        editor = edit;
    } else {
        TControlCombo* combo = ComboControlBox();
        combo->SetFlat(false);
        // Items are refilled each time. OnControlComboList may fill them, allow free typing
        // through edit, and change the drop count.
        combo->Items()->Clear();
        bool edit = true;
        int dropCount = kControlComboDropCount;
        if (OnControlComboList)
            OnControlComboList(this, ARow, ACol, CtrlID, CtrlType, CtrlVal, combo->Items(), edit, dropCount);
        combo->SetStyle(edit ? csDropDown : csDropDownList);
        // A value outside the items shows as text with no item chosen.
        int index = -1;
        for (int i = 0; i < combo->Items()->Count() && index < 0; ++i)
            if (combo->Items()->Strings(i) == CtrlVal) index = i;
        combo->SetItemIndex(index);
        combo->SetText(CtrlVal);
        combo->SetDropDownCount(dropCount);
        // The height leaves room for the drop-down list plus two item heights.
        combo->SetBounds(CtrlRect.Left - 1, CtrlRect.Top + kControlComboTopInset, CtrlRect.Width(),
                         combo->ItemHeight() * (dropCount + 2));
        combo->SetMaxLength(maxLength);
        editor = combo;
    }
    editor->Show();
    editor->BringToFront();
    // Focus is taken only when the editor can accept it, and the combo then opens its list.
    if (editor->CanFocus()) editor->SetFocus();
    if (editor == FComboControl) FComboControl->SetDroppedDown(true);
}

void TExtStringGrid::EndControlEdit()
{
    if (!FCtrlEditing) return;
    // Cleared first, so a nested call, such as one from the editor's OnExit, returns at the guard.
    FCtrlEditing = false;
    TWinControl* editor = nullptr;
    if (IsTextControlType(FCtrlType))
        editor = FEditControl;
    else if (FCtrlType == "COMBO")
        editor = FComboControl;
    if (!editor) return;
    const std::string value = editor->Text();
    std::string text = Cells(FCtrlXY.X, FCtrlXY.Y);
    // The editor was the user's: a cell locked meanwhile keeps its text.
    if (SetControlValue(text, FCtrlID, value))
        UserWrites().Write({TRealCol(FCtrlXY.X), TDisplRow(FCtrlXY.Y)}, text);
    editor->Hide();
    // The hook gets row before column, and gets the entered value even when the cell text was not
    // written.
    if (OnControlEditDone) OnControlEditDone(this, FCtrlXY.Y, FCtrlXY.X, FCtrlID, FCtrlType, value);
    FCtrlType.clear();
}

void TExtStringGrid::ControlComboSelect(TObject*)
{
    if (!OnControlComboSelect || !FComboControl) return;
    const int index = FComboControl->ItemIndex();
    // With no item chosen, the typed text is reported and the index is -1.
    const std::string item = index >= 0 ? FComboControl->Items()->Strings(index) : FComboControl->Text();
    OnControlComboSelect(this, FCtrlXY.Y, FCtrlXY.X, index, FCtrlID, item);
}

void TExtStringGrid::FormControlKey(char32_t& Key)
{
    const bool tab = Key == U'\t';
    // The key is consumed so the editor does nothing more with it.
    Key = 0;
    // The id is copied before the edit ends, for finding the control after it.
    const std::string id = FCtrlID;
    EndControlEdit();
    // Any key but Tab returns focus to the grid. Tab moves to the next cell when AdvanceAuto is
    // on, and otherwise to the next editable control in the same cell.
    if (!tab) {
        SetFocus();
    } else if (Navigation()->AdvanceAuto()) {
        SetFocus();
        AdvanceEditPosition(Col(), Row(), true, false, true, true, false);
    } else {
        FocusNextCellControl(Col(), Row(), id);
    }
}

void TExtStringGrid::FocusNextCellControl(int ACol, int ARow, const std::string& ID)
{
    // ACol is a display column; the markup is read from the real column.
    const int realCol = RealColIndex(ACol);
    const std::string text = GridCells(realCol, ARow);
    const std::string next = GetNextEditableControl(text, ID);
    if (next.empty()) {
        SetFocus();
        return;
    }
    // The control is looked up by the id of the next control, with point -1,-1.
    const THtmlDrawResult hit = CellMarkupHit({TDisplCol(ACol), TDisplRow(ARow)}, text, {-1, -1}, next);
    // A control that is not found returns focus to the grid, as does a cell with no later control.
    if (!hit.Hit) {
        SetFocus();
        return;
    }
    StartControlEdit(text, hit.ControlType, ARow, realCol, ACol, hit.HitControlRect, hit.ControlValue, next);
}
