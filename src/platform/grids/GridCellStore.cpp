/*
 * Stores the texts and objects of a grid's cells sparsely, one TRowCells entry per row in rows_,
 * each with parallel Strings and Objects arrays. Rows and columns beyond what is stored read as an
 * empty text and a null object. Writes of empty values there are skipped, so storage grows only
 * for cells that hold something. Row operations (swap, move, take, put, open) hand over a whole
 * row's arrays rather than copying its cells one by one. The prefetch helpers let a reader such as
 * the sort pull rows into cache ahead of use.
 */
#include "platform/grids/GridCellStore.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/BulkMemory.h"

namespace {

// Missing cells return a reference to this string; it lives for the whole program, so the
// reference stays valid.
const std::string kEmpty;

// Moves the element at `from` to `to`, shifting those between. Elements beyond the end are
// empty ones, so a vector that ends before both indexes stays as it is.
template <typename TVector> void MoveElement(TVector& items, int from, int to)
{
    if (from == to || from < 0 || to < 0) return;
    // A vector that ends before both indexes holds only empty elements there, so there is nothing
    // to move.
    if (items.size() <= static_cast<size_t>(std::min(from, to))) return;
    const auto needed = static_cast<size_t>(std::max(from, to)) + 1;
    // It is grown to cover the larger index, and the new slots are default-constructed (empty).
    if (items.size() < needed) items.resize(needed);
    // For example, from 1 to 3 on [a, b, c, d] gives [a, c, d, b].
    if (from < to)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else
        std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}

void ReserveCells(TGridStrings& cells, size_t count)
{
    // Both arrays are reserved together, which keeps their capacities in step.
    cells.Strings.reserve(count);
    cells.Objects.reserve(count);
}

} // namespace

TGridCellStore::TGridCellStore() : rows_(FittedBulkMemory()) {}

const TGridCellStore::TRowCells* TGridCellStore::Find(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < rows_.size() ? &rows_[static_cast<size_t>(row)] : nullptr;
}

TGridCellStore::TRowCells* TGridCellStore::Find(int row)
{
    return row >= 0 && static_cast<size_t>(row) < rows_.size() ? &rows_[static_cast<size_t>(row)] : nullptr;
}

TGridCellStore::TRowCells& TGridCellStore::EnsureRow(int row)
{
    if (static_cast<size_t>(row) >= rows_.size()) rows_.resize(static_cast<size_t>(row) + 1);
    return rows_[static_cast<size_t>(row)];
}

TGridCellStore::TRowCells& TGridCellStore::Ensure(int col, int row)
{
    TRowCells& cells = EnsureRow(row);
    if (static_cast<size_t>(col) >= cells.Strings.size()) {
        if (static_cast<size_t>(col) >= cells.Strings.capacity()) {
            // Capacity at least doubles. With capacity 4, col 5 and rowColumns_ 6, room is max(6,
            // 8) = 8, then capped to 6 because col lies inside the usual row width.
            size_t room = std::max(static_cast<size_t>(col) + 1, cells.Strings.capacity() * 2);
            if (col < rowColumns_) room = std::min(room, static_cast<size_t>(rowColumns_));
            ReserveCells(cells, room);
        }
        cells.Strings.resize(static_cast<size_t>(col) + 1);
        // Objects always follows the size of Strings, so one column index is valid in both arrays.
        cells.Objects.resize(cells.Strings.size(), nullptr);
    }
    return cells;
}

void TGridCellStore::TrimEmptyEnd(TRowCells& cells)
{
    size_t count = cells.Strings.size();
    // Only trailing cells with an empty text and no object are dropped; an empty cell in the
    // middle stays.
    while (count > 0 && cells.Strings[count - 1].empty() && !cells.Objects[count - 1])
        --count;
    cells.Strings.resize(count);
    cells.Objects.resize(count);
}

int TGridCellStore::KeptColumns(int row) const
{
    const TRowCells* cells = Find(row);
    return cells ? cells->Count() : 0;
}

const std::string& TGridCellStore::Text(int col, int row) const
{
    const TRowCells* cells = Find(row);
    return cells && col >= 0 && col < cells->Count() ? cells->Strings[static_cast<size_t>(col)] : kEmpty;
}

void TGridCellStore::SetText(int col, int row, const std::string& text)
{
    if (col < 0 || row < 0) return;
    // A cell past the stored columns already reads as empty, so writing an empty text there would
    // only grow the row.
    if (text.empty() && col >= KeptColumns(row)) return;
    Ensure(col, row).Strings[static_cast<size_t>(col)] = text;
}

TObject* TGridCellStore::Object(int col, int row) const
{
    const TRowCells* cells = Find(row);
    return cells && col >= 0 && col < cells->Count() ? cells->Objects[static_cast<size_t>(col)] : nullptr;
}

void TGridCellStore::SetObject(int col, int row, TObject* object)
{
    if (col < 0 || row < 0) return;
    // Likewise, a null object past the stored columns is not stored.
    if (!object && col >= KeptColumns(row)) return;
    Ensure(col, row).Objects[static_cast<size_t>(col)] = object;
}

void TGridCellStore::ReserveRows(int rows)
{
    if (rows > 0) rows_.reserve(static_cast<size_t>(rows));
}

void TGridCellStore::ReserveColumns(int row, int cols)
{
    if (row >= 0 && cols > 0) ReserveCells(EnsureRow(row), static_cast<size_t>(cols));
}

