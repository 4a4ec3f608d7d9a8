#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"

// Decides whether the focus may move to (ACol, ARow) and, on the way, switches editing on
// for a cell that may be edited and off for one that may not.
bool TExtStringGrid::SelectCell(int ACol, int ARow)
{
    const TGridRect S = Selection();
    const int oldCol = Col(), oldRow = Row();
    // The row indicator leaves the old row and marks the new one.
    const bool indicator = !FRowIndicator->Empty() && FixedCols() > 0;
    const auto repaintIndicator = [&] {
        if (!indicator) return;
        RepaintCell(0, oldRow);
        RepaintCell(0, ARow);
    };
    if (FForceSel) {
        repaintIndicator();
        return true;
    }
    if (!AsksCellRules()) return true;
    // The floating footer's own row never takes the focus.
    if (HasFooterRow() && TDisplRow(ARow) == FooterRow()) return false;
    if (ACol < 0 || ARow < 0) return false;
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    if (const auto block = ShownMergedBlock(place);
        block && block->Covers(place) && !Options().Contains(goRangeSelect)) {
        const int baseCol = block->First.Col.Index(), baseRow = block->First.Row.Index();
        MoveColRow(baseCol, baseRow, true, true);
        RepaintCell(baseCol, baseRow);
        if (MouseActions()->DirectEdit) ShowEditor();
        return false;
    }
    if (ACol == 0 && HasNodes() && !Options().Contains(goRowSelect)) return false;
    if (FUseEnabledRows && Navigation()->SkipDisabledRows && !RowEnabled(ARow)) return false;

    const int realCol = RealColIndex(ACol);
    std::string text = Cells(realCol, ARow);
    const bool editorOpen = EditorMode();
    // With the text editor focused, its own keys and focus loss validate; otherwise (a click
    // took the focus to the grid, or a special editor is open) the move validates here.
    const bool textEditorFocused = InplaceEditor() && InplaceEditor()->Focused();
    SwitchEditingFor({TDisplCol(ACol), TDisplRow(ARow)});
    // Closing the editor checks the current cell again, which keeps the edited text as the
    // cell's: a refused value must find the text from before editing still kept.
    const std::string cached = FEditSession.TextBefore();
    // The value passes the editor's gate before its editor closes: a refused one is never
    // stored, and keeps the editor on its cell.
    const bool refused = editorOpen && !EditorValueAccepted();
    if (editorOpen && !refused) {
        HideInplaceEdit();
        text = Cells(realCol, ARow);
    }

    bool allow = true;
    bool result;
    if (refused) {
        result = false;
        text = cached;
    } else if (editorOpen && !textEditorFocused) {
        result = ValidateCell(CurrentCell());
        CellChanging(ACol, ARow, allow);
        result = result && allow && TBaseGrid::SelectCell(ACol, ARow);
        if (!result) text = cached;
    } else {
        CellChanging(ACol, ARow, allow);
        if (IsFixedForFocus({TDisplCol(ACol), TDisplRow(ARow)}) || !allow)
            result = (allow && Options().Contains(goRowSelect)) || (FixedRowAlways && RowCount() == FixedRows());
        else
            result = TBaseGrid::SelectCell(ACol, ARow);
    }

    repaintIndicator();
    if (FISelect) FISelect->CellSelected(oldCol, ARow);
    RepaintSelectionAftermath({TDisplCol(oldCol), TDisplRow(oldRow)}, TDisplRow(ARow), S);
    if (!ComponentState().Contains(csLoading) && ARow != FSelectionState.ToldRow() && OnRowChanged) {
        OnRowChanged(this, FSelectionState.ToldRow(), ARow);
        FSelectionState.Told(ARow);
    }
    FEditSession.Keep(text);
    return result;
}

// The one rule every move of the current cell passes, by key, click or program: editing
// is on at a cell that may be edited and off at one that may not, so that no typed key,
// F2 or Enter opens an editor on a locked cell however the focus came there.
void TExtStringGrid::SwitchEditingFor(TSelectedCell Cell)
{
    const int realCol = RealColIndex(Cell.Col.Index()), row = Cell.Row.Index();
    bool can = Options().Contains(goEditing) || FEditDisable;
    IsReadOnlyCell(realCol, row, can);
    // A group's header row is the grouping's: what an editor opened there stored would go
    // with the row at UnGroup.
    if (can && UserWrites().MeetsGroupHeader({Cell.Col.Index(), row, Cell.Col.Index(), row})) can = false;
    if (can && MouseActions()->DirectEdit) {
        EditControl = DefaultEditor;
        if (IsCellEditorNone(realCol, row)) can = false;
    }
    if (MouseActions()->EditOnDblClickOnly()) can = false;
    if (can) {
        FEditDisable = false;
        if (!Options().Contains(goEditing)) {
            if (!EditorMode()) StoreOldCellValue(Cell.Col.Index(), row);
            TGridOptions options = Options();
            if (MouseActions()->RangeSelectAndEdit) options -= goRowSelect;
            ApplyOptions(options + goEditing);
        }
    } else if (Options().Contains(goEditing)) {
        EditMode = false;
        FEditDisable = true;
        ApplyOptions(Options() - goEditing);
        SetEditorMode(false);
    }
}

// Editing held off at a read-only cell is the grid's own doing, to be undone at the next cell
// that may be edited. Options the program chooses meanwhile are its word on editing, also
// where it reads the held options and sets them again: editing it left off stays off, and
// nothing the grid held comes back by itself.
void TExtStringGrid::OptionsChosen() { FEditDisable = false; }

