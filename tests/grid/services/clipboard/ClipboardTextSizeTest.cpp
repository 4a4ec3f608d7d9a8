#include <gtest/gtest.h>

#include <string>

#include "../../GridOnForm.h"

namespace {

// A text dropped on the grid is measured by the grid: the fields of its widest line, and its
// line breaks less its empty lines, so that a final line break counts no further row.
class ClipboardTextSizeTest : public GridOnForm {};

TEST_F(ClipboardTextSizeTest, CountsTheWidestLineAndTheRowsLessOne)
{
    const struct {
        std::string text;
        int cols, rowsLessOne;
    } cases[] = {
        {"a", 1, 0},
        {"a\tb\tc", 3, 0},
        {"a\r\nb", 1, 1},
        {"a\r\nb\r\n", 1, 1},
        {"a\tb\r\nc\td\te\r\nf", 3, 2},
        {"a\r\n\r\nb\r\n", 1, 1},
    };
    for (const auto& c : cases) {
        int cols = -1, rowsLessOne = -1;
        grid->ClipboardTextSize(c.text, cols, rowsLessOne);
        EXPECT_EQ(cols, c.cols) << c.text;
        EXPECT_EQ(rowsLessOne, c.rowsLessOne) << c.text;
    }
}

} // namespace
