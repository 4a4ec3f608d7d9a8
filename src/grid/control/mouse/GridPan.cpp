/*
 * Turns the pan start point and the mouse point into a direction on each axis, using a 5-pixel
 * dead zone. It then picks the cursor for that direction from a 3×3 table.
 */
#include "grid/control/mouse/GridPan.h"

namespace {

constexpr int PanDeadZone = 5;

int Sign(int Value, int Centre)
{
    // With Centre 100, 94 gives -1, 95 to 105 give 0, and 106 gives +1.
    if (Value < Centre - PanDeadZone) return -1;
    if (Value > Centre + PanDeadZone) return 1;
    return 0;
}

} // namespace

TPanDirection PanDirection(TPoint Start, TPoint Mouse, TIntelliPan Pan)
{
    TPanDirection d;
    // ipHorizontal leaves V at 0, and ipVertical leaves H at 0.
    if (Pan != ipHorizontal) d.V = Sign(Mouse.Y, Start.Y);
    if (Pan != ipVertical) d.H = Sign(Mouse.X, Start.X);
    return d;
}

TCursor PanCursor(TPanDirection Direction)
{
    // Rows: V = -1, 0, +1; columns: H = -1, 0, +1.
    static constexpr TCursor kCursors[3][3] = {
        {8006, 8004, 8005},
        {8002, crPanNeutral, 8003},
        {8008, 8001, 8007},
    };
    // Each component is -1, 0 or +1, so the indices run from 0 to 2.
    return kCursors[Direction.V + 1][Direction.H + 1];
}
