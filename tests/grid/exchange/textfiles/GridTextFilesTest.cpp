/*
 * Tests the grid's own text file and stream form, its plain-text, fixed-width and number exports,
 * and the cell coding that keeps each cell on one line. The pure coding and alignment helpers are
 * checked on their own, then through a grid that the fixture sets up with no fixed rows or
 * columns. Saves are compared byte for byte with golden files. Each round trip first overwrites
 * the cells, so a load that skipped a cell would show the old value.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "support/TestFiles.h"

using namespace std::string_literals;

namespace {

std::string GoldenText(const std::string& Name)
{
    // Golden files hold the exact bytes a save must produce, so any change to the written form
    // needs them updated too.
    return ReadTestFile(std::string(TEST_DATA_DIR) + "/exchange/textfiles/golden/" + Name);
}

} // namespace

TEST(GridTextFormat, LineBreaksStayOnOneLine)
{
    // A CR LF becomes tab then backspace, so the saved line holds no line break. Decoding turns
    // that pair back into CR LF.
    EXPECT_EQ(EncodeCellLineBreaks("a\r\nb"), "a\t\bb");
    EXPECT_EQ(DecodeCellLineBreaks("a\t\bb"), "a\r\nb");
    // A lone line feed is coded too, so that the cell stays on its line.
    EXPECT_EQ(EncodeCellLineBreaks("a\nb\x00"s), "a\bb\x01");
    // A NUL travels as \x01, so the coded text never holds a zero byte either.
    EXPECT_EQ(DecodeCellLineBreaks("a\bb\x01"), "a\nb\x00"s);
    // A tab without a carriage return is left alone both ways.
    EXPECT_EQ(EncodeCellLineBreaks("a\tb"), "a\tb");
    EXPECT_EQ(DecodeCellLineBreaks("a\tb"), "a\tb");
}

// Every text a cell can hold comes back from its line exactly, and stays on its line.
TEST(GridTextFormat, EveryTextComesBackExactly)
{
    // The texts mix in the bytes the coding itself uses (tab, backspace, \x01) and the escape
    // character, leading or inside. A decode that took a literal one for a coded break would fail
    // here.
    const std::string texts[] = {
        "x\ty\r\nz", "a\rb", "a\bb", "\b", "a\x01\r\nb", "\x1B" "a\r\nb", "\x1B", "a\x1B", "a\x1B" "r\nb",
        "a\0b"s, "a\n\0\t"s, "\r", "\n\r", "plain", "", "\xC3\xA9\r\n\t\b\x01\x1B" "e",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::string coded = EncodeCellLineBreaks(text);
        // No CR or LF may remain, or the cell would split across file lines.
        EXPECT_EQ(coded.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(coded.find('\0'), std::string::npos);
        EXPECT_EQ(DecodeCellLineBreaks(coded), text);
    }
}

// Lines the grid's files have always held read as before, except one starting with the
// escape character.
TEST(GridTextFormat, OlderLinesReadAsBefore)
{
    // As these cases show, a tab on its own is read as a CR only when the line also holds a coded
    // CR LF: "a\t\bb\tc" gives "a\r\nb\rc", while "a\tb" stays as it is. A leading escape switches
    // to escape pairs, so "\x1Ba\x1Bnb" gives "a\nb", but "a\x1Bn" without it stays literal.
    const struct {
        std::string line, text;
    } cases[] = {
        {"a\t\bb", "a\r\nb"},       {"a\bb\x01", "a\nb\0"s}, {"a\tb", "a\tb"},
        {"a\t\bb\tc", "a\r\nb\rc"}, {"a\x1B" "n", "a\x1B" "n"}, {"\x1B" "a\x1Bnb", "a\nb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCellLineBreaks(c.line), c.text) << testing::PrintToString(c.line);
    // A text with a line feed and nothing else to code is written as it always was.
    EXPECT_EQ(EncodeCellLineBreaks("a\r\nb\r\n\0"s), "a\t\bb\t\b\x01");
    EXPECT_EQ(EncodeCellLineBreaks("a\tb"), "a\tb");
}

TEST(GridTextFormat, AlignsInPlainTextColumns)
{
    // Right justify pads on the left to the width, here with 3 blanks; left justify returns the
    // text with no padding.
    EXPECT_EQ(AlignInColumn("ab", 5, taRightJustify), "   ab");
    EXPECT_EQ(AlignInColumn("ab", 5, taCenter), "  ab  ");
    EXPECT_EQ(AlignInColumn("ab", 5, taLeftJustify), "ab");
    const auto atWidth = [](const std::string& Text, int Width) {
        std::string line = "|";
        AppendAtWidth(line, Text, Width);
        return line;
    };
    // Text longer than the width is cut. Width counts characters, not bytes: "é" is two UTF-8
    // bytes but one character, so it gets 3 - 1 = 2 blanks.
    EXPECT_EQ(atWidth("abcdef", 3), "|abc");
    EXPECT_EQ(atWidth("\xC3\xA9", 3), "|\xC3\xA9  ");
    // The start index counts from 0, and a length past the end stops at the end of the text.
    EXPECT_EQ(CharRange("abc", 1, 10), "bc");
}

class GridTextFilesTest : public GridOnForm {
protected:
    // Removing the fixed rows and columns makes cell (0,0) an ordinary data cell that the save and
    // load handle like the rest.
    void Fill(int Cols, int Rows)
    {
        grid->SetColCount(Cols);
        grid->SetRowCount(Rows);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
    }
    TempDir dir;
};

TEST_F(GridTextFilesTest, FileFormOfATwoByTwoGrid)
{
    Fill(2, 2);
    grid->SetColWidths(0, 40);
    grid->SetColWidths(1, 50);
    grid->SetCells(0, 0, "a");
    grid->SetCells(1, 1, "x\r\ny");
    const std::string file = dir.File("grid.txt");
    grid->SaveToFile(file, false);
    EXPECT_EQ(ReadTestFile(file), GoldenText("grid_text_2x2.txt"));

    // The cleared cell and the extra columns must both be undone by the load: the column count
    // comes from the file's header, not from the grid.
    grid->SetCells(0, 0, "");
    grid->SetColCount(5);
    grid->Multilinecells = true;
    grid->LoadFromFile(file);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "a");
    EXPECT_EQ(grid->Cells(1, 1), "x\r\ny");
}

// Multi-line texts with tabs, lone carriage returns and backspaces come back from the file,
// in either code, and from the stream, each into its cell.
TEST_F(GridTextFilesTest, EveryTextComesBackIntoItsCell)
{
    // There is one text per column, and row 1 holds them. Row 0 stays empty, so empty cells are in
    // the file as well.
    const std::vector<std::string> texts = {"x\ty\r\nz", "a\rb", "a\bb", "\x1B" "e\r\n", "a\r\nb", "t\tu"};
    Fill(static_cast<int>(texts.size()), 2);
    grid->Multilinecells = true;
    const auto fill = [&](const std::string& Prefix) {
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, 1, Prefix + texts[static_cast<size_t>(c)]);
    };
    const auto expectTexts = [&](const std::string& Form) {
        for (int c = 0; c < grid->ColCount(); ++c)
            EXPECT_EQ(grid->Cells(c, 1), texts[static_cast<size_t>(c)]) << Form << " column " << c;
    };
    for (const bool unicode : {true, false}) {
        fill("");
        grid->SaveToFile(dir.File("texts.txt"), unicode);
        // The "old " prefix makes any cell the load failed to write differ from the expected text.
        fill("old ");
        grid->LoadFromFile(dir.File("texts.txt"));
        expectTexts(unicode ? "UTF-16 file" : "ANSI file");
    }
    fill("");
    TMemoryStream stream;
    grid->SaveToStream(stream);
    fill("old ");
    // The save leaves the position at the end, so the stream is rewound before reading.
    stream.SetPosition(0);
    grid->LoadFromStream(stream);
    expectTexts("stream");
}

// Header "10,20" grows the grid to 10 x 20. "cw 40,99" names a column past the 10 and is skipped,
// "cw 1,33" sets column 1 to 33, "2,99,far" lies past row 19 and is skipped, and "2,3,near" is
// written.
TEST_F(GridTextFilesTest, LoadFromFileSkipsWhatLiesOutside)
{
    Fill(3, 3);
    WriteTestFile(dir.File("g.txt"), "10,20\r\ncw 40,99\r\ncw 1,33\r\n2,99,far\r\n2,3,near\r\n");
    grid->LoadFromFile(dir.File("g.txt"));
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(grid->RowCount(), 20);
    EXPECT_EQ(grid->ColWidths(1), 33);
    EXPECT_EQ(grid->Cells(2, 3), "near");
}

TEST_F(GridTextFilesTest, CorruptFilesChangeNothing)
{
    Fill(3, 3);
    grid->SetCells(1, 1, "kept");
    // The inputs are an empty file, zero columns, non-numbers and sizes too large; each must throw
    // the same error.
    for (const std::string& bytes : {std::string(""), std::string("0,5\r\n"), std::string("x,y\r\n"),
                                     std::string("99999999,99999999\r\n")}) {
        const std::string file = dir.File("bad.txt");
        WriteTestFile(file, bytes);
        try {
            grid->LoadFromFile(file);
            FAIL() << bytes;
        } catch (const EExtGridError& e) {
            EXPECT_EQ(std::string(e.what()), "File contains no data or corrupt file " + file);
        }
        // The grid keeps its size and text, so a failed load changes nothing.
        EXPECT_EQ(grid->ColCount(), 3);
        EXPECT_EQ(grid->Cells(1, 1), "kept");
    }
}

TEST_F(GridTextFilesTest, StreamFormStopsBeforeForeignLines)
{
    Fill(2, 2);
    grid->SetCells(1, 0, "b");
    TMemoryStream stream;
    grid->SaveToStream(stream);
    const std::string tail = Utf8ToUtf16Le("cw 9,1\r\nnot,part\r\n");
    stream.Write(tail.data(), tail.size());
    // The stream form is UTF-16LE with no byte-order mark; the first 8 bytes are the header
    // "2,2\r".
    EXPECT_EQ(stream.Bytes().substr(0, 8), std::string("2\0,\0" "2\0\r\0", 8));

    grid->SetCells(1, 0, "");
    stream.SetPosition(0);
    grid->LoadFromStream(stream);
    EXPECT_EQ(grid->Cells(1, 0), "b");
    // The load also reads the "cw" line after the cells, but stops at the first line it does not
    // know. The stream stays positioned there for whoever reads on.
    EXPECT_EQ(stream.Bytes().substr(stream.Position()), Utf8ToUtf16Le("not,part\r\n"));
}

TEST_F(GridTextFilesTest, PlainTextPadsAndAlignsColumns)
{
    Fill(2, 2);
    grid->SetCells(0, 0, "ab");
    grid->SetCells(0, 1, "abcde");
    grid->SetCells(1, 0, "x");
    grid->SetCells(1, 1, "xyz");
    grid->GetCellProperties(0, 0)->Alignment = taRightJustify;
    const std::string file = dir.File("plain.txt");
    grid->SaveToASCII(file, false);
    // Each column is padded to its widest cell and followed by one blank, the last column too.
    // Column 0 is 5 wide ("abcde"), so right-justified "ab" becomes "   ab"; column 1 is 3 wide,
    // so "x" becomes "x  ".
    EXPECT_EQ(ReadTestFile(file), "   ab x   \r\nabcde xyz \r\n");

    grid->Multilinecells = true;
    grid->SetCells(1, 1, "one\r\ntwo");
    grid->SaveToASCII(file, false);
    EXPECT_EQ(ReadTestFile(file), GoldenText("plain_text_2x2.txt"));
    // An append adds the same block after what the file already holds.
    grid->AppendToASCII(file, false);
    EXPECT_EQ(ReadTestFile(file), GoldenText("plain_text_2x2.txt") + GoldenText("plain_text_2x2.txt"));
}

// With Multilinecells every line a CR LF, a lone CR or a lone LF begins stands below its
// row at its column's place, an empty last line after a closing line break too.
TEST_F(GridTextFilesTest, PlainTextWritesEveryLineOfACellBelowItsRow)
{
    // Continuation lines are indented to the column's start, here 3 (width 2 of "ab" plus one
    // blank), and are not padded after their text.
    const struct {
        std::string Text;
        std::string File;
    } cases[] = {
        {"one\r\ntwo", "ab one \r\n   two\r\n"},
        {"x\ry\nz", "ab x \r\n   y\r\n   z\r\n"},
        {"one\r\n", "ab one \r\n   \r\n"},
        {"a\n\nb", "ab a \r\n   \r\n   b\r\n"},
    };
    Fill(2, 1);
    grid->Multilinecells = true;
    grid->SetCells(0, 0, "ab");
    const std::string file = dir.File("lines.txt");
    for (const auto& c : cases) {
        grid->SetCells(1, 0, c.Text);
        grid->SaveToASCII(file, false);
        EXPECT_EQ(ReadTestFile(file), c.File) << c.Text;
    }
}

// Column width is not capped, so a 300-character cell sets a 300-character column.
TEST_F(GridTextFilesTest, PlainTextKeepsWidthsBeyond255)
{
    Fill(2, 1);
    grid->SetCells(0, 0, std::string(300, 'w'));
    grid->SetCells(1, 0, "z");
    const std::string file = dir.File("wide.txt");
    grid->SaveToASCII(file, false);
    EXPECT_EQ(ReadTestFile(file), std::string(300, 'w') + " z \r\n");
}

TEST_F(GridTextFilesTest, FailedExportLeavesTheFile)
{
    Fill(1, 1);
    const std::string file = dir.File("keep.txt");
    WriteTestFile(file, "old\r\n");
    // The save callback fails on the first cell, and the file must then still hold its old
    // contents.
    grid->OnSaveCell = [](TObject*, int, int, std::string&) { throw Exception("no"); };
    EXPECT_THROW(grid->SaveToASCII(file, false), Exception);
    EXPECT_EQ(ReadTestFile(file), "old\r\n");
}

TEST_F(GridTextFilesTest, FixedWidthBothWays)
{
    Fill(2, 2);
    grid->SetCells(0, 0, "abc");
    grid->SetCells(1, 0, "de");
    grid->SetCells(0, 1, "f");
    TIntList widths(0, 0);
    const std::string file = dir.File("fixed.txt");
    grid->SaveToFixed(file, widths);
    // The list passed in comes back filled with one width per column.
    ASSERT_EQ(widths.Count(), 2);
    EXPECT_EQ(widths.Items(0), 4);
    EXPECT_EQ(ReadTestFile(file), GoldenText("fixed_2x2.txt"));

    WriteTestFile(file, "12345abcde\r\nxy   z\r\nthird\r\n");
    TIntList positions(0, 0);
    // The start positions are given out of order and are 1-based. The load sorts the list in
    // place, as Items(0) == 1 shows.
    positions.Add(11);
    positions.Add(1);
    positions.Add(6);
    grid->LoadFromFixed(file, positions, true, 2);
    EXPECT_EQ(positions.Items(0), 1);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "12345");
    EXPECT_EQ(grid->Cells(1, 0), "abcde");
    // Trailing blanks of a field are dropped: "xy   " reads as "xy".
    EXPECT_EQ(grid->Cells(0, 1), "xy");
    EXPECT_EQ(grid->Cells(1, 1), "z");

    try {
        grid->LoadFromFixed(dir.File("none.txt"), positions, true, -1);
        FAIL();
    } catch (const EExtGridError& e) {
        EXPECT_EQ(std::string(e.what()), "File " + dir.File("none.txt") + " not found");
    }
    try {
        grid->SaveToFixed(dir.File("no/such/dir.txt"), widths);
        FAIL();
    } catch (const EExtGridError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot Create file " + dir.File("no/such/dir.txt"));
    }
}

// Without SaveFixedCells the footer is not in the file: read into a grid with fewer rows, the
// records fill the normal rows and the footer stays after them.
TEST_F(GridTextFilesTest, FixedWidthKeepsTheUnsavedFooterAfterTheRecords)
{
    // Four records and a grid of 3 rows (1 header, 1 body, 1 footer) end with 6 rows: the header,
    // r1 to r4 in rows 1 to 4, and the footer in row 5, left empty.
    const std::string file = dir.File("fixed.txt");
    WriteTestFile(file, "r1\r\nr2\r\nr3\r\nr4\r\n");
    Fill(2, 3);
    grid->SetFixedRows(1);
    grid->SetFixedFooters(1);
    grid->SaveFixedCells = false;
    TIntList positions(0, 0);
    positions.Add(1);
    positions.Add(3);
    grid->LoadFromFixed(file, positions, true, -1);
    EXPECT_EQ(grid->RowCount(), 6);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid->Cells(0, r), "r" + std::to_string(r));
    EXPECT_EQ(grid->Cells(0, 5), "");
}

// The grid shows only the first line without Multilinecells, so the text file keeps the
// whole text; and the cells the file leaves empty lose what the grid held before.
TEST_F(GridTextFilesTest, TextsComeBackWholeAndEmptyCellsEmpty)
{
    // The texts cover two lines, a lone CR, an empty text and mixed breaks. The empty one checks
    // that a cell the file leaves empty is cleared.
    const std::vector<std::string> texts = {"l1\r\nl2", "\r", "", "a\rb\nc"};
    Fill(static_cast<int>(texts.size()), 1);
    ASSERT_FALSE(grid->Multilinecells);
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, 0, texts[static_cast<size_t>(c)]);
    TMemoryStream stream;
    grid->SaveToStream(stream);
    grid->SaveToFile(dir.File("t.txt"), true);
    const auto expectTexts = [&](const std::string& Form) {
        for (int c = 0; c < grid->ColCount(); ++c)
            EXPECT_EQ(grid->Cells(c, 0), texts[static_cast<size_t>(c)]) << Form << " column " << c;
    };
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, 0, "old");
    grid->LoadFromFile(dir.File("t.txt"));
    expectTexts("file");
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, 0, "old");
    stream.SetPosition(0);
    grid->LoadFromStream(stream);
    expectTexts("stream");
}

TEST_F(GridTextFilesTest, CellToRealReportsWhereItFails)
{
    Fill(2, 2);
    // An empty cell reads as 0, and a number in parentheses reads as negative: "(3)" gives -3.
    EXPECT_EQ(grid->CellToReal(0, 0), 0);
    grid->SetCells(0, 0, "12.5");
    EXPECT_EQ(grid->CellToReal(0, 0), 12.5);
    grid->SetCells(1, 1, "(3)");
    EXPECT_EQ(grid->CellToReal(1, 1), -3);
}
