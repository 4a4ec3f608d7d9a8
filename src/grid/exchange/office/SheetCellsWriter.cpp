#include "grid/exchange/office/SheetCellsWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/OfficeEscapes.h"
#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "grid/exchange/office/SharedFormulas.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetCarriedElements.h"
#include "grid/exchange/office/SheetDateTexts.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "grid/exchange/office/SheetMovedCells.h"
#include "grid/exchange/office/SheetNumberStyles.h"
#include "grid/exchange/office/SheetNumbers.h"
#include "grid/exchange/office/SheetReadRecord.h"
#include "grid/exchange/office/SheetRowOrder.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// The spreadsheet programs keep at most this many UTF-16 units of a cell's text, and cut a
// longer one there without a word when they open the file.
constexpr size_t kSheetMaxTextUnits = 32767;

// A text the spreadsheet programs would cut is refused before the file is written, naming
// its cell, rather than written for them to lose its end.
void CheckSheetText(const std::string& Text, int ColumnNumber, int RowNumber)
{
    if (Text.size() <= kSheetMaxTextUnits) return;
    const size_t units = Utf16Units(Text);
    if (units > kSheetMaxTextUnits)
        throw EExtGridError("The text of cell " + CellRefText(ColumnNumber, RowNumber) + " has " + std::to_string(units) +
                            " characters, more than the " + std::to_string(kSheetMaxTextUnits) +
                            " a workbook cell holds; the workbook is not written");
}

// A table that would reach past the sheet's last row or column is refused before the file is
// written: the spreadsheet programs drop what lies beyond without a word, and the grid would
// refuse its own file.
void CheckSheetHolds(int FirstRowNumber, const TCellTable& Cells)
{
    if (Cells.RowCount() <= 0 || Cells.ColCount() <= 0) return;
    const int64_t lastRow = int64_t{FirstRowNumber} + Cells.RowCount() - 1;
    if (lastRow > kSheetMaxRows)
        throw EExtGridError("The grid's " + std::to_string(Cells.RowCount()) + " rows written from row " +
                            std::to_string(FirstRowNumber) + " would end at row " + std::to_string(lastRow) +
                            ", past the " + std::to_string(kSheetMaxRows) +
                            " rows a worksheet holds; the workbook is not written");
    if (Cells.ColCount() > kSheetMaxColumns)
        throw EExtGridError("The grid's " + std::to_string(Cells.ColCount()) + " columns are more than the " +
                            std::to_string(kSheetMaxColumns) +
                            " a worksheet holds; the workbook is not written");
}

std::string PrefixOf(const std::string& QualifiedName)
{
    const size_t colon = QualifiedName.find(':');
    return colon == std::string::npos ? "" : QualifiedName.substr(0, colon + 1);
}

using TAttributes = TPartAttributes;

// What a cell written from its text takes from the cell it replaces: its style, and whether
// it held a truth value, which a text that names one is written as again.
struct TReplacedCell {
    std::string Style;
    bool Boolean = false;
};

// A text that names a truth value, in any case, as the grid reads a sheet's ("True") and a
// user types one ("TRUE"); none for any other.
std::optional<bool> TruthOfText(const std::string& Text)
{
    const std::string upper = AnsiUpperCase(Text);
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;
    return std::nullopt;
}

// The value a cell of that style stores for a text that reads as a number: a number as
// itself, a date or time in a cell styled for dates as its day, and a percentage in a cell
// styled for percentages as its hundredth; none for another text. A percentage elsewhere
// stays a text: the cell's style is kept, and a spreadsheet program would show its hundredth
// there, "0.125" where the user typed "12.5%". A cell styled as text ("@") keeps whatever is
// typed into it as a text, as the spreadsheet programs keep it: a code "00123" its zeros, a
// part number the lookups of it by its text. In a cell whose format groups thousands, a
// number or percentage typed as that format shows it ("2,480.75") is its number too, as the
// spreadsheet programs take it there: the sheet's sums would skip it as a text. Elsewhere it
// stays a text, as a number does that would not read back into the grid as typed: no format
// there shows the user's separators again.
std::optional<std::string> StoredNumberOfText(const std::string& Text, int Style,
                                              const TSheetNumberFormats& Formats)
{
    if (Formats.Styles.IsText(Style)) return std::nullopt;
    if (std::optional<std::string> number = SheetNumberOfText(Text)) return number;
    if (Formats.Styles.IsDate(Style))
        if (const std::optional<double> day = DateTimeOfCellText(Text))
            return SheetNumberValue(*day - Formats.DateBase);
    const bool grouped = Formats.Styles.GroupsThousands(Style);
    if (grouped)
        if (std::optional<std::string> number = SheetGroupedNumberOfText(Text)) return number;
    if (!Formats.Styles.IsPercent(Style)) return std::nullopt;
    if (std::optional<std::string> number = SheetPercentOfText(Text)) return number;
    return grouped ? SheetGroupedPercentOfText(Text) : std::nullopt;
}

