#include <algorithm>
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/rowservices/grouping/RowGrouping.h"
#include "grid/rowservices/sort/RowSort.h"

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
        ExchangeCells({ACol1, r}, {ACol2, r});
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
    const TDisplRow upper(std::min(ARow1, ARow2)), lower(std::max(ARow1, ARow2));
    // Each row passes the rows between the two, as a move does: a group's header row among
    // them would move or hand its rows to another group.
    if (FRowGrouping->HeadsAGroup(upper, lower)) return;
    const TRowsChange change(*this);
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
    if (!FRowSort->SortRowsSwapped(ARow1, ARow2)) {
        const auto [first, last] = FRowSort->SwappedColumns(false);
        FRows.Swapped(FRows.ToReal(TDisplRow(ARow1)), FRows.ToReal(TDisplRow(ARow2)), first, last);
    }
    if (SortSettings()->SingleColumn) {
        ExchangeCells({SortSettings()->Column, ARow1}, {SortSettings()->Column, ARow2});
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
    if (SortRow == ARow1)
        SortRow = ARow2;
    else if (SortRow == ARow2)
        SortRow = ARow1;
}
