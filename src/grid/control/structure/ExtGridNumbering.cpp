#include <algorithm>
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editing/ValueHold.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"

namespace {

// Numbers the lines First + Start to Last from 1 + Offset: top down, or with Descending
// the same numbers from the last line up.
template <typename TPut>
void NumberLines(int First, int Last, int Start, int Offset, TSortDirection Direction, TPut Put)
{
    for (int k = First + Start; k <= Last; ++k)
        Put(Direction == sdAscending ? k : First + Last - k, k - First + 1 + Offset);
}

} // namespace

void TExtStringGrid::AutoNumberCol(int ACol)
{
    if (RowCount() <= 0) return;
    NumberLines(FixedRows(), RowCount() - FixedFooters - 1, AutoNumberStart, AutoNumberOffset,
                AutoNumberDirection, [&](int Row, int Number) { SetInts(ACol, Row, Number); });
}

void TExtStringGrid::AutoNumberRow(int ARow)
{
    if (ColCount() <= 0) return;
    NumberLines(FixedCols(), ColCount() - FixedRightCols - 1, AutoNumberStart, AutoNumberOffset,
                AutoNumberDirection, [&](int Col, int Number) { SetInts(Col, ARow, Number); });
}

void TExtStringGrid::MoveColumn(int FromIndex, int ToIndex)
{
    const TRowsChange change(*this, false);
    TBaseGrid::MoveColumn(FromIndex, ToIndex);
}

// Real columns: the cells of hidden rows change places too.
void TExtStringGrid::SwapColumns(int ACol1, int ACol2)
{
    if (ACol1 == ACol2 || ACol1 < 0 || ACol2 < 0 || ACol1 >= TotalColCount() || ACol2 >= TotalColCount())
        return;
    const TRowsChange change(*this, false);
    for (int r = 0; r < RowCount(); ++r)
        SwapCells({ACol1, r}, {ACol2, r});
    RemapHiddenRowCells(TColumnRemap::Swapped(ACol1, ACol2), 0);
    MergesFollowColumns(TColumnRemap::Swapped(ACol1, ACol2));
    FColumns.Swapped(TRealCol(ACol1), TRealCol(ACol2));
    const int width1 = AllColWidths(ACol1);
    SetAllColWidths(ACol1, AllColWidths(ACol2));
    SetAllColWidths(ACol2, width1);
    if (SortSettings()->Column == ACol1)
        SortSettings()->Column = ACol2;
    else if (SortSettings()->Column == ACol2)
        SortSettings()->Column = ACol1;
    SwapCellControls(ACol1, ACol2, false);
    Invalidate();
}

// Whole rows change places in the cell store, hidden columns included, without a repaint
// per cell: a sort swaps rows hundreds of thousands of times under one update lock.
void TExtStringGrid::SwapRowCellsAndHeights(TDisplRow ADisplRow1, TDisplRow ADisplRow2)
{
    const int row1 = ADisplRow1.Index(), row2 = ADisplRow2.Index();
    CellStore().SwapRows(row1, row2);
    const int height1 = RowHeights(row1), height2 = RowHeights(row2);
    if (height1 == height2) return;
    SetRowHeights(row1, height2);
    SetRowHeights(row2, height1);
}

// Display rows, over every real column. The two rows change places as two moves, so that
// each takes along what a moved row takes: its height, its flags, its controls and the
// hidden rows below it (a contracted node keeps its children, which a swap of the two
// shown rows alone would leave below the other row).
void TExtStringGrid::SwapRows(int ARow1, int ARow2)
{
    if (ARow1 == ARow2 || ARow1 < 0 || ARow2 < 0 || ARow1 >= RowCount() || ARow2 >= RowCount()) return;
    const TRowsChange change(*this);
    const TDisplRow upper(std::min(ARow1, ARow2)), lower(std::max(ARow1, ARow2));
    const auto moveRow = [this](TDisplRow From, TDisplRow To) {
        MoveDisplayRows(From, 1, To);
        FollowMovedRows(From, 1, To);
    };
    moveRow(lower, upper);
    moveRow(upper + 1, lower);
}

