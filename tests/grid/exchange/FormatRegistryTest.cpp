#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "grid/exchange/html/HtmlFilter.h"
#include "grid/exchange/office/DatabaseFilter.h"
#include "grid/exchange/office/DocumentFilter.h"
#include "grid/exchange/office/WorkbookFilter.h"
#include "grid/exchange/stream/CellStreamFilter.h"
#include "grid/exchange/textfiles/CsvFilter.h"
#include "grid/exchange/textfiles/FixedWidthFilter.h"
#include "grid/exchange/textfiles/GridTextFilter.h"
#include "grid/exchange/textfiles/PlainTextFilter.h"
#include "grid/exchange/xml/XmlExchange.h"

namespace {

using F = TExchangeFormat;

constexpr F kLastFormat = F::Database;

std::string Named(F Format) { return "format " + std::to_string(static_cast<int>(Format)); }

// Every row holds Value in its field Rule where Values names its format, else Otherwise.
template <typename T> void ExpectRule(T TFormatCarriage::*Rule, const std::map<F, T>& Values, T Otherwise)
{
    for (int f = 0; f <= static_cast<int>(kLastFormat); ++f) {
        const auto format = static_cast<F>(f);
        const auto named = Values.find(format);
        EXPECT_EQ(FormatCarriage(format).*Rule, named == Values.end() ? Otherwise : named->second)
            << Named(format);
    }
}

TEST(FormatRegistry, EveryFormatHasItsRowInTheOrderOfTheFormats)
{
    const auto rows = FormatCarriages();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLastFormat) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(rows[i].Format), i);
        EXPECT_EQ(&FormatCarriage(rows[i].Format), &rows[i]);
    }
}

TEST(FormatRegistry, EveryRowNamesItsFilter)
{
    const std::map<F, std::string_view> filters = {
        {F::GridText, "TGridTextFilter"},
        {F::CellStream, "TCellStreamFilter"},
        {F::Csv, "TCsvFilter"},
        {F::JavaCsv, "TCsvFilter"},
        {F::FixedWidth, "TFixedWidthFilter"},
        {F::PlainText, "TPlainTextFilter"},
        {F::Xml, "TXmlFilter"},
        {F::Html, "THtmlFilter"},
        {F::Xhtml, "THtmlFilter"},
        {F::Docx, "TDocumentFilter"},
        {F::Workbook, "TWorkbookFilter"},
        {F::ClipboardText, "TClipboardTextFilter"},
        {F::SheetClipboardText, "TClipboardTextFilter"},
        {F::Database, "TDatabaseFilter"},
    };
    ASSERT_EQ(filters.size(), static_cast<size_t>(kLastFormat) + 1);
    ExpectRule(&TFormatCarriage::Filter, filters, std::string_view());
}

TEST(FormatRegistry, EachFilterKnowsItsOwnRow)
{
    EXPECT_EQ(FormatCarriage(TGridTextFilter::Format).Filter, "TGridTextFilter");
    EXPECT_EQ(FormatCarriage(TCellStreamFilter::Format).Filter, "TCellStreamFilter");
    EXPECT_EQ(FormatCarriage(TCsvFilter::Format).Filter, "TCsvFilter");
    EXPECT_EQ(FormatCarriage(TFixedWidthFilter::Format).Filter, "TFixedWidthFilter");
    EXPECT_EQ(FormatCarriage(TPlainTextFilter::Format).Filter, "TPlainTextFilter");
    EXPECT_EQ(FormatCarriage(TXmlFilter::Format).Filter, "TXmlFilter");
    EXPECT_EQ(FormatCarriage(THtmlFilter::Format).Filter, "THtmlFilter");
    EXPECT_EQ(FormatCarriage(TDocumentFilter::Format).Filter, "TDocumentFilter");
    EXPECT_EQ(FormatCarriage(TWorkbookFilter::Format).Filter, "TWorkbookFilter");
    EXPECT_EQ(FormatCarriage(TDatabaseFilter::Format).Filter, "TDatabaseFilter");
    EXPECT_EQ(FormatCarriage(TClipboardTextFilter::Format).Filter, "TClipboardTextFilter");
}

TEST(FormatRegistry, TheWaysAFormatGoes)
{
    using W = TExchangeWays;
    ExpectRule(&TFormatCarriage::Ways,
               {{F::PlainText, W::WritesOnly},
                {F::Html, W::WritesOnly},
                {F::Xhtml, W::WritesOnly},
                {F::Docx, W::WritesOnly},
                {F::Database, W::ReadsOnly}},
               W::ReadsAndWrites);
}

// The grid's own files carry each cell's place; a sheet's cells stand at their addresses;
// every other format lays its records and fields out one after the other.
TEST(FormatRegistry, HowAFormatPlacesItsCells)
{
    using P = TCellPlacing;
    ExpectRule(&TFormatCarriage::Placing,
               {{F::GridText, P::AtCarriedAddress},
                {F::CellStream, P::AtCarriedAddress},
                {F::Workbook, P::AtSheetAddress}},
               P::InSequence);
}

TEST(FormatRegistry, WhatAFormatCarriesOfACellsText)
{
    using X = TForbiddenChars;
    using L = TLineBreaks;
    ExpectRule(&TFormatCarriage::Forbidden,
               {{F::Xhtml, X::LeftOut},
                {F::Docx, X::LeftOut},
                {F::Xml, X::OfficeEscaped},
                {F::Workbook, X::OfficeEscaped}},
               X::Carried);
    ExpectRule(&TFormatCarriage::LineBreaks,
               {{F::Csv, L::Marked},
                {F::JavaCsv, L::Marked},
                {F::ClipboardText, L::Marked},
                {F::SheetClipboardText, L::Marked},
                {F::FixedWidth, L::FirstLineOnly},
                {F::PlainText, L::LinesBelow},
                {F::Html, L::OneBreakEach},
                {F::Xhtml, L::OneBreakEach},
                {F::Docx, L::OneBreakEach}},
               L::Whole);
    ExpectRule(
        &TFormatCarriage::Mark,
        {{F::Csv, '\x0B'}, {F::JavaCsv, '~'}, {F::ClipboardText, '\n'}, {F::SheetClipboardText, '\x0B'}},
        '\0');
    ExpectRule(&TFormatCarriage::AnsiOnly, {{F::FixedWidth, true}}, false);
    ExpectRule(&TFormatCarriage::TrimsEnds, {{F::FixedWidth, true}}, false);
    EXPECT_EQ(CsvLineBreakMark(), "\x0B");
}

} // namespace
