#pragma once
#include <string>

// The line-break codings of single texts that the text utilities publish (CR is character
// 13, LF 10, TAB 9, VT 11); the entries of the grid's column and row header lists are decoded
// by DecodeEscapedNewlines. Each codes only the breaks it names and is no rule of any file or
// clipboard format: how each format the grid exchanges cells in writes and reads a line
// break, and which character marks one, is the format's row in the table of
// grid/exchange/FormatCarriage.h, which owns every format's line-break rule.

// Each CR as the two characters "\n"; LF dropped.
std::string EncodeNewlinesEscaped(const std::string& S);
// Each "\n" (backslash, n) as one CR.
std::string DecodeEscapedNewlines(const std::string& S);

// Each CR LF as CSV's line-break mark, then the whole text in double quotes.
std::string QuoteMultilineCsv(const std::string& S);
// Each of CSV's line-break marks as CR LF.
std::string VerticalTabToCrLf(const std::string& S);

// Each CR as "~"; LF dropped.
std::string CrLfToTilde(const std::string& S);
// Each "~" as CR LF; a text that is exactly "^" becomes empty.
std::string TildeToCrLf(const std::string& S);

// When the text holds a CR: CR as TAB, LF as character 8, character 0 as character 1.
std::string CrToTab(const std::string& S);
// The reverse, when the text holds a character 8; then the whole text, or only its first
// line when FirstLineOnly is set.
std::string TabToCr(const std::string& S, bool FirstLineOnly);

// Each CR as "<br>" (LF kept).
std::string LineBreaksToHtml(const std::string& S);
std::string CrLfToLf(const std::string& S);
std::string RemoveCr(const std::string& S);
std::string CrToLf(const std::string& S);
