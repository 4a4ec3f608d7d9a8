#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"

class TExchangeCells;
class TIntList;

// The save area as a file of fixed-width fields, one record a line, and such a file read into
// the cells.
class TFixedWidthFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::FixedWidth;

    explicit TFixedWidthFilter(TExchangeCells& Cells) : FCells(Cells) {}

    // Positions: one width per saved column, extended here by the widths of the columns it
    // lacks, each the column's longest field and one blank. A file that cannot be written
    // raises EExtGridError.
    void Save(const std::string& FileName, TIntList& Positions);
    // Positions: 1-based character positions where fields begin; sorted here. DoTrim takes
    // the fields as the format's row says they are read (without their padding); MaxRows -1
    // reads every line, any other value at least one.
    void Load(const std::string& FileName, TIntList& Positions, bool DoTrim, int MaxRows);

private:
    TExchangeCells& FCells;
    const TFormatCarriage& FCarriage = FormatCarriage(Format);
};
