/*
 * Tests MatchesFilterExpression, which reads a condition of comparisons, wildcards, quotes, '!',
 * '&', '|' and parentheses and tests one cell value with it. Numbers and dates are read through
 * the global FormatSettings, which each test sets through FilterLocale so that results depend only
 * on the chosen locale. The file also covers nesting and length limits, cost with many terms,
 * ParseDateTimeText, and TFilterConditionCache, which keeps each item's condition until its text
 * or case changes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "grid/foundation/text/FilterExpression.h"
#include "platform/rtl/SysUtils.h"
#include "support/ProcessorTime.h"

namespace {
// A condition, the value it is tested on, the case-sensitivity flag and the expected match.
struct TFilterCase {
    const char* condition;
    const char* value;
    bool caseSensitive;
    bool expected;
};

// Lets gtest print a failing parameter as the condition and the value instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const TFilterCase& c)
{
    return out << "'" << c.condition << "' on '" << c.value << "'";
}

// Runs every case of a table under one set of format settings.
class FilterLocale {
public:
    // Saves the global FormatSettings and installs the given ones, and the destructor restores the
    // saved settings so no later test sees this locale.
    explicit FilterLocale(const TFormatSettings& settings) : saved_(FormatSettings())
    {
        FormatSettings() = settings;
    }
    ~FilterLocale() { FormatSettings() = saved_; }

private:
    TFormatSettings saved_;
};

// Fields in the order decimal separator, thousands separator, date separator, time separator,
// short date format, time format, as the tables below use them.
TFormatSettings English() { return {'.', ',', '/', ':', "dd/mm/yyyy", "hh:nn:ss"}; }

TFormatSettings German() { return {',', '.', '.', ':', "dd.mm.yyyy", "hh:nn:ss"}; }

class FilterEnglish : public testing::TestWithParam<TFilterCase> {};
class FilterGerman : public testing::TestWithParam<TFilterCase> {};

TEST_P(FilterEnglish, Matches)
{
    FilterLocale locale(English());
    const TFilterCase& c = GetParam();
    EXPECT_EQ(MatchesFilterExpression(c.condition, c.value, c.caseSensitive), c.expected);
}

TEST_P(FilterGerman, Matches)
{
    FilterLocale locale(German());
    const TFilterCase& c = GetParam();
    EXPECT_EQ(MatchesFilterExpression(c.condition, c.value, c.caseSensitive), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TruthTable, FilterEnglish,
    testing::Values(
        TFilterCase{">5", "7", false, true}, TFilterCase{">5", "3", false, false},
        TFilterCase{">=5", "5", false, true}, TFilterCase{"<=5", "5", false, true},
        TFilterCase{"<5", "5", false, false}, TFilterCase{">5", "10", false, true}, // numbers, not text
        TFilterCase{"<1,234.5", "999", false, true}, TFilterCase{">b", "c", false, true},
        TFilterCase{">b", "a", false, false}, TFilterCase{"A*", "Apple", false, true},
        TFilterCase{"A*", "A", false, true}, TFilterCase{"?b", "ab", false, true},
        TFilterCase{"?b", "b", false, false}, TFilterCase{"?b", "abc", false, false},
        TFilterCase{"*", "", false, true}, TFilterCase{"*", "anything", false, true},
        TFilterCase{"a**c", "abbc", false, true}, TFilterCase{"*é*", "café", false, true},
        TFilterCase{"caf?", "café", false, true}, TFilterCase{"!A*", "Banana", false, true},
        TFilterCase{"!A*", "Apple", false, false}, TFilterCase{">=10&<20", "15", false, true},
        TFilterCase{">=10&<20", "25", false, false}, TFilterCase{">= 10 & < 20", "15", false, true},
        TFilterCase{"<5|>10", "3", false, true}, TFilterCase{"<5|>10", "12", false, true},
        TFilterCase{"<5|>10", "7", false, false}, TFilterCase{"x;y", "y", false, true},
        TFilterCase{"x^y", "y", false, true}, TFilterCase{"(A*|B*)&*n*", "Ban", false, true},
        TFilterCase{"(A*|B*)&*n*", "Apple", false, false}, TFilterCase{"*n*&(A*|B*)", "Ban", false, true},
        TFilterCase{"a|b&c", "a", false, false}, // left to right: (a|b)&c
        TFilterCase{"a&b|a", "a", false, true}, TFilterCase{"\"New York\"", "New York", false, true},
        TFilterCase{"\"a&b\"", "a&b", false, true}, TFilterCase{"=abc", "abc", false, true},
        TFilterCase{"abc", "ABC", false, true}, TFilterCase{"abc", "ABC", true, false},
        TFilterCase{"é*", "ÉTÉ", false, true}, TFilterCase{"", "", false, true},
        TFilterCase{"", "x", false, false}, TFilterCase{">01/01/2012", "15/03/2012", false, true},
        TFilterCase{">01/01/2012", "15/03/2011", false, false},
        // A group that is never closed is an error: no match, and no endless loop.
        TFilterCase{"(A*|B*", "Apple", false, false}, TFilterCase{"((A*)", "Apple", false, false},
        TFilterCase{"x|(A*", "x", false, false}));

INSTANTIATE_TEST_SUITE_P(TruthTable, FilterGerman,
                         testing::Values(TFilterCase{">1.000", "1.234,5", false, true},
                                         TFilterCase{"<1.234,5", "999", false, true},
                                         TFilterCase{">2,5", "10", false, true},
                                         TFilterCase{">01.01.2012", "15.03.2012", false, true},
                                         TFilterCase{">01.01.2012", "15.03.2011", false, false},
                                         TFilterCase{"<01.01.2012", "31.12.2011 23:59", false, true}));

// A condition of `depth` groups, one inside the other, around the term A*.
std::string Nested(int depth) { return std::string(depth, '(') + "A*" + std::string(depth, ')'); }

// A nesting depth and whether Nested(depth) matches "Apple".
struct TNestingCase {
    int depth;
    bool matches; // on "Apple"
};

class FilterNesting : public testing::TestWithParam<TNestingCase> {};

TEST_P(FilterNesting, ReadsSaneDepthsAndRefusesHugeOnes)
{
    // Copying the text inside each group took seconds and hundreds of megabytes at 20,000
    // levels and ran out of memory at 200,000.
    FilterLocale locale(English());
    const TNestingCase& c = GetParam();
    EXPECT_EQ(MatchesFilterExpression(Nested(c.depth), "Apple", false), c.matches) << c.depth;
    // The "|x" alternative shows that a refused depth fails the whole condition, not just the
    // group.
    EXPECT_EQ(MatchesFilterExpression(Nested(c.depth) + "|x", "x", false), c.matches) << c.depth;
}

// 100 levels are read and 101 are refused, which bounds the depth any condition may reach.
INSTANTIATE_TEST_SUITE_P(Depths, FilterNesting,
                         testing::Values(TNestingCase{1, true}, TNestingCase{100, true},
                                         TNestingCase{101, false}, TNestingCase{20000, false},
                                         TNestingCase{200000, false}));

TEST(FilterExpression, ReadsTwentyThousandTermsInOnePass)
{
    FilterLocale locale(English());
    std::string condition;
    // Builds 20000 groups joined by '|', followed by a final term that closes the last '|'.
    for (int i = 0; i < 20000; ++i)
        condition += "(a" + std::to_string(i) + ")|";
    EXPECT_TRUE(MatchesFilterExpression(condition + "b", "b", false));
    // "A19999" matches the last group only because case is ignored, while "a20000" matches no
    // term.
    EXPECT_TRUE(MatchesFilterExpression(condition + "b", "A19999", false));
    EXPECT_FALSE(MatchesFilterExpression(condition + "b", "a20000", false));
}

// Every term meets the same value, decoded and read as a number and a date once per
// evaluation: decoding it again for each term made thousands of terms against a long value
// take seconds, and minutes under the sanitizers.
TEST(FilterExpression, ManyTermsAgainstALongValueCostWhatTheTermsCost)
{
    FilterLocale locale(English());
    std::string wildcards;
    std::string comparisons;
    // Every group holds a plain term with no wildcard, so none of them can match the long value.
    for (int i = 0; i < 10000; ++i) {
        wildcards += "(a" + std::to_string(i) + ")|";
        comparisons += "(>a" + std::to_string(i) + ")|";
    }
    std::string value;
    // About 50000 characters, including a non-ASCII one, so decoding the value per term would be
    // costly.
    while (value.size() < 50000)
        value += "Pump station 4 valve \u00E9 ";
    // ProcessorTime counts CPU time, so the 5-second bound holds for all four calls together.
    const auto start = ProcessorTime();
    EXPECT_FALSE(MatchesFilterExpression(wildcards + "b", value, false));
    EXPECT_TRUE(MatchesFilterExpression(wildcards + "*VALVE*", value, false));
    // Case-sensitive: the value starts with 'P' (0x50), which sorts before 'a' (0x61), so no ">a…"
    // term holds, while "<b" does.
    EXPECT_FALSE(MatchesFilterExpression(comparisons + "b", value, true));
    EXPECT_TRUE(MatchesFilterExpression(comparisons + "<b", value, true));
    EXPECT_LT(ProcessorTime() - start, std::chrono::seconds(5));
}

// Invalid cases give only the text, and the date and time fields default to zero.
struct TDateCase {
    const char* text;
    bool valid;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class DateTimeText : public testing::TestWithParam<TDateCase> {};

TEST_P(DateTimeText, ReadsTheShortDateFormat)
{
    FilterLocale locale(German());
    const TDateCase& c = GetParam();
    // Starting at -1 lets a stray write on a rejected text go unnoticed only if the result is also
    // reported as valid.
    TDateTime value = -1;
    ASSERT_EQ(ParseDateTimeText(c.text, value), c.valid) << c.text;
    if (c.valid) {
        EXPECT_DOUBLE_EQ(value,
                         EncodeDate(c.year, c.month, c.day) + EncodeTime(c.hour, c.minute, c.second, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(German, DateTimeText,
                         testing::Values(TDateCase{"31.12.2024", true, 2024, 12, 31, 0, 0, 0},
                                         TDateCase{"15.03.2012 10:30", true, 2012, 3, 15, 10, 30, 0},
                                         TDateCase{"15.03.2012 10:30:59", true, 2012, 3, 15, 10, 30, 59},
                                         TDateCase{"1.2.2030", true, 2030, 2, 1, 0, 0, 0},
                                         TDateCase{"30.02.2024", false}, TDateCase{"32.01.2024", false},
                                         TDateCase{"01.13.2024", false}, TDateCase{"15.03.2012 10", false},
                                         TDateCase{"15.03.2012 24:00", false},
                                         TDateCase{"15.03.2012 10:00:60", false}, TDateCase{"15.03", false},
                                         TDateCase{"a.b.c", false}));

TEST(DateTimeText, TakesTwoDigitYearsAsTheyAre)
{
    FilterLocale locale(German());
    TDateTime value = 0;
    // No century is added to a two-digit year, so "24" stays year 24.
    ASSERT_TRUE(ParseDateTimeText("15.03.24", value));
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    EXPECT_EQ(year, 24);
}

TEST(DateTimeText, FollowsTheOrderOfTheFormat)
{
    // With "m/d/yyyy" as the short date format, the month comes first: the order comes from the
    // format, not from a fixed layout.
    FilterLocale locale({'.', ',', '/', ':', "m/d/yyyy", "hh:nn:ss"});
    TDateTime value = 0;
    ASSERT_TRUE(ParseDateTimeText("12/31/2024", value));
    EXPECT_DOUBLE_EQ(value, EncodeDate(2024, 12, 31));
}
} // namespace

// A filter pass reads each item's condition once; an item whose text or case changed
// between rows is read again, so no row is tested against a condition it no longer has.
TEST(FilterExpression, TheConditionCacheReadsAChangedConditionAgain)
{
    // For reads an item's condition for the item index and keeps it, and reads it again when the
    // text or the case flag differs from the kept one.
    TFilterConditionCache cache;
    EXPECT_TRUE(cache.For(0, ">5", true).Matches("7"));
    // Same index, new text: "<5" is read afresh and fails on 7.
    EXPECT_FALSE(cache.For(0, "<5", true).Matches("7"));
    EXPECT_TRUE(cache.For(1, "ab*", true).Matches("abc"));
    EXPECT_FALSE(cache.For(1, "AB*", true).Matches("abc"));
    // Only the case flag changed, yet the condition is read again and now ignores case.
    EXPECT_TRUE(cache.For(1, "AB*", false).Matches("abc"));
    // Index 0 still holds "<5", which shows that the entries for index 0 and index 1 are kept
    // apart.
    EXPECT_FALSE(cache.For(0, "<5", true).Matches("7"));
}
