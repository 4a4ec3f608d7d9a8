#include "grid/exchange/xml/XmlExchange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grid/exchange/CarriedCells.h"
#include "grid/exchange/FileProgress.h"
#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/SavedLines.h"
#include "grid/exchange/TextFileRead.h"
#include "grid/exchange/office/OfficeEscapes.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/RowIndex.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/xml/XMLDoc.h"

namespace {
enum class TXmlByteEncoding { Utf8, Utf16, Latin1, Ascii };

TXmlByteEncoding XmlByteEncoding(const std::string& Name)
{
    const std::string name = UpperCase(Trim(Name));
    if (name == "UTF-8" || name == "UTF8") return TXmlByteEncoding::Utf8;
    if (name == "UTF-16" || name == "UTF16") return TXmlByteEncoding::Utf16;
    if (name == "ISO-8859-1" || name == "ISO8859-1" || name == "LATIN1" || name == "LATIN-1")
        return TXmlByteEncoding::Latin1;
    return TXmlByteEncoding::Ascii;
}


const char* const kFieldPrefix = "FIELD";
const char* const kEmptyCellText = "\"\"";
const char* const kEmptyCellMark = "&quot;&quot;";
const char* const kDollarAmpersand = "$amp;";
// The counts of the save area, attributes of the list element.
const char* const kFieldsCount = "fields";
const char* const kRecordsCount = "records";
constexpr int kMaxRecordedFields = 100000;

// "FIELD12" gives 12; anything else -1.
int FieldNumber(const std::string& Name)
{
    const size_t prefix = std::char_traits<char>::length(kFieldPrefix);
    if (Name.size() <= prefix || Name.size() > prefix + 6 || Name.compare(0, prefix, kFieldPrefix) != 0) return -1;
    int number = 0;
    for (size_t i = prefix; i < Name.size(); ++i) {
        if (Name[i] < '0' || Name[i] > '9') return -1;
        number = number * 10 + (Name[i] - '0');
    }
    return number;
}

bool IsSpaceOnlyText(const TXMLNode& Node)
{
    if (!Node || Node.NodeType() != TXMLNodeType::ntText) return false;
    const std::string text = Node.Text();
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

int ChildCount(const TXMLNode& Node)
{
    int count = 0;
    for (TXMLNode child = Node.FirstChild(); child; child = child.NextSibling()) ++count;
    return count;
}
} // namespace

std::string EncodeXmlFileText(const std::string& Utf8Text, const std::string& EncodingName)
{
    const TXmlByteEncoding encoding = XmlByteEncoding(EncodingName);
    if (encoding == TXmlByteEncoding::Utf8) return Utf8Text;
    if (encoding == TXmlByteEncoding::Utf16) return "\xFF\xFE" + Utf8ToUtf16Le(Utf8Text);
    std::string bytes;
    bytes.reserve(Utf8Text.size());
    const char32_t lastByte = encoding == TXmlByteEncoding::Latin1 ? 0xFF : 0x7F;
    for (char32_t c : utf8::Decode(Utf8Text)) {
        if (c <= lastByte)
            bytes += static_cast<char>(c);
        else
            bytes += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
    return bytes;
}

// Besides what XML forbids, two texts of the grid's own would read back as something else:
// "$amp;", which the grid's older files wrote for an ampersand, and two double quotes, which
// stand for an empty cell. Their first character goes as an escape of the format's own, which
// the reader undoes after it has read those marks.
std::string EscapeXmlCellText(const std::string& Text)
{
    std::string marked = WithXmlForbiddenChars(TExchangeFormat::Xml, Text);
    if (marked == kEmptyCellText) marked.replace(0, 1, OfficeEscape('"'));
    if (marked.find(kDollarAmpersand) != std::string::npos)
        marked = StringReplace(marked, kDollarAmpersand, OfficeEscape('$') + (kDollarAmpersand + 1), rfReplaceAll);
    std::string escaped;
    escaped.reserve(marked.size());
    for (char c : marked) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeXmlCellText(const std::string& Text, bool QuoteEmptyCells)
{
    if (QuoteEmptyCells && Text == kEmptyCellText) return {};
    const bool dollarEscapes = Text.find(kDollarAmpersand) != std::string::npos;
    // A file's bytes may be no UTF-8, and an escape may name a lone surrogate: the cell gets
    // valid UTF-8 either way.
    return utf8::Repaired(XmlForbiddenCharsRead(TExchangeFormat::Xml, dollarEscapes ? StringReplace(Text, kDollarAmpersand, "&", rfReplaceAll) : Text));
}

namespace {

// Writes the save area as a list of records.
class TXmlGridWriter {
public:
    TXmlGridWriter(TExchangeCells& Cells, const TXmlSettings& Settings, const TSavedLines& Lines)
        : FCells(Cells), FSettings(Settings), FLines(Lines)
    {
    }
    void Save(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
              const TStringList* FieldDescr, bool ExportEmptyCells);

private:
    std::string FieldName(int Index, const TStringList* FieldDescr) const;

    TExchangeCells& FCells;
    const TXmlSettings& FSettings;
    const TSavedLines& FLines;
};

// Reads an XML file into the grid by walking its tree.
class TXmlGridReader {
public:
    TXmlGridReader(TExchangeCells& Cells, const TXmlSettings& Settings, bool LevelToRow, bool LoadFieldDescr);
    void Load(const std::string& FileName);

private:
    void TakeRecordedCounts(const TXMLNode& List, int Records);
    void WalkRecord(const TXMLNode& Record, bool FirstRecord);
    void Walk(const TXMLNode& Record);
    void LoadAttributes(const TXMLNode& Node);
    void LoadField(const TXMLNode& Node, bool UnderRecord);
    // The place of a field element in its record: its own number for FIELDn, the place whose
    // column's header is its name when headers are read, or the next place; so that fields
    // left out on writing still land in their own columns.
    int FieldInRecord(const TXMLNode& Node, bool UnderRecord) const;
    // A Field is a saved column as the file counts it: over the shown columns, or over every
    // column with SaveHiddenCells, as SavedRealCol takes it.
    void EnsureCell(int Field, TDisplRow ADisplRow);
    void NameHeader(int Field, const std::string& Name);
    void Store(int Field, TDisplRow ADisplRow, const std::string& Text);

    TExchangeCells& FCells;
    const bool FQuoteEmptyCells, FLevelToRow, FLoadFieldDescr, FHeadersInRowZero;
    int FFirstCol = 0, FHighestCol = 0;
    TDisplRow FFirstRow{0}, FHighestRow{0};
    int FColumn = 0, FRow = 0, FLevel = 1;
};

// ---- writing ----

std::string TXmlGridWriter::FieldName(int Index, const TStringList* FieldDescr) const
{
    if (FieldDescr && Index < FieldDescr->Count()) return (*FieldDescr)[Index];
    return kFieldPrefix + std::to_string(Index);
}

void TXmlGridWriter::Save(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                          const TStringList* FieldDescr, bool ExportEmptyCells)
{
    const char* const eol = "\r\n";
    std::string text = "<?xml version=\"1.0\" encoding=\"" + FSettings.Encoding + "\" ?>" + eol;
    const TSavedLines& lines = FLines;
    const std::vector<TSavedRow>& rows = lines.Rows();
    const int records = static_cast<int>(rows.size());
    text += "<" + ListDescr + " " + kFieldsCount + "=\"" + std::to_string(lines.FieldCount()) + "\" " + kRecordsCount +
            "=\"" + std::to_string(records) + "\">" + eol;
    FCells.ExportNotification(0, FCells.SaveStartRow());
    TFileProgress progress(FCells.FileProgressReport());
    for (int i = 0; i < records; ++i) {
        const TSavedRow& r = rows[static_cast<size_t>(i)];
        if (r.Shown) FCells.ExportNotification(5, r.Shown->Index());
        text += "<" + RecordDescr + ">" + eol;
        for (int f = 0; f < lines.FieldCount(); ++f) {
            const std::optional<TRealCol> col = lines.FieldCol(f);
            if (col && r.Shown && FCells.IsMergedNonBaseCell(col->Index(), r.Shown->Index())) continue;
            const std::string cell = lines.Text(f, r);
            if (cell.empty() && !ExportEmptyCells) continue;
            const std::string name = FieldName(f, FieldDescr);
            text += "<" + name + ">" + (cell.empty() && FSettings.QuoteEmptyCells ? kEmptyCellMark : EscapeXmlCellText(cell)) +
                    "</" + name + ">" + eol;
        }
        text += "</" + RecordDescr + ">" + eol;
        // Counted from the first saved row, so that fixed rows above it never push it past 100.
        progress.Report(i, records - 1);
    }
    text += "</" + ListDescr + ">" + eol;
    try {
        WriteFileBytes(FileName, EncodeXmlFileText(text, FSettings.Encoding));
    } catch (const EInOutError& e) {
        throw EExtGridError("Cannot Create file " + FileName + " (" + e.Message() + ")");
    }
    FCells.ExportNotification(2, -1);
}

// ---- reading ----

TXmlGridReader::TXmlGridReader(TExchangeCells& Cells, const TXmlSettings& Settings, bool LevelToRow,
                               bool LoadFieldDescr)
    : FCells(Cells),
      FQuoteEmptyCells(Settings.QuoteEmptyCells),
      FLevelToRow(LevelToRow),
      FLoadFieldDescr(LoadFieldDescr),
      FHeadersInRowZero(Settings.HeadersInRowZero)
{
}

void TXmlGridReader::Load(const std::string& FileName)
{
    if (!FileExists(FileName)) throw EExtGridError("XML file not found");
    TXMLDocument document;
    // A cell of blanks, tabs or line feeds only is a text like any other.
    document.KeepSpaceOnlyText(true);
    try {
        document.LoadFromFile(FileName);
    } catch (const EXMLDocError& e) {
        throw EExtGridError("XMLDOM Parsing error: " + e.Message());
    }
    FCells.ContentsReplaced();
    FFirstCol = FCells.SaveStartCol();
    FFirstRow = TDisplRow((!FHeadersInRowZero || FLoadFieldDescr) ? FCells.FixedRows() : 0);
    FHighestCol = FFirstCol;
    // A list without records reads no row: the grid keeps the rows before the first read one.
    FHighestRow = FFirstRow - 1;
    FRow = 0;
    const TUpdateScope update(FCells);
    // Only the saved columns are the file's: the fixed right columns that it leaves out keep
    // their cells.
    EmptyCarriedCells(FCells, FFirstRow, FFirstCol, std::min(FCells.SaveEndColWithHidden(), FCells.SavedColLimit() - 1),
                      [this](int Field) { return TRealCol(FCells.SavedRealCol(Field)); });
    const TXMLNode list = document.DocumentElement();
    int records = 0;
    for (TXMLNode record = list.FirstChild(); record; record = record.NextSibling()) {
        WalkRecord(record, records == 0);
        ++records;
    }
    if (!FLevelToRow) TakeRecordedCounts(list, records);
    // Columns and rows the save area leaves out at the end (fixed right columns and footers
    // without SaveFixedCells) stay after the read ones, and with SaveHiddenCells the field
    // numbers count the hidden columns, which stay out of the shown count: a file the grid
    // wrote reads back into its place.
    FCells.SetSaveAreaColCount(FHighestCol + 1);
    FCells.SetSaveAreaRowCount(FHighestRow.Index() + 1);
    FCells.ColumnsChanged();
}

// A file the grid wrote records how many fields and records it holds, as its empty last
// columns and rows carry no text to count: the fixed footers after them stay footers. A
// count is taken only as far as the file bears it out, never more records than it holds.
void TXmlGridReader::TakeRecordedCounts(const TXMLNode& List, int Records)
{
    int fields = 0, recorded = 0;
    if (TryStrToInt(List.Attribute(kFieldsCount), fields) && fields > 0 && fields <= kMaxRecordedFields)
        FHighestCol = std::max(FHighestCol, FFirstCol + fields - 1);
    if (TryStrToInt(List.Attribute(kRecordsCount), recorded) && recorded > 0)
        FHighestRow = std::max(FHighestRow, FFirstRow + std::min(recorded, Records) - 1);
}

void TXmlGridReader::WalkRecord(const TXMLNode& Record, bool FirstRecord)
{
    FColumn = 0;
    FLevel = 1;
    if (FLevelToRow && FirstRecord && Record.Attributes().empty()) FRow = -1;
    Walk(Record);
    if (!FLevelToRow) ++FRow;
}

// Nodes are visited in document order from an explicit stack: every node is handled before
// its children and nothing after them, and no nesting depth can exhaust the call stack.
void TXmlGridReader::Walk(const TXMLNode& Record)
{
    struct TVisit {
        TXMLNode Node;
        int Depth;  // 0 for the record itself
    };
    std::vector<TVisit> pending{{Record, 0}};
    while (!pending.empty()) {
        const TVisit visit = pending.back();
        pending.pop_back();
        const TXMLNode& node = visit.Node;
        bool rowAdvanced = false;
        if (node.NodeType() == TXMLNodeType::ntElement) {
            const bool hadAttributes = !node.Attributes().empty();
            LoadAttributes(node);
            if (FLevelToRow && hadAttributes) {
                ++FRow;
                FColumn = FLevel;
                rowAdvanced = true;
            }
        }
        // The line end between a record's tags is no field: a record of blanks alone is empty.
        const bool spaceOnlyRecord = visit.Depth == 0 && IsSpaceOnlyText(node.FirstChild()) &&
                                     !node.FirstChild().NextSibling();
        const int children = spaceOnlyRecord ? 0 : ChildCount(node);
        // A record the grid wrote with one field left (the others empty and left out) holds
        // that field, not a text: read as a text, the field would lose its column.
        const bool oneFieldRecord = visit.Depth == 0 && !FLevelToRow && children == 1 &&
                                    node.FirstChild().NodeType() == TXMLNodeType::ntElement;
        if (children > 1 || oneFieldRecord) {
            if (FLevelToRow && !rowAdvanced) {
                ++FRow;
                FColumn = 0;
            }
            ++FLevel;
            const size_t at = pending.size();
            for (TXMLNode child = node.FirstChild(); child; child = child.NextSibling())
                pending.push_back({child, visit.Depth + 1});
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(at), pending.end());
        } else if (children == 0) {
            const int field = FFirstCol + FColumn;
            const TDisplRow row = FFirstRow + FRow;
            // A field with no text never widens the grid, and never writes outside it.
            if (field < FCells.SavedColLimit() && row >= TDisplRow(0) && row < TDisplRow(FCells.RowCount()))
                FCells.LoadCell(FCells.SavedRealCol(field), row.Index(), "");
            ++FColumn;
        } else {
            LoadField(node, visit.Depth == 1);
        }
    }
}

void TXmlGridReader::LoadAttributes(const TXMLNode& Node)
{
    for (const auto& [name, value] : Node.Attributes()) {
        const int field = FFirstCol + FColumn;
        const TDisplRow row = FFirstRow + FRow;
        EnsureCell(field, row);
        if (FHeadersInRowZero) NameHeader(field, name);
        Store(field, row, UnescapeXmlCellText(value, false));
        ++FColumn;
    }
}

void TXmlGridReader::LoadField(const TXMLNode& Node, bool UnderRecord)
{
    FColumn = FieldInRecord(Node, UnderRecord);
    const int field = FFirstCol + FColumn;
    const TDisplRow row = FFirstRow + FRow;
    EnsureCell(field, row);
    if (FLoadFieldDescr && FHeadersInRowZero) NameHeader(field, Node.NodeName());
    Store(field, row, UnescapeXmlCellText(Node.InnerText(), FQuoteEmptyCells));
    ++FColumn;
}

int TXmlGridReader::FieldInRecord(const TXMLNode& Node, bool UnderRecord) const
{
    if (!UnderRecord || FLevelToRow) return FColumn;
    // Fields written after a left-out empty cell skip its column; never back over a filled one.
    const int number = FieldNumber(Node.NodeName());
    if (number >= 0) return std::max(FColumn, number);
    if (FLoadFieldDescr && FHeadersInRowZero)
        for (int c = FFirstCol + FColumn; c < FCells.SavedColLimit(); ++c)
            if (FCells.Cells(FCells.SavedRealCol(c), 0) == Node.NodeName()) return c - FFirstCol;
    return FColumn;
}

void TXmlGridReader::EnsureCell(int Field, TDisplRow ADisplRow)
{
    // Rows grow a thousand at a time, so that a long file is not read in quadratic time; the
    // grid takes its final size when the read ends.
    constexpr int kRowGrowth = 1000;
    const int limit = FCells.SavedColLimit();
    if (Field >= limit) FCells.SetColCount(FCells.ColCount() + Field + 1 - limit);
    const int row = ADisplRow.Index();
    if (row >= FCells.RowCount()) FCells.SetRowCount(std::max(row + 1, FCells.RowCount() + kRowGrowth));
}

void TXmlGridReader::NameHeader(int Field, const std::string& Name)
{
    const int col = FCells.SavedRealCol(Field);
    if (FCells.Cells(col, 0).empty()) FCells.LoadCell(col, 0, Name);
}

void TXmlGridReader::Store(int Field, TDisplRow ADisplRow, const std::string& Text)
{
    if (ADisplRow < TDisplRow(0)) return;
    FCells.LoadCell(FCells.SavedRealCol(Field), ADisplRow.Index(), Text);
    FHighestCol = std::max(FHighestCol, Field);
    FHighestRow = std::max(FHighestRow, ADisplRow);
}

} // namespace

void TXmlFilter::Save(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                      const TStringList* FieldDescr, bool ExportEmptyCells)
{
    const TSavedLines lines = FFileRead.LinesSaved(FCells, FileName);
    TXmlGridWriter(FCells, FSettings, lines)
        .Save(FileName, ListDescr, RecordDescr, FieldDescr, ExportEmptyCells);
    FFileRead.Wrote(FileName, lines);
}

void TXmlFilter::Load(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr)
{
    TXmlGridReader(FCells, FSettings, LevelToRow, LoadFieldDescr).Load(FileName);
    FFileRead.Read(FileName, {}, SaveAreaColumns(FCells));
}
