/*
 * Maps the grid's cells onto merged blocks and keeps the cursor, the cell rectangles and the
 * fixed-cell repaints in line with them. Every query asks FMerged.ShownBlock for the block shown
 * at a displayed place. A block has a base cell, First, and CellRect treats First plus SpanX and
 * SpanY as the block's last cell. Merging and splitting keep FMergeCount in step with FMerged and
 * then call MergesChanged. The keyboard and wheel handlers let the inherited grid move the cursor,
 * then MoveToBaseCell snaps it onto the base of whatever block it lands in.
 */
#include <algorithm>

#include "grid/foundation/model/BaseGrid.h"

void TBaseGrid::MergeCells(int ACol, int ARow, int ColSpan, int RowSpan)
{
    ++FMergeCount;
    FMerged.MergeCells(ACol, ARow, ColSpan, RowSpan);
    MergesChanged();
}

void TBaseGrid::SplitCells(int ACol, int ARow)
{
    FMerged.SplitCells(ACol, ARow);
    --FMergeCount;
    MergesChanged();
}

// Writes the base cell of the block shown at the place, or the place itself when no block is shown
// there. It returns whether the place is itself a base cell: either no block is shown there, or
// the block does not cover it.
bool TBaseGrid::FindBaseCell(int ACol, int ARow, int& BaseCol, int& BaseRow) const
{
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    const TSelectedCell base = ShownBaseCell(place);
    BaseCol = base.Col.Index();
    BaseRow = base.Row.Index();
    return IsShownBaseCell(place);
}

TCellProperties* TBaseGrid::PropertiesAt(TSelectedCell Place) const
{
    return StoredCellProperties(StoredColumnAt(Place.Col).Index(), Place.Row.Index());
}

TSelectedCell TBaseGrid::ShownBaseCell(TSelectedCell Place) const
{
    const auto block = FMerged.ShownBlock(Place);
    // With no block, a cell is its own base.
    return block ? block->First : Place;
}

bool TBaseGrid::IsShownBaseCell(TSelectedCell Place) const
{
    const auto block = FMerged.ShownBlock(Place);
    // DrawCell and DoPaintCell use the same Covers test to tell a block's base from the cells it
    // hides.
    return !block || !block->Covers(Place);
}

bool TBaseGrid::IsShownMergedCell(TSelectedCell Place) const
{
    const auto block = FMerged.ShownBlock(Place);
    return block && block->IsMerged();
}

TPoint TBaseGrid::ShownCellSpan(TSelectedCell Place) const
{
    const auto block = FMerged.ShownBlock(Place);
    return block ? TPoint{block->SpanX, block->SpanY} : TPoint{0, 0};
}

// Counts from the place to the block's last column and row. With First at column 2 and SpanX 2, a
// place in column 3 gives 2 + 2 - 3 = 1. Outside a block both values are 0.
TPoint TBaseGrid::ShownCellExt(TSelectedCell Place) const
{
    const auto block = FMerged.ShownBlock(Place);
    if (!block) return {0, 0};
    return {block->First.Col.Index() + block->SpanX - Place.Col.Index(),
            block->First.Row.Index() + block->SpanY - Place.Row.Index()};
}

// Leaves the cursor alone when no block is shown at it. Otherwise it sets the column and then the
// row to the block's First.
void TBaseGrid::MoveToBaseCell()
{
    const auto block = FMerged.ShownBlock({TDisplCol(Col()), TDisplRow(Row())});
    if (!block) return;
    SetCol(block->First.Col.Index());
    SetRow(block->First.Row.Index());
}

// Hidden columns and rows (a negative extent) take no pixels.
int TBaseGrid::ShownWidths(int From, int To) const
{
    int width = 0;
    for (int c = From; c < To; ++c)
        width += std::max(0, ColWidths(c));
    return width;
}

int TBaseGrid::ShownHeights(int From, int To) const
{
    int height = 0;
    for (int r = From; r < To; ++r)
        height += std::max(0, RowHeights(r));
    return height;
}

int TBaseGrid::FixedColsWidth() const { return ShownWidths(0, FixedCols()); }

int TBaseGrid::FixedRowsHeight() const { return ShownHeights(0, FixedRows()); }

TRect TBaseGrid::CellRectUnclipped(int ACol, int ARow) const
{
    // The inherited grid lines are 0 wide, so the scrolling area begins right after the
    // fixed cells.
    int x = ShownWidths(0, ACol), y = ShownHeights(0, ARow);
    // A scrolling column's left edge drops the widths of the columns scrolled out between the
    // fixed ones and LeftCol. With 50-pixel columns, one fixed column, LeftCol 3 and ACol 4, x =
    // 200 - 100 = 100. Columns that are scrolled out land left of the fixed edge, and nothing is
    // clipped.
    if (ACol >= FixedCols()) x -= ShownWidths(FixedCols(), LeftCol());
    if (ARow >= FixedRows()) y -= ShownHeights(FixedRows(), TopRow());
    const TRect r{x, y, x + ShownWidths(ACol, ACol + 1), y + ShownHeights(ARow, ARow + 1)};
    if (!UseRightToLeftAlignment()) return r;
    // Right to left, the rectangle is mirrored within the client width.
    return {ClientWidth() - r.Right, r.Top, ClientWidth() - r.Left, r.Bottom};
}

