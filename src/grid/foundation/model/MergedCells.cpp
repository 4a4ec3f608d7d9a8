/*
 * Answers a grid's merge questions from the span encoding in its cells' properties, and writes
 * that encoding. Block is the one decoder. A base cell's spans give its block's size less one, and
 * any other cell's spans give its offset back to the base, which must confirm it. The other
 * queries are built on Block, and ShownBlock turns its real columns into shown ones. MergeCells
 * writes the encoding over a clipped rectangle, and SplitCells clears it.
 */
#include "grid/foundation/model/MergedCells.h"

#include <algorithm>
#include <climits>

#include "grid/foundation/model/MergedBlockFollow.h"

bool TMergedCells::Inside(TShownCell Cell) const
{
    return Cell.Col >= TRealCol(0) && Cell.Row >= TDisplRow(0) &&
           Cell.Col < TRealCol(FStore.TotalColCount()) && Cell.Row < TDisplRow(FStore.GridRowCount());
}

std::optional<TMergeBlock> TMergedCells::Block(TShownCell Cell) const
{
    // A store that merged no cell holds no block: its cells' properties, which every row
    // keeps apart, are not read for one.
    if (!FStore.MayHoldMergedBlocks()) return std::nullopt;
    const int ACol = Cell.Col.Index(), ARow = Cell.Row.Index();
    const TCellProperties* props = FStore.StoredCellProperties(ACol, ARow);
    // A negative span in either direction marks a single cell, since MakeSingle writes -1 to both.
    if (!props || props->CellSpanX < 0 || props->CellSpanY < 0) return std::nullopt;
    if (props->IsBaseCell) return TMergeBlock{ACol, ARow, props->CellSpanX, props->CellSpanY};
    // MergeCells stores a non-base cell's offset from the base, so cell (5,3) of a block based at
    // (3,2) holds spans (2,1).
    const TPoint base = props->BaseCell(ACol, ARow);
    const TCellProperties* baseProps = FStore.StoredCellProperties(base.X, base.Y);
    // The base may have no properties, may no longer be marked as a base, or may have been split;
    // in each case this cell's offset is stale and the cell counts as single.
    if (!baseProps || !baseProps->IsBaseCell || baseProps->CellSpanX < 0 || baseProps->CellSpanY < 0)
        return std::nullopt;
    const TMergeBlock block{base.X, base.Y, baseProps->CellSpanX, baseProps->CellSpanY};
    // The base's block may have shrunk: a base at (3,2) with spans (1,0) ends at (4,2) and no
    // longer holds (5,3).
    if (!block.Contains(ACol, ARow)) return std::nullopt;
    return block;
}

std::optional<TShownMergeBlock> TMergedCells::ShownBlock(TSelectedCell Place) const
{
    // The block counts real columns, so the display column is mapped to its stored one first; rows
    // need no mapping.
    const auto block = Block({FStore.StoredColumnAt(Place.Col), Place.Row});
    if (!block) return std::nullopt;
    std::optional<TDisplCol> first;
    int shown = 0;
    // Counts the block's shown columns, and the first shown one stands for the block. Columns 2 to
    // 4 with column 3 hidden give SpanX 1.
    for (int c = block->BaseCol; c <= block->BaseCol + block->SpanX; ++c)
        if (const auto displ = FStore.ShownColumnOf(TRealCol(c))) {
            if (!first) first = displ;
            ++shown;
        }
    // Every column of the block is hidden, so nothing shows it.
    if (!first) return std::nullopt;
    return TShownMergeBlock{{*first, TDisplRow(block->BaseRow)}, shown - 1, block->SpanY};
}

bool TMergedCells::IsBaseCell(int ACol, int ARow) const
{
    const auto block = Block(ACol, ARow);
    return !block || (block->BaseCol == ACol && block->BaseRow == ARow);
}

bool TMergedCells::IsMergedCell(int ACol, int ARow) const
{
    const auto block = Block(ACol, ARow);
    // A base merged with spans (0, 0) is a block, yet it does not count as merged here.
    return block && block->IsMerged();
}

bool TMergedCells::IsMergedNonBaseCell(int ACol, int ARow) const
{
    return IsMergedCell(ACol, ARow) && !IsBaseCell(ACol, ARow);
}

bool TMergedCells::IsXMergedCell(int ACol, int ARow) const { return CellSpan(ACol, ARow).X > 0; }

bool TMergedCells::IsYMergedCell(int ACol, int ARow) const { return CellSpan(ACol, ARow).Y > 0; }

TPoint TMergedCells::BlockBaseCell(TShownCell Cell) const
{
    const auto block = Block(Cell);
    return block ? TPoint{block->BaseCol, block->BaseRow} : TPoint{Cell.Col.Index(), Cell.Row.Index()};
}

TPoint TMergedCells::CellSpan(int ACol, int ARow) const
{
    const auto block = Block(ACol, ARow);
    return block ? TPoint{block->SpanX, block->SpanY} : TPoint{};
}

TPoint TMergedCells::CellExt(int ACol, int ARow) const
{
    const auto block = Block(ACol, ARow);
    if (!block) return {};
    // A cell (4,2) in a block based at (3,2) with spans (2,1) gives (1,1).
    return {block->BaseCol + block->SpanX - ACol, block->BaseRow + block->SpanY - ARow};
}

