#include "editors/frame/RuleFileContent.h"

#include <span>
#include <string_view>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/xml/XMLDamage.h"
#include "workspace/ULanguage.h"

namespace {
constexpr size_t None = std::string::npos;
const std::string Row_Start = "<row";
const std::string Row_End = "</row";

// A zero byte ends a name as well: a name never holds one, but damage leaves them.
bool Ends_Name(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '\0';
}

// Just past the "-->" of the comment whose "<!--" starts at At; None when it does not end
// before To.
size_t Comment_End(const std::string& Xml, size_t At, size_t To) { return Past_Terminator(Xml, At + 4, "-->", To); }

// Where the first of Tags (such as "<row" or "</row") starts a tag at or after From and
// before To; None when none does. Tags inside comments are none: a row the user commented out
// stays out. A comment that does not end takes the rest of the text. One pass over the text,
// so that a file of many comments or many tags costs its length.
size_t Find_First_Tag(const std::string& Xml, std::span<const std::string> Tags, size_t From, size_t To)
{
    const std::string_view text = std::string_view(Xml).substr(0, To);
    for (size_t at = text.find('<', From); at != None; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = Comment_End(Xml, at, To);
            if (at == None) return None;
            continue;
        }
        for (const std::string& tag : Tags)
            if (rest.size() > tag.size() && rest.starts_with(tag) && Ends_Name(rest[tag.size()])) return at;
        ++at;
    }
    return None;
}

size_t Find_Tag(const std::string& Xml, const std::string& Tag, size_t From, size_t To)
{
    return Find_First_Tag(Xml, std::span(&Tag, 1), From, To);
}

// Just past the ">" of the tag whose "<" is at From; None when the tag does not end before To.
size_t Tag_End(const std::string& Xml, size_t From, size_t To, bool& SelfClosed)
{
    return Past_Start_Tag(Xml, From + 1, To, SelfClosed);
}

// Just past the row element that starts at From, or None when it does not end before To.
size_t Row_Element_End(const std::string& Xml, size_t From, size_t To)
{
    bool selfClosed = false;
    const size_t tagEnd = Tag_End(Xml, From, To, selfClosed);
    if (tagEnd == None || selfClosed) return tagEnd;
    const size_t close = Find_Tag(Xml, Row_End, tagEnd, To);
    return close == None ? None : Tag_End(Xml, close, To, selfClosed);
}

// Whether the text between two rows holds what is left of a row whose start was damaged: the
// end of a row element ("/>" or "</row") outside a comment. The tags of the root and of the
// comment after it are no row.
bool Holds_A_Row(const std::string& Xml, size_t From, size_t To)
{
    for (size_t at = From; at < To; ++at) {
        if (Xml.compare(at, 4, "<!--") == 0) {
            const size_t end = Comment_End(Xml, at, To);
            if (end == None) return false;
            at = end - 1;
        } else if (Xml.compare(at, 2, "/>") == 0 || Xml.compare(at, Row_End.size(), Row_End) == 0) {
            return at + 2 <= To;
        }
    }
    return false;
}

struct TSpan {
    size_t Begin, End;
};

struct TElements {
    bool Found = false;          // a start tag was read
    std::vector<TSpan> Contents; // what lies between each one's tags, in file order
};

// The elements named Name within the spans of Within. Each one's content ends at its end
// tag, or, should that be damaged, at the next start tag of Bounds or at the end of its span.
TElements Elements_In(const std::string& Xml, const std::string& Name, const std::vector<TSpan>& Within,
                      std::vector<std::string> Bounds)
{
    const std::string start = "<" + Name;
    Bounds.push_back("</" + Name);
    TElements elements;
    for (const TSpan& span : Within)
        for (size_t open = Find_Tag(Xml, start, span.Begin, span.End); open != None;
             open = Find_Tag(Xml, start, open + 1, span.End)) {
            bool selfClosed = false;
            const size_t begin = Tag_End(Xml, open, span.End, selfClosed);
            if (begin == None) continue;
            elements.Found = true;
            if (selfClosed) continue;
            const size_t end = Find_First_Tag(Xml, Bounds, begin, span.End);
            elements.Contents.push_back({begin, end == None ? span.End : end});
        }
    return elements;
}

