#pragma once
#include <functional>
#include <string>
#include <vector>

// How wide a text is on the page, in page units.
using TTextWidth = std::function<int(const std::string& Text)>;

// The lines of a word-wrapped text on the page: its own line breaks stay, and each of its
// lines is broken at blanks into lines no wider than Width. A word wider than Width stands
// alone on its line; the blanks where a line breaks are not printed.
std::vector<std::string> WrappedLines(const std::string& Text, int Width, const TTextWidth& TextWidth);
