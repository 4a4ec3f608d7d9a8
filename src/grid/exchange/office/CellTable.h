#pragma once
#include <string>
#include <vector>

#include "grid/exchange/office/SheetLinePlaces.h"

class TExchangeCells;

// The cells a workbook writer writes, as text: the grid's save area, or a plain table where
// a workbook is written without a grid.
class TCellTable {
public:
    virtual ~TCellTable() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    // The columns and rows, from the first, that hold the table's lines: past them the table
    // only clears what lines it no longer holds left in the sheet.
    virtual int FilledColCount() const { return ColCount(); }
    virtual int FilledRowCount() const { return RowCount(); }
    // "" outside the table.
    virtual std::string Cell(int ACol, int ARow) const = 0;
    // Whether the table knows where the sheet held its lines when it was read or last
    // written: the sheet's row of row ARow and column of column ACol, counted from 1, 0 for
    // a line it did not hold. A table that knows none stands where it is written.
    virtual bool KnowsPlaces() const { return false; }
    virtual int RowPlace(int /*ARow*/) const { return 0; }
    virtual int ColPlace(int /*ACol*/) const { return 0; }
    // The sheet's row that the references to row ARow name, 0 for none: its place, but for a
    // row a sort moved, which moves the cells and leaves the references to them (see
    // TSheetLines::TRow::Named).
    virtual int RowNamed(int ARow) const { return RowPlace(ARow); }
    // Where it knows places: the rows and columns of the sheet, from the first written, that
    // its lines held then; one of them that no line holds now is gone.
    virtual int HeldRowCount() const { return 0; }
    virtual int HeldColCount() const { return 0; }
};

// A table held in memory, row by row.
class TMemoryCellTable : public TCellTable {
public:
    TMemoryCellTable() = default;
    TMemoryCellTable(int ACols, int ARows) { Resize(ACols, ARows); }
    // Rows of cells; the widest row sets the column count.
    explicit TMemoryCellTable(const std::vector<std::vector<std::string>>& Rows);

    int ColCount() const override { return FCols; }
    int RowCount() const override { return static_cast<int>(FRows.size()); }
    std::string Cell(int ACol, int ARow) const override;
    // Writes inside the table only; a caller that needs more room resizes first.
    void SetCell(int ACol, int ARow, const std::string& Value);
    void Resize(int ACols, int ARows);

private:
    int FCols = 0;
    std::vector<std::vector<std::string>> FRows;
};

// The grid's save area as a table, each cell as the grid's save event gives it, its lines
// where they stand in the sheet (TSheetLinePlaces): a row out of view takes its cells' plain
// texts, since the save event names a shown row. A writer asks for the rows in order, each
// from its first cell on, and the grid hears of each shown row as it is asked for (its export
// notification), so that a large save takes no copy of the cells.
class TSaveAreaTable : public TCellTable {
public:
    TSaveAreaTable(TExchangeCells& Cells, const TSheetLines& Lines) : FCells(Cells), FLines(Lines) {}

    int ColCount() const override;
    int RowCount() const override;
    int FilledColCount() const override { return static_cast<int>(FLines.Cols.size()); }
    int FilledRowCount() const override { return static_cast<int>(FLines.Rows.size()); }
    std::string Cell(int ACol, int ARow) const override;
    bool KnowsPlaces() const override { return FLines.Placed; }
    int RowPlace(int ARow) const override;
    int RowNamed(int ARow) const override;
    int ColPlace(int ACol) const override;
    int HeldRowCount() const override { return FLines.HeldRows; }
    int HeldColCount() const override { return FLines.HeldCols; }

private:
    TExchangeCells& FCells;
    const TSheetLines& FLines;
};
