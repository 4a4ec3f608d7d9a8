#include "grid/exchange/office/SheetFormulaResults.h"

#include <algorithm>
#include <set>

#include "grid/exchange/office/NamesReadingSheet.h"
#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "grid/exchange/office/SharedFormulas.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetLineMoves.h"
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

// A part whose text holds a name that reads the sheet is read; the formula's own walk then
// tells whether it uses the name. A name holds no character that markup escapes.
TSheetNameInFormulas::TSheetNameInFormulas(const std::string& SheetName, const TNamesReadingSheet& Names,
                                           int FormulaSheet)
    : TSheetNameInFormulas(SheetName)
{
    FNamesReading = &Names;
    FFormulaSheet = FormulaSheet;
    for (const std::string& name : Names.Reading())
        FReadingNames.push_back(LowerAscii(name));
    FEscapedNames.insert(FEscapedNames.end(), FReadingNames.begin(), FReadingNames.end());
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

bool TSheetNameInFormulas::In(const std::string& Formula) const
{
    const std::string lower = LowerAscii(Formula);
    return HoldsAny(lower, FNames) ||
           (FNamesReading && HoldsAny(lower, FReadingNames) && FNamesReading->UsedIn(Formula, FFormulaSheet));
}

namespace {
// Passes a sheet's part token by token, copying it, each formula element held until its end,
// when it is known whether it reads the sheet written.
class TReadingSheetPass {
public:
    TReadingSheetPass(const std::string& Part, const std::string& Subject, const TSheetNameInFormulas& Written,
                      const TSheetLineMoves& Moves)
        : FReader(Part, Subject, TOfficePackage::kMaxStreamDepth), FWritten(Written), FMoves(Moves)
    {
        FOut.reserve(Part.size());
    }
    std::optional<std::string> Done();

private:
    void StartElement();
    void EndFormula();

    TXMLPullReader FReader;
    const TSheetNameInFormulas& FWritten;
    const TSheetLineMoves& FMoves;
    std::string FOut = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    bool FChanged = false, FInCell = false, FInFormula = false, FReadsSheet = false;
    int FRow = 0, FColumn = 0;
    // The formula element being passed.
    std::string FFormulaName, FFormula;
    TPartAttributes FFormulaAttributes;
    // The filled-down formulas that name the sheet, by their shared index: the cells that
    // only name one read the sheet as well.
    std::set<std::string> FSharedReading;
    TSharedFormulaHandoff FShared;
};

std::optional<std::string> TReadingSheetPass::Done()
{
    // A cell's formula comes before its result, as the sheet's elements are ordered.
    for (TXMLPullReader::TToken token; (token = FReader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        if (token == TXMLPullReader::TToken::StartElement) {
            StartElement();
        } else if (token == TXMLPullReader::TToken::EndElement && FInFormula && FReader.Depth() == 5) {
            EndFormula();
        } else if (token == TXMLPullReader::TToken::EndElement) {
            FOut += "</" + FReader.QualifiedName() + ">";
        } else if (FInFormula) {
            FFormula += FReader.Text();
        } else {
            AppendEscaped(FOut, FReader.Text(), false);
        }
    }
    if (!FChanged) return std::nullopt;
    return std::move(FOut);
}

void TReadingSheetPass::StartElement()
{
    const int depth = FReader.Depth();
    if (depth == 3 && FReader.Name() == "row") {
        FRow = PlacedRowNumber(FReader.Attribute("r"), FRow);
        FColumn = 0;
    }
    if (depth == 4) {
        FInCell = FReader.Name() == "c";
        FReadsSheet = false;
        if (FInCell) FColumn = PlacedColumnNumber(FReader.Attribute("r"), FColumn);
    }
    if (depth == 5 && FInCell && FReader.Name() == "f") {
        FInFormula = true;
        FFormulaName = FReader.QualifiedName();
        FFormulaAttributes = FReader.Attributes();
        FFormula.clear();
        return;
    }
    if (depth == 5 && FReader.Name() == "v" && FReadsSheet) {
        while (!(FReader.Next() == TXMLPullReader::TToken::EndElement && FReader.Depth() == depth)) {
        }
        FChanged = true;
        return;
    }
    AppendStartTag(FOut, FReader.QualifiedName(), FReader.Attributes());
    FOut += '>';
}

// A formula that reads the sheet written follows the lines the write moved there; a
// filled-down one is written out in full in each of its cells, since the cells it reads no
// longer lie alike from each of them.
void TReadingSheetPass::EndFormula()
{
    FInFormula = false;
    const bool shared = AttributeOf(FFormulaAttributes, "t") == "shared";
    const std::string index = shared ? AttributeOf(FFormulaAttributes, "si") : "";
    FReadsSheet = FWritten.In(FFormula) || FSharedReading.count(index) > 0;
    if (FReadsSheet && shared) {
        FSharedReading.insert(index);
        if (!FFormula.empty() && !AttributeOf(FFormulaAttributes, "ref").empty())
            FShared.Note(index, FFormula, FRow, FColumn);
    }
    if (FReadsSheet && FMoves.Any()) {
        const std::string full = shared && FFormula.empty() ? FShared.WrittenOut(index, FRow, FColumn) : FFormula;
        if (!full.empty()) {
            if (shared) FFormulaAttributes = WithoutAttributes(std::move(FFormulaAttributes), {"t", "ref", "si"});
            std::string renumbered = FMoves.Renumbered(full, false);
            FChanged = FChanged || shared || renumbered != FFormula;
            FFormula = std::move(renumbered);
        }
    }
    AppendStartTag(FOut, FFormulaName, FFormulaAttributes);
    FOut += '>';
    AppendEscaped(FOut, FFormula, false);
    FOut += "</" + FFormulaName + ">";
}
} // namespace

std::optional<std::string> SheetPartReadingWritten(const std::string& Part, const std::string& Subject,
                                                   const TSheetNameInFormulas& Written, const TSheetLineMoves& Moves)
{
    return TReadingSheetPass(Part, Subject, Written, Moves).Done();
}
