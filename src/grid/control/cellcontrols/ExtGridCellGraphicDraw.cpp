/*
 * Works out and paints a cell's graphic for the cell painter. GetCellGraphicInfo runs first: it
 * fills the paint context with the graphic, its measured width and height, its alignments, and
 * whether the cell text is still shown. DrawCellGraphic then reads those sizes together with the
 * text width, places the graphic box through PlaceHorizontally and PlaceVertically, and dispatches
 * on the kind. Check boxes, buttons and progress bars go to their own methods, which may move the
 * box again. The two formatting methods at the end pass a cell's number text through the
 * float-format event.
 */
#include <algorithm>
#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ProgressAppearance.h"
#include "grid/foundation/painting/CanvasShapes.h"
#include "grid/foundation/painting/CellButtons.h"
#include "grid/foundation/painting/FilePicture.h"
#include "grid/foundation/painting/RotatedTextPlacement.h"
#include "grid/foundation/text/NumberText.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/RotatedText.h"

// The cell painter's graphic steps: what a cell's graphic measures, where it goes in the
// cell and how each kind is drawn.

namespace {

// These are the kinds whose vertical place follows the cell's own text alignment in
// DrawCellGraphic.
bool IsCheckKind(TCellType Kind)
{
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctVirtCheckBox || Kind == ctRowCheckBox ||
           Kind == ctRadioButton || Kind == ctTriStateCheckBox;
}

// A null object, or one that is not a graphic, measures zero by zero.
TPoint OwnSize(const TObject* Object)
{
    const auto* graphic = dynamic_cast<const TGraphic*>(Object);
    return graphic ? TPoint{graphic->Width(), graphic->Height()} : TPoint{0, 0};
}

// Any value other than centre or bottom places at the top.
TCellVAlign CellVAlignOf(TVAlignment Value)
{
    if (Value == vtaCenter) return vaCenter;
    if (Value == vtaBottom) return vaBottom;
    return vaTop;
}

// Where the graphic box goes across the cell, by its own placement and the text's.
void PlaceHorizontally(const TRect& R, TCellHAlign Place, TAlignment Text, int GW, int TW, int& L, int& Rt)
{
    // Right, full and right-justified after-text placements set both edges and return. The others
    // fix L, derive Rt = L + GW, and only then clamp L to R.Left + 1, so a box pushed past the
    // left edge keeps its right edge and narrows. With R from 0 to 100, GW 16 and TW 30, haCenter
    // gives 42 to 58. haBeforeText with right-justified text gives 54 to 70, leaving 70 to 100 for
    // the text.
    switch (Place) {
    case haRight:
        Rt = R.Right - 1;
        L = Rt - GW;
        return;
    case haCenter:
        L = R.Width() > GW ? R.Left + (R.Width() - GW) / 2 : R.Left + 1;
        break;
    case haFull:
        L = R.Left;
        Rt = R.Right;
        return;
    case haBeforeText:
        L = Text == taRightJustify ? R.Right - TW - GW
            : Text == taCenter     ? R.Left + (R.Width() - TW - GW) / 2
                                   : R.Left + 1;
        break;
    case haAfterText:
        if (Text == taRightJustify) {
            Rt = R.Right - 1;
            L = Rt - GW;
            return;
        }
        L = Text == taCenter ? R.Left + TW + (R.Width() - TW - GW) / 2 : R.Left + TW;
        break;
    default:
        L = R.Left + 1;
        break;
    }
    Rt = L + GW;
    L = std::max(L, R.Left + 1);
}

// Bottom placement keeps one pixel above the edge, while under-text sits flush on it. Centring a
// 13-pixel graphic in a 20-pixel cell starting at 0 gives T = 3 and B = 16; a cell no taller than
// the graphic starts it one pixel below the top.
void PlaceVertically(const TRect& R, TCellVAlign Place, int GH, int& T, int& B)
{
    switch (Place) {
    case vaBottom:
        B = R.Bottom - 1;
        T = B - GH;
        return;
    case vaCenter:
        T = R.Height() > GH ? R.Top + (R.Height() - GH) / 2 : R.Top + 1;
        break;
    case vaUnderText:
        T = R.Bottom - GH;
        B = R.Bottom;
        return;
    case vaFull:
        T = R.Top;
        B = R.Bottom;
        return;
    default:
        T = R.Top + 1;
        break;
    }
    B = T + GH;
}

// The cell's text turned by its angle, from the point that aligns it inside R.
void DrawRotatedCellText(TCanvas* Canvas, const TRect& R, int Angle, TAlignment HAlign, TVAlignment VAlign,
                         const std::string& Text)
{
    // The extent is measured unrotated, and PlaceRotatedText turns it into the start point for the
    // angle and both alignments.
    const TSize extent{Canvas->TextWidth(Text), Canvas->TextHeight(Text)};
    const TPoint origin = PlaceRotatedText(R, extent, Angle, HAlign, VAlign);
    const TBrushStyle brush = Canvas->Brush()->Style();
    // The clip and brush style are saved so that the two-pixel inset clip and the clear brush are
    // undone afterwards; the clear brush keeps the text from painting a background.
    const TRect clip = Canvas->ClipRect();
    Canvas->IntersectClipRect({R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2});
    Canvas->Brush()->SetStyle(bsClear);
    TextOutRotated(Canvas, origin.X, origin.Y, Text, Angle * 10);
    Canvas->Brush()->SetStyle(brush);
    Canvas->SetClipRect(clip);
}

} // namespace

