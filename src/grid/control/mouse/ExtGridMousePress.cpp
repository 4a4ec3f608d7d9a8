/*
 * MouseDown routes each press by button and double-click flag to DoubleClickPress, LeftPress,
 * RightPress or LibraryPress, inside one undo step and after PushFixedCell marks the fixed cell
 * under the pointer. LeftPress offers the press to a chain of handlers in a fixed order: selection
 * resizer, cell selector, fixed sizing, cell controls, disjunct picks, anchors, header selection,
 * check boxes. Most of them end the press when they take it. Otherwise the press falls through to
 * LibraryPress, which wraps the base grid's own press. LibraryPress switches goEditing around that
 * press for range-select-and-edit and mirrors the new current cell to a synced grid. FMousePress
 * is told of presses so that Click and DblClick each report once.
 */
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SyncGrid.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "platform/ui/Capture.h"

// What a press does, decided by where it lands: sizing a fixed column, a header selection,
// a check box, a link, a direct edit, or the base grid's own selection and editing.

namespace {

// A press this near a header cell's side border sizes the column instead of clicking it.
constexpr int kSizingBorder = 4;

} // namespace

void TExtStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A press is one user action: the edit it ends and the verdict on its value are one
    // undo step.
    const TUndoStep step(UndoRedo());
    // Capture is read before any handler runs, so the check after the dispatch can tell whether
    // the press lost capture along the way.
    const bool held = MouseCapture();
    // Paired with PushFixedCell(X, Y, false) in MouseUp.
    PushFixedCell(X, Y, true);
    // The double-click test comes first because a double click also arrives as a left press;
    // tested the other way round, it would reach LeftPress.
    if (Button == mbLeft && Shift.Contains(ssDouble))
        DoubleClickPress(Shift, X, Y);
    else if (Button == mbLeft)
        LeftPress(Shift, X, Y);
    else if (Button == mbRight)
        RightPress(Shift, X, Y);
    else
        LibraryPress(Button, Shift, X, Y);
    // A modal window that the press raised (a message on the value its edit ended) took the
    // release, but the press went on after it closed and may hold a line to move: it ends
    // now, as it would have ended had the window opened while the button was held.
    if (held && !MouseCapture()) Perform(WM_CANCELMODE);
}

// Wraps the base grid's press with the extra behaviour of single-click range-select-and-edit mode,
// fixed-cell drop-downs and edits, and selection syncing.
void TExtStringGrid::LibraryPress(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TMouseActions& ma = *MouseActions();
    // In this mode a press on the current cell switches editing on and shows the editor, and a
    // Shift press on another cell while editing switches editing off, so the base grid extends a
    // range instead of editing.
    if (ma.RangeSelectAndEdit && Button == mbLeft && !ma.EditOnDblClickOnly()) {
        int col = -1, row = -1;
        MouseToCell(X, Y, col, row);
        bool canEdit = true;
        // canEdit starts true and only IsReadOnlyCell can clear it; a press off the cells (index
        // -1) skips the check.
        if (col >= 0 && row >= 0) IsReadOnlyCell(RealColIndex(col), row, canEdit);
        const bool editing = Options().Contains(goEditing);
        if (col == Col() && row == Row() && !editing && canEdit) {
            // goEditing must be set before the base press so that the base grid treats the press
            // as one on an editable cell.
            ApplyOptions(Options() + TGridOptions{goEditing});
            TBaseGrid::MouseDown(Button, Shift, X, Y);
            ShowEditor();
            return;
        }
        if ((col != Col() || row != Row()) && editing && Shift.Contains(ssShift)) {
            ApplyOptions(Options() - TGridOptions{goEditing});
            TBaseGrid::MouseDown(Button, Shift, X, Y);
            return;
        }
    }
    // A drop-down in a fixed cell takes the left press before the base grid sees it.
    if (Button == mbLeft && PressFixedDropDown(X, Y)) return;
    TBaseGrid::MouseDown(Button, Shift, X, Y);
    // The base press runs first so that Col() and Row() already hold the new cell when the
    // fixed-cell edit and the synced grid read them.
    if (PressFixedCellEdit(Button, X, Y)) return;
    if (TStringGrid* other = SyncGrid()->Grid()) {
        // The other grid follows only along the axes that SyncGrid switches on.
        if (SyncGrid()->SelectionColumn) other->SetCol(Col());
        if (SyncGrid()->SelectionRow) other->SetRow(Row());
    }
}

