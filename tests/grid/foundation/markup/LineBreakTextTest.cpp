/*
 * Tests the helpers that turn line breaks in cell text into escaped, CSV, tilde, tab, HTML and LF
 * forms and back. Each case in the table names a function, its input and the expected output.
 * Further tests decode escaped newlines and check that three pairs of conversions give the
 * original text back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "grid/foundation/markup/LineBreakText.h"

namespace {

using namespace std::string_literals;

struct EncodingCase {
    const char* name;
    std::function<std::string(const std::string&)> encode;
    std::string text;
    std::string expected;
};

class LineBreakEncodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(LineBreakEncodings, GiveTheirForm)
{
    EXPECT_EQ(GetParam().encode(GetParam().text), GetParam().expected) << GetParam().name;
}

// With true, TabToCr returns only the text before the first encoded break ("a\t\bb" gives "a");
// with false it decodes the whole text.
const auto firstLine = [](const std::string& s) { return TabToCr(s, true); };
const auto wholeText = [](const std::string& s) { return TabToCr(s, false); };

// The "\x01" "b" literals are split so that b is not read as part of the hex escape; the s suffix
// keeps the embedded NULs in the strings.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakEncodings,
    testing::Values(EncodingCase{"escaped", EncodeNewlinesEscaped, "a\r\nb", "a\\nb"},
                    EncodingCase{"csv", QuoteMultilineCsv, "a\r\nb", "\"a\vb\""},
                    EncodingCase{"csv plain", QuoteMultilineCsv, "ab", "\"ab\""},
                    EncodingCase{"vt", VerticalTabToCrLf, "a\vb", "a\r\nb"},
                    EncodingCase{"tilde", CrLfToTilde, "a\r\nb\r\n", "a~b~"},
                    EncodingCase{"from tilde", TildeToCrLf, "a~b", "a\r\nb"},
                    EncodingCase{"caret", TildeToCrLf, "^", ""},
                    EncodingCase{"caret in text", TildeToCrLf, "^~", "^\r\n"},
                    EncodingCase{"tab", CrToTab, "a\r\n\0b"s, "a\t\b\x01"
                                                            "b"},
                    EncodingCase{"tab without cr", CrToTab, "a\n\0b"s, "a\n\0b"s},
                    EncodingCase{"from tab", wholeText, "a\t\b\x01"
                                                        "b\tc",
                                 "a\r\n\0b\rc"s},
                    EncodingCase{"from tab first line", firstLine, "a\t\bb", "a"},
                    EncodingCase{"from tab without 8", wholeText, "a\tb", "a\tb"},
                    EncodingCase{"html", LineBreaksToHtml, "a\r\nb", "a<br>\nb"},
                    EncodingCase{"crlf to lf", CrLfToLf, "a\r\nb\rc", "a\nb\rc"},
                    EncodingCase{"remove cr", RemoveCr, "a\r\nb\r", "a\nb"},
                    EncodingCase{"cr to lf", CrToLf, "a\r\nb", "a\n\nb"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "csv plain" becomes
        // "csv_plain".
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(LineBreakText, EscapedNewlinesBecomeCarriageReturns)
{
    // Only the "\n" escape is decoded, each into a lone "\r"; "\t" and a real newline stay as they
    // are.
    EXPECT_EQ(DecodeEscapedNewlines("a\\nb\\n"), "a\rb\r");
    EXPECT_EQ(DecodeEscapedNewlines("a\\tb\n"), "a\\tb\n");
}

TEST(LineBreakText, CellTextsSurviveTheirRoundTrips)
{
    const std::string text = "first\r\nsecond line\r\nthird";
    // A quoted CSV form comes back with its quotes, so only the two added quote marks differ from
    // the text.
    EXPECT_EQ(VerticalTabToCrLf(QuoteMultilineCsv(text)), "\"" + text + "\"");
    EXPECT_EQ(TildeToCrLf(CrLfToTilde(text)), text);
    EXPECT_EQ(TabToCr(CrToTab(text), false), text);
}

} // namespace
