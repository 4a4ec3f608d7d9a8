#include "grid/exchange/office/DocxDocument.h"

#include <algorithm>
#include <utility>

#include "grid/exchange/FormatCarriage.h"
#include "platform/rtl/Exceptions.h"

namespace {
const char* const NewDocContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></"
    "Types>";
const char* const NewDocRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";
const char* const NewDocBody =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/>"
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
    "w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
    "</w:body></w:document>";

// The width the table spreads over, in twentieths of a point: an A4 page less its margins.
constexpr int TableWidth = 9026;

// Each line the document writes of the text is a line of the paragraph; the characters XML
// forbids are left out, as a document holding one does not open.
void AddRunText(TXMLNode Paragraph, const std::string& Text)
{
    TXMLNode run = Paragraph.AddChild("w:r");
    bool first = true;
    for (const std::string& line :
         WrittenLines(TExchangeFormat::Docx, WithXmlForbiddenChars(TExchangeFormat::Docx, Text))) {
        if (!first) run.AddChild("w:br");
        first = false;
        TXMLNode t = run.AddChild("w:t");
        t.SetAttribute("xml:space", "preserve");
        t.SetText(line);
    }
}

void FillTableProperties(TXMLNode Table, int Columns)
{
    TXMLNode props = Table.AddChild("w:tblPr");
    TXMLNode width = props.AddChild("w:tblW");
    width.SetAttribute("w:w", "0");
    width.SetAttribute("w:type", "auto");
    TXMLNode borders = props.AddChild("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        TXMLNode border = borders.AddChild(side);
        border.SetAttribute("w:val", "single");
        border.SetAttribute("w:sz", "4");
        border.SetAttribute("w:space", "0");
        border.SetAttribute("w:color", "auto");
    }
    TXMLNode grid = Table.AddChild("w:tblGrid");
    for (int c = 0; c < Columns; ++c)
        grid.AddChild("w:gridCol").SetAttribute("w:w", std::to_string(TableWidth / Columns));
}

void FillTableCell(TXMLNode Row, const TDocxCell& Cell, int Columns)
{
    TXMLNode tc = Row.AddChild("w:tc");
    TXMLNode width = tc.AddChild("w:tcPr").AddChild("w:tcW");
    width.SetAttribute("w:w", std::to_string(TableWidth / Columns));
    width.SetAttribute("w:type", "dxa");
    TXMLNode paragraph = tc.AddChild("w:p");
    if (Cell.Align != TDocxAlign::Left)
        paragraph.AddChild("w:pPr").AddChild("w:jc").SetAttribute(
            "w:val", Cell.Align == TDocxAlign::Right ? "right" : "center");
    if (!Cell.Text.empty()) AddRunText(paragraph, Cell.Text);
}

// Walked without recursion, so that no nesting depth of a user's document can exhaust the
// stack.
TXMLNode FindBookmarkStart(const TXMLNode& Root, const std::string& Name)
{
    TXMLNode at = Root.FirstChild();
    while (at) {
        if (at.NodeType() == TXMLNodeType::ntElement) {
            if (PartLocalName(at) == "bookmarkStart" && at.Attribute("w:name") == Name) return at;
            if (TXMLNode child = at.FirstChild()) {
                at = child;
                continue;
            }
        }
        while (!at.NextSibling()) {
            at = at.Parent();
            if (!at || at == Root) return {};
        }
        at = at.NextSibling();
    }
    return {};
}

// The body's blocks: paragraphs, tables, and the content controls and custom XML that hold
// blocks of their own. What else stands between them (bookmarks, the ranges of comments and
// permissions, proofing marks) belongs to no block and keeps none apart.
bool IsBlock(const std::string& Name)
{
    return Name == "p" || Name == "tbl" || Name == "sdt" || Name == "customXml";
}

// The first or last block among Parent's children; null when it has none.
TXMLNode EdgeBlock(const TXMLNode& Parent, bool Last)
{
    TXMLNode edge;
    for (TXMLNode child = Parent.FirstChild(); child; child = child.NextSibling()) {
        if (child.NodeType() != TXMLNodeType::ntElement || !IsBlock(PartLocalName(child))) continue;
        edge = child;
        if (!Last) break;
    }
    return edge;
}

// Whether the block shows as a table at its first or last line: a table, or a content
// control or custom XML element whose content starts or ends with one.
bool EdgeIsTable(TXMLNode Block, bool Last)
{
    while (Block) {
        const std::string name = PartLocalName(Block);
        if (name == "tbl") return true;
        if (name == "sdt")
            Block = EdgeBlock(PartFirstChild(Block, "sdtContent"), Last);
        else if (name == "customXml")
            Block = EdgeBlock(Block, Last);
        else
            return false;
    }
    return false;
}

// The blocks just before and just after Node among its siblings; null where there is none.
std::pair<TXMLNode, TXMLNode> NeighbourBlocks(const TXMLNode& Node)
{
    TXMLNode before, after;
    bool passed = false;
    for (TXMLNode child = Node.Parent().FirstChild(); child; child = child.NextSibling()) {
        if (child == Node) {
            passed = true;
        } else if (child.NodeType() == TXMLNodeType::ntElement && IsBlock(PartLocalName(child))) {
            if (passed) return {before, child};
            before = child;
        }
    }
    return {before, after};
}
} // namespace