std::string File_Name(const std::string& Path) { return Path.substr(Path.find_last_of('/') + 1); }

// The elements at the top of the file that hold its tables: those named as the root, since a
// second one holds rules all the same. An element of another name there holds none of them,
// just as the damaged file's reader does not look into it. A file with no element of the
// root's name is read by its first element, as the window has always read it.
std::vector<TXMLNode> Roots(const TXMLDocument& Xml, const std::string& Root)
{
    std::vector<TXMLNode> roots;
    for (TXMLNode node = Xml.DocumentElement(); node; node = node.NextSibling())
        if (node.NodeType() == TXMLNodeType::ntElement && node.NodeName() == Root) roots.push_back(node);
    if (roots.empty() && Xml.DocumentElement()) roots.push_back(Xml.DocumentElement());
    return roots;
}
} // namespace

TRuleFileContent::TRuleFileContent(const std::string& Path, const TRuleFileShape& Shape)
    : tables_(Shape.Tables.size())
{
    if (!PathExists(Path)) return;
    if (FileBytes(Path) > Rule_File_Max_Bytes) {
        too_large_ = true;
        report_ = File_Name(Path) + ": " + Lang_Table[Txt_Rule_File_Too_Large] + " " +
                  File_Name(Damaged_Copy_Path(Path));
        return;
    }
    std::string damage;
    {
        auto whole = std::make_unique<TXMLDocument>();
        damage = whole->LoadReadablePart(Path);
        if (damage.empty()) {
            if (const std::string repeated = Read_Whole(*whole, Shape); !repeated.empty())
                damage = File_Name(Path) + ": the file is damaged (" + repeated + ")";
            documents_.push_back(std::move(whole));
        }
        // Otherwise what the parser built before it stopped goes here, before the rows are
        // read again one by one: both at once would cost many times the file's size.
    }
    if (documents_.empty()) Read_Row_By_Row(ReadFileBytes(Path), Shape);
    if (const std::string past = Leave_Out_Past(Shape); !past.empty() && damage.empty())
        damage = File_Name(Path) + ": the file is damaged (" + past + ")";
    if (damage.empty()) return;
    report_ = damage + ". ";
    if (const std::string unread = Unread_Rows(); !unread.empty())
        report_ += Lang_Table[Txt_Rule_Rows_Not_Read] + " " + unread + ". ";
    if (const std::string leftOut = Rows_Left_Out(); !leftOut.empty())
        report_ += Lang_Table[Txt_Rule_Rows_Left_Out] + " " + leftOut + ". ";
    report_ += Lang_Table[Txt_Damaged_Rule_File_Kept] + " " + File_Name(Damaged_Copy_Path(Path));
}

TRuleFileContent::~TRuleFileContent() = default;

// A file the window wrote has one root and, in it, one element per table. A further one (a
// second root of the same name, which the parser accepts, or a section that comes twice)
// holds rules all the same: its rows follow the first one's, so that OK keeps every row, and
// the file counts as damaged, so that the file is kept as it was beside the one OK writes.
std::string TRuleFileContent::Read_Whole(const TXMLDocument& Xml, const TRuleFileShape& Shape)
{
    const std::vector<TXMLNode> roots = Roots(Xml, Shape.Root);
    std::string repeated;
    for (size_t t = 0; t < Shape.Tables.size(); ++t) {
        const char* section = Shape.Tables[t].Section;
        TTable& table = tables_[t];
        int elements = 0;
        // A comment holds no rule: it takes no row, and the rows after it are read on.
        const auto take = [&](const TXMLNode& parent) {
            if (elements++ == 0) table.Name = parent.NodeName();
            table.Found = true;
            for (TXMLNode child = parent.FirstChild(); child; child = child.NextSibling())
                if (child.NodeType() == TXMLNodeType::ntElement) table.Nodes.push_back(child);
        };
        for (const TXMLNode& root : roots) {
            if (!section) {
                take(root);
                continue;
            }
            for (TXMLNode child = root.FirstChild(); child; child = child.NextSibling())
                if (child.NodeType() == TXMLNodeType::ntElement && child.NodeName() == section) take(child);
        }
        if (elements > 1 && repeated.empty())
            repeated = table.Name + " comes " + std::to_string(elements) + " times";
    }
    return repeated;
}

