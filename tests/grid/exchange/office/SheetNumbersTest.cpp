#include <gtest/gtest.h>

#include "../../Locale.h"
#include "grid/exchange/office/SheetNumbers.h"

// A sheet's number reads into the grid with every digit it holds, in the locale's separator.
TEST(SheetNumbers, NumbersReadWithEveryDigit)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {1234567890123456.0, "1234567890123456"}, {98765432109876544.0, "9{d}876543210987654E+16"},
        {0.1, "0{d}1"},                           {1.0 / 3, "0{d}3333333333333333"},
        {2.5, "2{d}5"},                           {-42, "-42"},
        {1e20, "1E+20"},                          {1234.5, "1234{d}5"},
        {0.1 + 0.2, "0{d}30000000000000004"},     {0, "0"},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : cases)
            EXPECT_EQ(SheetNumberText(c.Value), InLocale(c.Text)) << locale.Name << " " << c.Text;
    }
}

// A text is a number for the sheet only when that number reads back into the grid as the
// very same text.
TEST(SheetNumbers, TextsThatReadAsNumbers)
{
    const struct {
        const char* Text;
        const char* Stored; // "" for a text
    } cases[] = {
        {"42", "42"},     {"-3{d}25", "-3.25"}, {"1234567890123456", "1234567890123456"},
        {"1E+20", "1E+20"}, {"007", ""},        {"1{d}50", ""},
        {"1e3", ""},      {" 5", ""},           {"5 ", ""},
        {"+5", ""},       {"12345678901234567", ""}, {"inf", ""},
        {"nan", ""},      {"", ""},             {"0x10", ""},
        {"1{t}000", ""},  {"word", ""},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : cases) {
            const std::optional<std::string> stored = SheetNumberOfText(InLocale(c.Text));
            EXPECT_EQ(stored.value_or(""), c.Stored) << locale.Name << " " << c.Text;
        }
    }
    LocaleScope german(kGerman);
    EXPECT_FALSE(SheetNumberOfText("2.5")) << "a point is no decimal separator in German";
}

// A percentage typed as the grid's numbers are, with a sign or none, is stored as its
// hundredth; a text that only looks like one stays a text.
TEST(SheetNumbers, TextsThatReadAsPercentages)
{
    const struct {
        const char* Text;
        const char* Stored; // "" for a text
    } cases[] = {
        {"12{d}5%", "0.125"}, {"-12{d}5%", "-0.125"}, {"+7%", "0.07"},      {"100%", "1"},
        {"0{d}1%", "0.001"},  {"{d}5%", "0.005"},     {"33{d}3%", "0.333"}, {"-0%", "0"},
        {"12{d}5 %", ""},     {" 12%", ""},           {"12{d}5%x", ""},     {"12{d}5 %x", ""},
        {"1e3%", ""},         {"1{t}000%", ""},       {"%", ""},            {"-%", ""},
        {"1{d}2{d}3%", ""},   {"12%%", ""},           {"+-5%", ""},         {"12{d}5", ""},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : cases) {
            const std::optional<std::string> stored = SheetPercentOfText(InLocale(c.Text));
            EXPECT_EQ(stored.value_or(""), c.Stored) << locale.Name << " " << c.Text;
        }
    }
    LocaleScope german(kGerman);
    EXPECT_FALSE(SheetPercentOfText("12.5%")) << "a point is no decimal separator in German";
}

// A number typed with its whole part grouped in threes by the thousands separator, as a
// format that groups thousands shows it, is stored as its number, a percentage as its
// hundredth; one grouped otherwise, or with no separator at all, is no grouped number.
TEST(SheetNumbers, TextsThatReadAsGroupedNumbers)
{
    const struct {
        const char* Text;
        const char* Number;  // "" for none
        const char* Percent; // "" for none
    } cases[] = {
        {"2{t}480{d}75", "2480.75", ""},         {"-1{t}250{t}000", "-1250000", ""},
        {"+1{t}000{d}50", "1000.5", ""},         {"999{t}999", "999999", ""},
        {"1{t}250{d}5%", "", "12.505"},          {"-1{t}000%", "", "-10"},
        {"1{t}25", "", ""},                      {"12{t}3456", "", ""},
        {"1{t}{t}000", "", ""},                  {"{t}480", "", ""},
        {"0{t}480", "", ""},                     {"1234{t}567", "", ""},
        {"1{t}000{t}", "", ""},                  {"2480{d}75", "", ""},
        {"1{t}000{d}5{t}5", "", ""},             {" 1{t}000", "", ""},
        {"1{t}000 ", "", ""},                    {"1{t}000e3", "", ""},
        {"1{t}25%", "", ""},                     {"1{t}000 %", "", ""},
        {"1{t}000{d}2{d}3", "", ""},             {"-{t}000", "", ""},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : cases) {
            const std::string text = InLocale(c.Text);
            EXPECT_EQ(SheetGroupedNumberOfText(text).value_or(""), c.Number) << locale.Name << " " << c.Text;
            EXPECT_EQ(SheetGroupedPercentOfText(text).value_or(""), c.Percent) << locale.Name << " " << c.Text;
        }
    }
}

// Where the thousands separator is the decimal one, or none, no text is a grouped number.
TEST(SheetNumbers, NoGroupedNumbersWithoutAThousandsSeparatorOfItsOwn)
{
    for (const TestLocale& locale : {TestLocale{"Alike", ',', ',', '/'}, TestLocale{"None", '.', '\0', '/'}}) {
        LocaleScope scope(locale);
        for (const char* text : {"2,480,75", "2,480", "1,250%", "2480"}) {
            EXPECT_FALSE(SheetGroupedNumberOfText(text)) << locale.Name << " " << text;
            EXPECT_FALSE(SheetGroupedPercentOfText(text)) << locale.Name << " " << text;
        }
    }
}
