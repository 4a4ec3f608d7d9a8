#pragma once
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/ContentsWatch.h"

// The cells the user picked one by one (Ctrl+click in disjunct cell selection), in the order
// they were picked. They are kept as stored cells, so that they stay the cells the user
// picked while rows and columns are sorted, hidden, filtered, moved, opened or removed around
// them: each follows its cell through every renumbering and goes when its cell goes, and
// contents replaced as a whole (a load, Clear) leave nothing picked. A picked cell out of
// view stays picked and is back in the pick when it is shown again.
class TPickedCells {
public:
    explicit TPickedCells(const TContentsNotices& Notices);
    TPickedCells(const TPickedCells&) = delete;
    TPickedCells& operator=(const TPickedCells&) = delete;

    bool Picked(TStoredCell Cell) const;
    // False when the cell already was as asked.
    bool SetPicked(TStoredCell Cell, bool Value);
    void Clear() { FCells.clear(); }
    const std::vector<TStoredCell>& Cells() const { return FCells; }

private:
    void Follow(const TRenumbering& Change);

    std::vector<TStoredCell> FCells;
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FClearing;
};
