#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "grid/exchange/textfiles/TextFileLines.h"

namespace {

using TLines = std::vector<std::string>;

// A file's lines, a cell's lines for the plain text and the print, and the lines a format
// writes all split at CR LF, lone CR and lone LF; they part where a text is empty or ends in
// a line break.
struct TSplitCase {
    std::string Text;
    TLines File, Cell, Document, FixedWidth;
};

TEST(TextLineSplits, EachKeepsItsOwnEnds)
{
    const TSplitCase cases[] = {
        {"", {}, {""}, {""}, {""}},
        {"a", {"a"}, {"a"}, {"a"}, {"a"}},
        {"a\r\n", {"a"}, {"a"}, {"a", ""}, {"a"}},
        {"\n", {""}, {""}, {"", ""}, {""}},
        {"\r\r\n", {"", ""}, {"", ""}, {"", "", ""}, {""}},
        {"a\n\rb", {"a", "", "b"}, {"a", "", "b"}, {"a", "", "b"}, {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"a"}},
    };
    for (const TSplitCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Text));
        EXPECT_EQ(SplitTextLines(c.Text), c.File);
        EXPECT_EQ(CellTextLines(c.Text), c.Cell);
        EXPECT_EQ(WrittenLines(TExchangeFormat::Docx, c.Text), c.Document);
        EXPECT_EQ(WrittenLines(TExchangeFormat::FixedWidth, c.Text), c.FixedWidth);
        EXPECT_EQ(WrittenLines(TExchangeFormat::Xml, c.Text), TLines{c.Text});
        EXPECT_EQ(WrittenLines(TExchangeFormat::Csv, c.Text), TLines{c.Text});
    }
    EXPECT_EQ(WithWrittenLineBreaks(TExchangeFormat::SheetClipboardText, "a\r\nb\rc\n", CsvLineBreakMark()),
              "a\vb\vc\v");
    EXPECT_EQ(WithLineBreakMarks(TExchangeFormat::Csv, "a\r\nb\rc\n"), "a\r\nb\rc\n");
    EXPECT_EQ(LineBreakMarksRead(TExchangeFormat::Csv, "a\vb\r\nc\n"), "a\r\nb\r\nc\n");
    EXPECT_EQ(WithWrittenLineBreaks(TExchangeFormat::Html, "a\n\rb", "<br>"), "a<br><br>b");
}

} // namespace
