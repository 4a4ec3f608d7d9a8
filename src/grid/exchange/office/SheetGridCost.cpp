#include "grid/exchange/office/SheetGridCost.h"

#include <string>

namespace {
// A cell's text and object, and a row's record with its place on the row axis.
constexpr uint64_t kStoredCellSize = sizeof(std::string) + sizeof(void*);
constexpr uint64_t kStoredRowSize = 64;
// A text longer than a string holds in itself takes a block of its own.
constexpr size_t kTextInString = 15;
constexpr uint64_t kBlockOverhead = 16;
} // namespace

void TSheetGridCost::AddRow(int Cells)
{
    FBytes += kStoredRowSize;
    AddCells(Cells);
}

void TSheetGridCost::AddCells(int Count) { FBytes += kStoredCellSize * static_cast<uint64_t>(Count > 0 ? Count : 0); }

void TSheetGridCost::AddText(size_t Bytes)
{
    if (Bytes > kTextInString) FBytes += Bytes + 1 + kBlockOverhead;
}

TSheetGridCost TSheetGridCost::OfArea(int Cells, int Rows)
{
    TSheetGridCost cost;
    const uint64_t rows = static_cast<uint64_t>(Rows > 0 ? Rows : 0);
    cost.FBytes = rows * (kStoredRowSize + kStoredCellSize * static_cast<uint64_t>(Cells > 0 ? Cells : 0));
    return cost;
}
