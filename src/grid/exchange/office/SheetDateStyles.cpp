#include "grid/exchange/office/SheetDateStyles.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "grid/exchange/office/OfficePackage.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/SysUtils.h"

namespace {
// The spreadsheet program's own date and time formats, which styles name by number only.
bool IsBuiltInDateFormat(int Id) { return (Id >= 14 && Id <= 22) || (Id >= 45 && Id <= 47); }
} // namespace

bool IsDateFormatCode(const std::string& Code)
{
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
            if (!inside.empty() && std::string("hHmMsS").find(inside[0]) != std::string::npos) return true;
            i = end;
        } else if (std::string("dDmMyYhHsS").find(ch) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TSheetDateStyles::TSheetDateStyles(const TXMLDocument& Styles)
{
    std::map<int, bool> customDate;
    const TXMLNode root = Styles.DocumentElement();
    for (const TXMLNode& format : PartChildElements(PartFirstChild(root, "numFmts"), "numFmt"))
        customDate[std::atoi(format.Attribute("numFmtId").c_str())] =
            IsDateFormatCode(format.Attribute("formatCode"));
    for (const TXMLNode& xf : PartChildElements(PartFirstChild(root, "cellXfs"), "xf")) {
        const int id = std::atoi(xf.Attribute("numFmtId").c_str());
        const auto custom = customDate.find(id);
        FDateStyles.push_back(custom != customDate.end() ? custom->second : IsBuiltInDateFormat(id));
    }
}

bool TSheetDateStyles::IsDate(int StyleIndex) const
{
    return StyleIndex >= 0 && StyleIndex < static_cast<int>(FDateStyles.size()) && FDateStyles[StyleIndex];
}

namespace {
// "yyyy-mm-dd", then "hh:mm" after a blank or a "T", then ":ss": the forms a spreadsheet
// program takes a typed ISO 8601 date in, every part in all its digits; none for any other
// text, a fraction of a second or a time zone too.
std::optional<double> DateTimeOfIsoText(const std::string& Text)
{
    // Each part of the text: where it starts, its digits, the character before it.
    static constexpr struct {
        size_t At, Digits;
        char Before;
    } kParts[] = {{0, 4, 0}, {5, 2, '-'}, {8, 2, '-'}, {11, 2, ' '}, {14, 2, ':'}, {17, 2, ':'}};
    const size_t parts = Text.size() == 10 ? 3 : Text.size() == 16 ? 5 : Text.size() == 19 ? 6 : 0;
    if (parts == 0) return std::nullopt;
    int value[6] = {};
    for (size_t p = 0; p < parts; ++p) {
        const auto& part = kParts[p];
        const char before = part.At > 0 ? Text[part.At - 1] : 0;
        if (before != part.Before && !(p == 3 && before == 'T')) return std::nullopt;
        for (size_t i = part.At; i < part.At + part.Digits; ++i) {
            if (Text[i] < '0' || Text[i] > '9') return std::nullopt;
            value[p] = value[p] * 10 + (Text[i] - '0');
        }
    }
    const auto [year, month, day, hour, minute, second] = value;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}
} // namespace

// A user types a day in ISO 8601 whatever the grid's date settings, as the spreadsheet
// programs take it.
std::optional<double> DateTimeOfCellText(const std::string& Text)
{
    if (const std::optional<double> iso = DateTimeOfIsoText(Text)) return iso;
    const size_t space = Text.find(' ');
    TDateTime date = 0, time = 0;
    const bool read = space == std::string::npos
                          ? TryStrToDate(Text, date) || TryStrToTime(Text, time)
                          : TryStrToDate(Text.substr(0, space), date) && TryStrToTime(Text.substr(space + 1), time);
    if (!read || DateTimeCellText(date + time) != Text) return std::nullopt;
    return date + time;
}

std::string DateTimeCellText(double Serial)
{
    const TFormatSettings& settings = FormatSettings();
    if (Serial == std::floor(Serial)) return DateToStr(Serial);
    if (std::fabs(Serial) < 1) return FormatDateTime(settings.LongTimeFormat, Serial);
    return FormatDateTime(settings.ShortDateFormat + " " + settings.LongTimeFormat, Serial);
}
