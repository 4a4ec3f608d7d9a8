#pragma once
#include <string>

// The line-break codings of single texts (CR is character 13, LF 10, TAB 9, VT 11). Each
// codes only the breaks it names. How each format the grid exchanges cells in writes and
// reads a line break, and which character marks one, is the format's row in the table of
// grid/exchange/FormatCarriage.h, which owns every format's line-break rule: the codings
// here that a format uses take their mark and their reading from it.

// Each CR as the two characters "\n"; LF dropped. Kept for the published surface.
std::string EncodeNewlinesEscaped(const std::string& S);
// Each "\n" (backslash, n) as one CR: the entries of the grid's column and row header lists.
std::string DecodeEscapedNewlines(const std::string& S);

// Each CR LF as the CSV file's line-break mark (VT), then the whole text in double quotes.
std::string QuoteMultilineCsv(const std::string& S);
// Each VT as CR LF, as a CSV file's field is read.
std::string VerticalTabToCrLf(const std::string& S);

// Each CR as "~", the Java CSV file's line-break mark; LF dropped.
std::string CrLfToTilde(const std::string& S);
// Each "~" as CR LF, as a Java CSV file's field is read; a text that is then exactly "^"
// becomes empty.
std::string TildeToCrLf(const std::string& S);

// When the text holds a CR: CR as TAB, LF as character 8, character 0 as character 1 (the
// grid text file's old coding).
std::string CrToTab(const std::string& S);
// The reverse, when the text holds a character 8, as the grid text file reads it; then the
// whole text when Multiline is set, else only its first line.
std::string TabToCr(const std::string& S, bool Multiline);

// When the text holds a CR: each CR as "<br>", LF kept. Kept for the published surface: the
// HTML export breaks every kind of line, as the table says for it.
std::string LineBreaksToHtml(const std::string& S);
// The CR of every CR LF removed. Kept for the published surface.
std::string CrLfToLf(const std::string& S);
// Every CR removed. Kept for the published surface.
std::string RemoveCr(const std::string& S);
// Every CR as LF. Kept for the published surface.
std::string CrToLf(const std::string& S);
