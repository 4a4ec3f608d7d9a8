#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/exchange/clipboard/ClipboardText.h"
#include "support/BoundedChild.h"

namespace {

TEST(ClipboardText, SizeIsTheSameWithOrWithoutAFinalLineBreak)
{
    struct TCase {
        std::string Text;
        int Cols, RowsLessOne;
    };
    for (const TCase& c : {TCase{"a", 1, 0}, TCase{"a\tb\r\nc", 2, 1}, TCase{"a\tb\r\nc\r\n", 2, 1},
                           TCase{"a\r\n\r\nb\r\n", 1, 1}, TCase{"\"x\ny\"\tz", 2, 0}}) {
        int cols = 0, rows = 0;
        TClipboardTextFilter::Size(c.Text, cols, rows);
        EXPECT_EQ(cols, c.Cols) << c.Text;
        EXPECT_EQ(rows, c.RowsLessOne) << c.Text;
    }
    // A quoted field's line breaks become the grid's.
    EXPECT_EQ(TClipboardTextFilter::Split("\"x\ny\"").front().Fields, (std::vector<std::string>{"x\r\ny"}));
    EXPECT_EQ(TClipboardTextFilter::Split("\"x\x0By\"").front().Fields, (std::vector<std::string>{"x\r\ny"}));
}

// A paste writes every line of a text, empty ones too; only the empty line after a final line
// break is none.
TEST(ClipboardText, PastedSizeCountsEveryLineButTheOneAFinalBreakLeaves)
{
    struct TCase {
        std::string Text;
        int Cols, Rows;
    };
    for (const TCase& c : {TCase{"a", 1, 1}, TCase{"a\r\n", 1, 1}, TCase{"a\r\n\r\nb", 1, 3},
                           TCase{"\r\nb\r\n", 1, 2}, TCase{"a\r\n\r\n", 1, 2}, TCase{"a\tb\r\n\t", 2, 2},
                           TCase{"a\n\nb\tc", 2, 3}}) {
        int cols = 0, rows = 0;
        TClipboardTextFilter::PastedSize(c.Text, cols, rows);
        EXPECT_EQ(cols, c.Cols) << c.Text;
        EXPECT_EQ(rows, c.Rows) << c.Text;
    }
}

// A paste writes every field of a line, the last one too, whether a line break ends the line
// or not; only the empty field after a last tab that no line break follows is none.
TEST(ClipboardText, PastedFieldsAreEveryFieldButAnUnendedLinesEmptyLastOne)
{
    struct TCase {
        std::string Text;
        size_t Fields;
    };
    for (const TCase& c : {TCase{"a\tb", 2}, TCase{"a\tb\r\n", 2}, TCase{"a\tb\t", 2}, TCase{"a\tb\t\r\n", 3},
                           TCase{"a\t\tb", 3}, TCase{"", 0}})
        EXPECT_EQ(TClipboardTextFilter::PastedFieldCount(TClipboardTextFilter::Split(c.Text).front()), c.Fields)
            << c.Text;
}

// A wide line followed by many empty ones, as a drag over the grid or a paste may bring: the
// split takes room by what the text holds, not by its widest line times its line count.
TEST(ClipboardText, AWideLineBeforeManyEmptyOnesSplitsWithinTheTextsRoom)
{
    const std::string text = std::string(100000, '\t') + std::string(100000, '\n');
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            int cols = 0, rows = 0;
            TClipboardTextFilter::Size(text, cols, rows);
            return std::to_string(cols) + " " + std::to_string(rows);
        },
        size_t{1} << 30, 20);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result, "100001 0") << "empty lines add no row";
}

} // namespace
