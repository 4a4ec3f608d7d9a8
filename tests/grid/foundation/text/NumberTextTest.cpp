/*
 * Checks the number-text helpers under two locales. Each table case has its "{d}" and "{t}"
 * placeholders replaced by the locale's separators, and is then normalized to a "."-decimal string
 * without thousands separators and classified into a kind. The character predicates are checked
 * against the same locale's separators. The parameterized fixture runs every test once per locale,
 * and each test opens a LocaleScope on its parameter before making any call.
 */
#include <gtest/gtest.h>

#include "../../Locale.h"
#include "grid/foundation/text/NumberText.h"
#include "grid/foundation/text/TextUtils.h"

namespace {

// The normalized text can differ from the input even when the kind is ntNotANumber. "  -12abc"
// gives "-12", "$ 1{t}000{d}50" gives "1000.50", and parentheses become a leading minus:
// "(1{t}234{d}5)" gives "-1234.5".
struct NumberCase {
    const char* text; // "{d}" decimal separator, "{t}" thousands separator
    const char* normalized;
    int kind;
};

// Every case holds in both locales once the separators are put in.
const NumberCase kNumberCases[] = {
    {"", "", ntNotANumber},
    {"123", "123", ntInteger},
    {"-123", "-123", ntInteger},
    {"1{d}5", "1.5", ntSeparated},
    {"1{t}000{t}000{d}25", "1000000.25", ntSeparated},
    {"1{t}00{t}0", "1000", ntNotANumber}, // thousands separators too close
    {"1e5", "1e5", ntExponent},
    {"-1e-5", "-1e-5", ntExponent},
    {"2{d}5E+3", "2.5E+3", ntExponent},
    {"1e", "1e", ntNotANumber},
    {"e5", "e5", ntNotANumber},
    {"1e5e", "1e5e", ntNotANumber},
    {"1{d}2{d}3", "1.2.3", ntNotANumber},
    {"12-3", "12-3", ntNotANumber},
    {"--1", "-1", ntNotANumber},
    {"  -12abc", "-12", ntNotANumber},
    {"$ 1{t}000{d}50", "1000.50", ntNotANumber},
    {"(1{t}234{d}5)", "-1234.5", ntNotANumber},
    {"€ 7", "7", ntNotANumber},
};

// Carries no members; the TestLocale parameter supplies the name and both separator characters.
class NumberText : public testing::TestWithParam<TestLocale> {};

TEST_P(NumberText, NormalizesAndClassifiesInTheLocale)
{
    LocaleScope scope(GetParam());
    for (const NumberCase& c : kNumberCases) {
        const std::string text = InLocale(c.text);
        // Streaming the expanded text names the case that failed, since a single test walks the
        // whole table.
        EXPECT_EQ(NormalizeNumberText(text), c.normalized) << text;
        EXPECT_EQ(ClassifyNumberText(text), c.kind) << text;
    }
}

TEST_P(NumberText, CharacterTestsFollowTheSeparators)
{
    LocaleScope scope(GetParam());
    // Casting through unsigned char keeps a separator above 127 from sign-extending into a huge
    // char32_t value.
    const char32_t decimal = static_cast<unsigned char>(GetParam().Decimal);
    const char32_t thousand = static_cast<unsigned char>(GetParam().Thousand);
    EXPECT_TRUE(IsNumberChar(decimal));
    EXPECT_TRUE(IsNumberChar(thousand));
    EXPECT_TRUE(IsNumberChar('E'));
    EXPECT_FALSE(IsNumberChar('-'));
    EXPECT_TRUE(IsSignedNumberChar('-'));
    EXPECT_TRUE(IsSignedNumberChar(thousand));
    EXPECT_FALSE(IsSignedNumberChar('x'));
    // IsFloatChar knows "." whatever the locale.
    EXPECT_TRUE(IsFloatChar('.'));
    EXPECT_FALSE(IsFloatChar(','));
    EXPECT_TRUE(IsDigitOrMinus('-'));
    // A digit outside ASCII is not counted as a digit.
    EXPECT_FALSE(IsDigitChar(U'٣'));
}

// The generator names each instance by the locale's Name, so results read per locale.
INSTANTIATE_TEST_SUITE_P(Locales, NumberText, testing::Values(kEnglish, kGerman),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
