/*
 * Paints one grid cell as a fixed series of steps over a shared TCellPaintContext. DrawCellContent
 * fills the context and hands it to a TCellPainter, whose Paint resolves colours and font, then
 * draws the fixed-cell backgrounds, row indicator, modified marker and always-visible editor
 * buttons. It then draws the text, borders, edge lines, the cell graphic, the application's draw
 * events and the focus frame. The painter's rectangle R is narrowed and widened as the steps go,
 * so each step sees what earlier ones left. The indicator and buttons take room from the text, and
 * the graphic's area becomes the rectangle the draw events get.
 */
#include "grid/control/painting/CellPainter.h"

#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/painting/CanvasShapes.h"
#include "grid/foundation/painting/CellButtons.h"
#include "grid/foundation/painting/ColorUtils.h"
#include "grid/foundation/painting/Gradients.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Themes.h"

namespace {

constexpr int kEditorButtonWidth = 16;

// The dotted focus frame, drawn over the cell in the inverse of its background: every
// other pixel around the rectangle, as an inverting frame would show it on a plain cell.
void DrawDottedFrame(TCanvas* Canvas, const TRect& R, TColor Background)
{
    if (R.IsEmpty()) return;
    Canvas->Brush()->SetColor(ColorToRGB(Background) ^ 0xFFFFFF);
    // The counter runs on across all four sides, so the dots keep alternating around the corners
    // instead of restarting on each side.
    int n = 0;
    const auto dot = [&](int X, int Y) {
        if (n++ % 2 == 0) Canvas->FillRect(Rect(X, Y, X + 1, Y + 1));
    };
    // Each side starts one pixel past where the last one ended, so every border pixel is visited
    // once.
    for (int x = R.Left; x < R.Right; ++x)
        dot(x, R.Top);
    for (int y = R.Top + 1; y < R.Bottom; ++y)
        dot(R.Right - 1, y);
    for (int x = R.Right - 2; x >= R.Left; --x)
        dot(x, R.Bottom - 1);
    for (int y = R.Bottom - 2; y > R.Top; --y)
        dot(R.Left, y);
}

// The looks whose fixed cells get a gradient background from DrawFixedLook.
bool IsFixedGradientLook(TGridLook Look)
{
    return Look == glSuite || Look == glXP || Look == glVista || Look == glWin7 || Look == glOffice2007;
}

} // namespace

void TExtStringGrid::DrawCellContent(TCanvas* ACanvas, int ACol, int ARow, const TRect& ARect,
                                     TGridDrawState AState)
{
    // The focus frame inverts this colour, the background the base painter filled.
    const TColor background = ACanvas->Brush()->Color();
    TCellPaintContext context;
    context.Grid = this;
    context.Canvas = ACanvas;
    context.DisplCol = ACol;
    context.Row = ARow;
    context.State = AState;
    context.CellRect = ARect;
    TCellPainter(*this, context, background).Paint();
}

void TCellPainter::Paint()
{
    // R is shifted by later steps, and the sunken edge of a pushed fixed cell needs the cell as it
    // came in.
    const TRect cell = R;
    Prepare();
    ResolveLook();
    C.FixedLook = HasFixedLook();
    if (C.FixedLook && !C.Styled && IsFixedGradientLook(G.Look())) DrawFixedLook();
    const int indicatorWidth = DrawRowIndicator();
    if (C.FixedLook && !C.Styled && G.Look() == glListView && !G.Flat) DrawListViewHeader();
    DrawModifiedMarker();
    if (G.OnCustomCellBkgDraw) G.OnCustomCellBkgDraw(&G, C.Canvas, C.RealCol, C.Row, C.State, R, false);
    // The editor buttons take width off R so the text stays clear of them. The width is given back
    // afterwards, so borders and edges span the whole cell.
    const int buttonsRight = R.Right;
    DrawEditorButtons();
    DrawTextStep();
    R.Right = buttonsRight;
    // The text step may change brush and font colours; the later line steps start from the cell's
    // resolved ones again.
    C.Canvas->Brush()->SetColor(C.SavedBrushColor);
    C.Canvas->Font()->SetColor(C.SavedFontColor);
    R = InflateRect(R, 1, 1);
    DrawBorders();
    // Gives back the room the row indicator took, so the edges also frame the indicator.
    R.Left -= indicatorWidth;
    if (C.FixedLook && !G.Flat) {
        if (G.Look() == glClassic) DrawClassicEdges();
        if (G.Look() == glSuite || G.Look() == glXP) DrawLightLines();
        if (G.Look() == glSoft) DrawSoftLines();
    }
    DrawFixedRightColumnLines();
    DrawPushedFixedEdges(cell);
    // No tree lines: the grid has no node rows.
    DrawGraphic();
    FireDrawEvents();
    DrawFocusFrame();
}

