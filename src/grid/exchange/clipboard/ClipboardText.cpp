#include "grid/exchange/clipboard/ClipboardText.h"

#include <algorithm>
#include <string_view>

#include "grid/foundation/text/CsvText.h"
#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/textfiles/CsvFormat.h"

namespace {

bool EndsLine(char C) { return C == '\r' || C == '\n'; }

bool EndsField(std::string_view Text, size_t At) { return At == Text.size() || Text[At] == '\t' || EndsLine(Text[At]); }

// Whether the character stands for a line break inside a quoted field of copied cells: the
// mark of the grid's copied text or of a spreadsheet's, as the format table gives them, or a
// carriage return that another program wrote.
bool MarksLineBreak(char C)
{
    return C == '\r' || C == FormatCarriage(TExchangeFormat::ClipboardText).Mark ||
           C == FormatCarriage(TExchangeFormat::SheetClipboardText).Mark;
}

// The text of a quoted field as the cell holds it: doubled quotes single, and every line
// break, a spreadsheet's character 11 too, the grid's CR LF.
std::string UnquotedText(std::string_view Inner)
{
    std::string text;
    text.reserve(Inner.size());
    for (size_t i = 0; i < Inner.size(); ++i) {
        const char c = Inner[i];
        if (c == '"' && i + 1 < Inner.size() && Inner[i + 1] == '"') {
            text += '"';
            ++i;
        } else if (MarksLineBreak(c)) {
            text += "\r\n";
            if (c == '\r' && i + 1 < Inner.size() && Inner[i + 1] == '\n') ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

std::vector<TClipboardLine> TClipboardTextFilter::Split(const std::string& Text)
{
    const std::string_view text(Text);
    std::vector<TClipboardLine> lines(1);
    std::string field;
    bool fieldStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (fieldStart && c == '"') {
            // Quoted as spreadsheets quote a cell with tabs, line breaks or quotes in it; a
            // quote that does not close right before a tab or a line end is a plain character.
            const size_t close = FirstOddQuoteRun(text.substr(i + 1));
            if (close != std::string::npos && EndsField(text, i + 2 + close)) {
                field = UnquotedText(text.substr(i + 1, close));
                i += close + 1;
                fieldStart = false;
                continue;
            }
        }
        fieldStart = false;
        if (c == '\t') {
            lines.back().Fields.push_back(std::move(field));
            field.clear();
            fieldStart = true;
        } else if (EndsLine(c)) {
            lines.back().Fields.push_back(std::move(field));
            lines.back().Ended = true;
            field.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // The lines of a copied range hold as many fields as the line before: each takes
            // room for that many at once rather than growing field by field. The line before,
            // not the widest: room is then never more than the text holds.
            const size_t fieldsBefore = lines.back().Fields.size();
            lines.emplace_back().Fields.reserve(fieldsBefore);
            fieldStart = true;
        } else {
            // A plain loop: find_first_of looks each character up in the set of three.
            size_t end = i + 1;
            while (end < text.size() && text[end] != '\t' && !EndsLine(text[end])) ++end;
            field.append(text.substr(i, end - i));
            i = end - 1;
        }
    }
    lines.back().Fields.push_back(std::move(field));
    return lines;
}

std::string TClipboardTextFilter::QuoteField(const std::string& Text, bool ExcelMultiline)
{
    if (Text.find_first_of("\t\r\n") == std::string::npos && (Text.empty() || Text.front() != '"')) return Text;
    const std::string doubled = Text.find('"') == std::string::npos ? Text : DoubleQuoteChars(Text);
    const TExchangeFormat format = ExcelMultiline ? TExchangeFormat::SheetClipboardText : TExchangeFormat::ClipboardText;
    std::string quoted(1, '"');
    quoted += WithLineBreakMarks(format, doubled);
    quoted += '"';
    return quoted;
}

bool TClipboardTextFilter::IsEmptyLine(const TClipboardLine& Line)
{
    return Line.Fields.size() == 1 && Line.Fields[0].empty();
}

size_t TClipboardTextFilter::PastedLineCount(const std::vector<TClipboardLine>& Lines)
{
    const bool endsInBreak = Lines.size() > 1 && Lines[Lines.size() - 2].Ended && IsEmptyLine(Lines.back());
    return Lines.size() - (endsInBreak ? 1 : 0);
}

size_t TClipboardTextFilter::PastedFieldCount(const TClipboardLine& Line)
{
    const bool lastWritten = Line.Ended || Line.Fields.empty() || !Line.Fields.back().empty();
    return Line.Fields.size() - (lastWritten ? 0 : 1);
}

void TClipboardTextFilter::PastedSize(const std::string& Text, int& Cols, int& Rows)
{
    PastedSize(Split(Text), Cols, Rows);
}

void TClipboardTextFilter::PastedSize(const std::vector<TClipboardLine>& Lines, int& Cols, int& Rows)
{
    Cols = 0;
    for (const TClipboardLine& line : Lines) Cols = std::max(Cols, static_cast<int>(line.Fields.size()));
    Rows = static_cast<int>(PastedLineCount(Lines));
}

void TClipboardTextFilter::Size(const std::string& Text, int& Cols, int& RowsLessOne)
{
    Cols = 0;
    int breaks = 0, emptyLines = 0;
    for (const TClipboardLine& line : Split(Text)) {
        Cols = std::max(Cols, static_cast<int>(line.Fields.size()));
        if (line.Ended) ++breaks;
        if (IsEmptyLine(line)) ++emptyLines;
    }
    RowsLessOne = breaks - emptyLines;
}