// Copies the sheet's part token by token and writes the table's cells into the rows it
// passes; the rows the part lacks are written where they belong.
class TSheetCellsWriter {
public:
    // FirstRowNumber: the sheet's row, 1-based, of the table's first row.
    TSheetCellsWriter(const std::string& Part, const std::string& Subject, int FirstRowNumber,
                      const TCellTable& Cells, const TSheetLineMoves& Moves, const TSheetNumberFormats& Formats,
                      TSheetReadRecord* Read)
        : FReader(Part, Subject, TOfficePackage::kMaxStreamDepth), FCells(Cells), FLineMoves(Moves),
          FFormats(Formats), FRead(Read), FFirstRow(FirstRowNumber),
          FLastRow(FirstRowNumber + Cells.RowCount() - 1), FNextNewRow(FirstRowNumber), FCarried(Moves)
    {
        for (int column = 1; column <= Cells.ColCount(); ++column)
            FColumnLetters.push_back(ColumnLetters(column));
        // Only a write that moves lines reads the part twice.
        if (Moves.Any()) FMoved = TSheetMovedCells(Part, Subject, Moves);
        if (Cells.FilledColCount() > 0 && Cells.FilledRowCount() > 0) {
            FExtent.Take(1, FFirstRow);
            FExtent.Take(Cells.FilledColCount(), FFirstRow + Cells.FilledRowCount() - 1);
        }
        // A cell written takes some seventy bytes beside its text: the text grows at most once.
        FOut.reserve(Part.size() + static_cast<size_t>(Cells.RowCount()) * (Cells.ColCount() * 96 + 16));
    }

    std::string Written();

private:
    // The sheet's cell that the table's cell at (the row passed, ColumnNumber) stood in.
    TSheetCellRef From(int ColumnNumber) const
    {
        return {FLineMoves.ColumnFrom(ColumnNumber), FLineMoves.RowFrom(FRow)};
    }
    bool Stays(int ColumnNumber) const
    {
        const TSheetCellRef from = From(ColumnNumber);
        return from.Row == FRow && from.Column == ColumnNumber;
    }

    void Take(TXMLPullReader::TToken Token);
    void StartElement();
    void EndElement();

    // The element just started, as it was written, its ">" held back until its content comes.
    void CopyStart(const std::string& QualifiedName, const TAttributes& Attributes);
    void CopyEnd(const std::string& QualifiedName);
    void CloseStart();

    void StartRow();
    void EndRow();
    void StartCell();
    // The table's text of the cell in the row passed.
    std::string TableText(int ColumnNumber);
    void TakeRemovedCell(int ColumnNumber, const std::string& Text);
    // Passes the cell the table writes over.
    TReplacedCell PassRemovedCell();
    // A table cell where the part holds none of its own line.
    void WriteLineCell(int ColumnNumber, const std::string& Text);
    void StartFormula();
    void WriteFormulaOfMovedLines(const std::string& Name, TAttributes Attributes);
    // The rows and cells of the table that the part lacks, up to the one before the sheet's
    // RowNumber or ColumnNumber (1-based, as the sheet counts them).
    void WriteNewRowsBefore(int RowNumber);
    void WriteNewCellsBefore(int ColumnNumber);
    void WriteNewCell(int ColumnNumber, const TReplacedCell& Was, const std::string& Text);
    void WriteSheetDataEnd();
    void SetRow(int Number)
    {
        FRow = Number;
        FRowNumber = std::to_string(Number);
    }
    // The attributes of the row written at the row passed, whose element held Held there.
    TAttributes WrittenRowAttributes(TAttributes Held) const;
    std::string DimensionElement() const;

