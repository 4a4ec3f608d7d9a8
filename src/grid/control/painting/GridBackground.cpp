/*
 * Draws the grid's background picture, placed once or tiled, and its gradient, each clipped to one
 * area. DrawTiledPicture steps tiles across the area and hands each to DrawPlacedPicture, which
 * copies only the overlap. DrawBackgroundGradient takes the slice of the control-wide gradient
 * that falls on the area.
 */
#include "grid/control/painting/GridBackground.h"

#include "grid/control/settings/BackGround.h"
#include "grid/foundation/painting/ColorUtils.h"
#include "grid/foundation/painting/Gradients.h"

namespace {

constexpr int kGradientSteps = 128;

} // namespace

void DrawPlacedPicture(TCanvas* Canvas, TBitmap& Picture, TPoint At, const TRect& Area)
{
    TRect dest;
    if (Picture.Empty() || !IntersectRect(dest, Area, Bounds(At.X, At.Y, Picture.Width(), Picture.Height())))
        return;
    Canvas->CopyRect(dest, Picture.Canvas(), OffsetRect(dest, -At.X, -At.Y));
}

void DrawTiledPicture(TCanvas* Canvas, TBitmap& Picture, TPoint Origin, const TRect& Area)
{
    const int w = Picture.Width(), h = Picture.Height();
    if (Picture.Empty() || w <= 0 || h <= 0) return;
    // The first tile that reaches into the area, whichever side of it the origin lies.
    const auto firstTile = [](int Origin, int Edge, int Size) {
        // Integer division truncates toward zero, so when the edge lies before the origin and off
        // a tile boundary, one more step back is taken. Example: origin 10, edge 3, size 4 gives
        // (3-10)/4 = -1, remainder -3, so -2 steps and a tile at 2, which covers 3.
        const int steps = (Edge - Origin) / Size - (Edge < Origin && (Edge - Origin) % Size != 0 ? 1 : 0);
        return Origin + steps * Size;
    };
    for (int y = firstTile(Origin.Y, Area.Top, h); y < Area.Bottom; y += h)
        for (int x = firstTile(Origin.X, Area.Left, w); x < Area.Right; x += w)
            DrawPlacedPicture(Canvas, Picture, {x, y}, Area);
}

void DrawBackgroundGradient(TCanvas* Canvas, const TBackGround& Back, int Extent, const TRect& Area)
{
    const bool horizontal = Back.Display() == bdGradientHorz;
    const int from = horizontal ? Area.Left : Area.Top;
    const int to = horizontal ? Area.Right : Area.Bottom;
    // A control of no size has no gradient to take colours from.
    if (Extent <= 0) return;
    // Both end colours are read off the gradient that spans 0 to Extent, so neighbouring areas
    // drawn one at a time join without a seam.
    const TColor start = BlendColorStep(Back.Color(), Back.ColorTo(), 0, Extent, from);
    const TColor end = BlendColorStep(Back.Color(), Back.ColorTo(), 0, Extent, to);
    Canvas->Brush()->SetColor(end);
    Canvas->Pen()->SetColor(end);
    DrawGradient(Canvas, start, end, kGradientSteps, Area, horizontal);
}
