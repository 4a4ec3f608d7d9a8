#pragma once
#include <functional>
#include <string>
#include <vector>

// How wide a text is on the page, in page units.
using TTextWidth = std::function<int(const std::string& Text)>;

// The widths a word-wrapped text keeps within, in page units.
struct TWrapWidths {
    // Each line breaks at blanks to keep within Line.
    int Line = 0;
    // A word wider than Line stands alone on its line as long as it keeps within Word; a word
    // wider than both breaks between two characters, as often as it takes.
    int Word = 0;
};

// The lines of a word-wrapped text on the page: its own line breaks stay, and each of its
// lines is broken into lines within Widths. The blanks where a line breaks are not printed.
std::vector<std::string> WrappedLines(const std::string& Text, const TWrapWidths& Widths,
                                      const TTextWidth& TextWidth);
