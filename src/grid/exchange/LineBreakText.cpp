#include "grid/exchange/LineBreakText.h"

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
        const auto found = std::find_if(Map.begin(), Map.end(), [c](const auto& entry) { return entry.first == c; });
        if (found == Map.end())
            out += c;
        else
            out += found->second;
    }
    return out;
}

std::string MarkOf(TExchangeFormat Format) { return std::string(1, FormatCarriage(Format).Mark); }

} // namespace

std::string EncodeNewlinesEscaped(const std::string& S) { return MapBytes(S, {{'\r', "\\n"}, {'\n', ""}}); }

std::string DecodeEscapedNewlines(const std::string& S) { return ReplaceAll(S, "\\n", "\r"); }

// Only CR LF is marked: a lone CR or LF stays as it is, unlike the CSV writer, which marks
// every kind of line break.
std::string QuoteMultilineCsv(const std::string& S)
{
    return "\"" + ReplaceAll(S, "\r\n", MarkOf(TExchangeFormat::Csv)) + "\"";
}

std::string VerticalTabToCrLf(const std::string& S) { return LineBreakMarksRead(TExchangeFormat::Csv, S); }

// A lone LF is dropped, unlike the Java CSV writer, which marks it as a line break.
std::string CrLfToTilde(const std::string& S)
{
    return MapBytes(S, {{'\r', MarkOf(TExchangeFormat::JavaCsv)}, {'\n', ""}});
}

std::string TildeToCrLf(const std::string& S)
{
    const std::string result = LineBreakMarksRead(TExchangeFormat::JavaCsv, S);
    return result == "^" ? std::string() : result;
}

std::string CrToTab(const std::string& S)
{
    if (!Holds(S, '\r')) return S;
    return MapBytes(S, {{'\r', "\t"}, {'\n', "\b"}, {'\0', "\x01"}});
}

std::string TabToCr(const std::string& S, bool Multiline)
{
    std::string result = Holds(S, '\b') ? MapBytes(S, {{'\t', "\r"}, {'\b', "\n"}, {'\x01', std::string(1, '\0')}}) : S;
    return Multiline ? result : ExtractFirstLine(result, false);
}

std::string LineBreaksToHtml(const std::string& S) { return Holds(S, '\r') ? ReplaceAll(S, "\r", "<br>") : S; }

std::string CrLfToLf(const std::string& S) { return ReplaceAll(S, "\r\n", "\n"); }

std::string RemoveCr(const std::string& S) { return MapBytes(S, {{'\r', ""}}); }

std::string CrToLf(const std::string& S) { return MapBytes(S, {{'\r', "\n"}}); }
