/*
 * Computes the frame that the framed looks paint around the grid and draws it, fills the strips to
 * the right of the last column and below the last row with the background setting, and draws the
 * sort arrows or numbered sort markers in header cells. PaintedBorderWidth is the single rule both
 * ScrolledArea and PaintBorder use, so the cell area shrinks by exactly the width the frame takes.
 * PaintBorder and DrawSortIndicator change the canvas pen and put it back, or leave it black,
 * before returning.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/painting/GridBackground.h"
#include "grid/control/settings/BackGround.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/settings/SortSettings.h"

// The paint pass around the cells: the frame of the modern looks, the background beside and
// below the last cells, and the sort glyphs the header cells ask for.

namespace {

// Dark edge of the line-drawn sort arrows; the light edge is white.
constexpr TColor kSunkenShade = 0x808080;
// Height kept free at the bottom for a visible search footer, so the background strips stop above
// it.
constexpr int kSearchFooterHeight = 32;

// Standard and Classic, and any look not listed here, get no painted frame.
bool HasFramedLook(TGridLook Look)
{
    return Look == glSoft || Look == glSuite || Look == glXP || Look == glListView || Look == glVista ||
           Look == glWin7 || Look == glOffice2007;
}

// Leaves the pen in the new colour; callers restore it themselves.
void Outline(TCanvas* Canvas, TColor Color, const std::vector<TPoint>& Points)
{
    Canvas->Pen()->SetColor(Color);
    Canvas->Polyline(Points);
}

} // namespace

// Zero when nothing is framed. With FitCellsInGrid, PaintBorder draws a second ring in the
// parent's colour, so two pixels are taken instead of one.
int TExtStringGrid::PaintedBorderWidth() const
{
    if (!HasFramedLook(FLook) || BorderStyle() == bsNone || FBorderColor == clNone || Flat) return 0;
    return FitCellsInGrid ? 2 : 1;
}

// The frame stays where it is while the cells move below it.
TRect TExtStringGrid::ScrolledArea() const
{
    const int border = PaintedBorderWidth();
    // Negative inflation shrinks each side: a 200x100 client with width 2 gives (2,2,198,98).
    return InflateRect(ClientRect(), -border, -border);
}

void TExtStringGrid::PaintBorder(TCanvas* ACanvas)
{
    if (PaintedBorderWidth() == 0) return;
    const int w = ClientWidth(), h = ClientHeight();
    const TColor keptPen = ACanvas->Pen()->Color();
    if (FitCellsInGrid) {
        // Inner ring one pixel in from the edge, traced from the bottom left up, across, down and
        // back.
        Outline(ACanvas, FBorderColor, {{1, h}, {1, 1}, {w - 2, 1}, {w - 2, h - 2}, {1, h - 2}});
        // The outermost pixel ring takes the parent's colour so the control blends into it; with
        // no parent that ring is left unpainted.
        if (Parent())
            Outline(ACanvas, Parent()->Color(), {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
    } else {
        Outline(ACanvas, FBorderColor, {{0, h - 1}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
    }
    ACanvas->Pen()->SetColor(keptPen);
}

void TExtStringGrid::PaintOutsideArea(TCanvas* ACanvas)
{
    const TBackGround& back = *BackGround();
    const bool gradient = back.Display() == bdGradientHorz || back.Display() == bdGradientVert;
    // Example: TopRow 0, 10 visible rows and 8 rows gives 10 < 8 false, so the rows end on screen
    // and a strip below them may show.
    const bool rowsGoOn = TopRow() + VisibleRowCount() < RowCount();
    const bool colsGoOn = LeftCol() + VisibleColCount() < ColCount();
    // Nothing to fill when both directions run past the window; a gradient without an end colour
    // is not drawn.
    if ((rowsGoOn && colsGoOn) || (gradient && back.ColorTo() == clNone) || ColCount() <= 0 ||
        RowCount() <= 0)
        return;
    TRect client = ClientRect();
    // Footers take the bottom of the client, so the strips must not paint over them.
    if (SearchFooter()->Visible()) client.Bottom -= kSearchFooterHeight;
    if (FloatingFooter()->Visible()) client.Bottom -= FloatingFooter()->Height();

    std::vector<TRect> areas;
    const int lastCol = ColCount() - 1, lastRow = RowCount() - 1;
    // Measured on the top row; when that cell's rect is empty no right strip is added.
    const int right = CellRect(lastCol, TopRow()).Right + GridLineWidth();
    if (right < client.Right && !CellRect(lastCol, TopRow()).IsEmpty())
        areas.push_back(Rect(right, client.Top, client.Right, client.Bottom));
    const int bottom = CellRect(LeftCol(), lastRow).Bottom + GridLineWidth();
    if (bottom < client.Bottom && !CellRect(LeftCol(), lastRow).IsEmpty())
        areas.push_back(Rect(client.Left, bottom, client.Right, client.Bottom));

    TBitmap& picture = *back.Bitmap();
    // The gradient spans the whole client width or height, not just the strip, so it is passed
    // that extent.
    const int extent = back.Display() == bdGradientHorz ? ClientWidth() : ClientHeight();
    for (const TRect& area : areas) {
        // No picture with a gradient draws the gradient; a picture not tiled is placed at its
        // Left/Top; a tiled picture is drawn unless only fixed cells show it; otherwise the strip
        // stays as it is.
        if (picture.Empty() && gradient)
            DrawBackgroundGradient(ACanvas, back, extent, area);
        else if (!picture.Empty() && back.Display() != bdTile)
            DrawPlacedPicture(ACanvas, picture, {back.Left(), back.Top()}, area);
        else if (!picture.Empty() && back.Cells() != bcFixed)
            DrawTiledPicture(ACanvas, picture, BackgroundOrigin(), area);
    }
}

// Tiles line up with the first cell that shows the picture: the control's corner, or the
// first normal cell when only normal cells show it. They stay with the window rather than
// scroll with the cells, so a cell never sums the sizes of the rows above it.
TPoint TExtStringGrid::BackgroundOrigin() const
{
    if (BackGround()->Cells() != bcNormal) return {0, 0};
    return {FixedColsWidth(), FixedRowsHeight()};
}

void TExtStringGrid::DrawSortIndicator(TCanvas* ACanvas, int ACol, int X, int Y)
{
    const TSortSettings& sort = *SortSettings();
    TPen& pen = *ACanvas->Pen();
    const auto line = [ACanvas, &pen](TColor Color, int X1, int Y1, int X2, int Y2) {
        pen.SetColor(Color);
        ACanvas->MoveTo(X1, Y1);
        ACanvas->LineTo(X2, Y2);
    };
    if (sort.IndexShow) {
        // A column that is not among the sort indexes gets no marker.
        const int index = SortIndexes.FindIndex(ACol);
        if (index < 0) return;
        // Custom index glyphs are used only when both exist; otherwise a filled triangle is drawn.
        const bool indexGlyphs = !sort.IndexUpGlyph()->Empty() && !sort.IndexDownGlyph()->Empty();
        const bool descending = !SortIndexes.SortDirections(index);
        ACanvas->Brush()->SetColor(sort.IndexColor);
        ACanvas->Font()->SetColor(clBlack);
        ACanvas->Font()->SetSize(6);
        pen.SetColor(clBlack);
        if (indexGlyphs)
            ACanvas->Draw(X - 7, Y - 7, descending ? sort.IndexUpGlyph() : sort.IndexDownGlyph());
        else if (descending)
            ACanvas->Polygon({{X - 7, Y - 5}, {X + 7, Y - 5}, {X, Y + 8}});
        else
            ACanvas->Polygon({{X - 6, Y + 8}, {X + 6, Y + 8}, {X, Y - 4}});
        // A clear brush keeps the triangle's fill from showing as a box behind the digits; solid
        // is restored after.
        ACanvas->Brush()->SetStyle(bsClear);
        // The number shown is one-based, so the first sort column shows 1; it sits lower in the
        // triangle that points down.
        ACanvas->TextOut(X - 2, descending ? Y - 4 : Y - 2, std::to_string(index + 1));
        ACanvas->Brush()->SetStyle(bsSolid);
    } else {
        // Both glyphs are needed; with either missing the arrow is drawn with lines.
        const bool glyphs = !sort.UpGlyph()->Empty() && !sort.DownGlyph()->Empty();
        const bool descending = sort.Direction == sdDescending;
        if (glyphs) {
            ACanvas->Draw(X - 4, Y - 4, descending ? sort.DownGlyph() : sort.UpGlyph());
        } else if (descending) {
            // Down arrow: white right edge, shaded left edge, then LineTo continues in the shaded
            // pen along the top back to the start.
            line(clWhite, X + 4, Y - 4, X, Y + 4);
            line(kSunkenShade, X, Y + 4, X - 4, Y - 4);
            ACanvas->LineTo(X + 4, Y - 4);
        } else {
            // Up arrow: white base, LineTo carries the white pen up to the apex, then the left
            // side is shaded.
            line(clWhite, X - 4, Y + 4, X + 4, Y + 4);
            ACanvas->LineTo(X, Y - 4);
            line(kSunkenShade, X, Y - 4, X - 4, Y + 4);
        }
    }
    // The pen is left black whichever branch ran.
    pen.SetColor(clBlack);
}
