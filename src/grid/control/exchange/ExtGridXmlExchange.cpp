// The grid's XML exchange, handed to its filter with the grid's settings.
#include "grid/control/ExtStringGrid.h"
#include "grid/exchange/xml/XmlExchange.h"

namespace {
TXmlSettings XmlSettings(const TExtStringGrid& Grid)
{
    // Empty-cell quoting follows QuoteEmptyCells. The third setting is on when either
    // SaveFixedCells or SaveFixedRows is set.
    return {Grid.XMLEncoding, Grid.QuoteEmptyCells, Grid.SaveFixedCells || Grid.SaveFixedRows};
}
} // namespace

void TExtStringGrid::SaveToXML(const std::string& FileName, const std::string& ListDescr,
                               const std::string& RecordDescr, const TStringList* FieldDescr,
                               bool ExportEmptyCells)
{
    // Saving and loading both hand the filter the exchange cells' record of the text file last
    // read, as the other text filters do.
    TXmlFilter(FExchangeCells, XmlSettings(*this), FExchangeCells.TextFileRead())
        .Save(FileName, ListDescr, RecordDescr, FieldDescr, ExportEmptyCells);
}

void TExtStringGrid::LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr)
{
    // LevelToRow and LoadFieldDescr pass straight to the filter's Load.
    TXmlFilter(FExchangeCells, XmlSettings(*this), FExchangeCells.TextFileRead())
        .Load(FileName, LevelToRow, LoadFieldDescr);
}