void TCellPainter::Prepare()
{
    C.RealCol = G.ToRealCol(TDisplCol(C.DisplCol)).Index();
    const TMouseActions& mouse = *G.MouseActions();
    // With persistent disjunct row selection, the row is looked up by its real index, so the
    // selection stays with the stored row when rows above it are hidden.
    C.DisjunctRow = mouse.DisjunctRowSelect() && mouse.RowSelectPersistent ? G.RealRowIndex(C.Row) : C.Row;
    // The filter row comes from a setting: only a row of the grid can show the glyph.
    const int filterRow = G.FilterDropDownRow;
    C.FilterGlyph =
        filterRow >= 0 && filterRow < G.RowCount() && C.Row == filterRow && G.GetColumnFilter(C.RealCol);
    // Paints the cell's own scroll bar, if any, and keeps the position it reports for the later
    // steps.
    C.ScrollPos = G.PaintCellScrollBar(C.Canvas, {TRealCol(C.RealCol), TDisplRow(C.Row)}, R);
}

void TCellPainter::ResolveLook()
{
    TCanvas& canvas = *C.Canvas;
    G.GetVisualProperties(C.DisplCol, C.Row, C.State, false, false, true, canvas.Brush(), C.ColorTo,
                          C.MirrorColor, C.MirrorColorTo, canvas.Font(), C.HAlign, C.VAlign, C.WordWrap,
                          C.GradientDirection);
    // GetCellGraphicInfo receives the whole context and may set HAlign, so the graphic drawer
    // keeps the text alignment as it was resolved here.
    C.GraphicTextHAlign = C.HAlign;
    C.Graphic = G.GetCellGraphicInfo(C.RealCol, C.Row, C);
    // A selected cell without focus falls back to the system highlight only when the grid has no
    // selection colour of its own.
    if (C.State.Contains(gdSelected) && !C.State.Contains(gdFocused) && G.SelectionColor == clNone)
        canvas.Brush()->SetColor(clHighlight);
    if (G.ZoomFactor != 0) canvas.Font()->SetSize(canvas.Font()->Size() + G.ZoomFactor);
    // Kept so Paint can restore them after the text step.
    C.SavedBrushColor = canvas.Brush()->Color();
    C.SavedFontColor = canvas.Font()->Color();
}

bool TCellPainter::HasFixedLook() const
{
    const bool fixed = G.IsFixed(C.DisplCol, C.Row) || C.DisplCol < G.FixedCols() || C.Row < G.FixedRows();
    // The base painter shows the hover colour on a hovered fixed cell.
    return fixed && !(C.Row == G.FHoverRowIdx && G.HoverRowCells().Contains(hcFixed));
}

void TCellPainter::DrawFixedGradient(const TRect& Area, TColor From, TColor To, TColor MirrorFrom,
                                     TColor MirrorTo, TColor Border, bool SidesOnly) const
{
    DrawGradientBackground(C.Canvas, Area, From, To, MirrorFrom, MirrorTo, true, Border, SidesOnly, true);
}

