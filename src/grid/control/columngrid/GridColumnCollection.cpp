/*
 * Keeps a column grid's items and its columns in step. CreateItem makes each new item, and Add has
 * it copy the visuals of the item before it. Update brings the grid's column count and headers in
 * line after changes made from outside. SetOrganization records the present order in every item's
 * DefIdx, and ResetOrganization moves the grid's columns back to those positions through
 * MoveColumn.
 */
#include "grid/control/columngrid/GridColumnCollection.h"

#include <vector>

#include "grid/control/ExtColumnGrid.h"

std::unique_ptr<TCollectionItem> TGridColumnCollection::CreateItem()
{
    return std::make_unique<TGridColumnItem>(this);
}

TGridColumnItem* TGridColumnCollection::Add()
{
    auto* item = static_cast<TGridColumnItem*>(TCollection::Add());
    // Count() - 2 is the item just before the new last one; a first item has no neighbour and
    // keeps its creation defaults.
    if (Count() > 1) item->AssignVisuals(*Items(Count() - 2));
    return item;
}

void TGridColumnCollection::Update(TCollectionItem*)
{
    if (UpdateCount() > 0 || FNoRecursiveUpdate || FOwner->ComponentState().Contains(csLoading)) return;
    // Hidden columns have items but no shown column: 10 items with 2 hidden give 8, which is
    // applied only if it differs and exceeds FixedCols.
    const int visible = Count() - FOwner->NumHiddenColumns();
    if (visible != FOwner->ColCount() && visible > FOwner->FixedCols()) FOwner->SetColCount(visible);
    FOwner->RebuildColumnHeaders();
    FOwner->Invalidate();
}

void TGridColumnCollection::SetOrganization()
{
    {
        // The guard silences Update only while the grid sets its count; afterwards the flag is set
        // to false whatever it was before.
        TNoRecursiveUpdate suspended(*this);
        FOwner->SyncColumnCount();
    }
    FNoRecursiveUpdate = false;
    for (int i = 0; i < Count(); ++i)
        Items(i)->DefIdx = i;
}

// Works on shown columns, where real and display indexes agree. Each pass ends with at
// least one more column at its place for good, so a permutation needs at most Count passes;
// anything else moves nothing.
void TGridColumnCollection::ResetOrganization()
{
    if (!DefIdxFormPermutation()) return;
    bool moved = true;
    // The pass <= Count() bound stops the loop even if MoveColumn never settles the columns.
    for (int pass = 0; moved && pass <= Count(); ++pass) {
        moved = false;
        for (int i = 0; i < Count(); ++i) {
            const int target = Items(i)->DefIdx;
            // Only a column standing right of its design position is moved, straight to its target
            // index.
            if (target >= i) continue;
            FOwner->MoveColumn(i, target);
            moved = true;
        }
    }
}

bool TGridColumnCollection::DefIdxFormPermutation() const
{
    // Marks each position taken. DefIdx values of 0, 2, 2 fail at the third item, and a value
    // outside 0..Count-1 fails at once.
    std::vector<bool> seen(static_cast<size_t>(Count()), false);
    for (int i = 0; i < Count(); ++i) {
        const int position = Items(i)->DefIdx;
        if (position < 0 || position >= Count() || seen[static_cast<size_t>(position)]) return false;
        seen[static_cast<size_t>(position)] = true;
    }
    return true;
}