TCellGraphic* TExtStringGrid::GetCellGraphicInfo(int ACol, int ARow, TCellPaintContext& Context)
{
    // The defaults are written before the null check, so a cell without a graphic reports zero
    // size, shown text and left-top placement.
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    Context.Graphic = graphic;
    Context.GraphicWidth = 0;
    Context.GraphicHeight = 0;
    Context.ShowText = true;
    Context.GraphicHAlign = haLeft;
    Context.GraphicVAlign = vaTop;
    if (!graphic) return nullptr;
    const TCellGraphic& g = *graphic;
    Context.GraphicHAlign = g.CellHAlign;
    Context.GraphicVAlign = g.CellVAlign;
    TPoint size{0, 0};
    switch (g.CellType) {
    case ctBitmap:
        size = OwnSize(g.CellBitmap);
        break;
    case ctIcon:
        size = OwnSize(g.CellIcon);
        break;
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
        // Data, virtual and row check boxes stand in for the text and hide it; plain and tri-state
        // check boxes keep their text beside them.
        size = {ControlLook()->CheckSize(), ControlLook()->CheckSize()};
        Context.ShowText = false;
        break;
    case ctImageList:
        if (FGridImages) size = {FGridImages->Width(), FGridImages->Height()};
        break;
    case ctImages:
        size = MultiImageSize(g);
        break;
    case ctDataImage:
        if (FGridImages) size = {FGridImages->Width(), FGridImages->Height()};
        Context.ShowText = false;
        break;
    case ctRotated:
    case ctRadio:
    case ctProgress:
    case ctRangeIndicator:
    case ctXPProgress:
        Context.ShowText = false;
        break;
    case ctCheckBox:
    case ctTriStateCheckBox:
        size = {ControlLook()->CheckSize(), ControlLook()->CheckSize()};
        break;
    case ctPicture:
    case ctFilePicture: {
        // Pictures are measured against the cell's size, looked up by displayed column.
        const TPoint cell = CellSize(DisplColIndex(ACol), ARow);
        size = g.GetPictureSize(cell.X, cell.Y, true);
        break;
    }
    case ctButton:
    case ctBitButton:
        size = {g.ButtonWidth(), g.ButtonHeight()};
        break;
    case ctProgressPie:
        // This matches the fixed 20 x 20 box the pie is drawn in.
        size = {20, 20};
        break;
    case ctInterface:
        if (const auto* drawer = dynamic_cast<const IGridCellDrawer*>(g.CellBitmap))
            size = {drawer->Width(), drawer->Height()};
        break;
    case ctRadioButton:
        // This is four pixels more than the radio itself; DrawCheckBoxCell draws the radio at
        // RadioSize and shifts it by the horizontal margin.
        size = {ControlLook()->RadioSize() + 4, ControlLook()->RadioSize() + 4};
        break;
    case ctShape: {
        // The shape is a square as tall as the row less both vertical margins, e.g. 24 - 2 x 2 =
        // 20.
        const int side = RowHeights(ARow) - 2 * XYOffset.Y;
        size = {side, side};
        break;
    }
    case ctRating:
        // CellAngle holds the star count here. Each star takes 18 pixels, so 5 stars measure 90 x
        // 16, the same step the drawing loop uses.
        size = {g.CellAngle * 18, 16};
        Context.ShowText = false;
        break;
    default:
        break;
    }
    Context.GraphicWidth = size.X;
    Context.GraphicHeight = size.Y;
    return graphic;
}

