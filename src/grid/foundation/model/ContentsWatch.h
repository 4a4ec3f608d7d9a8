#pragma once
#include <functional>
#include <utility>

#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"

// The notices a keeper of the grid's rows, columns and contents sends: the shown lines about
// to change, the renumbering of either space (a sort's reorder included), and the contents
// replaced as a whole (a load, Clear).
struct TContentsNotices {
    TLinesAheadNotice& Ahead;
    TRenumberingNotice& Lines;
    TContentsNotice& Contents;
};

// Hears, for as long as it lives, every change of the grid's rows, columns and contents.
// Whatever holds a view of cells that it cannot carry through such a change (a drag under
// way, the fill handle held down) ends on Changed.
class TContentsWatch {
public:
    TContentsWatch(const TContentsNotices& Notices, const std::function<void()>& Changed)
        : FAhead(Notices.Ahead.Listen(Changed)),
          FLines(Notices.Lines.Listen([Changed](const TRenumbering&) { Changed(); })),
          FContents(Notices.Contents.Listen(Changed))
    {
    }

private:
    TLinesAheadNotice::TSubscription FAhead;
    TRenumberingNotice::TSubscription FLines;
    TContentsNotice::TSubscription FContents;
};
