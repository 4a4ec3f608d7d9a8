/*
 * Checks the typed reads and writes of a grid that the fixture places on a form, covering
 * integers, floats, dates, times, control values inside cell text and print column measures. Each
 * test writes a cell one way, reads it back another way, and checks either the stored text or the
 * error raised and its message. The All forms address stored rows, so they reach rows that hiding
 * has taken out of the display. The date and time tests build their own column grid and also read
 * through its column items.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../../Locale.h"
#include "../../GridOnForm.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/DateFormat.h"

namespace {

using ExtGridTypedCellsTest = GridOnForm;

TEST_F(ExtGridTypedCellsTest, IntsReadTheCellTextOrRaise)
{
    // Each case pairs a cell text with the integer Ints reads from it: empty text and a lone minus
    // read as 0, blanks and tags around the digits are dropped, and a trailing letter raises.
    const struct {
        const char* text;
        std::optional<int> value; // none: the read raises
    } cases[] = {{"", 0}, {"-", 0}, {" 42 ", 42}, {"-17", -17}, {"<b>7</b>", 7}, {"4x", std::nullopt}};
    for (const auto& c : cases) {
        grid->SetCells(2, 3, c.text);
        if (c.value) {
            EXPECT_EQ(grid->Ints(2, 3), *c.value) << '"' << c.text << '"';
            continue;
        }
        try {
            grid->Ints(2, 3);
            ADD_FAILURE() << '"' << c.text << "\" raised nothing";
        } catch (const EExtGridError& e) {
            EXPECT_STREQ(e.what(), "Cell does not contain integer value");
        }
    }
    // AllInts raises on the tagged text that Ints reads as 7.
    grid->SetCells(2, 3, "<b>7</b>");
    EXPECT_THROW(grid->AllInts(2, 3), EExtGridError);
}

TEST_F(ExtGridTypedCellsTest, FloatsAreWrittenWithTheFloatFormatAndReadInTheLocale)
{
    // The float format writes two decimals, so 3.14159 is stored as 3.14.
    grid->SetFloats(1, 2, 3.14159);
    EXPECT_EQ(grid->Cells(1, 2), "3.14");
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        // Builds 1, the thousand separator, 234, the decimal separator and 5, so the read must use
        // both separators of the active locale to give 1234.5.
        const std::string text = std::string("1") + locale.Thousand + "234" + locale.Decimal + "5";
        grid->SetCells(1, 2, text);
        EXPECT_DOUBLE_EQ(grid->Floats(1, 2), 1234.5) << locale.Name;
    }
    grid->SetCells(1, 2, "1.2.3");
    try {
        grid->Floats(1, 2);
        ADD_FAILURE() << "\"1.2.3\" raised nothing";
    } catch (const EExtGridError& e) {
        EXPECT_STREQ(e.what(), "Cell does not contain a float value");
    }
}

TEST_F(ExtGridTypedCellsTest, AllFormsReachHiddenRows)
{
    grid->SetInts(1, 6, 60);
    grid->HideRows(5, 6);
    // AllInts still reaches stored row 6 while it is hidden.
    EXPECT_EQ(grid->AllInts(1, 6), 60);
    grid->SetAllInts(1, 6, 61);
    // With rows 5 and 6 hidden, display row 6 shows stored row 8, so this write reads back at
    // Cells(2, 6) as 2.50.
    grid->SetAllFloats(2, 8, 2.5);
    EXPECT_EQ(grid->Cells(2, 6), "2.50");
    grid->UnHideRows(5, 6);
    EXPECT_EQ(grid->Ints(1, 6), 61);
}

TEST_F(ExtGridTypedCellsTest, ControlValuesRewriteOnlyAnExistingControl)
{
    const std::string text = "Name <CONTROL TYPE=\"EDIT\" ID=\"n\" VALUE=\"old\">";
    grid->SetCells(1, 1, text);
    EXPECT_EQ(grid->ControlValues(1, 1, "n"), "old");
    // An ID that no control in the cell carries reads as empty, and writing to it leaves the cell
    // text unchanged.
    EXPECT_EQ(grid->ControlValues(1, 1, "x"), "");
    grid->SetControlValues(1, 1, "x", "new");
    EXPECT_EQ(grid->Cells(1, 1), text);
    grid->SetControlValues(1, 1, "n", "new");
    EXPECT_EQ(grid->ControlValues(1, 1, "n"), "new");
}

TEST_F(ExtGridTypedCellsTest, PrintMeasuresExistForColumnsUpTo511)
{
    grid->SetPrintColWidth(511, 80);
    grid->SetPrintColOffset(511, 12);
    EXPECT_EQ(grid->PrintColWidth(511), 80);
    EXPECT_EQ(grid->PrintColOffset(511), 12);
    // One column below zero and one past 511 each raise, for the width and the offset alike.
    for (int col : {-1, 512}) {
        try {
            grid->PrintColWidth(col);
            ADD_FAILURE() << col << " raised nothing";
        } catch (const EExtGridError& e) {
            EXPECT_STREQ(e.what(), "Columns is not in valid range");
        }
        EXPECT_THROW(grid->PrintColOffset(col), EExtGridError);
    }
}

} // namespace

namespace {

// The column items read and write their cells through the grid's own typed access.
TEST(ExtGridDatesAndTimesTest, DatesAndTimesTravelAsTextsOfTheFormatSettings)
{
    TForm form(nullptr);
    auto* grid = new TExtColumnGrid(&form);
    TGridColumnItem* item = grid->Columns()->Items(2);
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        const std::string sep(1, locale.DateSeparator);
        item->SetDates(1, EncodeDate(2024, 2, 29));
        // Dates are written as day, month and year, with a two-digit day and month joined by the
        // locale's date separator.
        EXPECT_EQ(grid->Cells(2, 1), "29" + sep + "02" + sep + "2024") << locale.Name;
        EXPECT_DOUBLE_EQ(item->GetDates(1), EncodeDate(2024, 2, 29)) << locale.Name;
    }
    item->SetTimes(3, EncodeTime(7, 5, 9, 0));
    EXPECT_EQ(grid->Cells(2, 3), "07:05:09");
    EXPECT_DOUBLE_EQ(item->GetTimes(3), EncodeTime(7, 5, 9, 0));
    // A time read drops the surrounding blanks and takes a missing seconds part as zero.
    grid->SetCells(2, 3, " 23:59 ");
    EXPECT_DOUBLE_EQ(grid->Times(2, 3), EncodeTime(23, 59, 0, 0));
}

TEST(ExtGridDatesAndTimesTest, TextsThatAreNoDateOrTimeRaise)
{
    TForm form(nullptr);
    auto* grid = new TExtColumnGrid(&form);
    TGridColumnItem* item = grid->Columns()->Items(1);
    // An empty text, 31 February, a word and month 13 each raise EConvertError on a date read.
    for (const char* text : {"", "31/02/2024", "tomorrow", "1/13/2024"}) {
        grid->SetCells(1, 1, text);
        EXPECT_THROW(item->GetDates(1), EConvertError) << '"' << text << '"';
    }
    // Hour 24 and minute 60 are out of range for a time read.
    for (const char* text : {"", "24:00", "12:60", "noon"}) {
        grid->SetCells(1, 1, text);
        EXPECT_THROW(item->GetTimes(1), EConvertError) << '"' << text << '"';
    }
    grid->SetCells(1, 1, "x");
    try {
        grid->Dates(1, 1);
        ADD_FAILURE() << "\"x\" raised nothing";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid date");
    }
}

} // namespace