// True only for a press in a fixed row while goColSizing is set, within kSizingBorder pixels of
// either side; e.g. with Left=100 and Right=180, X=102 gives 2 < 4 and counts, while X=140 does
// not.
bool TExtStringGrid::OnHeaderSizingBorder(TSelectedCell Place, int X) const
{
    if (Place.Row >= TDisplRow(FixedRows()) || !Options().Contains(goColSizing)) return false;
    const TRect r = CellRect(Place.Col.Index(), Place.Row.Index());
    return X - r.Left < kSizingBorder || r.Right - X < kSizingBorder;
}

void TExtStringGrid::LeftPress(TShiftState Shift, int X, int Y)
{
    // The press is registered before any early return below, so the Release and ClickDone that
    // LeftRelease sends always follow a Press.
    FMousePress.Press();
    if (PressSelectionResizer(Shift, X, Y)) return;
    // Taken before any handler changes the selection; the Shift paths in DisjunctPress and
    // PressHeaderSelection extend from it.
    const TGridRect oldSel = Selection();
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    TMouseActions& ma = *MouseActions();
    // In range-select-and-edit mode, a press outside the current selection drops editing, so the
    // press starts a new selection rather than an edit.
    if (Options().Contains(goEditing) && ma.RangeSelectAndEdit && !oldSel.Contains(ACol, ARow))
        ApplyOptions(Options() - TGridOptions{goEditing});

    bool allow = true;
    // The handler can cancel the whole press; it receives the row before the column.
    if (OnCanClickCell) OnCanClickCell(this, ARow, ACol, allow);
    if (!allow) return;
    if (FCellSelectorMode) {
        CellSelectorClick(ACol, ARow);
        return;
    }
    PressDisjunctCells(Shift, {TDisplCol(ACol), TDisplRow(ARow)});
    SetIncrSearchText("");
    FHeaderMove.Mark(-1, -1);
    FPushedCellButton = {-1, -1};
    FOldKeepLeftCol = LeftCol();
    // Colclicked/Rowclicked are read a few pixels up and left of the pointer, so they name the
    // cell whose right or bottom border is close by. For a column spanning 100..200, X=203 lands
    // in the next column, but X-5=198 names this one. The header row shifts only X and the first
    // column only Y.
    if (ARow == 0)
        MouseToCell(X - 5, Y, Colclicked, Rowclicked);
    else if (ACol == 0)
        MouseToCell(X, Y - 4, Colclicked, Rowclicked);
    else
        MouseToCell(X - 5, Y - 4, Colclicked, Rowclicked);
    Clickposx = X;
    Clickposy = Y;
    const bool valid = ACol >= 0 && ARow >= 0;
    const bool fixedPos = valid && (ARow < FixedRows() || ACol < FixedCols());
    // A press off the cells closes the editor and, unless FixedRowAlways, still gives the base
    // grid its press.
    if (!valid) {
        HideInplaceEdit();
        if (!FixedRowAlways) LibraryPress(mbLeft, Shift, X, Y);
        return;
    }
    // A press on part of a merged cell works on its shown base cell. clickedCol/clickedRow keep
    // the cell actually hit, for OnClickCell and the cell controls.
    const TSelectedCell base = ShownBaseCell({TDisplCol(ACol), TDisplRow(ARow)});
    const int clickedCol = ACol, clickedRow = ARow;
    ACol = base.Col.Index();
    ARow = base.Row.Index();
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    const TSelectedCell clicked{TDisplCol(clickedCol), TDisplRow(clickedRow)};
    const TRect rect = CellRect(ACol, ARow);
    if (MouseActions()->CaretPositioning) LButFlg = true;
    if (PressFixedSizing(X, Y)) return;
    // A cell IsFixed reports as fixed although it lies in the normal area, as opposed to fixedPos,
    // which lies in the fixed rows or columns.
    const bool declFixed = IsFixed(ACol, ARow) && !fixedPos;
    // A header press closes the editor; a value the application refused keeps it open instead.
    if (fixedPos || declFixed) {
        // A false result means the application refused the edited value; the press then stops
        // here.
        if (!EndEditMovingOn()) return;
        HideInplaceEdit();
    }
    if ((fixedPos || declFixed) && FixedAsButtons) PushFixedButton(place, X);
    const int realCol = RealColIndex(ACol);
    // This only records which half of a drawn spin button was hit and never ends the press.
    PressDrawnSpinButton(ShownCellAt(place), rect, X, Y);
    if (PressCellControl(Shift, place, clicked, X, Y)) return;

    // A press on a merged cell's other parts selects the merged block through its base cell.
    int pressX = X, pressY = Y;
    // The press point moves 2 px inside the base cell's top-left corner so the base grid selects
    // from the base cell; with an OnMouseDown handler the real coordinates are kept.
    if (IsShownMergedCell(place) && !IsFixed(ACol, ARow) && !OnMouseDown) {
        pressX = rect.Left + 2;
        pressY = rect.Top + 2;
    }
    // The pointer's offset from the bottom-right corner of the Colclicked cell; in the example
    // above, X=203 against Right=200 gives Clickposdx=3.
    if (Colclicked >= 0 && Rowclicked >= 0) {
        const TRect edge = CellRect(Colclicked, Rowclicked);
        Clickposdx = X - edge.Right;
        Clickposdy = Y - edge.Bottom;
    } else {
        Clickposdx = Clickposdy = 0;
    }
    bool done = false;
    // Only DisjunctPress's Shift path sets Done, after it has already made the selection itself.
    DisjunctPress(Shift, place, oldSel, done);
    if (done) return;
    if (PressAnchor(clicked, X, Y)) return;

    FHeaderMove.End();
    if (PressHeaderSelection(Shift, place, oldSel)) return;
    // heldLine is the column for a press in the header row, the row for a press in the fixed
    // column, and -1 for the corner or a normal cell; the offset inside the cell goes along with
    // it.
    int heldLine = -1;
    if (ARow < FixedRows() && ACol >= FixedCols()) heldLine = ACol;
    if (ACol < FixedCols() && ARow >= FixedRows()) heldLine = ARow;
    FHeaderMove.Press(heldLine, {X - rect.Left, Y - rect.Top});

    // canEdit starts from goEditing or range-select-and-edit mode; IsReadOnlyCell can then clear
    // it.
    bool canEdit = Options().Contains(goEditing) || ma.RangeSelectAndEdit;
    IsReadOnlyCell(realCol, ARow, canEdit);
    if (PressCheckBox(place, X, Y, canEdit)) return;

    // An always-visible drop-down opens on a single press, even where editing waits for a
    // double click.
    const bool normalCell = !fixedPos && !declFixed;
    const bool isCombo = normalCell && ControlLook()->DropDownAlwaysVisible() && HasCombo(realCol, ARow);
    // Direct editing needs a normal, editable cell (or a combo waiting for a double click) with
    // DirectEdit on or a combo shown, and the cell must not hold a control.
    const bool directEdit = normalCell && (canEdit || (ma.EditOnDblClickOnly() && isCombo)) &&
                            (ma.DirectEdit || isCombo) && !IsControlCell(realCol, ARow);
    // The open editor closes through the verdict on its value; a refused value keeps it
    // open on its cell, and the press opens no editor elsewhere.
    if (directEdit) {
        if (!EndEditMovingOn()) return;
        HideInplaceEdit();
        SetFocus();
    }
    const TGridRect now = Selection();
    // onSel is true only when the selection is exactly this one cell.
    const bool onSel = now.Left == ACol && now.Right == ACol && now.Top == ARow && now.Bottom == ARow;
    // A press that starts a range in a cell that cannot be edited drops editing; gsSelecting is
    // set at the very end so that dragging extends the range.
    const bool startRange = !onSel && ma.RangeSelectAndEdit && !IsFixed(ACol, ARow) && !canEdit;
    if (startRange) ApplyOptions(Options() - TGridOptions{goEditing});

    // Declared-fixed cells report the click and stop. The floating footer's row, in fixed-last-row
    // style, does not report.
    if (declFixed) {
        const bool footerRow = FloatingFooter()->Visible() &&
                               FloatingFooter()->FooterStyle() == fsFixedLastRow && ARow == RowCount() - 1;
        if (!footerRow && OnClickCell) OnClickCell(this, clickedRow, clickedCol);
        return;
    }
    if (!SelectionHidden()) {
        // AlwaysEdit is switched off only for the base press and restored straight after it.
        const bool alwaysEdit = Navigation()->AlwaysEdit;
        Navigation()->AlwaysEdit = false;
        LibraryPress(mbLeft, Shift, pressX, pressY);
        Navigation()->AlwaysEdit = alwaysEdit;
    }
    // A press on a header sizing border starts sizing, so it is not reported as a cell click.
    if (!OnHeaderSizingBorder(place, X) && OnClickCell) OnClickCell(this, clickedRow, clickedCol);
    if (OnCellValidate) {
        // The value before any edit is stored so that OnCellValidate can compare against it.
        FEntered = false;
        StoreOldCellValue(Col(), Row());
    }
    // inside means at least kSizingBorder from both side borders; with Left=100 and Right=180 that
    // is X from 104 to 176.
    const bool inside = X - rect.Left >= kSizingBorder && rect.Right - X >= kSizingBorder;
    if (IsShownMergedCell(place) && !IsFixed(ACol, ARow) && (onSel || ma.DirectEdit) && canEdit)
        SetEditorMode(true);
    else if (inside && directEdit) {
        // goEditing is added so that a combo in double-click-only mode still opens on this single
        // press.
        if (ma.EditOnDblClickOnly() && isCombo && !Options().Contains(goEditing)) {
            ApplyOptions(Options() + TGridOptions{goEditing});
            SetFocus();
        }
        DirectEditCell(place);
    }
    if (startRange) SetGridState(gsSelecting);
}