// Tried in order, with the first match painting: hover or pressed look, then the active cell's row
// or column header, then the sorted column's header, then the plain fixed gradient unless the grid
// is flat.
void TCellPainter::DrawFixedLook()
{
    if (DrawHoverLook()) return;
    const int col = C.DisplCol, row = C.Row;
    const TSortSettings& sort = *G.SortSettings();
    // The active row header is the last fixed column on the current row; the active column header
    // is the last fixed row above the current column.
    const bool activeRowHeader = row == G.Row() && G.FixedCols() > 0 && col == G.FixedCols() - 1;
    const bool activeColHeader = col == G.Col() && G.FixedRows() > 0 && row == G.FixedRows() - 1;
    if (G.ActiveCellShow && (activeRowHeader || activeColHeader)) {
        DrawFixedGradient(R, G.ActiveCellColor, G.ActiveCellColorTo, clNone, clNone, clNone, false);
    } else if (sort.Column != -1 && sort.HeaderColor() != clNone && sort.Column == C.RealCol &&
               row == G.FixedRows() - 1 && (col >= G.FixedCols() || sort.FixedCols)) {
        DrawFixedGradient(R, sort.HeaderColor(), sort.HeaderColorTo(), sort.HeaderMirrorColor(),
                          sort.HeaderMirrorColorTo(), clNone, false);
    } else if (!G.Flat) {
        // Only the Vista look draws white sides. SidesOnly limits the border to the sides.
        const TColor sides = G.Look() == glVista ? clWhite : clNone;
        DrawFixedGradient(R, C.Canvas->Brush()->Color(), C.ColorTo, C.MirrorColor, C.MirrorColorTo, sides,
                          true);
    }
}

// A hover-sensitive header under the mouse lights up in the hover colours; pressed, or
// while its column is being moved, it takes the down colours. A header with a drop-down
// button shows the button's part pressed apart from the rest.
bool TCellPainter::DrawHoverLook()
{
    if (!G.IsHoverFixedCell(C.DisplCol, C.Row) || G.ComponentState().Contains(csDesigning)) return false;
    const bool moving = G.GridState() == gsColMoving;
    const bool hovered = !moving && G.FHoverFixed.X == C.DisplCol && G.FHoverFixed.Y == C.Row;
    const bool moved = moving && G.FHeaderMove.Line() == C.DisplCol;
    if (!hovered && !moved) return false;
    // One pixel lower, so the look also covers the grid line under the header.
    ++R.Bottom;
    const bool pressed = G.FFixedCellPushed || (moving && G.FHeaderMove.Line() >= 0);
    const bool button = G.ControlLook()->FixedDropDownButton && G.CanShowFixedDropDown(C.RealCol);
    // The drop-down part is the rightmost kHeaderDropDownWidth pixels of the header.
    const int split = R.Right - TExtStringGrid::kHeaderDropDownWidth;
    if (pressed && button) {
        const TRect rest{R.Left, R.Top, split, R.Bottom};
        const TRect part{split, R.Top, R.Right, R.Bottom};
        // FDropDownDown tells which of the two parts is the pressed one; the other gets the hover
        // look.
        DrawSuiteGradient(G.FDropDownDown ? part : rest, true);
        DrawSuiteGradient(G.FDropDownDown ? rest : part, false);
    } else {
        DrawSuiteGradient(R, pressed);
    }
    if (button) {
        Line(split, R.Top, split, R.Bottom, G.FFixedCellPushed ? G.SuiteGradientDownBorder : G.SuiteGradientHoverBorder);
        const TColor brush = C.Canvas->Brush()->Color();
        DrawSmallArrow(C.Canvas, R.Right - 8, R.Top + 8, clBlack);
        C.Canvas->Brush()->SetColor(brush);
        // Later steps keep to the left of the button.
        R.Right = split;
    }
    // True tells DrawFixedLook that the header is painted and no other look applies.
    return true;
}

void TCellPainter::DrawSuiteGradient(const TRect& Area, bool Down) const
{
    if (Down)
        DrawFixedGradient(Area, G.SuiteGradientDownFrom, G.SuiteGradientDownTo, G.SuiteGradientDownMirrorFrom,
                          G.SuiteGradientDownMirrorTo, G.SuiteGradientDownBorder, false);
    else
        DrawFixedGradient(Area, G.SuiteGradientHoverFrom, G.SuiteGradientHoverTo, G.SuiteGradientHoverMirrorFrom,
                          G.SuiteGradientHoverMirrorTo, G.SuiteGradientHoverBorder, false);
}

