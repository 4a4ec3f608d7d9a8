#include <gtest/gtest.h>

#include "grid/exchange/office/SheetNumberStyles.h"
#include "platform/xml/XMLDoc.h"

TEST(SheetNumberStyles, WhatFormatCodesShowNumbersAs)
{
    constexpr TNumberShown date = TNumberShown::DateTime, percent = TNumberShown::Percent,
                           number = TNumberShown::Number, text = TNumberShown::Text;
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
        EXPECT_EQ(NumberShownBy(c.code), c.shown) << c.code;
}

// A style shows what its own format code shows, or the spreadsheet program's format of that
// number: 9 and 10 percentages, 14 a date.
TEST(SheetNumberStyles, StylesByTheirFormats)
{
    TXMLDocument styles;
    styles.LoadFromXML(
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"yyyy-mm-dd\"/><numFmt numFmtId=\"166\" formatCode=\"0.000\"/></numFmts>"
        "<cellXfs count=\"7\"><xf numFmtId=\"0\"/><xf numFmtId=\"9\"/><xf numFmtId=\"10\"/><xf numFmtId=\"14\"/>"
        "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/></cellXfs></styleSheet>");
    const TSheetNumberStyles kinds(styles);
    const struct {
        int style;
        bool date, percent;
    } cases[] = {{0, false, false}, {1, false, true},  {2, false, true},  {3, true, false}, {4, false, true},
                 {5, true, false},  {6, false, false}, {7, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(kinds.IsDate(c.style), c.date) << c.style;
        EXPECT_EQ(kinds.IsPercent(c.style), c.percent) << c.style;
    }
}
