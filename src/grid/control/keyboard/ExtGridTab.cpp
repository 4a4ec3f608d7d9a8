/*
 * Moves the focus for Tab and Shift+Tab. AdvanceTab lets the key handler take the key first and
 * blocks nested runs. It then calls TabStep until it lands on a cell Tab may stop on, and puts the
 * focus back on the start cell if it finds none. TabStep picks a route from TabAdvanceDirection
 * and Backward, and reports Done, Again (step forward once more) or ToParent. FForceSel is raised
 * around moves that skip the cell rules, and FLastTabCol/FLastTabRow hold the start cell only
 * while an advance runs.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Messages.h"

bool TExtStringGrid::IsSelectableCell(int ACol, int ARow)
{
    // With goEditing only editable cells qualify, otherwise any non-fixed cell; OnSelectCell may
    // then overrule by changing can, and it fires on every probe.
    bool can = Options().Contains(goEditing) ? IsEditable(ACol, ARow) : !IsFixed(ACol, ARow);
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
    return can;
}

// Scans from the left and returns -1 when no column of ARow qualifies.
int TExtStringGrid::FirstSelectableCol(int ARow)
{
    for (int c = 0; c < ColCount(); ++c)
        if (IsSelectableCell(c, ARow)) return c;
    return -1;
}

// Scans from the right and returns -1 when no column of ARow qualifies.
int TExtStringGrid::LastSelectableCol(int ARow)
{
    for (int c = ColCount() - 1; c >= 0; --c)
        if (IsSelectableCell(c, ARow)) return c;
    return -1;
}

// With no fixed columns but with nodes, column 0 is skipped, so normal columns start at 1.
int TExtStringGrid::FirstNormalCol() const { return FixedCols() == 0 && HasNodes() ? 1 : FixedCols(); }

int TExtStringGrid::VisibleFixedRightCols() const
{
    if (NumHiddenColumns() == 0) return FixedRightCols;
    int visible = 0;
    // Counts the unhidden ones among the last FixedRightCols real columns. For example, 10 columns
    // with 2 fixed on the right and column 9 hidden gives 1; c >= 0 skips negative indexes.
    for (int c = TotalColCount() - FixedRightCols; c < TotalColCount(); ++c)
        if (c >= 0 && !IsHiddenColumn(c)) ++visible;
    return visible;
}

bool TExtStringGrid::IsLastNormalRow() const
{
    // With a visible floating footer, the row just before the last one also counts as the last
    // row.
    return Row() == LastNormalRow() || (FloatingFooter()->Visible() && Row() == RowCount() - 2);
}

// Tab may come back from an editor while an advance runs: the start cell stops it. A step that
// lands where Tab may not stop is repeated, at most once per cell of the grid, so that Tab in a
// grid without any cell to stop on ends where it started.
bool TExtStringGrid::AdvanceTab(bool Backward)
{
    // A handler that changes key from VK_TAB has taken the key: no step is made, and the advance
    // counts as handled.
    if (OnKeyDown) {
        Word key = VK_TAB;
        OnKeyDown(this, key, Backward ? TShiftState{ssShift} : TShiftState{});
        if (key != VK_TAB) return true;
    }
    if (Col() == FLastTabCol && Row() == FLastTabRow) return true;
    FLastTabCol = Col();
    FLastTabRow = Row();
    bool result = true;
    bool found = false;
    // FEditDisable counts as editing here too, so only editable cells can end the search.
    const bool editing = Options().Contains(goEditing) || FEditDisable;
    // The product is taken in long so it cannot overflow int; it allows at most one step per cell.
    for (long left = static_cast<long>(ColCount()) * RowCount(); left > 0 && !found; --left) {
        const TTabStep step = TabStep(Backward);
        if (step == TTabStep::ToParent) {
            result = false;
            found = true;
        } else if (step == TTabStep::Again) {
            // Again comes after landing inside a merged block, so the next step goes forward
            // whatever Shift said.
            Backward = false;
        } else {
            found = !editing || IsEditable(Col(), Row());
        }
        if (!found && Col() == FLastTabCol && Row() == FLastTabRow) break;
    }
    if (!found && (Col() != FLastTabCol || Row() != FLastTabRow)) {
        FForceSel = true;
        MoveColRow(FLastTabCol, FLastTabRow, true, true);
        FForceSel = false;
    }
    // Steps past the end of a row move the focus without the cell rules: where Tab stops
    // edits as that cell may, and editing held off at a read-only cell on the way comes back.
    CurrentCellPlaced();
    if (found && result && Navigation()->AdvanceAutoEdit && !IsControlCell(RealColIndex(Col()), Row()))
        SimulateCellClick(Col(), Row());
    // Clearing the start cell lets the next Tab run; the check at the top only stops advances
    // nested inside this one.
    FLastTabCol = -1;
    FLastTabRow = -1;
    if (Navigation()->AlwaysEdit && CanFocus()) SetFocus();
    return result;
}

TExtStringGrid::TTabStep TExtStringGrid::TabStep(bool Backward)
{
    const TAdvanceDirection direction = Navigation()->TabAdvanceDirection;
    const int firstNormal = FirstNormalCol();
    if (Backward && direction == adLeftRight) {
        TabBackwardLeftRight();
        return TTabStep::Done;
    }
    if (Backward) {
        // Column-wise Shift+Tab goes up one row; at the top it wraps to the last normal row of the
        // previous column, and from the first normal column to the last column before the visible
        // fixed right ones.
        if (Row() > FixedRows()) {
            SetRow(Row() - 1);
        } else {
            SetRow(LastNormalRow());
            SetCol(Col() > firstNormal ? Col() - 1 : ColCount() - VisibleFixedRightCols() - 1);
        }
        return TTabStep::Done;
    }
    if (direction != adLeftRight) {
        // Steps over the whole focused block: row 3 with span.Y of 1 moves to row 5, as long as
        // that row lies above the fixed footers.
        const TPoint span = ShownCellSpan(FocusedPlace());
        if (Row() + span.Y + 1 < RowCount() - FixedFooters) {
            SetRow(Row() + span.Y + 1);
            return TTabStep::Done;
        }
        GoFirstRow();
        if (Col() < ColCount() - VisibleFixedRightCols() - 1) {
            SetCol(Col() + 1);
            return TTabStep::Done;
        }
        SetCol(firstNormal);
        return TabToParent() ? TTabStep::ToParent : TTabStep::Done;
    }
    const TPoint span = ShownCellSpan(FocusedPlace());
    if (Col() + span.X + 1 < ColCount() - VisibleFixedRightCols()) return TabForwardLeftRight();
    return TabForwardAtRowEnd();
}

void TExtStringGrid::TabBackwardLeftRight()
{
    const int firstNormal = FirstNormalCol();
    const int lastCol = ColCount() - VisibleFixedRightCols();
    // At or before the first normal column, the row moves up (or wraps to the last normal row),
    // taking the last column that is selectable in the current row.
    if (Col() <= firstNormal) {
        int c = lastCol - 1;
        while (c >= FixedCols() && !IsSelectableCell(c, Row()))
            --c;
        if (c >= FixedCols()) SetCol(c);
        SetRow(Row() > FixedRows() ? Row() - 1 : LastNormalRow());
        return;
    }
    int c = Col() - 1;
    // Skips cells that are not selectable or that lie inside a merged block away from its base
    // cell.
    while (c >= firstNormal && !(IsSelectableCell(c, Row()) && IsShownBaseCell({TDisplCol(c), TDisplRow(Row())})))
        --c;
    if (c >= firstNormal) {
        SetCol(c);
    } else if (Row() > FixedRows()) {
        // With nothing to the left, the focus takes the last selectable cell of the row above, or
        // of the last normal row when in the top row; it stays put if that row has none.
        if (const int last = LastSelectableCol(Row() - 1); last >= 0) FocusCell(last, Row() - 1);
    } else if (const int last = LastSelectableCol(LastNormalRow()); last >= 0) {
        FocusCell(last, LastNormalRow());
        ScrollCellIntoView(Col(), Row());
    }
    if (!IsShownBaseCell(FocusedPlace())) MoveToBaseCell();
}

TExtStringGrid::TTabStep TExtStringGrid::TabForwardLeftRight()
{
    // from is the last column the focused cell covers, so a merged block is stepped over as a
    // whole.
    const int from = Col() + ShownCellSpan(FocusedPlace()).X;
    const int end = ColCount() - VisibleFixedRightCols();
    int c = from + 1;
    while (c < end && !IsSelectableCell(c, Row()))
        ++c;
    if (c < end) {
        SetCol(c);
        return IsShownBaseCell(FocusedPlace()) ? TTabStep::Done : TTabStep::Again;
    }
    // The rest of the row holds nothing to stop on: the first selectable cell of the next row.
    FForceSel = true;
    if (Row() < LastNormalRow()) {
        const int newCol = FirstSelectableCol(Row() + 1);
        bool allow = true;
        // Any of these handlers may clear allow; then the focus stays where it is.
        if (OnRowChanging) OnRowChanging(this, Row(), Row() + 1, allow);
        if (OnCellChanging) OnCellChanging(this, Row(), Col(), Row() + 1, newCol, allow);
        if (OnColChanging) OnColChanging(this, Col(), newCol, allow);
        if (allow) MoveColRow(newCol < 0 ? FixedCols() : newCol, Row() + 1, true, true);
        FForceSel = false;
        return TTabStep::Done;
    }
    // In the last row the focus wraps to the first normal row.
    if (const int newCol = FirstSelectableCol(FixedRows()); newCol >= 0) FocusCell(newCol, FixedRows());
    FForceSel = false;
    return TabToParent() ? TTabStep::ToParent : TTabStep::Done;
}

TExtStringGrid::TTabStep TExtStringGrid::TabForwardAtRowEnd()
{
    if (Row() < LastNormalRow()) {
        for (int e = FirstNormalCol(); e < ColCount(); ++e) {
            if (IsShownBaseCell({TDisplCol(e), TDisplRow(Row() + 1)}) && IsSelectableCell(e, Row() + 1)) {
                FForceSel = true;
                MoveColRow(e, Row() + 1, true, true);
                FForceSel = false;
                return TTabStep::Done;
            }
        }
        // When the next row has no selectable base cell, the first later row with any selectable
        // column is used.
        for (int g = Row() + 2; g < RowCount(); ++g) {
            if (const int c = FirstSelectableCol(g); c >= 0) {
                MoveColRow(c, g, true, true);
                return TTabStep::Done;
            }
        }
        // With no selectable cell below, the focus goes to the bottom-right cell and Again makes
        // AdvanceTab step once more from there.
        MoveColRow(ColCount() - 1, RowCount() - 1, true, true);
        return TTabStep::Again;
    }
    // A row is appended only when TabToNextAtEnd is off and AdvanceInsert is on. Otherwise, or
    // when appending is refused, the focus wraps to the first row.
    if (Navigation()->TabToNextAtEnd || !Navigation()->AdvanceInsert() || !AppendRowForAdvance())
        GoFirstRow();
    if (const int c = FirstSelectableCol(Row()); c >= 0) SetCol(c);
    return TabToParent() ? TTabStep::ToParent : TTabStep::Done;
}

// Appends a row for an advance past the last one (OnCanAddRow decides) and makes it current.
bool TExtStringGrid::AppendRowForAdvance()
{
    bool canAdd = true;
    CanAddRow(canAdd);
    if (!canAdd) return false;
    AddRow();
    SetRow(LastNormalRow());
    if (OnAutoAddRow) OnAutoAddRow(this, LastNormalRow());
    return true;
}

// At the end of the grid Tab may go on to the next control of the parent window.
bool TExtStringGrid::TabToParent()
{
    if (!Parent() || !Navigation()->TabToNextAtEnd) return false;
    // The key is posted, so the parent handles it after this advance returns, and AdvanceTab then
    // returns false.
    PostMessage(Parent(), WM_KEYDOWN, VK_TAB, 0);
    return true;
}