// A fixed column's right border (or a fixed row's bottom border) under the pointer starts
// sizing it; the release applies the new size.
bool TExtStringGrid::PressFixedSizing(int X, int Y)
{
    // Never at design time. The Over flags come from FFixedEdges, and a border is held only when
    // fixed columns or rows exist.
    if (ComponentState().Contains(csDesigning)) return false;
    if (FFixedEdges.Col().Over && FixedCols() > 0) {
        FFixedEdges.Hold(true, FixedBorderAt(true, X), X);
        return true;
    }
    if (FFixedEdges.Row().Over && FixedRows() > 0) {
        FFixedEdges.Hold(false, FixedBorderAt(false, Y), Y);
        return true;
    }
    return false;
}

void TExtStringGrid::DisjunctPress(TShiftState Shift, TSelectedCell Place, const TGridRect& OldSel,
                                   bool& Done)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    TMouseActions& ma = *MouseActions();
    // Column 0 in hotmail mode is left to its check box. row is the real row index when
    // RowSelectPersistent, and the display row otherwise.
    if (ma.DisjunctRowSelect() && displRow >= FixedRows() && !(displCol == 0 && ma.HotmailRowSelect())) {
        const int row = ma.RowSelectPersistent ? RealRowIndex(displRow) : displRow;
        if (Shift.Contains(ssShift)) {
            // With Shift, the base press runs at the stored click point; the selection then spans
            // from the pressed cell to the old selection's top-left corner.
            LibraryPress(mbLeft, Shift, Clickposx, Clickposy);
            SetSelection({displCol, displRow, OldSel.Left, OldSel.Top});
            Done = true;
            return;
        }
        if (Shift.Contains(ssCtrl) || ma.DisjunctRowSelectNoCtrl) {
            // When the pressed row is already picked, FMousePress notes it, and LeftRelease asks
            // TakeOutOfPick before taking the row out.
            if (RowSelect(row)) FMousePress.PressedOnPicked();
        } else {
            FMousePress.KeepPickLook();
            // A plain press clears every row pick, unless Alt is held.
            if (!Shift.Contains(ssAlt)) ClearRowSelect();
        }
    }
    if (ma.DisjunctColSelect() && displCol >= FixedCols()) {
        // Column picks always need Ctrl; without it every column pick is cleared.
        if (Shift.Contains(ssCtrl) && ColSelect(displCol)) {
            FMousePress.PressedOnPicked();
        } else {
            FMousePress.KeepPickLook();
            ClearColSelect();
        }
    }
}

