#include "grid/exchange/office/SheetNumbers.h"

#include <charconv>
#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace {
char DecimalSeparator() { return FormatSettings().DecimalSeparator; }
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
    const size_t sign = Text[0] == '-' || Text[0] == '+' ? 1 : 0;
    std::string hundredths = Text.substr(sign, Text.size() - 1 - sign);
    bool digit = false, separator = false;
    for (char& c : hundredths) {
        if (c >= '0' && c <= '9') {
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
    hundredths = (Text[0] == '-' ? "-" : "") + hundredths + "e-2";
    double value = 0;
    const auto read = std::from_chars(hundredths.data(), hundredths.data() + hundredths.size(), value);
    if (read.ec != std::errc() || read.ptr != hundredths.data() + hundredths.size()) return std::nullopt;
    return SheetNumberValue(value == 0 ? 0 : value); // "-0%" as 0
}
