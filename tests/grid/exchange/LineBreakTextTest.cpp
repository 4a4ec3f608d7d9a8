/*
 * Tests the functions that turn a cell's line breaks into each format's form and back. A
 * parameterized suite lists, for each coding, an input and its expected output, including lone CR,
 * lone LF, embedded NUL and text with no break at all. The last test runs text with CR LF breaks
 * through each encoding and its decoding and expects the original back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "grid/exchange/LineBreakText.h"

namespace {

using namespace std::string_literals;

// Only the two characters backslash and n are decoded, each to a lone CR; other escapes and real
// newlines pass unchanged.
TEST(LineBreakText, EscapedNewlinesBecomeCarriageReturns)
{
    EXPECT_EQ(DecodeEscapedNewlines("a\\nb\\n"), "a\rb\r");
    EXPECT_EQ(DecodeEscapedNewlines("a\\tb\n"), "a\\tb\n");
}

// A case's name labels the test; code is the coding under test, applied to text.
struct EncodingCase {
    const char* name;
    std::function<std::string(const std::string&)> code;
    std::string text;
    std::string expected;
};

class LineBreakCodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(LineBreakCodings, GiveTheirForm) { EXPECT_EQ(GetParam().code(GetParam().text), GetParam().expected); }

// The flag selects the whole text (true) or only its first line (false), as "a\t\bb" giving "a"
// shows.
const auto wholeText = [](const std::string& s) { return TabToCr(s, true); };
const auto firstLine = [](const std::string& s) { return TabToCr(s, false); };

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakCodings,
    testing::Values(EncodingCase{"escaped", EncodeNewlinesEscaped, "a\r\nb\rc", "a\\nb\\nc"},
                    EncodingCase{"escaped lone lf dropped", EncodeNewlinesEscaped, "a\nb", "ab"},
                    EncodingCase{"csv", QuoteMultilineCsv, "a\r\nb", "\"a\vb\""},
                    EncodingCase{"csv one line", QuoteMultilineCsv, "ab", "\"ab\""},
                    EncodingCase{"csv lone cr and lf kept", QuoteMultilineCsv, "a\rb\nc", "\"a\rb\nc\""},
                    EncodingCase{"from vt", VerticalTabToCrLf, "a\vb\v", "a\r\nb\r\n"},
                    EncodingCase{"without vt", VerticalTabToCrLf, "a\nb", "a\nb"},
                    EncodingCase{"tilde", CrLfToTilde, "a\r\nb\r\n", "a~b~"},
                    EncodingCase{"tilde lone cr", CrLfToTilde, "a\rb", "a~b"},
                    EncodingCase{"tilde lone lf dropped", CrLfToTilde, "a\nb", "ab"},
                    EncodingCase{"from tilde", TildeToCrLf, "a~b", "a\r\nb"},
                    EncodingCase{"caret", TildeToCrLf, "^", ""},
                    EncodingCase{"caret in text", TildeToCrLf, "^~", "^\r\n"},
                    EncodingCase{"tab", CrToTab, "a\r\n\0b"s, "a\t\b\x01"
                                                               "b"},
                    EncodingCase{"tab without cr", CrToTab, "a\n\0b"s, "a\n\0b"s},
                    EncodingCase{"from tab whole", wholeText, "a\t\b\x01"
                                                              "b\tc",
                                 "a\r\n\0b\rc"s},
                    EncodingCase{"from tab first line", firstLine, "a\t\bb", "a"},
                    EncodingCase{"from tab without 8", wholeText, "a\tb", "a\tb"},
                    EncodingCase{"from tab without 8 first line", firstLine, "a\tb", "a\tb"},
                    EncodingCase{"html", LineBreaksToHtml, "a\r\nb", "a<br>\nb"},
                    EncodingCase{"html without cr", LineBreaksToHtml, "a\nb", "a\nb"},
                    EncodingCase{"crlf to lf", CrLfToLf, "a\r\nb\rc\n", "a\nb\rc\n"},
                    EncodingCase{"remove cr", RemoveCr, "a\r\nb\r", "a\nb"},
                    EncodingCase{"cr to lf", CrToLf, "a\r\nb\r", "a\n\nb\n"}),
    [](const auto& info) {
        // Test names take only letters, digits and '_', so "csv one line" becomes "csv_one_line";
        // the cast keeps isalnum away from negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(LineBreakText, CellTextsSurviveTheirRoundTrips)
{
    const std::string text = "first\r\nsecond line\r\nthird";
    // The CSV coding adds quotes and turns each CR LF into a vertical tab; decoding restores the
    // breaks but keeps the quotes.
    EXPECT_EQ(VerticalTabToCrLf(QuoteMultilineCsv(text)), "\"" + text + "\"");
    // This round trip is exact only because the text has no lone LF, which CrLfToTilde drops, and
    // no tilde of its own.
    EXPECT_EQ(TildeToCrLf(CrLfToTilde(text)), text);
    // Decoding with true restores the whole text, not just its first line.
    EXPECT_EQ(TabToCr(CrToTab(text), true), text);
}

} // namespace
