/*
 * Follows merged blocks through one change of the grid's rows. The constructor notes the display
 * row before the change of every cell in a block, sorted by the cell's properties pointer. Follow
 * then gathers the block cells by column with their old or new places and releases cells that left
 * beside a base that stayed. Next, FollowMergedBlocks reads the blocks again column by column.
 * Last, each base cell's spans are cut to the rectangle still taken, and any cell its base no
 * longer holds is made single.
 */
#include "grid/control/rows/MergedRowsFollow.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MergedBlockFollow.h"

namespace {

// std::less gives pointers a total order that plain < between unrelated objects does not promise;
// only the pointer is compared, so WasRowOf can search with any row.
bool ByProps(const std::pair<const TCellProperties*, int>& A, const std::pair<const TCellProperties*, int>& B)
{
    return std::less<const TCellProperties*>()(A.first, B.first);
}

} // namespace

TMergedRowsFollow::TMergedRowsFollow(const TCellPropsStore& Store, bool HasCellProps, bool& Running,
                                     TOutOfGridCells OutOfGrid)
    : FStore(Store), FOutOfGrid(std::move(OutOfGrid))
{
    // Without cell properties, or inside a change already being followed, FRunning stays null, and
    // both Follow and the destructor then do nothing.
    if (!HasCellProps || Running) return;
    Running = true;
    FRunning = &Running;
    const int cols = FStore.TotalColCount();
    for (int r = 0; r < FStore.GridRowCount(); ++r)
        for (int c = 0; c < cols; ++c)
            if (const TCellProperties* props = FStore.StoredCellProperties(c, r); InMergedBlock(props))
                FWasRow.emplace_back(props, r);
    std::sort(FWasRow.begin(), FWasRow.end(), ByProps);
}

TMergedRowsFollow::~TMergedRowsFollow()
{
    // Only the instance that set the mark clears it, so an inner follower never ends the outer
    // one's change.
    if (FRunning) *FRunning = false;
}

// The blocks are followed column by column, each column's cells moving with their rows.
// A sort of one column moves that column's cells alone, and rows that come back may bring
// cells of other blocks: each block's base cell then keeps the largest rectangle of cells
// that still take their place in it, and any other cell of it is single.
void TMergedRowsFollow::Follow()
{
    if (!FRunning) return;
    const int cols = FStore.TotalColCount();
    std::vector<std::vector<TFollowedCell>> columns(static_cast<size_t>(cols));
    size_t stayed = 0;
    for (int r = 0; r < FStore.GridRowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            TCellProperties* props = FStore.StoredCellProperties(c, r);
            if (!InMergedBlock(props)) continue;
            const auto was = WasRowOf(props);
            // stayed counts block cells present both before and now; ReleaseLeftCells compares it
            // with FWasRow's size to see whether any block cell left.
            if (was) ++stayed;
            // A cell that was in the grid is placed by its old row under 0, and one that came back
            // by its current row under 1, so returning cells order among themselves.
            columns[static_cast<size_t>(c)].push_back({r, was ? TLinePlace{0, *was} : TLinePlace{1, r}, props});
        }
    ReleaseLeftCells(columns, stayed);
    for (const std::vector<TFollowedCell>& cells : columns)
        if (!cells.empty()) FollowMergedBlocks(TMergeAxis::Rows, cells);
    const auto cellOf = [](int Col, const TFollowedCell& Cell) { return TShownCell{TRealCol(Col), TDisplRow(Cell.At)}; };
    // Bases shrink first, so that the pass below tests each cell against its base's final spans.
    for (int c = 0; c < cols; ++c)
        for (const TFollowedCell& cell : columns[static_cast<size_t>(c)])
            if (InMergedBlock(cell.Props) && cell.Props->IsBaseCell) KeepWholeRectangle(cellOf(c, cell), *cell.Props);
    for (int c = 0; c < cols; ++c)
        for (const TFollowedCell& cell : columns[static_cast<size_t>(c)])
            if (InMergedBlock(cell.Props) && !cell.Props->IsBaseCell && !HeldByItsBase(cellOf(c, cell), *cell.Props))
                MakeSingle(*cell.Props);
}