    TXMLPullReader FReader;
    const TCellTable& FCells;
    const TSheetLineMoves& FLineMoves;
    const TSheetNumberFormats& FFormats;
    TSheetReadRecord* const FRead; // of this sheet's last read, or none
    const int FFirstRow, FLastRow;
    std::vector<std::string> FColumnLetters;
    std::string FOut, FRowBody;
    std::string* FTarget = &FOut;
    bool FStartOpen = false;
    std::string FPrefix; // of the sheet's root, which its own elements share
    size_t FDimensionAt = std::string::npos;
    bool FDimensionTaken = false, FSheetDataTaken = false, FInSheetData = false;
    // The row being passed: its number, whether the table writes into it, its element.
    bool FInRow = false, FRowWritten = false, FInCell = false, FFormulaCell = false;
    int FRow = 0, FColumn = 0, FNextNewRow, FNextNewColumn = 1;
    std::string FRowNumber; // FRow's, written in every cell's address
    std::string FRowName;
    TAttributes FRowAttributes;
    TSheetExtent FExtent, FRowCells;
    TSharedFormulaHandoff FHandoff;
    TSheetMovedCells FMoved;
    TSheetCarriedElements FCarried;
};

std::string TSheetCellsWriter::Written()
{
    FOut = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    for (TXMLPullReader::TToken token; (token = FReader.Next()) != TXMLPullReader::TToken::EndOfDocument;)
        Take(token);
    if (!FExtent.Empty()) FOut.insert(FDimensionAt, DimensionElement());
    return std::move(FOut);
}

void TSheetCellsWriter::Take(TXMLPullReader::TToken Token)
{
    if (Token == TXMLPullReader::TToken::StartElement) {
        StartElement();
    } else if (Token == TXMLPullReader::TToken::EndElement) {
        EndElement();
    } else {
        CloseStart();
        AppendEscaped(*FTarget, FReader.Text(), false);
    }
}

void TSheetCellsWriter::StartElement()
{
    const int depth = FReader.Depth();
    const std::string& name = FReader.Name();
    if (depth == 1) FPrefix = PrefixOf(FReader.QualifiedName());
    if (depth == 2 && FDimensionAt == std::string::npos && name != "sheetPr") {
        // The dimension's place is first, after the sheet's properties only.
        CloseStart();
        FDimensionAt = FOut.size();
    }
    if (depth == 2 && name == "dimension" && !FDimensionTaken) {
        FDimensionTaken = true;
        SkipElement(FReader);
    } else if (depth == 2 && name == "sheetData" && !FSheetDataTaken) {
        // Only the first sheet data holds cells, as a reader finds them.
        FSheetDataTaken = FInSheetData = true;
        CopyStart(FReader.QualifiedName(), FReader.Attributes());
    } else if (depth == 3 && FInSheetData && name == "row") {
        StartRow();
    } else if (depth == 4 && FInRow && name == "c") {
        StartCell();
    } else if (depth == 5 && FInCell && name == "f") {
        StartFormula();
    } else if (depth == 5 && FInCell && name == "v" && FFormulaCell) {
        // The result the formula was last calculated to may read the cells written.
        SkipElement(FReader);
    } else if (depth == 2 && FCarried.Follows(name)) {
        CloseStart();
        FCarried.Append(FOut, FReader);
    } else {
        CopyStart(FReader.QualifiedName(), FReader.Attributes());
    }
}

void TSheetCellsWriter::EndElement()
{
    const int depth = FReader.Depth();
    if (depth == 1) {
        CloseStart();
        if (FDimensionAt == std::string::npos) FDimensionAt = FOut.size();
        if (!FSheetDataTaken) {
            FOut += "<" + FPrefix + "sheetData>";
            WriteSheetDataEnd();
        }
    } else if (depth == 2 && FInSheetData) {
        FInSheetData = false;
        if (FNextNewRow <= FLastRow) {
            CloseStart();
            WriteNewRowsBefore(FLastRow + 1);
        }
    } else if (depth == 3 && FInRow) {
        EndRow();
        return;
    } else if (depth == 4 && FInCell) {
        FInCell = false;
    }
    CopyEnd(FReader.QualifiedName());
}

void TSheetCellsWriter::CopyStart(const std::string& QualifiedName, const TAttributes& Attributes)
{
    CloseStart();
    AppendStartTag(*FTarget, QualifiedName, Attributes);
    FStartOpen = true;
}

void TSheetCellsWriter::CopyEnd(const std::string& QualifiedName)
{
    if (FStartOpen) {
        *FTarget += "/>";
        FStartOpen = false;
        return;
    }
    *FTarget += "</" + QualifiedName + ">";
}

void TSheetCellsWriter::CloseStart()
{
    if (!FStartOpen) return;
    *FTarget += '>';
    FStartOpen = false;
}

