#include "grid/exchange/office/XlsxWorkbook.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/NamesReadingSheet.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetCellsWriter.h"
#include "grid/exchange/office/SheetDateTexts.h"
#include "grid/exchange/office/SheetFormulaResults.h"
#include "grid/exchange/office/SheetGridCost.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "grid/exchange/office/SheetNoteParts.h"
#include "grid/exchange/office/SheetNumbers.h"
#include "grid/exchange/office/SheetTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLPullReader.h"

namespace {
const char* const SpreadsheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RelationNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const PackageRelationNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const WorksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const WorksheetContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

const char* const NewContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
const char* const NewPackageRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* const NewWorkbookRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";
const char* const NewWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets/></workbook>";
const char* const NewStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
    "builtinId=\"0\"/></cellStyles></styleSheet>";

std::string WorkbookXmlPart(const char* Xml)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") + Xml;
}

// What a sheet's cells refer to: the workbook's shared strings and its number formats.
struct TSheetReadContext {
    std::vector<std::string> SharedStrings;
    TSheetNumberFormats Formats;
};

// The days from 30 December 1899 to 1 January 1904.
constexpr double k1904DateBase = 1462;

// A shared string's index: digits naming one of the strings, read with a range check, since
// a number past the largest int would wrap to another string.
const std::string& SharedString(const std::vector<std::string>& Strings, const std::string& Index)
{
    size_t index = 0;
    const bool digits = !Index.empty() && Index.size() <= 10 &&
                        std::all_of(Index.begin(), Index.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) index = static_cast<size_t>(std::stoull(Index));
    if (!digits || index >= Strings.size()) throw EXMLDocError("Shared string " + Index + " is missing");
    return Strings[index];
}

// A cell element as it is read: its attributes, and the texts of its value and inline string.
struct TCellRead {
    std::string Type, Style;
    std::string Value;  // of its "v"
    std::string Inline; // of its "is", still escaped
    bool HasValue = false, HasInline = false;
};

// The value of a cell as text; false for a cell without a value or with an error value.
bool CellValueText(const TCellRead& Cell, const TSheetReadContext& Context, std::string& Text)
{
    if (Cell.Type == "inlineStr") {
        Text = XmlForbiddenCharsRead(TExchangeFormat::Workbook, Cell.Inline);
        return Cell.HasInline;
    }
    if (!Cell.HasValue || Cell.Type == "e") return false;
    const std::string& raw = Cell.Value;
    if (Cell.Type == "s") {
        Text = SharedString(Context.SharedStrings, raw);
    } else if (Cell.Type == "b") {
        Text = raw == "1" ? "True" : "False";
    } else if (Cell.Type == "str") {
        Text = XmlForbiddenCharsRead(TExchangeFormat::Workbook, raw);
    } else {
        char* end = nullptr;
        const double number = std::strtod(raw.c_str(), &end);
        const bool isNumber = end && *end == '\0' && !raw.empty();
        const bool isDate = isNumber && Context.Formats.Styles.IsDate(std::atoi(Cell.Style.c_str()));
        Text = isDate     ? DateTimeCellText(number + Context.Formats.DateBase)
               : isNumber ? SheetNumberText(number)
                          : raw;
    }
    return true;
}

// The names of the elements open at the token just read, by depth from 1, as deep as the
// parts' own elements go: a string's run text lies at depth 7 of a sheet.
class TOpenPartElements {
public:
    static constexpr int kDepth = 8;
    void Take(const TXMLPullReader& Reader)
    {
        if (Reader.Depth() <= kDepth) FNames[Reader.Depth()] = Reader.Name();
    }
    // Whether the element at Depth is named Name, counted from the deepest.
    bool Is(int Depth, const char* Name) const { return Depth <= kDepth && FNames[Depth] == Name; }
    // A string's text: its "t" at Depth, below String, or in a run just below String.
    bool IsStringText(int Depth, int String) const
    {
        return Is(Depth, "t") && (Depth == String + 1 || (Depth == String + 2 && Is(String + 1, "r")));
    }

private:
    std::string FNames[kDepth + 1];
};

