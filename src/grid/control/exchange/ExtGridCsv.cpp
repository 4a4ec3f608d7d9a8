/*
 * Saves, appends, loads and inserts CSV by building a new CSV filter on the grid's exchange cells
 * for each call. The delimiter, quoting, Java-style, OEM and first-row settings are read from the
 * grid when the call is made. The filter also gets the exchange cells' record of the text file
 * last read and of each CSV line's field count, both of which outlive the filter.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/exchange/textfiles/CsvFilter.h"

namespace {

// The options are a copy, so a setting changed on the grid during a save or load is not seen by
// that filter.
TCsvOptions CsvOptions(const TExtStringGrid& Grid)
{
    TCsvOptions options;
    options.Delimiter = Grid.Delimiter;
    options.AlwaysQuotes = Grid.AlwaysQuotes;
    options.QuoteEmptyCells = Grid.QuoteEmptyCells;
    options.JavaCSV = Grid.JavaCSV;
    options.OemConvert = Grid.OemConvert;
    options.LoadFirstRow = Grid.LoadFirstRow;
    return options;
}

TCsvFilter CsvFilter(const TExtStringGrid& Grid, TGridExchangeCells& Cells)
{
    // The same exchange cells object is passed as the cells and as the source of both records.
    return TCsvFilter(Cells, CsvOptions(Grid), Cells.TextFileRead(), Cells.CsvLineWidths());
}

} // namespace

void TExtStringGrid::SaveToCSV(const std::string& FileName, bool Unicode)
{
    CsvFilter(*this, FExchangeCells).Save(FileName, Unicode);
}

void TExtStringGrid::AppendToCSV(const std::string& FileName, bool Unicode)
{
    CsvFilter(*this, FExchangeCells).Append(FileName, Unicode);
}

void TExtStringGrid::LoadFromCSV(const std::string& FileName, int MaxRows)
{
    CsvFilter(*this, FExchangeCells).Load(FileName, MaxRows);
}

void TExtStringGrid::InsertFromCSV(const std::string& FileName, int MaxRows)
{
    CsvFilter(*this, FExchangeCells).Insert(FileName, MaxRows);
}

void TExtStringGrid::LoadFromCSVStream(TMemoryStream& AStream, int MaxRows)
{
    CsvFilter(*this, FExchangeCells).Load(AStream, MaxRows);
}
