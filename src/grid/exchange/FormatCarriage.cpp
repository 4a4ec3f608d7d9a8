#include "grid/exchange/FormatCarriage.h"


#include "grid/exchange/office/OfficeEscapes.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "platform/rtl/Utf8.h"

namespace {
using F = TExchangeFormat;
using X = TForbiddenChars;
using L = TLineBreaks;

// Spreadsheets write a line break inside a cell as character 11 in the cells they copy; the
// copied cells for a spreadsheet mark theirs the same way. The grid's older CSV files marked
// line breaks so too, and the CSV reader still takes the mark for one.
constexpr char kSpreadsheetLineBreakMark = '\x0B';

// CSV writes a line break inside a field as a line break inside its quotes, not as the
// mark that once kept every record on one line: LibreOffice, Python's csv and the other
// readers of CSV take only a real line break for one, and read the mark as a character of
// the text, so a multi-line field of a file the grid saved or added to would be changed for
// every program but the grid. Reading still takes the mark for a line break, as the grid's
// older files hold it; a text's own character 11 thus comes back as CR LF.
// The grid text format keeps a text whole whatever Multilinecells says: the grid shows only
// the first line without it, so cutting the stored text would only lose what the user wrote.
// The XML file is one of the grid's own, read back by the grid: it escapes what XML forbids
// as the workbook does instead of leaving it out, so that every text comes back whole.
// The plain-text layout and the copied cells' text are written in the code page the caller
// asks for, so the table holds them to no ANSI rule. A database's texts come as its engine
// gives them.
constexpr TFormatCarriage kCarriage[] = {
    {F::GridText, X::Carried, L::Whole, false, false, 0},
    {F::CellStream, X::Carried, L::Whole, false, false, 0},
    {F::Csv, X::Carried, L::Quoted, false, false, kSpreadsheetLineBreakMark},
    {F::JavaCsv, X::Carried, L::Marked, false, false, '~'},
    {F::FixedWidth, X::Carried, L::FirstLineOnly, true, true, 0},
    {F::PlainText, X::Carried, L::LinesBelow, false, false, 0},
    {F::Xml, X::OfficeEscaped, L::Whole, false, false, 0},
    {F::Html, X::Carried, L::OneBreakEach, false, false, 0},
    {F::Xhtml, X::LeftOut, L::OneBreakEach, false, false, 0},
    {F::Docx, X::LeftOut, L::OneBreakEach, false, false, 0},
    {F::Workbook, X::OfficeEscaped, L::Whole, false, false, 0},
    // Inside a quoted field of copied cells: a line feed for each line break, read back as
    // CR LF; a spreadsheet takes character 11.
    {F::ClipboardText, X::Carried, L::Marked, false, false, '\n'},
    {F::SheetClipboardText, X::Carried, L::Marked, false, false, kSpreadsheetLineBreakMark},
    {F::Database, X::Carried, L::Whole, false, false, 0},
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

std::span<const TFormatCarriage> FormatCarriages() { return kCarriage; }

const TFormatCarriage& FormatCarriage(TExchangeFormat Format) { return kCarriage[static_cast<size_t>(Format)]; }

bool IsXmlChar(char32_t Code)
{
    return Code == 0x9 || Code == 0xA || Code == 0xD || (Code >= 0x20 && Code <= 0xD7FF) ||
           (Code >= 0xE000 && Code <= 0xFFFD) || (Code >= 0x10000 && Code <= 0x10FFFF);
}

// A cell may hold bytes that are no UTF-8 (a program set them); the page or document gets
// U+FFFD for them, since a reader of XML refuses the whole file over one.
std::string WithXmlForbiddenChars(TExchangeFormat Format, const std::string& Text)
{
    std::string text = utf8::Repaired(Text);
    switch (FormatCarriage(Format).Forbidden) {
    case TForbiddenChars::Carried: return text;
    case TForbiddenChars::LeftOut: return WithoutForbidden(text);
    case TForbiddenChars::OfficeEscaped: return OfficeEscaped(text);
    }
    return text;
}

std::string XmlForbiddenCharsRead(TExchangeFormat Format, const std::string& Text)
{
    return FormatCarriage(Format).Forbidden == TForbiddenChars::OfficeEscaped ? OfficeUnescaped(Text) : Text;
}

std::vector<std::string> WrittenLines(TExchangeFormat Format, const std::string& Text)
{
    switch (FormatCarriage(Format).LineBreaks) {
    case TLineBreaks::Whole:
    case TLineBreaks::Quoted:
        break;
    case TLineBreaks::FirstLineOnly: return {std::string(LineWritten(FormatCarriage(Format), Text))};
    case TLineBreaks::Marked:
    case TLineBreaks::OneBreakEach:
    case TLineBreaks::LinesBelow: return TextLines(Text);
    }
    return {Text};
}

std::string_view LineWritten(const TFormatCarriage& Carriage, std::string_view Text)
{
    if (Carriage.LineBreaks != TLineBreaks::FirstLineOnly) return Text;
    return Text.substr(0, Text.find_first_of("\r\n"));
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

std::string CsvLineBreakMark() { return std::string(1, FormatCarriage(TExchangeFormat::Csv).Mark); }

std::string WithLineBreakMarks(TExchangeFormat Format, const std::string& Text)
{
    return WithWrittenLineBreaks(Format, Text, std::string(1, FormatCarriage(Format).Mark));
}

std::string LineBreakMarksRead(TExchangeFormat Format, const std::string& Text)
{
    const char mark = FormatCarriage(Format).Mark;
    if (Text.find(mark) == std::string::npos) return Text;
    std::string text;
    text.reserve(Text.size() + 8);
    for (const char c : Text)
        if (c == mark)
            text += "\r\n";
        else
            text += c;
    return text;
}
