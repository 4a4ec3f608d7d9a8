#include "grid/foundation/model/MergedBlockFollow.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "grid/foundation/model/CellProperties.h"

namespace {

// A non-base cell keeps its offset from the base cell in both spans; a base cell the
// block's size.
int& AlongOf(TCellProperties& Props, TMergeAxis Along)
{
    return Along == TMergeAxis::Cols ? Props.CellSpanX : Props.CellSpanY;
}

int AcrossOf(const TCellProperties& Props, TMergeAxis Along)
{
    return Along == TMergeAxis::Cols ? Props.CellSpanY : Props.CellSpanX;
}

} // namespace

void MakeSingle(TCellProperties& Props)
{
    Props.IsBaseCell = true;
    Props.CellSpanX = -1;
    Props.CellSpanY = -1;
}

bool InMergedBlock(const TCellProperties* Props)
{
    return Props && Props->CellSpanX >= 0 && Props->CellSpanY >= 0;
}

void FollowMergedBlocks(TMergeAxis Along, const std::vector<TFollowedCell>& Cells)
{
    // The line's cells of each block, in rising places, by the block's base line before the
    // change and the line's offset from the block's base line across.
    std::map<std::pair<TLinePlace, int>, std::vector<const TFollowedCell*>> blocks;
    for (const TFollowedCell& cell : Cells) {
        TCellProperties& props = *cell.Props;
        const TLinePlace base{cell.Was.Space, props.IsBaseCell ? cell.Was.Line : cell.Was.Line - AlongOf(props, Along)};
        if (base.Line < 0) {
            MakeSingle(props);
            continue;
        }
        blocks[{base, props.IsBaseCell ? 0 : AcrossOf(props, Along)}].push_back(&cell);
    }
    for (const auto& [block, members] : blocks) {
        const auto baseAt = std::find_if(members.begin(), members.end(),
                                         [base = block.first](const TFollowedCell* Cell) { return Cell->Was == base; });
        const auto holds = [&cells = members](int At) {
            return std::ranges::binary_search(cells, At, {}, [](const TFollowedCell* Cell) { return Cell->At; });
        };
        const bool kept = baseAt != members.end();
        const int first = kept ? (*baseAt)->At : 0;
        // The base cell still tells the block's size from before, which no line of the block
        // passed; a line of the base cell's own block only does not.
        const int most = kept && (*baseAt)->Props->IsBaseCell ? AlongOf(*(*baseAt)->Props, Along) : INT_MAX;
        int last = first;
        while (kept && last - first < most && holds(last + 1))
            ++last;
        for (const TFollowedCell* cell : members) {
            TCellProperties& props = *cell->Props;
            if (!kept || cell->At < first || cell->At > last)
                MakeSingle(props);
            else if (props.IsBaseCell)
                AlongOf(props, Along) = last - first;
            else
                AlongOf(props, Along) = cell->At - first;
        }
    }
}
