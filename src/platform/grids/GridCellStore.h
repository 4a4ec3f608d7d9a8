#pragma once
#include <algorithm>
#include <memory_resource>
#include <string>
#include <vector>

#include "platform/rtl/PooledArrays.h"

class TObject;

// A row's cells, in arrays cut from the pool.
template <typename T> using TCellArray = TPooledVector<T>;

// The texts and objects of one row or column of a string grid.
struct TGridStrings {
    TCellArray<std::string> Strings;
    TCellArray<TObject*> Objects;

    int Count() const { return static_cast<int>(Strings.size()); }
    void Add(const std::string& s, TObject* object = nullptr)
    {
        Strings.push_back(s);
        Objects.push_back(object);
    }
};

// The cells of a string grid, kept per row: a row holds only the columns up to its last
// written cell, and rows never written take no room. Any index from 0 on can be written
// and read, whatever the grid's counts are.
//
// A row is kept as the texts and objects a row taken out of the grid carries, so that rows
// leave and come back whole: their cells are never copied or allocated again on the way.
class TGridCellStore {
public:
    TGridCellStore();

    const std::string& Text(int col, int row) const;
    void SetText(int col, int row, const std::string& text);
    TObject* Object(int col, int row) const;
    void SetObject(int col, int row, TObject* object);
    // The rows, and a row's columns, counted from 0, that cells are kept for; every cell
    // beyond reads "" and no object.
    int KeptRows() const { return static_cast<int>(rows_.size()); }
    int KeptColumns(int row) const;

    // Room for the rows up to rows - 1, and for the first cols cells of a row, taken at
    // once: a reader that knows what it loads sizes the store before writing, instead of
    // growing it cell by cell. Every cell reads as it did; a row given room counts among
    // the kept rows, with no columns.
    void ReserveRows(int rows);
    void ReserveColumns(int row, int cols);
    // The columns a row written cell by cell is expected to reach, the cells a row of the
    // grid holds: it grows by doubling up to them, not beyond, so that a full row keeps no
    // unused room.
    void SetRowColumns(int cols) { rowColumns_ = std::max(cols, 0); }

    // Moves a whole column (in every row) or a whole row, shifting those between.
    void MoveColumn(int from, int to);
    void MoveRow(int from, int to);
    // Exchanges every cell of two rows at once, texts and objects.
    void SwapRows(int row1, int row2);
    // Whole rows for the operations that take rows out of the grid, put them back and close
    // the gaps: the cells move instead of being copied one at a time, and a row left behind
    // is empty (its objects have gone with its cells, so they are dropped, not freed).
    // A row taken holds cols cells, those it did not keep empty; a row that must grow to
    // them takes room for these exactly, not the spare room of a doubling. A row put writes
    // its cells from column 0 on; the stored cells beyond them stay.
    TGridStrings TakeRow(int row, int cols);
    void PutRow(int row, const TGridStrings& cells);
    void PutRow(int row, TGridStrings&& cells);
    void MoveRowTo(int from, int to);
    void ClearRow(int row);
    // The rows from `at` up to `end` move `count` places down in one move, over whatever the
    // rows they land on held, and leave `count` empty rows at `at`: a grid opening rows amid
    // a large table moves each row below once, not through a find per row.
    void OpenRows(int at, int count, int end);
    // Hints that the row's cells from firstCol to lastCol are read soon: a reader that
    // walks rows in no order of their own fetches ahead, instead of waiting for each row.
    // Finding the cells reads the row's entry, so that is fetched first, a little earlier.
    void PrefetchEntry(int row) const;
    void Prefetch(int row, int firstCol, int lastCol) const;

private:
    // A row's texts and objects, as many of each.
    using TRowCells = TGridStrings;

    TRowCells* Find(int row);
    const TRowCells* Find(int row) const;
    TRowCells& EnsureRow(int row);
    // The row's cells up to col exist.
    TRowCells& Ensure(int col, int row);
    // Drops the empty cells that end the row, keeping its room.
    static void TrimEmptyEnd(TRowCells& cells);

    // The list of rows is one large block, walked in every order by sorts and filters: it
    // comes from the memory for large buffers, mapped in large pages where it can be, unless
    // it is too short to fill one.
    std::pmr::vector<TRowCells> rows_;
    int rowColumns_ = 0;
};
