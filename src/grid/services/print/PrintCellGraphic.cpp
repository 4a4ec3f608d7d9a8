/*
 * Decides which cell graphics print, measures them in screen pixels and renders them into a bitmap
 * for the page. The entry points look the graphic up through PrintedGraphicOf, so a kind not
 * listed in PrintsCellGraphic prints as text only and measures {0, 0}. RenderPrintedCellGraphic
 * sizes the bitmap from PrintedCellGraphicSize and fills it with the background. Bitmaps, icons
 * and pictures are stretched over it, file pictures and interface cells draw themselves, check
 * boxes use the grid's check-box painter, and every other printed kind goes through the screen
 * painter.
 */
#include "grid/services/print/PrintCellGraphic.h"

#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/painting/CellPaintContext.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/painting/FilePicture.h"
#include "platform/ui/ImgList.h"

namespace {

// The graphics that print; the other kinds print their text alone.
bool PrintsCellGraphic(TCellType Type)
{
    switch (Type) {
    case ctBitmap:
    case ctIcon:
    case ctImageList:
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctDataImage:
    case ctNode:
    case ctRadio:
    case ctImages:
    case ctPicture:
    case ctFilePicture:
    case ctProgress:
    case ctProgressPie:
    case ctInterface:
        return true;
    default:
        return false;
    }
}

const TCellGraphic* PrintedGraphicOf(const TExtStringGrid& Grid, TShownCell Cell)
{
    // A cell without a graphic gets null here and is treated as text only.
    const TCellGraphic* graphic = Grid.GetCellGraphic(Cell.Col.Index(), Cell.Row.Index());
    return graphic && PrintsCellGraphic(graphic->CellType) ? graphic : nullptr;
}

// Draws the graphic with the screen painter, which places it at the top left of the
// bitmap when given a rectangle reaching past the bitmap by the margin it takes off.
void DrawScreenCellGraphic(TExtStringGrid& Grid, TCanvas* Canvas, TShownCell Cell, const TPoint& Size)
{
    const int realCol = Cell.Col.Index();
    TCellGraphic* graphic = Grid.GetCellGraphic(realCol, Cell.Row.Index());
    // Any text the screen painter draws uses the grid's font.
    Canvas->Font()->Assign(*Grid.Font());
    TCellPaintContext context;
    context.Grid = &Grid;
    context.Canvas = Canvas;
    context.RealCol = realCol;
    // The painter needs both indexes; the displayed column is derived from the real one.
    context.DisplCol = Grid.DisplColIndex(realCol);
    context.Row = Cell.Row.Index();
    context.Graphic = graphic;
    context.GraphicWidth = Size.X;
    context.GraphicHeight = Size.Y;
    const TPoint margin = Grid.XYOffset;
    // A progress bar gets the bitmap's exact rectangle. Other kinds get it widened by XYOffset on
    // each side, so the painter's margin lands the graphic at (0, 0). For example, a margin of (2,
    // 2) and size 16×16 give (-2, -2, 18, 18).
    const bool unshrunk = graphic->CellType == ctProgress;
    const TRect rect = unshrunk ? TRect{0, 0, Size.X, Size.Y}
                                : TRect{-margin.X, -margin.Y, Size.X + margin.X, Size.Y + margin.Y};
    // vaTop keeps the graphic at the bitmap's top.
    Grid.DrawCellGraphic(context, rect, graphic, vaTop);
}

} // namespace

TPoint PrintedCellGraphicSize(TExtStringGrid& Grid, int RealCol, int ARow)
{
    // A size of {0, 0} tells callers there is nothing to print.
    if (!PrintedGraphicOf(Grid, {TRealCol(RealCol), TDisplRow(ARow)})) return {0, 0};
    const int displayCol = Grid.DisplColIndex(RealCol);
    // The graphic is measured against the cell's screen column width and row height at scale 1.0,
    // so the size is in screen pixels.
    TPoint size = Grid.GetCellTextGraphicSize(RealCol, ARow, Grid.ColWidths(displayCol), Grid.RowHeights(ARow), 1.0);
    const TCellType type = Grid.GetCellGraphic(RealCol, ARow)->CellType;
    // On paper the text moves aside for an image, which the screen draws over the text.
    if (type == ctImageList && size.X == 0 && Grid.GridImages()) size.X = Grid.GridImages()->Width();
    // A radio group takes the whole cell, as on screen.
    if (type == ctRadio) size = {Grid.ColWidths(displayCol), Grid.RowHeights(ARow)};
    return size;
}

bool PrintedGraphicHidesText(const TExtStringGrid& Grid, int RealCol, int ARow)
{
    const TCellGraphic* graphic = PrintedGraphicOf(Grid, {TRealCol(RealCol), TDisplRow(ARow)});
    // The result is true only for printed radio groups and progress bars.
    return graphic && (graphic->CellType == ctRadio || graphic->CellType == ctProgress);
}

bool RenderPrintedCellGraphic(TExtStringGrid& Grid, int RealCol, int ARow, TColor Background, TBitmap& Bitmap)
{
    const TShownCell cell{TRealCol(RealCol), TDisplRow(ARow)};
    const TCellGraphic* graphic = PrintedGraphicOf(Grid, cell);
    const TPoint size = PrintedCellGraphicSize(Grid, RealCol, ARow);
    // With no printed graphic or an empty size, it returns false before touching the bitmap.
    if (!graphic || size.X <= 0 || size.Y <= 0) return false;
    Bitmap.SetSize(size.X, size.Y);
    TCanvas* canvas = Bitmap.Canvas();
    const TRect all{0, 0, size.X, size.Y};
    // A background of clNone fills white.
    canvas->Brush()->SetColor(Background == clNone ? clWhite : Background);
    canvas->FillRect(all);
    const TCellGraphic& g = *graphic;
    const TControlLook::TControlStyle style = Grid.ControlLook()->ControlStyle();
    switch (g.CellType) {
    case ctBitmap:
        canvas->StretchDraw(all, dynamic_cast<const TGraphic*>(g.CellBitmap));
        break;
    case ctIcon:
        canvas->StretchDraw(all, dynamic_cast<const TGraphic*>(g.CellIcon));
        break;
    case ctPicture:
        if (const auto* picture = dynamic_cast<const TPicture*>(g.CellBitmap))
            canvas->StretchDraw(all, picture->Graphic());
        break;
    case ctFilePicture:
        if (const auto* picture = dynamic_cast<const TFilePicture*>(g.CellBitmap)) picture->DrawPicture(canvas, all);
        break;
    case ctInterface:
        if (auto* drawer = dynamic_cast<IGridCellDrawer*>(g.CellBitmap)) drawer->Draw(canvas, all, &Grid, RealCol, ARow, false);
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox: {
        bool checked = false;
        // checked starts false, and it keeps that value if GetCheckBoxState does not set it.
        Grid.GetCheckBoxState(RealCol, ARow, checked);
        Grid.DrawCheckBox(canvas, all, checked, true, false, style, false, cbUnchecked);
        break;
    }
    default:
        // This handles image lists, data images, nodes, radio groups, image sets, progress bars
        // and progress pies.
        DrawScreenCellGraphic(Grid, canvas, cell, size);
        break;
    }
    return true;
}
