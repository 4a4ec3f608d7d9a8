#include "grid/exchange/office/SheetMovedCells.h"

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/SharedFormulas.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// A filled-down formula's first cell: its text, and where it stands.
struct TSharedFormula {
    std::string Text;
    int Row = 0, Column = 0;
};

// Reads the part's cells in order, taking those that move.
class TMovedCellsReader {
public:
    TMovedCellsReader(const std::string& Part, const std::string& Subject, const TSheetLineMoves& Moves,
                      std::map<std::pair<int, int>, TSheetMovedCells::TCell>& Cells,
                      std::map<int, TPartAttributes>& Rows)
        : FReader(Part, Subject, TOfficePackage::kMaxStreamDepth), FMoves(Moves), FCells(Cells), FRows(Rows)
    {
    }
    void Read();

private:
    void ReadCell();
    // The text of the element just started, which holds no other element.
    std::string ElementText();
    // The formula element just started, as the cell's element at its new place holds it.
    std::string MovedFormula(int RowsMoved, int ColumnsMoved);

    TXMLPullReader FReader;
    const TSheetLineMoves& FMoves;
    std::map<std::pair<int, int>, TSheetMovedCells::TCell>& FCells;
    std::map<int, TPartAttributes>& FRows;
    std::map<std::string, TSharedFormula> FShared; // by their shared index
    int FRow = 0, FColumn = 0;
};

void TMovedCellsReader::Read()
{
    bool inSheetData = false, sheetDataPassed = false;
    for (TXMLPullReader::TToken token; (token = FReader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const int depth = FReader.Depth();
        if (token == TXMLPullReader::TToken::EndElement && depth == 2 && inSheetData) {
            inSheetData = false;
            sheetDataPassed = true;
        }
        if (token != TXMLPullReader::TToken::StartElement) continue;
        // Only the first sheet data holds cells, as a reader finds them.
        if (depth == 2 && FReader.Name() == "sheetData" && !sheetDataPassed) inSheetData = true;
        if (depth == 3 && inSheetData && FReader.Name() == "row") {
            FRow = PlacedRowNumber(FReader.Attribute("r"), FRow);
            FColumn = 0;
            // Which cells the row spans is the row's own business where it goes; a row that
            // carries nothing else is not kept.
            if (const int to = FMoves.RowOf(FRow); to > 0 && to != FRow)
                if (TPartAttributes carried = WithoutAttributes(FReader.Attributes(), {"r", "spans"}); !carried.empty())
                    FRows.emplace(FRow, std::move(carried));
        }
        if (depth == 4 && inSheetData && FReader.Name() == "c") ReadCell();
    }
}

// Every filled-down formula's first cell is noted, since a cell that moves may name it.
void TMovedCellsReader::ReadCell()
{
    FColumn = PlacedColumnNumber(FReader.Attribute("r"), FColumn);
    const int rowTo = FMoves.RowOf(FRow), colTo = FMoves.ColumnOf(FColumn);
    const bool moves = rowTo > 0 && colTo > 0 && (rowTo != FRow || colTo != FColumn);
    TSheetMovedCells::TCell cell{FReader.QualifiedName(), WithoutAttributes(FReader.Attributes(), {"r"}), "",
                                 FReader.Attribute("s"), FReader.Attribute("t")};
    bool formulaCell = false;
    for (TXMLPullReader::TToken token;
         (token = FReader.Next()) != TXMLPullReader::TToken::EndElement || FReader.Depth() != 4;) {
        if (token != TXMLPullReader::TToken::StartElement || FReader.Depth() != 5) continue;
        if (FReader.Name() == "f") {
            formulaCell = true;
            cell.Body += MovedFormula(rowTo - FRow, colTo - FColumn);
        } else if (FReader.Name() == "v" && formulaCell) {
            // The result the formula was last calculated to may read cells the write moves.
            ElementText();
        } else {
            AppendElement(cell.Body, FReader, FReader.Attributes());
        }
    }
    if (moves) FCells.emplace(std::make_pair(FRow, FColumn), std::move(cell));
}

std::string TMovedCellsReader::ElementText()
{
    std::string text;
    for (TXMLPullReader::TToken token; (token = FReader.Next()) != TXMLPullReader::TToken::EndElement;)
        if (token == TXMLPullReader::TToken::Text) text += FReader.Text();
    return text;
}

// A moved cell's formula reads the cells it read, wherever they go: a filled-down formula is
// written out in full, since the range of its first cell no longer holds the cell, and an
// array formula's range moves with it.
std::string TMovedCellsReader::MovedFormula(int RowsMoved, int ColumnsMoved)
{
    const std::string name = FReader.QualifiedName();
    TPartAttributes attributes = FReader.Attributes();
    std::string text = ElementText();
    const std::string kind = AttributeOf(attributes, "t"), index = AttributeOf(attributes, "si");
    if (kind == "shared" && !AttributeOf(attributes, "ref").empty()) FShared[index] = {text, FRow, FColumn};
    if (kind == "shared") {
        const auto shared = FShared.find(index);
        if (text.empty() && shared != FShared.end())
            text = ShiftedFormula(shared->second.Text, FRow - shared->second.Row, FColumn - shared->second.Column);
        attributes = WithoutAttributes(std::move(attributes), {"t", "ref", "si"});
    }
    text = FMoves.RenumberedFrom(text, FRow);
    if (kind == "array")
        for (auto& [attribute, value] : attributes)
            if (attribute == "ref") value = ShiftedFormula(value, RowsMoved, ColumnsMoved);
    std::string out;
    AppendStartTag(out, name, attributes);
    out += '>';
    AppendEscaped(out, text, false);
    out += "</" + name + ">";
    return out;
}

} // namespace

TSheetMovedCells::TSheetMovedCells(const std::string& Part, const std::string& Subject, const TSheetLineMoves& Moves)
{
    TMovedCellsReader(Part, Subject, Moves, FCells, FRows).Read();
}

const TSheetMovedCells::TCell* TSheetMovedCells::Find(int Row, int Column) const
{
    const auto found = FCells.find({Row, Column});
    return found == FCells.end() ? nullptr : &found->second;
}

const TPartAttributes* TSheetMovedCells::FindRow(int Row) const
{
    const auto found = FRows.find(Row);
    return found == FRows.end() ? nullptr : &found->second;
}

void TSheetMovedCells::Append(std::string& Out, const TCell& Cell, const std::string& Address)
{
    AppendStartTag(Out, Cell.Name, WithAddress(Cell.Attributes, Address));
    Out += Cell.Body.empty() ? "/>" : ">" + Cell.Body + "</" + Cell.Name + ">";
}