void TExtStringGrid::SortSwapRows(int ARow1, int ARow2)
{
    ++Swaps;
    if (!FSortOrder) {
        const auto [first, last] = SortSwappedColumns(false);
        FRows.Swapped(FRows.ToReal(TDisplRow(ARow1)), FRows.ToReal(TDisplRow(ARow2)), first, last);
    } else if (!FSortOrderWhole) {
        FSortOrder->Swapped(TDisplRow(ARow1), TDisplRow(ARow2));
    }
    const auto xrefSize = static_cast<int>(FSortRowXRef.size());
    if (ARow1 < xrefSize && ARow2 < xrefSize)
        std::swap(FSortRowXRef[static_cast<size_t>(ARow1)], FSortRowXRef[static_cast<size_t>(ARow2)]);
    if (FSortTexts) FSortTexts->SwapRows(ARow1, ARow2, SortSettings()->SingleColumn ? SortSettings()->Column : -1);
    if (SortSettings()->SingleColumn) {
        SwapCells({SortSettings()->Column, ARow1}, {SortSettings()->Column, ARow2});
        return;
    }
    SwapRowCellsAndHeights(TDisplRow(ARow1), TDisplRow(ARow2));
    const auto swapFlags = [&](auto Read, auto Write) {
        const bool flag1 = Read(ARow1);
        Write(ARow1, Read(ARow2));
        Write(ARow2, flag1);
    };
    if (MouseActions()->DisjunctRowSelect() && Navigation()->MoveRowOnSort) {
        const bool persistent = MouseActions()->RowSelectPersistent;
        const auto flagRow = [&](int R) { return persistent ? RealRowIndex(R) : R; };
        swapFlags([&](int R) { return RowSelect(flagRow(R)); },
                  [&](int R, bool V) { SetRowSelect(flagRow(R), V); });
    }
    // A row's mark is the row's own, shown or not: the application writes back the rows it marks.
    FRows.Flags().SwapModified(ARow1, ARow2);
    FRows.Flags().SwapEnabled(ARow1, ARow2);
    FRows.Flags().SwapCells(ARow1, ARow2);
    if (SortRow == ARow1)
        SortRow = ARow2;
    else if (SortRow == ARow2)
        SortRow = ARow1;
}

std::pair<TRealCol, TRealCol> TExtStringGrid::SortSwappedColumns(bool FirstColumnStays) const
{
    const TSortSettings& sort = *SortSettings();
    const TRealCol first(sort.SingleColumn ? sort.Column : 0);
    const TRealCol last(sort.SingleColumn ? sort.Column : TotalColCount() - 1);
    return {FirstColumnStays ? std::max(first, TRealCol(1)) : first, last};
}

// The undo history, the edit session and the merged blocks follow their cells through the
// whole sort at once: a renumbering told per swap would cost them a walk of their cells for
// each of a million swaps. A sort that ends in an error is told the swaps it made.
void TExtStringGrid::WithSortSwapsTold(bool FirstColumnStays, const std::function<void()>& Sort)
{
    if (FSortOrder) {
        Sort();
        return;
    }
    FSortOrder = std::make_unique<TShownRowOrder>(RowCount());
    TMergedRowsFollow merges = FollowMergedRows(true);
    const auto tell = [&] {
        const std::unique_ptr<TShownRowOrder> order = std::move(FSortOrder);
        const auto [first, last] = SortSwappedColumns(FirstColumnStays);
        if (first <= last) FRows.Reordered(order->Sources(), first, last);
        merges.Follow();
        CurrentCellPlaced();
    };
    try {
        Sort();
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

void TExtStringGrid::ReorderSortedRows(int Left, std::span<const int> Order)
{
    // The order goes into the sort's order whole: read in turn, it costs far less than a
    // place looked up at random for each swap.
    WithSortSwapsTold(false, [&] {
        FSortOrder->Reordered(Left, Order);
        const TValueHold<bool> whole(FSortOrderWhole, true);
        SwapIntoOrder(TDisplRow(Left), Order);
    });
}

// Each cycle of the permutation is walked once: every swap puts one row in its final place.
// The rows a cycle comes to lie anywhere in the cell store, so those a few swaps on are
// fetched ahead. Order holds places counted from Left, not rows.
void TExtStringGrid::SwapIntoOrder(TDisplRow Left, std::span<const int> Order)
{
    constexpr int ahead = 8;
    std::vector<bool> placed(Order.size());
    for (size_t start = 0; start < Order.size(); ++start) {
        size_t at = start, next = start;
        for (int k = 0; k < ahead && static_cast<size_t>(Order[next]) != start; ++k)
            next = static_cast<size_t>(Order[next]);
        while (!placed[at]) {
            placed[at] = true;
            const auto from = static_cast<size_t>(Order[at]);
            if (from == start) break;
            if (static_cast<size_t>(Order[next]) != start) {
                next = static_cast<size_t>(Order[next]);
                CellStore().PrefetchEntry((Left + static_cast<int>(next)).Index());
            }
            SortSwapRows((Left + static_cast<int>(at)).Index(), (Left + static_cast<int>(from)).Index());
            at = from;
        }
    }
}
