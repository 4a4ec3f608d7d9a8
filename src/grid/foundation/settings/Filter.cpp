/*
 * Keeps the grid's ordered filter conditions as owned items. It gives bounds-checked access,
 * per-column lookup and removal, and remapping of items when real columns move. Items whose column
 * is set aside are skipped by column tests and by remapping until PutColumnBack gives them a
 * column again.
 */
#include "grid/foundation/settings/Filter.h"

#include <utility>

#include "platform/rtl/Exceptions.h"

void TFilterData::Assign(const TPersistent& Source)
{
    if (const auto* other = dynamic_cast<const TFilterData*>(&Source))
        static_cast<TFilterDataValues&>(*this) = *other;
}

TFilterData& TFilter::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return *FItems[static_cast<size_t>(Index)];
}

TFilterData& TFilter::Add()
{
    TFilterData& item = Insert(Count());
    // After Insert, a count of 1 means the list was empty.
    item.Operation = Count() == 1 ? foNONE : foAND;
    return item;
}

TFilterData& TFilter::Insert(int)
{
    FItems.push_back(std::make_unique<TFilterData>());
    return *FItems.back();
}

void TFilter::Delete(int Index)
{
    // Called only for its range check, which throws before erase can get a bad index.
    Items(Index);
    FItems.erase(FItems.begin() + Index);
}

TFilterData& TFilter::ColumnFilter(int Col)
{
    for (const auto& item : FItems)
        if (item->TestsColumn(Col)) return *item;
    TFilterData& item = Add();
    item.Column = static_cast<int16_t>(Col);
    return item;
}

void TFilter::RemoveColumnFilter(int Col)
{
    // Walking backwards keeps the indexes not yet visited stable while Delete removes items.
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i).TestsColumn(Col)) Delete(i);
    if (OnColumnFilterRemoved) OnColumnFilterRemoved(Col);
}

bool TFilter::HasFilter(int Col) const
{
    for (const auto& item : FItems)
        if (item->TestsColumn(Col)) return true;
    return false;
}

void TFilter::FollowColumns(const std::function<std::optional<int>(int Col)>& NewColumn)
{
    // If NewColumn(3) gives 5, the item's Column becomes 5; if it gives nothing, the item is
    // erased. Whole-row items and set-aside items stay untouched.
    std::erase_if(FItems, [&NewColumn](const std::unique_ptr<TFilterData>& Item) {
        if (!Item->OnColumn() || Item->FColumnAside) return false;
        const std::optional<int> col = NewColumn(Item->Column);
        if (col) Item->Column = static_cast<int16_t>(*col);
        return !col;
    });
}

void TFilter::SetColumnAside(int Col)
{
    for (const auto& item : FItems)
        if (item->TestsColumn(Col)) item->FColumnAside = true;
}

void TFilter::PutColumnBack(int Col)
{
    for (const auto& item : FItems)
        if (std::exchange(item->FColumnAside, false)) item->Column = static_cast<int16_t>(Col);
}

void TFilter::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TFilter*>(&Source);
    // Copying from itself would let Clear empty the very source it reads.
    if (!other || other == this) return;
    Clear();
    for (const auto& item : other->FItems)
        Insert(Count()).Assign(*item);
}