void TExtStringGrid::DrawCellGraphic(TCellPaintContext& Context, const TRect& Rect, TCellGraphic* Graphic,
                                     TCellVAlign VAlign)
{
    if (!Graphic || !Context.Canvas) return;
    TCellGraphic& g = *Graphic;
    TCanvas* canvas = Context.Canvas;
    const int col = Context.RealCol, row = Context.Row;
    const TPoint margin = XYOffset;
    TRect R = Rect;
    // Every kind but node and the three progress kinds is inset by the margin less one pixel: with
    // a 2 x 2 margin, 0, 0, 100, 20 becomes 1, 1, 99, 19. The node glyph gets the untouched Rect.
    if (g.CellType != ctNode && g.CellType != ctProgress && g.CellType != ctRangeIndicator &&
        g.CellType != ctXPProgress)
        R = {R.Left + margin.X - 1, R.Top + margin.Y - 1, R.Right - margin.X + 1, R.Bottom - margin.Y + 1};
    // Two pixels of gap are added only when there is text, so an empty text still takes no room.
    int TW = Context.TextWidth > 0 ? Context.TextWidth + 2 : Context.TextWidth;
    const int GW = Context.GraphicWidth, GH = Context.GraphicHeight;
    int L = 0, Rt = 0, T = 0, B = 0;
    PlaceHorizontally(R, g.CellHAlign, Context.GraphicTextHAlign, GW, TW, L, Rt);
    // Check kinds follow the cell's own vertical alignment only when it differs from the grid's
    // default.
    if (IsCheckKind(g.CellType) && Context.VAlign != VAlignment) VAlign = CellVAlignOf(Context.VAlign);
    PlaceVertically(R, VAlign, GH, T, B);

    bool enabled = true;
    switch (g.CellType) {
    case ctNode:
        DrawNodeGlyph(canvas, Rect, row, g.CellBoolean);
        break;
    case ctRotated:
        DrawRotatedCellText(canvas, R, g.CellAngle, Context.HAlign, Context.VAlign, Cells(col, row));
        break;
    case ctBitmap:
        if (const auto* bitmap = dynamic_cast<const TBitmap*>(g.CellBitmap)) {
            if (g.CellTransparent)
                DrawBitmapTransparent(canvas, bitmap, canvas->Brush()->Color(), {L, T, Rt, B});
            else
                canvas->Draw(L, T, bitmap);
        }
        break;
    case ctIcon:
        canvas->Draw(L, T, dynamic_cast<const TGraphic*>(g.CellIcon));
        break;
    case ctImageList:
        if (FGridImages) FGridImages->Draw(canvas, L, T, g.CellIndex);
        break;
    case ctDataImage:
        // The cell's number alone picks the image, as the image picker writes it.
        if (FGridImages) FGridImages->Draw(canvas, L, T, DataImageIndex({TRealCol(col), TDisplRow(row)}));
        break;
    case ctImages:
        if (const TIntList* images = GetCellImages(col, row); images && FGridImages) {
            // With CellBoolean set the images are laid out in a row; otherwise they stack
            // downwards, each step one image size.
            for (int i = 0; i < images->Count(); ++i) {
                FGridImages->Draw(canvas, L, T, images->Items(i));
                if (g.CellBoolean)
                    L += FGridImages->Width();
                else
                    T += FGridImages->Height();
            }
        }
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctRadioButton:
    case ctTriStateCheckBox:
        DrawCheckBoxCell(Context, R, g, TW, L, T, B);
        break;
    case ctRadio: {
        // IsReadOnlyCell fills in enabled, and its negation is passed as the disabled flag.
        IsReadOnlyCell(col, row, enabled);
        TStringList* captions = GetRadioStrings(col, row);
        DrawRadioGroup(canvas, R, captions ? captions->Count() : 0, g.CellIndex, g.CellBoolean, !enabled,
                       captions, Context.State.Contains(gdSelected), col, row, ControlLook()->ControlStyle(),
                       1.0, false);
        break;
    }
    case ctPicture:
        if (const auto* picture = dynamic_cast<const TPicture*>(g.CellBitmap)) {
            if (g.CellAngle != noStretch)
                canvas->StretchDraw({L, T, Rt, B}, picture->Graphic());
            else
                canvas->Draw(L, T, picture->Graphic());
        }
        break;
    case ctFilePicture:
        if (const auto* picture = dynamic_cast<const TFilePicture*>(g.CellBitmap))
            picture->DrawPicture(canvas, {L, T, Rt, B});
        break;
    case ctComment:
        // A comment colour of clNone in the look hides every marker. Otherwise CellIndex holds the
        // cell's own colour, falling back to the look's colour when it is clNone.
        if (ControlLook()->CommentColor() != clNone) {
            const TColor color = static_cast<TColor>(g.CellIndex) != clNone ? static_cast<TColor>(g.CellIndex)
                                                                            : ControlLook()->CommentColor();
            canvas->Pen()->SetColor(color);
            canvas->Brush()->SetColor(color);
            // Adding the margin back undoes the inset, so the small triangle sits in the top right
            // corner of the full cell.
            const int x = R.Right + margin.X, y = R.Top - margin.Y;
            canvas->Polygon({{x - 8, y + 1}, {x - 3, y + 1}, {x - 3, y + 6}});
            // The brush goes back to the grid colour for the painting that follows.
            canvas->Brush()->SetColor(Color());
        }
        break;
    case ctButton:
    case ctBitButton:
    case ctExpand:
        DrawButtonCell(Context, g, L, T, Rt, B);
        break;
    case ctProgressPie:
        DrawProgressPie(canvas, {L, T, L + 20, T + 20}, g.CellColor, g.CellAngle, false);
        break;
    case ctProgress:
    case ctRangeIndicator:
    case ctXPProgress:
        DrawProgressCell(Context, R, g);
        break;
    case ctInterface:
        if (auto* drawer = dynamic_cast<IGridCellDrawer*>(g.CellBitmap))
            drawer->Draw(canvas, {R.Left - 1, R.Top - 1, R.Right, R.Bottom}, this, col, row,
                         Context.State.Contains(gdSelected));
        break;
    case ctShape:
        DrawCellShape(canvas, L, T, Rt - L - 1, B - T - 1, static_cast<TCellShape>(g.CellAngle), g.CellColor,
                      static_cast<TColor>(g.CellIndex));
        break;
    case ctRating: {
        double value = 0;
        if (!TryStrToFloat(Cells(col, row), value)) value = 0;
        // The value rounds down to a half step and unparsed text counts as zero. For example, 3.7
        // becomes 3.5: stars 1 to 3 are drawn full in CellIndex, and star 4 is drawn empty in
        // CellColor with a half star over it.
        const double half = std::trunc(value * 2) / 2;
        for (int i = 0; i < g.CellAngle; ++i, L += 18) {
            const bool full = i + 1 <= half;
            DrawCellShape(canvas, L, T, 16, 16, csStar, full ? static_cast<TColor>(g.CellIndex) : g.CellColor,
                          full ? static_cast<TColor>(g.CellIndex) : g.CellColor);
            if (i < half && half < i + 1)
                DrawCellShape(canvas, L, T, 16, 16, csHalfStar, static_cast<TColor>(g.CellIndex),
                              static_cast<TColor>(g.CellIndex));
        }
        break;
    }
    default:
        // The other kinds show nothing of their own.
        break;
    }
}