int TCellPainter::DrawRowIndicator()
{
    const TBitmap* indicator = G.RowIndicator();
    // Only in real column 0 of the current row, with at least one fixed column, and not while the
    // grid shows only its fixed rows under FixedRowAlways.
    const bool onRow = C.RealCol == 0 && C.Row == G.Row() && G.FixedCols() > 0 &&
                       !(G.RowCount() == G.FixedRows() && G.FixedRowAlways);
    if (!onRow || !indicator || indicator->Empty()) return 0;
    int y = R.Top;
    if (G.VAlignment == vtaCenter) y = R.Top + (R.Height() - indicator->Height()) / 2;
    if (G.VAlignment == vtaBottom) y = R.Bottom - indicator->Height();
    DrawBitmapTransparent(C.Canvas, indicator, C.Canvas->Brush()->Color(),
                          Bounds(R.Left + 2, y, indicator->Width(), indicator->Height()));
    // A 12-pixel indicator takes 14 pixels: 2 of margin, then the bitmap. R.Left moves right by
    // that so the text starts after it.
    const int width = indicator->Width() + 2;
    R.Left += width;
    return width;
}

void TCellPainter::DrawListViewHeader()
{
    TCanvas& canvas = *C.Canvas;
    if (ThemesEnabled()) {
        // The themed header part is drawn one pixel taller, with a white line on top.
        ++R.Bottom;
        DrawThemedPart(&canvas, tpHeaderItem, {}, R);
        Line(R.Left, R.Top, R.Right, R.Top, clWhite);
        return;
    }
    canvas.Brush()->SetColor(clBtnFace);
    canvas.Pen()->SetColor(clWhite);
    canvas.Rectangle(R);
}

void TCellPainter::DrawModifiedMarker()
{
    const TShowModified& modified = *G.ShowModified();
    if (C.DisplCol != 0 || !modified.Enabled || !G.RowModified(C.Row)) return;
    TCanvas& canvas = *C.Canvas;
    const TColor keptBrush = canvas.Brush()->Color();
    canvas.Brush()->SetColor(modified.Color());
    canvas.Pen()->SetColor(modified.Color());
    // A 4-pixel strip at the right edge of display column 0 on a modified row. Only the brush is
    // put back afterwards.
    canvas.Rectangle(R.Right - 4, R.Top, R.Right, R.Bottom);
    canvas.Brush()->SetColor(keptBrush);
}

// Drop-down and spin buttons that show before the cell is edited; each takes 16 pixels off
// the right of the text.
void TCellPainter::DrawEditorButtons()
{
    const TControlLook& look = *G.ControlLook();
    if ((!look.DropDownAlwaysVisible() && !look.SpinButtonsAlwaysVisible()) || G.IsFixed(C.DisplCol, C.Row))
        return;
    const TCellButtonKind kind = G.CellButtonKind();
    const int col = G.RealColIndex(C.DisplCol);
    bool editable = true;
    // Sets editable through its last argument; a read-only cell gets disabled buttons.
    G.IsReadOnlyCell(col, C.Row, editable);
    const TCellButtonState state = editable ? btsNormal : btsDisabled;
    const TCellButtonLook colours = G.ToneButtonLook();
    if (look.DropDownAlwaysVisible() && G.HasCombo(col, C.Row)) {
        DrawThemedComboButton(C.Canvas, &G, Rect(R.Left - 2, R.Top - 1, R.Right + 1, R.Bottom), kind, state,
                              colours);
        // Both buttons can show. A cell ending at 200 keeps the combo button at the right and
        // leaves 184, the spin buttons go in left of that, and the text ends at 168.
        R.Right -= kEditorButtonWidth;
    }
    if (look.SpinButtonsAlwaysVisible() && G.HasSpinEdit(col, C.Row)) {
        DrawThemedSpinButtons(C.Canvas, &G, R, kind, state, colours);
        R.Right -= kEditorButtonWidth;
    }
}

// True only when a draw event is assigned and the grid is told to skip its own drawing.
bool TCellPainter::OwnerDraws() const { return (G.OnDrawCell || G.OnCustomCellDraw) && G.NoDefaultDraw; }

void TCellPainter::DrawTextStep()
{
    // A cell with a graphic shows no text when NoImageAndText is set.
    if (C.Graphic && G.NoImageAndText) return;
    if (!OwnerDraws()) G.DrawCellText(C);
}

