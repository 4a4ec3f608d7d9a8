#include "grid/control/rows/HiddenRowStore.h"

#include <algorithm>
#include <iterator>
#include <utility>

TGridItems THiddenRowStore::NewList(size_t Count)
{
    TGridItems list(BulkMemory());
    if (items_.empty()) list.swap(items_);
    list.reserve(Count);
    return list;
}

// Items are large, and a filter over many rows hides most of them at once: into an empty
// store the list goes as it is, without moving each item.
void THiddenRowStore::Insert(int Index, TGridItems Items)
{
    if (items_.empty())
        items_ = std::move(Items);
    else
        items_.insert(items_.begin() + Index, std::make_move_iterator(Items.begin()),
                      std::make_move_iterator(Items.end()));
    indexed_ = false;
}

void THiddenRowStore::Add(TGridItem Item)
{
    items_.push_back(std::move(Item));
    indexed_ = false;
}

void THiddenRowStore::Delete(int Index)
{
    items_.erase(items_.begin() + Index);
    indexed_ = false;
}

// One pass, however many go and wherever they stand.
void THiddenRowStore::DeleteAt(const std::vector<int>& Positions)
{
    if (Positions.empty()) return;
    size_t next = 0, kept = static_cast<size_t>(Positions.front());
    for (size_t i = kept; i < items_.size(); ++i) {
        if (next < Positions.size() && static_cast<size_t>(Positions[next]) == i) {
            ++next;
            continue;
        }
        items_[kept++] = std::move(items_[i]);
    }
    items_.resize(kept);
    indexed_ = false;
}

// A filter takes its rows out in their order, and rows added or taken out around them keep
// it: the store is then in row order already, which one walk finds, and a paste that grows
// a filtered grid of a million rows sorts no hidden row.
void THiddenRowStore::Reindex() const
{
    if (indexed_) return;
    positionsByIndex_.resize(items_.size());
    for (int i = 0; i < Count(); ++i)
        positionsByIndex_[i] = i;
    const auto byRow = [](const TGridItem& A, const TGridItem& B) { return A.Row < B.Row; };
    if (!std::is_sorted(items_.begin(), items_.end(), byRow))
        std::stable_sort(positionsByIndex_.begin(), positionsByIndex_.end(),
                         [this, &byRow](int a, int b) { return byRow(items_[a], items_[b]); });
    sortedIndexes_.clear();
    sortedIndexes_.reserve(items_.size());
    for (int position : positionsByIndex_)
        sortedIndexes_.push_back(items_[position].Row.Index());
    indexed_ = true;
}

const std::vector<int>& THiddenRowStore::SortedIndexes() const
{
    Reindex();
    return sortedIndexes_;
}

const std::vector<int>& THiddenRowStore::PositionsByIndex() const
{
    Reindex();
    return positionsByIndex_;
}

int THiddenRowStore::CountBelow(TRealRow Row) const
{
    const std::vector<int>& sorted = SortedIndexes();
    if (sorted.empty() || sorted.back() < Row.Index()) return static_cast<int>(sorted.size());
    return static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), Row.Index()) - sorted.begin());
}

int THiddenRowStore::Find(TRealRow Row) const
{
    const int below = CountBelow(Row);
    if (below >= Count() || sortedIndexes_[below] != Row.Index()) return -1;
    return positionsByIndex_[below];
}
