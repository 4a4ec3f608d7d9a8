/*
 * Places four arrow windows so that they point at the edge where a moved column or row will land.
 * The first marking call creates all four together as children of the grid. Hide and the position
 * queries also work before any arrow exists.
 */
#include "grid/control/dragging/MoveMarkers.h"

#include "grid/foundation/painting/OverlayWindows.h"

void TMoveMarkers::Create()
{
    // The four arrows are created together, so FUp alone tells whether they exist.
    if (FUp) return;
    FUp = new TArrowWindow(FGrid, arrUp);
    FDown = new TArrowWindow(FGrid, arrDown);
    FLeft = new TArrowWindow(FGrid, arrLeft);
    FRight = new TArrowWindow(FGrid, arrRight);
}

void TMoveMarkers::Place(TArrowWindow* Arrow, int X, int Y, bool Visible)
{
    Arrow->SetBounds(X, Y, Arrow->Width(), Arrow->Height());
    Arrow->SetVisible(Visible);
    if (Visible) Arrow->BringToFront();
}

void TMoveMarkers::MarkColumn(const TRect& R, bool Before, bool Visible)
{
    Create();
    // The arrows are shifted 5 pixels so they sit centred on the edge. With R.Left = 100 and
    // Before, both go to x = 95: the up arrow below the cell and the down arrow 8 pixels above its
    // top.
    const int x = (Before ? R.Left : R.Right) - 5;
    Place(FUp, x, R.Bottom, Visible);
    Place(FDown, x, R.Top - 8, Visible);
}

void TMoveMarkers::MarkRow(const TRect& R, bool Before, bool Visible)
{
    Create();
    const int y = (Before ? R.Top : R.Bottom) - 5;
    Place(FLeft, R.Left - 10, y, Visible);
    Place(FRight, R.Right, y, Visible);
}

void TMoveMarkers::MarkDropCell(const TRect& R)
{
    Create();
    Hide();
    // Hiding first leaves only the left arrow showing, 10 pixels left of the cell's top-left
    // corner.
    Place(FLeft, R.Left - 10, R.Top, true);
}

void TMoveMarkers::Hide()
{
    if (!FUp) return;
    for (TArrowWindow* arrow : {FUp, FDown, FLeft, FRight})
        arrow->Hide();
}

// A row mark or a drop-cell mark shows no up arrow, so the left arrow is checked too.
bool TMoveMarkers::Showing() const { return FUp && (FUp->Visible() || FLeft->Visible()); }

// (-1, -1) means the arrows were never created.
TPoint TMoveMarkers::UpArrowPos() const { return FUp ? TPoint{FUp->Left(), FUp->Top()} : TPoint{-1, -1}; }

TPoint TMoveMarkers::LeftArrowPos() const
{
    return FLeft ? TPoint{FLeft->Left(), FLeft->Top()} : TPoint{-1, -1};
}