// The file is taken as the window writes it: the root, a section element per table where the
// tables have them, and "row" elements. Each table's rows are looked for between its
// element's tags, so that a damaged section end leaves the other table's rows to it. As in
// Read_Whole, the sections are those within the root's tags, and an element that comes twice
// gives its rows.
void TRuleFileContent::Read_Row_By_Row(const std::string& Xml, const TRuleFileShape& Shape)
{
    const char* const Root = Shape.Root;
    std::vector<const char*> Sections;
    for (const TRuleFileTable& table : Shape.Tables)
        Sections.push_back(table.Section);
    std::vector<std::string> starts;
    for (const char* section : Sections)
        starts.push_back("<" + std::string(section ? section : Root));
    const std::vector<TSpan> text{{0, Xml.size()}};
    const TElements roots = Elements_In(Xml, Root, text, {"<" + std::string(Root)});
    // Without a root start that can be read, the sections are looked for in the whole text.
    const std::vector<TSpan>& withinRoots = roots.Found ? roots.Contents : text;
    std::vector<std::vector<std::string_view>> rowTexts(Sections.size());
    for (size_t t = 0; t < Sections.size(); ++t) {
        TTable& table = tables_[t];
        table.Name = Sections[t] ? Sections[t] : Root;
        const TElements elements = Sections[t] ? Elements_In(Xml, Sections[t], withinRoots, starts) : roots;
        table.Found = elements.Found;
        for (const TSpan& content : elements.Contents)
            Row_Texts_Between(Xml, content.Begin, content.End, rowTexts[t]);
        // Without its root start, a one-table file is searched whole.
        if (!table.Found && !Sections[t]) {
            table.Found = true;
            Row_Texts_Between(Xml, 0, Xml.size(), rowTexts[t]);
        }
    }
    Take_Rows(rowTexts);
}

void TRuleFileContent::Row_Texts_Between(const std::string& Xml, size_t Begin, size_t End,
                                         std::vector<std::string_view>& Texts)
{
    size_t at = Begin;
    for (;;) {
        const size_t start = Find_Tag(Xml, Row_Start, at, End);
        if (Holds_A_Row(Xml, at, start == None ? End : start)) Texts.emplace_back();
        if (start == None) return;
        const size_t next = Find_Tag(Xml, Row_Start, start + 1, End);
        const size_t limit = next == None ? End : next;
        const size_t end = Row_Element_End(Xml, start, limit);
        Texts.push_back(end == None ? std::string_view() : std::string_view(Xml).substr(start, end - start));
        at = end == None ? limit : end;
    }
}

// Each row is parsed alone, so that a damaged row costs that row alone; those that parse are
// then read into one document together, as a document per row would cost a parser page each
// and a large damaged file would take far more memory than its text.
void TRuleFileContent::Take_Rows(const std::vector<std::vector<std::string_view>>& RowTexts)
{
    TXMLDocument alone;
    const auto parsesAlone = [&alone](std::string_view Text) {
        if (Text.empty()) return false;
        try {
            alone.LoadFromXML(std::string(Text));
            return true;
        } catch (const EXMLDocError&) {
            return false;
        }
    };
    std::string together = "<rows>";
    std::vector<std::vector<bool>> readable(RowTexts.size());
    for (size_t t = 0; t < RowTexts.size(); ++t)
        for (const std::string_view text : RowTexts[t]) {
            readable[t].push_back(parsesAlone(text));
            if (readable[t].back()) together += text;
        }
    together += "</rows>";
    auto rows = std::make_unique<TXMLDocument>();
    rows->LoadFromXML(together);
    TXMLNode next = rows->DocumentElement().FirstChild();
    for (size_t t = 0; t < RowTexts.size(); ++t)
        for (const bool parses : readable[t]) {
            tables_[t].Nodes.push_back(parses ? next : TXMLNode());
            if (parses) next = next.NextSibling();
        }
    documents_.push_back(std::move(rows));
}

