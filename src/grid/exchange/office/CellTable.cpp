#include "grid/exchange/office/CellTable.h"

#include <algorithm>

#include "grid/foundation/model/ExchangeCells.h"

namespace {
bool Inside(int X, int Y, int Width, int Height) { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
} // namespace

TMemoryCellTable::TMemoryCellTable(const std::vector<std::vector<std::string>>& Rows) : FRows(Rows)
{
    for (const auto& Row : FRows)
        FCols = std::max(FCols, static_cast<int>(Row.size()));
    for (auto& Row : FRows)
        Row.resize(FCols);
}

std::string TMemoryCellTable::Cell(int ACol, int ARow) const
{
    return Inside(ACol, ARow, FCols, RowCount()) ? FRows[ARow][ACol] : std::string();
}

void TMemoryCellTable::SetCell(int ACol, int ARow, const std::string& Value)
{
    if (Inside(ACol, ARow, FCols, RowCount())) FRows[ARow][ACol] = Value;
}

void TMemoryCellTable::Resize(int ACols, int ARows)
{
    FCols = std::max(ACols, 0);
    FRows.resize(std::max(ARows, 0));
    for (auto& Row : FRows)
        Row.resize(FCols);
}

int TSaveAreaTable::ColCount() const { return std::max(FCells.ColCount() - FCells.SaveStartCol(), 0); }

// The footers are fixed rows: left out with the other fixed rows, as the text files leave
// them, so that a reader places them after the rows it reads whatever empty last rows a
// peer that saved the sheet again dropped.
int TSaveAreaTable::RowCount() const { return std::max(FCells.SaveEndRow() - FCells.SaveStartRow() + 1, 0); }

std::string TSaveAreaTable::Cell(int ACol, int ARow) const
{
    if (!Inside(ACol, ARow, ColCount(), RowCount())) return {};
    const int row = ARow + FCells.SaveStartRow();
    if (ACol == 0) FCells.ExportNotification(5, row);
    std::string text;
    FCells.SaveCell(FCells.RealColIndex(ACol + FCells.SaveStartCol()), row, text);
    return text;
}
