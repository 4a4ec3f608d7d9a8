/*
 * Gives single cells a vertical scroll bar of their own, using two bar objects. FPaintScrollBar is
 * never shown: during painting it is configured with each cell's range and position and painted
 * into that cell. FScrollBar is a live control placed over the selected cell, and
 * PlaceCellScrollBar records which cell it serves in FScrollCol and FScrollRow. ScrollCellBar
 * takes that bar's scroll messages, moves it, writes the new position back to the recorded cell
 * and raises OnScrollCell. Range, page and position always come from the cell through
 * GetScrollProp and GetScrollPosition.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The width of an in-cell scroll bar: that of the desktop's vertical scroll bars.
constexpr int kInCellScrollBarWidth = 17;
// Amount one arrow click moves the position; line steps are clamped to the bar's Min and Max.
constexpr int kInCellLineStep = 10;
// Amount one page click moves the position; page steps get no clamping before SetPosition.
constexpr int kInCellPageStep = 100;

// A bar is worth showing only when the page leaves something to scroll.
bool ScrollsWithin(const TScrollProp& Prop) { return Prop.PageSize < Prop.Range; }

// Every setting is rewritten on each use because one bar object serves many cells: range and page
// first, then the cell's own position.
void ApplyCellBarRange(TScrollBar& Bar, const TScrollProp& Prop, int Position)
{
    Bar.SetMin(0);
    Bar.SetMax(Prop.Range);
    Bar.SetPageSize(Prop.PageSize);
    Bar.SetPosition(Position);
}

} // namespace

TScrollBar* TExtStringGrid::MakeCellScrollBar()
{
    // Parented to the grid, so the bounds given later are in the grid's own coordinates, the same
    // as CellRect's.
    auto* bar = new TScrollBar(this);
    bar->SetKind(sbVertical);
    bar->SetVisible(false);
    bar->SetParent(this);
    return bar;
}

int TExtStringGrid::PaintCellScrollBar(TCanvas* ACanvas, TShownCell Cell, TRect& ARect)
{
    const int realCol = Cell.Col.Index(), displRow = Cell.Row.Index();
    if (!HasScrollBar(realCol, displRow)) return 0;
    const TScrollProp prop = GetScrollProp(realCol, displRow);
    if (!ScrollsWithin(prop)) return 0;
    // One hidden bar paints the bars of all cells, set up anew for each.
    if (!FPaintScrollBar) FPaintScrollBar = MakeCellScrollBar();
    ApplyCellBarRange(*FPaintScrollBar, prop, GetScrollPosition(realCol, displRow));
    // The bar is drawn at the origin of its own bounds and then painted at the cell's right edge;
    // a negative cell height becomes 0.
    FPaintScrollBar->SetBounds(0, 0, kInCellScrollBarWidth, std::max(0, ARect.Height()));
    // Narrows the caller's rectangle by the bar's width, so the cell's content is laid out beside
    // the bar. The returned position, 0 when no bar is drawn, tells the caller how far the content
    // is scrolled.
    ARect.Right -= FPaintScrollBar->Width();
    FPaintScrollBar->PaintTo(ACanvas, ARect.Right, ARect.Top);
    return FPaintScrollBar->Position();
}

void TExtStringGrid::PlaceCellScrollBar(TSelectedCell Place)
{
    const int realCol = ToRealCol(Place.Col).Index(), displRow = Place.Row.Index();
    if (!HasScrollBar(realCol, displRow)) {
        if (FScrollBar) FScrollBar->SetVisible(false);
        return;
    }
    FScrollCol = realCol;
    FScrollRow = displRow;
    const TScrollProp prop = GetScrollProp(realCol, displRow);
    if (!ScrollsWithin(prop)) return;
    if (!FScrollBar) FScrollBar = MakeCellScrollBar();
    const TRect cell = CellRect(Place.Col.Index(), displRow);
    const int lineWidth = GridLineWidth();
    const int top = cell.Top + lineWidth;
    const int left = cell.Right - kInCellScrollBarWidth - lineWidth;
    // When the bar already stands visible at this exact place, it is left untouched, so placing
    // again does not reset its range or position mid-use.
    if (FScrollBar->Visible() && FScrollBar->Top() == top && FScrollBar->Left() == left) return;
    ApplyCellBarRange(*FScrollBar, prop, GetScrollPosition(realCol, displRow));
    // Inset by a grid line at top and bottom: a 40-pixel cell with 1-pixel lines gets a 38-pixel
    // bar.
    FScrollBar->SetBounds(left, top, kInCellScrollBarWidth, std::max(0, cell.Height() - 2 * lineWidth));
    FScrollBar->SetVisible(true);
}

bool TExtStringGrid::ScrollCellBar(TMessage& Message)
{
    // Only messages from the live bar are taken; false leaves any other message to the caller.
    if (!FScrollBar || Message.LParam != reinterpret_cast<LPARAM>(FScrollBar)) return false;
    TScrollBar& bar = *FScrollBar;
    const int old = bar.Position();
    int position = old;
    switch (LOWORD(Message.WParam)) {
    case SB_LINEUP:
        position = std::max(bar.Min(), old - kInCellLineStep);
        break;
    case SB_LINEDOWN:
        position = std::min(bar.Max(), old + kInCellLineStep);
        break;
    case SB_PAGEUP:
        position = old - kInCellPageStep;
        break;
    case SB_PAGEDOWN:
        position = old + kInCellPageStep;
        break;
    case SB_THUMBTRACK:
        // The thumb position travels in the high word of WParam, so only 16 bits of it arrive.
        position = HIWORD(Message.WParam);
        break;
    default:
        break;
    }
    bar.SetPosition(position);
    // A step that leaves the position where it was still counts as handled, but writes nothing and
    // raises no event.
    if (bar.Position() == old) return true;
    Message.Result = 1;
    // The cell keeps its own position: the bar serves whichever cell the mouse is over.
    SetScrollPosition(FScrollCol, FScrollRow, bar.Position());
    if (OnScrollCell) OnScrollCell(this, FScrollCol, FScrollRow, bar.Position(), bar.Min(), bar.Max());
    return true;
}