// "1, 3" in a one-table file; "SDO_Read 1, 3; SDO_Write 2" where the tables have sections.
std::string TRuleFileContent::Unread_Rows() const
{
    std::string list;
    for (const TTable& table : tables_) {
        std::string rows;
        for (size_t r = 0; r < table.Nodes.size(); ++r)
            if (!table.Nodes[r]) rows += (rows.empty() ? "" : ", ") + std::to_string(r + 1);
        if (rows.empty()) continue;
        if (!list.empty()) list += "; ";
        list += tables_.size() > 1 ? table.Name + " " + rows : rows;
    }
    return list;
}

// A window never writes more rows than its grid holds, so a file that has more came from
// elsewhere (another tool, a merge, an older version). OK writes what the grid holds, so such
// a file counts as damaged: the user hears which rows are left out, and the file is kept as it
// was beside the one OK writes. The rows past a grid are read all the same, so that the report
// can say which they are.
std::string TRuleFileContent::Leave_Out_Past(const TRuleFileShape& Shape)
{
    std::string past;
    for (size_t t = 0; t < tables_.size(); ++t) {
        TTable& table = tables_[t];
        const size_t rows = static_cast<size_t>(Shape.Tables[t].Rows);
        if (table.Nodes.size() <= rows) continue;
        table.Left_Out = table.Nodes.size() - rows;
        table.Nodes.resize(rows);
        if (past.empty())
            past = table.Name + " holds " + std::to_string(rows + table.Left_Out) + " rows, and the window " +
                   std::to_string(rows);
    }
    return past;
}

// "11 to 14" in a one-table file; "SDO_Read 501 to 503" where the tables have sections.
std::string TRuleFileContent::Rows_Left_Out() const
{
    std::string list;
    for (const TTable& table : tables_) {
        if (!table.Left_Out) continue;
        const size_t first = table.Nodes.size() + 1;
        const std::string rows = table.Left_Out == 1 ? std::to_string(first)
                                                     : std::to_string(first) + " to " +
                                                           std::to_string(first + table.Left_Out - 1);
        if (!list.empty()) list += "; ";
        list += tables_.size() > 1 ? table.Name + " " + rows : rows;
    }
    return list;
}

void TRuleFileContent::Note_For_Output(TRuleFileNotes& Notes) const
{
    if (too_large_) throw EConvertError(report_);
    if (Damaged()) Notes.push_back(report_);
}

std::string Damaged_Copy_Path(const std::string& Path)
{
    std::string copy = Path + ".damaged";
    for (int n = 2; PathExists(copy); ++n)
        copy = Path + ".damaged" + std::to_string(n);
    return copy;
}

void Keep_Damaged_Original(const std::string& Path, const TRuleFileShape& Shape)
{
    if (!FileExists(Path) || !TRuleFileContent(Path, Shape).Damaged()) return;
    WriteFileBytes(Damaged_Copy_Path(Path), ReadFileBytes(Path));
}

// The window that wrote a larger file would refuse it at its next show: no rows shown, and
// its next OK would write an empty file. No larger bound would do: a cell takes a text of any
// length, so no bound covers every file a window can write, and the bound is what keeps a
// file from elsewhere from costing many times its size. Refused, nothing is lost: the file
// stays as it was and the window stays open with every rule the user entered.
void Write_Rule_File(const std::string& Path, const TRuleFileShape& Shape, const TXMLDocument& Xml)
{
    const std::string text = Xml.SaveToXML();
    if (static_cast<int64_t>(text.size()) > Rule_File_Max_Bytes)
        throw EFCreateError(File_Name(Path) + ": " + Lang_Table[Txt_Rules_Too_Large_To_Write]);
    Keep_Damaged_Original(Path, Shape);
    WriteFileBytes(Path, text);
}
