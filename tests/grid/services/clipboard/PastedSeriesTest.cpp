/*
 * Each case builds a TPastedSeries from two texts and reads its values through At(k), from k = 0
 * on. The first test asserts that the texts begin a series and compares every listed value. The
 * second test checks IsSeries for texts that do not make a series together, and checks that At(0)
 * gives nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "grid/services/clipboard/PastedSeries.h"

// The series two pasted texts begin, value by value, in the shape of the texts given.

namespace {

TEST(PastedSeriesTest, EachValueTakesTheShapeOfTheGivenTexts)
{
    // The texts set the shape of every value, the first included. In the date-then-time case,
    // "01/02/2026" comes back as "01/02/2026 00:00", and "1.5" with "2" steps 0.5 with one
    // decimal, giving "2.0", "2.5", "3.0".
    const struct {
        const char* what;
        std::string first, second;
        std::vector<std::string> values; // from the first value on
    } cases[] = {
        {"one decimal given on one side only", "1.5", "2", {"1.5", "2.0", "2.5", "3.0"}},
        {"a code growing a digit", "098", "099", {"098", "099", "100", "101"}},
        {"counting down below zero", "2", "1", {"2", "1", "0", "-1"}},
        {"month ends over a leap February", "31/01/2024", "29/02/2024", {"31/01/2024", "29/02/2024", "31/03/2024", "30/04/2024"}},
        {"a month end and the next day", "31/01/2026", "01/02/2026", {"31/01/2026", "01/02/2026", "02/02/2026", "03/02/2026"}},
        {"a date and then a time of day", "01/02/2026", "01/02/2026 06:00", {"01/02/2026 00:00", "01/02/2026 06:00", "01/02/2026 12:00", "01/02/2026 18:00"}},
        {"one-digit hours", "8:00", "9:30", {"8:00", "9:30", "11:00", "12:30"}},
        {"a year's step from the 29th of February", "29/02/2024", "28/02/2025", {"29/02/2024", "28/02/2025", "28/02/2026", "28/02/2027"}},
        {"serial numbers past 32 bits", "3000000000", "3000000001", {"3000000000", "3000000001", "3000000002", "3000000003"}},
        {"hexadecimal indexes", "0x1600", "0x1601", {"0x1600", "0x1601", "0x1602", "0x1603"}},
        {"hexadecimal in small letters", "0x0e", "0x0f", {"0x0e", "0x0f", "0x10", "0x11"}},
        {"signed offsets", "+1", "+2", {"+1", "+2", "+3", "+4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPastedSeries series(c.first, c.second);
        // A fatal assertion returns from the whole test, so a case that gives no series skips the
        // cases after it.
        ASSERT_TRUE(series.IsSeries());
        for (size_t k = 0; k < c.values.size(); ++k)
            EXPECT_EQ(series.At(static_cast<int>(k)), std::optional<std::string>(c.values[k])) << "value " << k;
    }
}

TEST(PastedSeriesTest, TextsOfNoKindOrThatDoNotReadGiveNoValue)
{
    // A case with series true still gives no value at At(0), as the decimal beside a word does.
    const struct {
        const char* what;
        std::string first, second;
        bool series; // a series that ends at once, or no series at all
    } cases[] = {
        {"words", "a", "b", false},
        {"a number and a word", "1", "b", false},
        {"prices", "$10", "$20", false},
        {"labels", "x10", "x11", false},
        {"a hexadecimal and a decimal number", "0x10", "17", false},
        {"a decimal beside a word", "1.5", "x", true},
        {"a time beside a text with a colon that is no time", "10:00", "x:y", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPastedSeries series(c.first, c.second);
        EXPECT_EQ(series.IsSeries(), c.series);
        // Every case, series or not, must give nullopt here, not an empty string.
        EXPECT_EQ(series.At(0), std::nullopt);
    }
}

} // namespace
