/*
 * Reads and writes the grid's per-row flags (selected, modified, enabled) and its column
 * selection, checking each index before use. Row selection takes one of two forms chosen by the
 * mouse settings: with disjunct row select each row's flag in FRows.Flags() counts, otherwise the
 * single Selection() rectangle does, and columns split the same way between FColumns and the
 * rectangle. With persistent row selection the flags are kept by real row, so runs and syncs map
 * display rows to real rows before writing.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"

namespace {

// Inclusive in either order: Between(5, 7, 3) is true, so a selection whose Top is below its
// Bottom still contains its rows.
bool Between(int Value, int A, int B) { return Value >= std::min(A, B) && Value <= std::max(A, B); }

// Line: a row as the flag lists count it.
std::string InvalidRowRead(int Line) { return "Invalid row " + std::to_string(Line) + " accessed"; }

} // namespace

// A negative row never has a flag; reading one is an error like any other bad row.
void TExtStringGrid::CheckRowIndex(TDisplRow ADisplRow) const
{
    if (ADisplRow < TDisplRow(0)) throw EExtGridError(InvalidRowRead(ADisplRow.Index()));
}

// The flag lists never grow past the rows the grid has, hidden ones included. Line is a
// display row, or a real row for a selection that counts real rows.
void TExtStringGrid::CheckWrittenLine(int Line) const
{
    if (Line < 0 || Line >= TotalRowCount()) throw EExtGridError("Invalid row accessed");
}

void TExtStringGrid::CheckColIndex(TDisplCol ADisplCol) const
{
    // Only display columns 0 through ColCount()-1 pass; fixed columns count as valid.
    if (ADisplCol < TDisplCol(0) || ADisplCol >= TDisplCol(ColCount()))
        throw EExtGridError("Invalid column accessed");
}

// With persistent row selection, rows outside the grid (negative ones too: a real row that
// was not found) read as not selected.
bool TExtStringGrid::RowSelect(int ARow) const
{
    if (MouseActions()->RowSelectPersistent) {
        if (ARow < 0) return false;
    } else if (ARow < 0 || ARow >= TotalRowCount()) {
        throw EExtGridError(InvalidRowRead(ARow));
    }
    // In disjunct mode the row's own flag decides; otherwise the row is selected when it lies
    // within the rectangle's rows, whichever way round Top and Bottom stand.
    if (MouseActions()->DisjunctRowSelect()) return FRows.Flags().Selected(ARow);
    const TGridRect sel = Selection();
    return Between(ARow, sel.Top, sel.Bottom);
}

void TExtStringGrid::SetRowSelect(int ARow, bool Value)
{
    CheckWrittenLine(ARow);
    const bool listed = FRows.Flags().SelectionListed(ARow);
    const bool current = FRows.Flags().Selected(ARow);
    bool allow = true;
    // The handler is asked only when the row has no entry in the selection list yet or its state
    // would change, so rewriting a listed row with its current value asks nothing; the handler
    // vetoes by clearing allow.
    if ((!listed || current != Value) && OnRowDisjunctSelect) OnRowDisjunctSelect(this, ARow, Value, allow);
    if (!allow) return;
    // Written even when the value is unchanged, so that the row becomes listed.
    FRows.Flags().SetSelected(ARow, Value, FixedRows());
    // Only a real change repaints, but OnRowDisjunctSelected fires after every allowed write.
    if (current != Value) RepaintRow(ARow);
    if (OnRowDisjunctSelected) OnRowDisjunctSelected(this, ARow);
}

bool TExtStringGrid::ColSelect(int ACol) const
{
    CheckColIndex(TDisplCol(ACol));
    return FColumns.IsSelected(ToRealCol(TDisplCol(ACol)));
}

void TExtStringGrid::SetColSelect(int ACol, bool Value)
{
    CheckColIndex(TDisplCol(ACol));
    // SetSelected reports whether the flag changed, and only then is the column repainted; the
    // flag is stored under the real column.
    if (FColumns.SetSelected(ToRealCol(TDisplCol(ACol)), Value)) RepaintCol(ACol);
}

// The rows of a run as the flags know them: real rows when selection survives hiding.
void TExtStringGrid::SetRunSelect(TDisplRow ADisplRow, int RCount, bool Value)
{
    for (TDisplRow r = ADisplRow; r < ADisplRow + RCount; r = r + 1) {
        // Under persistent selection the display row becomes its real row; any index, mapped or
        // not, that is not below RowCount() is passed over.
        const int row = MouseActions()->RowSelectPersistent ? DisplToRealRow(r).Index() : r.Index();
        if (row < RowCount()) SetRowSelect(row, Value);
    }
}

void TExtStringGrid::SelectRows(int RowIndex, int RCount)
{
    // The count is cut to the rows from RowIndex down: RowIndex 8 and RCount 5 in a 10-row grid
    // give 2. With nothing left to select, the indicator column is still repainted and the state
    // still marked synchronised.
    RCount = std::min(RCount, RowCount() - RowIndex);
    if (RCount > 0) {
        if (MouseActions()->DisjunctRowSelect())
            SetRunSelect(TDisplRow(RowIndex), RCount, true);
        else
            SetSelection({FixedCols(), RowIndex, ColCount() - 1, RowIndex + RCount - 1});
    }
    if (!FRowIndicator->Empty()) RepaintCol(0);
    FSelectionState.Synchronised();
}

void TExtStringGrid::UnSelectRows(int RowIndex, int RCount)
{
    if (MouseActions()->DisjunctRowSelect())
        SetRunSelect(TDisplRow(RowIndex), std::min(RCount, RowCount() - RowIndex), false);
    FSelectionState.Synchronised();
}

void TExtStringGrid::SetColRunSelect(TDisplCol ADisplCol, int CCount, bool Value)
{
    // The run stops at ColCount(), so a count reaching past the last column is cut.
    for (int c = ADisplCol.Index(); c < std::min(ADisplCol.Index() + CCount, ColCount()); ++c)
        SetColSelect(c, Value);
}

void TExtStringGrid::SelectCols(int ColIndex, int CCount)
{
    if (CCount <= 0) return;
    if (!MouseActions()->DisjunctColSelect()) {
        // Rectangle mode spans the column run over every row from the first non-fixed one; CCount
        // is not clipped here.
        SetSelection({ColIndex, FixedRows(), ColIndex + CCount - 1, RowCount() - 1});
        return;
    }
    SetColRunSelect(TDisplCol(ColIndex), CCount, true);
}

void TExtStringGrid::UnSelectCols(int ColIndex, int CCount)
{
    if (MouseActions()->DisjunctColSelect()) SetColRunSelect(TDisplCol(ColIndex), CCount, false);
}

void TExtStringGrid::ClearRowSelect()
{
    FRows.Flags().ClearSelected([this](int r) { RepaintRow(r); });
}

void TExtStringGrid::ClearColSelect()
{
    FColumns.ClearSelected([this](TRealCol c) { RepaintCol(ToDisplCol(c).Index()); });
}

int TExtStringGrid::RowSelectCount() const
{
    const TGridRect sel = Selection();
    // The rectangle may stand upside down, hence abs: Top 7 and Bottom 4 give 4 rows.
    if (!MouseActions()->DisjunctRowSelect()) return std::abs(sel.Bottom - sel.Top) + 1;
    // The flag list is counted up to TotalRowCount(), so hidden rows' flags count too.
    return FRows.Flags().SelectedCount(TotalRowCount());
}

int TExtStringGrid::ColSelectCount() const
{
    const TGridRect sel = Selection();
    if (!MouseActions()->DisjunctColSelect()) return sel.Right - sel.Left + 1;
    return FColumns.SelectedCount();
}

void TExtStringGrid::SyncRowSelect(bool All)
{
    const TGridRect sel = Selection();
    // Rows past LastNormalRow() are never inside, even when the rectangle reaches them.
    const int bottom = std::min(sel.Bottom, LastNormalRow());
    for (int r = FixedRows(); r < RowCount(); ++r) {
        const bool inside = Between(r, sel.Top, bottom);
        // Without All only rows inside are written, all as selected; with All every non-fixed row
        // is written, clearing those outside.
        if (inside || All) SetRowSelect(MouseActions()->RowSelectPersistent ? RealRowIndex(r) : r, inside);
    }
    // With hidden rows present the whole grid is repainted besides the per-row repaints.
    if (NumHiddenRows() > 0) Invalidate();
}

void TExtStringGrid::SyncColSelect(bool All)
{
    const TGridRect sel = Selection();
    for (int c = FixedCols(); c < ColCount(); ++c) {
        const bool inside = Between(c, sel.Left, sel.Right);
        if (inside || All) SetColSelect(c, inside);
    }
}

bool TExtStringGrid::RowModified(int ARow) const
{
    CheckRowIndex(TDisplRow(ARow));
    // Only negative rows are rejected here; the flag list answers for any other index.
    return FRows.Flags().Modified(ARow);
}

void TExtStringGrid::SetRowModified(int ARow, bool Value)
{
    CheckWrittenLine(ARow);
    FRows.Flags().SetModified(ARow, Value);
    // Only the row's cell in column 0 is repainted.
    RepaintCell(0, ARow);
}

int TExtStringGrid::ModifiedRowCount() const
{
    return FRows.Flags().ModifiedCount();
}

bool TExtStringGrid::RowEnabled(int ARow) const
{
    CheckRowIndex(TDisplRow(ARow));
    return FRows.Flags().Enabled(ARow);
}

TDisplRow TExtStringGrid::FirstEnabledRowBut(TDisplRow ADisplRow) const
{
    // Searches from the first non-fixed row down and returns -1 when no other row is enabled,
    // leaving the current row where it is.
    for (TDisplRow r(FixedRows()); r < TDisplRow(RowCount()); r = r + 1)
        if (r != ADisplRow && RowEnabled(r.Index())) return r;
    return TDisplRow(-1);
}

// The current row never stays on a row that was just disabled, when another can take it.
void TExtStringGrid::SetRowEnabled(int ARow, bool Value)
{
    CheckWrittenLine(ARow);
    if (!Value && ARow == Row()) {
        if (const TDisplRow other = FirstEnabledRowBut(TDisplRow(ARow)); other >= TDisplRow(0))
            SetRow(other.Index());
    }
    // Set on every write, enabling or disabling.
    FUseEnabledRows = true;
    FRows.Flags().SetEnabled(ARow, Value);
    RepaintRow(ARow);
}