// The sheet's cells and shared strings are priced as they are read, by what the grid will
// hold (a row up to its last cell, and each text) and by what the values take until the
// grid holds them: a sheet the grid could not hold is refused before it is read whole, and
// an ordinary sheet of millions of short cells is read. A shared string is a few bytes in
// the sheet for each cell that names it, and each of them takes its whole text, so the
// values are bounded apart from the parts' texts.
class TSheetValuesSize {
public:
    void AddCell(int RowNumber, int ColumnNumber, size_t TextBytes)
    {
        if (RowNumber != FRow) {
            FGrid.AddRow(0);
            FRow = RowNumber;
            FRowCells = 0;
        }
        if (ColumnNumber > FRowCells) {
            FGrid.AddCells(ColumnNumber - FRowCells);
            FRowCells = ColumnNumber;
        }
        FGrid.AddText(TextBytes);
        Add(kValueSize + TextBytes);
    }
    void AddSharedString(uint64_t TextBytes) { Add(kValueSize + TextBytes); }

private:
    // A value's record beside its text, until the grid takes it.
    static constexpr uint64_t kValueSize = 80;
    void Add(uint64_t Bytes)
    {
        FValues += Bytes;
        if (FValues + FGrid.Bytes() > TSheetGridCost::kMaxBytes)
            throw EPackageTooLarge("The workbook is too large to read: its sheet would take more than the " +
                                   std::to_string(TSheetGridCost::kMaxBytes >> 20) +
                                   " MiB of memory a sheet may take in the grid and on its way there");
    }

    TSheetGridCost FGrid;
    uint64_t FValues = 0;
    int FRow = 0, FRowCells = 0;
};

// A workbook whose parts would unpack to more than a package may give is too large to read:
// the parts are asked for together, so that it is refused before any of them is unpacked.
void UnpackWorkbookParts(const TOfficePackage& Package, const std::vector<std::string>& Parts)
{
    try {
        Package.UnpackParts(Parts);
    } catch (const EZipEntryTooLarge& e) {
        throw EPackageTooLarge("The workbook is too large to read: " + e.Message());
    }
}

std::string UnusedName(const std::string& Prefix, const std::string& Suffix,
                       const std::function<bool(const std::string&)>& Taken)
{
    for (int n = 1;; ++n)
        if (!Taken(Prefix + std::to_string(n) + Suffix)) return Prefix + std::to_string(n) + Suffix;
}
} // namespace

TXlsxWorkbook::TXlsxWorkbook()
    : FPackage({{"[Content_Types].xml", WorkbookXmlPart(NewContentTypes)},
                {"_rels/.rels", WorkbookXmlPart(NewPackageRelations)},
                {"xl/workbook.xml", WorkbookXmlPart(NewWorkbook)},
                {"xl/_rels/workbook.xml.rels", WorkbookXmlPart(NewWorkbookRelations)},
                {"xl/styles.xml", WorkbookXmlPart(NewStyles)}}),
      FWorkbookPart("xl/workbook.xml")
{
}

TXlsxWorkbook TXlsxWorkbook::LoadFromFile(const std::string& FileName)
{
    TXlsxWorkbook book;
    book.FPackage = TOfficePackage::LoadFromFile(FileName, "Excel 97-2003 workbook (.xls)");
    UnpackWorkbookParts(book.FPackage, {"_rels/.rels"});
    book.FWorkbookPart = book.FPackage.MainPart();
    if (book.FWorkbookPart.empty()) throw EXMLDocError("\"" + FileName + "\" holds no workbook");
    UnpackWorkbookParts(book.FPackage,
                        {book.FWorkbookPart, TOfficePackage::RelationsPartOf(book.FWorkbookPart)});
    book.ReadWorkbookPart();
    return book;
}

