#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/control/sizing/ClassicScrollBar.h"
#include "grid/exchange/LineBreakText.h"
#include "grid/foundation/model/LineMove.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/rowservices/grouping/RowGrouping.h"
#include "platform/rtl/Classes.h"

// A request that cannot stretch anything does nothing: stretching off, a stretch already
// running, or a negative index other than -1.
void TExtStringGrid::StretchColumn(int Index)
{
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    if (Index == -1) Index = ColCount() - 1;
    if (Index >= ColCount()) throw Exception("Stretch column index out of range");
    if (Index < 0 || !FColumnSize->Stretch() || FIsColChanging) return;
    FIsColChanging = true;
    FColchgFlg = false;
    if (ColCount() == 1) {
        SetColWidths(0, ClientWidth());
    } else {
        int others = 0;
        for (int c = 0; c < ColCount(); ++c)
            if (c != Index) others += ColWidths(c);
        if (others < ClientWidth())
            SetColWidths(Index, ClientWidth() - others - 1);
        else if (LeftCol() == FixedCols())
            SetColWidths(Index, DefaultColWidth());
    }
    FColchgFlg = true;
    FIsColChanging = false;
}

// A stretch column that fewer columns left behind is not stretched: the change of the
// column count that left it behind must not fail over it.
void TExtStringGrid::Restretch()
{
    if (FColumnSize->StretchColumn < ColCount()) StretchColumn(FColumnSize->StretchColumn);
}

void TExtStringGrid::ColWidthsChanged()
{
    if (FColchgFlg) Restretch();
    TBaseGrid::ColWidthsChanged();
    if (ColSized >= 0) EndUserSizing(true);
    UpdateFooter();
    CellControlsUpdate(false);
}

void TExtStringGrid::RowHeightsChanged()
{
    TBaseGrid::RowHeightsChanged();
    if (Rowsized >= 0) EndUserSizing(false);
    UpdateFooter();
    CellControlsUpdate(false);
}

void TExtStringGrid::EndUserSizing(bool Cols)
{
    const int sized = std::exchange(Cols ? ColSized : Rowsized, -1);
    const int before = Cols ? Colclickedsize : Rowclickedsize;
    const TMouseActions& ma = *MouseActions();
    const auto sizeOf = [this, Cols](int i) { return Cols ? ColWidths(i) : RowHeights(i); };
    if ((Cols ? ma.AllColumnSize : ma.AllRowSize) && before > 0) {
        // The others keep their proportion to the sized one; ColSized (Rowsized) is clear
        // by now, so their changes are no sizing by the user.
        const double factor = static_cast<double>(sizeOf(sized)) / before;
        const int count = Cols ? ColCount() : RowCount();
        for (int i = Cols ? FixedCols() : FixedRows(); i < count; ++i) {
            if (i == sized) continue;
            const int size = static_cast<int>(std::nearbyint(sizeOf(i) * factor));
            if (Cols)
                SetColWidths(i, size);
            else
                SetRowHeights(i, size);
        }
    }
    if (Cols) {
        if (OnEndColumnSize) OnEndColumnSize(this, sized);
        int width = ColWidths(sized);
        UpdateColumnSize(sized, width);
        if (width != ColWidths(sized)) SetColWidths(sized, width);
    } else if (OnEndRowSize) {
        OnEndRowSize(this, sized);
    }
    Colclicked = Rowclicked = -1;
}

void TExtStringGrid::SizeChanged(int OldColCount, int OldRowCount)
{
    TBaseGrid::SizeChanged(OldColCount, OldRowCount);
    // A selection hidden past the last row or column stands on a cell once the grid grows
    // over it: it shows again, as when rows are inserted, rather than leave the keys the user
    // types to a cell the user cannot see.
    if (FSelectionState.Hidden() && Col() < ColCount() && Row() < RowCount()) UnHideSelection();
    if (FColchgFlg) Restretch();
    // Hidden, shown, inserted and removed rows and columns move the cells under the controls.
    CellControlsUpdate(false);
}