bool TExtStringGrid::PressHeaderSelection(TShiftState Shift, TSelectedCell Place, const TGridRect& OldSel)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    TMouseActions& ma = *MouseActions();
    const bool range = Options().Contains(goRangeSelect);
    TGridRect sel;
    // Three cases: the corner selects all normal cells, a row header selects rows, and a column
    // header selects columns. Each needs its MouseSelectMode, and any other press returns false.
    if (displRow < FixedRows() && displCol < FixedCols() && ma.AllSelect && range &&
        MouseSelectMode() == msAll) {
        SetFocus();
        sel = {FixedCols(), FixedRows(), ColCount() - 1, RowCount() - 1};
        BeforeSelectAll(sel);
    } else if (displCol < FixedCols() && displRow >= FixedRows() && ma.RowSelect &&
               MouseSelectMode() == msRow) {
        if (Options().Contains(goEditing)) SetFocus();
        // With Shift the rows run from the old selection's top to the pressed row; this can leave
        // Top below Bottom.
        sel = {FixedCols(), Shift.Contains(ssShift) ? OldSel.Top : displRow, ColCount() - 1, displRow};
        FMousePress.StartLineSelect(displRow);
    } else if (displRow < FixedRows() && displCol >= FixedCols() && ma.ColSelect && range &&
               MouseSelectMode() == msColumn) {
        SetFocus();
        // With Shift the columns run to the far side of the old selection.
        int from = displCol, to = displCol;
        // E.g. with an old selection over columns 3..5, a Shift press on column 1 gives 1..5 and
        // one on column 7 gives 3..7.
        if (Shift.Contains(ssShift) && displCol < OldSel.Left)
            to = OldSel.Right;
        else if (Shift.Contains(ssShift))
            from = OldSel.Left;
        sel = {from, FixedRows(), to, RowCount() - 1};
        FMousePress.StartLineSelect(displCol);
    } else {
        return false;
    }
    // E.g. with an old top of 8 and a press on row 4, the rows 8..4 become 4..8.
    if (sel.Top > sel.Bottom) std::swap(sel.Top, sel.Bottom);
    SetSelection(sel);
    DoExit();
    return true;
}

