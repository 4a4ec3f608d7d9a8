#include "grid/services/print/WrappedLines.h"

#include <algorithm>

#include "grid/exchange/textfiles/GridTextFormat.h"

namespace {

bool StartsCharacter(char Byte) { return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80; }

// How many bytes of Word, in whole characters, fit within Width; at least its first character,
// so that a line never stays empty.
size_t FittingStart(const std::string& Word, int Width, const TTextWidth& TextWidth)
{
    size_t fits = 0;
    for (size_t end = 1; end <= Word.size(); ++end) {
        if (end < Word.size() && !StartsCharacter(Word[end])) continue;
        if (fits > 0 && TextWidth(Word.substr(0, end)) > Width) break;
        fits = end;
    }
    return fits;
}

// Breaks one line of text into lines within Widths, appended to Lines.
void BreakAtBlanks(const std::string& Line, const TWrapWidths& Widths, const TTextWidth& TextWidth,
                   std::vector<std::string>& Lines)
{
    const int wordRoom = std::max(Widths.Line, Widths.Word);
    const size_t n = Line.size();
    size_t start = 0;
    do {
        // The line runs to the end of the last word that fits, and holds at least one word or,
        // for a word too wide for any line, as much of it as fits.
        size_t end = start;
        for (size_t at = start; at < n;) {
            const size_t wordEnd = std::min(Line.find(' ', at), n);
            const std::string run = Line.substr(start, wordEnd - start);
            const int width = TextWidth(run);
            if (width > Widths.Line) {
                if (end > start) break;
                // The run is the line's first word.
                if (width > wordRoom) {
                    end = start + FittingStart(run, wordRoom, TextWidth);
                    break;
                }
            }
            end = wordEnd;
            at = Line.find_first_not_of(' ', wordEnd);
            if (at == std::string::npos) at = n;
        }
        Lines.push_back(Line.substr(start, end - start));
        start = Line.find_first_not_of(' ', end);
    } while (start != std::string::npos && start < n);
}

} // namespace

std::vector<std::string> WrappedLines(const std::string& Text, const TWrapWidths& Widths,
                                      const TTextWidth& TextWidth)
{
    std::vector<std::string> lines;
    for (const std::string& line : CellTextLines(Text)) {
        if (TextWidth(line) <= Widths.Line) {
            lines.push_back(line);
            continue;
        }
        BreakAtBlanks(line, Widths, TextWidth, lines);
    }
    return lines;
}
