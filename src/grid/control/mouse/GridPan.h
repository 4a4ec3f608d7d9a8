#pragma once
#include "grid/control/ExtGridEnums.h"
#include "platform/ui/Controls.h"

// Middle-button panning: where the mouse lies from the point panning started, each way -1, 0
// or +1 (up and left are -1); within 5 pixels counts as 0.
struct TPanDirection {
    int V = 0;
    int H = 0;
};
TPanDirection PanDirection(TPoint Start, TPoint Mouse, TIntelliPan Pan);

// The grid's pan cursors: the neutral one while the mouse rests, one per direction otherwise.
constexpr TCursor crPanNeutral = 8000;
TCursor PanCursor(TPanDirection Direction);

// A pan under way: the point it started from, and the cursor it put aside for its own.
class TPan {
public:
    bool Active() const { return FActive; }
    TPoint Start() const { return FStart; }
    void Begin(TPoint At, TCursor Before)
    {
        FActive = true;
        FStart = At;
        FBefore = Before;
    }
    // The pan is over; the cursor it put aside comes back.
    TCursor End()
    {
        FActive = false;
        return FBefore;
    }

private:
    bool FActive = false;
    TPoint FStart{0, 0};
    TCursor FBefore = crDefault;
};
