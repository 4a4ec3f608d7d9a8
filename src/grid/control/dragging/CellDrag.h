#pragma once
#include <optional>

#include "grid/foundation/model/ContentsWatch.h"
#include "platform/grids/Grids.h"

// The grid's own cells dragged out, while the drag runs: the block it took (From), where its
// own drop landed in this grid, and whether it still holds. The block is a view of the grid's
// cells, by display place: a change of the rows, the columns or the contents while the button
// is held leaves it over other cells, so such a change cancels the drag, and neither a drop nor
// the move's taking writes anything. Once the drop lands, the rows it inserts or moves are the
// drag's own doing and cancel nothing.
class TCellDrag {
public:
    // Where a drop from this grid's own drag landed while the drag ran: the rows it was
    // inserted into (Inserted) or the cells it was written over; or the dragged rows moved
    // there whole (Moved), which leaves the drag nothing to take.
    struct TOwnDrop {
        TGridRect Area;
        bool Inserted = false;
        bool Moved = false;
    };

    explicit TCellDrag(const TContentsNotices& Notices) : FWatch(Notices, [this] { FCancelled = FCancelled || FHeld; })
    {
    }
    TCellDrag(const TCellDrag&) = delete;
    TCellDrag& operator=(const TCellDrag&) = delete;

    void Start(const TGridRect& From)
    {
        FFrom = From;
        FOwnDrop.reset();
        FRunning = FHeld = true;
        FCancelled = false;
    }
    // The drop lands: false, and the drag over, when it was cancelled before.
    bool Lands()
    {
        FHeld = false;
        return !FCancelled;
    }
    void Finish()
    {
        FRunning = FHeld = false;
        FOwnDrop.reset();
    }
    bool Running() const { return FRunning; }
    bool Cancelled() const { return FRunning && FCancelled; }
    // The selection the drag took.
    const TGridRect& From() const { return FFrom; }
    std::optional<TOwnDrop>& OwnDrop() { return FOwnDrop; }

private:
    TGridRect FFrom{};
    std::optional<TOwnDrop> FOwnDrop;
    bool FRunning = false;
    bool FHeld = false;
    bool FCancelled = false;
    TContentsWatch FWatch;
};