// The incoming L is replaced: the box is placed by the text alignment, and kinds that show text
// beside them put it ahead of the text. Right-justified with R.Right 100, TW 40 and GW 13 gives L
// = 46, against 86 when the kind hides its text. Results stay at least R.Left + 1, except when
// centring without text.
void TExtStringGrid::DrawCheckBoxCell(TCellPaintContext& Context, const TRect& R, const TCellGraphic& g,
                                      int TW, int L, int T, int B)
{
    const int col = Context.RealCol, row = Context.Row;
    const int GW = Context.GraphicWidth;
    const bool textBeside =
        g.CellType == ctCheckBox || g.CellType == ctRadioButton || g.CellType == ctTriStateCheckBox;
    switch (Context.GraphicTextHAlign) {
    case taRightJustify:
        L = std::max((textBeside ? R.Right - TW : R.Right) - GW - 1, R.Left + 1);
        break;
    case taCenter:
        if (!textBeside || TW == 0)
            L = R.Left + std::max(0, R.Width() - GW) / 2;
        else
            L = std::max(R.Left + std::max(0, R.Width() - TW) / 2 - GW, R.Left + 1);
        break;
    default:
        L = R.Left + 1;
        break;
    }
    const int Rt = L + GW;
    bool enabled = true;
    IsReadOnlyCell(col, row, enabled);
    const TControlLook::TControlStyle style = ControlLook()->ControlStyle();
    switch (g.CellType) {
    case ctDataCheckBox:
    case ctVirtCheckBox:
        // Data and virtual check boxes take their state from the cell value through IsCheckTrue
        // rather than from the graphic.
        DrawCheckBox(Context.Canvas, {L, T, Rt, B}, IsCheckTrue({TRealCol(col), TDisplRow(row)}), enabled,
                     false, style, false, cbUnchecked);
        break;
    case ctTriStateCheckBox:
        // The tri-state box is drawn from CellCheckBoxState, with the plain checked flag false.
        DrawCheckBox(Context.Canvas, {L, T, Rt, B}, false, enabled, false, style, true, g.CellCheckBoxState);
        break;
    case ctRadioButton: {
        const int size = ControlLook()->RadioSize();
        const int left = L + XYOffset.X;
        // CellBoolean selects item 0 of a one-item group, or -1 for none.
        DrawRadioGroup(Context.Canvas, {left, T, left + size, T + size}, 1, g.CellBoolean ? 0 : -1, false,
                       !enabled, nullptr, false, col, row, style, 1.0, false);
        break;
    }
    default:
        // Only the header's row check box is partly checked; in a plain check box the same
        // slot says that a balloon rides on it.
        DrawCheckBox(Context.Canvas, {L, T, Rt, B}, g.CellBoolean, enabled,
                     g.CellType == ctRowCheckBox && g.CellAngle > 0, style, false, cbUnchecked);
        break;
    }
}

