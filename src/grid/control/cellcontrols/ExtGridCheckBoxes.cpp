/*
 * Adds, reads, sets and toggles cell check boxes, all kept as cell graphics. A box keeps its state
 * in one of four places: CellBoolean for plain boxes, CellCheckBoxState for tri-state boxes, the
 * cell text compared against the check texts for data and virtual boxes, and the row selection
 * flags for row check boxes. The getters and setters switch on the kind to reach the right place.
 * ToggleCheckBoxCell adds the user lock test, undo history, the change event and group checking on
 * top.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/Grouping.h"

// Check boxes in cells. Rows are display rows throughout, hidden rows or not: a hidden row
// is out of the grid and its check box is out of reach until it is shown again.

namespace {

// These are the kinds that take a click as a check box; radio buttons are not among them.
constexpr std::initializer_list<TCellType> CheckBoxKinds = {ctCheckBox, ctDataCheckBox, ctVirtCheckBox,
                                                            ctRowCheckBox, ctTriStateCheckBox};

bool IsCheckBoxKind(TCellType Kind)
{
    return std::find(CheckBoxKinds.begin(), CheckBoxKinds.end(), Kind) != CheckBoxKinds.end();
}

// These kinds keep their state as the cell text rather than in a field of the graphic.
bool IsTextStateKind(TCellType Kind) { return Kind == ctDataCheckBox || Kind == ctVirtCheckBox; }

} // namespace

void TExtStringGrid::CheckCheckBoxCell(TShownCell Cell) const
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    // Throws rather than returning quietly, unlike CreateCellGraphic.
    if (col < 0 || row < 0 || col >= TotalColCount() || row >= TotalRowCount())
        throw Exception("Invalid cell");
}

TCellVAlign TExtStringGrid::CheckBoxVAlign() const
{
    // Boxes follow the grid's vertical text alignment; anything that is not centre or bottom goes
    // to the top.
    switch (VAlignment) {
    case vtaCenter:
        return vaCenter;
    case vtaBottom:
        return vaBottom;
    default:
        return vaTop;
    }
}

std::string TExtStringGrid::CheckText(TShownCell Cell, bool Checked)
{
    std::string text;
    if (Checked)
        GetCheckTrue(Cell.Col.Index(), Cell.Row.Index(), text);
    else
        GetCheckFalse(Cell.Col.Index(), Cell.Row.Index(), text);
    return text;
}

// Only an exact match with the true text counts as checked. Any other text, empty included, reads
// as unchecked.
bool TExtStringGrid::IsCheckTrue(TShownCell Cell) { return CellAt(Cell) == CheckText(Cell, true); }

bool TExtStringGrid::UserMayToggle(TShownCell Cell, bool FromUser, bool AlwaysActive)
{
    // Calls from code always pass; only user clicks are put to UserWrites().TakesClick.
    return !FromUser || UserWrites().TakesClick(Cell, AlwaysActive);
}

void TExtStringGrid::AddCheckBox(int ACol, int ARow, bool State, bool Data)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    CheckCheckBoxCell(cell);
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->SetCheckBox(State, Data, true, haBeforeText, CheckBoxVAlign());
    if (!Data) return;
    const std::string text = Cells(ACol, ARow);
    // A data box keeps text that is already a check text. Any other text, empty included, is
    // replaced by the text for State.
    if (text != CheckText(cell, true) && text != CheckText(cell, false))
        SetCells(ACol, ARow, CheckText(cell, State));
}

void TExtStringGrid::AddCheckBox(int ACol, int ARow, TCheckBoxState State)
{
    CheckCheckBoxCell({TRealCol(ACol), TDisplRow(ARow)});
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetCheckBox(State, true, haBeforeText, CheckBoxVAlign());
}

TDisplRow TExtStringGrid::FirstCheckBoxRow() const
{
    // With CheckAllCheck the column's boxes start at row 0, fixed rows included; otherwise they
    // start below the fixed rows.
    return TDisplRow(MouseActions()->CheckAllCheck ? 0 : FixedRows());
}

// A node row's box shows the state of its group, so it starts as a tri-state box.
void TExtStringGrid::AddCheckBoxColumn(int ACol, bool DefaultState, bool DataCheckBox)
{
    for (int r = FirstCheckBoxRow().Index(); r < RowCount(); ++r) {
        // Summary rows get no box.
        if (IsSummary(r)) continue;
        if (IsNode(r))
            AddCheckBox(ACol, r, cbUnchecked);
        else
            AddCheckBox(ACol, r, DefaultState, DataCheckBox);
    }
}

void TExtStringGrid::AddTriStateCheckBoxColumn(int ACol, TCheckBoxState State)
{
    for (int r = FirstCheckBoxRow().Index(); r < RowCount(); ++r)
        AddCheckBox(ACol, r, State);
}

void TExtStringGrid::RemoveCheckBox(int ACol, int ARow)
{
    const TCellType kind = GetCellType(ACol, ARow);
    // Virtual and row check boxes are left in place; only the kinds AddCheckBox makes are removed.
    if (kind == ctCheckBox || kind == ctDataCheckBox || kind == ctTriStateCheckBox)
        RemoveCellGraphic(ACol, ARow);
}

void TExtStringGrid::RemoveCheckBoxColumn(int ACol)
{
    for (int r = FirstCheckBoxRow().Index(); r < RowCount(); ++r)
        if (HasCheckBox(ACol, r)) RemoveCheckBox(ACol, r);
}

bool TExtStringGrid::HasCheckBox(int ACol, int ARow) const
{
    return HasCellTypeIn(ACol, ARow, CheckBoxKinds);
}

bool TExtStringGrid::HasDataCheckBox(int ACol, int ARow) const
{
    // These kinds keep their state outside the graphic, in the cell text or in the row selection.
    return HasCellTypeIn(ACol, ARow, {ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox});
}

bool TExtStringGrid::GetCheckBoxState(int ACol, int ARow, bool& State)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    // Tri-state boxes give false here; the TCheckBoxState overload reads them.
    switch (graphic->CellType) {
    case ctCheckBox:
    case ctRowCheckBox:
        State = graphic->CellBoolean;
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        State = IsCheckTrue({TRealCol(ACol), TDisplRow(ARow)});
        return true;
    default:
        return false;
    }
}

bool TExtStringGrid::GetCheckBoxState(int ACol, int ARow, TCheckBoxState& State)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (graphic && graphic->CellType == ctTriStateCheckBox) {
        State = graphic->CellCheckBoxState;
        return true;
    }
    bool checked = false;
    if (!GetCheckBoxState(ACol, ARow, checked)) return false;
    State = BoolToCheckBoxState(checked);
    return true;
}

bool TExtStringGrid::IsChecked(int ACol, int ARow)
{
    bool checked = false;
    return GetCheckBoxState(ACol, ARow, checked) && checked;
}

// The row check box of the header row stands for every normal row.
void TExtStringGrid::SetRowCheck(TDisplRow ADisplRow, bool Value)
{
    // A normal row sets its own flag. A fixed row sets the flag of every row below the fixed ones,
    // through RowFlagIndex so persistent selection is kept.
    if (ADisplRow >= TDisplRow(FixedRows())) {
        SetRowSelect(RowFlagIndex(ADisplRow), Value);
        return;
    }
    for (TDisplRow r(FixedRows()); r < TDisplRow(RowCount()); r = r + 1)
        SetRowSelect(RowFlagIndex(r), Value);
}

bool TExtStringGrid::SetCheckBoxState(int ACol, int ARow, bool State)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    switch (graphic->CellType) {
    // Only plain boxes repaint here. Text kinds change through SetCells and row boxes through the
    // selection. Tri-state boxes are refused.
    case ctCheckBox:
        graphic->CellBoolean = State;
        RepaintGraphicCell(cell);
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        SetCells(ACol, ARow, CheckText(cell, State));
        return true;
    case ctRowCheckBox:
        SetRowCheck(TDisplRow(ARow), State);
        return true;
    default:
        return false;
    }
}

bool TExtStringGrid::SetCheckBoxState(int ACol, int ARow, TCheckBoxState State)
{
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctTriStateCheckBox) return false;
    graphic->CellCheckBoxState = State;
    RepaintGraphicCell({TRealCol(ACol), TDisplRow(ARow)});
    return true;
}

bool TExtStringGrid::ApplyCheckBoxState(int ACol, int ARow, bool Value)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    // Tri-state boxes are refused, as are cells without a box.
    if (!graphic || graphic->CellType == ctTriStateCheckBox) return false;
    bool before = false;
    if (!GetCheckBoxState(ACol, ARow, before)) return false;
    // Text kinds are always rewritten, so any text becomes a check text even when the state stays.
    // For example, text "x" reads unchecked, and applying false writes the false text without an
    // event.
    if (IsTextStateKind(graphic->CellType))
        SetCells(ACol, ARow, CheckText({TRealCol(ACol), TDisplRow(ARow)}, Value));
    else if (before != Value)
        SetCheckBoxState(ACol, ARow, Value);
    // The change event fires only when the state actually changed.
    if (before != Value) DoCheckBoxChange(ACol, ARow, Value);
    return true;
}

void TExtStringGrid::CheckAll(int ACol)
{
    // Starts below the fixed rows, so header boxes keep their state. Rows without a box are passed
    // over, since ApplyCheckBoxState returns false for them.
    for (int r = FixedRows(); r < RowCount(); ++r)
        ApplyCheckBoxState(ACol, r, true);
}

void TExtStringGrid::UnCheckAll(int ACol)
{
    for (int r = FixedRows(); r < RowCount(); ++r)
        ApplyCheckBoxState(ACol, r, false);
}

namespace {

// The cycle of a tri-state box outside node rows: unchecked, grayed, checked.
TCheckBoxState NextTriState(TCheckBoxState State)
{
    switch (State) {
    case cbUnchecked:
        return cbGrayed;
    case cbChecked:
        return cbUnchecked;
    default:
        return cbChecked;
    }
}

} // namespace

// A merged block shows the box of its base cell, whatever row of it the user stands on: the
// toggle is the base cell's, whose state the history keeps.
bool TExtStringGrid::ToggleCheckBoxCell(int ACol, int ARow, bool FromUser)
{
    if (IsMergedNonBaseCell(ACol, ARow)) {
        const TPoint base = BaseCell(ACol, ARow);
        return ToggleCheckBoxCell(base.X, base.Y, FromUser);
    }
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    // Radio buttons and other graphics are not toggled here.
    if (!graphic || !IsCheckBoxKind(graphic->CellType)) return false;
    if (!UserMayToggle(cell, FromUser, ControlLook()->CheckAlwaysActive)) return false;

    bool newState = false;
    switch (graphic->CellType) {
    case ctCheckBox:
        graphic->CellBoolean = !graphic->CellBoolean;
        newState = graphic->CellBoolean;
        break;
    case ctRowCheckBox:
        // The row's selection is the state: the cell text is no part of it.
        newState = !graphic->CellBoolean;
        SetRowCheck(TDisplRow(ARow), newState);
        break;
    case ctTriStateCheckBox:
        // A node's box checks or clears its whole group: it never turns grayed by a click.
        if (Grouping()->AutoCheckGroup && IsNode(ARow))
            graphic->CellCheckBoxState = graphic->CellCheckBoxState == cbChecked ? cbUnchecked : cbChecked;
        else
            graphic->CellCheckBoxState = NextTriState(graphic->CellCheckBoxState);
        newState = graphic->CellCheckBoxState == cbChecked;
        break;
    default: {
        // The raw stored text is kept before the write so the history can restore it.
        const std::string stored = GridCells(ACol, ARow);
        // Any text but the true text flips to checked, so an empty cell becomes the true text.
        newState = Cells(ACol, ARow) != CheckText(cell, true);
        SetCells(ACol, ARow, CheckText(cell, newState));
        // Only a state kept as the cell text can be undone as a text change. The toggle asked
        // its own lock (CheckAlwaysActive may open it).
        UserWrites().Record(cell, stored);
        break;
    }
    }
    // The order is: repaint, then the change event, then group checking with the new state.
    RepaintGraphicCell(cell);
    DoCheckBoxChange(ACol, ARow, newState);
    if (Grouping()->AutoCheckGroup) CheckGroup(cell, newState);
    return true;
}

void TExtStringGrid::DoCheckBoxClick(int ACol, int ARow, bool State)
{
    if (OnCheckBoxClick) OnCheckBoxClick(this, ACol, ARow, State);
}

// Without PreciseCheckBoxCheck the whole cell is the check box.
bool TExtStringGrid::IsInCheckBox(int ACol, int ARow, int X, int Y)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    // Radio buttons count here too, though they are not toggled as check boxes.
    if (!graphic || !(IsCheckBoxKind(graphic->CellType) || graphic->CellType == ctRadioButton)) return false;
    if (!MouseActions()->PreciseCheckBoxCheck) return true;

    const int size = ControlLook()->CheckSize();
    const TRect r = CellRect(DisplColIndex(ACol), ARow);
    int top = r.Top + 2;
    // The vertical place comes from the graphic's own alignment, centred by integer halves.
    if (graphic->CellVAlign == vaBottom) top = r.Bottom - size - 2;
    if (graphic->CellVAlign == vaCenter) top = r.Top + (r.Height() - size) / 2;
    TAlignment hAlign = taLeftJustify;
    TVAlignment vAlign = vtaTop;
    // The alignment the box is painted with: the cell's properties count, not only the hook.
    GetCellAlignmentEx(ACol, ARow, hAlign, vAlign);
    int left = r.Left + 2;
    // Right aligned, the box sits left of the text: right edge 100, size 13 and text width 30 give
    // left 55.
    if (hAlign == taRightJustify) {
        left = r.Right - size - 2;
        const std::string text = Cells(ACol, ARow);
        if (!text.empty()) left -= Canvas()->TextWidth(text);
    } else if (hAlign == taCenter) {
        left = r.Left + (r.Width() - size) / 2;
    }
    // The box is half-open: the pixel at left + size is outside it.
    return X >= left && X < left + size && Y >= top && Y < top + size;
}
