#include "grid/exchange/office/SheetNumberStyles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "grid/exchange/office/OfficePackage.h"

namespace {
// The spreadsheet program's own formats, which styles name by number only.
TNumberFormatShows BuiltInFormatShows(int Id)
{
    if ((Id >= 14 && Id <= 22) || (Id >= 45 && Id <= 47)) return {TNumberShown::DateTime};
    if (Id == 9 || Id == 10) return {TNumberShown::Percent}; // "0%", "0.00%"
    if (Id == 49) return {TNumberShown::Text};               // "@"
    // "#,##0", "#,##0.00", the currencies and the accounting formats built on them.
    return {TNumberShown::Number, (Id >= 3 && Id <= 8) || (Id >= 37 && Id <= 44)};
}

bool IsDigitPlaceholder(char Sign) { return Sign == '0' || Sign == '#' || Sign == '?'; }
} // namespace

// A percentage only where the first section, which shows the positive numbers, holds one
// percent sign: each sign multiplies the number shown by a hundred, so that in "0%%" a
// number typed as a percentage would not show as typed. A text format is one section that
// holds the text's "@": in a code of several sections "@" shows only the texts the cell holds.
// A comma groups thousands only right between two digit placeholders, in any section: after
// the last one ("0,") it divides the number shown by a thousand, and quoted or escaped it is
// shown as it stands.
TNumberFormatShows NumberFormatShows(const std::string& Code)
{
    int percentSigns = 0;
    bool firstSection = true, textSign = false, groups = false;
    // Whether the sign before was a digit placeholder, or a comma right after one.
    bool afterPlaceholder = false, afterGroupingComma = false;
    for (size_t i = 0; i < Code.size(); ++i) {
        const char ch = Code[i];
        const bool wasAfterPlaceholder = afterPlaceholder, wasAfterComma = afterGroupingComma;
        afterPlaceholder = afterGroupingComma = false;
        if (ch == '"') {
            i = std::min(Code.find('"', i + 1), Code.size());
        } else if (ch == '\\' || ch == '_' || ch == '*') {
            ++i; // the next character stands for itself
        } else if (ch == '[') {
            // Colours and conditions are skipped; elapsed times such as [h] count.
            const size_t end = std::min(Code.find(']', i + 1), Code.size());
            const std::string inside = Code.substr(i + 1, end - i - 1);
            if (!inside.empty() && std::string("hHmMsS").find(inside[0]) != std::string::npos)
                return {TNumberShown::DateTime};
            i = end;
        } else if (std::string("dDmMyYhHsS").find(ch) != std::string::npos) {
            return {TNumberShown::DateTime};
        } else if (IsDigitPlaceholder(ch)) {
            groups = groups || wasAfterComma;
            afterPlaceholder = true;
        } else if (ch == ',') {
            afterGroupingComma = wasAfterPlaceholder;
        } else if (ch == ';') {
            firstSection = false;
        } else if (ch == '%' && firstSection) {
            ++percentSigns;
        } else if (ch == '@') {
            textSign = true;
        }
    }
    if (textSign && firstSection) return {TNumberShown::Text};
    return {percentSigns == 1 ? TNumberShown::Percent : TNumberShown::Number, groups};
}

TSheetNumberStyles::TSheetNumberStyles(const TXMLDocument& Styles)
{
    std::map<int, TNumberFormatShows> custom;
    const TXMLNode root = Styles.DocumentElement();
    for (const TXMLNode& format : PartChildElements(PartFirstChild(root, "numFmts"), "numFmt"))
        custom[std::atoi(format.Attribute("numFmtId").c_str())] =
            NumberFormatShows(format.Attribute("formatCode"));
    for (const TXMLNode& xf : PartChildElements(PartFirstChild(root, "cellXfs"), "xf")) {
        const int id = std::atoi(xf.Attribute("numFmtId").c_str());
        const auto own = custom.find(id);
        FFormats.push_back(own != custom.end() ? own->second : BuiltInFormatShows(id));
    }
}

TNumberFormatShows TSheetNumberStyles::Format(int StyleIndex) const
{
    return StyleIndex >= 0 && StyleIndex < static_cast<int>(FFormats.size())
               ? FFormats[static_cast<size_t>(StyleIndex)]
               : TNumberFormatShows{};
}
