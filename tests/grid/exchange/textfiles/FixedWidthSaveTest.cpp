#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "../../GridOnForm.h"
#include "grid/foundation/model/IntList.h"
#include "support/TestFiles.h"

namespace {

class FixedWidthSaveTest : public GridOnForm {
protected:
    TempDir dir;
};

// The widths left open are measured on the texts that are then written: each cell's text is
// asked for once, and a handler that gives another text each time it is asked still gets
// every field written at the width measured for it.
TEST_F(FixedWidthSaveTest, EachCellIsAskedForOnceAndWrittenAsMeasured)
{
    FillPlain({{"a", "bb", "c"}, {"dddd", "e", "ff"}});
    // Each time a cell is asked for, it gets one more "+".
    std::map<std::pair<int, int>, int> asked;
    grid->OnSaveCell = [&](TObject*, int ACol, int ARow, std::string& Value) {
        Value += std::string(static_cast<size_t>(++asked[{ACol, ARow}]), '+');
    };
    TIntList widths(0, 0);
    widths.Add(3);
    const std::string file = dir.File("fixed.txt");
    grid->SaveToFixed(file, widths);
    EXPECT_EQ(asked.size(), 6u);
    for (const auto& [cell, times] : asked)
        EXPECT_EQ(times, 1) << cell.first << "," << cell.second;
    ASSERT_EQ(widths.Count(), 3);
    // Column 0 at its given width 3, cut; the others at their longest text + 1.
    EXPECT_EQ(widths.Items(1), 4);
    EXPECT_EQ(widths.Items(2), 4);
    EXPECT_EQ(ReadTestFile(file), "a+ bb+ c+  \r\nddde+  ff+ \r\n");
}

// A file read into a grid of more rows than it has lines, or read in part (MaxRows), goes back
// with its own lines: none of the grid's empty rows is added, none past the part is lost.
TEST_F(FixedWidthSaveTest, ASaveIntoTheFileReadWritesItsLines)
{
    const std::string kFile = "ID  NAME      QTY\r\n1   Apple     10\r\n2   Pear      5\r\n3   Plum      8\r\n";
    const struct {
        int MaxRows;
        std::string Saved;
    } cases[] = {
        {-1, "ID  NAME      QTY \r\n1   Apple     10  \r\n2   Pear      7   \r\n3   Plum      8   \r\n"},
        {3, "ID  NAME      QTY \r\n1   Apple     10  \r\n2   Pear      7   \r\n3   Plum      8\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.MaxRows);
        grid->SetRowCount(10);
        const std::string file = dir.File("stock.txt");
        WriteTestFile(file, kFile);
        TIntList positions(0, 0);
        for (const int at : {1, 5, 15, 19})
            positions.Add(at);
        grid->LoadFromFixed(file, positions, true, c.MaxRows);
        grid->SetCells(grid->SaveStartCol() + 2, grid->SaveStartRow() + 2, "7");
        TIntList widths(0, 0);
        for (const int width : {4, 10, 4})
            widths.Add(width);
        grid->SaveToFixed(file, widths);
        EXPECT_EQ(ReadTestFile(file), c.Saved);
    }
}

// A file in UTF-8, as today's editors write one, goes back in UTF-8 with its columns where they
// were, whatever code page the format writes other files in: its texts the user left alone
// stay as the file's other programs read them.
TEST_F(FixedWidthSaveTest, AFileReadInUtf8GoesBackInUtf8)
{
    for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bom.empty() ? "without a byte-order mark" : "with a byte-order mark");
        const std::string file = dir.File("names.txt");
        WriteTestFile(file, bom + "M\xC3\xBCller  5\r\n\xE2\x82\xAC-Kurs  6\r\n");
        TIntList starts(0, 0);
        for (const int at : {1, 9, 12})
            starts.Add(at);
        grid->LoadFromFixed(file, starts, true, -1);
        grid->SetCells(grid->SaveStartCol() + 1, grid->SaveStartRow() + 1, "7");
        TIntList widths(0, 0);
        for (const int width : {8, 3})
            widths.Add(width);
        grid->SaveToFixed(file, widths);
        EXPECT_EQ(ReadTestFile(file), bom + "M\xC3\xBCller  5  \r\n\xE2\x82\xAC-Kurs  7  \r\n");
    }
}

} // namespace
