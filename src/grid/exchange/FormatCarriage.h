#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The registry of the formats the grid exchanges its cells in, one row each, which the filter
// that reads and writes the format (grid/exchange/<format>/) names as its Format: what the
// format can carry of a cell's text, the characters it cannot carry and how the grid writes
// them, and how a line break is written and read. The filters take their rules from here, so
// that no format drifts from what the table says; the grid's members name their format by
// the filter they build.
enum class TExchangeFormat {
    GridText,   // the grid's own text file and stream
    CellStream, // the grid's own binary cell stream
    Csv,
    JavaCsv, // CSV in the alternative coding: line breaks as "~"
    FixedWidth,
    PlainText, // the plain-text layout: fields aligned in columns as wide as their longest text
    Xml,
    Html,  // the HTML export and the HTML clipboard
    Xhtml, // the HTML export as XHTML
    Docx,
    Workbook,
    ClipboardText,      // the copied cells as text, a quoted field's line breaks line feeds
    SheetClipboardText, // the same for a spreadsheet, a quoted field's line breaks character 11
    Database,           // a database table or query result
};

// The characters XML 1.0 forbids, even as character references: every control character
// but tab, line feed and carriage return, U+FFFE and U+FFFF.
enum class TForbiddenChars {
    Carried,       // the format is no XML: every character is written as it is
    LeftOut,       // not written: a strict reader refuses the whole file over one of them
    OfficeEscaped, // written as _xHHHH_, as the spreadsheet programs do, and read back
};

enum class TLineBreaks {
    // CR LF, a lone CR and a lone LF come back as they were.
    Whole,
    // Every CR LF, lone CR and lone LF is written as the format's one-character mark, and
    // every mark reads back as CR LF (a mark of the text's own too).
    Marked,
    // Every line break is written as it is, inside the quoted field, and comes back as it
    // was; the format's mark, which older files hold for a line break, reads back as CR LF
    // (a mark of the text's own too).
    Quoted,
    // A line holds one record: only the text before the first line break is written.
    FirstLineOnly,
    // The first line in the record's line, each further line at the field's place on a line
    // of its own below it, as the caller's multi-line setting lets it (else the first line
    // alone); not read back.
    LinesBelow,
    // CR LF, a lone CR and a lone LF each become one line break of the page or document.
    OneBreakEach,
};

struct TFormatCarriage {
    TExchangeFormat Format;
    TForbiddenChars Forbidden;
    TLineBreaks LineBreaks;
    // Characters beyond Windows-1252 become "?" (the format's files are ANSI).
    bool AnsiOnly;
    // Characters up to a blank at the ends of a text are lost: a fixed-width field is read
    // trimmed, as its padding cannot be told from the text.
    bool TrimsEnds;
    // The character that stands for a line break (Marked), or that is read as one (Quoted),
    // else 0.
    char Mark;
};

// Every format's row, in the order of TExchangeFormat.
std::span<const TFormatCarriage> FormatCarriages();
const TFormatCarriage& FormatCarriage(TExchangeFormat Format);

// Whether XML 1.0 allows the character, written or as a reference.
bool IsXmlChar(char32_t Code);
// The text as Format writes it into a page or document: valid UTF-8 (U+FFFD for each byte
// that starts no sequence), and where XML forbids characters, those left out or written as
// _xHHHH_ (a text that only looks like such an escape gets its underscore written as
// _x005F_); for the formats that are no XML nothing else changes.
std::string WithXmlForbiddenChars(TExchangeFormat Format, const std::string& Text);
// A text as Format reads it: its _xHHHH_ escapes undone where the format writes them
// (OfficeEscaped), else as it is.
std::string XmlForbiddenCharsRead(TExchangeFormat Format, const std::string& Text);

// The lines Format writes of a text, a line break of the format's own between each two, as
// its line breaks say: the whole text as one line (Whole, Quoted), its first line alone
// (FirstLineOnly), or every line that its CR LF, lone CR and lone LF part (Marked,
// OneBreakEach, LinesBelow).
std::vector<std::string> WrittenLines(TExchangeFormat Format, const std::string& Text);
// What Format writes of a text on the one line of its record: the text before its first line
// break where only that is written (FirstLineOnly), else the text as it is. No copy is made.
// The format's row is passed, as a writer asks it for every cell.
std::string_view LineWritten(const TFormatCarriage& Carriage, std::string_view Text);
// The lines Format writes of a text, joined by Break: a page's line break.
std::string WithWrittenLineBreaks(TExchangeFormat Format, const std::string& Text, const std::string& Break);

// The mark of a line break in CSV (the Csv row's): character 11, which the grid's older CSV
// files hold for a line break, as some spreadsheets write it; the reader still takes it so.
std::string CsvLineBreakMark();

// The text with every line break written as Format's mark (Marked; a Quoted format's text
// stays as it is), and back: every mark read as CR LF (Marked, Quoted).
std::string WithLineBreakMarks(TExchangeFormat Format, const std::string& Text);
std::string LineBreakMarksRead(TExchangeFormat Format, const std::string& Text);
