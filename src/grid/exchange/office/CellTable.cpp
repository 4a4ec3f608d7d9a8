/*
 * Implements the two cell tables. The memory table pads every row to the widest one. The save-area
 * table reads each cell from the grid through the sheet's lines, taking it from one of four
 * sources: the aside column's texts, a column's subgrouped texts, the stored text of a row out of
 * view, or the save event's text for a shown row. Any position outside a table reads as "".
 */
#include "grid/exchange/office/CellTable.h"

#include <algorithm>

#include "grid/foundation/model/ExchangeCells.h"

namespace {
// Negative coordinates fail, and so does every coordinate when Width or Height is 0.
bool Inside(int X, int Y, int Width, int Height) { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
} // namespace

TMemoryCellTable::TMemoryCellTable(const std::vector<std::vector<std::string>>& Rows) : FRows(Rows)
{
    // For example, rows of 2 and 3 cells give FCols 3, and the first row is padded with one empty
    // cell.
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
    // A position outside the table is ignored without error.
    if (Inside(ACol, ARow, FCols, RowCount())) FRows[ARow][ACol] = Value;
}

void TMemoryCellTable::Resize(int ACols, int ARows)
{
    // Negative sizes become 0; shrinking drops the cells past the new bounds.
    FCols = std::max(ACols, 0);
    FRows.resize(std::max(ARows, 0));
    for (auto& Row : FRows)
        Row.resize(FCols);
}

// The lines a save no longer writes are cleared where the sheet held them.
int TSaveAreaTable::ColCount() const { return std::max(FilledColCount(), FLines.HeldCols); }
// For example, 3 filled rows in a sheet that held 5 give 5 rows; rows 3 and 4 read as "" from
// Cell.
int TSaveAreaTable::RowCount() const { return std::max(FilledRowCount(), FLines.HeldRows); }

std::string TSaveAreaTable::Cell(int ACol, int ARow) const
{
    if (!Inside(ACol, ARow, FilledColCount(), FilledRowCount())) return {};
    const TSheetLines::TRow& row = FLines.Rows[static_cast<size_t>(ARow)];
    const TRealCol col = FLines.Cols[static_cast<size_t>(ACol)];
    // Only the first cell of a shown row notifies the grid, so a writer asking each row from its
    // first cell notifies once per row.
    if (row.Shown && ACol == 0) FCells.ExportNotification(5, row.Shown->Index());
    // The aside and subgrouped texts are indexed by the row's stored index, not its shown one.
    if (ACol == FLines.AsideAt) return FLines.AsideTexts[static_cast<size_t>(row.Stored.Index())];
    if (static_cast<size_t>(ACol) < FLines.SubGroupedTexts.size() &&
        !FLines.SubGroupedTexts[static_cast<size_t>(ACol)].empty())
        return FLines.SubGroupedTexts[static_cast<size_t>(ACol)][static_cast<size_t>(row.Stored.Index())];
    // A row out of view has no shown index for the save event, so it reads the stored text by real
    // column and stored row.
    if (!row.Shown) return FCells.StoredCellText({col, row.Stored});
    std::string text;
    FCells.SaveCell(col.Index(), row.Shown->Index(), text);
    return text;
}

int TSaveAreaTable::RowPlace(int ARow) const
{
    // Returns 0, as for a line the sheet did not hold, past the filled rows.
    return ARow >= 0 && ARow < FilledRowCount() ? FLines.Rows[static_cast<size_t>(ARow)].Place : 0;
}

int TSaveAreaTable::RowNamed(int ARow) const
{
    return ARow >= 0 && ARow < FilledRowCount() ? FLines.Rows[static_cast<size_t>(ARow)].Named : 0;
}

int TSaveAreaTable::ColPlace(int ACol) const
{
    return ACol >= 0 && ACol < FilledColCount() ? FLines.ColPlaces[static_cast<size_t>(ACol)] : 0;
}