// The cell's own borders, inside the rectangle, each in its pen.
void TCellPainter::DrawBorders()
{
    if (!G.HasCustomCellBorders() && !G.OnGetCellBorderProp) return;
    TCanvas& canvas = *C.Canvas;
    TPen kept;
    kept.Assign(*canvas.Pen());
    TCellBorders borders;
    // GetCellBorder sets the pen and the set of sides. The four side pens start as copies of that
    // pen, and the event may change each one.
    G.GetCellBorder(C.RealCol, C.Row, canvas.Pen(), borders);
    TPen left, top, right, bottom;
    for (TPen* pen : {&left, &top, &right, &bottom})
        pen->Assign(*canvas.Pen());
    if (G.OnGetCellBorderProp) G.OnGetCellBorderProp(&G, C.Row, C.RealCol, &left, &top, &right, &bottom);
    // A pen of width 3 gives 2. The inset applies only on axes where grid lines are drawn, so the
    // border lands inside them.
    const int half = (canvas.Pen()->Width() + 1) / 2;
    const int insetX = G.Options().Contains(goVertLine) ? half : 0;
    const int insetY = G.Options().Contains(goHorzLine) ? half : 0;
    TRect b = R;
    b.Left += insetX;
    b.Bottom -= insetY;
    const auto line = [&canvas](const TPen& Pen, int X1, int Y1, int X2, int Y2) {
        canvas.Pen()->Assign(Pen);
        canvas.MoveTo(X1, Y1);
        canvas.LineTo(X2, Y2);
    };
    if (borders.Contains(cbLeft)) line(left, std::max(0, b.Left), b.Top, std::max(0, b.Left), b.Bottom);
    b.Right -= insetX;
    if (borders.Contains(cbRight)) line(right, b.Right - 1, b.Top, b.Right - 1, b.Bottom);
    if (borders.Contains(cbTop)) {
        b.Top += insetY;
        const int lineWidth = G.GridLineWidth();
        // With a grid line of width w the top border goes w pixels above the cell (not above 0);
        // without grid lines it goes one pixel inside.
        const int y = lineWidth != 0 ? std::max(0, b.Top - lineWidth) : b.Top + 1;
        line(top, b.Left, y, b.Right, y);
    }
    if (borders.Contains(cbBottom))
        line(bottom, b.Left - G.GridLineWidth() - 1, b.Bottom - 1, b.Right, b.Bottom - 1);
    canvas.Pen()->Assign(kept);
}

void TCellPainter::Line(int X1, int Y1, int X2, int Y2, TColor Color) const
{
    C.Canvas->Pen()->SetColor(Color);
    // The pen is left at the line's end, so the edge painters continue from there with LineTo.
    C.Canvas->MoveTo(X1, Y1);
    C.Canvas->LineTo(X2, Y2);
}

void TCellPainter::DrawClassicEdges()
{
    ++R.Top;
    ++R.Bottom;
    ++R.Left;
    // Frame3D gets a copy, so R is not changed by it.
    TRect edge = R;
    Frame3D(C.Canvas, edge, clBtnHighlight, clBtnShadow, 1);
    Line(R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1, clBlack);
    // Continues the black line from the bottom-right corner along the bottom edge.
    C.Canvas->LineTo(R.Left - 1, R.Bottom - 1);
}

void TCellPainter::DrawLightLines()
{
    ++R.Bottom;
    if (!G.Options().Contains(goFixedHorzLine)) return;
    Line(R.Left, R.Bottom - 1, R.Right - 1, R.Bottom - 1, HalveColor(G.FixedColor()));
    // Draws the white top line from right to left, then carries it down the left side.
    Line(R.Right - 2, R.Top + 1, R.Left + 1, R.Top + 1, clWhite);
    C.Canvas->LineTo(R.Left + 1, R.Bottom - 1);
}

