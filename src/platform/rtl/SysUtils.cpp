/*
 * Text and number helpers over UTF-8 strings, in which Length, Copy, Pos and Pad count characters
 * (from 1) through utf8::CharOffsets while the trims, the line split and the ASCII case functions
 * work on bytes. The Ansi case functions go through Qt for case beyond ASCII, and StringReplace
 * folds case with AnsiUpperCaseChars. Integer parsing accepts decimal and several hexadecimal
 * forms, and a full-width hex pattern reads as two's complement. Float parsing and output use the
 * separators of the one shared FormatSettings object, so a change there affects every later call.
 * Format walks a printf-like pattern, turns each specification into a Spec and consumes the
 * arguments in order.
 */
#include "platform/rtl/SysUtils.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "platform/rtl/CharCase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

int Length(const std::string& s)
{
    // CharOffsets gives one entry per character plus one for the text's end, hence the minus one.
    return static_cast<int>(utf8::CharOffsets(s).size()) - 1;
}

std::string Copy(const std::string& s, int index, int count)
{
    const auto offsets = utf8::CharOffsets(s);
    const int length = static_cast<int>(offsets.size()) - 1;
    if (index < 1) index = 1;
    if (index > length || count <= 0) return {};
    // last is the character after the copy, clamped to length + 1 (the end offset). For "héllo",
    // Copy(s, 2, 3) gives last 5 and "éll"; Copy(s, 4, 10) gives last 6 and "lo". An index below 1
    // moves to 1 without shortening count.
    const int last = count > length - index + 1 ? length + 1 : index + count;
    return s.substr(offsets[index - 1], offsets[last - 1] - offsets[index - 1]);
}

int Pos(const std::string& sub, const std::string& s, int offset)
{
    if (sub.empty() || offset < 1) return 0;
    const auto offsets = utf8::CharOffsets(s);
    // offset may be at most the character count; a start at the text's end finds nothing.
    if (offset > static_cast<int>(offsets.size()) - 1) return 0;
    const size_t found = s.find(sub, offsets[offset - 1]);
    if (found == std::string::npos) return 0;
    // Maps the byte position of the match back to a 1-based character position: the first
    // character whose start is not before it.
    for (size_t k = offset - 1; k < offsets.size(); ++k)
        if (offsets[k] >= found) return static_cast<int>(k) + 1;
    return 0;
}

std::string TrimLeft(const std::string& s)
{
    size_t b = 0;
    while (b < s.size() && IsTrimmed(s[b])) ++b;
    return s.substr(b);
}