TDocxDocument::TDocxDocument()
    : FPackage({{"[Content_Types].xml", NewDocContentTypes}, {"_rels/.rels", NewDocRelations}}),
      FDocumentPart("word/document.xml"), FDocument(std::make_unique<TXMLDocument>())
{
    FDocument->KeepSpaceOnlyText(true);
    FDocument->LoadFromXML(NewDocBody);
}

TDocxDocument::TDocxDocument(TDocxDocument&&) noexcept = default;
TDocxDocument& TDocxDocument::operator=(TDocxDocument&&) noexcept = default;
TDocxDocument::~TDocxDocument() = default;

TDocxDocument TDocxDocument::LoadFromFile(const std::string& FileName)
{
    TDocxDocument doc;
    doc.FPackage = TOfficePackage::LoadFromFile(FileName, "Word 97-2003 document (.doc)");
    doc.FDocumentPart = doc.FPackage.MainPart();
    if (doc.FDocumentPart.empty()) throw EXMLDocError("\"" + FileName + "\" holds no document");
    doc.FPackage.ReadPart(doc.FDocumentPart, *doc.FDocument);
    if (!doc.Body()) throw EXMLDocError("\"" + FileName + "\" holds no document body");
    return doc;
}

void TDocxDocument::SaveToFile(const std::string& FileName)
{
    FPackage.WritePart(FDocumentPart, *FDocument);
    FPackage.SaveToFile(FileName);
}

TXMLNode TDocxDocument::Body() const { return PartFirstChild(FDocument->DocumentElement(), "body"); }

TXMLNode TDocxDocument::BodyEnd() const
{
    const std::vector<TXMLNode> sections = PartChildElements(Body(), "sectPr");
    return sections.empty() ? TXMLNode() : sections.back();
}

void TDocxDocument::InsertParagraphAtStart(const std::string& Text)
{
    TXMLNode paragraph = Body().InsertChildBefore("w:p", Body().FirstChild());
    if (!Text.empty()) AddRunText(paragraph, Text);
}

void TDocxDocument::InsertTableBefore(const TDocxTable& Table, const TXMLNode& Before)
{
    const int columns = Table.empty() ? 0 : static_cast<int>(Table.front().size());
    if (columns == 0) return;
    TXMLNode table = Body().InsertChildBefore("w:tbl", Before);
    FillTableProperties(table, columns);
    for (const auto& cells : Table) {
        TXMLNode row = table.AddChild("w:tr");
        for (const TDocxCell& cell : cells)
            FillTableCell(row, cell, columns);
    }
    KeepApartFromTables(table);
}

// Two tables that touch are one table to a word processor, which joins their rows: the
// document's own table would take the grid's rows in. An empty paragraph stands between the
// grid's table and a table of the document on either side, also one that a content control
// holds or that only bookmarks and other marks of no block separate.
void TDocxDocument::KeepApartFromTables(const TXMLNode& Table)
{
    const auto [before, after] = NeighbourBlocks(Table);
    if (EdgeIsTable(before, true)) Body().InsertChildBefore("w:p", Table);
    if (EdgeIsTable(after, false)) Body().InsertChildBefore("w:p", Table.NextSibling());
}

void TDocxDocument::InsertTableAtStart(const TDocxTable& Table)
{
    InsertTableBefore(Table, Body().FirstChild());
}

TXMLNode TDocxDocument::BookmarkBlock(const std::string& Name) const
{
    TXMLNode node = FindBookmarkStart(Body(), Name);
    while (node && node.Parent() && PartLocalName(node.Parent()) != "body")
        node = node.Parent();
    return node;
}

bool TDocxDocument::HasBookmark(const std::string& Name) const
{
    return static_cast<bool>(BookmarkBlock(Name));
}

void TDocxDocument::InsertTableAtBookmark(const TDocxTable& Table, const std::string& Name)
{
    InsertTableBefore(Table, BookmarkBlock(Name));
}

void TDocxDocument::AppendTable(const TDocxTable& Table)
{
    Body().InsertChildBefore("w:p", BodyEnd());
    InsertTableBefore(Table, BodyEnd());
    // A document body does not end in a table.
    Body().InsertChildBefore("w:p", BodyEnd());
}
