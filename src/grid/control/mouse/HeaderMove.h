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
// (Land) and cancels nothing.
class THeaderMove {
public:
    THeaderMove(const TContentsNotices& Notices, std::function<void()> Cancelled)
        : FCancelled(std::move(Cancelled)), FWatch(Notices, [this] {
              if (!FLanding) FCancelled();
          })
    {
    }
    THeaderMove(const THeaderMove&) = delete;
    THeaderMove& operator=(const THeaderMove&) = delete;

    // The line held, -1 none; the press point's offset in its header.
    int Line() const { return FLine; }
    TPoint Offset() const { return FOffset; }
    // A press on the header of Line (-1: on no header that moves a line), Offset into it.
    void Press(int Line, TPoint Offset)
    {
        FLine = Line;
        FOffset = Offset;
    }
    // The move is over, landed or cancelled.
    void End() { FLine = -1; }

    // The display column and row the move markers last pointed at, -1 none.
    int MarkedCol() const { return FMarkedCol; }
    int MarkedRow() const { return FMarkedRow; }
    void Mark(int Col, int Row)
    {
        FMarkedCol = Col;
        FMarkedRow = Row;
    }

    // Whether the application let the line go where the pointer last was; the release takes
    // the answer, and the next move asks again.
    void Allow(bool Allowed) { FAllowed = Allowed; }
    bool TakeAllowed() { return std::exchange(FAllowed, true); }

    // While the release moves the line, the change it makes is the move's own.
    class TLanding {
    public:
        explicit TLanding(THeaderMove& Move) : FMove(Move), FWas(std::exchange(Move.FLanding, true)) {}
        ~TLanding() { FMove.FLanding = FWas; }
        TLanding(const TLanding&) = delete;
        TLanding& operator=(const TLanding&) = delete;

    private:
        THeaderMove& FMove;
        bool FWas;
    };

private:
    int FLine = -1;
    int FMarkedCol = -1;
    int FMarkedRow = -1;
    bool FAllowed = true;
    TPoint FOffset{0, 0};
    bool FLanding = false;
    std::function<void()> FCancelled;
    TContentsWatch FWatch;
};
