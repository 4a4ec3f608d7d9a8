/*
 * Repairs one row's merged blocks after the real columns were reordered or removed. The first pass
 * groups the row's merged cells by their block's old base column and their row offset. The second
 * pass places each block at its base cell's new column and keeps only the run of its cells that
 * directly follows it there. Cells outside that run, and every cell of a block whose base column
 * went, become single again.
 */
#include "grid/control/columns/MergedBlockFollow.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellProperties.h"

namespace {

bool InMergedBlock(const TCellProperties* Props)
{
    // Spans of -1 mark a single cell, and 0 or more mark a cell inside a block.
    return Props && Props->CellSpanX >= 0 && Props->CellSpanY >= 0;
}

void MakeSingle(TCellProperties& Props)
{
    Props.IsBaseCell = true;
    Props.CellSpanX = -1;
    Props.CellSpanY = -1;
}

} // namespace

void FollowMergedBlocks(const TColumnRemap& Remap, int ColCount,
                        const std::function<TCellProperties*(TRealCol)>& PropsAt)
{
    // The row's cells of each block, in rising columns, by the block's base column before the
    // change and the row's offset from the block's base row.
    std::map<std::pair<int, int>, std::vector<int>> blocks;
    for (int c = 0; c < ColCount; ++c) {
        const TCellProperties* props = PropsAt(TRealCol(c));
        // A negative source means the column is new and belonged to no block before.
        const int was = Remap.Source(c);
        if (!InMergedBlock(props) || was < 0) continue;
        // In a cell that is not the base cell, CellSpanX and CellSpanY hold its offset from the
        // base cell, so subtracting gives the old base column.
        const int baseCol = props->IsBaseCell ? was : was - props->CellSpanX;
        const int rowOffset = props->IsBaseCell ? 0 : props->CellSpanY;
        // Columns are added in rising order, which keeps each vector sorted for the binary_search
        // in holds.
        blocks[{baseCol, rowOffset}].push_back(c);
    }
    for (const auto& entry : blocks) {
        const auto& [block, columns] = entry;
        const auto holds = [&columns = entry.second](int c) { return std::binary_search(columns.begin(), columns.end(), c); };
        const int first = Remap.Map(block.first);
        // Example: an old block covers columns 2 to 4 and now has cells at 5, 6 and 8, with 5 the
        // new base. Then first is 5, last stops at 6, column 8 becomes single, and the base gets
        // CellSpanX 1.
        const bool kept = first >= 0 && holds(first);
        int last = first;
        while (kept && holds(last + 1))
            ++last;
        for (const int c : columns) {
            TCellProperties& props = *PropsAt(TRealCol(c));
            if (!kept || c < first || c > last)
                MakeSingle(props);
            else if (props.IsBaseCell)
                props.CellSpanX = last - first;
            else
                props.CellSpanX = c - first;
        }
    }
}
