#include "grid/exchange/textfiles/GridTextFormat.h"

#include <algorithm>
#include <string_view>

#include "grid/exchange/LineBreakText.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "platform/rtl/Utf8.h"

namespace {

constexpr char kEscape = '\x1B';

// The coding the grid's files have always used: it brings a text back only when the text
// has a line feed (so that its line holds an 8) and none of the characters it codes into.
bool OldCodingBringsBack(std::string_view Text)
{
    return Text.find('\n') != std::string::npos && Text.find_first_of("\t\b\x01") == std::string::npos &&
           Text.front() != kEscape;
}

std::string OldCoded(std::string_view Text)
{
    std::string coded(Text);
    for (char& c : coded) {
        if (c == '\r') c = '\t';
        else if (c == '\n') c = '\b';
        else if (c == '\0') c = '\x01';
    }
    return coded;
}

std::string EscapeCoded(std::string_view Text)
{
    std::string coded(1, kEscape);
    for (const char c : Text) {
        switch (c) {
        case '\r': coded += "\x1Br"; break;
        case '\n': coded += "\x1Bn"; break;
        case '\0': coded += "\x1B" "0"; break;
        case kEscape: coded += "\x1B" "e"; break;
        default: coded += c;
        }
    }
    return coded;
}

// The character that 27 followed by Code stands for, or 0x7F (which no escape gives) when
// it stands for none.
char EscapedChar(char Code)
{
    switch (Code) {
    case 'r': return '\r';
    case 'n': return '\n';
    case '0': return '\0';
    case 'e': return kEscape;
    default: return '\x7F';
    }
}

// An escape that stands for nothing is kept as it is, as is one at the end.
std::string EscapeDecoded(const std::string& Coded)
{
    std::string text;
    for (size_t i = 1; i < Coded.size(); ++i) {
        const char meant = Coded[i] == kEscape && i + 1 < Coded.size() ? EscapedChar(Coded[i + 1]) : '\x7F';
        if (meant == '\x7F') {
            text += Coded[i];
        } else {
            text += meant;
            ++i;
        }
    }
    return text;
}

} // namespace

std::string EncodeCellLineBreaks(std::string_view Text)
{
    // A bare line feed is coded as well, not only a text with a carriage return: the CSV and
    // workbook readers give cells with lone line feeds, and written raw such a cell would
    // break its line and every cell after it would be lost on reading.
    constexpr std::string_view kCoded("\r\n\b\0", 4);
    if (Text.find_first_of(kCoded) == std::string::npos && (Text.empty() || Text.front() != kEscape))
        return std::string(Text);
    return OldCodingBringsBack(Text) ? OldCoded(Text) : EscapeCoded(Text);
}

std::string DecodeCellLineBreaks(std::string_view Text)
{
    const std::string text(Text);
    return !text.empty() && text.front() == kEscape ? EscapeDecoded(text) : TabToCr(text, true);
}

bool SplitCellLine(std::string_view Line, std::string_view& First, std::string_view& Second, std::string_view& Rest)
{
    const size_t first = Line.find(',');
    if (first == std::string_view::npos) return false;
    const size_t second = Line.find(',', first + 1);
    First = Line.substr(0, first);
    if (second == std::string_view::npos) {
        Second = Line.substr(first + 1);
        Rest = {};
        return false;
    }
    Second = Line.substr(first + 1, second - first - 1);
    Rest = Line.substr(second + 1);
    return true;
}

int CharLength(std::string_view Text)
{
    return static_cast<int>(std::count_if(Text.begin(), Text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> CellTextLines(const std::string& Text)
{
    std::vector<std::string> lines = SplitTextLines(Text);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

int LongestLineLength(const std::string& Text, bool AllLines)
{
    int longest = 0;
    for (const std::string& line : CellTextLines(Text)) {
        longest = std::max(longest, CharLength(line));
        if (!AllLines) break;
    }
    return longest;
}

std::string AlignInColumn(const std::string& Text, int Width, TAlignment Alignment)
{
    std::string aligned = Text;
    if (Alignment == taRightJustify) {
        const int length = CharLength(aligned);
        if (length < Width) aligned.insert(0, static_cast<size_t>(Width - length), ' ');
    } else if (Alignment == taCenter) {
        while (CharLength(aligned) < Width)
            aligned = " " + aligned + " ";
    }
    return aligned;
}

void AppendAtWidth(std::string& Out, std::string_view Text, int Width)
{
    const int length = CharLength(Text);
    if (length <= Width) {
        Out += Text;
        Out.append(static_cast<size_t>(Width - length), ' ');
    } else {
        Out += CharRange(std::string(Text), 0, Width);
    }
}

std::string CharRange(const std::string& Text, int From, int To)
{
    const std::vector<size_t> offsets = utf8::CharOffsets(Text);
    const int chars = static_cast<int>(offsets.size()) - 1;
    From = std::clamp(From, 0, chars);
    To = std::clamp(To, From, chars);
    return Text.substr(offsets[static_cast<size_t>(From)], offsets[static_cast<size_t>(To)] - offsets[static_cast<size_t>(From)]);
}
