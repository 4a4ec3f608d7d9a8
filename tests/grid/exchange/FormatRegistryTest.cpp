/*
 * Checks the table of per-format rules that FormatCarriages returns and FormatCarriage looks up:
 * one row per format value, kept in the order of the enum, and for each row what it does with a
 * cell's forbidden characters, line breaks, break mark, ANSI-only output and trimmed ends. Each
 * filter class's Format constant is also pinned to the row it takes its rules from. ExpectRule
 * walks every format number and compares one field of each row against a map of exceptions, so
 * every format not named in the map must hold the default.
 */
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

// The loops and the size check count formats from 0 up to this value, so a format numbered after
// Database is only covered once this names it.
constexpr F kLastFormat = F::Database;

// Failure messages name a format by its number, e.g. "format 3".
std::string Named(F Format) { return "format " + std::to_string(static_cast<int>(Format)); }

// Every row holds Value in its field Rule where Values names its format, else Otherwise.
template <typename T> void ExpectRule(T TFormatCarriage::*Rule, const std::map<F, T>& Values, T Otherwise)
{
    // Every format number is visited, not just those in Values, so a format left out of the map is
    // held to Otherwise.
    for (int f = 0; f <= static_cast<int>(kLastFormat); ++f) {
        const auto format = static_cast<F>(f);
        const auto named = Values.find(format);
        // Rule points to a member of the row; .* reads that field from the row the lookup returns.
        EXPECT_EQ(FormatCarriage(format).*Rule, named == Values.end() ? Otherwise : named->second)
            << Named(format);
    }
}

TEST(FormatRegistry, EveryFormatHasItsRowInTheOrderOfTheFormats)
{
    const auto rows = FormatCarriages();
    // With Database last, one row per format gives Database's number plus one rows.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLastFormat) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(rows[i].Format), i);
        // Comparing addresses requires FormatCarriage to return the very element that rows holds
        // for that format.
        EXPECT_EQ(&FormatCarriage(rows[i].Format), &rows[i]);
    }
}

// Each filter takes its rules from the row of the format it reads and writes.
TEST(FormatRegistry, EachFilterNamesItsOwnRow)
{
    EXPECT_EQ(TGridTextFilter::Format, F::GridText);
    EXPECT_EQ(TCellStreamFilter::Format, F::CellStream);
    EXPECT_EQ(TCsvFilter::Format, F::Csv);
    EXPECT_EQ(TFixedWidthFilter::Format, F::FixedWidth);
    EXPECT_EQ(TPlainTextFilter::Format, F::PlainText);
    EXPECT_EQ(TXmlFilter::Format, F::Xml);
    EXPECT_EQ(THtmlFilter::Format, F::Html);
    EXPECT_EQ(TDocumentFilter::Format, F::Docx);
    EXPECT_EQ(TWorkbookFilter::Format, F::Workbook);
    EXPECT_EQ(TDatabaseFilter::Format, F::Database);
    EXPECT_EQ(TClipboardTextFilter::Format, F::ClipboardText);
}

TEST(FormatRegistry, WhatAFormatCarriesOfACellsText)
{
    using X = TForbiddenChars;
    using L = TLineBreaks;
    // Only the document and XML-like outputs leave out or escape forbidden characters; every other
    // format carries them as they stand.
    ExpectRule(&TFormatCarriage::Forbidden,
               {{F::Xhtml, X::LeftOut},
                {F::Docx, X::LeftOut},
                {F::Xml, X::OfficeEscaped},
                {F::Workbook, X::OfficeEscaped}},
               X::Carried);
    ExpectRule(&TFormatCarriage::LineBreaks,
               {{F::Csv, L::Quoted},
                {F::JavaCsv, L::Marked},
                {F::ClipboardText, L::Marked},
                {F::SheetClipboardText, L::Marked},
                {F::FixedWidth, L::FirstLineOnly},
                {F::PlainText, L::LinesBelow},
                {F::Html, L::OneBreakEach},
                {F::Xhtml, L::OneBreakEach},
                {F::Docx, L::OneBreakEach}},
               L::Whole);
    // Mark is the character standing for a line break inside a cell, and '\0' for formats that use
    // none.
    ExpectRule(
        &TFormatCarriage::Mark,
        {{F::Csv, '\x0B'}, {F::JavaCsv, '~'}, {F::ClipboardText, '\n'}, {F::SheetClipboardText, '\x0B'}},
        '\0');
    ExpectRule(&TFormatCarriage::AnsiOnly, {{F::FixedWidth, true}}, false);
    ExpectRule(&TFormatCarriage::TrimsEnds, {{F::FixedWidth, true}}, false);
    // The CSV mark given as a string must agree with the Csv row's vertical tab.
    EXPECT_EQ(CsvLineBreakMark(), "\x0B");
}

} // namespace
