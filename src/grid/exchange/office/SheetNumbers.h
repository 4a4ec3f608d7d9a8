#pragma once
#include <optional>
#include <string>

// A sheet's number as the grid shows it: every digit it holds (the shortest text that reads
// back as the same number, "1234567890123456" rather than "1.23456789012346E+15"), laid out
// as the grid lays out its other numbers (the format settings' decimal separator, "1E+20").
std::string SheetNumberText(double Value);
// The value a sheet stores for a number: every digit, with a point.
std::string SheetNumberValue(double Value);
// The value a sheet stores for a text that reads as a number, in the sheet's own layout; none
// when the number would not read back into the grid as this very text ("007", "1.50", " 5",
// "1e3" stay texts), so that a file the grid wrote gives back every text whole.
std::optional<std::string> SheetNumberOfText(const std::string& Text);
// The value a sheet stores for a percentage typed as the grid's number texts are, with the
// format settings' decimal separator and no blank: digits with a sign before them if any,
// "%" right after them ("12.5%" as "0.125", "-3%"); none for any other text ("12.5 %",
// "1e3%", "1,000%", "12.5%x").
std::optional<std::string> SheetPercentOfText(const std::string& Text);
// The value a sheet stores for a number typed with its whole part grouped in threes by the
// format settings' thousands separator, as a cell whose format groups thousands shows one: a
// sign before it if any, one to three digits, then each further three after a separator, and
// digits after the decimal separator if any ("2,480.75", "-1,250,000", "+1,000.50"); none for
// a text without such a separator or with one elsewhere ("1,25", "12,3456", "1,,000",
// "0,480", "2480.75"), and where the format settings' separators are alike or the thousands
// separator is none, since a separator there tells no group from a decimal part.
std::optional<std::string> SheetGroupedNumberOfText(const std::string& Text);
// The same for a percentage with "%" right after its digits ("1,250.5%" as "12.505").
std::optional<std::string> SheetGroupedPercentOfText(const std::string& Text);
