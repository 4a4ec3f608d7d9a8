#include "grid/control/ExtStringGrid.h"
#include "grid/exchange/textfiles/CsvFilter.h"

namespace {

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

} // namespace

void TExtStringGrid::SaveToCSV(const std::string& FileName, bool Unicode)
{
    TCsvFilter(FExchangeCells, CsvOptions(*this), FExchangeCells.TextFileRead()).Save(FileName, Unicode);
}

void TExtStringGrid::AppendToCSV(const std::string& FileName, bool Unicode)
{
    TCsvFilter(FExchangeCells, CsvOptions(*this), FExchangeCells.TextFileRead()).Append(FileName, Unicode);
}

void TExtStringGrid::LoadFromCSV(const std::string& FileName, int MaxRows)
{
    TCsvFilter(FExchangeCells, CsvOptions(*this), FExchangeCells.TextFileRead()).Load(FileName, MaxRows);
}

void TExtStringGrid::InsertFromCSV(const std::string& FileName, int MaxRows)
{
    TCsvFilter(FExchangeCells, CsvOptions(*this), FExchangeCells.TextFileRead()).Insert(FileName, MaxRows);
}

void TExtStringGrid::LoadFromCSVStream(TMemoryStream& AStream, int MaxRows)
{
    TCsvFilter(FExchangeCells, CsvOptions(*this), FExchangeCells.TextFileRead()).Load(AStream, MaxRows);
}
