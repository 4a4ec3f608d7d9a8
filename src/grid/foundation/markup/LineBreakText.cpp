/*
 * Implements the single-text line-break codings in two ways. MapBytes rewrites each byte through a
 * small (from, to) table in one pass, so the output of one entry is never mapped again. ReplaceAll
 * hands multi-character patterns to StringReplace. The CSV pair takes its line-break mark from
 * CsvLineBreakMark, so it follows whatever mark the exchange table names.
 */
#include "grid/foundation/markup/LineBreakText.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "grid/exchange/FormatCarriage.h"
#include "grid/foundation/text/TextUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string ReplaceAll(const std::string& S, const std::string& From, const std::string& To)
{
    return StringReplace(S, From, To, rfReplaceAll);
}

bool Holds(const std::string& S, char c) { return S.find(c) != std::string::npos; }

// Replaces single bytes after a table of (from, to) pairs; an empty "to" drops the byte.
std::string MapBytes(const std::string& S, std::initializer_list<std::pair<char, std::string>> Map)
{
    std::string out;
    out.reserve(S.size());
    for (char c : S) {
        // The table is searched linearly for every byte; each table used in this file holds at
        // most three entries.
        const auto found = std::find_if(Map.begin(), Map.end(), [c](const auto& entry) { return entry.first == c; });
        out += found == Map.end() ? std::string(1, c) : found->second;
    }
    return out;
}

} // namespace

std::string EncodeNewlinesEscaped(const std::string& S) { return MapBytes(S, {{'\r', "\\n"}, {'\n', ""}}); }

std::string DecodeEscapedNewlines(const std::string& S) { return ReplaceAll(S, "\\n", "\r"); }

std::string QuoteMultilineCsv(const std::string& S) { return "\"" + ReplaceAll(S, "\r\n", CsvLineBreakMark()) + "\""; }

std::string VerticalTabToCrLf(const std::string& S) { return ReplaceAll(S, CsvLineBreakMark(), "\r\n"); }

// Example: "a\r\nb" gives "a~b". A lone LF is dropped as well, so TildeToCrLf gives back CR LF
// wherever a CR stood.
std::string CrLfToTilde(const std::string& S) { return MapBytes(S, {{'\r', "~"}, {'\n', ""}}); }

std::string TildeToCrLf(const std::string& S)
{
    const std::string result = ReplaceAll(S, "~", "\r\n");
    // A text that is exactly "^" holds no tilde, so it reaches this check unchanged.
    return result == "^" ? std::string() : result;
}

std::string CrToTab(const std::string& S)
{
    // A text without CR is given back untouched, so any LF or character 0 in it stays as it is.
    return Holds(S, '\r') ? MapBytes(S, {{'\r', "\t"}, {'\n', "\b"}, {'\0', "\x01"}}) : S;
}

std::string TabToCr(const std::string& S, bool FirstLineOnly)
{
    // The reverse mapping runs only when a character 8 is present. CrToTab turns "a\rb" into
    // "a\tb", which holds no character 8, so TabToCr returns that text with its TAB.
    std::string result = Holds(S, '\b') ? MapBytes(S, {{'\t', "\r"}, {'\b', "\n"}, {'\x01', std::string(1, '\0')}}) : S;
    return FirstLineOnly ? ExtractFirstLine(result, false) : result;
}

std::string LineBreaksToHtml(const std::string& S) { return ReplaceAll(S, "\r", "<br>"); }

std::string CrLfToLf(const std::string& S) { return ReplaceAll(S, "\r\n", "\n"); }

std::string RemoveCr(const std::string& S) { return MapBytes(S, {{'\r', ""}}); }

std::string CrToLf(const std::string& S) { return MapBytes(S, {{'\r', "\n"}}); }