// A smaller count cuts the grid below its new last row: the rows out of the grid past the
// cut go with the shown ones, so that none of them comes back later among other rows.
// Rows the grid moves itself (FShiftingRows) are accounted for by the one moving them.
void TExtStringGrid::SetRowCount(int Value)
{
    // Rows added at the end cut no merged block; a cut may.
    std::optional<TRowsChange> change;
    if (Value != RowCount()) change.emplace(*this, Value < RowCount());
    if (TBaseGrid::RowCount() == TBaseGrid::FixedRows() && FixedRowAlways && FSelectionState.Hidden()) UnHideSelection();
    const int oldCount = RowCount();
    if (!FShiftingRows && std::max(Value, 1) < oldCount) {
        const TDisplRow end(std::max(Value, 1));
        FreeStoredRows(FRows.CutFrom(end, FlagLineOf(end)));
    }
    TBaseGrid::SetRowCount(Value);
    if (FixedRowAlways && FFixedRowsMin < RowCount()) TBaseGrid::SetFixedRows(FFixedRowsMin);
    FMaxRowCount = std::max(FMaxRowCount, Value);
    FNormalRowCount = Value;
    ApplyScrollBarAlways(false);
    if (FloatingFooter()->Visible() && !FShiftingRows && oldCount > 0 && RowCount() != oldCount)
        MoveFooterRow(oldCount - 1);
}

// A lowered count keeps the cut rows' cells in their slots, freed with the grid or brought
// back by a higher count. Rows the grid shifts itself into those slots (rows opened among the
// others, rows back from out of view) find them empty: what the slots kept is freed first,
// never written over, which would lose its objects, nor left past the cells a row brings.
void TExtStringGrid::EmptyRowSlots(TDisplRow From, TDisplRow To)
{
    const int kept = std::min(To.Index(), CellStore().KeptRows());
    for (int r = From.Index(); r < kept; ++r) {
        if (const int cols = CellStore().KeptColumns(r); cols > 0)
            FreeCellPropertiesRange({TRealCol(0), TDisplRow(r)}, {TRealCol(cols - 1), TDisplRow(r)});
        ClearRowSlot(TDisplRow(r));
    }
}

void TExtStringGrid::SetRowCountShifted(int Value)
{
    if (Value > RowCount()) EmptyRowSlots(TDisplRow(RowCount()), TDisplRow(Value));
    const int fixed = FixedRows();
    FShiftingRows = true;
    SetRowCount(Value);
    FShiftingRows = false;
    FHeldHeader.CountChanged(fixed);
}

void TExtStringGrid::SetDefaultRowHeight(int Value)
{
    TBaseGrid::SetDefaultRowHeight(Value);
    FloatingFooter()->SetHeight(Value);
}

// A smaller count cuts the grid right of its new last column: the hidden columns past the
// cut go with the shown ones, so that none of them comes back later as an extra column.
void TExtStringGrid::SetColCount(int Value)
{
    std::optional<TRowsChange> change;
    if (Value != ColCount()) change.emplace(*this);
    if (std::max(Value, 1) < ColCount()) FColumns.CutFrom(TDisplCol(std::max(Value, 1)));
    SetShownColCount(Value);
}

// The columns the grid hides, shows, inserts or removes itself are already accounted for
// in the column space.
void TExtStringGrid::SetShownColCount(int Value)
{
    TBaseGrid::SetColCount(Value);
    // The hidden columns may have changed while the shown count stayed.
    RowCellCountChanged();
    if (FixedColAlways && FFixedColsMin < ColCount()) TBaseGrid::SetFixedCols(FFixedColsMin);
    FMaxColCount = std::max(FMaxColCount, Value);
    UpdateFooter();
    // A horizontal scroll bar coming or going changes the whole rows that fit.
    SetBounds(Left(), Top(), Width(), Height());
    ApplyScrollBarAlways(false);
}

int TExtStringGrid::FixedRows() const
{
    const int fixed = TBaseGrid::FixedRows();
    return fixed == 0 && FixedRowAlways ? 1 : fixed;
}

void TExtStringGrid::SetFixedRows(int Value)
{
    TBaseGrid::SetFixedRows(FixedRowAlways ? std::min(Value, RowCount() - 1) : Value);
    if (!ComponentState().Contains(csLoading)) {
        FFixedRowsMin = Value;
        FHeldHeader.Forget();
    }
}

int TExtStringGrid::FixedCols() const
{
    const int fixed = TBaseGrid::FixedCols();
    return fixed == 0 && FixedColAlways ? 1 : fixed;
}

void TExtStringGrid::SetFixedCols(int Value)
{
    TBaseGrid::SetFixedCols(FixedColAlways ? std::min(Value, ColCount() - 1) : Value);
    if (!ComponentState().Contains(csLoading)) FFixedColsMin = Value;
}

