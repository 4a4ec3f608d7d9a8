#include "grid/exchange/office/SheetFormulaResults.h"

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// Whether the text names an element "f", with a prefix or without: a sheet without formulas
// is left as it was without being read through.
bool MayHoldFormulas(const std::string& Part)
{
    for (size_t at = Part.find('f', 1); at != std::string::npos && at + 1 < Part.size(); at = Part.find('f', at + 1)) {
        const char before = Part[at - 1], after = Part[at + 1];
        if ((before == '<' || before == ':') &&
            (after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\n' || after == '\r'))
            return true;
    }
    return false;
}
} // namespace

std::optional<std::string> SheetPartWithoutFormulaResults(const std::string& Part, const std::string& Subject)
{
    if (!MayHoldFormulas(Part)) return std::nullopt;
    TXMLPullReader reader(Part, Subject, TOfficePackage::kMaxStreamDepth);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    out.reserve(Part.size());
    bool dropped = false, inCell = false, formulaCell = false;
    // A cell's formula comes before its result, as the sheet's elements are ordered.
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const int depth = reader.Depth();
        if (token == TXMLPullReader::TToken::StartElement) {
            if (depth == 4) inCell = reader.Name() == "c";
            if (depth == 4) formulaCell = false;
            if (depth == 5 && inCell && reader.Name() == "f") formulaCell = true;
            if (depth == 5 && reader.Name() == "v" && formulaCell) {
                while (!(reader.Next() == TXMLPullReader::TToken::EndElement && reader.Depth() == depth)) {
                }
                dropped = true;
                continue;
            }
            AppendStartTag(out, reader.QualifiedName(), reader.Attributes());
            out += '>';
        } else if (token == TXMLPullReader::TToken::EndElement) {
            out += "</" + reader.QualifiedName() + ">";
        } else {
            AppendEscaped(out, reader.Text(), false);
        }
    }
    if (!dropped) return std::nullopt;
    return out;
}
