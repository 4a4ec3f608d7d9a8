/*
 * Classifies a cell's text and converts it between UTF-8 and a wide form, in which the prefix is
 * followed by two characters for each UTF-16 unit, each holding one byte of that unit. GetTextType
 * and DecodeWideCellText both read that form through WidePairs, so a prefixed text counts as a
 * formula when its first decoded unit is '='. The remaining functions parse "R<row>C<col>"
 * references and find or cut the scheme of link texts.
 */
#include "grid/foundation/text/CellText.h"

#include "grid/foundation/text/TextUtils.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

#include <string_view>

namespace {

const std::string kWidePrefix = "|\\";

bool StartsWith(std::string_view S, std::string_view Prefix) { return S.substr(0, Prefix.size()) == Prefix; }

// Code points from 0x10000 up become a surrogate pair, e.g. U+1F600 gives 0xD83D then 0xDE00;
// every other code point becomes one unit.
std::u16string ToUtf16(const std::u32string& chars)
{
    std::u16string units;
    for (char32_t c : chars) {
        if (c >= 0x10000) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    return units;
}

std::u32string FromUtf16(const std::u16string& units)
{
    std::u32string chars;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        const bool high = c >= 0xD800 && c < 0xDC00;
        // A high unit joins only a directly following low unit; any other surrogate unit, whether
        // a lone high or a stray low, becomes U+FFFD.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        chars += c;
    }
    return chars;
}

// The 16-bit characters of the pairs that follow the prefix.
std::u16string WidePairs(const std::u32string& chars)
{
    std::u16string units;
    // Starts past the prefix, whose ASCII characters decode one for one; an odd last character has
    // no partner and is dropped, and only the low byte of each character counts.
    for (size_t i = kWidePrefix.size(); i + 1 < chars.size(); i += 2)
        units += char16_t(((chars[i] & 0xFF) << 8) | (chars[i + 1] & 0xFF));
    return units;
}

bool IsWholeNumber(const std::string& S, int& Value) { return IsDigitsOnly(S) && TryStrToInt(S, Value); }

} // namespace

int GetTextType(const std::string& S, bool MarkupAllowed)
{
    // Asked of every cell a paste or a file writes: the checks look at the text in place.
    if (S.empty()) return ttPlain;
    // Each form but markup begins with its own character: most texts are told by the first.
    if (!MarkupAllowed && S[0] != '=' && S[0] != kWidePrefix[0] && S[0] != '{') return ttPlain;
    if (StartsWith(S, "=")) return ttFormula;
    if (StartsWith(S, kWidePrefix)) {
        const std::u16string units = WidePairs(utf8::Decode(S));
        return !units.empty() && units[0] == u'=' ? ttFormula : ttWideEncoded;
    }
    if (StartsWith(S, "{\\")) return ttRichText;
    // A markup tag is "</", "<B", "<I" or "<C": one walk over the '<'s finds any of them.
    if (MarkupAllowed)
        for (size_t at = S.find('<'); at != std::string::npos && at + 1 < S.size(); at = S.find('<', at + 1))
            if (std::string_view("/BIC").find(S[at + 1]) != std::string_view::npos) return ttMarkup;
    return ttPlain;
}

std::string EncodeWideCellText(const std::string& S)
{
    std::u32string encoded;
    // Each unit is split into its high and low byte, each written as a character of that value:
    // "A" (0x0041) becomes characters 0x00 and 0x41 after the prefix.
    for (char16_t unit : ToUtf16(utf8::Decode(S))) {
        encoded += char32_t(unit >> 8);
        encoded += char32_t(unit & 0xFF);
    }
    return kWidePrefix + utf8::Encode(encoded);
}

std::string DecodeWideCellText(const std::string& S)
{
    if (!StartsWith(S, kWidePrefix)) return S;
    return utf8::Encode(FromUtf16(WidePairs(utf8::Decode(S))));
}

bool ParseRowColReference(const std::string& S, TPoint& Cell)
{
    const std::string s = AnsiUpperCase(S);
    // At least four characters are needed after upper-casing, so "R1C" is refused, while "r12c3"
    // gives row 12 and column 3.
    if (Length(s) <= 3 || !StartsWith(s, "R")) return false;
    const size_t c = s.find('C', 1);
    if (c == std::string::npos) return false;
    int row = 0, col = 0;
    if (!IsWholeNumber(s.substr(1, c - 1), row) || !IsWholeNumber(s.substr(c + 1), col)) return false;
    // Cell is written only after both numbers parse; on any failure it keeps its old value.
    Cell.X = col;
    Cell.Y = row;
    return true;
}

bool IsUrlText(const std::string& S)
{
    return S.find("://") != std::string::npos || S.find("mailto:") != std::string::npos;
}

void StripUrlScheme(std::string& S)
{
    for (const std::string scheme : {"://", "mailto:"}) {
        const size_t at = S.find(scheme);
        if (at != std::string::npos) {
            S.erase(0, at + scheme.size());
            return;
        }
    }
}
