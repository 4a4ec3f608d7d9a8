#include "grid/exchange/office/SheetNumbers.h"

#include <charconv>
#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace {
char DecimalSeparator() { return FormatSettings().DecimalSeparator; }

bool IsDigit(char Ch) { return Ch >= '0' && Ch <= '9'; }

size_t SignLength(const std::string& Text) { return !Text.empty() && (Text[0] == '-' || Text[0] == '+') ? 1 : 0; }

// The value a sheet stores for digits with the format settings' decimal separator among them
// if any and a sign before them if any, times ten to the power Exponent; none for any other
// text.
std::optional<std::string> DecimalValueOfText(const std::string& Text, int Exponent)
{
    const size_t sign = SignLength(Text);
    std::string digits = Text.substr(sign);
    bool digit = false, separator = false;
    for (char& c : digits) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == DecimalSeparator() && !separator) {
            separator = true;
            c = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    // Read with its exponent, so that the value is the one nearest the decimal typed.
    digits = (Text[0] == '-' ? "-" : "") + digits + "e" + std::to_string(Exponent);
    double value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return SheetNumberValue(value == 0 ? 0 : value); // "-0" as 0
}

// The text with the thousands separators of its whole part taken out, where that part stands
// grouped in threes by at least one of them ("2,480.75" as "2480.75"); what follows the whole
// part is left for the reader of the text to judge.
std::optional<std::string> WithoutThousandsGroups(const std::string& Text)
{
    const char thousands = FormatSettings().ThousandSeparator;
    if (thousands == '\0' || thousands == DecimalSeparator()) return std::nullopt;
    const size_t sign = SignLength(Text);
    std::string ungrouped = Text.substr(0, sign);
    size_t group = 0; // the digits of the group being read
    int separators = 0;
    size_t at = sign;
    for (; at < Text.size() && (IsDigit(Text[at]) || Text[at] == thousands); ++at) {
        if (Text[at] != thousands) {
            ungrouped += Text[at];
            ++group;
            continue;
        }
        // The first group holds one to three digits, not led by a zero; every other three.
        const bool whole = separators == 0 ? group >= 1 && group <= 3 && Text[sign] != '0' : group == 3;
        if (!whole) return std::nullopt;
        ++separators;
        group = 0;
    }
    if (separators == 0 || group != 3) return std::nullopt;
    return ungrouped + Text.substr(at);
}
} // namespace

// Its exponent as "E+20": the fewest significant digits, from the 15 every double holds up to
// the 17 that tell any two apart, that read back as the value.
std::string SheetNumberValue(double Value)
{
    char buffer[40];
    std::string text;
    for (int digits = 15; digits <= 17; ++digits) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, digits);
        text.assign(buffer, written.ptr);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == Value) break;
    }
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string SheetNumberText(double Value)
{
    std::string text = SheetNumberValue(Value);
    for (char& c : text)
        if (c == '.') c = DecimalSeparator();
    return text;
}

std::optional<std::string> SheetNumberOfText(const std::string& Text)
{
    std::string plain = Text;
    if (DecimalSeparator() != '.' && plain.find('.') != std::string::npos) return std::nullopt;
    for (char& c : plain)
        if (c == DecimalSeparator()) c = '.';
    double value = 0;
    const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || read.ec != std::errc() || read.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    if (SheetNumberText(value) != Text) return std::nullopt;
    return SheetNumberValue(value);
}

std::optional<std::string> SheetPercentOfText(const std::string& Text)
{
    if (Text.size() < 2 || Text.back() != '%') return std::nullopt;
    return DecimalValueOfText(Text.substr(0, Text.size() - 1), -2);
}

std::optional<std::string> SheetGroupedNumberOfText(const std::string& Text)
{
    const std::optional<std::string> ungrouped = WithoutThousandsGroups(Text);
    return ungrouped ? DecimalValueOfText(*ungrouped, 0) : std::nullopt;
}

std::optional<std::string> SheetGroupedPercentOfText(const std::string& Text)
{
    const std::optional<std::string> ungrouped = WithoutThousandsGroups(Text);
    return ungrouped ? SheetPercentOfText(*ungrouped) : std::nullopt;
}
