#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Component.h"

enum TFilterCells { fcVirtual, fcNormal, fcStripHTML, fcCalculated, fcRow };

enum TFilterOperation { foSHORT, foNONE, foAND, foXOR, foOR };

enum TFilterMethod { fmExpression, fmLiteral };

// The plain values of one filter condition.
struct TFilterDataValues {
    int16_t Column = 0;
    std::string Condition; // empty: the item always matches
    bool CaseSensitive = true;
    TFilterCells Data = fcVirtual;
    std::string Prefix;
    std::string Suffix;
    TFilterOperation Operation = foSHORT;
    TFilterMethod Method = fmExpression;
};

// One condition of the grid's filter: a column, a condition text and how its result
// combines with the conditions before it.
class TFilterData : public TPersistent, public TFilterDataValues {
public:
    // Copies the values; whether the item waits for its column stays this item's own.
    void Assign(const TPersistent& Source) override;
    // Whether the item tests the cells of a column: a whole-row item names none.
    bool OnColumn() const { return Data != fcRow; }
    // Whether the item's column is out of the grid for a while (the grouping took it out):
    // the item then tests nothing until the column is put back.
    bool ColumnAside() const { return FColumnAside; }
    // Whether the item tests the real column Col now.
    bool TestsColumn(int Col) const { return OnColumn() && !FColumnAside && Column == Col; }

private:
    friend class TFilter;
    bool FColumnAside = false;
};

// The grid's filter conditions, in order. The filter itself runs elsewhere; this is the
// list it reads and the drop-down writes.
class TFilter : public TPersistent {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError for an index out of range.
    TFilterData& Items(int Index) const;
    void SetItems(int Index, const TFilterData& Value) { Items(Index).Assign(Value); }

    // The first item combines with nothing; every later one is ANDed by default.
    TFilterData& Add();
    // Appends an item whose operation stays foSHORT; the index is not used.
    TFilterData& Insert(int Index);
    void Delete(int Index);
    void Clear() { FItems.clear(); }

    // The first item of the column; one is added when there is none.
    TFilterData& ColumnFilter(int Col);
    // Deletes every item of the column and tells the grid (OnColumnFilterRemoved) to
    // repaint that column's header cell.
    void RemoveColumnFilter(int Col);
    bool HasFilter(int Col) const;

    std::function<void(int Col)> OnColumnFilterRemoved;

    // The items follow their columns through a change of the real columns, so that each
    // still tests the cells it was set on. NewColumn gives where a column stands after the
    // change, or nothing when the column is gone: its items go with it.
    void FollowColumns(const std::function<std::optional<int>(int Col)>& NewColumn);
    // Col leaves the grid for a while: its items wait, testing nothing, until it is put back
    // at the column PutColumnBack names. The changes of the other columns meanwhile pass
    // them by.
    void SetColumnAside(int Col);
    void PutColumnBack(int Col);

    // From another filter: its items, copied; the event stays.
    void Assign(const TPersistent& Source) override;

private:
    std::vector<std::unique_ptr<TFilterData>> FItems;
};