std::string TrimRight(const std::string& s)
{
    size_t e = s.size();
    while (e > 0 && IsTrimmed(s[e - 1])) --e;
    return s.substr(0, e);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string_view TrimView(std::string_view s)
{
    // The result is a view into the caller's buffer and must not outlive it.
    while (!s.empty() && IsTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsTrimmed(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // CR, LF and CRLF each end a line, and CRLF ends only one. "a\n\nb" gives "a", "" and "b".
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final line end adds no empty line, and an empty text gives no lines at all.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string UpperCase(const std::string& s)
{
    std::string r = s;
    // Only ASCII letters change; bytes of multibyte characters are left as they are, so the UTF-8
    // stays whole.
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LowerCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string AnsiUpperCase(const std::string& s)
{
    // Qt reads the bytes as UTF-8, so letters beyond ASCII change case too.
    return QString::fromStdString(s).toUpper().toStdString();
}

std::string AnsiLowerCase(const std::string& s)
{
    return QString::fromStdString(s).toLower().toStdString();
}

int CompareText(const std::string& a, const std::string& b)
{
    // A byte comparison after ASCII folding; the result has only its sign to go by, not -1 or 1.
    return LowerCase(a).compare(LowerCase(b));
}

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

int AnsiCompareText(const std::string& a, const std::string& b)
{
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive);
}

// A negative count would otherwise convert to a huge size.
std::string StringOfChar(char c, int count) { return count > 0 ? std::string(count, c) : std::string(); }

namespace {
// The byte ranges of the pattern's occurrences in the text, each after the one before, the
// first only unless All. Without the case (rfIgnoreCase) every letter is folded, beyond ASCII
// too, and the texts are compared character by character, so that a letter whose cases differ
// in bytes ("ı", "I") still matches at its own place.
std::vector<std::pair<size_t, size_t>> Occurrences(const std::string& s, const std::string& pattern, bool IgnoreCase,
                                                   bool All)
{
    std::vector<std::pair<size_t, size_t>> found;
    const auto collect = [&](const auto& Haystack, const auto& Needle, const auto& ByteAt) {
        // The search goes on after the end of each match, so matches never overlap: "aa" in "aaa"
        // is found once.
        for (size_t at = Haystack.find(Needle); at != Haystack.npos; at = Haystack.find(Needle, at + Needle.size())) {
            found.emplace_back(ByteAt(at), ByteAt(at + Needle.size()));
            if (!All) break;
        }
    };
    if (!IgnoreCase) {
        collect(s, pattern, [](size_t at) { return at; });
        return found;
    }
    const std::vector<size_t> offsets = utf8::CharOffsets(s);
    // The folded search runs over decoded characters, so its positions are character indexes;
    // offsets turns them into bytes, and a match that ends the text maps to the end entry.
    collect(AnsiUpperCaseChars(utf8::Decode(s)), AnsiUpperCaseChars(utf8::Decode(pattern)),
            [&](size_t at) { return offsets[at]; });
    return found;
}
} // namespace

std::string StringReplace(const std::string& s, const std::string& oldPattern,
                          const std::string& newPattern, int flags)
{
    // An empty pattern would match at every position; the text comes back unchanged.
    if (oldPattern.empty()) return s;
    std::string out;
    size_t from = 0;
    for (const auto& [start, end] : Occurrences(s, oldPattern, flags & rfIgnoreCase, flags & rfReplaceAll)) {
        // The text between matches is copied from the original, so it keeps its case even when the
        // search ignored it.
        out.append(s, from, start - from);
        out += newPattern;
        from = end;
    }
    out.append(s, from, std::string::npos);
    return out;
}

int64_t Round(double value)
{
    // Values from files can be anything a double holds; beyond the 64-bit range the
    // conversion itself would be undefined.
    if (std::isnan(value)) return 0;
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // 2^63 itself is already beyond int64's maximum, but -2^63 is exactly its minimum, hence >=
    // above and < below.
    if (value >= kTwoTo63) return std::numeric_limits<int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<int64_t>::min();
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(int64_t value, int digits)
{
    char buffer[32];
    // A negative value prints as its 64-bit pattern: -1 gives "FFFFFFFFFFFFFFFF". digits is a
    // minimum width filled with zeros.
    std::snprintf(buffer, sizeof buffer, "%0*llX", digits < 0 ? 0 : digits,
                  static_cast<unsigned long long>(value));
    return buffer;
}

namespace {
bool ParseInteger(const std::string& s, int64_t min, int64_t max, int64_t& value)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    // "$", "x", "X" and "0x" all start hexadecimal, after an optional sign, so "-0x10" is allowed.
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it ("-", "0x") is not a number.
    if (i >= s.size()) return false;
    // Hexadecimal texts may describe the full unsigned bit pattern of the target type.
    const uint64_t limit = base == 16 ? static_cast<uint64_t>(max) * 2 + 1
                                      : static_cast<uint64_t>(max) + (negative ? 1 : 0);
    // Leading zeros count: a hexadecimal text has at most as many digits as the target
    // type has nibbles, so "0x000000010" is no 32-bit number.
    if (base == 16) {
        size_t nibbles = 0;
        // An int32 limit of 0xFFFFFFFF gives 8 nibbles.
        for (uint64_t top = limit; top != 0; top >>= 4)
            ++nibbles;
        if (s.size() - i > nibbles) return false;
    }
    uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        // Checks magnitude * base + digit <= limit before computing it, so the unsigned value
        // never wraps.
        if (magnitude > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) return false;
        magnitude = magnitude * base + digit;
    }
    if (base == 16 && magnitude > static_cast<uint64_t>(max)) {
        // Two's complement reading of a full-width hexadecimal pattern: the pattern less 2^bits,
        // computed without leaving the range. Negating the lowest value has no result.
        const uint64_t belowTop = static_cast<uint64_t>(max) * 2 + 1 - magnitude;
        // For int32, "$FFFFFFFF" gives belowTop 0 and -1; "$80000000" gives belowTop 0x7FFFFFFF
        // and the minimum. A leading minus then negates this, so "-$FFFFFFFF" is 1.
        const int64_t wrapped = -static_cast<int64_t>(belowTop) - 1;
        if (negative && wrapped < -max) return false;
        value = negative ? -wrapped : wrapped;
    } else if (negative) {
        // max + 1 is the minimum's magnitude, which cannot be negated as an int64 without
        // overflow.
        value = magnitude == static_cast<uint64_t>(max) + 1 ? min : -static_cast<int64_t>(magnitude);
    } else {
        value = static_cast<int64_t>(magnitude);
    }
    return value >= min && value <= max;
}

[[noreturn]] void RaiseNotInteger(const std::string& s)
{
    throw EConvertError("'" + s + "' is not a valid integer value");
}
}  // namespace

bool TryStrToInt(const std::string& s, int32_t& value)
{
    int64_t v = 0;
    if (!ParseInteger(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
        return false;
    // The cast cannot lose bits, since ParseInteger kept v within int32's range.
    value = static_cast<int32_t>(v);
    return true;
}

bool TryStrToInt64(const std::string& s, int64_t& value)
{
    return ParseInteger(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value);
}

int32_t StrToInt(const std::string& s)
{
    int32_t v = 0;
    if (!TryStrToInt(s, v)) RaiseNotInteger(s);
    return v;
}

int32_t StrToIntDef(const std::string& s, int32_t def)
{
    int32_t v = 0;
    return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(const std::string& s, int64_t def)
{
    int64_t v = 0;
    return TryStrToInt64(s, v) ? v : def;
}

TFormatSettings& FormatSettings()
{
    // Created on first use; every caller shares and may change this one object.
    static TFormatSettings settings;
    return settings;
}

bool TryStrToFloat(const std::string& s, double& value)
{
    const std::string t = Trim(s);
    if (t.empty()) return false;
    std::string c;
    for (char ch : t) {
        // Only the configured separator is a decimal point: with ',' set, "1.5" fails, and no
        // thousand separators are accepted.
        if (ch == FormatSettings().DecimalSeparator) c += '.';
        else if (ch == '.' || ch == ',') return false;  // only the set separator counts
        else c += ch;
    }
    const char* begin = c.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // The whole text must be read, and NaN, infinity or an overflow to infinity fail.
    if (end != begin + c.size() || std::isnan(v) || std::isinf(v)) return false;
    // Hexadecimal floats such as "0x1p3" are refused, though strtod reads them.
    if (c.find_first_of("xXpP") != std::string::npos) return false;
    value = v;
    return true;
}

namespace {
// printf always writes a point; the user reads the separator of the format settings.
std::string WithDecimalSeparator(std::string text)
{
    for (char& ch : text)
        if (ch == '.') ch = FormatSettings().DecimalSeparator;
    return text;
}

// The number format groups the integer digits in threes with the thousand separator.
std::string WithThousandSeparators(std::string text)
{
    const size_t digitsStart = text.find_first_of("0123456789");
    if (digitsStart == std::string::npos) return text;
    size_t digitsEnd = text.find_first_not_of("0123456789", digitsStart);
    if (digitsEnd == std::string::npos) digitsEnd = text.size();
    // Inserts from the right, so positions not yet reached stay valid. With '.' as thousand
    // separator, "-1234567,50" becomes "-1.234.567,50"; only the first digit run (the integer
    // part) is grouped.
    for (size_t at = digitsEnd; at > digitsStart + 3; at -= 3)
        text.insert(at - 3, 1, FormatSettings().ThousandSeparator);
    return text;
}
}  // namespace

std::string FloatToStr(double value)
{
    char buffer[64];
    // 15 significant digits with trailing zeros dropped, and E notation for large or small
    // exponents: 1e20 gives "1E+20".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return WithDecimalSeparator(buffer);
}

std::string FloatToStrFixed(double value, int decimals)
{
    // Fixed notation of a very large value would run to hundreds of digits.
    if (std::fabs(value) >= 1e15) return FloatToStr(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 18), value);
    return WithDecimalSeparator(buffer);
}

namespace {
struct Spec {
    bool left = false;
    // -1 means that none was given.
    int width = -1;
    int precision = -1;
    char type = 0;
};

std::string Pad(const std::string& text, const Spec& spec)
{
    const int len = Length(text);
    // Width counts characters, so multibyte text pads correctly; a longer text is never cut.
    if (spec.width <= len) return text;
    const std::string fill(spec.width - len, ' ');
    return spec.left ? text + fill : fill + text;
}

std::string FormatOne(const Spec& spec, const TVarRec& arg)
{
    // Declared to return a string so that the default case can return it; it always throws.
    const auto mismatch = [&]() -> std::string {
        throw EConvertError(std::string("Format '%") + spec.type + "' invalid or incompatible with argument");
    };
    char buffer[512];
    switch (spec.type) {
    case 'd': case 'u': case 'x': {
        if (!std::holds_alternative<int64_t>(arg)) mismatch();
        const int64_t v = std::get<int64_t>(arg);
        std::string digits;
        if (spec.type == 'x') digits = IntToHex(v, 0);
        else if (spec.type == 'u') digits = std::to_string(static_cast<uint64_t>(v < 0 ? static_cast<uint32_t>(v) : v));
        else digits = std::to_string(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        if (spec.precision > static_cast<int>(digits.size()))
            digits.insert(0, spec.precision - digits.size(), '0');
        // Precision pads only the digits, and the sign comes before them: "%.4d" of -12 gives
        // "-0012".
        return (spec.type == 'd' && v < 0 ? "-" : "") + digits;
    }
    case 's':
        if (!std::holds_alternative<std::string>(arg)) mismatch();
        // Precision cuts the string by characters, not bytes.
        return spec.precision >= 0 ? Copy(std::get<std::string>(arg), 1, spec.precision) : std::get<std::string>(arg);
    case 'f': case 'e': case 'g': case 'n': {
        double v = 0;
        if (std::holds_alternative<double>(arg)) v = std::get<double>(arg);
        else mismatch();
        // Without a precision, %g gets 15 digits and the other floats get 2 decimals.
        const int prec = spec.precision < 0 ? (spec.type == 'g' ? 15 : 2) : spec.precision;
        const char conv = spec.type == 'n' ? 'f' : spec.type == 'e' ? 'E' : spec.type == 'g' ? 'G' : 'f';
        const char fmt[] = {'%', '.', '*', conv, 0};
        std::snprintf(buffer, sizeof buffer, fmt, prec, v);
        // 'n' is fixed notation with the integer digits grouped.
        return spec.type == 'n' ? WithThousandSeparators(WithDecimalSeparator(buffer)) : WithDecimalSeparator(buffer);
    }
    default:
        return mismatch();
    }
}
}  // namespace

std::string Format(const std::string& format, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto next = args.begin();
    // Arguments are taken in order, a "*" count before its value; leftover arguments are ignored.
    const auto take = [&]() -> const TVarRec& {
        if (next == args.end()) throw EConvertError("No argument for format '" + format + "'");
        return (next++)->value;
    };
    // A width or precision: "*" takes it from the arguments, else the digits that stand
    // there. Bounded, so that a translated text cannot ask for a gigabyte of blanks.
    constexpr int kMaxCount = 4096;
    const auto readCount = [&](size_t& i) {
        int64_t count = 0;
        if (format[i] == '*') {
            const TVarRec& v = take();
            if (!std::holds_alternative<int64_t>(v)) throw EConvertError("Invalid argument for '*' in format");
            count = std::get<int64_t>(v);
            ++i;
        } else {
            // Reading stops once the count passes kMaxCount, so a long run of digits cannot
            // overflow it before the check below.
            while (i < format.size() && isdigit(static_cast<unsigned char>(format[i])) && count <= kMaxCount)
                count = count * 10 + (format[i++] - '0');
        }
        if (count < 0 || count > kMaxCount) throw EConvertError("Format '" + format + "' invalid");
        return static_cast<int>(count);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A lone '%' at the end of the pattern is invalid.
        if (++i >= format.size()) throw EConvertError("Format '" + format + "' invalid");
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        Spec spec;
        if (format[i] == '-') { spec.left = true; ++i; }
        if (i < format.size() && (format[i] == '*' || isdigit(static_cast<unsigned char>(format[i]))))
            spec.width = readCount(i);
        if (i < format.size() && format[i] == '.') {
            ++i;
            // A '.' with no count after it means precision 0; one at the very end then fails at
            // the type check.
            spec.precision = i < format.size() ? readCount(i) : 0;
        }
        if (i >= format.size()) throw EConvertError("Format '" + format + "' invalid");
        // The type letter is matched in either case; only 'X' also upper-cases the piece.
        spec.type = static_cast<char>(tolower(static_cast<unsigned char>(format[i])));
        std::string piece = FormatOne(spec, take());
        if (format[i] == 'X') piece = UpperCase(piece);
        out += Pad(piece, spec);
    }
    return out;
}
