/*
 * Each sort member of the grid hands its arguments straight to FRowSort and returns its result
 * unchanged, so the grid's sort behaviour, row order and cross-reference are all FRowSort's.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/rowservices/sort/RowSort.h"

// The grid's sort members: the sort is its own collaborator (rowservices/sort/), which keeps
// what it knows of the rows' order and reaches the grid through its row space.

int TExtStringGrid::CompareCells(int ACol, int ARow1, int ARow2, TSortDirection Direction)
{
    // The comparison's sign and meaning are those FRowSort gives.
    return FRowSort->CompareCells(ACol, ARow1, ARow2, Direction);
}
int TExtStringGrid::CompareRows(int ACol, int ARow1, int ARow2) { return FRowSort->CompareRows(ACol, ARow1, ARow2); }
int TExtStringGrid::CompareRowsIndexed(int Index, int ARow1, int ARow2)
{
    return FRowSort->CompareRowsIndexed(Index, ARow1, ARow2);
}
void TExtStringGrid::Sort(int Column, TSortDirection Direction) { FRowSort->Sort(Column, Direction); }
void TExtStringGrid::SortByColumn(int Col) { FRowSort->SortByColumn(Col); }
void TExtStringGrid::QSort() { FRowSort->QSort(); }
void TExtStringGrid::QSortIndexed() { FRowSort->QSortIndexed(); }
void TExtStringGrid::QSortGroup() { FRowSort->QSortGroup(); }
void TExtStringGrid::QSortGroupIndexed() { FRowSort->QSortGroupIndexed(); }
void TExtStringGrid::QUnSort() { FRowSort->QUnSort(); }
void TExtStringGrid::QuickSort(int Col, int Left, int Right) { FRowSort->QuickSort(Col, Left, Right); }
void TExtStringGrid::QuickSortIndexed(int Left, int Right) { FRowSort->QuickSortIndexed(Left, Right); }
bool TExtStringGrid::SortLine(int Col, int ARow1, int ARow2) { return FRowSort->SortLine(Col, ARow1, ARow2); }
void TExtStringGrid::InitSortXRef() { FRowSort->InitSortXRef(); }
// Returns FRowSort's own list as it stands at the call.
const std::vector<int>& TExtStringGrid::SortRowXRef() const { return FRowSort->SortRowXRef(); }
int TExtStringGrid::SortedRowIndex(int ARow) const { return FRowSort->SortedRowIndex(ARow); }
int TExtStringGrid::UnSortedRowIndex(int ARow) const { return FRowSort->UnSortedRowIndex(ARow); }
// Reads and writes a cell addressed by its row in the unsorted order, with the mapping done by
// FRowSort.
std::string TExtStringGrid::UnSortedCells(int ACol, int ARow) const { return FRowSort->UnSortedCells(ACol, ARow); }
void TExtStringGrid::SetUnSortedCells(int ACol, int ARow, const std::string& Value)
{
    FRowSort->SetUnSortedCells(ACol, ARow, Value);
}
