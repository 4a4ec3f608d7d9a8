/*
 * Scrolls the grid while a drag hovers near its edges. DragScrollOver turns the pointer position
 * into scroll directions, using the option margins, and creates or frees a timer that the grid
 * owns. Each tick of that timer calls DragScrollTick, which scrolls one line per direction. The
 * first tick waits InitialDelay and later ticks wait RepeatDelay. Leaving the grid, or options
 * that are not active, stops the scrolling and clears the directions.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragScrollOptions.h"
#include "platform/ui/ExtCtrls.h"

void TExtStringGrid::FreeDragTimer()
{
    delete FDragTmr;
    FDragTmr = nullptr;
}

void TExtStringGrid::DragScrollOver(int X, int Y, TDragScrollState State)
{
    const TDragScrollOptions& options = *DragScrollOptions();
    if (!options.Active || State == dssLeave) {
        FreeDragTimer();
        FDragScrollDirection = {};
        return;
    }
    const TDragScrollDirections before = FDragScrollDirection;
    TDragScrollDirections dirs;
    // The vertical and horizontal tests are separate, so a corner gives two directions, for
    // example up and left.
    if (Y < options.Margins.TopMargin)
        dirs = dirs + dsdUp;
    else if (Y > Height() - options.Margins.BottomMargin)
        dirs = dirs + dsdDown;
    if (X < options.Margins.LeftMargin)
        dirs = dirs + dsdLeft;
    else if (X > Width() - options.Margins.RightMargin)
        dirs = dirs + dsdRight;
    FDragScrollDirection = dirs;

    // A pointer outside every margin frees the timer.
    if (dirs == TDragScrollDirections{}) {
        FreeDragTimer();
    } else if (!FDragTmr) {
        // The grid owns the timer: its ticks call the grid, so it must not outlive it.
        FDragTmr = new TTimer(this);
        FDragTmr->OnTimer = [this](TObject*) { DragScrollTick(); };
        FDragTmr->SetInterval(options.Delays.InitialDelay);
        FDragTmr->SetEnabled(true);
    } else if (before != TDragScrollDirections{}) {
        FDragTmr->SetInterval(options.Delays.InitialDelay);
    }
}

void TExtStringGrid::DragScrollTick()
{
    const TDragScrollOptions& options = *DragScrollOptions();
    if (!options.Active) {
        // Called from the timer's own tick: stopped now, freed by the next drag or the grid.
        if (FDragTmr) FDragTmr->SetEnabled(false);
        return;
    }
    // After the first tick, the repeat delay applies.
    if (FDragTmr) FDragTmr->SetInterval(options.Delays.RepeatDelay);
    TDragScrollDirections dirs = FDragScrollDirection;
    bool canScroll = true;
    // The handler may change the directions, or set canScroll false to stop this tick.
    if (OnDragScroll) OnDragScroll(this, TopRow(), LeftCol(), dirs, canScroll);
    if (!canScroll) return;
    // Each direction stops at its limit: the first scrollable row or column, or the point where
    // the last row or column is in view.
    if (dirs.Contains(dsdUp) && TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
    if (dirs.Contains(dsdDown) && TopRow() + VisibleRowCount() < RowCount()) SetTopRow(TopRow() + 1);
    if (dirs.Contains(dsdLeft) && LeftCol() > FixedCols()) SetLeftCol(LeftCol() - 1);
    if (dirs.Contains(dsdRight) && LeftCol() + VisibleColCount() < ColCount()) SetLeftCol(LeftCol() + 1);
}
