#pragma once
#include <functional>
#include <utility>

#include "grid/foundation/model/ContentsWatch.h"
#include "platform/ui/Types.h"

// A row or column held by its header for a move: the line pressed on (a display index, -1
// none), the line the move markers point at, whether the application lets it go there, and
// the press point's offset in the pressed header. It is a view of the lines by display index:
// a change of the rows, columns or contents while the button is held leaves it over another
// line, so such a change cancels the move (Cancelled). The move its release makes is its own
// (Landing) and cancels nothing.
class THeaderMove {
public:
    THeaderMove(const TContentsNotices& Notices, std::function<void()> Cancelled)
        : FCancelled(std::move(Cancelled)), FWatch(Notices, [this] {
              if (!Landing) FCancelled();
          })
    {
    }
    THeaderMove(const THeaderMove&) = delete;
    THeaderMove& operator=(const THeaderMove&) = delete;

    int Line = -1;
    int MarkedCol = -1;
    int MarkedRow = -1;
    bool Allowed = true;
    TPoint Offset{0, 0};
    bool Landing = false;

private:
    std::function<void()> FCancelled;
    TContentsWatch FWatch;
};
