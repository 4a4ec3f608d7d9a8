#include "grid/services/FormatCarriage.h"

#include <algorithm>

#include "grid/services/office/OfficeEscapes.h"
#include "grid/services/textfiles/TextFileLines.h"
#include "platform/rtl/Utf8.h"

namespace {
using F = TExchangeFormat;
using X = TForbiddenChars;
using L = TLineBreaks;

// The grid text format keeps a text whole whatever Multilinecells says: the grid shows only
// the first line without it, so cutting the stored text would only lose what the user wrote.
constexpr TFormatCarriage kCarriage[] = {
    {F::GridText, X::Carried, L::Whole, false, false},
    {F::CellStream, X::Carried, L::Whole, false, false},
    {F::Csv, X::Carried, L::CsvMark, false, false},
    {F::FixedWidth, X::Carried, L::FirstLineOnly, true, true},
    {F::Xml, X::LeftOut, L::Whole, false, false},
    {F::Html, X::Carried, L::OneBreakEach, false, false},
    {F::Xhtml, X::LeftOut, L::OneBreakEach, false, false},
    {F::Docx, X::LeftOut, L::OneBreakEach, false, false},
    {F::Workbook, X::OfficeEscaped, L::Whole, false, false},
};

// The length of the UTF-8 sequence at Pos that XML forbids (a control character, U+FFFE or
// U+FFFF), or 0.
size_t ForbiddenAt(const std::string& Text, size_t Pos)
{
    const auto c = static_cast<unsigned char>(Text[Pos]);
    if (c < 0x20) return IsXmlChar(c) ? 0 : 1;
    if (c == 0xEF && Pos + 2 < Text.size() && static_cast<unsigned char>(Text[Pos + 1]) == 0xBF &&
        (static_cast<unsigned char>(Text[Pos + 2]) | 1) == 0xBF)
        return 3;
    return 0;
}

// The lines of a text, split at every CR LF, lone CR and lone LF. Unlike a file's lines,
// every line break parts two lines: one at the end opens an empty last line, and an empty
// text is one empty line.
std::vector<std::string> TextLines(const std::string& Text)
{
    std::vector<std::string> lines = SplitTextLines(Text);
    if (Text.empty() || Text.back() == '\r' || Text.back() == '\n') lines.emplace_back();
    return lines;
}

std::string WithoutForbidden(const std::string& Text)
{
    std::string kept;
    kept.reserve(Text.size());
    for (size_t i = 0; i < Text.size();) {
        if (const size_t forbidden = ForbiddenAt(Text, i)) {
            i += forbidden;
            continue;
        }
        kept += Text[i++];
    }
    return kept;
}
} // namespace

const TFormatCarriage& FormatCarriage(TExchangeFormat Format)
{
    return *std::find_if(std::begin(kCarriage), std::end(kCarriage),
                         [Format](const TFormatCarriage& Entry) { return Entry.Format == Format; });
}

bool IsXmlChar(char32_t Code)
{
    return Code == 0x9 || Code == 0xA || Code == 0xD || (Code >= 0x20 && Code <= 0xD7FF) ||
           (Code >= 0xE000 && Code <= 0xFFFD) || (Code >= 0x10000 && Code <= 0x10FFFF);
}

std::string WithXmlForbiddenChars(TExchangeFormat Format, const std::string& Text)
{
    switch (FormatCarriage(Format).Forbidden) {
    case TForbiddenChars::Carried: return Text;
    case TForbiddenChars::LeftOut: return WithoutForbidden(Text);
    case TForbiddenChars::OfficeEscaped: return OfficeEscaped(Text);
    }
    return Text;
}

std::vector<std::string> WrittenLines(TExchangeFormat Format, const std::string& Text)
{
    switch (FormatCarriage(Format).LineBreaks) {
    case TLineBreaks::Whole: break;
    case TLineBreaks::FirstLineOnly: return {TextLines(Text).front()};
    case TLineBreaks::CsvMark:
    case TLineBreaks::OneBreakEach: return TextLines(Text);
    }
    return {Text};
}

std::string WithWrittenLineBreaks(TExchangeFormat Format, const std::string& Text, const std::string& Break)
{
    if (Text.find_first_of("\r\n") == std::string::npos) return Text;
    const std::vector<std::string> lines = WrittenLines(Format, Text);
    std::string joined = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        joined += Break + lines[i];
    return joined;
}

std::string CsvLineBreakMark()
{
    return std::string(1, '\x0B');
}