TRect TBaseGrid::CellRect(int ACol, int ARow) const
{
    // A merged block reaches from its base cell's unclipped rectangle to its last cell's, so a
    // block that is partly scrolled away still reports its full extent.
    if (const auto block = FMerged.ShownBlock({TDisplCol(ACol), TDisplRow(ARow)})) {
        const int firstCol = block->First.Col.Index(), firstRow = block->First.Row.Index();
        TRect first = CellRectUnclipped(firstCol, firstRow);
        // A zero-width end rectangle is widened by one pixel so the union still takes its corner
        // in. The last cell below is widened the same way, from its left.
        if (first.Width() == 0) ++first.Right;
        TRect last = CellRectUnclipped(firstCol + block->SpanX, firstRow + block->SpanY);
        if (last.Width() == 0) --last.Left;
        return UnionRect(first, last);
    }
    const TCellProperties* props = StoredCellProperties(ACol, ARow);
    // A cell that holds a control gets the unclipped rectangle rather than the inherited one.
    if (props && props->Control) return CellRectUnclipped(ACol, ARow);
    // The inherited rectangle gives only the position. The size is recomputed from the clamped
    // extents, so a hidden column or row yields 0.
    const TRect shown = TStringGrid::CellRect(ACol, ARow);
    return {shown.Left, shown.Top, shown.Left + ShownWidths(ACol, ACol + 1),
            shown.Top + ShownHeights(ARow, ARow + 1)};
}

TPoint TBaseGrid::CellSize(int ACol, int ARow) const
{
    const auto block = FMerged.ShownBlock({TDisplCol(ACol), TDisplRow(ARow)});
    const TSelectedCell from = block ? block->First : TSelectedCell{TDisplCol(ACol), TDisplRow(ARow)};
    const TRect first = CellRectUnclipped(from.Col.Index(), from.Row.Index());
    const TRect last = block ? CellRectUnclipped(from.Col.Index() + block->SpanX, from.Row.Index() + block->SpanY)
                             : first;
    // Spans the corners directly, so that a zero-width column or row still counts.
    return {std::max(first.Right, last.Right) - std::min(first.Left, last.Left),
            std::max(first.Bottom, last.Bottom) - std::min(first.Top, last.Top)};
}

void TBaseGrid::KeyDown(Word& Key, TShiftState Shift)
{
    // With the last row hidden, Page Down first puts the cursor on the row above the last one when
    // TopRow + VisibleRowCount - FixedRows equals the last index. For example, RowCount 20,
    // FixedRows 1, TopRow 5 and 15 visible rows give 19, so Row becomes 18.
    if (Key == VK_NEXT && FHideLastRow && RowCount() > 1 &&
        TopRow() + VisibleRowCount() - FixedRows() == RowCount() - 1)
        SetRow(RowCount() - 2);
    // Inside a block, an arrow key first moves the cursor to the block's edge, so the inherited
    // step leaves the block. With First at column 3 and the cursor at 5, Left sets column 3 and
    // the inherited handler moves to 2. Right jumps to the last column, First + SpanX.
    if (const auto block = FMerged.ShownBlock({TDisplCol(Col()), TDisplRow(Row())})) {
        const int bc = block->First.Col.Index(), br = block->First.Row.Index();
        switch (Key) {
        case VK_LEFT:
            if (bc < Col() && Col() > FixedCols() && bc > 0) SetCol(bc);
            break;
        case VK_UP:
            if (br < Row() && Row() > FixedRows() && br > 0) SetRow(br);
            break;
        case VK_RIGHT: {
            const int last = bc + block->SpanX;
            if (last >= Col() && Col() < ColCount() - 1 && bc < ColCount() - 1 && last < ColCount())
                SetCol(last);
            break;
        }
        case VK_DOWN: {
            const int last = br + block->SpanY;
            if (last >= Row() && Row() < RowCount() - 1 && br < RowCount() - 1) SetRow(last);
            break;
        }
        default:
            break;
        }
    }
    TStringGrid::KeyDown(Key, Shift);
    // A cursor that lands inside a block after the inherited move is pulled back to the block's
    // base.
    MoveToBaseCell();
}

bool TBaseGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    const bool result = TStringGrid::DoMouseWheelDown(Shift, MousePos);
    // With the last row hidden, a current row lying past the visible rows scrolls the top down by
    // one.
    if (FHideLastRow && VisibleRowCount() < Row() - TopRow() && Row() < RowCount() - 1)
        SetTopRow(TopRow() + 1);
    MoveToBaseCell();
    return result;
}

bool TBaseGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    const bool result = TStringGrid::DoMouseWheelUp(Shift, MousePos);
    MoveToBaseCell();
    return result;
}

void TBaseGrid::TopLeftChanged()
{
    TStringGrid::TopLeftChanged();
    RepaintMergedFixedColCells();
    RepaintMergedFixedRowCells();
}

void TBaseGrid::RepaintMergedFixedColCells()
{
    // The row loop runs one row past VisibleRowCount, so a partly shown row at the bottom is
    // repainted too.
    for (int c = 0; c < FixedCols(); ++c)
        for (int r = TopRow(); r <= TopRow() + VisibleRowCount(); ++r)
            if (IsShownMergedCell({TDisplCol(c), TDisplRow(r)})) RepaintCell(c, r);
}

void TBaseGrid::RepaintMergedFixedRowCells()
{
    // The column loop likewise runs one column past VisibleColCount.
    for (int r = 0; r < FixedRows(); ++r)
        for (int c = LeftCol(); c <= LeftCol() + VisibleColCount(); ++c)
            if (IsShownMergedCell({TDisplCol(c), TDisplRow(r)})) RepaintCell(c, r);
}