// Check boxes and radio buttons answer a press on their box in every row, headers too.
bool TExtStringGrid::PressCheckBox(TSelectedCell Place, int X, int Y, bool CanEdit)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const int realCol = ToRealCol(Place.Col).Index();
    TMouseActions& ma = *MouseActions();
    const bool hotmail = displCol == 0 && ma.HotmailRowSelect();
    // The box reacts when the cell can be edited, when CheckAlwaysActive is on, or in hotmail
    // column 0; otherwise the press passes on.
    const bool active = CanEdit || ControlLook()->CheckAlwaysActive || hotmail;
    const bool isRadio = HasRadioButton(realCol, displRow);
    if (!active || !(HasCheckBox(realCol, displRow) || isRadio) || !IsInCheckBox(realCol, displRow, X, Y))
        return false;
    HideInplaceEdit();
    // The box clicked and the boxes it checks with it are one step of the history.
    const TUndoStep step(UndoRedo());
    SetFocus();
    const int realRow = RealRowIndex(displRow);
    if (isRadio) {
        ToggleCheckBoxColumn(realCol, displRow, true);
        if (OnRadioButtonClick) OnRadioButtonClick(this, realCol, displRow);
    } else {
        ToggleCheckBoxCell(realCol, displRow, true);
    }
    // The row is marked modified and its column 0 repainted.
    if (ShowModified()->Enabled) {
        SetRowModified(displRow, true);
        RepaintCell(0, displRow);
    }
    if (hotmail) {
        // In hotmail mode the box also toggles the row's pick; un-picking the current row hides
        // the selection.
        SetRowSelect(realRow, !RowSelect(realRow));
        if (displRow == Row() && !RowSelect(realRow)) HideSelection();
    }
    // The check box reads take the display row, like the toggle above.
    bool state = false;
    GetCheckBoxState(realCol, displRow, state);
    // The current cell moves only for normal cells and only when AlwaysEdit is off.
    if (!Navigation()->AlwaysEdit && displCol >= FixedCols() && displRow >= FixedRows())
        MoveCurrentCell(displCol, displRow);
    DoCheckBoxClick(displCol, displRow, state);
    // A header box with CheckAllCheck copies its new state to every row between the fixed rows and
    // the footers; with RowCount=10, FixedRows=1 and FixedFooters=1 that is rows 1 to 8.
    if (displRow < FixedRows() && ma.CheckAllCheck) {
        for (int r = FixedRows(); r < RowCount() - FixedFooters; ++r) {
            if (ma.HotmailRowSelect())
                SetRowSelect(r, state);
            else
                UserWrites().Click({TRealCol(realCol), TDisplRow(r)}, ControlLook()->CheckAlwaysActive,
                                   [&] { SetCheckBoxState(realCol, r, state); });
        }
        Invalidate();
    }
    if (OnMouseDown) OnMouseDown(this, mbLeft, {}, X, Y);
    // Click reports only when FMousePress says a click is due.
    Click();
    return true;
}

