#include "grid/services/clipboard/PastedSeries.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {
constexpr int64_t kDayMs = 86400000;

bool HasChar(const std::string& Text, char C) { return Text.find(C) != std::string::npos; }

// A date text, or a text with the time separator: a lone number is no time here.
bool IsPastedDate(const std::string& Text)
{
    TDateTime unused;
    return TryStrToDate(Trim(Text), unused) || HasChar(Text, FormatSettings().TimeSeparator);
}

// The date part and the time part of a text: a date, a time, or both split by a blank.
struct TDateText {
    std::string Date, Time;
};

TDateText SplitDateText(const std::string& Text)
{
    const std::string text = Trim(Text);
    const size_t blank = text.find(' ');
    if (blank != std::string::npos) return {text.substr(0, blank), Trim(text.substr(blank + 1))};
    TDateTime unused;
    if (TryStrToDate(text, unused)) return {text, {}};
    return {{}, text};
}

bool TryReadDateTime(const TDateText& Text, TDateTime& Value)
{
    TDateTime date = 0, time = 0;
    if (!Text.Date.empty() && !TryStrToDate(Text.Date, date)) return false;
    if (!Text.Time.empty() && !TryStrToTime(Text.Time, time)) return false;
    Value = date + time;
    return true;
}

// Milliseconds on a line that runs on through midnight, where a date value before 1900
// counts its time of day away from zero: steps of time add up on it without ever landing a
// hair before midnight, which would write the day before at 23:59.
int64_t ToTimeLine(TDateTime Value)
{
    const double day = std::trunc(Value);
    return static_cast<int64_t>(day) * kDayMs + std::llround(std::fabs(Value - day) * kDayMs);
}

