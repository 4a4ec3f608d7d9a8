#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"

class TExchangeCells;
class TMemoryStream;
class TTextFileRead;

// What the caller asks of the grid text format: the grid's save settings for its fixed
// columns and rows (SaveFixedCells, which the cells tell, takes them all).
struct TGridTextOptions {
    bool SaveFixedCols = false;
    bool SaveFixedRows = false;
};

// The grid's own text format: a line of the column and row counts, a line of each column's
// width, and a line "column,row,text" for each cell that holds a text. The file carries the
// save area, hidden columns too with SaveHiddenCells; the stream form the shown columns only.
class TGridTextFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::GridText;

    TGridTextFilter(TExchangeCells& Cells, const TGridTextOptions& Options, TTextFileRead& FileRead)
        : FCells(Cells), FOptions(Options), FFileRead(FileRead)
    {
    }

    // Into the file the contents were read from, every line is written (TSavedLines).
    void Save(const std::string& FileName, bool Unicode);
    // A file whose first line gives no columns or no rows raises EExtGridError and changes
    // nothing.
    void Load(const std::string& FileName);
    void Save(TMemoryStream& Stream);
    // Stops before the first line that is not part of the format, so other data may follow.
    void Load(TMemoryStream& Stream);

private:
    // A cell's line: what the format writes of its text.
    std::string WrittenText(const std::string& Cell) const;

    TExchangeCells& FCells;
    TGridTextOptions FOptions;
    TTextFileRead& FFileRead;
    const TFormatCarriage& FCarriage = FormatCarriage(Format);
};
