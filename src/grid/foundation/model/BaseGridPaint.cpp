/*
 * Paints each grid cell: merged blocks, the hidden last row, hover and active-row colours, the
 * selection and the grid lines. DrawCell, PaintCell and PaintCellExt all go through DoPaintCell.
 * The first two paint in full on the grid's own geometry. PaintCellExt keeps the caller's
 * rectangle and skips the fixed state, the clipping and the content. Each cell's properties keep
 * the PaintID of the last cycle that painted it, and comparing that with FPaintID paints a merged
 * block once per cycle, from its base.
 */
#include "grid/foundation/model/BaseGrid.h"
#include "grid/foundation/painting/Gradients.h"
#include "grid/foundation/painting/SelectionLook.h"

void TBaseGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    // A block painted from its base cell needs no second painting from its other cells in
    // this cycle.
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    if (const auto block = FMerged.ShownBlock(place); block && block->IsMerged() && !block->Covers(place))
        PropertiesAt(place)->PaintID = FPaintID;
    DoPaintCell(Canvas(), place, ARect, AState, true);
}

void TBaseGrid::PaintCell(TCanvas* Canvas, int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    DoPaintCell(Canvas, {TDisplCol(ACol), TDisplRow(ARow)}, ARect, AState, true);
}

void TBaseGrid::PaintCellExt(TCanvas* Canvas, int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    DoPaintCell(Canvas, {TDisplCol(ACol), TDisplRow(ARow)}, ARect, AState, false);
}

// Returns true when a scrolling cell starts under the fixed columns or rows. With fixed columns 64
// wide and a cell whose Left is 40, the clip stops the cell from painting over them.
bool TBaseGrid::NeedsFixedClip(TSelectedCell Place, const TRect& ARect) const
{
    const int col = Place.Col.Index(), row = Place.Row.Index();
    const int fixedWidth = col >= FixedCols() ? FixedColsWidth() : 0;
    const int fixedHeight = row >= FixedRows() ? FixedRowsHeight() : 0;
    return (FixedCols() > 0 && col >= FixedCols() && ARect.Left < fixedWidth) ||
           (FixedRows() > 0 && row >= FixedRows() && ARect.Top < fixedHeight);
}

void TBaseGrid::DoPaintCell(TCanvas* Canvas, TSelectedCell Place, TRect ARect, TGridDrawState AState,
                            bool Full)
{
    const int col = Place.Col.Index(), row = Place.Row.Index();
    // With the last row hidden, its cells are only filled with the grid colour.
    if (FHideLastRow && row == RowCount() - 1) {
        Canvas->Brush()->SetColor(Color());
        Canvas->Pen()->SetColor(Color());
        Canvas->Rectangle(ARect);
        return;
    }
    // A cell that a block covers paints the block's base instead, once per cycle. PaintCell paints
    // in full, so the base's CellRect replaces this cell's rectangle and the whole block is drawn.
    if (const auto block = FMerged.ShownBlock(Place); block && block->Covers(Place)) {
        TCellProperties* first = PropertiesAt(block->First);
        if (first->PaintID != FPaintID) {
            first->PaintID = FPaintID;
            PaintCell(Canvas, block->First.Col.Index(), block->First.Row.Index(), ARect, AState);
        }
        return;
    }

    // In full painting, fixed cells are drawn as fixed and never as selected.
    if (IsFixed(col, row) && Full) {
        AState += TGridDrawState{gdFixed};
        AState -= TGridDrawState{gdSelected};
    }
    if (Full) ARect = CellRect(col, row);
    // The given rectangle of PaintCellExt belongs to another canvas: grid clipping would hide it.
    const bool clipped = Full && NeedsFixedClip(Place, ARect);
    if (clipped)
        Canvas->SetClipRect(Rect(col >= FixedCols() ? FixedColsWidth() : 0,
                                 row >= FixedRows() ? FixedRowsHeight() : 0, Width(), Height()));
    Canvas->Pen()->SetWidth(1);
    Canvas->Font()->Assign(*Font());

    TColor colorTo = clNone, colorMirror = clNone, colorMirrorTo = clNone;
    TAlignment hAlign = taLeftJustify;
    TVAlignment vAlign = vtaTop;
    bool wordWrap = FWordWrap;
    TCellGradientDirection direction = GradientVertical;
    GetVisualProperties(col, row, AState, false, true, true, Canvas->Brush(), colorTo, colorMirror,
                        colorMirrorTo, Canvas->Font(), hAlign, vAlign, wordWrap, direction);
    TBrush* brush = Canvas->Brush();

    const bool selected = AState.Contains(gdSelected);
    const bool fixed = AState.Contains(gdFixed);
    // The hover colour replaces the cell's own colour. Selected and fixed cells are left out when
    // FHoverRowCells omits those kinds.
    if (row == FHoverRowIdx && FHoverRow && !(selected && !FHoverRowCells.Contains(hcSelected)) &&
        !(fixed && !FHoverRowCells.Contains(hcFixed))) {
        brush->SetColor(FHoverRowColor);
        colorTo = FHoverRowColorTo;
        colorMirror = colorMirrorTo = clNone;
        direction = GradientVertical;
    }
    // The active-row colours apply to the scrolling cells of the current row other than the
    // current cell (that cell too when the selection is not shown). They also apply to any
    // selected cell that PaintCellExt paints. Coming after the hover colours, they win over them.
    if ((FActiveRowShow && row == Row() && (col != Col() || !FShowSel) && col >= FixedCols()) ||
        (!Full && selected)) {
        brush->SetColor(FActiveRowColor);
        colorTo = FActiveRowColorTo;
        colorMirror = FActiveRowMirrorColor;
        colorMirrorTo = FActiveRowMirrorColorTo;
    }
    Canvas->Pen()->SetColor(brush->Color());

    // A styled selection replaces the background. With VCL styles in use, fixed and selected cells
    // get no background here.
    if (selected && FSelectionStyle != ssDefault && FShowSel) {
        PaintSelection(Canvas, Place.Col, ARect);
    } else if (!UsesVclStyles() || (!fixed && !selected)) {
        if (colorMirrorTo == clNone)
            DrawGradient(Canvas, brush->Color(), colorTo, 64, ARect, direction == GradientHorizontal);
        else
            DrawGradientBackground(Canvas, ARect, brush->Color(), colorTo, colorMirror, colorMirrorTo, true,
                                   clNone, false, true);
    }

    PaintGridLines(Canvas, Place.Col, ARect, AState);

    // Only full painting draws the content. Fixed cells give up one pixel on the right and two at
    // the bottom; other cells are inset by the grid line width on each side.
    if (Full) {
        TRect content = ARect;
        if (fixed) {
            content.Right -= 1;
            content.Bottom -= 2;
        } else {
            content = InflateRect(content, -FGridLineWidth, -FGridLineWidth);
        }
        DrawCellContent(Canvas, col, row, content, AState);
    }
    // Undoes the clip and puts the brush and pen styles back to solid, so the next cell starts
    // from the same canvas state.
    if (clipped) Canvas->ResetClip();
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Pen()->SetStyle(psSolid);
}

