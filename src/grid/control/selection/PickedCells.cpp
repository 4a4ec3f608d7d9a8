/*
 * Keeps the picked cells as a list holding each cell once: SetPicked adds or removes one, Follow
 * maps every cell through a renumbering and drops those mapped to nothing, and a whole-contents
 * notice clears the list.
 */
#include "grid/control/selection/PickedCells.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {
bool SameCell(TStoredCell A, TStoredCell B) { return A.Col == B.Col && A.Row == B.Row; }
} // namespace

TPickedCells::TPickedCells(const TContentsNotices& Notices)
    : FFollowing(Notices.Lines.Listen([this](const TRenumbering& Change) { Follow(Change); })),
      FClearing(Notices.Contents.Listen([this] { Clear(); }))
{
}

bool TPickedCells::Picked(TStoredCell Cell) const
{
    return std::ranges::any_of(FCells, [Cell](TStoredCell Each) { return SameCell(Each, Cell); });
}

bool TPickedCells::SetPicked(TStoredCell Cell, bool Value)
{
    const auto found = std::ranges::find_if(FCells, [Cell](TStoredCell Each) { return SameCell(Each, Cell); });
    // A pick already as asked changes nothing and reports false, so no cell is ever stored twice.
    if (Value == (found != FCells.end())) return false;
    if (Value)
        FCells.push_back(Cell);
    else
        FCells.erase(found);
    return true;
}

void TPickedCells::Follow(const TRenumbering& Change)
{
    std::vector<TStoredCell> followed;
    for (const TStoredCell cell : FCells)
        if (const std::optional<TStoredCell> now = Change.Map(cell)) followed.push_back(*now);
    FCells = std::move(followed);
}
