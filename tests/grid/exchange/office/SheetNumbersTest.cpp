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
