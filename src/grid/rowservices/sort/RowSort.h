#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/rowservices/sort/SortTextCache.h"

class TRowSpace;
class TShownRowOrder;
class TSortColumnKeys;
class TSortKeyTable;
struct TSortColumnFormat;
struct TSortKey;
struct TSortLevel;
struct TSortRun;

// Sorts a grid's rows and remembers where they came from. It works out the rows' new order
// while every row stays where it is, then moves each row once through the grid's sort swap,
// and has whoever keeps a cell hear of the new order once. It reaches the grid only through
// its row space; its members are the grid's sort members of the same names.
class TRowSort {
public:
    explicit TRowSort(TRowSpace& Rows);
    ~TRowSort();
    TRowSort(const TRowSort&) = delete;
    TRowSort& operator=(const TRowSort&) = delete;

    // -1, 0 or 1; 1 puts ARow1 after ARow2 in ascending order.
    int CompareCells(int ACol, int ARow1, int ARow2, TSortDirection Direction);
    int CompareRows(int ACol, int ARow1, int ARow2);
    int CompareRowsIndexed(int Index, int ARow1, int ARow2);

    void Sort(int Column, TSortDirection Direction);
    void SortByColumn(int Col);
    void QSort();
    void QSortIndexed();
    void QSortGroup();
    void QSortGroupIndexed();
    void QUnSort();
    void QuickSort(int Col, int Left, int Right);
    void QuickSortIndexed(int Left, int Right);
    bool SortLine(int Col, int ARow1, int ARow2);

    void InitSortXRef();
    // InitSortXRef, when rows came or went since the last one.
    void InitSortXRefForRowCount();
    const std::vector<int>& SortRowXRef() const { return FRowXRef; }
    int SortedRowIndex(int ARow) const;
    int UnSortedRowIndex(int ARow) const;
    std::string UnSortedCells(int ACol, int ARow) const;
    void SetUnSortedCells(int ACol, int ARow, const std::string& Value);

    // Row Left + k receives the row that stood at Left + Order[k], through the grid's sort
    // swap. The rows' renumbering is told once.
    void ReorderSortedRows(int Left, std::span<const int> Order);
    // The grid's sort swap exchanged the two rows: what the sort keeps by row follows. False
    // when no sort runs, so that the grid tells the swap itself.
    bool SortRowsSwapped(int ARow1, int ARow2);
    // The real columns whose cells a sort swap moves; FirstColumnStays leaves out the first.
    std::pair<TRealCol, TRealCol> SwappedColumns(bool FirstColumnStays) const;

private:
    void SortRows(bool Indexed, bool Grouped);
    void SortGroups(bool Indexed);
    void QuickSortRows(TRealCol ARealCol, int Left, int Right, bool Indexed);
    // The columns a sort orders by, in turn. Ignored columns and columns the grid does not
    // have tie on every row, so they are left out.
    std::vector<TSortLevel> SortLevels(TRealCol ARealCol, bool Indexed);
    // Sorts Rows, rows that tie on the levels before Level, stably by the levels from Level
    // on: by their keys a level at a time where the column allows it, which reads each cell
    // once; by the row compare from that level on otherwise. RowsFetched: the caller fetches
    // the rows' cells of every level from Level on ahead of the reads.
    void SortRunByLevels(std::span<int> Rows, size_t Level, TSortRun& Run, bool RowsFetched);
    void SortRunByCompare(std::span<int> Rows, size_t Level, TSortRun& Run);
    // What reading a level's keys found: keys for every row, rows that all tie because their
    // cells show one text and the key of such a cell comes from its text alone, or a row to
    // compare cell by cell.
    enum class TLevelKeys { Read, Alike, CellByCell };
    // Reads the level's keys of Rows into the run's records, each row's cell once.
    TLevelKeys ReadLevelKeys(const TSortLevel& Level, std::span<const int> Rows, TSortRun& Run, bool RowsFetched);
    // Whether a cell without an object has the key its text alone gives, in the level's style.
    bool KeysFollowTexts(const TSortLevel& Level) const;
    // The compare of a running sort: by the keys read once where the column allows it.
    int CompareSortCells(TRealCol ARealCol, TDisplRow ARow1, TDisplRow ARow2, TSortDirection Direction);
    TSortColumnKeys& SortKeysOf(TRealCol ARealCol);
    // How a column's keys are read; ssCustom (every cell compared cell by cell) while events
    // may hand out texts or take part in the compare.
    TSortColumnFormat SortColumnFormat(TRealCol ARealCol);
    // False where the cell is compared cell by cell.
    bool CellSortKey(TShownCell Cell, const TSortColumnFormat& Format, TSortKey& Key);
    // The same, for a cell without a check box whose text was read.
    bool TextSortKey(TShownCell Cell, const TSortColumnFormat& Format, TSortCellText& Text, TSortKey& Key);
    // The text of a cell a sort reads: the shown one, or the stored one when the settings say so.
    std::string SortTextOf(TShownCell Cell) const;
    void ReadSortKey(TShownCell Cell, TSortColumnKeys& Keys, size_t Index);
    TSortKey SortKeyOf(TSortStyle Style, TShownCell Cell, TSortCellText& Text, const std::string& Prefix,
                       const std::string& Suffix);
    // The text a sort compares, from the running sort's cache when it keeps one; Slot keeps
    // the two texts of one compare apart when it does not.
    TSortCellText& SortCellText(TShownCell Cell, int Slot);
    // The row UnSortedCells reads: the row itself beyond the recorded rows.
    TDisplRow UnSortedRow(TDisplRow ADisplRow) const;
    // Keeps the texts of the cells compared while SortStep runs, when nothing can change them.
    void WithSortTexts(const std::function<void()>& SortStep);
    // Runs Sort with the renumbering its row swaps make told once, as one reorder, when it
    // ends; a sort run inside another is told with the outer one. FirstColumnStays: the
    // caller puts the first column's cells back in their rows afterwards.
    void WithSwapsTold(bool FirstColumnStays, const std::function<void()>& Sort);
    // ReorderSortedRows' swaps.
    void SwapIntoOrder(TDisplRow Left, std::span<const int> Order);

    TRowSpace& FRows;
    // The row position of each row before the sorts since the last InitSortXRef.
    std::vector<int> FRowXRef;
    std::unique_ptr<TSortTextCache> FTexts;
    // The keys of the sort that runs, held by the sort; null between sorts.
    TSortKeyTable* FKeys = nullptr;
    TSortCellText FTextSlots[2];
    // The order of the sort that runs, while WithSwapsTold holds it; null between sorts.
    std::unique_ptr<TShownRowOrder> FOrder;
    // The sort's order, and the rows' places before the sorts, hold the swaps that run already.
    bool FOrderWhole = false;
    bool FRowXRefWhole = false;
};
