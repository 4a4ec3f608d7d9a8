/*
 * Checks WrappedLines, which splits a text into lines no wider than the given widths, measuring
 * each piece with the passed-in width function. The cases fix where lines break, what happens to
 * blanks, when a word is cut, and how a character is kept whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/services/print/WrappedLines.h"

namespace {

// Every byte ten page units wide.
int TenEach(const std::string& Text) { return 10 * static_cast<int>(Text.size()); }

// The widths are in the units of TenEach, ten per byte. With {120, 120}, "Pumpe Ventil" is 12
// bytes, which is 120 units and fits exactly. Adding " Motor" would make 180, so "Motor" goes to
// the next line.
TEST(WrappedLinesTest, LinesBreakAtBlanksWithinTheWidth)
{
    struct Case {
        const char* Name;
        std::string Text;
        TWrapWidths Widths;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"fits whole", "Pumpe Ventil", {120, 120}, {"Pumpe Ventil"}},
        {"breaks between words", "Pumpe Ventil Motor", {120, 120}, {"Pumpe Ventil", "Motor"}},
        {"one word a line", "Pumpe Ventil Motor", {60, 60}, {"Pumpe", "Ventil", "Motor"}},
        {"blanks at a break dropped", "Pumpe   Ventil", {60, 60}, {"Pumpe", "Ventil"}},
        {"a word within the word's width alone", "ab Schieberklappe cd", {50, 140}, {"ab", "Schieberklappe", "cd"}},
        {"a word wider than the word's width broken", "ab Schieberklappe cd", {50, 100},
         {"ab", "Schieberkl", "appe", "cd"}},
        {"a word wider than both widths broken", "ab Schieberklappe cd", {50, 40},
         {"ab", "Schie", "berkl", "appe", "cd"}},
        {"a broken word's end shares its line", "Schieberklappe cd", {60, 60}, {"Schieb", "erklap", "pe cd"}},
        {"a character wider than the width alone", "abc", {5, 5}, {"a", "b", "c"}},
        {"own line breaks kept", "Pumpe\nVentil Motor", {200, 200}, {"Pumpe", "Ventil Motor"}},
        {"each own line broken", "Pumpe Ventil\nMotor Klappe", {60, 60}, {"Pumpe", "Ventil", "Motor", "Klappe"}},
        {"empty text one empty line", "", {60, 60}, {""}},
    };
    // Each case is compared against the whole list of lines, so an extra trailing empty line would
    // fail too.
    for (const Case& c : cases)
        EXPECT_EQ(WrappedLines(c.Text, c.Widths, TenEach), c.Lines) << c.Name;
}

// A word breaks between characters, never inside one: "ü" and "ß" take two bytes each.
TEST(WrappedLinesTest, ABrokenWordKeepsItsCharactersWhole)
{
    // Counts only UTF-8 lead bytes, skipping continuation bytes of the form 10xxxxxx, so each
    // character is ten units wide whatever its byte length.
    const auto tenPerCharacter = [](const std::string& Text) {
        int characters = 0;
        for (const char byte : Text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        return 10 * characters;
    };
    // Each character is ten wide, so a width of 20 holds any two characters whole: "Gr", then "üß"
    // (four bytes, two characters), then "e".
    EXPECT_EQ(WrappedLines("Grüße", {20, 20}, tenPerCharacter),
              (std::vector<std::string>{"Gr", "üß", "e"}));
    // Here each two-byte character is 20 wide by itself and fills a line alone. The break still
    // falls between characters, never between a character's two bytes.
    EXPECT_EQ(WrappedLines("Grüße", {20, 20}, TenEach),
              (std::vector<std::string>{"Gr", "ü", "ß", "e"}));
}

} // namespace
