#pragma once
#include <string>

// The largest sheet the spreadsheet program holds.
constexpr int kSheetMaxRows = 1048576;
constexpr int kSheetMaxColumns = 16384;

// Worksheet addresses. Columns and rows count from 1; column 1 is "A", 26 "Z", 27 "AA",
// 702 "ZZ", 703 "AAA", without an upper limit.
std::string ColumnLetters(int Column);
// The column of letters in either case; 0 for an empty text, any other character, or a
// column past the largest int.
int ColumnNumber(const std::string& Letters);

struct TSheetCellRef {
    int Column = 0; // 0: the address names whole rows
    int Row = 0;    // 0: the address names whole columns
};
// "B12", "$B$12", "B", "$3"; false for anything else.
bool ParseCellRef(const std::string& Text, TSheetCellRef& Ref);
std::string CellRefText(int Column, int Row);

// The row of a row element's "r", or the one after Previous when it names none; beyond the
// largest sheet it raises EXMLDocError: a few bytes of such a sheet would otherwise make the
// grid take billions of cells.
int PlacedRowNumber(const std::string& R, int Previous);
// The column of a cell element's "r", or the one after Previous, likewise.
int PlacedColumnNumber(const std::string& R, int Previous);

// A range of a sheet's cells, counted from 1; empty when it holds none.
struct TSheetExtent {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right == 0 || Bottom == 0; }
    // Widens the extent to the sheet cell at (Across, Down).
    void Take(int Across, int Down);
};
// The range a sheet's dimension names, or an empty extent when it names none that the
// sheet can hold.
TSheetExtent DimensionExtent(const std::string& Ref);
