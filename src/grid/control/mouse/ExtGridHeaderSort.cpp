#include <chrono>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/rowservices/sort/RowSort.h"

// A click on the sorting header row sorts on the clicked column: first in the initial
// direction, then the other way, and with UndoSort a third click brings back the order the
// rows had before. With IndexShow the clicks build a sort over several columns instead: the
// index key (Shift or Ctrl) adds a column or turns its direction, a plain click starts anew.

namespace {

// A release this near a header's side border ends a sizing, not a click.
constexpr int kSizingRelease = 4;
// The width of a header's drop-down button or filter glyph at its right edge.
constexpr int kHeaderGlyphWidth = 16;

TSortDirection Opposite(TSortDirection Direction)
{
    return Direction == sdAscending ? sdDescending : sdAscending;
}

} // namespace

void TExtStringGrid::HeaderClickSort(TShiftState Shift, TSelectedCell Place, int X, int Y, bool Moved)
{
    const TRealCol sortedCol = ToRealCol(Place.Col);
    const int realCol = sortedCol.Index(), displRow = Place.Row.Index(), origCol = Place.Col.Index();
    if (FDblClk) {
        FDblClk = false;
        return;
    }
    const TRect rect = CellRect(origCol, displRow);
    if (displRow == 0 && Options().Contains(goColSizing) &&
        (X - rect.Left < kSizingRelease || rect.Right - X < kSizingRelease))
        return;
    int downCol = -1, downRow = -1;
    MouseToCell(Clickposx, Clickposy, downCol, downRow);
    const bool glyph =
        (ControlLook()->FixedDropDownButton && CanShowFixedDropDown(realCol)) || GetColumnFilter(realCol);
    if (glyph && X > rect.Right - kHeaderGlyphWidth) return;
    TSortSettings& sort = *SortSettings();
    const bool sortable = sort.Row() == displRow && displRow == downRow && FixedRows() > 0 &&
                          !IsInCheckBox(realCol, displRow, X, Y) && sort.Show() && !Moved && RowCount() > 2;
    if (!sortable) return;
    bool doSort = !IsIgnoredColumn(realCol);
    if (OnCanSort) OnCanSort(this, realCol, doSort);
    if (!doSort) {
        RepaintCell(origCol, sort.Row());
        return;
    }
    HideInplaceEdit();
    FRowSort->InitSortXRefForRowCount();
    // Merged runs would not hold together once their rows move.
    if (sort.AutoColumnMerge) SplitEveryColumn();
    // The rows move under a left column that stays where it was.
    const bool keepLeft = Navigation()->KeepHorizScroll && Options().Contains(goRowSelect);
    const auto started = std::chrono::steady_clock::now();
    KeepingLeftCol(keepLeft, [&] {
        if (sort.IndexShow) {
            const TShiftStateFlag key = sort.IndexSortKey == ikShift ? ssShift : ssCtrl;
            ClickSortIndex(sortedCol, Shift.Contains(key));
        } else {
            ClickSortColumn(sortedCol);
        }
    });
    SortTime = static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    if (sort.AutoColumnMerge) RemergeListedColumns();
    CellControlsUpdate(true);
    if (OnClickSort) OnClickSort(this, sort.Column);
}

void TExtStringGrid::ClickSortColumn(TRealCol ARealCol)
{
    const int realCol = ARealCol.Index();
    TSortSettings& sort = *SortSettings();
    bool undo = false;
    if (sort.Column == realCol) {
        undo = sort.Direction != sort.InitSortDirection && sort.UndoSort;
        sort.Direction = Opposite(sort.Direction);
    } else {
        sort.Direction = sort.InitSortDirection;
        sort.Column = realCol;
    }
    if (HasNodes()) {
        QSortGroup();
    } else if (undo) {
        QUnSort();
        sort.Column = -1;
    } else {
        QSort();
    }
}

void TExtStringGrid::ClickSortIndex(TRealCol ARealCol, bool IndexKey)
{
    const int realCol = ARealCol.Index();
    TSortSettings& sort = *SortSettings();
    const bool initAscending = sort.InitSortDirection == sdAscending;
    const int at = SortIndexes.FindIndex(realCol);
    if (IndexKey && at >= 0) {
        SortIndexes.SetSortDirections(at, !SortIndexes.SortDirections(at));
    } else if (IndexKey) {
        SortIndexes.AddIndex(realCol, initAscending);
    } else if (SortIndexes.Count() == 1 && at == 0) {
        SortIndexes.SetSortDirections(0, !SortIndexes.SortDirections(0));
    } else {
        SortIndexes.Clear();
        SortIndexes.AddIndex(realCol, initAscending);
    }
    if (HasNodes())
        QSortGroupIndexed();
    else
        QSortIndexed();
    sort.Column = SortIndexes.Count() > 0 ? SortIndexes.SortColumns(0) : -1;
}
