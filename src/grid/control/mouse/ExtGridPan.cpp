/*
 * Middle-button panning for the grid. A middle press starts a pan, which records the start point,
 * captures the mouse, starts a timer and shows the neutral cursor. Each tick of that timer takes
 * one step towards the last mouse position: it scrolls the view when the wheel action is
 * scrolling, and moves the current cell otherwise. A second middle press, a left or right press,
 * or a key ends the pan and restores the cursor and hints.
 */
#include <algorithm>
#include <cstdint>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/mouse/GridPan.h"
#include "grid/foundation/model/MouseActions.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Messages.h"

bool TExtStringGrid::HandlePanMessage(const TMessage& Message)
{
    switch (Message.Msg) {
    case WM_TIMER:
        // Ticks from other timers, or ones that arrive after EndPan, go on to the other handlers.
        if (static_cast<int>(Message.WParam) != PanTimerID || !FPan.Active()) return false;
        if (IntelliPan != ipNone) PanTick();
        return true;
    case WM_MBUTTONDOWN:
        if (FPan.Active()) {
            EndPan();
        } else if (IntelliPan != ipNone && RowCount() > FixedRows()) {
            StartPan(
                {static_cast<int16_t>(LOWORD(Message.LParam)), static_cast<int16_t>(HIWORD(Message.LParam))});
        }
        // The press still goes the usual way after starting or ending a pan.
        return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
        if (FPan.Active()) EndPan();
        return false;
    default:
        return false;
    }
}

// No pan indicator is drawn at the start point yet: the grid has no pictures for it.
void TExtStringGrid::StartPan(TPoint At)
{
    // FPan keeps the cursor shown before the pan so that EndPan can restore it.
    FPan.Begin(At, Cursor());
    SetTimer(PanTimerID, PanTimerPeriod);
    // Capture keeps mouse moves coming while the pointer is outside the grid.
    SetCapture(this);
    SetShowHint(false);
    SetCursor(crPanNeutral);
}

void TExtStringGrid::EndPan()
{
    ReleaseCapture();
    KillTimer(PanTimerID);
    SetCursor(FPan.End());
    SetShowHint(true);
    const TPoint start = FPan.Start();
    InvalidateRect({start.X, start.Y, start.X + 32, start.Y + 32});
}

// Every pan tick moves one step towards the side the mouse lies on.
void TExtStringGrid::PanTick()
{
    const TGridRect selAtEntry = Selection();
    // Once the mouse leaves the client area, Pos is empty and the start point stands in, giving
    // direction 0,0 and no motion.
    const TPanDirection d = PanDirection(FPan.Start(), FMousePress.Pos().value_or(FPan.Start()), IntelliPan);
    const int lastCol = ColCount() - FixedRightCols - 1;
    // The current cell is first pulled back into the normal rows and columns, so the steps below
    // start from a valid cell.
    if (Row() < FixedRows() || Row() > LastNormalRow())
        SetRow(std::clamp(Row(), FixedRows(), std::max(FixedRows(), LastNormalRow())));
    if (Col() > lastCol) SetCol(lastCol);
    if (Col() < FixedCols()) SetCol(FixedCols());
    if (MouseActions()->WheelAction() == waScroll) {
        // With 50 rows and 20 visible, TopRow stops advancing at 30.
        if ((d.H < 0 && LeftCol() > FixedCols()) || (d.H > 0 && LeftCol() < ColCount() - VisibleColCount()))
            SetLeftCol(LeftCol() + d.H);
        if ((d.V < 0 && TopRow() > FixedRows()) || (d.V > 0 && TopRow() < RowCount() - VisibleRowCount()))
            SetTopRow(TopRow() + d.V);
    } else {
        if ((d.H < 0 && Col() > FixedCols()) || (d.H > 0 && Col() < lastCol)) SetCol(Col() + d.H);
        if ((d.V < 0 && Row() > FixedRows()) || (d.V > 0 && Row() < LastNormalRow())) SetRow(Row() + d.V);
    }
    SetCursor(PanCursor(d));
    // SelectionChanged fires only when this tick actually moved the selection.
    if (!(Selection() == selAtEntry)) {
        const TGridRect s = Selection();
        SelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
    }
}
