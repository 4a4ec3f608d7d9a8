/*
 * Computes the width and height a cell's graphic takes, so layout can leave room for it beside or
 * above the text, or across the cell. CalcCellGraphicSize counts a dimension only where the
 * graphic sits beside, above or below the text, and then lets full alignment take the whole cell
 * size. GetCellTextGraphicSize mostly returns the graphic's own size, fitting pictures into a
 * given area and dividing them by a scale. Both read the cell's graphic and text and measure
 * captions on the grid canvas.
 */
#include <algorithm>
#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/IntList.h"
#include "platform/ui/ImgList.h"

// How much room a cell's graphic takes beside or above its text, on screen and on paper.
// Text is measured on the grid's canvas in the font the caller has set on it.

namespace {

// A graphic before or after the text adds width; one under or above it adds height.
bool IsBeside(const TCellGraphic& G) { return G.CellHAlign == haBeforeText || G.CellHAlign == haAfterText; }
bool IsAboveOrBelow(const TCellGraphic& G)
{
    return G.CellVAlign == vaUnderText || G.CellVAlign == vaAboveText;
}

// Zero size for a null object or one that is not a TGraphic.
TPoint GraphicOwnSize(const TObject* Object)
{
    const auto* graphic = dynamic_cast<const TGraphic*>(Object);
    return graphic ? TPoint{graphic->Width(), graphic->Height()} : TPoint{0, 0};
}

// The room of a radio group: captions side by side, or one under the other with LineHeight
// per caption.
TPoint RadioGroupSize(TCanvas* Canvas, const TCellGraphic& G, int MinLineHeight)
{
    // CellBoolean chooses the layout, and each caption takes its text width plus 12 for the radio
    // mark. Side by side, captions 8 and 14 wide give 20 + 26 = 46. Stacked, the widest gives 26
    // (never below 12), and two captions with a 14-pixel text height and MinLineHeight 16 give 32.
    // Without captions the size is {0, text height} side by side and {12, 0} stacked.
    const int textHeight = Canvas->TextHeight("gh");
    if (!G.CellStrings) return {G.CellBoolean ? 0 : 12, G.CellBoolean ? textHeight : 0};
    const TStringList& captions = *G.CellStrings;
    if (G.CellBoolean) {
        int width = 0;
        for (int i = 0; i < captions.Count(); ++i)
            width += Canvas->TextWidth(captions[i]) + 12;
        return {width, textHeight};
    }
    int width = 12;
    for (int i = 0; i < captions.Count(); ++i)
        width = std::max(width, Canvas->TextWidth(captions[i]) + 12);
    return {width, std::max(MinLineHeight, textHeight) * captions.Count()};
}

} // namespace