TRect TMergedCells::FullCell(int ACol, int ARow) const
{
    const TPoint base = BaseCell(ACol, ARow);
    const TPoint span = CellSpan(ACol, ARow);
    return {base.X, base.Y, base.X + span.X, base.Y + span.Y};
}

int TMergedCells::MinRowSpan(int ARow) const
{
    int result = INT_MAX;
    // CellSpan gives every cell of a block the block's spans, so a non-base cell counts the same
    // as its base.
    for (int c = 0; c < FStore.GridColCount(); ++c) {
        const int span = CellSpan(c, ARow).Y;
        if (span > 0) result = std::min(result, span);
    }
    return result == INT_MAX ? FStore.GridRowCount() : result;
}

int TMergedCells::MaxRowSpan(int ARow) const
{
    int result = 0;
    for (int c = 0; c < FStore.GridColCount(); ++c)
        result = std::max(result, CellSpan(c, ARow).Y);
    return result;
}

bool TMergedCells::RowSpanIdentical(int ARow1, int ARow2) const
{
    return SpansIdentical(false, ARow1, ARow2);
}

bool TMergedCells::ColSpanIdentical(int ACol1, int ACol2) const { return SpansIdentical(true, ACol1, ACol2); }

bool TMergedCells::SpansIdentical(bool Columns, int Line1, int Line2) const
{
    // Along the other direction: the rows of two columns, or the columns of two rows.
    const auto cell = [Columns](int Line, int Along) {
        return Columns ? TPoint{Line, Along} : TPoint{Along, Line};
    };
    const auto span = [&](TPoint c) { return Columns ? CellSpan(c.X, c.Y).X : CellSpan(c.X, c.Y).Y; };
    const auto base = [&](TPoint c) { return Columns ? BaseCell(c.X, c.Y).X : BaseCell(c.X, c.Y).Y; };
    bool found = false;
    const int count = Columns ? FStore.GridRowCount() : FStore.GridColCount();
    for (int along = 0; along < count; ++along) {
        const TPoint first = cell(Line1, along), second = cell(Line2, along);
        // Only places where both cells are merged along count; elsewhere the two lines may differ
        // freely.
        if (span(first) <= 0 || span(second) <= 0) continue;
        found = true;
        // Both cells must hang from the same base line, as two rows inside one block based at row
        // 3 do.
        if (base(first) != base(second)) return false;
    }
    return found;
}

void TMergedCells::MergeCells(int ACol, int ARow, int ColSpan, int RowSpan)
{
    if (!Inside({TRealCol(ACol), TDisplRow(ARow)})) return;
    // With 10 columns, ACol 8 and ColSpan 5 give a block of 2 columns.
    ColSpan = std::min(ColSpan, FStore.TotalColCount() - ACol);
    RowSpan = std::min(RowSpan, FStore.GridRowCount() - ARow);
    // This is noted before any write, because Block reads no properties until the store may hold
    // blocks.
    FStore.NoteMergedBlock();
    for (int c = ACol; c < ACol + ColSpan; ++c)
        for (int r = ARow; r < ARow + RowSpan; ++r) {
            TCellProperties* props = FStore.GetCellProperties(c, r);
            // The base gets the block's size less one and every other cell its offset from the
            // base, which is the encoding Block decodes.
            props->IsBaseCell = c == ACol && r == ARow;
            props->CellSpanX = props->IsBaseCell ? ColSpan - 1 : c - ACol;
            props->CellSpanY = props->IsBaseCell ? RowSpan - 1 : r - ARow;
        }
    for (int c = ACol; c < ACol + ColSpan; ++c)
        for (int r = ARow; r < ARow + RowSpan; ++r)
            FStore.RepaintCell(c, r);
}

void TMergedCells::SplitCells(int ACol, int ARow)
{
    if (!Inside({TRealCol(ACol), TDisplRow(ARow)})) return;
    FStore.GetCellProperties(ACol, ARow);
    const auto block = Block(ACol, ARow);
    if (!block) return;
    // A shrunk grid can leave the base's spans reaching past its edge, so the walk is clipped to
    // the grid.
    const int lastCol = std::min(block->BaseCol + block->SpanX, FStore.TotalColCount() - 1);
    const int lastRow = std::min(block->BaseRow + block->SpanY, FStore.GridRowCount() - 1);
    // The base cell goes last: until then the others can still be checked against it, so
    // that a cell of another, overlapping block is left alone.
    for (int c = block->BaseCol; c <= lastCol; ++c)
        for (int r = block->BaseRow; r <= lastRow; ++r) {
            const TPoint base = BaseCell(c, r);
            if ((c != base.X || r != base.Y) && base.X == block->BaseCol && base.Y == block->BaseRow)
                MakeSingle(*FStore.StoredCellProperties(c, r));
        }
    MakeSingle(*FStore.StoredCellProperties(block->BaseCol, block->BaseRow));
    for (int c = block->BaseCol; c <= lastCol; ++c)
        for (int r = block->BaseRow; r <= lastRow; ++r)
            FStore.RepaintCell(c, r);
}