void TExtStringGrid::DrawButtonCell(TCellPaintContext& Context, TCellGraphic& g, int L, int T, int Rt, int B)
{
    TCanvas* canvas = Context.Canvas;
    const TRect cell = Context.CellRect;
    // Packs the button's offset from the cell's top-left corner into CellValue, with top in the
    // high 16 bits and left in the low 16. A top of 3 and left of 10 give 3 x 65536 + 10 = 196618.
    g.CellValue = static_cast<double>((((T - cell.Top) & 0xFFFF) << 16) | ((L - cell.Left) & 0xFFFF));
    bool enabled = true;
    // With NoDisabledButtonLook set, a read-only cell still draws its button enabled.
    if (!ControlLook()->NoDisabledButtonLook()) IsReadOnlyCell(Context.RealCol, Context.Row, enabled);
    const TCellButtonKind kind = CellButtonKind();
    const bool hot = FHoverButton == TPoint{Context.DisplCol, Context.Row};
    // Pressed wins over hot and hot over normal; disabled then overrides all of them, except for
    // the expand button, which is never drawn disabled.
    TCellButtonState state = g.CellBoolean ? btsDown : hot ? btsHot : btsNormal;
    if (!enabled && g.CellType != ctExpand) state = btsDisabled;
    // The expand button ignores the placed box and always takes a 13 x 13 square in the cell's top
    // right corner.
    TRect box = g.CellType == ctExpand ? TRect{cell.Right - 13, cell.Top, cell.Right, cell.Top + 13}
                                       : TRect{L, T, Rt, B};
    DrawThemedButton(canvas, this, box, kind, state, ToneButtonLook());
    // A pressed button shifts its contents one pixel right and down.
    if (state == btsDown) box = {box.Left + 1, box.Top + 1, box.Right + 1, box.Bottom + 1};

    if (g.CellType == ctExpand) {
        canvas->Pen()->SetColor(clBlack);
        canvas->Pen()->SetWidth(1);
        const TRect r = cell;
        // CellVar 0 draws a chevron pointing down; any other value draws one pointing up.
        if (g.CellVar == 0)
            canvas->Polyline({{r.Right - 10, r.Top + 5}, {r.Right - 7, r.Top + 8}, {r.Right - 3, r.Top + 4}});
        else
            canvas->Polyline({{r.Right - 10, r.Top + 8}, {r.Right - 7, r.Top + 5}, {r.Right - 3, r.Top + 9}});
        return;
    }
    const auto* glyph = g.CellType == ctBitButton ? dynamic_cast<const TBitmap*>(g.CellBitmap) : nullptr;
    if (glyph && !glyph->Empty()) {
        // The glyph is centred vertically; a glyph too tall for that gets a fixed offset of 3.
        int offset = (box.Height() - glyph->Height()) / 2;
        if (offset < 1) offset = 3;
        // A glyph that does not fit across, or that shares the button with text, goes at the left,
        // and the text starts 4 pixels after it. Otherwise the glyph is centred alone.
        if (box.Width() <= glyph->Width() || !g.CellText.empty()) {
            DrawBitmapTransparent(canvas, glyph, clBtnFace,
                                  {box.Left + 3, box.Top + offset, box.Right, box.Bottom});
            box.Left += glyph->Width() + 4;
        } else {
            const int x = box.Left + (box.Width() - glyph->Width()) / 2;
            DrawBitmapTransparent(canvas, glyph, clBtnFace, {x, box.Top + offset, box.Right, box.Bottom});
        }
    }
    // A carriage return anywhere in the caption switches to word-wrapped text; otherwise the
    // caption stays on one line and ends in an ellipsis when cut.
    const unsigned lines = g.CellText.find('\r') != std::string::npos ? DT_WORDBREAK : DT_SINGLELINE;
    canvas->Brush()->SetStyle(bsClear);
    if (kind == btkCustom) canvas->Font()->SetColor(ToneButtonTextColor(state));
    TRect textRect{box.Left + 1, box.Top, box.Right, box.Bottom};
    DrawText(canvas, g.CellText, textRect, lines | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
    canvas->Brush()->SetStyle(bsSolid);
}

void TExtStringGrid::DrawProgressCell(TCellPaintContext& Context, TRect R, const TCellGraphic& g)
{
    TCanvas* canvas = Context.Canvas;
    const std::string text = Cells(Context.RealCol, Context.Row);
    double value = 0;
    // Text that is not a number draws as zero.
    if (!TryStrToFloat(text, value)) value = 0;
    const int mx = ControlLook()->ProgressMarginX(), my = ControlLook()->ProgressMarginY();
    if (g.CellType == ctProgress) {
        R = {R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2};
        // With CellBoolean set, CellIndex and CellAngle hold explicit text colours. Otherwise each
        // text colour is its bar colour with the low 24 bits inverted, so 0x000000 gives 0xFFFFFF.
        const TColor doneText = g.CellBoolean ? static_cast<TColor>(g.CellIndex) : (g.CellColor ^ 0xFFFFFF);
        const TColor restText = g.CellBoolean ? static_cast<TColor>(g.CellAngle) : (g.CellColor2 ^ 0xFFFFFF);
        DrawProgressBar(canvas, R, g.CellColor, doneText, g.CellColor2, restText, value, mx, my,
                        g.CellErrFrom, g.CellErrLen, g.CellText, ControlLook()->ProgressBorderColor, false);
        return;
    }
    // Range indicators and the level bar use the look's progress margins instead of the fixed
    // two-pixel inset.
    R = {R.Left + mx, R.Top + my, R.Right - mx, R.Bottom - my};
    if (g.CellType == ctRangeIndicator) {
        DrawBalanceBar(canvas, R, std::trunc(value), g.CellIndex, g.CellBoolean, g.CellColor, g.CellColor2);
        return;
    }
    // An empty range shows an empty bar rather than dividing by nothing.
    const int span = g.CellErrLen - g.CellErrFrom;
    // The percentage is the distance of the truncated value from CellErrFrom, divided by the span.
    // From 0 to 200, a value of 50 gives 25; fabs makes a value below the start count by its
    // distance.
    const int percent =
        span == 0 ? 0
                  : static_cast<int>(std::lround(std::fabs(std::trunc(value) - g.CellErrFrom) / span * 100));
    const TGridProgressAppearance& a = *ProgressAppearance();
    ProgressLook look;
    look.Level0Color = a.Level0Color();
    look.Level0ColorTo = a.Level0ColorTo();
    look.Level1Color = a.Level1Color();
    look.Level1ColorTo = a.Level1ColorTo();
    look.Level2Color = a.Level2Color();
    look.Level2ColorTo = a.Level2ColorTo();
    look.Level3Color = a.Level3Color();
    look.Level3ColorTo = a.Level3ColorTo();
    look.Level1Perc = a.Level1Perc();
    look.Level2Perc = a.Level2Perc();
    look.ShowBorder = a.ShowBorder();
    look.BorderColor = a.BorderColor();
    look.Stacked = a.Stacked();
    look.ShowPercentage = a.ShowPercentage();
    look.CompletionSmooth = a.CompletionSmooth();
    look.ShowGradient = a.ShowGradient();
    look.FontColor = a.CompleteFontColor();
    look.Steps = a.Steps();
    // When no uncomplete colour is set, the bar's background takes the canvas's current brush
    // colour.
    look.BackgroundColor = a.UnCompleteColor() != clNone ? a.UnCompleteColor() : canvas->Brush()->Color();
    look.Font = Font();
    // The right and bottom shrink by one pixel for the level bar.
    DrawLevelProgress(canvas, {R.Left, R.Top, R.Right - 1, R.Bottom - 1}, percent, look);
}

std::string TExtStringGrid::GetFormattedCell(int ACol, int ARow)
{
    // Without a float-format handler the cell's raw text comes back unformatted; FloatFormat is
    // used only when a handler is assigned.
    return OnGetFloatFormat ? FormatCellNumber(ACol, ARow, FloatFormat) : Cells(ACol, ARow);
}

std::string TExtStringGrid::FormatCellNumber(int ACol, int ARow, std::string NumberFormat)
{
    std::string result = Cells(ACol, ARow);
    const int numberClass = ClassifyNumberText(result);
    // Only the number classes that ClassifyNumberText reports as 0, 1 or 5 start out as floats.
    // The handler then sees that verdict and the format before either is checked.
    bool isFloat = numberClass == 0 || numberClass == 1 || numberClass == 5;
    if (OnGetFloatFormat) OnGetFloatFormat(this, ACol, ARow, isFloat, NumberFormat);
    if (!isFloat || NumberFormat.empty()) return result;
    try {
        // A 'd' anywhere in the format formats the cell as an integer, otherwise as a float. Any
        // exception from formatting falls back to the raw text.
        if (NumberFormat.find('d') != std::string::npos) return ::Format(NumberFormat, {Ints(ACol, ARow)});
        return ::Format(NumberFormat, {Floats(ACol, ARow)});
    } catch (const std::exception&) {
        return result;
    }
}
