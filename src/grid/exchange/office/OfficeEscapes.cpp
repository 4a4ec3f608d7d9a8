#include "grid/exchange/office/OfficeEscapes.h"

#include <cstdio>

#include "grid/exchange/FormatCarriage.h"
#include "platform/rtl/Utf8.h"

namespace {
int EscapeDigitValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

// The unit of "_xHHHH" at Pos, or -1 when the text holds no such start there.
int EscapeStartUnit(const std::string& Text, size_t Pos)
{
    if (Pos + 6 > Text.size() || Text[Pos] != '_' || Text[Pos + 1] != 'x') return -1;
    int unit = 0;
    for (size_t i = Pos + 2; i < Pos + 6; ++i) {
        const int digit = EscapeDigitValue(Text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The unit of the whole escape "_xHHHH_" at Pos, or -1.
int EscapeUnit(const std::string& Text, size_t Pos)
{
    return Pos + 7 <= Text.size() && Text[Pos + 6] == '_' ? EscapeStartUnit(Text, Pos) : -1;
}

// The length of the character at Pos when it is written as an escape, else 0: a control
// character XML forbids or the carriage return (one byte), U+FFFE or U+FFFF (three bytes).
size_t EscapedLength(const std::string& Text, size_t Pos)
{
    const auto c = static_cast<unsigned char>(Text[Pos]);
    if (c < 0x20) return c == '\r' || !IsXmlChar(c) ? 1 : 0;
    if (c == 0xEF && Pos + 2 < Text.size() && static_cast<unsigned char>(Text[Pos + 1]) == 0xBF &&
        (static_cast<unsigned char>(Text[Pos + 2]) | 1) == 0xBF)
        return 3;
    return 0;
}

void AppendEscape(std::string& Out, unsigned Unit)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "_x%04X", Unit & 0xFFFF);
    Out.append(escape, 6);
    Out += '_';
}

bool IsHighSurrogate(int Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
bool IsLowSurrogate(int Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }

// The bytes that begin whatever the escape changes: control characters, the underscore of
// what could read as an escape, and the lead byte of U+FFFE and U+FFFF.
const std::string& EscapeStarts()
{
    static const std::string starts = [] {
        std::string bytes;
        for (char c = 0; c < 0x20; ++c)
            if (c != '\t' && c != '\n') bytes += c;
        return bytes + "_\xEF";
    }();
    return starts;
}
} // namespace

std::string OfficeEscaped(const std::string& Text)
{
    // Most texts hold nothing the escape changes.
    if (Text.find_first_of(EscapeStarts()) == std::string::npos) return Text;
    std::string escaped;
    escaped.reserve(Text.size());
    for (size_t i = 0; i < Text.size();) {
        if (const size_t length = EscapedLength(Text, i)) {
            AppendEscape(escaped, length == 1 ? static_cast<unsigned char>(Text[i])
                                              : 0xFFFEu | (static_cast<unsigned char>(Text[i + 2]) & 1u));
            i += length;
            continue;
        }
        // The reader takes "_xHHHH" for an escape wherever an underscore follows it, the
        // underscore of the text or the one an escape written next begins with.
        const bool protect = EscapeStartUnit(Text, i) >= 0 && i + 6 < Text.size() &&
                             (Text[i + 6] == '_' || EscapedLength(Text, i + 6) > 0);
        if (protect)
            AppendEscape(escaped, '_');
        else
            escaped += Text[i];
        ++i;
    }
    return escaped;
}

std::string OfficeEscape(char32_t Code)
{
    std::string escape;
    AppendEscape(escape, static_cast<unsigned>(Code));
    return escape;
}

std::string OfficeUnescaped(const std::string& Text)
{
    if (Text.find("_x") == std::string::npos) return Text;
    std::string decoded;
    decoded.reserve(Text.size());
    for (size_t i = 0; i < Text.size();) {
        const int unit = EscapeUnit(Text, i);
        if (unit < 0) {
            decoded += Text[i++];
            continue;
        }
        i += 7;
        char32_t code = static_cast<char32_t>(unit);
        if (IsHighSurrogate(unit) && IsLowSurrogate(EscapeUnit(Text, i))) {
            code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                   (static_cast<char32_t>(EscapeUnit(Text, i)) - 0xDC00);
            i += 7;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            code = 0xFFFD;
        }
        utf8::Append(decoded, code);
    }
    return decoded;
}

size_t Utf16Units(const std::string& Text)
{
    size_t units = 0;
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}