void TBaseGrid::PaintSelection(TCanvas* Canvas, TDisplCol ADisplCol, TRect ARect)
{
    const TGridRect selection = Selection();
    // Where no grid line is drawn, the rectangle grows by one pixel so the selection fills the
    // line's place. Right to left, both sides grow.
    if (!Options().Contains(goHorzLine)) ++ARect.Bottom;
    if (!Options().Contains(goVertLine)) ++ARect.Right;
    if (UseRightToLeftReading()) {
        ++ARect.Right;
        ++ARect.Bottom;
    }
    // goDrawFocusSelected makes an unfocused grid use the focused selection colours.
    const bool focused = Focused() || Options().Contains(goDrawFocusSelected);
    const TSelectionColors& colors = SelectionColors(FSelectionStyle, focused);
    DrawSelectionCell(Canvas, colors.Fill, colors.FillTo, colors.Mirror, colors.MirrorTo, colors.InnerTop,
                      colors.InnerBottom, colors.Border, colors.Corner, Color(), ARect,
                      SelectionPartOf(ADisplCol.Index(), selection.Left, selection.Right));
}

void TBaseGrid::PaintGridLines(TCanvas* Canvas, TDisplCol ADisplCol, const TRect& ARect,
                               TGridDrawState AState)
{
    const bool fixed = AState.Contains(gdFixed);
    TPen* pen = Canvas->Pen();
    int h = 1;
    if (fixed) {
        pen->SetColor(FGridFixedLineColor);
        pen->SetWidth(1);
    } else {
        if (FGridLineWidth > 0) pen->SetColor(FGridLineColor);
        pen->SetWidth(FGridLineWidth);
        // Half the pen width, rounded up, sets the offset of the lines. A 3-pixel line gives h 2,
        // so the bottom line runs at Bottom - 2.
        h = (FGridLineWidth + 1) / 2;
    }
    const TGridOptions options = Options();
    const bool horz = fixed ? options.Contains(goFixedHorzLine) : options.Contains(goHorzLine);
    const bool vert = fixed ? options.Contains(goFixedVertLine) : options.Contains(goVertLine);
    // In displayed column 0, the horizontal line is left out when the grid has nodes.
    if ((ADisplCol != TDisplCol(0) || !HasNodes()) && horz) {
        Canvas->MoveTo(ARect.Left - h + 1, ARect.Bottom - h);
        Canvas->LineTo(ARect.Right - h + 1, ARect.Bottom - h);
    }
    if (vert) {
        // Right to left, the vertical line sits one pixel further right.
        const int x = UseRightToLeftAlignment() ? ARect.Right - h + 1 : ARect.Right - h;
        Canvas->MoveTo(x, ARect.Bottom - h);
        Canvas->LineTo(x, ARect.Top - h);
    }
}
