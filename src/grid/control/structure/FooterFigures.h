#pragma once
#include <functional>

#include "grid/foundation/model/ContentsWatch.h"

// Whether the footer's figures (sums, averages ... of the columns) still hold for the cells.
// Every change of a cell's text, of the rows or of the contents makes them stale; they are
// computed again once, where a change ends or someone looks at them, rather than once per
// cell changed: an undo or a paste of a million cells would otherwise compute every column
// a million times over.
class TFooterFigures {
public:
    // Recalculate computes every column's figures and tells Recalculated.
    TFooterFigures(const TContentsNotices& Notices, std::function<void()> Recalculate);

    void CellsChanged() { FStale = true; }
    // The figures were computed for the cells as they are.
    void Recalculated() { FStale = false; }
    // Computes the figures again when a change made them stale.
    void Settle();

private:
    std::function<void()> FRecalculate;
    bool FStale = false;
    TRenumberingNotice::TSubscription FLines;
    TContentsNotice::TSubscription FContents;
};
