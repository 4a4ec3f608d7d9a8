#pragma once
#include <string>
#include <vector>

#include "grid/exchange/FormatCarriage.h"

// One line of a pasted text, split into its fields. Ended is true when a line break
// followed the line, so that a text ending in a line break gives a last, empty line.
struct TClipboardLine {
    std::vector<std::string> Fields;
    bool Ended = false;
};

// The text form of copied cells: fields split by tabs, lines ended by CR LF (other programs
// end them with a bare LF, some with a bare CR). It holds no cells of its own: the clipboard
// service places what it splits and quotes what it copies, so the coding is all there is.
class TClipboardTextFilter {
public:
    // The grid's own copied text; a spreadsheet's is SheetClipboardText, read alike.
    static constexpr TExchangeFormat Format = TExchangeFormat::ClipboardText;

    // Splits into lines at CR LF, CR or LF and into fields at tabs. A field quoted as
    // spreadsheets quote it keeps its tabs and line breaks and loses its quoting: doubled
    // quotes become single, and every line break inside it (a line feed, a CR, a
    // spreadsheet's character 11) becomes CR LF.
    static std::vector<TClipboardLine> Split(const std::string& Text);

    // A copied cell text: one that holds a tab or a line break, or begins with a quote, is
    // enclosed in quotes with its quotes doubled, each line break one line feed (character 11
    // for a spreadsheet's multi-line cell).
    static std::string QuoteField(const std::string& Text, bool ExcelMultiline);

    // The widest line's field count, and the line count less one, the same with or without
    // a final line break.
    static void Size(const std::string& Text, int& Cols, int& RowsLessOne);

    // Whether the line is empty: one field with nothing in it.
    static bool IsEmptyLine(const TClipboardLine& Line);
    // The lines a paste of the split text covers: every line, empty ones too, less the empty
    // one a final line break leaves.
    static size_t PastedLineCount(const std::vector<TClipboardLine>& Lines);
    // The fields of the line a paste writes: all of them but the empty one after the last tab
    // of a line that no line break ends.
    static size_t PastedFieldCount(const TClipboardLine& Line);
    // The widest line's field count and the lines a paste of the text covers.
    static void PastedSize(const std::string& Text, int& Cols, int& Rows);
    // The same of a text split already.
    static void PastedSize(const std::vector<TClipboardLine>& Lines, int& Cols, int& Rows);
};
