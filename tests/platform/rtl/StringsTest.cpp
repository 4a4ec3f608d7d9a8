/*
 * Checks the string helpers: length, position and copy count characters from 1, not bytes.
 * Trimming, replacing under flags and case-insensitive comparison are covered too, along with
 * Format, which refuses arguments that do not fit. Floats parse and print under the shared format
 * settings.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

TEST(Strings, CountCharactersNotBytes)
{
    // The text has nine characters, though several of them take more than one byte each.
    const std::string text = "Größe ¶ x";
    EXPECT_EQ(Length(text), 9);
    // Indices start at 1, so position 2 is 'r' and three characters give "röß".
    EXPECT_EQ(Copy(text, 2, 3), "röß");
    EXPECT_EQ(Pos("¶", text), 7);
    EXPECT_EQ(Pos("x", text, 8), 9);
    // A search starting at position 2 cannot see the 'G' at position 1, so the result is 0.
    EXPECT_EQ(Pos("G", text, 2), 0);
    EXPECT_EQ(Copy(text, 8, 100), " x");
    // Index 0 acts as 1, a count past the end stops at the last character, and a start past the
    // length yields an empty string.
    EXPECT_EQ(Copy(text, 0, 2), "Gr");
    EXPECT_EQ(Copy(text, 10, 1), "");
    // AnsiUpperCase folds every letter, and ß becomes "SS", while UpperCase folds only the ASCII
    // letters.
    EXPECT_EQ(AnsiUpperCase("größe"), "GRÖSSE");
    EXPECT_EQ(UpperCase("größe"), "GRößE");
}

TEST(Strings, TrimRemovesControlsAndBlanksButNotNoBreakSpace)
{
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(Trim("\xC2\xA0" "a"), "\xC2\xA0" "a");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(Strings, ReplaceAndCompare)
{
    EXPECT_EQ(StringReplace("a.b.c", ".", "::", rfReplaceAll), "a::b::c");
    // Without rfReplaceAll only the first match is replaced, and an empty replacement deletes it.
    EXPECT_EQ(StringReplace("a.b.c", ".", "", 0), "ab.c");
    EXPECT_EQ(StringReplace("AbAB", "ab", "x", rfReplaceAll | rfIgnoreCase), "xx");
    // Every letter is folded, and a letter whose cases differ in bytes keeps the text around
    // it where it stands.
    EXPECT_EQ(StringReplace("MÜLLER, Müller", "müller", "x", rfReplaceAll | rfIgnoreCase), "x, x");
    EXPECT_EQ(StringReplace("aıxb ıX", "IX", "-", rfReplaceAll | rfIgnoreCase), "a-b -");
    EXPECT_EQ(StringReplace("Öl öl", "ÖL", "x", rfIgnoreCase), "x öl");
    EXPECT_EQ(StringReplace("Öl öl", "öl", "x", rfReplaceAll), "Öl x");
    EXPECT_TRUE(SameText("Param1", "PARAM1"));
    EXPECT_LT(CompareText("a", "B"), 0);
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(Format, FormatsTypedArgumentsAndRefusesMismatches)
{
    EXPECT_EQ(Format("%d-%s-%x", {12, "ab", 255}), "12-ab-FF");
    EXPECT_EQ(Format("%.4X|%5d|%-4s|", {26, -3, "é"}), "001A|   -3|é   |");
    // 1.005 is stored just below 1.005, so two places print "1.00".
    EXPECT_EQ(Format("%.2f %%", {1.005}), "1.00 %");
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%s %s", {"one"}), EConvertError);
    // Each '*' takes the next argument, so width 3 pads 7 and precision 1 prints 2.25 as "2.2".
    EXPECT_EQ(Format("%*d|%.*f", {3, 7, 1, 2.25}), "  7|2.2");
    EXPECT_THROW(Format("%99999999999d", {1}), EConvertError);
    EXPECT_THROW(Format("%.99999s", {"x"}), EConvertError);
}

TEST(Floats, FollowTheDecimalSeparatorOfTheFormatSettings)
{
    double v = 0;
    EXPECT_TRUE(TryStrToFloat("1.5", v));
    EXPECT_EQ(v, 1.5);
    FormatSettings().DecimalSeparator = ',';
    EXPECT_TRUE(TryStrToFloat("1,5", v));
    EXPECT_FALSE(TryStrToFloat("1.5", v));
    EXPECT_EQ(FloatToStr(2.25), "2,25");
    FormatSettings().ThousandSeparator = '.';
    // With %n, -1234567.5 at two places becomes "-1.234.567,50", and 1000.75 at one place rounds
    // to "1.000,8".
    EXPECT_EQ(Format("%.2n|%.0n|%.1n|%.0n", {-1234567.5, 999.0, 1000.75, 12.0}), "-1.234.567,50|999|1.000,8|12");
    FormatSettings().ThousandSeparator = ',';
    FormatSettings().DecimalSeparator = '.';
    EXPECT_FALSE(TryStrToFloat("", v));
    EXPECT_FALSE(TryStrToFloat("1e", v));
}
