/*
 * Draws the text layer of one grid cell. TExtStringGrid::DrawCellText builds a short-lived
 * TCellTextPainter over the shared paint context, and Paint runs the steps in a fixed order:
 * selection colours, text lookup, filter glyph, disjunct reset, background, selection frame, then
 * markup, rich or plain text. The working rectangle TR starts as the cell rectangle and is
 * adjusted for fixed cells and scrolling. It is reset after the filter glyph, shrunk for margins
 * and the graphic, and reset again in the plain path to place the sort glyph. The steps share the
 * canvas colours and URLColour, and they write the text height and width back to the context.
 */
#include "grid/control/painting/CellTextPainter.h"

#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/painting/GridBackground.h"
#include "grid/control/settings/BackGround.h"
#include "grid/control/settings/FilterDropDown.h"
#include "grid/foundation/markup/HtmlDraw.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/painting/CanvasShapes.h"
#include "grid/foundation/painting/CellGraphics.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/TextUtils.h"
#include "grid/rowservices/find/GridFind.h"
#include "platform/rtl/Utf8.h"

namespace {

// Width the filter glyph takes from the cell's right edge; plain text gives up this much, while
// markup gives up 18.
constexpr int kFilterGlyphWidth = 16;

// Any alignment other than right or centre falls back to DT_LEFT.
unsigned HorizontalFlag(TAlignment Align)
{
    switch (Align) {
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

// Any alignment other than centre or bottom falls back to DT_TOP.
unsigned VerticalFlag(TVAlignment Align)
{
    switch (Align) {
    case vtaCenter:
        return DT_VCENTER;
    case vtaBottom:
        return DT_BOTTOM;
    default:
        return DT_TOP;
    }
}

// A small funnel: the picture of a column filter when the application gives none.
void DrawFilterFunnel(TCanvas* Canvas, int Left, int Top, bool Active)
{
    // Pen and brush share one colour so the polygon is filled solid; the caller restores the
    // brush.
    const TColor color = Active ? clBlue : clGray;
    Canvas->Pen()->SetColor(color);
    Canvas->Brush()->SetColor(color);
    Canvas->Polygon({{Left + 3, Top + 4},
                     {Left + 13, Top + 4},
                     {Left + 9, Top + 8},
                     {Left + 9, Top + 12},
                     {Left + 7, Top + 13},
                     {Left + 7, Top + 8}});
}

} // namespace

// A new painter is built for every cell, so TR, URLColour and SortShift never carry over between
// cells.
void TExtStringGrid::DrawCellText(TCellPaintContext& Context) { TCellTextPainter(*this, Context).Paint(); }

void TCellTextPainter::Paint()
{
    // Links start in the grid's link colour; the selection and disjunct steps may replace it
    // before any text is drawn.
    URLColour = G.URLColor;
    ApplySelectionColors();
    int textType = ttPlain;
    std::string text = CellText(textType);
    TR = C.CellRect;
    // Fixed cells keep their text off the grid line: with GridLineWidth 1, TR moves one pixel
    // right and one down.
    if (G.IsFixed(C.RealCol, C.Row)) {
        TR.Left += G.GridLineWidth();
        TR.Top += G.GridLineWidth();
    }
    // A scrolled cell shows its text from further down, cut at the cell's edges.
    const bool scrolled = C.ScrollPos > 0;
    TRect keptClip{};
    // With ScrollPos 20 the text starts 20 pixels above the cell, and the clip hides what falls
    // outside; the kept clip is put back at the end.
    if (scrolled) {
        keptClip = C.Canvas->ClipRect();
        C.Canvas->IntersectClipRect(C.CellRect);
        TR.Top -= C.ScrollPos;
    }
    // After the glyph, TR is set back to the whole cell rectangle, so the later steps start from
    // the cell itself.
    if (C.FilterGlyph) {
        DrawFilterGlyph(TR);
        TR = C.CellRect;
    }
    // The disjunct reset may undo colours set by ApplySelectionColors, and the background and
    // frame must lie under the text.
    ResetDisjunctSelection();
    DrawCellBackground();
    DrawSelectionFrame();
    // With ShowText false the cell still gets its background and frame, but no text.
    if (C.ShowText) {
        ShrinkForMarginsAndGraphic();
        if (textType == ttMarkup)
            DrawMarkupText(text);
        else if (textType == ttRichText)
            G.DrawRichTextCell(C.RealCol, C.Row, TR, C.Canvas);
        else
            DrawPlainText(text);
    }
    if (scrolled) C.Canvas->SetClipRect(keptClip);
}

void TCellTextPainter::ApplySelectionColors()
{
    // Row selection covers only the scrolling columns: with 10 columns and 1 fixed right column,
    // rowSelCols is 8.
    const int rowSelCols = G.ColCount() - G.FixedRightCols - 1;
    const bool rowSelected = G.Options().Contains(goRowSelect) && G.RowFlagAt(C.DisjunctRow) &&
                             C.RealCol >= G.FixedCols() && C.RealCol <= rowSelCols;
    if (!C.State.Contains(gdSelected) && !rowSelected) return;
    // Fixed cells keep their own colours even when selected.
    if (G.IsFixed(G.ToDisplCol(TRealCol(C.RealCol)).Index(), C.DisjunctRow)) return;
    TCanvas& canvas = *C.Canvas;
    // A clNone selection colour leaves that canvas colour as it is; links take the selection text
    // colour.
    if (G.ShowSelection) {
        if (G.SelectionColor != clNone) canvas.Brush()->SetColor(G.SelectionColor);
        if (G.SelectionTextColor != clNone && G.Enabled()) canvas.Font()->SetColor(G.SelectionTextColor);
        URLColour = G.SelectionTextColor;
    } else if (!G.Focused() || G.HasCheckBox(C.RealCol, C.Row)) {
        canvas.Brush()->SetColor(C.SavedBrushColor);
        canvas.Font()->SetColor(C.SavedFontColor);
        URLColour = G.URLColor;
    }
}

std::string TCellTextPainter::CellText(int& TextType)
{
    const TShownCell cell{TRealCol(C.RealCol), TDisplRow(C.Row)};
    std::string text = G.ShownCellText(cell, TextType);
    bool password = false;
    G.IsPasswordCell(C.RealCol, C.Row, password);
    // Password cells are filled with the first character of PasswordChar and skip the highlight
    // and type detection.
    if (password && !G.PasswordChar.empty()) {
        FillWithChar(text, utf8::Decode(G.PasswordChar).front());
    } else if (TextType == ttPlain || TextType == ttMarkup) {
        // The find's highlights and marks are drawn over the text, never kept in it.
        text = G.FFind->Highlights().Drawn(cell, std::move(text));
        // The type is judged again on the highlighted text, and markup counts only with
        // EnableHTML.
        TextType = GetTextType(text, G.EnableHTML);
    }
    return text;
}

void TCellTextPainter::DrawFilterGlyph(const TRect& Area)
{
    const TFilterDropDown& dropDown = *G.FilterDropDown();
    const bool active = G.Filter()->HasFilter(C.RealCol);
    const TBitmap* glyph = active ? dropDown.GlyphActive() : dropDown.Glyph();
    // The glyph sits in the rightmost 16 pixels, at the top of Area, drawn at its bitmap's own
    // size.
    const int left = Area.Right - kFilterGlyphWidth;
    // An empty bitmap falls back to the drawn funnel, which changes the brush, so the brush is
    // restored.
    if (glyph->Empty()) {
        const TColor brush = C.Canvas->Brush()->Color();
        DrawFilterFunnel(C.Canvas, left, Area.Top, active);
        C.Canvas->Brush()->SetColor(brush);
    } else {
        DrawBitmapTransparent(C.Canvas, glyph, C.Canvas->Brush()->Color(),
                              Bounds(left, Area.Top, glyph->Width(), glyph->Height()));
    }
}

void TCellTextPainter::ResetDisjunctSelection()
{
    const TMouseActions& mouse = *G.MouseActions();
    // A cell counts as unpicked when disjunct row select is on and its row is unflagged, or when
    // disjunct column select is on and its column is not selected.
    const bool unselectedRow = mouse.DisjunctRowSelect() && !G.RowFlagAt(C.DisjunctRow);
    const bool unselectedCol =
        mouse.DisjunctColSelect() &&
        !(C.DisplCol < G.ColCount() && G.ColSelect(C.DisplCol));
    // Fixed cells, and cells while the mouse press keeps the pick look, keep their colours.
    if (C.RealCol < G.FixedCols() || C.Row < G.FixedRows() || G.FMousePress.KeepsPickLook() ||
        !(unselectedRow || unselectedCol))
        return;
    TCanvas& canvas = *C.Canvas;
    URLColour = G.URLColor;
    // The cell is recoloured from the grid's colour and font and then passed through GetCellColor,
    // as an unselected cell would be.
    canvas.Brush()->SetColor(G.Color());
    canvas.Font()->SetColor(G.Font()->Color());
    G.GetCellColor(C.RealCol, C.Row, C.State, canvas.Brush(), canvas.Font());
    // A ZoomFactor of 2 turns a 9-point font into 11; 0 leaves the size alone.
    if (G.ZoomFactor != 0) canvas.Font()->SetSize(canvas.Font()->Size() + G.ZoomFactor);
}

// The grid's background picture or gradient shows through cells without a colour of
// their own (and, for the gradient, through cells that hold a control).
void TCellTextPainter::DrawCellBackground()
{
    const TBackGround& back = *G.BackGround();
    const bool gradient = back.Display() == bdGradientHorz || back.Display() == bdGradientVert;
    TBitmap& picture = *back.Bitmap();
    if (picture.Empty() && !gradient) return;
    const bool fixed = C.State.Contains(gdFixed);
    // bcAll admits every cell, bcFixed admits only fixed cells, and any other setting admits only
    // non-fixed cells.
    const bool admitted = back.Cells() == bcAll || (back.Cells() == bcFixed) == fixed;
    const TCellProperties* props = G.StoredCellProperties(C.RealCol, C.Row);
    const bool ownColor = props && props->BrushColor() != clNone;
    const bool selected = C.State.Contains(gdSelected);
    const int lw = G.GridLineWidth();
    TCanvas* canvas = C.Canvas;
    // The picture area reaches lw − 1 pixels left and up into the grid lines; with a line width of
    // 1 it equals TR.
    if (!picture.Empty() && !ownColor && admitted && !(G.ShowSelection && selected)) {
        const TRect area{TR.Left - lw + 1, TR.Top - lw + 1, TR.Right, TR.Bottom};
        if (back.Display() == bdTile)
            DrawTiledPicture(canvas, picture, G.BackgroundOrigin(), area);
        else
            DrawPlacedPicture(canvas, picture, {back.Left(), back.Top()}, area);
    }
    const TCellType type = G.GetCellType(C.RealCol, C.Row);
    // These cell types get the gradient even when they have their own brush colour.
    const bool control = type == ctCheckBox || type == ctDataCheckBox || type == ctRadio ||
                         type == ctButton || type == ctRadioButton;
    const bool focusedSelected = C.State.Contains(gdFocused) && G.Options().Contains(goDrawFocusSelected);
    // The selection shows on a selected cell without focus, or on the focused cell under
    // goDrawFocusSelected.
    const bool selectionShows = (selected && !C.State.Contains(gdFocused)) || focusedSelected;
    if (gradient && (!ownColor || control) && admitted && (!G.ShowSelection || !selectionShows)) {
        const TColor brush = canvas->Brush()->Color();
        // The gradient's extent is the client width for a horizontal gradient and the client
        // height for a vertical one; the brush is restored after drawing.
        const int extent = back.Display() == bdGradientHorz ? G.ClientWidth() : G.ClientHeight();
        DrawBackgroundGradient(canvas, back, extent,
                               TRect{TR.Left - 1, TR.Top - lw, TR.Right, TR.Bottom + lw - 1});
        canvas->Brush()->SetColor(brush);
    }
}

// A 2-pixel frame around the outer edges of the selected block; the bottom-right cell can
// carry the resize handle.
void TCellTextPainter::DrawSelectionFrame()
{
    const int col = G.ToDisplCol(TRealCol(C.RealCol)).Index();
    // The frame needs SelectionRectangle, a cell inside the selection and a non-fixed cell.
    if (!G.SelectionRectangle || !G.InSelection({TDisplCol(col), TDisplRow(C.Row)}) || G.IsFixed(col, C.Row))
        return;
    TGridRect sel = G.Selection();
    // For a merged cell, the selection shrinks to one cell: the first cell of the block at the
    // selection's top-left, or that top-left cell itself.
    if (const auto block = G.ShownMergedBlock({TDisplCol(col), TDisplRow(C.Row)}); block && block->IsMerged()) {
        const auto selected = G.ShownMergedBlock({TDisplCol(sel.Left), TDisplRow(sel.Top)});
        const TSelectedCell first = selected ? selected->First : TSelectedCell{TDisplCol(sel.Left), TDisplRow(sel.Top)};
        sel = TGridRect{first.Col.Index(), first.Row.Index(), first.Col.Index(), first.Row.Index()};
    }
    TCanvas& canvas = *C.Canvas;
    const int lw = G.GridLineWidth();
    canvas.Pen()->SetColor(G.SelectionRectangleColor);
    canvas.Pen()->SetWidth(2);
    const auto line = [&canvas](int X1, int Y1, int X2, int Y2) {
        canvas.MoveTo(X1, Y1);
        canvas.LineTo(X2, Y2);
    };
    // Each edge is drawn only where the cell lies on that side of the selection; in the right
    // column, lines end one pixel short of the edge.
    const bool rightCol = col == sel.Right;
    const int lineEnd = rightCol ? TR.Right - 1 : TR.Right;
    if (col == sel.Left) line(TR.Left - lw + 1, TR.Bottom, TR.Left - lw + 1, TR.Top - lw);
    if (rightCol) line(TR.Right - 1, TR.Bottom, TR.Right - 1, TR.Top - lw);
    if (C.Row == sel.Top) line(TR.Left - lw, TR.Top - lw + 1, lineEnd, TR.Top - lw + 1);
    if (C.Row == sel.Bottom) line(TR.Left - lw, TR.Bottom, lineEnd, TR.Bottom);
    // The resize handle is a square from 4 pixels inside TR's bottom-right corner to the cell's
    // corner, filled with the frame colour.
    if (G.SelectionResizer && rightCol && C.Row == sel.Bottom) {
        const TColor brush = canvas.Brush()->Color();
        const TRect cell = G.CellRect(col, C.Row);
        canvas.Brush()->SetColor(G.SelectionRectangleColor);
        canvas.Rectangle(TR.Right - 4, TR.Bottom - 4, cell.Right, cell.Bottom);
        canvas.Brush()->SetColor(brush);
    }
    // The pen goes back to width 1 for the steps that follow.
    canvas.Pen()->SetWidth(1);
}

void TCellTextPainter::ShrinkForMarginsAndGraphic()
{
    // XYOffset (2,1) moves Left by 2 and Top by 1, and Right by −2 unless only the top-left corner
    // is offset.
    TR.Left += G.XYOffset.X;
    TR.Top += G.XYOffset.Y;
    if (!G.XYOffsetTopLeftOnly) TR.Right -= G.XYOffset.X;
    SortShift = 0;
    // The height of "hg" covers ascenders and descenders; WholeLines uses it as the line height.
    C.TextHeight = C.Canvas->TextHeight("hg");
    // SortShift moves the sort glyph for left-aligned text. haLeft shifts only the glyph, and
    // centred text before a graphic loses width but gets no shift.
    switch (C.GraphicHAlign) {
    case haBeforeText:
        TR.Left += C.GraphicWidth;
        if (C.HAlign == taLeftJustify) SortShift = C.GraphicWidth;
        break;
    case haAfterText:
        TR.Right -= C.GraphicWidth;
        break;
    case haLeft:
        SortShift = C.GraphicWidth;
        break;
    default:
        break;
    }
    if (C.GraphicVAlign == vaAboveText) TR.Top += C.GraphicHeight;
    if (C.GraphicVAlign == vaUnderText) TR.Bottom -= C.GraphicHeight;
}

bool TExtStringGrid::IsSortHeader(int ACol, int ARow) const
{
    const TSortSettings& sort = *SortSettings();
    // A merged cell is checked at its span's end row: row 0 spanning 1 down is checked as row 1.
    const int row = IsMergedCell(ACol, ARow) ? ARow + CellSpan(ACol, ARow).Y : ARow;
    // The sort column is a setting: it counts only while it names a column of the grid.
    const bool sortColumn = sort.Column >= 0 && sort.Column < TotalColCount() && ACol == sort.Column;
    // At least two non-fixed rows are needed: with 1 fixed row, RowCount 3 passes and RowCount 2
    // fails.
    return row == sort.Row() && sort.Show() && RowCount() > FixedRows() + 1 &&
           (sortColumn || SortIndexes.FindIndex(ACol) >= 0);
}

bool TCellTextPainter::SortGlyphShown() const
{
    // Fixed columns show the glyph only with the FixedCols setting on.
    if (!G.IsSortHeader(C.RealCol, C.Row) || G.FixedRows() <= 0) return false;
    if (C.RealCol < G.FixedCols() && !G.SortSettings()->FixedCols) return false;
    const int index = G.SortIndexes.FindIndex(C.RealCol);
    // A column not in SortIndexes (−1) or first in it (0) always shows the glyph; later indexes
    // show it only with IndexShow.
    return index <= 0 || G.SortSettings()->IndexShow;
}

void TCellTextPainter::DrawSortGlyph(int X)
{
    // The glyph is centred 8 pixels from the top or bottom, or on the middle for centred text.
    int y = TR.Top + 8;
    if (C.VAlign == vtaCenter) y = TR.Top + TR.Height() / 2;
    if (C.VAlign == vtaBottom) y = TR.Bottom - 8;
    G.DrawSortIndicator(C.Canvas, C.RealCol, X, y);
}

void TCellTextPainter::DrawMarkupText(const std::string& Text)
{
    // Room is kept for the filter glyph (18 pixels) and the sort glyph (10 pixels), which is drawn
    // 2 pixels past the reduced right edge.
    if (C.FilterGlyph) TR.Right -= 18;
    --TR.Left;
    const bool sortHeader = SortGlyphShown();
    if (sortHeader) TR.Right -= 10;
    THtmlDrawParams params;
    params.LinkColor = URLColour;
    params.ShadowColor = 0x808080;
    params.UnderlineHoverOnly = G.URLUnderlineOnHover;
    params.BlinkVisible = G.GridBlink();
    // Markup wraps unless long texts are to end in "...".
    params.WordWrap = !G.CellEndsInEllipsis(C.RealCol, C.Row);
    params.BiDiMode = G.BiDiMode();
    // Links draw pressed while Ctrl is held down on this very cell.
    params.MouseDown = G.FCtrlDown && G.FCtrlXY.X == C.RealCol && G.FCtrlXY.Y == C.Row;
    // Markup shows no pictures from a container or cache, and no link lights up on hover.
    const THtmlDrawResult drawn = HtmlDraw(C.Canvas, Text, TR, params);
    if (sortHeader) DrawSortGlyph(TR.Right + 2);
    // The graphic drawer reads the measured width plus 2.
    C.TextWidth = drawn.MeasuredWidth + 2;
}

unsigned TCellTextPainter::PlainTextFlags(std::string& Text) const
{
    // The platform's text drawing breaks lines as an edit control does by itself.
    unsigned flags = 0;
    const bool ellipsis = G.CellEndsInEllipsis(C.RealCol, C.Row);
    // Unwrapped text is cut to its first line unless multiline cells hold several: with both off,
    // "a\nb" draws as "a".
    if (!C.WordWrap && (!G.Multilinecells || CountLines(Text, true) == 1)) {
        Text = ExtractFirstLine(Text, false);
        flags = DT_SINGLELINE;
        if (ellipsis) flags |= DT_END_ELLIPSIS;
    }
    // Wrapped text also ends in "..." when multiline cells are off.
    if (C.WordWrap && !G.Multilinecells && ellipsis) flags |= DT_END_ELLIPSIS;
    flags |= DT_EXPANDTABS | DT_NOPREFIX | HorizontalFlag(C.HAlign) | VerticalFlag(C.VAlign);
    if (C.WordWrap || G.Multilinecells)
        flags |= DT_WORDBREAK;
    else
        flags |= DT_SINGLELINE;
    if (G.UseRightToLeftReading()) flags |= DT_RTLREADING;
    return flags;
}

// Wrapped text shows only the lines that fit whole, as an edit control does: a last line
// cut in half reads as garbage.
TRect TCellTextPainter::WholeLines(const std::string& Text, unsigned Flags) const
{
    TRect area = TR;
    // Unwrapped text, or a zero line height, keeps the full rectangle.
    if (!(Flags & DT_WORDBREAK) || C.TextHeight <= 0) return area;
    TRect measured = TR;
    DrawText(C.Canvas, Text, measured, Flags | DT_CALCRECT);
    if (measured.Height() > area.Height())
        area.Bottom = area.Top + std::max(1, area.Height() / C.TextHeight) * C.TextHeight;
    return area;
}

void TCellTextPainter::DrawPlainText(std::string Text)
{
    TCanvas& canvas = *C.Canvas;
    const TSortSettings& sort = *G.SortSettings();
    // A centred header of the sort column moves its text 10 pixels right.
    if (C.HAlign == taCenter && C.Row == sort.Row() && sort.Show() && C.RealCol == sort.Column) TR.Left += 10;
    // The link test reads the stored cell text, not the masked or highlighted Text.
    const bool link = G.URLShow && IsUrlText(G.Cells(C.RealCol, C.Row));
    const TFontStyles keptStyle = canvas.Font()->Style();
    if (link) {
        if (!G.URLFull) StripUrlScheme(Text);
        canvas.Font()->SetStyle(keptStyle + fsUnderline);
        canvas.Font()->SetColor(URLColour);
    }
    const unsigned flags = PlainTextFlags(Text);
    // The grid keeps the vertical flag of the last plain text drawn.
    G.FVAlignFlag = VerticalFlag(C.VAlign);
    // A clear brush keeps the text from painting over the background, picture or gradient.
    canvas.Brush()->SetStyle(bsClear);
    if (C.FilterGlyph) TR.Right -= kFilterGlyphWidth;
    if (C.Graphic && !Text.empty()) {
        TRect measured = TR;
        DrawText(&canvas, Text, measured, flags | DT_CALCRECT);
        // The width runs from TR.Left to the measured right edge, plus 2, and is measured only
        // when there is a graphic.
        C.TextWidth = measured.Right - TR.Left + 2;
    }
    TRect textRect = WholeLines(Text, flags);
    DrawText(&canvas, Text, textRect, flags);
    // The error range is underlined only in empty or value cells.
    if (C.Graphic && C.Graphic->CellErrLen > 0 &&
        (C.Graphic->CellType == ctEmpty || C.Graphic->CellType == ctValue))
        DrawWavyUnderline(&canvas, Text, TR, C.TextHeight, C.Graphic->CellErrFrom, C.Graphic->CellErrLen);
    canvas.Brush()->SetStyle(bsSolid);

    TR = C.CellRect;
    if (C.FilterGlyph) TR.Right -= kFilterGlyphWidth;
    if (SortGlyphShown()) {
        // The glyph follows the text, clamped to the cell width less 16. For a cell 100 wide
        // holding 120 pixels of text, width is 84, and left-aligned text puts x at Left + 84 +
        // SortShift + 10.
        const int width = std::max(0, std::min(TR.Width() - 16, canvas.TextWidth(Text)));
        int x = TR.Left + 8;
        if (C.HAlign == taLeftJustify) x = TR.Left + width + SortShift + 10;
        if (C.HAlign == taRightJustify) x = TR.Right - width - 10;
        DrawSortGlyph(x);
    }
    if (link) canvas.Font()->SetStyle(keptStyle);
}