void TGridCellStore::MoveColumn(int from, int to)
{
    for (TRowCells& cells : rows_) {
        MoveElement(cells.Strings, from, to);
        MoveElement(cells.Objects, from, to);
    }
}

void TGridCellStore::MoveRow(int from, int to) { MoveElement(rows_, from, to); }

void TGridCellStore::SwapRows(int row1, int row2)
{
    if (row1 < 0 || row2 < 0 || row1 == row2) return;
    // The shorter end is extended first, so both indexes exist; the swap then exchanges the two
    // rows' arrays.
    EnsureRow(std::max(row1, row2));
    std::swap(rows_[static_cast<size_t>(row1)], rows_[static_cast<size_t>(row2)]);
}

namespace {

void PrefetchRange(const void* First, const void* End)
{
    constexpr std::ptrdiff_t line = 64;
    const char* first = static_cast<const char*>(First);
    // The last byte is fetched on its own, so the final cache line is covered even when the range
    // does not start on a line boundary.
    const char* last = static_cast<const char*>(End) - 1;
    for (const char* at = first; at < last; at += line)
        __builtin_prefetch(at);
    __builtin_prefetch(last);
}

} // namespace

void TGridCellStore::PrefetchEntry(int row) const
{
    if (const TRowCells* cells = Find(row)) PrefetchRange(cells, cells + 1);
}

// A reader of a cell's text reads its object too, as the cell's properties.
void TGridCellStore::Prefetch(int row, int firstCol, int lastCol) const
{
    const TRowCells* cells = Find(row);
    if (!cells || firstCol < 0) return;
    // lastCol is inclusive, and the range is clamped to the row's stored cells.
    const auto end = std::min(cells->Strings.size(), static_cast<size_t>(lastCol) + 1);
    if (static_cast<size_t>(firstCol) >= end) return;
    PrefetchRange(cells->Strings.data() + firstCol, cells->Strings.data() + end);
    PrefetchRange(cells->Objects.data() + firstCol, cells->Objects.data() + end);
}

TGridStrings TGridCellStore::TakeRow(int row, int cols)
{
    TGridStrings taken;
    // The row's arrays are taken out, leaving an empty entry behind, so no cell is copied.
    if (TRowCells* cells = Find(row)) taken = std::exchange(*cells, TRowCells());
    const auto count = static_cast<size_t>(std::max(cols, 0));
    ReserveCells(taken, count);
    // The result holds exactly cols cells: it is padded with empty texts and null objects, or cut
    // short.
    taken.Strings.resize(count);
    taken.Objects.resize(count, nullptr);
    return taken;
}

void TGridCellStore::PutRow(int row, const TGridStrings& cells)
{
    TGridStrings copy;
    copy.Strings = cells.Strings;
    // Objects beyond the number of texts are not copied.
    copy.Objects.assign(cells.Objects.begin(), cells.Objects.begin() + std::min(cells.Objects.size(), cells.Strings.size()));
    PutRow(row, std::move(copy));
}

// Cells past the last one that holds something take no room, as with single writes. A row
// that keeps no cell beyond the ones put takes them whole.
void TGridCellStore::PutRow(int row, TGridStrings&& cells)
{
    if (row < 0) return;
    const size_t count = cells.Strings.size();
    // Objects are padded or cut to the texts' count, so both arrays line up.
    cells.Objects.resize(count, nullptr);
    TRowCells* stored = Find(row);
    // When the stored row is no longer than the one put, the put row replaces it whole. An
    // unstored row that would be all empty is not created.
    if (!stored || stored->Strings.size() <= count) {
        TrimEmptyEnd(cells);
        if (!stored && cells.Strings.empty()) return;
        EnsureRow(row) = std::move(cells);
        return;
    }
    // When the stored row is longer, only its first count cells are overwritten, and its later
    // cells stay.
    std::move(cells.Strings.begin(), cells.Strings.end(), stored->Strings.begin());
    std::copy(cells.Objects.begin(), cells.Objects.end(), stored->Objects.begin());
}

void TGridCellStore::MoveRowTo(int from, int to)
{
    if (from < 0 || to < 0 || from == to) return;
    TRowCells moved;
    if (TRowCells* cells = Find(from)) moved = std::exchange(*cells, TRowCells());
    // The source is left as an empty entry; the target is created only if there is something to
    // put there.
    if (!Find(to) && moved.Strings.empty()) return;
    EnsureRow(to) = std::move(moved);
}

void TGridCellStore::ClearRow(int row)
{
    // The entry is emptied in place, so rows_ keeps its size.
    if (TRowCells* cells = Find(row)) *cells = TRowCells();
}

void TGridCellStore::OpenRows(int at, int count, int end)
{
    if (at < 0 || count <= 0) return;
    // Only stored rows below `end` shift. For example, with 10 kept rows, end 8, at 2 and count 3:
    // EnsureRow(10) adds a row, rows 2..7 move to 5..10 over the old rows 8 and 9, and rows 2..4
    // are then cleared.
    const int kept = std::min(end, KeptRows());
    if (at < kept) {
        EnsureRow(kept + count - 1);
        std::move_backward(rows_.begin() + at, rows_.begin() + kept, rows_.begin() + kept + count);
    }
    // When at lies past the stored rows, nothing shifts, and only stored rows in the opened range
    // are emptied.
    for (int row = at; row < std::min(at + count, KeptRows()); ++row)
        rows_[static_cast<size_t>(row)] = TRowCells();
}