void TExtStringGrid::SetFixedRowHeight(int Value)
{
    FFixedRowHeight = Value;
    if (ComponentState().Contains(csLoading)) return;
    if (Value == DefaultRowHeight()) {
        SetDefaultRowHeight(Value);
        return;
    }
    for (int r = 0; r < FixedRows(); ++r)
        SetRowHeights(r, Value);
}

void TExtStringGrid::SetFixedColWidth(int Value)
{
    if (ComponentState().Contains(csLoading) || Value == DefaultColWidth()) return;
    for (int c = 0; c < FixedCols(); ++c)
        SetColWidths(c, Value);
}

// With IntegralHeight the grid shows whole rows only, below its border and above a
// horizontal scroll bar when the columns do not all fit.
void TExtStringGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (IntegralHeight && FUpdateCount == 0 && DefaultRowHeight() > 0) {
        const int scroll = VisibleColCount() + FixedCols() < ColCount() ? kClassicScrollBarThickness : 0;
        const int border = BorderStyle() == bsSingle ? 2 : 0;
        const int rows = std::max(AHeight - scroll - border, 0) / DefaultRowHeight();
        AHeight = scroll + 2 * border + rows * DefaultRowHeight();
    }
    TBaseGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TExtStringGrid::SetColumnHeaders(const TStringList& Value)
{
    const bool changing = FColumnHeadersChanging;
    FColumnHeadersChanging = true;
    *FColumnHeaders = Value;
    FColumnHeadersChanging = changing;
    if (FixedRows() > 0) ClearColumnHeaders();
    ShowColumnHeaders();
}

// Entries are by real column, hidden ones included; "\n" in an entry breaks the line.
void TExtStringGrid::ShowColumnHeaders()
{
    if (FixedRows() <= 0) return;
    for (int i = 0; i < std::min(FColumnHeaders->Count(), TotalColCount()); ++i)
        SetCells(i, 0, DecodeEscapedNewlines((*FColumnHeaders)[i]));
}

void TExtStringGrid::ClearColumnHeaders()
{
    for (int c = 0; c < ColCount(); ++c)
        SetCells(c, 0, "");
}

void TExtStringGrid::SetRowHeaders(const TStringList& Value)
{
    *FRowHeaders = Value;
    ShowRowHeaders();
}

void TExtStringGrid::ShowRowHeaders()
{
    if (FixedCols() <= 0) return;
    for (int i = 0; i < std::min(FRowHeaders->Count(), RowCount()); ++i)
        SetCells(0, i, DecodeEscapedNewlines((*FRowHeaders)[i]));
}

void TExtStringGrid::ClearRowHeaders()
{
    for (int r = 0; r < RowCount(); ++r)
        SetCells(0, r, "");
}

// The rows keep their cells over every real column, their objects, heights and flags, as a
// row moved by the mouse does; the rows they pass shift the other way. A move that would take
// a group's header row along, or pass it, is refused (the grouping's rule).
void TExtStringGrid::MoveRows(int FromIndex, int ToIndex, int Count)
{
    if (FromIndex == ToIndex || Count <= 0) return;
    Count = std::min(Count, RowCount() - FromIndex);
    if (FromIndex < 0 || Count <= 0) return;
    const int target = FromIndex + Count < ToIndex ? ToIndex - Count : ToIndex;
    const TDisplRow from(FromIndex), to(std::clamp(target, 0, RowCount() - Count));
    if (FRowGrouping->HeadsAGroup(std::min(from, to), std::max(from, to) + (Count - 1))) return;
    MoveShownRows(from, Count, to);
}

void TExtStringGrid::MoveShownRows(TDisplRow From, int Count, TDisplRow To)
{
    const TRowsChange change(*this);
    MoveDisplayRows(From, Count, To);
    FollowMovedRows(From, Count, To);
}

// The rows move in stored rows whatever is shown since they were moved: a filter or rows
// hidden meanwhile must not make the undo of a move pass over it. Rows standing together
// move at once, the others one after the other, each before the row Before, so that they
// stand in their order.
// While the rows stand grouped, no row passes a group's header row, nor does a header row
// move: a row would stand under another group's value, which UnGroup would give it.
bool TExtStringGrid::MovesStoredRowsBefore(const std::vector<TRealRow>& Rows, TRealRow Before) const
{
    const TRealRow before = Before < TRealRow(0) ? TRealRow(TotalRowCount()) : Before;
    TRealRow first = before, end = before;
    for (const TRealRow row : Rows) {
        first = std::min(first, row);
        end = std::max(end, row + 1);
    }
    return !FRowGrouping->HeadsAGroup(first, end);
}

