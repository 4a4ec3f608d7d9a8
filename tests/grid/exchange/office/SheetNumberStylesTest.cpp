/*
 * Checks what a number format code shows a cell's number as and whether it groups thousands, and
 * how TSheetNumberStyles maps a style, an index into cellXfs, to its format through the styles
 * part's numFmts or a built-in id.
 */
#include <gtest/gtest.h>

#include "grid/exchange/office/SheetNumberStyles.h"
#include "platform/xml/XMLDoc.h"

TEST(SheetNumberStyles, WhatFormatCodesShowNumbersAs)
{
    constexpr TNumberShown date = TNumberShown::DateTime, percent = TNumberShown::Percent,
                           number = TNumberShown::Number, text = TNumberShown::Text;
    // Only the first section makes a percentage: 0.0%;[Red]-0.0% is one, 0;0% is not; a doubled,
    // quoted or escaped percent sign shows none, a date token outweighs a percent sign, and @ in a
    // fourth section or in quotes leaves a number.
    const struct {
        const char* code;
        TNumberShown shown;
    } cases[] = {{"yyyy-mm-dd", date},      {"d/m/yy h:mm", date},   {"[h]:mm:ss", date},
                 {"mmm yyyy", date},        {"General", number},     {"0.00", number},
                 {"#,##0", number},         {"0.00E+00", number},    {"\"day\" 0", number},
                 {"[Red]0.0", number},      {"\\d0", number},        {"_(* #,##0_)", number},
                 {"[$-409]d-mmm-yy", date}, {"@", text},           {"0%", percent},
                 {"0.0%", percent},         {"0.0%;[Red]-0.0%", percent}, {"#,##0.00 %", percent},
                 {"0%%", number},           {"\"%\"0", number},      {"\\%0", number},
                 {"0;0%", number},          {"0% h", date},          {"\"Code \"@", text},
                 {"0;-0;0;@", number},      {"\"@\"0", number}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatShows(c.code).Shown, c.shown) << c.code;
}

// A comma groups thousands where it stands between two digit placeholders, in any section;
// one that ends the digits scales the number, and a quoted or escaped one is shown as it is.
TEST(SheetNumberStyles, WhichFormatCodesGroupThousands)
{
    // #,##0, both groups and scales; in 0 ,0 a space parts the comma from the placeholder before
    // it, so nothing groups; a code with @ or of date tokens groups nothing.
    const struct {
        const char* code;
        bool groups;
    } cases[] = {{"#,##0", true},         {"#,##0.00", true},     {"#,##0.0%", true},
                 {"_(* #,##0_)", true},   {"#,##0,", true},       {"0.00;[Red]-#,##0.00", true},
                 {"?,???", true},         {"0.00", false},        {"General", false},
                 {"0,", false},           {"\"1,000\" 0", false}, {"0\\,000", false},
                 {"0\" \",000", false},   {"0 ,0", false},        {"@", false},
                 {"#,##0 @", false},      {"d,mm", false}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatShows(c.code).GroupsThousands, c.groups) << c.code;
}

// A style shows what its own format code shows, or the spreadsheet program's format of that
// number: 9 and 10 percentages, 14 a date, 3 and 4 numbers with their thousands grouped.
TEST(SheetNumberStyles, StylesByTheirFormats)
{
    TXMLDocument styles;
    styles.LoadFromXML(
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"yyyy-mm-dd\"/><numFmt numFmtId=\"166\" formatCode=\"0.000\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"#,##0.0%\"/></numFmts>"
        "<cellXfs count=\"10\"><xf numFmtId=\"0\"/><xf numFmtId=\"9\"/><xf numFmtId=\"10\"/><xf numFmtId=\"14\"/>"
        "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"3\"/>"
        "<xf numFmtId=\"4\"/><xf numFmtId=\"167\"/></cellXfs></styleSheet>");
    // Each style is the xf at its index: style 9 reads numFmt 167, #,##0.0%, so it is a percentage
    // that groups; style 6 reads 166, 0.000, a plain number.
    const TSheetNumberStyles kinds(styles);
    // Styles 10 and -1 lie outside the ten xfs and answer false to every question.
    const struct {
        int style;
        bool date, percent, groups;
    } cases[] = {{0, false, false, false}, {1, false, true, false},  {2, false, true, false},
                 {3, true, false, false},  {4, false, true, false},  {5, true, false, false},
                 {6, false, false, false}, {7, false, false, true},  {8, false, false, true},
                 {9, false, true, true},   {10, false, false, false}, {-1, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(kinds.IsDate(c.style), c.date) << c.style;
        EXPECT_EQ(kinds.IsPercent(c.style), c.percent) << c.style;
        EXPECT_EQ(kinds.GroupsThousands(c.style), c.groups) << c.style;
    }
}
