#include "grid/exchange/office/SheetTables.h"

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetLineMoves.h"

namespace {
// The range of a table or its filter once the lines moved. A table whose lines are all gone
// keeps its first row where it stood, as a header alone: the spreadsheet programs take such a
// table out, which would take its part, relations and content type out of the package too,
// and the write takes nothing out that the user did not remove.
std::string MovedRange(const std::string& Range, const TSheetLineMoves& Moves)
{
    const std::string moved = Moves.Renumbered(Range, true);
    if (moved != "#REF!") return moved;
    const size_t colon = Range.find(':');
    TSheetCellRef first, last;
    if (colon == std::string::npos || !ParseCellRef(Range.substr(0, colon), first) ||
        !ParseCellRef(Range.substr(colon + 1), last))
        return Range;
    return CellRefText(first.Column, first.Row) + ":" + CellRefText(last.Column, first.Row);
}

// Whether the element's range moved; it is set to where it goes.
bool MoveRange(TXMLNode Element, const TSheetLineMoves& Moves)
{
    if (!Element || !Element.HasAttribute("ref")) return false;
    const std::string ref = Element.Attribute("ref");
    const std::string moved = MovedRange(ref, Moves);
    if (moved == ref) return false;
    Element.SetAttribute("ref", moved);
    return true;
}
} // namespace

std::vector<std::string> SheetTableParts(const TOfficePackage& Package, const std::string& SheetPart)
{
    std::vector<std::string> parts;
    const std::string type = "/table";
    for (const TPackageRelation& relation : Package.Relations(SheetPart))
        if (relation.Type.ends_with(type) && Package.HasPart(relation.Target)) parts.push_back(relation.Target);
    return parts;
}

void MoveTableLines(TOfficePackage& Package, const std::string& TablePart, const TSheetLineMoves& Moves)
{
    if (!Moves.Any()) return;
    TXMLDocument table;
    Package.ReadPart(TablePart, table);
    const TXMLNode root = table.DocumentElement();
    const bool tableMoved = MoveRange(root, Moves);
    if (MoveRange(PartFirstChild(root, "autoFilter"), Moves) || tableMoved) Package.WritePart(TablePart, table);
}

std::string TableName(const TOfficePackage& Package, const std::string& TablePart)
{
    TXMLDocument table;
    Package.ReadPart(TablePart, table);
    return table.DocumentElement().Attribute("displayName");
}