void TExtStringGrid::DirectEditCell(TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    bool allow = true;
    // All three handlers run and share allow, so a veto from any of them stops the edit.
    if (displRow != Row() && OnRowChanging) OnRowChanging(this, Row(), displRow, allow);
    if (displCol != Col() && OnColChanging) OnColChanging(this, Col(), displCol, allow);
    if ((displRow != Row() || displCol != Col()) && OnCellChanging)
        OnCellChanging(this, Row(), Col(), displRow, displCol, allow);
    if (!allow) return;
    SetSelection({displCol, displRow, displCol, displRow});
    StoreOldCellValue(RealColIndex(displCol), displRow);
    SetEditorMode(true);
}

void TExtStringGrid::DoubleClickPress(TShiftState Shift, int X, int Y)
{
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    // A double click past the last column counts as one in the last column's header, unless
    // FixedRowAlways, which passes it straight to the base grid.
    if (ACol == -1) {
        if (FixedRowAlways) {
            LibraryPress(mbLeft, Shift, X, Y);
            FMousePress.AwaitDblClick();
            return;
        }
        ACol = ColCount() - 1;
        ARow = 0;
    }
    const TMouseActions& ma = *MouseActions();
    if (ARow >= 0 && ARow < FixedRows() && Options().Contains(goColSizing) && ma.AutoSizeColOnDblClick) {
        const TRect r = CellRect(ACol, ARow);
        bool sized = false;
        // A left border sizes the column to the left and a right border sizes this one. With
        // FixedCols=1, a double click on column 1's left border sets FDblClk but sizes nothing.
        if (X - r.Left < kSizingBorder) {
            sized = FDblClk = true;
            if (ACol - 1 >= FixedCols()) AutoSizeColOnDblClick(TDisplCol(ACol - 1));
        } else if (r.Right - X < kSizingBorder && ACol >= FixedCols()) {
            sized = FDblClk = true;
            AutoSizeColOnDblClick(TDisplCol(ACol));
        }
        if (sized) {
            FForceSel = false;
            LibraryPress(mbLeft, Shift, X, Y);
            FMousePress.AwaitDblClick();
            return;
        }
    }
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    // The button's own press and release have answered already.
    if (ARow >= 0 && OnCellButton(place, {X, Y})) return;
    LibraryPress(mbLeft, Shift, X, Y);
    FMousePress.AwaitDblClick();
    // A cell holding a control answers the click itself.
    if (ARow >= 0 && IsControlCell(RealColIndex(ACol), ARow)) return;
    if (OnDblClickCell) OnDblClickCell(this, ARow, ACol);
    // Editing starts only for rows inside the grid; a fixed-cell edit can still start if
    // FixedCellEditAsked agrees.
    if (ARow >= 0) EditOnDoubleClick(place);
    FForceSel = false;
    if (FixedCellEditAsked(fceDblClick, place)) StartFixedCellEdit(ACol, ARow);
}

