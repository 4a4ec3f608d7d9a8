/*
 * Keeps the sort keys of a run of rows, column by column. TSortKeyTable turns a row into an index,
 * either by its offset from the first row or by a binary search of the row list, and makes each
 * column's TSortColumnKeys when a compare first asks for it. In a column, FEntryOf maps each index
 * to a 1-based entry number, with 0 meaning unread, and text keys are appended to one shared block
 * of characters. Restart must come before a new run of rows, so that every row reads as unread
 * again.
 */
#include "grid/rowservices/sort/SortKeys.h"

#include <algorithm>
#include <cstdlib>
#include <new>

int PlaceSortBlanks(int Result, bool Empty1, bool Empty2, const TSortSettings& Settings, TSortDirection Direction)
{
    // The result is only changed when blanks are placed and exactly one cell is empty. For
    // example, blFirst with only the first cell empty gives -1 ascending and 1 descending.
    if (!Settings.IgnoreBlanks || Empty1 == Empty2) return Result;
    const int emptyFirst = Settings.BlankPos == blFirst ? -1 : 1;
    const int result = Empty1 ? emptyFirst : -emptyFirst;
    return Direction == sdDescending ? -result : result;
}

// The row table comes zeroed from calloc and the entries get room for every row up front:
// the pages of large tables stay untouched until rows are read, and the entries are never
// copied to grow.
TSortColumnKeys::TSortColumnKeys(size_t Count, TSortColumnFormat Format)
    : FFormat(std::move(Format)),
      FEntryOf(static_cast<std::uint32_t*>(std::calloc(std::max<size_t>(Count, 1), sizeof(std::uint32_t)))),
      FRowRoom(std::max<size_t>(Count, 1))
{
    if (!FEntryOf) throw std::bad_alloc();
    FEntries.reserve(Count);
}

void TSortColumnKeys::TFree::operator()(std::uint32_t* P) const { std::free(P); }

void TSortColumnKeys::Add(size_t A, TEntry Entry)
{
    FEntries.push_back(Entry);
    // The size is taken after the push, so entry numbers start at 1 and 0 keeps meaning "unread".
    FEntryOf[A] = static_cast<std::uint32_t>(FEntries.size());
}

void TSortColumnKeys::Set(size_t A, const TSortKey& Key)
{
    if (!Key.IsText) {
        Add(A, {Key.Value, 0, 0, kValue, Key.Valid, Key.Empty});
        return;
    }
    // The offset is recorded before the characters are appended, so it points at this key's first
    // character.
    Add(A, {0, FChars.size(), Key.Text.size(), kText, true, Key.Empty});
    FChars += Key.Text;
}

void TSortColumnKeys::SetCellByCell(size_t A) { Add(A, {0, 0, 0, kCellByCell, true, false}); }

void TSortColumnKeys::Restart(size_t Count)
{
    if (Count > FRowRoom) {
        // A larger run gets a new zeroed table; a smaller one only zeroes its first Count slots.
        FEntryOf.reset(static_cast<std::uint32_t*>(std::calloc(Count, sizeof(std::uint32_t))));
        if (!FEntryOf) throw std::bad_alloc();
        FRowRoom = Count;
    } else {
        std::fill_n(FEntryOf.get(), Count, 0u);
    }
    FEntries.clear();
    FChars.clear();
}

TSortKeyTable::TSortKeyTable(int ColCount) : FKeys(static_cast<size_t>(std::max(ColCount, 0))) {}

TSortColumnKeys& TSortKeyTable::Make(int ACol, TSortColumnFormat Format)
{
    auto& keys = FKeys[static_cast<size_t>(ACol)];
    keys = std::make_unique<TSortColumnKeys>(static_cast<size_t>(FCount), std::move(Format));
    return *keys;
}

void TSortKeyTable::Restart(const std::vector<int>& Rows)
{
    FCount = static_cast<int>(Rows.size());
    FFirst = Rows.empty() ? 0 : Rows.front();
    // For rows {4,5,6}, 6-4+1 = 3 equals the count, so no list is kept and IndexOf finds rows by
    // offset.
    const bool range = Rows.empty() || Rows.back() - Rows.front() + 1 == FCount;
    if (range)
        FRows.clear();
    else
        FRows = Rows;
    for (auto& keys : FKeys)
        if (keys) keys->Restart(static_cast<size_t>(FCount));
}

bool TSortKeyTable::IndexOf(int ARow, size_t& Index) const
{
    if (FRows.empty()) {
        if (ARow < FFirst || ARow >= FFirst + FCount) return false;
        Index = static_cast<size_t>(ARow - FFirst);
        return true;
    }
    // The binary search relies on Rows having been given in ascending order.
    const auto found = std::lower_bound(FRows.begin(), FRows.end(), ARow);
    if (found == FRows.end() || *found != ARow) return false;
    Index = static_cast<size_t>(found - FRows.begin());
    return true;
}
