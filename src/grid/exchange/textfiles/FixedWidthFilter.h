#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"

class TExchangeCells;
class TIntList;
class TTextFileRead;

// The save area as a file of fixed-width fields, one record a line, and such a file read into
// the cells.
class TFixedWidthFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::FixedWidth;

    TFixedWidthFilter(TExchangeCells& Cells, TTextFileRead& FileRead) : FCells(Cells), FFileRead(FileRead) {}

    // Positions: one width per saved column, extended here by the widths of the columns it
    // lacks, each the column's longest field and one blank. A file that cannot be written
    // raises EExtGridError. Into the file the contents were read from, every line is written
    // (TSavedLines).
    void Save(const std::string& FileName, TIntList& Positions);
    // Positions: 1-based character positions where fields begin; sorted here. DoTrim takes
    // the fields as the format's row says they are read (without their padding); MaxRows -1
    // reads every line, any other value at least one.
    void Load(const std::string& FileName, TIntList& Positions, bool DoTrim, int MaxRows);

private:
    TExchangeCells& FCells;
    TTextFileRead& FFileRead;
    const TFormatCarriage& FCarriage = FormatCarriage(Format);
};
