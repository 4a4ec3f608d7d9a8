#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "grid/foundation/model/CellAddress.h"

// One entry of an undo history as the history keeps it: a change of one stored cell's text,
// a row of a move of whole rows, a row opened or taken out, or a marker that opens or closes a sequence of changes.
//
// A paste adds an entry per cell and the history is never cut, so an entry takes 32 bytes:
// its two texts lie inside it when they fit there together (most cell texts do) and in one
// block of their own when not. Two std::string members took 80 bytes, and the fresh pages
// a large paste's entries need cost it more than writing its cells.
class TUndoRedoEntry {
public:
    static TUndoRedoEntry Change(TStoredCell Cell, std::string_view Value, std::string_view OrigValue);
    // A change of a whole cell, its look with its text: the two sides are the cell as the
    // grid saves it (TUndoRedoGrid::StoredWholeCell).
    static TUndoRedoEntry WholeCellChange(TStoredCell Cell, std::string_view Value, std::string_view OrigValue);
    static TUndoRedoEntry Marker(bool Start);
    // What a move of whole rows is undone and redone by: each moved row, the row they stood
    // before (ReturnBefore) and the row they were moved before (DropBefore); an anchor's row
    // -1 is the end of the rows, which no renumbering moves.
    enum class TRowMoveRole : std::uint8_t { Moved, ReturnBefore, DropBefore };
    static TUndoRedoEntry RowMove(TRealRow Row, TRowMoveRole Role);
    // A row of a step that opens or takes out rows: in the grid at Row, or out of it with
    // its texts, Cells, every stored cell's packed in one text, to come back before the
    // stored row Before (-1: below the last row). A row out has a number of its own, Kept,
    // by which the entries of its cells wait for it (KeptId).
    static TUndoRedoEntry RowInserted(TRealRow Row);
    static TUndoRedoEntry RowRemoved(TRealRow Before, int Kept, std::string_view Cells);

    TUndoRedoEntry(TUndoRedoEntry&& Other) noexcept;
    TUndoRedoEntry& operator=(TUndoRedoEntry&& Other) noexcept;
    TUndoRedoEntry(const TUndoRedoEntry&) = delete;
    TUndoRedoEntry& operator=(const TUndoRedoEntry&) = delete;
    ~TUndoRedoEntry();

    // The stored cell; column and row -1 for a marker.
    int Col() const { return col_; }
    int Row() const { return row_; }
    TStoredCell Cell() const { return {TRealCol(col_), TRealRow(row_)}; }
    // The cell moved elsewhere by a renumbering.
    void MoveTo(TStoredCell Cell);

    bool SequenceStart() const { return (flags_ & kStart) != 0; }
    bool SequenceStop() const { return (flags_ & kStop) != 0; }
    bool IsMarker() const { return (flags_ & (kStart | kStop)) != 0; }
    bool IsWholeCell() const { return (flags_ & kWholeCell) != 0; }
    bool IsRowMove() const { return (flags_ & kRowMove) != 0; }
    TRowMoveRole MoveRole() const { return static_cast<TRowMoveRole>(bytes_[0]); }
    bool IsRowPresence() const { return (flags_ & kRowPresence) != 0; }
    bool IsRowRemoval() const { return (flags_ & kRowRemoval) != 0; }
    // The number of the row a removal keeps out.
    int KeptId() const { return col_; }
    // A change of one cell's text or of a whole cell, which a column's moves take along.
    bool IsCellChange() const { return !IsMarker() && !IsRowMove() && !IsRowPresence(); }

    // The text after the change and the text before it; valid while the entry lives.
    std::string_view Value() const;
    std::string_view OrigValue() const;

private:
    TUndoRedoEntry() = default;
    bool OutOfLine() const { return (flags_ & kOutOfLine) != 0; }
    // The block that holds both texts of an entry whose texts did not fit inside it: their
    // lengths, then the texts one after the other.
    const char* Block() const;
    void Release();

    static constexpr std::uint8_t kStart = 1, kStop = 2, kOutOfLine = 4, kWholeCell = 8, kRowMove = 16,
                                     kRowPresence = 32, kRowRemoval = 64;
    static constexpr std::size_t kInlineBytes = 21;

    std::int32_t row_ = -1;
    std::int32_t col_ = -1;
    std::uint8_t flags_ = 0;
    // The lengths of the texts kept inside; both 0 while they lie in a block.
    std::uint8_t valueLength_ = 0;
    std::uint8_t origLength_ = 0;
    // The texts, one after the other, or the address of their block; a row move's role.
    char bytes_[kInlineBytes] = {};
};