void TXlsxWorkbook::ReadWorkbookPart()
{
    TXMLDocument doc;
    FPackage.ReadPart(FWorkbookPart, doc);
    const std::vector<TPackageRelation> relations = FPackage.Relations(FWorkbookPart);
    FSheets.clear();
    for (const TXMLNode& sheet :
         PartChildElements(PartFirstChild(doc.DocumentElement(), "sheets"), "sheet")) {
        const std::string id = sheet.Attribute("r:id");
        const auto rel = std::find_if(relations.begin(), relations.end(),
                                      [&](const TPackageRelation& r) { return r.Id == id; });
        const bool found = rel != relations.end();
        FSheets.push_back(
            {sheet.Attribute("name"), found ? rel->Target : "", found && rel->Type == WorksheetType, {}});
    }
    for (const TXMLNode& name : PartChildElements(PartFirstChild(doc.DocumentElement(), "definedNames"), "definedName")) {
        const std::string ref = name.Text();
        const int sheet = std::atoi(name.Attribute("localSheetId").c_str());
        if (name.Attribute("name") == kGridAreaName && sheet >= 0 && sheet < SheetCount() && ref.find('!') != std::string::npos)
            FSheets[sheet].GridArea = DimensionExtent(ref.substr(ref.rfind('!') + 1));
    }
    const std::string date1904 = PartFirstChild(doc.DocumentElement(), "workbookPr").Attribute("date1904");
    FDate1904 = date1904 == "1" || date1904 == "true";
    const TXMLNode view = PartFirstChild(PartFirstChild(doc.DocumentElement(), "bookViews"), "workbookView");
    FActiveSheet =
        std::clamp(std::atoi(view.Attribute("activeTab").c_str()), 0, std::max(SheetCount() - 1, 0));
}

int TXlsxWorkbook::FindSheet(const std::string& Name) const
{
    // The spreadsheet programs take names alike when they differ only in case, and rename a
    // second sheet of such a name.
    const std::string upper = AnsiUpperCase(Name);
    for (int i = SheetCount() - 1; i >= 0; --i)
        if (AnsiUpperCase(FSheets[i].Name) == upper) return i;
    return -1;
}

int TXlsxWorkbook::AddSheet(const std::string& Name)
{
    const std::string folder = FWorkbookPart.substr(0, FWorkbookPart.rfind('/') + 1);
    const std::string fileName = UnusedName(
        "worksheets/sheet", ".xml", [&](const std::string& n) { return FPackage.HasPart(folder + n); });
    const std::string part = folder + fileName;
    const std::vector<TPackageRelation> relations = FPackage.Relations(FWorkbookPart);
    const std::string relId = UnusedName("rId", "", [&](const std::string& id) {
        return std::any_of(relations.begin(), relations.end(),
                           [&](const TPackageRelation& r) { return r.Id == id; });
    });

    TXMLDocument rels;
    const std::string relsPart = TOfficePackage::RelationsPartOf(FWorkbookPart);
    if (FPackage.HasPart(relsPart))
        FPackage.ReadPart(relsPart, rels);
    else
        rels.AddChild("Relationships").SetAttribute("xmlns", PackageRelationNs);
    TXMLNode rel = rels.DocumentElement().AddChild("Relationship");
    rel.SetAttribute("Id", relId);
    rel.SetAttribute("Type", WorksheetType);
    rel.SetAttribute("Target", fileName);
    FPackage.WritePart(relsPart, rels);

    TXMLDocument types;
    FPackage.ReadPart("[Content_Types].xml", types);
    TXMLNode type = types.DocumentElement().AddChild("Override");
    type.SetAttribute("PartName", "/" + part);
    type.SetAttribute("ContentType", WorksheetContentType);
    FPackage.WritePart("[Content_Types].xml", types);

    TXMLDocument book;
    FPackage.ReadPart(FWorkbookPart, book);
    TXMLNode sheets = PartFirstChild(book.DocumentElement(), "sheets");
    if (!sheets) sheets = book.DocumentElement().AddChild("sheets");
    int sheetId = 0;
    for (const TXMLNode& sheet : PartChildElements(sheets, "sheet"))
        sheetId = std::max(sheetId, std::atoi(sheet.Attribute("sheetId").c_str()));
    TXMLNode sheet = sheets.AddChild("sheet");
    sheet.SetAttribute("name", Name);
    sheet.SetAttribute("sheetId", std::to_string(sheetId + 1));
    if (!book.DocumentElement().HasAttribute("xmlns:r")) sheet.SetAttribute("xmlns:r", RelationNs);
    sheet.SetAttribute("r:id", relId);
    FPackage.WritePart(FWorkbookPart, book);

    TXMLDocument worksheet;
    TXMLNode root = worksheet.AddChild("worksheet");
    root.SetAttribute("xmlns", SpreadsheetNs);
    root.AddChild("sheetData");
    FPackage.WritePart(part, worksheet);

    FSheets.push_back({Name, part, true, {}});
    return SheetCount() - 1;
}