// A selection set by program, or a grid that shrank around the current cell, puts it on a
// cell without asking SelectCell (nothing refuses such a move), but the cell it lands on
// passes the editing rule all the same. A cell outside the grid (a hidden selection) has none.
void TExtStringGrid::CurrentCellPlaced()
{
    if (AsksCellRules() && Col() >= 0 && Row() >= 0 && Col() < ColCount() && Row() < RowCount())
        SwitchEditingFor(FocusedPlace());
}

// The headers of the old and the new current cell, and the active row, show where the
// focus is; they follow it.
void TExtStringGrid::RepaintSelectionAftermath(TSelectedCell Old, TDisplRow ADisplRow, const TGridRect& S)
{
    const int oldCol = Old.Col.Index(), oldRow = Old.Row.Index();
    if (ActiveCellShow && FixedRows() > 0 && FixedCols() > 0) {
        RepaintCell(oldCol, FixedRows() - 1);
        RepaintCell(FixedCols() - 1, oldRow);
        RepaintCell(Col(), FixedRows() - 1);
        RepaintCell(FixedCols() - 1, ADisplRow.Index());
        if (S.Left != oldCol && S.Top != oldRow) {
            RepaintCell(S.Left, FixedRows() - 1);
            RepaintCell(FixedCols() - 1, S.Top);
        }
    }
    if (ActiveRowShow()) {
        RepaintRow(ADisplRow.Index());
        RepaintRow(S.Top);
    }
    if (SelectionRectangle) RepaintRect(S);
}

void TExtStringGrid::SetRow(int ARow)
{
    if (Col() < 0 || Col() >= ColCount()) MoveColRow(FixedCols(), ARow, true, true);
    TBaseGrid::SetRow(ARow);
    if (Row() != FSelectionState.ToldRow()) {
        if (OnRowChanged) OnRowChanged(this, FSelectionState.ToldRow(), Row());
        FSelectionState.Told(Row());
    }
    if (MouseActions()->DisjunctRowSelect()) SyncRowSelect(false);
}

void TExtStringGrid::SetSelection(const TGridRect& Value)
{
    TBaseGrid::SetSelection(Value);
    if (ActiveCellShow) {
        InvalidateRow(0);
        InvalidateCol(0);
    }
    if (ActiveRowShow()) RepaintRow(Value.Bottom);
    SelectionChanged(Value.Left, Value.Top, Value.Right, Value.Bottom);
}

void TExtStringGrid::SetTopRow(int Value)
{
    if (Value >= FixedRows() && Value <= RowCount() - 1) TBaseGrid::SetTopRow(Value);
}

void TExtStringGrid::ScreenToCell(TPoint pt, int& ACol, int& ARow) const
{
    const TPoint client = ScreenToClient(pt);
    MouseToCell(client.X, client.Y, ACol, ARow);
}

void TExtStringGrid::GotoCell(int ACol, int ARow)
{
    SetRow(ARow);
    SetCol(ACol);
}

// A program move of the focus leaves the edited cell the way a move SelectCell allows does:
// the value goes through validation into its own cell first, and a refused value keeps the
// focus and the editor on it.
void TExtStringGrid::FocusCell(int ACol, int ARow)
{
    if (!EndEditMovingOn()) return;
    SetSelection({ACol, ARow, ACol, ARow});
}

void TExtStringGrid::EditCell(int ACol, int ARow)
{
    if (CanFocus()) SetFocus();
    GotoCell(ACol, ARow);
    ShowEditor();
}

void TExtStringGrid::SelectRange(int FromCol, int ToCol, int FromRow, int ToRow)
{
    SetRow(ToRow);
    SetCol(ToCol);
    SetSelection({FromCol, FromRow, ToCol, ToRow});
}

void TExtStringGrid::UpdateEditMode() { SelectCell(Col(), Row()); }

// The selection moves to a cell outside the grid, where nothing is drawn selected.
void TExtStringGrid::HideSelection()
{
    const TGridRect kept = Selection();
    SetSelection({ColCount(), RowCount(), ColCount(), RowCount()});
    FSelectionState.Hide(kept);
}

void TExtStringGrid::UnHideSelection()
{
    if (const std::optional<TGridRect> kept = FSelectionState.Show(ColCount(), RowCount())) {
        SetSelection(*kept);
        return;
    }
    const int left = FixedColAlways && FixedCols() == ColCount() ? 0 : FixedCols();
    const int top = FixedRowAlways && FixedRows() == RowCount() ? 0 : FixedRows();
    SetSelection({left, top, left, top});
}

void TExtStringGrid::RepaintRect(const TGridRect& R)
{
    if (R.Left < 0 || R.Top < 0 || R.Right < 0 || R.Bottom < 0) return;
    const TRect first = CellRect(R.Left, R.Top);
    const TRect last = CellRect(std::min(VisibleColCount() + FixedCols(), R.Right), R.Bottom);
    if (first.IsEmpty() || last.IsEmpty()) {
        Invalidate();
        return;
    }
    InvalidateRect({std::min(first.Left, last.Left), std::min(first.Top, last.Top),
                    std::max(first.Right, last.Right), std::max(first.Bottom, last.Bottom)});
}

void TExtStringGrid::RepaintRow(int ARow)
{
    if (ARow >= 0 && ARow < RowCount()) InvalidateRow(ARow);
}

void TExtStringGrid::RepaintCol(int ACol)
{
    if (ACol >= 0 && ACol < ColCount()) InvalidateCol(ACol);
}
