#pragma once
#include <string>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/RowIndex.h"

class TExchangeCells;

// What the caller asks of a plain-text file: the grid's save settings for its fixed columns
// and rows (SaveFixedCells, which the cells tell, takes them all), and whether a cell's
// further lines are written (Multilinecells) or its first line only.
struct TPlainTextOptions {
    bool SaveFixedCols = false;
    bool SaveFixedRows = false;
    bool Multilinecells = false;
};

// The grid's cells laid out as plain text for reading: each column as wide as its longest
// line and one blank, each text aligned in it as the grid shows it, a cell's further lines on
// lines of their own below its row's. It is written, never read.
//
// Its row of the format table says how a text's further lines are laid out (below its row's);
// whether they are written at all is the grid's Multilinecells, which the caller passes.
class TPlainTextFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::PlainText;

    TPlainTextFilter(TExchangeCells& Cells, const TPlainTextOptions& Options) : FCells(Cells), FOptions(Options) {}

    // A failed export leaves an existing file as it was.
    void Save(const std::string& FileName, bool Unicode);
    // The lines after the file's bytes, in its coding; a missing file is made.
    void Append(const std::string& FileName, bool Unicode);

private:
    // The grid's lines. A cell whose coding cannot hold its text is refused (EExtGridError),
    // the refusal naming it and Action ("save file ...").
    std::vector<std::string> Lines(const TCodingRefusal& Refusing, const std::string& Action);
    // The widths of the layout's fields, from saved column FirstField to LastField.
    std::vector<int> ColumnWidths(int FirstField, int LastField);
    std::string SavedText(int Field, TDisplRow Row);

    TExchangeCells& FCells;
    TPlainTextOptions FOptions;
    const TFormatCarriage& FCarriage = FormatCarriage(Format);
};
