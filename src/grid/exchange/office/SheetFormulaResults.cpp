#include "grid/exchange/office/SheetFormulaResults.h"

#include <algorithm>
#include <set>

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLPullReader.h"

namespace {
std::string LowerAscii(std::string_view Text)
{
    std::string lower(Text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool HoldsAny(const std::string& Text, const std::vector<std::string>& Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](const std::string& n) { return Text.find(n) != std::string::npos; });
}
} // namespace

// A formula names a sheet bare, or quoted with its quotes doubled when the name holds
// characters a bare name may not: both are looked for, whatever the name holds.
TSheetNameInFormulas::TSheetNameInFormulas(const std::string& SheetName)
{
    std::string quoted = "'";
    for (const char c : SheetName)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    for (const std::string& name : {SheetName + "!", quoted + "'!"}) {
        FNames.push_back(LowerAscii(name));
        std::string escaped;
        AppendEscaped(escaped, name, false);
        FEscapedNames.push_back(LowerAscii(escaped));
    }
    // A writer may escape the quotes too.
    FEscapedNames.push_back(StringReplace(FEscapedNames.back(), "'", "&apos;", rfReplaceAll));
}

void TSheetNameInFormulas::Take(std::string_view Piece)
{
    if (FFound) return;
    std::string text = FTail + LowerAscii(Piece);
    FFound = HoldsAny(text, FEscapedNames);
    size_t longest = 0;
    for (const std::string& name : FEscapedNames)
        longest = std::max(longest, name.size());
    FTail = text.substr(text.size() - std::min(text.size(), longest - 1));
}

bool TSheetNameInFormulas::In(const std::string& Formula) const { return HoldsAny(LowerAscii(Formula), FNames); }

std::optional<std::string> SheetPartWithoutFormulaResults(const std::string& Part, const std::string& Subject,
                                                          const TSheetNameInFormulas& Written)
{
    TXMLPullReader reader(Part, Subject, TOfficePackage::kMaxStreamDepth);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    out.reserve(Part.size());
    bool dropped = false, inCell = false, inFormula = false, readsSheet = false;
    std::string formula, sharedIndex;
    // The filled-down formulas that name the sheet, by their shared index: the cells that only
    // name one read the sheet as well.
    std::set<std::string> sharedReading;
    // A cell's formula comes before its result, as the sheet's elements are ordered.
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const int depth = reader.Depth();
        if (token == TXMLPullReader::TToken::StartElement) {
            if (depth == 4) inCell = reader.Name() == "c";
            if (depth == 4) readsSheet = false;
            if (depth == 5 && inCell && reader.Name() == "f") {
                inFormula = true;
                formula.clear();
                sharedIndex = reader.Attribute("t") == "shared" ? reader.Attribute("si") : "";
            }
            if (depth == 5 && reader.Name() == "v" && readsSheet) {
                while (!(reader.Next() == TXMLPullReader::TToken::EndElement && reader.Depth() == depth)) {
                }
                dropped = true;
                continue;
            }
            AppendStartTag(out, reader.QualifiedName(), reader.Attributes());
            out += '>';
        } else if (token == TXMLPullReader::TToken::EndElement) {
            if (depth == 5 && inFormula) {
                inFormula = false;
                readsSheet = Written.In(formula) || sharedReading.count(sharedIndex) > 0;
                if (readsSheet && !sharedIndex.empty()) sharedReading.insert(sharedIndex);
            }
            out += "</" + reader.QualifiedName() + ">";
        } else {
            if (inFormula) formula += reader.Text();
            AppendEscaped(out, reader.Text(), false);
        }
    }
    if (!dropped) return std::nullopt;
    return out;
}
