#include "grid/exchange/office/SheetDateTexts.h"

#include <cmath>

#include "platform/rtl/DateFormat.h"
#include "platform/rtl/SysUtils.h"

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
    // A day before the first the days are counted from stays a text: the spreadsheet programs
    // show none as a date, and its time of day would count back from its start.
    const double date = EncodeDate(year, month, day);
    if (date < 0) return std::nullopt;
    return date + EncodeTime(hour, minute, second, 0);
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