void TSheetCellsWriter::StartRow()
{
    CloseStart();
    const int row = PlacedRowNumber(FReader.Attribute("r"), FRow);
    WriteNewRowsBefore(row);
    SetRow(row);
    FInRow = true;
    FColumn = 0;
    FRowWritten = FRow >= FNextNewRow && FRow <= FLastRow;
    // A row without its number follows the row before it: rows written before it would move
    // it, so it is written with its number.
    if (!FRowWritten) {
        CopyStart(FReader.QualifiedName(), WithAddress(FReader.Attributes(), FRowNumber));
        return;
    }
    TAttributes attributes = WrittenRowAttributes(FReader.Attributes());
    // Its "spans" may change with its cells: its start is written when its cells are.
    FNextNewRow = FRow + 1;
    FNextNewColumn = 1;
    FRowName = FReader.QualifiedName();
    FRowAttributes = std::move(attributes);
    FRowCells = {};
    FRowBody.clear();
    FTarget = &FRowBody;
}

void TSheetCellsWriter::EndRow()
{
    FInRow = false;
    if (!FRowWritten) {
        CopyEnd(FReader.QualifiedName());
        return;
    }
    WriteNewCellsBefore(static_cast<int>(FColumnLetters.size()) + 1);
    CloseStart();
    FTarget = &FOut;
    for (auto& [name, value] : FRowAttributes)
        if (name == "spans" && !FRowCells.Empty())
            value = std::to_string(FRowCells.Left) + ":" + std::to_string(FRowCells.Right);
    CopyStart(FRowName, FRowAttributes);
    if (FRowBody.empty()) {
        CopyEnd(FRowName);
        return;
    }
    CloseStart();
    FOut += FRowBody;
    CopyEnd(FRowName);
}

void TSheetCellsWriter::StartCell()
{
    FColumn = PlacedColumnNumber(FReader.Attribute("r"), FColumn);
    if (FRowWritten) {
        WriteNewCellsBefore(FColumn);
        if (FColumn == FNextNewColumn && FColumn <= static_cast<int>(FColumnLetters.size())) {
            // A cell the user left as the read gave it stays as the sheet holds it.
            const std::string text = TableText(FColumn);
            if (!Stays(FColumn)) {
                PassRemovedCell();
                WriteLineCell(FColumn, text);
                return;
            }
            if (!FRead || !FRead->Unchanged(FRow, FColumn, text)) {
                TakeRemovedCell(FColumn, text);
                return;
            }
            FNextNewColumn = FColumn + 1;
        }
        FRowCells.Take(FColumn, FRow);
    }
    FExtent.Take(FColumn, FRow);
    FInCell = true;
    FFormulaCell = false;
    // A cell without its address follows the one before it, which the write may leave out.
    CopyStart(FReader.QualifiedName(), WithAddress(FReader.Attributes(), CellRefText(FColumn, FRow)));
}

std::string TSheetCellsWriter::TableText(int ColumnNumber)
{
    std::string text = FCells.Cell(ColumnNumber - 1, FRow - FFirstRow);
    if (FRead) FRead->NoteWritten(FRow, ColumnNumber, text);
    return text;
}

// The cell the table writes over: its style passes to the cell written, and a shared formula
// stored in it to the cells that name it.
void TSheetCellsWriter::TakeRemovedCell(int ColumnNumber, const std::string& Text)
{
    WriteNewCell(ColumnNumber, PassRemovedCell(), Text);
}

TReplacedCell TSheetCellsWriter::PassRemovedCell()
{
    TReplacedCell removed{FReader.Attribute("s"), FReader.Attribute("t") == "b"};
    TAttributes formula;
    std::string formulaText;
    bool inFormula = false;
    for (TXMLPullReader::TToken token;
         (token = FReader.Next()) != TXMLPullReader::TToken::EndElement || FReader.Depth() != 4;) {
        const bool formulaElement = FReader.Depth() == 5 && FReader.Name() == "f";
        if (token == TXMLPullReader::TToken::StartElement && formulaElement) formula = FReader.Attributes();
        if (token != TXMLPullReader::TToken::Text)
            inFormula = token == TXMLPullReader::TToken::StartElement && formulaElement;
        if (token == TXMLPullReader::TToken::Text && inFormula) formulaText += FReader.Text();
    }
    if (AttributeOf(formula, "t") == "shared" && !AttributeOf(formula, "ref").empty() && !formulaText.empty())
        FHandoff.Note(AttributeOf(formula, "si"), formulaText, FRow, FColumn);
    return removed;
}