TPoint TExtStringGrid::CalcCellGraphicSize(int ACol, int ARow, int ExtraHeight)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return {0, 0};
    const TCellGraphic& g = *graphic;
    // Whether the cell has any text decides if a graphic's width or height is counted; with no
    // text the full graphic size counts.
    const bool text = !Cells(ACol, ARow).empty();
    const TPoint cell = CellSize(DisplColIndex(ACol), ARow);
    TPoint size{0, 0};
    // Ratings and buttons sized by their caption keep their width in a full-width cell.
    bool keepWidth = false;

    switch (g.CellType) {
    case ctIcon: {
        const TPoint own = GraphicOwnSize(g.CellIcon);
        size = {IsBeside(g) || !text ? own.X : 0, own.Y};
        break;
    }
    case ctBitmap: {
        const TPoint own = GraphicOwnSize(g.CellBitmap);
        size = {IsBeside(g) || !text ? own.X : 0, IsAboveOrBelow(g) || !text ? own.Y : 0};
        break;
    }
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
        size = {ControlLook()->CheckSize(), ControlLook()->CheckSize()};
        break;
    case ctRadioButton:
        size = {ControlLook()->RadioSize(), ControlLook()->RadioSize()};
        break;
    case ctProgressPie:
        size = {20, 20};
        break;
    case ctRating:
        // Each rating step takes 18 pixels, so a scale of 5 is 90 wide; keepWidth stops the
        // full-width rule below from widening it.
        size = {18 * g.CellAngle, 16};
        keepWidth = true;
        break;
    case ctPicture:
    case ctFilePicture: {
        // The picture is fitted into the cell minus XYOffset on both sides, ExtraHeight and one
        // pixel.
        const TPoint margins{2 * XYOffset.X, 2 * XYOffset.Y};
        size = g.GetPictureSize(cell.X - margins.X - 1, cell.Y - margins.Y - ExtraHeight - 1, text);
        break;
    }
    case ctButton:
    case ctBitButton:
        size = {g.ButtonWidth(), g.ButtonHeight()};
        // With text, a button adds only along the axis where it sits: height when it is above or
        // below the text, width otherwise. A centered button beside the text adds nothing.
        if (text) {
            if (g.CellHAlign == haCenter) size.X = 0;
            if (g.CellHAlign == haFull) size.X = Canvas()->TextWidth(g.CellText) + 4;
            if (IsAboveOrBelow(g))
                size.X = 0;
            else
                size.Y = 0;
        } else if (g.CellHAlign == haFull) {
            // Without text, a full-width button is measured in the grid font, which this assigns
            // to the canvas as a side effect, and it keeps its caption width when the caption is
            // not empty.
            Canvas()->Font()->Assign(*Font());
            size.X = Canvas()->TextWidth(g.CellText) + 4;
            keepWidth = !g.CellText.empty();
        }
        break;
    case ctInterface: {
        const auto* drawer = dynamic_cast<const IGridCellDrawer*>(g.CellBitmap);
        size = drawer ? TPoint{drawer->Width(), drawer->Height()} : TPoint{0, 0};
        // A drawer that reports a zero side, or no drawer at all, takes the whole cell.
        if (size.X == 0 || size.Y == 0) size = cell;
        break;
    }
    case ctRadio:
        size = RadioGroupSize(Canvas(), g, 16);
        break;
    case ctImageList:
    case ctDataImage:
        if (FGridImages)
            size = {IsBeside(g) || !text ? FGridImages->Width() : 0,
                    IsAboveOrBelow(g) || !text ? FGridImages->Height() : 0};
        break;
    case ctImages:
        size = MultiImageSize(g);
        break;
    default:
        break;
    }

    // Full alignment replaces the computed size with the cell's size on that axis.
    if (g.CellVAlign == vaFull) size.Y = cell.Y;
    if (g.CellHAlign == haFull && !keepWidth) size.X = cell.X;
    return size;
}

TPoint TExtStringGrid::GetCellTextGraphicSize(int ACol, int ARow, int AWidth, int AHeight, double Scale)
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return {0, 0};
    const TCellGraphic& g = *graphic;
    const bool text = !Cells(ACol, ARow).empty();
    switch (g.CellType) {
    case ctBitmap:
        return GraphicOwnSize(g.CellBitmap);
    case ctIcon:
        return GraphicOwnSize(g.CellIcon);
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
        return {ControlLook()->CheckSize(), ControlLook()->CheckSize()};
    case ctRadioButton:
        return {ControlLook()->RadioSize(), ControlLook()->RadioSize()};
    case ctNode:
    case ctProgressPie:
        return {20, 20};
    case ctRadio:
        return RadioGroupSize(Canvas(), g, 0);
    case ctImageList:
        if (!FGridImages) return {0, 0};
        return {IsBeside(g) || !text ? FGridImages->Width() : 0, FGridImages->Height()};
    case ctDataImage:
        if (!FGridImages) return {0, 0};
        return {FGridImages->Width(), FGridImages->Height()};
    case ctImages:
        return MultiImageSize(g);
    case ctPicture:
    case ctFilePicture: {
        const TPoint size = g.GetPictureSize(AWidth, AHeight, text);
        // A positive Scale divides the picture size, so 100 by 50 at Scale 2 becomes 50 by 25;
        // zero or a negative Scale returns it unscaled.
        if (Scale <= 0) return size;
        return {static_cast<int>(std::lround(size.X / Scale)), static_cast<int>(std::lround(size.Y / Scale))};
    }
    case ctProgress:
    case ctXPProgress:
        // Progress bars fill the whole cell.
        return {ColWidths(DisplColIndex(ACol)), RowHeights(ARow)};
    case ctButton:
    case ctBitButton:
        return {g.ButtonWidth(), g.ButtonHeight()};
    case ctInterface: {
        const auto* drawer = dynamic_cast<const IGridCellDrawer*>(g.CellBitmap);
        if (!drawer) return {0, 0};
        const TRect cell = CellRect(DisplColIndex(ACol), ARow);
        // A zero width or height from the drawer is replaced by the cell's own.
        return {drawer->Width() ? drawer->Width() : cell.Width(),
                drawer->Height() ? drawer->Height() : cell.Height()};
    }
    case ctShape: {
        // The shape is a square as tall as the row minus the vertical offset on both sides: a
        // 24-pixel row with XYOffset.Y 2 gives 20 by 20.
        const int side = RowHeights(ARow) - 2 * XYOffset.Y;
        return {side, side};
    }
    default:
        return {0, 0};
    }
}
