#include "grid/services/print/WrappedLines.h"

#include <algorithm>

#include "grid/exchange/textfiles/GridTextFormat.h"

namespace {

// Breaks one line of text into lines of at most Width, appended to Lines.
void BreakAtBlanks(const std::string& Line, int Width, const TTextWidth& TextWidth, std::vector<std::string>& Lines)
{
    const size_t n = Line.size();
    size_t start = 0;
    do {
        // The line runs to the end of the last word that fits, and holds at least one word.
        size_t end = start;
        for (size_t at = start; at < n;) {
            const size_t wordEnd = std::min(Line.find(' ', at), n);
            if (end > start && TextWidth(Line.substr(start, wordEnd - start)) > Width) break;
            end = wordEnd;
            at = Line.find_first_not_of(' ', wordEnd);
            if (at == std::string::npos) at = n;
        }
        Lines.push_back(Line.substr(start, end - start));
        start = Line.find_first_not_of(' ', end);
    } while (start != std::string::npos && start < n);
}

} // namespace

std::vector<std::string> WrappedLines(const std::string& Text, int Width, const TTextWidth& TextWidth)
{
    std::vector<std::string> lines;
    for (const std::string& line : CellTextLines(Text)) {
        if (TextWidth(line) <= Width) {
            lines.push_back(line);
            continue;
        }
        BreakAtBlanks(line, Width, TextWidth, lines);
    }
    return lines;
}