// A cell of a line the sheet held elsewhere goes as the sheet held it there when the user did
// not change it, else from its text in the style it had there; a cell of a line the sheet
// did not hold goes from its text.
void TSheetCellsWriter::WriteLineCell(int ColumnNumber, const std::string& Text)
{
    const TSheetCellRef from = From(ColumnNumber);
    if (from.Row == FRow && from.Column == ColumnNumber) {
        WriteNewCell(ColumnNumber, {}, Text);
        return;
    }
    const TSheetMovedCells::TCell* moved = FMoved.Find(from.Row, from.Column);
    if (from.Row > 0 && from.Column > 0 && FRead && FRead->Unchanged(from.Row, from.Column, Text)) {
        FNextNewColumn = ColumnNumber + 1;
        if (!moved) return;
        CloseStart();
        TSheetMovedCells::Append(*FTarget, *moved, FColumnLetters[ColumnNumber - 1] + FRowNumber);
        FRowCells.Take(ColumnNumber, FRow);
        return;
    }
    WriteNewCell(ColumnNumber, moved ? TReplacedCell{moved->Style, moved->Type == "b"} : TReplacedCell{}, Text);
}

// A formula that only names a shared one whose cell was written over is written out in full.
void TSheetCellsWriter::StartFormula()
{
    FFormulaCell = true;
    const std::string name = FReader.QualifiedName();
    const TAttributes attributes = FReader.Attributes();
    if (FLineMoves.Any()) {
        WriteFormulaOfMovedLines(name, attributes);
        return;
    }
    const std::string writtenOut = AttributeOf(attributes, "t") == "shared"
                                       ? FHandoff.WrittenOut(AttributeOf(attributes, "si"), FRow, FColumn)
                                       : std::string();
    if (writtenOut.empty()) {
        CopyStart(name, attributes);
        return;
    }
    const TXMLPullReader::TToken next = FReader.Next();
    if (next == TXMLPullReader::TToken::EndElement) {
        CopyStart(name, {});
        CloseStart();
        AppendEscaped(*FTarget, writtenOut, false);
        CopyEnd(name);
        return;
    }
    CopyStart(name, attributes);
    Take(next);
}

// Where lines move, a formula reads the cells it read wherever they go. A filled-down formula
// is written out in full in each of its cells, since the cells it reads no longer lie alike
// from each of them.
void TSheetCellsWriter::WriteFormulaOfMovedLines(const std::string& Name, TAttributes Attributes)
{
    std::string text;
    for (TXMLPullReader::TToken token; (token = FReader.Next()) != TXMLPullReader::TToken::EndElement;)
        if (token == TXMLPullReader::TToken::Text) text += FReader.Text();
    if (AttributeOf(Attributes, "t") == "shared") {
        const std::string index = AttributeOf(Attributes, "si");
        if (!AttributeOf(Attributes, "ref").empty() && !text.empty())
            FHandoff.Note(index, text, FRow, FColumn);
        else if (text.empty())
            text = FHandoff.WrittenOut(index, FRow, FColumn);
        // One that names no formula before it is left as it stands.
        if (!text.empty()) Attributes = WithoutAttributes(std::move(Attributes), {"t", "ref", "si"});
    }
    CopyStart(Name, Attributes);
    CloseStart();
    AppendEscaped(*FTarget, FLineMoves.RenumberedFrom(text, FRow), false);
    CopyEnd(Name);
}

void TSheetCellsWriter::WriteNewRowsBefore(int RowNumber)
{
    for (; FNextNewRow < std::min(RowNumber, FLastRow + 1); ++FNextNewRow) {
        const std::string name = FPrefix + "row";
        SetRow(FNextNewRow);
        AppendStartTag(FOut, name, WrittenRowAttributes({}));
        const size_t start = FOut.size();
        FOut += '>';
        FTarget = &FOut;
        FNextNewColumn = 1;
        WriteNewCellsBefore(static_cast<int>(FColumnLetters.size()) + 1);
        if (FOut.size() == start + 1)
            FOut.replace(start, 1, "/>");
        else
            FOut += "</" + name + ">";
    }
}

