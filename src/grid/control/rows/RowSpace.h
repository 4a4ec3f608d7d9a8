#pragma once
#include <span>
#include <string>
#include <vector>

#include "grid/control/rows/HiddenRowStore.h"
#include "grid/control/rows/NodeLevels.h"
#include "grid/control/rows/RowFlags.h"
#include "grid/foundation/model/ColumnIndex.h"
#include "grid/foundation/model/Renumbering.h"
#include "grid/foundation/model/RowIndex.h"

// The grid's rows as one axis, the way a header view owns its sections: which real rows
// are out of the grid and why, the mapping between real and display rows, the flags and
// the node levels keyed by row. Rows that come or go are announced here once, and everything keyed by
// row follows; whoever keeps a cell hears of it through the notice the space is given.
class TRowAxis {
public:
    explicit TRowAxis(TRenumberingNotice* Notice = nullptr) : FNotice(Notice) {}

    THiddenRowStore& Hidden() { return FHidden; }
    const THiddenRowStore& Hidden() const { return FHidden; }
    TRowFlags& Flags() { return FFlags; }
    const TRowFlags& Flags() const { return FFlags; }
    TNodeLevels& NodeLevels() { return FNodeLevels; }
    const TNodeLevels& NodeLevels() const { return FNodeLevels; }

    int HiddenCount() const { return FHidden.Count(); }
    bool IsHidden(TRealRow Row) const { return FHidden.Contains(Row); }
    // A hidden row maps to the display row of the next shown row.
    TDisplRow ToDispl(TRealRow Row) const;
    // A negative display row has no real row and maps to -1.
    TRealRow ToReal(TDisplRow Row) const;

    // Count rows opened at the real row At: hidden rows from there on move down, and the
    // flags open their lines.
    void Inserted(TRealRow At, TFlagLine Lines, int Count);
    // One row opened before each stored row of Before (ascending; a row listed n times gets
    // n), whose flags open at Lines: each hidden row moves down past the rows opened at or
    // above it.
    void Inserted(const std::vector<TRealRow>& Before, const std::vector<TFlagLine>& Lines);
    // The shown rows Rows (ascending) left the grid with the flag lines Lines.
    void Removed(const std::vector<TRealRow>& Rows, const std::vector<TFlagLine>& Lines);
    // The Count shown rows from display row From now stand from display row To. Each
    // shown row takes the hidden rows below it along, so a contracted node keeps its
    // children and a hidden row keeps its neighbours. The selection flags count real rows
    // when SelectByReal.
    void Moved(TDisplRow From, int Count, TDisplRow To, bool SelectByReal);
    // The move of the shown rows among the stored rows Stored: they stand together and move
    // past the shown rows the stored ones pass.
    TLineMove ShownMoveOf(const TLineMove& Stored) const;
    // The stored rows Stored moved, whatever is shown, the shown rows among them by Shown
    // (ShownMoveOf): each hidden row follows its stored row.
    void Moved(const TLineMove& Shown, const TLineMove& Stored, bool SelectByReal);
    // The cells of two stored rows in the real columns First..Last changed places; the
    // flags are left to whoever swapped them.
    void Swapped(TRealRow A, TRealRow B, TRealCol First, TRealCol Last);
    // The shown rows changed places among themselves, as a sort moves them, each taking its
    // cells in the real columns First..Last: display row d now holds what display row
    // Sources[d] held, and the rows past the list's end stayed. The hidden rows keep their
    // stored rows; the flags are left to whoever moved the rows.
    void Reordered(std::span<const int> Sources, TRealCol First, TRealCol Last);

    // The grid now ends before the shown row End, whose flags stand at Lines: the shown rows
    // from End on are gone, and with them every hidden row below the first of them. The
    // hidden rows above it stay with the shown row above them, as a contracted node keeps
    // its children. The items of the hidden rows that went are handed back, for their cells
    // to be freed.
    std::vector<TGridItem> CutFrom(TDisplRow End, TFlagLine Lines);
    // The hidden row Row leaves the grid: the rows after it close up. Its item is handed
    // back, for its cells to be freed.
    TGridItem RemovedHidden(TRealRow Row);
    // Every hidden row leaves the grid at once: the shown rows close up. Their items are
    // handed back, for their cells to be freed.
    std::vector<TGridItem> RemovedAllHidden();
    // Every row of the grid is replaced at once: no hidden row and no flag stays. The items
    // of the hidden rows are handed back, for their cells to be freed.
    std::vector<TGridItem> Replaced();

    // Visits every stored row in real order, shown or hidden: a hidden row with its item,
    // a shown one with its display row (and a null item). Operations over whole columns
    // use it so that no hidden row is left out.
    template <typename TVisit> void ForEachStoredRow(int TotalRows, TVisit Visit);

    // Empty when the space agrees with itself for a grid of ShownRows display rows;
    // otherwise what is wrong. Tests call it after every step.
    std::string CheckConsistency(int ShownRows) const;

private:
    // The node levels follow the change, and whoever listens hears of it.
    void Announce(const TRenumbering& Change);

    THiddenRowStore FHidden;
    TRowFlags FFlags;
    TNodeLevels FNodeLevels;
    TRenumberingNotice* FNotice;
};

template <typename TVisit> void TRowAxis::ForEachStoredRow(int TotalRows, TVisit Visit)
{
    int shown = 0;
    for (int r = 0; r < TotalRows; ++r) {
        const int position = FHidden.Find(TRealRow(r));
        if (position >= 0)
            Visit(TRealRow(r), &FHidden.Item(position), TDisplRow(shown));
        else
            Visit(TRealRow(r), static_cast<TGridItem*>(nullptr), TDisplRow(shown++));
    }
}