TDateTime FromTimeLine(int64_t Ms)
{
    const int64_t day = Ms >= 0 ? Ms / kDayMs : -((-Ms + kDayMs - 1) / kDayMs);
    const double time = static_cast<double>(Ms - day * kDayMs) / kDayMs;
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

bool IsMonthEnd(int Year, int Month, int Day) { return Day == DaysInMonth(Year, Month); }

int64_t PowerOfTen(int Exponent)
{
    int64_t p = 1;
    while (Exponent-- > 0) p *= 10;
    return p;
}

// A whole number as a user writes one: a sign, then decimal digits, or "0x" and hexadecimal
// digits (an index, an identifier). A currency sign or a letter before the digits makes no
// number, though the platform's integer reading takes "$10" and "x10" for hexadecimal; and
// the value holds as many digits as 64 bits do, a serial number past 32 bits too.
struct TWholeText {
    int64_t Value = 0;
    bool Hex = false, Plus = false, LowerCase = false;
    int Digits = 0;
};

std::optional<TWholeText> ReadWhole(const std::string& Text)
{
    std::string t = Trim(Text);
    TWholeText whole;
    const bool minus = !t.empty() && t[0] == '-';
    whole.Plus = !t.empty() && t[0] == '+';
    if (minus || whole.Plus) t.erase(0, 1);
    whole.Hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    if (whole.Hex) t.erase(0, 2);
    const bool digits = !t.empty() && std::all_of(t.begin(), t.end(), [&](char C) {
        return whole.Hex ? std::isxdigit(static_cast<unsigned char>(C)) != 0 : C >= '0' && C <= '9';
    });
    if (!digits) return std::nullopt;
    uint64_t magnitude = 0;
    const auto read = std::from_chars(t.data(), t.data() + t.size(), magnitude, whole.Hex ? 16 : 10);
    if (read.ec != std::errc() || magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    whole.Value = minus ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    whole.LowerCase = std::any_of(t.begin(), t.end(), [](char C) { return C >= 'a' && C <= 'f'; });
    whole.Digits = static_cast<int>(t.size());
    return whole;
}

std::string ZeroPadded(std::string Digits, int Width)
{
    if (static_cast<int>(Digits.size()) < Width) Digits.insert(0, static_cast<size_t>(Width) - Digits.size(), '0');
    return Digits;
}
} // namespace

TPastedSeries::TPastedSeries(const std::string& First, const std::string& Second)
{
    const char separator = FormatSettings().DecimalSeparator;
    if (IsPastedDate(First) && IsPastedDate(Second))
        kind_ = ReadDates(First, Second) ? TKind::Dates : TKind::Broken;
    else if (HasChar(First, separator) || HasChar(Second, separator))
        kind_ = ReadNumbers(First, Second, true) ? TKind::Numbers : TKind::Broken;
    else if (ReadNumbers(First, Second, false))
        kind_ = TKind::Numbers;
}

bool TPastedSeries::ReadDates(const std::string& First, const std::string& Second)
{
    const TDateText first = SplitDateText(First), second = SplitDateText(Second);
    TDateTime d1 = 0, d2 = 0;
    if (!TryReadDateTime(first, d1) || !TryReadDateTime(second, d2)) return false;
    // The values take the first text's parts, and the second's where it gives more: a time
    // of day, or seconds, the step would otherwise hide.
    const char timeSeparator = FormatSettings().TimeSeparator;
    date_.Date = !first.Date.empty();
    date_.Time = !first.Time.empty() || (date_.Date && !second.Time.empty());
    const auto seconds = [&](const std::string& Time) { return std::count(Time.begin(), Time.end(), timeSeparator) >= 2; };
    date_.Seconds = seconds(first.Time) || seconds(second.Time);
    const std::string& timeText = first.Time.empty() ? second.Time : first.Time;
    date_.TwoDigitHour = timeText.empty() || std::min(timeText.find(timeSeparator), timeText.size()) >= 2;

    first_ = ToTimeLine(d1);
    step_ = ToTimeLine(d2) - first_;
    int y1 = 0, m1 = 0, day1 = 0, y2 = 0, m2 = 0, day2 = 0;
    DecodeDate(d1, y1, m1, day1);
    DecodeDate(d2, y2, m2, day2);
    const bool sameTimeOfDay = (first_ - ToTimeLine(std::trunc(d1))) == (ToTimeLine(d2) - ToTimeLine(std::trunc(d2)));
    const int months = 12 * (y2 - y1) + (m2 - m1);
    // A step of whole months keeps the day of the month, or the month's end, however long
    // the months between: counted in days, it would drift off both.
    if (sameTimeOfDay && months != 0 && IsMonthEnd(y1, m1, day1) && IsMonthEnd(y2, m2, day2)) {
        calendar_ = TCalendarStep::MonthEnds;
        step_ = months;
    } else if (sameTimeOfDay && months != 0 && day1 == day2) {
        calendar_ = TCalendarStep::Months;
        step_ = months;
    }
    return true;
}

bool TPastedSeries::ReadNumbers(const std::string& First, const std::string& Second, bool Decimal)
{
    const char separator = FormatSettings().DecimalSeparator;
    for (const std::string* text : {&First, &Second}) {
        const std::string t = Trim(*text);
        const size_t digits = t.find_first_of("0123456789");
        if (digits == std::string::npos) continue;
        const size_t point = t.find(separator);
        const size_t integerEnd = point == std::string::npos ? t.find_first_not_of("0123456789", digits) : point;
        const int integerDigits = static_cast<int>(std::min(integerEnd, t.size()) - digits);
        if (t[digits] == '0' && integerDigits > 1) number_.Width = std::max(number_.Width, integerDigits);
        if (point != std::string::npos) {
            const size_t fractionEnd = std::min(t.find_first_not_of("0123456789", point + 1), t.size());
            number_.Decimals = std::max(number_.Decimals, static_cast<int>(fractionEnd - point - 1));
        }
    }
    int64_t v1 = 0, v2 = 0;
    if (Decimal) {
        double f1 = 0, f2 = 0;
        if (!TryStrToFloat(First, f1) || !TryStrToFloat(Second, f2)) return false;
        const double scale = static_cast<double>(PowerOfTen(number_.Decimals));
        v1 = std::llround(f1 * scale);
        v2 = std::llround(f2 * scale);
    } else {
        const std::optional<TWholeText> w1 = ReadWhole(First), w2 = ReadWhole(Second);
        if (!w1 || !w2 || w1->Hex != w2->Hex) return false;
        v1 = w1->Value;
        v2 = w2->Value;
        number_.Hex = w1->Hex;
        number_.Plus = w1->Plus || w2->Plus;
        number_.LowerCase = w1->LowerCase || w2->LowerCase;
        if (number_.Hex) number_.Width = std::max(w1->Digits, w2->Digits);
    }
    first_ = v1;
    step_ = v2 - v1;
    return true;
}

std::optional<std::string> TPastedSeries::At(int K) const
{
    switch (kind_) {
    case TKind::Dates: return DateAt(K);
    case TKind::Numbers: return NumberAt(K);
    case TKind::None:
    case TKind::Broken: break;
    }
    return std::nullopt;
}

std::optional<std::string> TPastedSeries::DateAt(int K) const
{
    TDateTime value = 0;
    try {
        if (calendar_ == TCalendarStep::Time) {
            value = FromTimeLine(first_ + K * step_);
        } else {
            value = IncMonth(FromTimeLine(first_), static_cast<int>(K * step_));
            if (calendar_ == TCalendarStep::MonthEnds) {
                int y = 0, m = 0, d = 0;
                DecodeDate(value, y, m, d);
                value = FromTimeLine(ToTimeLine(value) + (DaysInMonth(y, m) - d) * kDayMs);
            }
        }
    } catch (const Exception&) {
        return std::nullopt;
    }
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    if (y == 0) return std::nullopt;
    std::string text;
    if (date_.Date) text = DateToStr(value);
    if (date_.Time) {
        if (!text.empty()) text += ' ';
        text += FormatDateTime(std::string(date_.TwoDigitHour ? "hh" : "h") + ":nn" + (date_.Seconds ? ":ss" : ""), value);
    }
    return text;
}

std::string TPastedSeries::NumberAt(int K) const
{
    const int64_t value = first_ + K * step_;
    const int64_t scale = PowerOfTen(number_.Decimals);
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits(20, '\0');
    digits.resize(static_cast<size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude / static_cast<uint64_t>(scale),
                      number_.Hex ? 16 : 10)
            .ptr -
        digits.data()));
    if (number_.Hex && !number_.LowerCase) digits = UpperCase(digits);
    std::string text = (number_.Hex ? "0x" : "") + ZeroPadded(digits, number_.Width);
    if (number_.Decimals > 0)
        text += FormatSettings().DecimalSeparator +
                ZeroPadded(std::to_string(magnitude % static_cast<uint64_t>(scale)), number_.Decimals);
    if (value < 0) return "-" + text;
    return number_.Plus && value > 0 ? "+" + text : text;
}