// A row written where its line came from elsewhere carries what the row it came from carried
// (hidden, height, style, outline level), as the spreadsheet programs move it with its cells;
// the row of a line inserted since carries nothing.
TAttributes TSheetCellsWriter::WrittenRowAttributes(TAttributes Held) const
{
    const int from = FLineMoves.Any() ? FLineMoves.RowFrom(FRow) : FRow;
    if (from == FRow) return WithAddress(std::move(Held), FRowNumber);
    const TAttributes* moved = from > 0 ? FMoved.FindRow(from) : nullptr;
    return WithAddress(moved ? *moved : TAttributes{}, FRowNumber);
}

void TSheetCellsWriter::WriteNewCellsBefore(int ColumnNumber)
{
    const int last = std::min(ColumnNumber - 1, static_cast<int>(FColumnLetters.size()));
    while (FNextNewColumn <= last)
        WriteLineCell(FNextNewColumn, TableText(FNextNewColumn));
}

// A text that reads as a number is written as one (see StoredNumberOfText), and a truth
// value in a cell that held one as a truth value, so that the sheet's formulas and formats
// take it as the value it is; any other as an inline string.
void TSheetCellsWriter::WriteNewCell(int ColumnNumber, const TReplacedCell& Was, const std::string& Text)
{
    FNextNewColumn = ColumnNumber + 1;
    if (Text.empty()) return;
    CheckSheetText(Text, ColumnNumber, FRow);
    CloseStart();
    std::string& out = *FTarget;
    out += '<';
    out += FPrefix;
    out += "c r=\"";
    out += FColumnLetters[ColumnNumber - 1];
    out += FRowNumber;
    out += '"';
    if (!Was.Style.empty()) {
        out += " s=\"";
        AppendEscaped(out, Was.Style, true);
        out += '"';
    }
    const std::optional<bool> truth = Was.Boolean ? TruthOfText(Text) : std::nullopt;
    if (truth) {
        out += " t=\"b\"><" + FPrefix + "v>" + (*truth ? "1" : "0") + "</" + FPrefix + "v></" + FPrefix + "c>";
        FRowCells.Take(ColumnNumber, FRow);
        return;
    }
    if (const std::optional<std::string> number =
            StoredNumberOfText(Text, std::atoi(Was.Style.c_str()), FFormats)) {
        out += "><" + FPrefix + "v>" + *number + "</" + FPrefix + "v></" + FPrefix + "c>";
        FRowCells.Take(ColumnNumber, FRow);
        return;
    }
    out += " t=\"inlineStr\"><";
    out += FPrefix;
    out += "is><";
    out += FPrefix;
    out += "t xml:space=\"preserve\">";
    AppendEscaped(out, WithXmlForbiddenChars(TExchangeFormat::Workbook, Text), false);
    out += "</";
    out += FPrefix;
    out += "t></";
    out += FPrefix;
    out += "is></";
    out += FPrefix;
    out += "c>";
    FRowCells.Take(ColumnNumber, FRow);
}

void TSheetCellsWriter::WriteSheetDataEnd()
{
    WriteNewRowsBefore(FLastRow + 1);
    FOut += "</" + FPrefix + "sheetData>";
}

// The grid's own sheet records its whole save area as its dimension, empty cells at its
// edges too, and the reader takes the dimension as the sheet's range: an empty first row or
// column, or empty last rows, keep their places and the grid its counts. Written into a
// peer's sheet, the dimension spans its other cells as well.
std::string TSheetCellsWriter::DimensionElement() const
{
    return "<" + FPrefix + "dimension ref=\"" + CellRefText(FExtent.Left, FExtent.Top) + ":" +
           CellRefText(FExtent.Right, FExtent.Bottom) + "\"/>";
}
} // namespace

std::string SheetPartWithCells(const std::string& Part, const std::string& Subject, int FirstRow,
                               const TCellTable& Cells, const TSheetLineMoves& Moves,
                               const TSheetNumberFormats& Formats,
                               TSheetReadRecord* Read)
{
    CheckSheetHolds(FirstRow, Cells);
    // The writer passes the rows once, in the order it finds them: a sheet that keeps them in
    // another order, or a row or cell twice, is put in order first, so that each address the
    // grid writes is replaced, not kept beside the grid's cell for the readers to choose.
    if (SheetRowsInOrder(Part, Subject))
        return TSheetCellsWriter(Part, Subject, FirstRow, Cells, Moves, Formats, Read).Written();
    const std::string ordered = SheetPartInOrder(Part, Subject);
    return TSheetCellsWriter(ordered, Subject, FirstRow, Cells, Moves, Formats, Read).Written();
}
