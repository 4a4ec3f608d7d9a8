#pragma once
#include <cstddef>
#include <string>

// The spreadsheet programs' escape for what an XML text cannot carry: _xHHHH_, one UTF-16
// unit each.
//
// Every character XML forbids, and the carriage return (which a reader would turn into a line
// feed), is written as its escape; an underscore that would otherwise begin what the reader
// takes for an escape (a text "_x0041_", or "_x12AB" just before an escaped character) is
// written as _x005F_.
std::string OfficeEscaped(const std::string& Text);
// One character as its escape, for a writer that protects a mark of its own format the same way.
std::string OfficeEscape(char32_t Code);
// The escapes undone: a surrogate pair is one character, a lone surrogate becomes U+FFFD.
std::string OfficeUnescaped(const std::string& Text);
// The UTF-16 units of a text, as the spreadsheet programs count its length: one a character,
// two beyond U+FFFF; an invalid byte counts one.
size_t Utf16Units(const std::string& Text);
