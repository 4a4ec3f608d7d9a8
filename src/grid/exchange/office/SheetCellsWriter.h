#pragma once
#include <string>

class TCellTable;
class TSheetLineMoves;
class TSheetReadRecord;
struct TSheetNumberFormats;

// The text of a sheet's part with every cell of Cells written at column A of FirstRow, its
// top-left cell there: a cell whose text Read (the record of the sheet's last read, if any)
// finds unchanged stays as the sheet holds it, the others are written from their texts, a
// number as a number, a date or time in a cell styled for dates (Formats) as its day, a
// percentage in a cell styled for percentages as its hundredth, keeping their style; an
// empty text clears the cell; Moves, made of Cells written from FirstRow, tells where the
// sheet held each of the table's lines, and where it puts lines elsewhere the formulas follow
// the cells they read (TSheetLineMoves), and what the lines carry goes with them (a row's
// attributes, TSheetCarriedElements); the cells outside keep their values and their elements as
// they were, also those whose filled-down formula was stored in a cell written, but for the
// results their formulas were last calculated to, which may read the cells written (see
// SheetPartReadingWritten), and the dimension is recorded over the area the table's lines
// fill and every cell of the sheet. The part is read and written as a stream, never as a
// tree: a sheet of a million cells costs its two texts; a sheet whose rows or cells come out
// of order or twice is put in order first, so that each address written is replaced once.
// Raises EXMLDocError when the part is damaged or names a cell beyond the largest sheet,
// EExtGridError, naming the cell, for a text longer than the spreadsheet programs keep, and
// EExtGridError when the table would reach past the sheet's last row or column.
std::string SheetPartWithCells(const std::string& Part, const std::string& Subject, int FirstRow,
                               const TCellTable& Cells, const TSheetLineMoves& Moves,
                               const TSheetNumberFormats& Formats,
                               TSheetReadRecord* Read);
