/*
 * Reorders the rows and cells of a worksheet part, or checks whether they need it, in one pull
 * pass over the part's XML. WalkSheetData tracks element depth (sheetData at 2, row at 3, cell at
 * 4) and walks only the first sheetData. It hands row starts, cell starts and every other token to
 * three callbacks. SheetRowsInOrder's callbacks only compare numbers. TOrderedSheet copies tokens
 * outside the rows straight to its output, buffers rows in a map by number and cells by column,
 * and writes them sorted when the first sheetData ends.
 */
#include "grid/exchange/office/SheetRowOrder.h"

#include <map>

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "grid/exchange/office/SheetAddress.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// Walks the rows and cells of the first sheet data, each with the address a reader places
// it at; the other tokens pass to Other.
template <typename TRowStart, typename TCellStart, typename TOther>
void WalkSheetData(TXMLPullReader& Reader, TRowStart RowStart, TCellStart CellStart, TOther Other)
{
    // sheetData is 1 only inside the first sheetData; any later one leaves it at another value, so
    // its rows are passed to Other as plain tokens.
    int sheetData = 0, row = 0, column = 0;
    bool inRow = false;
    for (TXMLPullReader::TToken token; (token = Reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const int depth = Reader.Depth();
        const bool start = token == TXMLPullReader::TToken::StartElement;
        if (start && depth == 2 && Reader.Name() == "sheetData") ++sheetData;
        if (start && depth == 3 && sheetData == 1 && Reader.Name() == "row") {
            // Placing depends on the previous number, so row carries over from row to row while
            // column restarts at 0 for each row.
            row = PlacedRowNumber(Reader.Attribute("r"), row);
            column = 0;
            inRow = true;
            RowStart(row);
        } else if (start && depth == 4 && inRow && Reader.Name() == "c") {
            column = PlacedColumnNumber(Reader.Attribute("r"), column);
            CellStart(row, column);
        } else {
            // Read before the increment below, so the first sheetData's own end tag still reaches
            // Other as inside, where TOrderedSheet flushes its rows.
            const bool inSheetData = sheetData == 1;
            // Any end at depth 3 closes the row, so a c element that is not inside a row is not
            // taken as a cell.
            if (token == TXMLPullReader::TToken::EndElement && depth == 3) inRow = false;
            if (token == TXMLPullReader::TToken::EndElement && depth == 2 && inSheetData) ++sheetData;
            Other(token, inSheetData);
        }
    }
}

// The rows of the sheet data gathered by their numbers, each row's cells by their columns.
class TOrderedSheet {
public:
    TOrderedSheet(const std::string& Part, const std::string& Subject) : FReader(Part, Subject, TOfficePackage::kMaxStreamDepth) {}

    std::string Written()
    {
        FOut = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
        WalkSheetData(
            FReader, [this](int Row) { StartRow(Row); }, [this](int Row, int Column) { StartCell(Row, Column); },
            [this](TXMLPullReader::TToken Token, bool InSheetData) { Take(Token, InSheetData); });
        return std::move(FOut);
    }

private:
    struct TRow {
        std::string Start, End, Rest;
        std::map<int, std::string> Cells;
    };

    void StartRow(int RowNumber)
    {
        // A repeated row number reuses the first row's start and end tags; the later row's cells
        // and other children join the same entry.
        auto [row, added] = FRows.try_emplace(RowNumber);
        if (added) {
            AppendStartTag(row->second.Start, FReader.QualifiedName(),
                           WithAddress(FReader.Attributes(), std::to_string(RowNumber)));
            row->second.Start += '>';
            row->second.End = "</" + FReader.QualifiedName() + ">";
        }
        FRow = &row->second;
        FTarget = &FRow->Rest;
    }

    void StartCell(int RowNumber, int ColumnNumber)
    {
        std::string& cell = FRow->Cells[ColumnNumber];
        // A later cell at the same column replaces the earlier one's markup entirely.
        cell.clear();
        AppendStartTag(cell, FReader.QualifiedName(), WithAddress(FReader.Attributes(), CellRefText(ColumnNumber, RowNumber)));
        cell += '>';
        FTarget = &cell;
        // The cell's own end tag is recognised by this depth, which returns output to the row's
        // Rest.
        FCellDepth = FReader.Depth();
    }

    void Take(TXMLPullReader::TToken Token, bool InSheetData)
    {
        const int depth = FReader.Depth();
        // At the first sheetData's end tag, the buffered rows are written in number order before
        // the tag itself, which falls through below into FOut.
        if (InSheetData && Token == TXMLPullReader::TToken::EndElement && depth == 2) {
            for (const auto& [number, row] : FRows) {
                FOut += row.Start;
                for (const auto& [column, cell] : row.Cells)
                    FOut += cell;
                FOut += row.Rest + row.End;
            }
            FRows.clear();
        }
        if (InSheetData && Token == TXMLPullReader::TToken::EndElement && depth == 3) {
            // The row's end tag is not copied: TRow::End already holds it.
            FTarget = &FOut;
            FRow = nullptr;
            return;
        }
        if (Token == TXMLPullReader::TToken::StartElement) {
            AppendStartTag(*FTarget, FReader.QualifiedName(), FReader.Attributes());
            *FTarget += '>';
        } else if (Token == TXMLPullReader::TToken::EndElement) {
            *FTarget += "</" + FReader.QualifiedName() + ">";
            if (FRow && depth == FCellDepth) FTarget = &FRow->Rest;
        } else {
            AppendEscaped(*FTarget, FReader.Text(), false);
        }
    }

    TXMLPullReader FReader;
    std::string FOut;
    // Where the current token goes: FOut outside rows, a row's Rest between its cells, or a cell's
    // string within a cell.
    std::string* FTarget = &FOut;
    std::map<int, TRow> FRows;
    TRow* FRow = nullptr;
    int FCellDepth = 0;
};
} // namespace

bool SheetRowsInOrder(const std::string& Part, const std::string& Subject)
{
    TXMLPullReader reader(Part, Subject, TOfficePackage::kMaxStreamDepth);
    int lastRow = 0, lastColumn = 0;
    bool inOrder = true;
    WalkSheetData(
        reader,
        [&](int Row) {
            // Strictly greater, so a repeated row number also counts as out of order: rows 1, 3, 2
            // give false at 2.
            inOrder = inOrder && Row > lastRow;
            lastRow = Row;
            lastColumn = 0;
        },
        [&](int, int Column) {
            // Reset to 0 at each row, so columns need only rise within a row.
            inOrder = inOrder && Column > lastColumn;
            lastColumn = Column;
        },
        [](TXMLPullReader::TToken, bool) {});
    return inOrder;
}

std::string SheetPartInOrder(const std::string& Part, const std::string& Subject)
{
    // The object is used once: Written moves its output out.
    return TOrderedSheet(Part, Subject).Written();
}
