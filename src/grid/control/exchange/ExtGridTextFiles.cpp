/*
 * Exchanges grid-format, plain and fixed-width text by building a filter on the exchange cells for
 * each call. The grid-format options come from the grid's fixed-column and fixed-row save flags;
 * the plain options add the multiline setting. The grid-format and fixed-width filters share the
 * exchange cells' record of the text file last read. The remaining members size the grid for a
 * loaded save area, give a cell's saved text, and read a cell as a number.
 */
#include <charconv>

#include "grid/control/ExtStringGrid.h"
#include "grid/exchange/textfiles/FixedWidthFilter.h"
#include "grid/exchange/textfiles/GridTextFilter.h"
#include "grid/exchange/textfiles/PlainTextFilter.h"
#include "grid/foundation/text/NumberText.h"

namespace {

TGridTextOptions GridTextOptions(const TExtStringGrid& Grid)
{
    return {Grid.SaveFixedCols, Grid.SaveFixedRows};
}

TPlainTextOptions PlainTextOptions(const TExtStringGrid& Grid)
{
    return {Grid.SaveFixedCols, Grid.SaveFixedRows, Grid.Multilinecells};
}

} // namespace

std::string TExtStringGrid::SavedCellText(TShownCell Cell)
{
    std::string text;
    // SaveCell fills text through its reference, so the result stays empty if SaveCell writes
    // nothing.
    SaveCell(Cell.Col.Index(), Cell.Row.Index(), text);
    return text;
}

void TExtStringGrid::SetSaveAreaColCount(int Cols)
{
    // The fixed right columns are added back unless all columns are saved.
    const int rightCols = SavesAllCols() ? 0 : FixedRightCols;
    // Hidden columns are taken off when hidden cells are saved. For example, Cols 5 with 1 right
    // column and 2 hidden columns saved gives 5 + 1 - 2 = 4. The count never drops below 1.
    SetColCount(std::max(1, Cols + rightCols - (SaveHiddenCells ? NumHiddenColumns() : 0)));
}

void TExtStringGrid::SetSaveAreaRowCount(int Rows)
{
    // The fixed footers are added to the loaded rows unless all rows are saved, and at least one
    // row remains.
    SetRowCount(std::max(1, Rows + (SavesAllRows() ? 0 : FixedFooters)));
}

void TExtStringGrid::SaveToFile(const std::string& FileName, bool Unicode)
{
    TGridTextFilter(FExchangeCells, GridTextOptions(*this), FExchangeCells.TextFileRead()).Save(FileName, Unicode);
}

void TExtStringGrid::LoadFromFile(const std::string& FileName)
{
    TGridTextFilter(FExchangeCells, GridTextOptions(*this), FExchangeCells.TextFileRead()).Load(FileName);
}

void TExtStringGrid::SaveToStream(TMemoryStream& Stream)
{
    TGridTextFilter(FExchangeCells, GridTextOptions(*this), FExchangeCells.TextFileRead()).Save(Stream);
}

void TExtStringGrid::LoadFromStream(TMemoryStream& Stream)
{
    TGridTextFilter(FExchangeCells, GridTextOptions(*this), FExchangeCells.TextFileRead()).Load(Stream);
}

void TExtStringGrid::SaveToASCII(const std::string& FileName, bool Unicode)
{
    TPlainTextFilter(FExchangeCells, PlainTextOptions(*this)).Save(FileName, Unicode);
}

void TExtStringGrid::AppendToASCII(const std::string& FileName, bool Unicode)
{
    TPlainTextFilter(FExchangeCells, PlainTextOptions(*this)).Append(FileName, Unicode);
}

void TExtStringGrid::SaveToFixed(const std::string& FileName, TIntList& positions)
{
    TFixedWidthFilter(FExchangeCells, FExchangeCells.TextFileRead()).Save(FileName, positions);
}

void TExtStringGrid::LoadFromFixed(const std::string& FileName, TIntList& positions, bool DoTrim, int MaxRows)
{
    TFixedWidthFilter(FExchangeCells, FExchangeCells.TextFileRead()).Load(FileName, positions, DoTrim, MaxRows);
}

double TExtStringGrid::CellToReal(int ACol, int ARow) const
{
    const std::string text = Cells(ACol, ARow);
    // An empty cell reads as 0 without any parsing.
    if (text.empty()) return 0;
    const std::string number = NormalizeNumberText(text);
    double value = 0;
    // from_chars must consume the whole normalized text.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        // A parse error reports position 1. Trailing characters report the 1-based place of the
        // first character not consumed: for a normalized text of "12x", end stops at index 2,
        // giving position 3.
        const size_t position = error != std::errc() ? 1 : static_cast<size_t>(end - number.data()) + 1;
        throw EExtGridError("Error at position: " + std::to_string(position) + " in Cell [" + std::to_string(ACol) +
                            ", " + std::to_string(ARow) + "].");
    }
    return value;
}
