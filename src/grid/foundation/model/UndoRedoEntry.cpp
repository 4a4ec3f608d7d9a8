/*
 * Builds and reads compact undo entries. Each factory sets the cell, the flags and the texts. The
 * two texts go into the entry's 21 inline bytes when their lengths together fit. Otherwise they go
 * into one heap block, a length header followed by both texts, and the inline bytes hold that
 * block's address. Value and OrigValue pick the place by the out-of-line flag. The move operations
 * hand a block over by clearing that flag on the source, and Release deletes only while the flag
 * is set, so each block is deleted once.
 */
#include "grid/foundation/model/UndoRedoEntry.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Two 4-byte ints, three 1-byte fields and 21 inline bytes add up to exactly 32, so adding or
// widening any field trips this check.
static_assert(sizeof(TUndoRedoEntry) == 32, "a paste keeps one entry per cell");

namespace {
// Written and read only with memcpy at the start of a block.
struct TBlockHead {
    std::size_t ValueLength;
    std::size_t OrigLength;
};
} // namespace

TUndoRedoEntry TUndoRedoEntry::Change(TStoredCell Cell, std::string_view Value, std::string_view OrigValue)
{
    TUndoRedoEntry entry;
    entry.MoveTo(Cell);
    // For example, Value "abc" and OrigValue "hello" total 8, which is within 21, so bytes_ holds
    // "abchello" with lengths 3 and 5. Lengths of 15 and 10 total 25, which is over 21, so the
    // texts take a block.
    if (Value.size() + OrigValue.size() <= kInlineBytes) {
        entry.valueLength_ = static_cast<std::uint8_t>(Value.size());
        entry.origLength_ = static_cast<std::uint8_t>(OrigValue.size());
        if (!Value.empty()) std::memcpy(entry.bytes_, Value.data(), Value.size());
        if (!OrigValue.empty()) std::memcpy(entry.bytes_ + Value.size(), OrigValue.data(), OrigValue.size());
        return entry;
    }
    // Block lengths are size_t because the one-byte inline length fields could not hold them;
    // those fields stay 0.
    const TBlockHead head{Value.size(), OrigValue.size()};
    char* block = new char[sizeof head + Value.size() + OrigValue.size()];
    std::memcpy(block, &head, sizeof head);
    // An empty view may hold no data at all, which memcpy may not be given.
    std::copy(Value.begin(), Value.end(), block + sizeof head);
    std::copy(OrigValue.begin(), OrigValue.end(), block + sizeof head + Value.size());
    // The pointer's bits go into bytes_, and Block() reads them back the same way.
    std::memcpy(entry.bytes_, &block, sizeof block);
    // This is an assignment, not an OR, so WholeCellChange and RowRemoved add their own bits after
    // Change returns.
    entry.flags_ = kOutOfLine;
    return entry;
}

TUndoRedoEntry TUndoRedoEntry::WholeCellChange(TStoredCell Cell, std::string_view Value, std::string_view OrigValue)
{
    TUndoRedoEntry entry = Change(Cell, Value, OrigValue);
    entry.flags_ |= kWholeCell;
    return entry;
}

TUndoRedoEntry TUndoRedoEntry::Marker(bool Start)
{
    TUndoRedoEntry entry;
    entry.flags_ = Start ? kStart : kStop;
    return entry;
}

TUndoRedoEntry TUndoRedoEntry::RowMove(TRealRow Row, TRowMoveRole Role)
{
    TUndoRedoEntry entry;
    // Column 0 stands for the whole row, so that the history's reach takes the row in.
    entry.MoveTo({TRealCol(0), Row});
    entry.flags_ = kRowMove;
    // The row move keeps no texts: both lengths stay 0, so Value and OrigValue read as empty.
    entry.bytes_[0] = static_cast<char>(Role);
    return entry;
}

TUndoRedoEntry TUndoRedoEntry::RowInserted(TRealRow Row)
{
    TUndoRedoEntry entry;
    entry.MoveTo({TRealCol(0), Row});
    entry.flags_ = kRowPresence;
    return entry;
}

TUndoRedoEntry TUndoRedoEntry::RowRemoved(TRealRow Before, int Kept, std::string_view Cells)
{
    // Kept is stored in the column slot, which KeptId reads back; the packed cells become
    // OrigValue and may go out of line.
    TUndoRedoEntry entry = Change({TRealCol(Kept), Before}, {}, Cells);
    entry.flags_ |= kRowPresence | kRowRemoval;
    return entry;
}

// The other entry keeps no block: its destructor then frees nothing.
TUndoRedoEntry::TUndoRedoEntry(TUndoRedoEntry&& Other) noexcept
    : row_(Other.row_), col_(Other.col_), flags_(Other.flags_), valueLength_(Other.valueLength_),
      origLength_(Other.origLength_)
{
    std::memcpy(bytes_, Other.bytes_, kInlineBytes);
    Other.flags_ &= static_cast<std::uint8_t>(~kOutOfLine);
}

TUndoRedoEntry& TUndoRedoEntry::operator=(TUndoRedoEntry&& Other) noexcept
{
    // Without this check, Release would free the block whose address is then copied back into this
    // entry.
    if (this == &Other) return *this;
    // This entry's own block must go before Other's fields overwrite its address.
    Release();
    row_ = Other.row_;
    col_ = Other.col_;
    flags_ = Other.flags_;
    valueLength_ = Other.valueLength_;
    origLength_ = Other.origLength_;
    std::memcpy(bytes_, Other.bytes_, kInlineBytes);
    Other.flags_ &= static_cast<std::uint8_t>(~kOutOfLine);
    return *this;
}

TUndoRedoEntry::~TUndoRedoEntry() { Release(); }

void TUndoRedoEntry::Release()
{
    if (OutOfLine()) delete[] Block();
    // Clearing the flag makes a second Release do nothing.
    flags_ &= static_cast<std::uint8_t>(~kOutOfLine);
}

void TUndoRedoEntry::MoveTo(TStoredCell Cell)
{
    col_ = Cell.Col.Index();
    row_ = Cell.Row.Index();
}

const char* TUndoRedoEntry::Block() const
{
    const char* block = nullptr;
    std::memcpy(&block, bytes_, sizeof block);
    return block;
}

std::string_view TUndoRedoEntry::Value() const
{
    // Inline storage puts Value first in bytes_, then OrigValue right after it.
    if (!OutOfLine()) return {bytes_, valueLength_};
    TBlockHead head;
    std::memcpy(&head, Block(), sizeof head);
    return {Block() + sizeof head, head.ValueLength};
}

std::string_view TUndoRedoEntry::OrigValue() const
{
    if (!OutOfLine()) return {bytes_ + valueLength_, origLength_};
    TBlockHead head;
    std::memcpy(&head, Block(), sizeof head);
    return {Block() + sizeof head + head.ValueLength, head.OrigLength};
}
