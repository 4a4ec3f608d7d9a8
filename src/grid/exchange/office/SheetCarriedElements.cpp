#include "grid/exchange/office/SheetCarriedElements.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "grid/exchange/office/PartXmlText.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// A list of the worksheet's whose items each apply to cells: the list's name, its items', and
// the attribute that names their cells.
struct TAreaList {
    const char* List;
    const char* Item;
    const char* Attribute;
    bool Merge;
};
constexpr TAreaList kAreaLists[] = {
    {"mergeCells", "mergeCell", "ref", true},
    {"hyperlinks", "hyperlink", "ref", false},
    {"dataValidations", "dataValidation", "sqref", false},
};

const TAreaList* AreaListNamed(const std::string& Name)
{
    for (const TAreaList& list : kAreaLists)
        if (Name == list.List) return &list;
    return nullptr;
}
} // namespace

bool TSheetCarriedElements::Follows(const std::string& Name) const
{
    if (!FMoves.Any()) return false;
    if (Name == "cols") return FMoves.ColumnsMove();
    return Name == "conditionalFormatting" || Name == "autoFilter" || AreaListNamed(Name);
}

void TSheetCarriedElements::Append(std::string& Out, TXMLPullReader& Reader) const
{
    if (Reader.Name() == "conditionalFormatting") {
        AppendAreaElement(Out, Reader, "sqref", false);
        return;
    }
    // The filter's range keeps its records: rows deleted from it leave, rows inserted into it
    // join, as a table's filter does.
    if (Reader.Name() == "autoFilter") {
        AppendAreaElement(Out, Reader, "ref", false);
        return;
    }
    if (Reader.Name() == "cols") {
        AppendColumns(Out, Reader);
        return;
    }
    const TAreaList& list = *AreaListNamed(Reader.Name());
    const int depth = Reader.Depth();
    const std::string name = Reader.QualifiedName();
    TPartAttributes attributes = Reader.Attributes();
    std::string written;
    int kept = 0, gone = 0;
    AppendElement(written, Reader, attributes, [&](std::string& Inner, TXMLPullReader& Item) {
        if (Item.Depth() != depth + 1 || Item.Name() != list.Item) return false;
        ++(AppendAreaElement(Inner, Item, list.Attribute, list.Merge) ? kept : gone);
        return true;
    });
    // A list emptied is left out, since the readers take an empty one for damage; the list
    // counts the items it keeps.
    if (kept == 0 && gone > 0) return;
    std::string heldStart, start;
    AppendStartTag(heldStart, name, attributes);
    for (auto& [attribute, value] : attributes)
        if (attribute == "count" && gone > 0) value = std::to_string(kept);
    AppendStartTag(start, name, attributes);
    Out += start;
    Out.append(written, heldStart.size(), std::string::npos);
}

bool TSheetCarriedElements::AppendAreaElement(std::string& Out, TXMLPullReader& Reader, const char* Attribute,
                                              bool Merge) const
{
    TPartAttributes attributes = Reader.Attributes();
    for (auto& [attribute, value] : attributes) {
        if (attribute != Attribute) continue;
        value = FMoves.AreasOf(value);
        const TSheetExtent merged = DimensionExtent(value);
        // A merge of one cell merges nothing: the spreadsheet programs take a merge apart
        // when the lines deleted leave one cell of it.
        if (value.empty() || (Merge && !merged.Empty() && merged.Left == merged.Right && merged.Top == merged.Bottom)) {
            SkipElement(Reader);
            return false;
        }
    }
    AppendElement(Out, Reader, attributes);
    return true;
}

// Each column goes with the width, style and hidden flag of the element that covered it, in
// runs of neighbours that share one; a column inserted since takes none.
void TSheetCarriedElements::AppendColumns(std::string& Out, TXMLPullReader& Reader) const
{
    struct TColumns {
        std::string Name;
        TPartAttributes Attributes;
    };
    const int depth = Reader.Depth();
    const std::string name = Reader.QualifiedName();
    const TPartAttributes attributes = Reader.Attributes();
    std::vector<TColumns> held;
    std::map<int, size_t> coveredBy; // the column written -> the element that covered it
    for (TXMLPullReader::TToken token;
         (token = Reader.Next()) != TXMLPullReader::TToken::EndElement || Reader.Depth() != depth;) {
        if (token != TXMLPullReader::TToken::StartElement || Reader.Depth() != depth + 1) continue;
        held.push_back({Reader.QualifiedName(), Reader.Attributes()});
        const int last = std::min(std::atoi(Reader.Attribute("max").c_str()), kSheetMaxColumns);
        for (int column = std::max(std::atoi(Reader.Attribute("min").c_str()), 1); column <= last; ++column)
            if (const int to = FMoves.ColumnOf(column); to > 0) coveredBy[to] = held.size() - 1;
    }
    std::string columns;
    for (auto run = coveredBy.begin(); run != coveredBy.end();) {
        auto end = std::next(run);
        int last = run->first;
        for (; end != coveredBy.end() && end->first == last + 1 && end->second == run->second; ++end)
            last = end->first;
        TPartAttributes column = held[run->second].Attributes;
        for (auto& [attribute, value] : column) {
            if (attribute == "min") value = std::to_string(run->first);
            if (attribute == "max") value = std::to_string(last);
        }
        AppendStartTag(columns, held[run->second].Name, column);
        columns += "/>";
        run = end;
    }
    // The readers take a list of no columns for damage.
    if (columns.empty()) return;
    AppendStartTag(Out, name, attributes);
    Out += ">" + columns + "</" + name + ">";
}