std::optional<int> TMergedRowsFollow::WasRowOf(const TCellProperties* Props) const
{
    const auto was = std::lower_bound(FWasRow.begin(), FWasRow.end(),
                                      std::pair<const TCellProperties*, int>{Props, 0}, ByProps);
    if (was == FWasRow.end() || was->first != Props) return std::nullopt;
    return was->second;
}

// Only a change that took cells of blocks out of the grid looks at the rows out of it.
void TMergedRowsFollow::ReleaseLeftCells(const std::vector<std::vector<TFollowedCell>>& Columns,
                                         size_t StayedCells) const
{
    if (StayedCells == FWasRow.size() || !FOutOfGrid) return;
    const auto baseStayed = [&Columns](int Col, int BaseRow) {
        if (Col < 0 || Col >= static_cast<int>(Columns.size())) return false;
        return std::ranges::any_of(Columns[static_cast<size_t>(Col)], [BaseRow](const TFollowedCell& Cell) {
            return Cell.Was == TLinePlace{0, BaseRow} && Cell.Props->IsBaseCell;
        });
    };
    FOutOfGrid([&](int Col, TCellProperties* Props) {
        if (!InMergedBlock(Props) || Props->IsBaseCell) return;
        const std::optional<int> was = WasRowOf(Props);
        // In a non-base cell the spans hold its offset from the base: a cell in column 4 with
        // spans 1 and 2 that stood on row 7 has its base in column 3, row 5.
        if (was && baseStayed(Col - Props->CellSpanX, *was - Props->CellSpanY)) MakeSingle(*Props);
    });
}

TCellProperties* TMergedRowsFollow::PropsAt(TShownCell Cell, int X, int Y) const
{
    return FStore.StoredCellProperties(Cell.Col.Index() + X, Cell.Row.Index() + Y);
}

bool TMergedRowsFollow::TakesPlace(TShownCell Base, int X, int Y) const
{
    const TCellProperties* props = PropsAt(Base, X, Y);
    return InMergedBlock(props) && !props->IsBaseCell && props->CellSpanX == X && props->CellSpanY == Y;
}

void TMergedRowsFollow::KeepWholeRectangle(TShownCell Base, TCellProperties& Props) const
{
    int width = 0, height = 0;
    // Width grows along the base's row while each next cell claims that offset, then height grows
    // while a whole row of that width claims it. Example: spans 2 and 1, with (1,0) taken and
    // (2,0) not, give width 1. If (0,1) and (1,1) hold, height becomes 1, and a cell still
    // claiming (2,1) is made single.
    while (width < Props.CellSpanX && TakesPlace(Base, width + 1, 0))
        ++width;
    const auto rowTaken = [&](int Y) {
        for (int x = 0; x <= width; ++x)
            if ((x > 0 || Y > 0) && !TakesPlace(Base, x, Y)) return false;
        return true;
    };
    while (height < Props.CellSpanY && rowTaken(height + 1))
        ++height;
    for (int y = 0; y <= Props.CellSpanY; ++y)
        for (int x = 0; x <= Props.CellSpanX; ++x)
            if ((x > width || y > height) && TakesPlace(Base, x, y)) MakeSingle(*PropsAt(Base, x, y));
    Props.CellSpanX = width;
    Props.CellSpanY = height;
}

bool TMergedRowsFollow::HeldByItsBase(TShownCell Cell, const TCellProperties& Props) const
{
    // A cell is held only if its offsets fit inside the base's spans, which KeepWholeRectangle may
    // have shrunk.
    const TCellProperties* base = PropsAt(Cell, -Props.CellSpanX, -Props.CellSpanY);
    return InMergedBlock(base) && base->IsBaseCell && Props.CellSpanX <= base->CellSpanX &&
           Props.CellSpanY <= base->CellSpanY;
}
