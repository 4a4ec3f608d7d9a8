/*
 * Lets the user edit a header cell's text in place, with an edit box or combo laid just inside the
 * cell. PressFixedCellEdit maps the mouse button to a click kind and leaves presses near a sizing
 * border alone. FixedCellEditAsked checks that click kind against the mouse-action settings for
 * fixed rows and columns. StartFixedCellEdit ends any open header edit, asks the application, then
 * fills and shows one of two editors made on first use. Every text change is reported with the
 * header cell remembered in FFixedCellEdit.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/FixedCellEditors.h"
#include "grid/foundation/model/MouseActions.h"

// Editing the text of a header cell in place, with an edit box or a combo laid over it.

namespace {

// A left press this near a sizable border of a header sizes it instead of editing it.
constexpr int kFixedEditSizingMargin = 4;

// Made on first use, owned by the grid and hidden until a fixed cell is edited.
template <typename TEditor> TEditor* HiddenFixedCellEditor(TEditor*& Field, TExtStringGrid* Grid)
{
    // Each field gets its editor once; later calls return the same object.
    if (!Field) {
        Field = new TEditor(Grid);
        Field->SetVisible(false);
        Field->SetParent(Grid);
    }
    return Field;
}

} // namespace

TGridTransEdit* TExtStringGrid::EditTrans()
{
    if (!FFixedCellEdit.Edit) {
        HiddenFixedCellEditor(FFixedCellEdit.Edit, this)->SetBorderStyle(bsNone);
        FFixedCellEdit.Edit->OnChange = [this](TObject* Sender) { FixedEditChange(Sender); };
    }
    return FFixedCellEdit.Edit;
}

TGridTransCombo* TExtStringGrid::ComboTrans()
{
    if (!FFixedCellEdit.Combo) {
        HiddenFixedCellEditor(FFixedCellEdit.Combo, this)->OnChange = [this](TObject* Sender) {
            FixedEditChange(Sender);
        };
    }
    return FFixedCellEdit.Combo;
}

void TExtStringGrid::FixedEditChange(TObject* Sender)
{
    if (OnEditChange)
        OnEditChange(this, FFixedCellEdit.Col, FFixedCellEdit.Row, static_cast<TWinControl*>(Sender)->Text());
}

void TExtStringGrid::StartFixedCellEdit(int ACol, int ARow)
{
    // An already open header editor must end its edit first; if StopEdit refuses, the new edit is
    // not started.
    if (FFixedCellEdit.Edit && FFixedCellEdit.Edit->Visible() && !FFixedCellEdit.Edit->StopEdit()) return;
    if (FFixedCellEdit.Combo && FFixedCellEdit.Combo->Visible() && !FFixedCellEdit.Combo->StopEdit()) return;
    bool canEdit = true;
    if (OnCanEditCell) OnCanEditCell(this, ARow, ACol, canEdit);
    if (!canEdit) return;
    FFixedCellEdit.Col = ACol;
    FFixedCellEdit.Row = ARow;
    const TMouseActions& mouse = *MouseActions();
    // Only column 0 takes FixedColsEditor; every other header cell, including cells in later fixed
    // columns, takes FixedRowsEditor.
    TGridFixedCellEditor kind = ACol == 0 ? mouse.FixedColsEditor : mouse.FixedRowsEditor;
    // The values are copied, so any change DoFixedEdit makes to the list holds for this edit only.
    TStringList values = *mouse.FixedComboValues();
    DoFixedEdit(ACol, ARow, kind, &values);

    // The bounds shrink by one pixel on each side: a cell at 0,0-80,20 gives 1,1-79,19.
    const TRect rect = InflateRect(CellRect(ACol, ARow), -1, -1);
    // The text is read and tagged by real column index, while the bounds come from the displayed
    // ACol.
    const int realCol = RealColIndex(ACol);
    TWinControl* editor = nullptr;
    if (kind == fceEdit) {
        TGridTransEdit* edit = EditTrans();
        edit->SetBoundsRect(rect);
        edit->SetText(Cells(realCol, ARow));
        edit->FCol = realCol;
        edit->FRow = ARow;
        editor = edit;
    } else {
        TGridTransCombo* combo = ComboTrans();
        combo->Items()->Assign(values);
        // fceComboEdit lets the user type freely; any other combo kind allows only picking from
        // the list.
        combo->SetStyle(kind == fceComboEdit ? csDropDown : csDropDownList);
        combo->SetBounds(rect.Left - 1, rect.Top - 1, rect.Width() + 1, rect.Height());
        combo->SetText(Cells(realCol, ARow));
        combo->FCol = realCol;
        combo->FRow = ARow;
        editor = combo;
    }
    editor->Show();
    if (editor->CanFocus()) editor->SetFocus();
}

bool TExtStringGrid::FixedCellEditAsked(TGridFixedCellEdit Click, TSelectedCell Place) const
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (displCol < 0 || displRow < 0 || Click == fceNone) return false;
    const TMouseActions& mouse = *MouseActions();
    return (displRow < FixedRows() && mouse.FixedRowsEdit == Click) ||
           (displCol < FixedCols() && mouse.FixedColsEdit == Click);
}

bool TExtStringGrid::PressFixedCellEdit(TMouseButton Button, int X, int Y)
{
    int col = -1, row = -1;
    MouseToCell(X, Y, col, row);
    // Any button other than left or right maps to fceNone, which FixedCellEditAsked always
    // refuses.
    const TGridFixedCellEdit click = Button == mbLeft ? fceLeftClick : Button == mbRight ? fceRightClick : fceNone;
    if (!FixedCellEditAsked(click, {TDisplCol(col), TDisplRow(row)})) return false;
    if (click == fceLeftClick) {
        const bool rowEdit = row < FixedRows() && MouseActions()->FixedRowsEdit == click;
        const TRect inner = InflateRect(CellRect(col, row), -kFixedEditSizingMargin, -kFixedEditSizingMargin);
        // A left press outside the cell shrunk by 4 pixels is left for sizing when sizing is on.
        // For a cell at x 0-80, the inner rect is 4-76, so a press at x 78 returns false.
        if (Options().Contains(rowEdit ? goColSizing : goRowSizing) && !PtInRect(inner, {X, Y})) return false;
    }
    StartFixedCellEdit(col, row);
    return true;
}