bool TExtStringGrid::MoveStoredRowsBefore(const std::vector<TRealRow>& Rows, TRealRow Before)
{
    const int total = TotalRowCount();
    std::vector<int> rows;
    for (const TRealRow row : Rows) {
        if (row < TRealRow(0) || row >= TRealRow(total)) return false;
        rows.push_back(row.Index());
    }
    int before = Before < TRealRow(0) ? total : Before.Index();
    if (rows.empty() || before > total || std::find(rows.begin(), rows.end(), before) != rows.end() ||
        !MovesStoredRowsBefore(Rows, Before))
        return false;
    const TRowsChange change(*this);
    for (size_t i = 0; i < rows.size();) {
        int count = 1;
        while (i + count < rows.size() && rows[i + count] == rows[i] + count) ++count;
        const TLineMove move{rows[i], count, rows[i] < before ? before - count : before};
        if (move.To != move.From) {
            // The shown rows among them move as shown rows do, and every row out of view
            // follows its stored row, as it does when shown rows move.
            const TLineMove shown = FRows.ShownMoveOf(move);
            MoveDisplayRows(TDisplRow(shown.From), shown.Count, TDisplRow(shown.To));
            FRows.Moved(shown, move, SelectionCountsRealRows());
        }
        for (int& row : rows) row = move.Map(row);
        before = move.Map(before);
        i += static_cast<size_t>(count);
    }
    if (FNumCellControls > 0) CellControlsUpdate(true);
    return true;
}

// A block lives in its cells' properties, which the swap exchanges: a cell of a block taken
// elsewhere would leave the block a base cell without its cells, or cells without their
// base, so each block the two cells stand in is split first, and each cell swaps as a single
// cell.
void TExtStringGrid::SwapCells(TPoint FromCell, TPoint ToCell)
{
    for (const TPoint cell : {FromCell, ToCell})
        if (IsMergedCell(cell.X, cell.Y)) SplitCells(cell.X, cell.Y);
    ExchangeCells(FromCell, ToCell);
}

void TExtStringGrid::ExchangeCells(TPoint FromCell, TPoint ToCell)
{
    const std::string text = GridCells(FromCell.X, FromCell.Y);
    TObject* object = GridObjects(FromCell.X, FromCell.Y);
    SetGridCells(FromCell.X, FromCell.Y, GridCells(ToCell.X, ToCell.Y));
    SetGridObjects(FromCell.X, FromCell.Y, GridObjects(ToCell.X, ToCell.Y));
    SetGridCells(ToCell.X, ToCell.Y, text);
    SetGridObjects(ToCell.X, ToCell.Y, object);
}

TGridRect TExtStringGrid::GetUsedCells() const
{
    TGridRect used{ColCount(), RowCount(), -1, -1};
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c) {
            if (Cells(c, r).empty()) continue;
            used = {std::min(used.Left, c), std::min(used.Top, r), std::max(used.Right, c),
                    std::max(used.Bottom, r)};
        }
    return used.Right < 0 ? TGridRect{} : used;
}

bool TExtStringGrid::IsIgnoredColumn(int ACol) const
{
    return std::find(IgnoreColumns.begin(), IgnoreColumns.end(), ACol) != IgnoreColumns.end();
}

bool TExtStringGrid::SavesAllCols() const { return SaveFixedCells || SaveFixedCols; }
bool TExtStringGrid::SavesAllRows() const { return SaveFixedCells || SaveFixedRows; }
int TExtStringGrid::SaveStartCol() const { return SavesAllCols() ? 0 : FixedCols(); }
int TExtStringGrid::SaveEndCol() const
{
    return SavesAllCols() ? ColCount() - 1 : ColCount() - FixedRightCols - 1;
}
int TExtStringGrid::SaveColCount() const { return SaveEndCol() - SaveStartCol() + 1; }
int TExtStringGrid::SaveStartRow() const { return SavesAllRows() ? 0 : FixedRows(); }
int TExtStringGrid::SaveEndRow() const
{
    return SavesAllRows() ? RowCount() - 1 : RowCount() - FixedFooters - 1;
}
int TExtStringGrid::SaveRowCount() const { return SaveEndRow() - SaveStartRow() + 1; }