void TExtStringGrid::EditOnDoubleClick(TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    TMouseActions& ma = *MouseActions();
    if (!IsEditable(displCol, displRow)) return;
    // In double-click-only mode, RangeSelectAndEdit is forced on just while the editor opens, then
    // restored.
    if (ma.EditOnDblClickOnly()) {
        const bool rangeSelectAndEdit = ma.RangeSelectAndEdit;
        ma.RangeSelectAndEdit = true;
        ApplyOptions(Options() + TGridOptions{goEditing});
        StoreOldCellValue(RealColIndex(displCol), displRow);
        ShowInplaceEdit();
        ma.RangeSelectAndEdit = rangeSelectAndEdit;
    } else if (ma.RangeSelectAndEdit) {
        ApplyOptions(Options() + TGridOptions{goEditing});
        const TSelectedCell base = ShownBaseCell({TDisplCol(displCol), TDisplRow(displRow)});
        const TRect r = CellRect(base.Col.Index(), base.Row.Index());
        // Otherwise a synthetic press 4 px inside the base cell runs the full MouseDown path, now
        // with goEditing set; it opens a nested undo step.
        MouseDown(mbLeft, {}, r.Left + 4, r.Top + 4);
    }
}

void TExtStringGrid::AutoSizeColOnDblClick(TDisplCol ADisplCol)
{
    const int displCol = ADisplCol.Index();
    bool allow = true;
    // The handler can veto the sizing; OnEndColumnSize is heard only when the column was sized.
    if (OnColumnSize) OnColumnSize(this, displCol, allow);
    if (!allow) return;
    AutoSizeCol(displCol, 0);
    if (OnEndColumnSize) OnEndColumnSize(this, displCol);
}

void TExtStringGrid::RightPress(TShiftState Shift, int X, int Y)
{
    // The base grid sees every right press first.
    LibraryPress(mbRight, Shift, X, Y);
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    TMouseActions& ma = *MouseActions();
    const bool valid = ACol >= 0 && ARow >= 0;
    // Select-on-right-click ignores cells off the grid, fixed cells and cells already in a
    // disjunct cell pick.
    if (ma.SelectOnRightClick && valid && !IsFixed(ACol, ARow) &&
        !(ma.DisjunctCellSelect() && SelectedCells(ACol, ARow))) {
        const TSelectedCell shownBase = ShownBaseCell({TDisplCol(ACol), TDisplRow(ARow)});
        const TPoint base{shownBase.Col.Index(), shownBase.Row.Index()};
        // Without its own handler the right press selects as a left click would.
        if (!IsControlCell(RealColIndex(ACol), ARow)) {
            if (OnRightClickCell) {
                FocusCell(base.X, base.Y);
            } else {
                // Without OnRightClickCell, a synthetic left press and release run the whole
                // left-click path.
                MouseDown(mbLeft, {}, X, Y);
                MouseUp(mbLeft, {}, X, Y);
            }
        }
        if (!Selection().Contains(ACol, ARow)) {
            KeepingLeftCol(Navigation()->KeepHorizScroll, [&] { MoveCurrentCell(base.X, base.Y); });
        } else if (OnSelectCell) {
            bool canSelect = true;
            OnSelectCell(this, ACol, ARow, canSelect);
        }
        // Ctrl (or no-Ctrl mode) toggles the row pick; otherwise the row replaces the pick only
        // when at most one row is picked.
        if (ma.DisjunctRowSelect()) {
            if (Shift.Contains(ssCtrl) || ma.DisjunctRowSelectNoCtrl) {
                SetRowSelect(ARow, !RowSelect(ARow));
            } else if (RowSelectCount() <= 1) {
                ClearRowSelect();
                SetRowSelect(ARow, true);
            }
        }
    }
    // Fired for every right press, even one off the cells with -1 indices.
    if (OnRightClickCell) OnRightClickCell(this, ARow, ACol);
    // A link opens on a left press; the right press edits its text.
    if (URLShow && URLEdit && valid && IsUrlText(Cells(RealColIndex(ACol), ARow))) {
        MoveCurrentCell(ACol, ARow);
        ShowEditor();
    }
}

// Each press reports one click and each double click one double click, though the platform
// and the base grid both report them.
void TExtStringGrid::Click()
{
    // No click is reported while a column or row is being sized or a fixed border is held.
    const bool sizing = GridState() == gsColSizing || GridState() == gsRowSizing;
    if (!FMousePress.ClickDue(sizing || FFixedEdges.Held())) return;
    TBaseGrid::Click();
}

void TExtStringGrid::DblClick()
{
    if (!FMousePress.DblClickDue()) return;
    TBaseGrid::DblClick();
}