void TCellPainter::DrawSoftLines()
{
    ++R.Right;
    ++R.Bottom;
    const TColor shade = HalveColor(G.FixedColor());
    if (G.Options().Contains(goFixedHorzLine)) {
        Line(R.Left, R.Bottom - 1, R.Right - 1, R.Bottom - 1, shade);
        Line(R.Right, R.Top + 1, R.Left + 1, R.Top + 1, clWhite);
        C.Canvas->LineTo(R.Left + 1, R.Bottom - 1);
    }
    if (G.Options().Contains(goFixedVertLine)) {
        // A shaded line one pixel in from the right edge, with a white one beside it on the edge.
        Line(R.Right - 2, R.Top, R.Right - 2, R.Bottom - 1, shade);
        Line(R.Right - 1, R.Top, R.Right - 1, R.Bottom - 1, clWhite);
    }
}

void TCellPainter::DrawFixedRightColumnLines()
{
    // The real index of the first right fixed column. With 8 shown columns, 2 hidden and 2 fixed
    // on the right, it is 8.
    const int first = G.ColCount() + G.NumHiddenColumns() - G.FixedRightCols;
    if (G.FixedRightCols <= 0 || C.RealCol < first || G.Look() == glClassic || !G.Flat) return;
    C.Canvas->Pen()->SetWidth(1);
    if (G.Options().Contains(goFixedHorzLine)) {
        // The grey lines lie one pixel outside R, over the grid lines around the cell.
        Line(R.Left - 1, R.Top - 1, R.Right + 1, R.Top - 1, clGray);
        Line(R.Left - 1, R.Bottom + 1, R.Right + 1, R.Bottom + 1, clGray);
    }
    if (G.Options().Contains(goFixedVertLine)) {
        Line(R.Left - 1, R.Top - 1, R.Left - 1, R.Bottom + 1, clGray);
        Line(R.Right + 1, R.Top - 1, R.Right + 1, R.Bottom + 1, clGray);
    }
}

// A fixed cell held down as a button looks sunken until the release.
void TCellPainter::DrawPushedFixedEdges(const TRect& Cell)
{
    if (G.FPushedFixedCell.IsEmpty() || G.FPushedCellButton != TPoint{C.DisplCol, C.Row}) return;
    TRect edge = Cell;
    // The shadow colour comes first, the reverse of a raised edge, so the cell looks pressed in.
    Frame3D(C.Canvas, edge, clBtnShadow, clBtnHighlight, 1);
}

void TCellPainter::DrawGraphic()
{
    if (!C.Graphic) return;
    TRect area = R;
    // One pixel lower on fixed cells, to keep clear of the header's top line.
    if (C.FixedLook) ++area.Top;
    G.DrawCellGraphic(C, area, C.Graphic, C.GraphicVAlign);
    // The drawer may change the area, and the draw events and focus frame then use it.
    R = area;
}

void TCellPainter::FireDrawEvents()
{
    if (G.OnDrawCell) {
        const int lineWidth = G.GridLineWidth();
        G.OnDrawCell(&G, C.RealCol, C.Row,
                     Rect(R.Left + 1, R.Top + 1, R.Right - lineWidth, R.Bottom - lineWidth), C.State);
    }
    if (G.OnCustomCellDraw) G.OnCustomCellDraw(&G, C.Canvas, C.RealCol, C.Row, C.State, R, false);
}

void TCellPainter::DrawFocusFrame()
{
    if (G.HideFocusRect || G.Options().Contains(goRowSelect) || !G.Focused()) return;
    const TSelectedCell place{TDisplCol(C.DisplCol), TDisplRow(C.Row)};
    const auto block = G.ShownMergedBlock(place);
    // In a merged block the frame goes only where the block's first cell is the current cell.
    const TSelectedCell first = block ? block->First : place;
    if (first.Col.Index() != G.Col() || first.Row.Index() != G.Row() || G.IsFixed(G.Col(), G.Row())) return;
    // A 1-pixel grid line leaves R as it is, and a 2-pixel one grows it by one on each side. The
    // right and bottom then come in by one, so the dots fall on the last pixels inside.
    TRect frame = InflateRect(R, G.GridLineWidth() - 1, G.GridLineWidth() - 1);
    --frame.Right;
    --frame.Bottom;
    const TColor brush = C.Canvas->Brush()->Color();
    DrawDottedFrame(C.Canvas, frame, Background);
    // DrawDottedFrame leaves the brush in the inverted colour.
    C.Canvas->Brush()->SetColor(brush);
}