namespace {
// Read as a stream, as the sheet is: a workbook of a million cells has as many strings.
std::vector<std::string> ReadSharedStrings(const TOfficePackage& Package, const std::string& Part,
                                           TSheetValuesSize& Size)
{
    std::vector<std::string> strings;
    if (Part.empty() || !Package.HasPart(Part)) return strings;
    TXMLPullReader reader(Package.ReadText(Part), "The part " + Part, TOfficePackage::kMaxStreamDepth);
    TOpenPartElements open;
    std::string text;
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        if (token == TXMLPullReader::TToken::StartElement) {
            open.Take(reader);
            if (reader.Depth() == 2 && reader.Name() == "si") text.clear();
        } else if (token == TXMLPullReader::TToken::Text) {
            if (open.Is(2, "si") && open.IsStringText(reader.Depth(), 2)) text += reader.Text();
        } else if (reader.Depth() == 2 && reader.Name() == "si") {
            Size.AddSharedString(text.size());
            strings.push_back(XmlForbiddenCharsRead(TExchangeFormat::Workbook, text));
        }
    }
    return strings;
}
} // namespace

// The sheet's part is read as a stream, element by element, and only its values are kept:
// its tree would take ten times its text, and a sheet of a million cells is ordinary.
TSheetValues TXlsxWorkbook::ReadSheet(int Index) const
{
    const std::string stylesPart = FPackage.RelatedPart(FWorkbookPart, "styles");
    const std::string stringsPart = FPackage.RelatedPart(FWorkbookPart, "sharedStrings");
    UnpackWorkbookParts(FPackage, {FSheets[Index].Part, stringsPart, stylesPart});
    TSheetValuesSize size;
    const TSheetReadContext context{ReadSharedStrings(FPackage, stringsPart, size), NumberFormats()};
    TXMLPullReader reader(FPackage.ReadText(FSheets[Index].Part), "The part " + FSheets[Index].Part,
                          TOfficePackage::kMaxStreamDepth);
    TOpenPartElements open;
    TSheetValues values;
    TSheetExtent dimension;
    int sheetData = 0, row = 0, column = 0;
    TCellRead cell;
    // Only the first sheet data holds cells, as a reader of the sheet's tree finds them.
    const auto inCells = [&] { return sheetData == 1 && open.Is(2, "sheetData") && open.Is(3, "row"); };
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const int depth = reader.Depth();
        if (token == TXMLPullReader::TToken::StartElement) {
            open.Take(reader);
            if (depth == 2 && reader.Name() == "dimension" && dimension.Empty()) {
                dimension = DimensionExtent(reader.Attribute("ref"));
            } else if (depth == 2 && reader.Name() == "sheetData") {
                ++sheetData;
            } else if (depth == 3 && sheetData == 1 && open.Is(2, "sheetData") && reader.Name() == "row") {
                row = PlacedRowNumber(reader.Attribute("r"), row);
                column = 0;
            } else if (depth == 4 && inCells() && reader.Name() == "c") {
                column = PlacedColumnNumber(reader.Attribute("r"), column);
                cell = {reader.Attribute("t"), reader.Attribute("s"), "", "", false, false};
            } else if (depth == 5 && inCells() && open.Is(4, "c")) {
                cell.HasValue |= reader.Name() == "v";
                cell.HasInline |= reader.Name() == "is";
            }
        } else if (token == TXMLPullReader::TToken::Text) {
            if (depth == 5 && inCells() && open.Is(4, "c") && open.Is(5, "v")) cell.Value += reader.Text();
            if (inCells() && open.Is(4, "c") && open.Is(5, "is") && open.IsStringText(depth, 5))
                cell.Inline += reader.Text();
        } else if (depth == 4 && inCells() && reader.Name() == "c") {
            std::string text;
            if (!CellValueText(cell, context, text)) continue;
            size.AddCell(row, column, text.size());
            values.Cells.insert_or_assign(values.Cells.end(), {row, column}, std::move(text));
            values.Right = std::max(values.Right, column);
            values.Bottom = std::max(values.Bottom, row);
        }
    }
    // The area the grid wrote is a dimension that a peer's save keeps.
    values.DimensionRight = std::max(dimension.Right, FSheets[Index].GridArea.Right);
    values.DimensionBottom = std::max(dimension.Bottom, FSheets[Index].GridArea.Bottom);
    return values;
}

