#include "grid/exchange/office/SheetNumberStyles.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "grid/exchange/office/OfficePackage.h"

namespace {
// The spreadsheet program's own formats, which styles name by number only.
TNumberShown BuiltInFormatShows(int Id)
{
    if ((Id >= 14 && Id <= 22) || (Id >= 45 && Id <= 47)) return TNumberShown::DateTime;
    if (Id == 9 || Id == 10) return TNumberShown::Percent; // "0%", "0.00%"
    if (Id == 49) return TNumberShown::Text;               // "@"
    return TNumberShown::Number;
}
} // namespace

// A percentage only where the first section, which shows the positive numbers, holds one
// percent sign: each sign multiplies the number shown by a hundred, so that in "0%%" a
// number typed as a percentage would not show as typed. A text format is one section that
// holds the text's "@": in a code of several sections "@" shows only the texts the cell holds.
TNumberShown NumberShownBy(const std::string& Code)
{
    int percentSigns = 0;
    bool firstSection = true, textSign = false;
    for (size_t i = 0; i < Code.size(); ++i) {
        const char ch = Code[i];
        if (ch == '"') {
            i = std::min(Code.find('"', i + 1), Code.size());
        } else if (ch == '\\' || ch == '_' || ch == '*') {
            ++i; // the next character stands for itself
        } else if (ch == '[') {
            // Colours and conditions are skipped; elapsed times such as [h] count.
            const size_t end = std::min(Code.find(']', i + 1), Code.size());
            const std::string inside = Code.substr(i + 1, end - i - 1);
            if (!inside.empty() && std::string("hHmMsS").find(inside[0]) != std::string::npos)
                return TNumberShown::DateTime;
            i = end;
        } else if (std::string("dDmMyYhHsS").find(ch) != std::string::npos) {
            return TNumberShown::DateTime;
        } else if (ch == ';') {
            firstSection = false;
        } else if (ch == '%' && firstSection) {
            ++percentSigns;
        } else if (ch == '@') {
            textSign = true;
        }
    }
    if (textSign && firstSection) return TNumberShown::Text;
    return percentSigns == 1 ? TNumberShown::Percent : TNumberShown::Number;
}

TSheetNumberStyles::TSheetNumberStyles(const TXMLDocument& Styles)
{
    std::map<int, TNumberShown> custom;
    const TXMLNode root = Styles.DocumentElement();
    for (const TXMLNode& format : PartChildElements(PartFirstChild(root, "numFmts"), "numFmt"))
        custom[std::atoi(format.Attribute("numFmtId").c_str())] =
            NumberShownBy(format.Attribute("formatCode"));
    for (const TXMLNode& xf : PartChildElements(PartFirstChild(root, "cellXfs"), "xf")) {
        const int id = std::atoi(xf.Attribute("numFmtId").c_str());
        const auto own = custom.find(id);
        FShown.push_back(own != custom.end() ? own->second : BuiltInFormatShows(id));
    }
}

TNumberShown TSheetNumberStyles::Shown(int StyleIndex) const
{
    return StyleIndex >= 0 && StyleIndex < static_cast<int>(FShown.size())
               ? FShown[static_cast<size_t>(StyleIndex)]
               : TNumberShown::Number;
}