size_t TXlsxWorkbook::SheetMark(int Index) const
{
    UnpackWorkbookParts(FPackage, {FSheets[Index].Part});
    return std::hash<std::string>{}(FPackage.ReadText(FSheets[Index].Part));
}

TSheetNumberFormats TXlsxWorkbook::NumberFormats() const
{
    TSheetNumberFormats formats{{}, FDate1904 ? k1904DateBase : 0};
    const std::string stylesPart = FPackage.RelatedPart(FWorkbookPart, "styles");
    UnpackWorkbookParts(FPackage, {stylesPart});
    if (!stylesPart.empty() && FPackage.HasPart(stylesPart)) {
        TXMLDocument styles;
        FPackage.ReadPart(stylesPart, styles);
        formats.Styles = TSheetNumberStyles(styles);
    }
    return formats;
}

// Read as a stream up to the sheet's cells, which come after its views: the sheet may be large.
int TXlsxWorkbook::ActiveRow(int Index) const
{
    const std::string& part = FSheets[Index].Part;
    UnpackWorkbookParts(FPackage, {part});
    TXMLPullReader reader(FPackage.ReadText(part), "The part " + part, TOfficePackage::kMaxStreamDepth);
    TOpenPartElements open;
    // The first selection of the first view, as a reader of the sheet's tree finds it.
    int views = 0, view = 0;
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        if (token != TXMLPullReader::TToken::StartElement) continue;
        open.Take(reader);
        const int depth = reader.Depth();
        if (depth == 2 && reader.Name() == "sheetData") break;
        if (depth == 2 && reader.Name() == "sheetViews") ++views;
        if (depth == 3 && views == 1 && open.Is(2, "sheetViews") && reader.Name() == "sheetView") ++view;
        if (depth == 4 && view == 1 && open.Is(3, "sheetView") && reader.Name() == "selection") {
            TSheetCellRef ref;
            return ParseCellRef(reader.Attribute("activeCell"), ref) && ref.Row > 0 ? ref.Row : 1;
        }
    }
    return 1;
}

namespace {
// A sheet's name as a formula names it: quoted, its quotes doubled.
std::string QuotedSheetName(const std::string& Name)
{
    std::string quoted = "'";
    for (const char c : Name)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

void TXlsxWorkbook::WriteCells(int Index, int FirstRow, const TCellTable& Cells, TSheetReadRecord* Read)
{
    const std::string& part = FSheets[Index].Part;
    UnpackWorkbookParts(FPackage, {part});
    const TSheetLineMoves moves(Cells, FirstRow, FSheets[Index].Name);
    FPackage.WriteText(part, SheetPartWithCells(FPackage.ReadText(part), "The part " + part, FirstRow, Cells, moves,
                                                NumberFormats(), Read));
    TSheetNoteParts(FPackage, part).Follow(moves);
    const std::vector<std::string> tables = SheetTableParts(FPackage, part);
    UnpackWorkbookParts(FPackage, tables);
    for (const std::string& table : tables)
        MoveTableLines(FPackage, table, moves);
    TXMLDocument book;
    FPackage.ReadPart(FWorkbookPart, book);
    // Read before the names follow the lines moved: a name whose cells are all gone read them.
    const TNamesReadingSheet namesReading = NamesReading(book.DocumentElement(), Index, tables);
    TSheetExtent area;
    if (Cells.FilledRowCount() > 0 && Cells.FilledColCount() > 0) {
        area.Take(1, FirstRow);
        area.Take(Cells.FilledColCount(), FirstRow + Cells.FilledRowCount() - 1);
    }
    RecordGridArea(book.DocumentElement(), Index, area);
    RenumberNames(book.DocumentElement(), moves);
    AskForRecalculation(book.DocumentElement(), Index, moves, namesReading);
    FPackage.WritePart(FWorkbookPart, book);
}

// A table of the sheet is a name of the workbook that reads it: a formula elsewhere names its
// cells by it ("SUM(Items[total])").
TNamesReadingSheet TXlsxWorkbook::NamesReading(const TXMLNode& Root, int Index,
                                               const std::vector<std::string>& Tables) const
{
    std::vector<TDefinedName> names;
    for (const TXMLNode& name : PartChildElements(PartFirstChild(Root, "definedNames"), "definedName")) {
        const std::string sheet = name.Attribute("localSheetId");
        names.push_back({name.Attribute("name"), sheet.empty() ? -1 : std::atoi(sheet.c_str()), name.Text()});
    }
    for (const std::string& table : Tables)
        if (std::string name = TableName(FPackage, table); !name.empty())
            names.push_back({std::move(name), -1, QuotedSheetName(FSheets[Index].Name) + "!A1"});
    std::vector<std::string> sheets;
    for (const TSheetPart& sheet : FSheets)
        sheets.push_back(sheet.Name);
    return TNamesReadingSheet(std::move(names), std::move(sheets), Index);
}

namespace {
// The workbook's elements after its defined names, in the order it keeps them.
const std::vector<std::string> AfterDefinedNames = {"calcPr",         "oleSize",          "customWorkbookViews",
                                                    "pivotCaches",    "smartTagPr",       "smartTagTypes",
                                                    "webPublishing",  "fileRecoveryPr",   "webPublishObjects",
                                                    "extLst"};
const std::vector<std::string> AfterCalcPr(AfterDefinedNames.begin() + 1, AfterDefinedNames.end());

// "x:" of "x:workbook"; "" without a prefix.
std::string PrefixOf(const TXMLNode& Node)
{
    const std::string name = Node.NodeName();
    return name.substr(0, name.size() - PartLocalName(Node).size());
}

// The workbook's child of that name, made where the workbook's elements keep it (before the
// first of Followers) when it has none.
TXMLNode WorkbookChild(TXMLNode Root, const std::string& Name, const std::vector<std::string>& Followers)
{
    if (TXMLNode child = PartFirstChild(Root, Name)) return child;
    TXMLNode before = Root.FirstChild();
    while (before && !(before.NodeType() == TXMLNodeType::ntElement &&
                       std::find(Followers.begin(), Followers.end(), PartLocalName(before)) != Followers.end()))
        before = before.NextSibling();
    return Root.InsertChildBefore(PrefixOf(Root) + Name, before);
}

} // namespace

// The grid's own sheet tells the grid's rows and columns by its dimension, empty rows at its
// end too (the fixed footers among them, when the grid saves its fixed cells), but a peer that
// saves the workbook again writes the dimension of its values: the grid would take its last
// data row for its footer. A hidden name of the sheet records the area written, which the
// peers keep, and which moves with the rows the user inserts or deletes.
void TXlsxWorkbook::RecordGridArea(TXMLNode Root, int Index, const TSheetExtent& Area)
{
    TXMLNode names = WorkbookChild(Root, "definedNames", AfterDefinedNames);
    const std::string id = std::to_string(Index);
    for (const TXMLNode& name : PartChildElements(names, "definedName"))
        if (name.Attribute("name") == kGridAreaName && name.Attribute("localSheetId") == id) names.RemoveChild(name);
    if (Area.Empty()) return;
    TXMLNode name = names.AddChild(PrefixOf(Root) + "definedName");
    name.SetAttribute("name", kGridAreaName);
    name.SetAttribute("localSheetId", id);
    name.SetAttribute("hidden", "1");
    name.SetText(QuotedSheetName(FSheets[Index].Name) + "!$" + ColumnLetters(Area.Left) + "$" +
                 std::to_string(Area.Top) + ":$" + ColumnLetters(Area.Right) + "$" + std::to_string(Area.Bottom));
}

// A name of the workbook (a range, a print area) reads the cells it did when the write moves
// the lines of the sheet it names. The area the grid wrote is recorded as written.
void TXlsxWorkbook::RenumberNames(TXMLNode Root, const TSheetLineMoves& Moves)
{
    if (!Moves.Any()) return;
    for (TXMLNode name : PartChildElements(PartFirstChild(Root, "definedNames"), "definedName"))
        if (name.Attribute("name") != kGridAreaName) name.SetText(Moves.Renumbered(name.Text(), false));
}

// Formulas anywhere in the workbook may read the cells just written, and their results were
// calculated from the cells before: the workbook asks to be calculated whole when it is
// opened, and the results of the formulas that read the sheet written are taken out, since a
// reader that keeps its own settings (LibreOffice recalculates an Excel workbook only when
// asked to in its options) or reads the stored results alone (openpyxl's data_only) would
// show the old ones. The sheet written carries its results out as it is written. Another
// sheet is looked through as it is unpacked, piece by piece, and only one whose formulas name
// the sheet written, or use a name of the workbook that reads it (Names), is read and written
// again, its references following the lines the write moved: the others, however large, are
// copied as they were stored, with every result. A formula that reads the sheet written only
// through another formula keeps its result until the reader calculates the workbook again.
void TXlsxWorkbook::AskForRecalculation(TXMLNode Root, int WrittenIndex, const TSheetLineMoves& Moves,
                                        const TNamesReadingSheet& Names)
{
    // The calculation chain may name formula cells that were just overwritten; the
    // spreadsheet program rebuilds it when it is missing, and calls a stale one damaged.
    const std::string calcChain = FPackage.RelatedPart(FWorkbookPart, "calcChain");
    if (!calcChain.empty()) FPackage.RemovePart(FWorkbookPart, calcChain);
    WorkbookChild(Root, "calcPr", AfterCalcPr).SetAttribute("fullCalcOnLoad", "1");

    std::vector<int> readers;
    std::vector<std::string> readerParts;
    for (int i = 0; i < SheetCount(); ++i) {
        if (i == WrittenIndex || !FSheets[i].Worksheet || !FPackage.HasPart(FSheets[i].Part)) continue;
        TSheetNameInFormulas names(FSheets[WrittenIndex].Name, Names, i);
        FPackage.ReadPieces(FSheets[i].Part, [&](std::string_view Piece) { names.Take(Piece); });
        if (!names.Found()) continue;
        readers.push_back(i);
        readerParts.push_back(FSheets[i].Part);
    }
    UnpackWorkbookParts(FPackage, readerParts);
    for (const int i : readers) {
        const std::string& part = FSheets[i].Part;
        if (std::optional<std::string> text = SheetPartReadingWritten(
                FPackage.ReadText(part), "The part " + part, TSheetNameInFormulas(FSheets[WrittenIndex].Name, Names, i),
                Moves))
            FPackage.WriteText(part, std::move(*text));
    }
}
