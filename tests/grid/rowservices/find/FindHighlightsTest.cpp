/*
 * Checks the highlights and marks a TGridFind keeps over a table of texts (TTableFindCells), which
 * hands the find its notice and contents sources. Each test tags or untags through TagTextInRange,
 * TagInArea or their UnTag forms, then asks Highlights().Drawn what a cell draws for its current
 * text. The texts are compared afterwards to show no tag is written into them. Later tests change
 * the table after tagging: they write cells, insert and remove rows, or send a contents change, to
 * show the records follow rows and are matched against the text a cell holds now.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableFindCells.h"
#include "grid/rowservices/find/GridFind.h"

// The highlights and marks the find keeps, as the painter asks for a cell's drawn text: the
// occurrences of the text searched for enclosed in the tag, over the cell's current text,
// while the cell texts themselves stay as they were.

namespace {

using THighlightTable = std::vector<std::vector<std::string>>;

// One fixed row and column; the normal cells are (1..2, 1..3).
const THighlightTable kHighlightTable = {
    {"ab", "ab", "ab"}, {"ab", "Cab", "abd"}, {"ab", "a<b x", "AB ab"}, {"ab", "xyz", "ab"}};

// Col is taken as a real column and Row as a displayed row. The table's texts are indexed
// [Row][Col], so the text passed is the one the cell holds at the moment of the call.
std::string DrawnHighlightAt(TGridFind& Find, const TTableFindCells& Cells, int Col, int Row)
{
    return Find.Highlights().Drawn({TRealCol(Col), TDisplRow(Row)}, Cells.Texts[Row][Col]);
}

// What each cell of the table draws, row by row.
THighlightTable DrawnHighlightTable(TGridFind& Find, const TTableFindCells& Cells)
{
    // The copy only gives the result the table's shape; every entry is overwritten below.
    THighlightTable drawn = Cells.Texts;
    for (size_t r = 0; r < drawn.size(); ++r)
        for (size_t c = 0; c < drawn[r].size(); ++c)
            drawn[r][c] = DrawnHighlightAt(Find, Cells, static_cast<int>(c), static_cast<int>(r));
    return drawn;
}

const std::string kHiAB = "<hi>ab</hi>";

// Each row of the table names a case, the calls it makes on the find, and the whole table it
// should draw afterwards.
TEST(FindHighlightsTest, EachHighlightAndMarkDrawsItsOccurrencesAndLeavesTheTexts)
{
    const struct {
        const char* what;
        std::function<void(TGridFind&)> act;
        THighlightTable drawn;
    } cases[] = {
        {"a cell, with case",
         [](TGridFind& f) {
             // The range {1, 1, 1, 1} is the single cell "Cab" at column 1, row 1. With case on,
             // only that cell draws "C<hi>ab</hi>".
             f.TagTextInRange("ab", kHighlightTag, {1, 1, 1, 1}, true);
         },
         {{"ab", "ab", "ab"}, {"ab", "C" + kHiAB, "abd"}, {"ab", "a<b x", "AB ab"}, {"ab", "xyz", "ab"}}},
        {"stray brackets are drawn as text",
         [](TGridFind& f) {
             // "X" without case matches the "x" in "a<b x". Once a tag is drawn into the text, its
             // stray "<" comes out as "&lt;".
             f.TagTextInRange("X", kHighlightTag, {1, 2, 1, 2}, false);
         },
         {{"ab", "ab", "ab"},
          {"ab", "Cab", "abd"},
          {"ab", "a&lt;b <hi>x</hi>", "AB ab"},
          {"ab", "xyz", "ab"}}},
        {"the normal cells, without case",
         [](TGridFind& f) { f.TagInArea("ab", kHighlightTag, tsGrid, -1, false, false); },
         {{"ab", "ab", "ab"},
          {"ab", "C" + kHiAB, kHiAB + "d"},
          {"ab", "a<b x", "<hi>AB</hi> " + kHiAB},
          {"ab", "xyz", kHiAB}}},
        {"every cell",
         [](TGridFind& f) { f.TagInArea("ab", kMarkTag, tsGrid, -1, true, true); },
         {{"<e>ab</e>", "<e>ab</e>", "<e>ab</e>"},
          {"<e>ab</e>", "C<e>ab</e>", "<e>ab</e>d"},
          {"<e>ab</e>", "a<b x", "AB <e>ab</e>"},
          {"<e>ab</e>", "xyz", "<e>ab</e>"}}},
        {"a column without its fixed row",
         [](TGridFind& f) { f.TagInArea("ab", kHighlightTag, tsColumn, 2, false, true); },
         {{"ab", "ab", "ab"},
          {"ab", "Cab", kHiAB + "d"},
          {"ab", "a<b x", "AB " + kHiAB},
          {"ab", "xyz", kHiAB}}},
        {"a row with its fixed column",
         [](TGridFind& f) { f.TagInArea("ab", kHighlightTag, tsRow, 3, true, true); },
         {{"ab", "ab", "ab"}, {"ab", "Cab", "abd"}, {"ab", "a<b x", "AB ab"}, {kHiAB, "xyz", kHiAB}}},
        {"one cell taken out of the grid's",
         [](TGridFind& f) {
             f.TagInArea("ab", kHighlightTag, tsGrid, -1, false, true);
             // Only the cell "abd" at (2, 1) loses its highlight; the rest of the grid's
             // highlights stay.
             f.UnTagTextInRange(kHighlightTag, {2, 1, 2, 1});
         },
         {{"ab", "ab", "ab"},
          {"ab", "C" + kHiAB, "abd"},
          {"ab", "a<b x", "AB " + kHiAB},
          {"ab", "xyz", kHiAB}}},
        {"a row taken out, then another text over all",
         [](TGridFind& f) {
             f.TagInArea("ab", kHighlightTag, tsGrid, -1, false, true);
             // Row 1 loses its "ab" highlights. The "x" tagged next is added beside the remaining
             // "ab" highlights rather than replacing them, as (2, 2) shows.
             f.UnTagInArea(kHighlightTag, tsRow, 1, false);
             f.TagInArea("x", kHighlightTag, tsGrid, -1, false, true);
         },
         {{"ab", "ab", "ab"},
          {"ab", "Cab", "abd"},
          {"ab", "a&lt;b <hi>x</hi>", "AB " + kHiAB},
          {"ab", "<hi>x</hi>yz", kHiAB}}},
        {"unmarking leaves the highlights",
         [](TGridFind& f) {
             f.TagInArea("ab", kHighlightTag, tsColumn, 2, false, true);
             f.TagInArea("d", kMarkTag, tsColumn, 2, false, true);
             // Untagging the mark tag over the whole grid takes the mark on "d" and leaves the
             // highlights on column 2.
             f.UnTagInArea(kMarkTag, tsGrid, -1, true);
         },
         {{"ab", "ab", "ab"},
          {"ab", "Cab", kHiAB + "d"},
          {"ab", "a<b x", "AB " + kHiAB},
          {"ab", "xyz", kHiAB}}},
        {"all taken out",
         [](TGridFind& f) {
             f.TagInArea("ab", kHighlightTag, tsColumn, 2, false, true);
             f.TagTextInRange("ab", kHighlightTag, {1, 1, 1, 1}, true);
             f.UnTagInArea(kHighlightTag, tsGrid, -1, true);
         },
         kHighlightTable},
    };
    for (const auto& c : cases) {
        // A fresh table and find for each case, so no record carries over from one case to the
        // next.
        TTableFindCells cells(kHighlightTable);
        // The last argument is a callback taking the highlighted area; it does nothing here.
        TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
        c.act(find);
        EXPECT_EQ(DrawnHighlightTable(find, cells), c.drawn) << c.what;
        EXPECT_EQ(cells.Texts, kHighlightTable) << c.what << ": no text is written";
    }
}

// The occurrences are found in what a cell shows, its own markup kept around them.
TEST(FindHighlightsTest, OccurrencesAreFoundInTheVisibleText)
{
    const struct {
        const char* text;
        bool doCase;
        const char* drawn;
    } cases[] = {
        {"an Apple", false, "an <hi>Apple</hi>"},
        {"an Apple", true, "an Apple"},
        {"<b>apple</b> pie", true, "<hi><b>apple</hi></b> pie"},
        {"pear", false, "pear"},
    };
    for (const auto& c : cases) {
        TTableFindCells cells({{"", ""}, {"", c.text}});
        TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
        // Positions come from the visible text. In "<b>apple</b> pie" the hit ends before "</b>",
        // so "</hi>" is placed inside the bold tag.
        find.TagTextInRange("apple", kHighlightTag, {1, 1, 1, 1}, c.doCase);
        EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 1), c.drawn) << c.text << " " << c.doCase;
    }
}

// A cell written while a highlight stands over it draws the occurrences in its new text.
TEST(FindHighlightsTest, AWrittenCellDrawsTheOccurrencesInItsNewText)
{
    TTableFindCells cells(kHighlightTable);
    TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
    find.TagInArea("ab", kHighlightTag, tsColumn, 1, false, true);
    // Both cells now hold "grab", but only column 1 was tagged, so only (1, 3) draws a highlight.
    cells.Texts[3][1] = "grab";
    cells.Texts[3][2] = "grab";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 3), "gr" + kHiAB);
    EXPECT_EQ(DrawnHighlightAt(find, cells, 2, 3), "grab") << "no highlight stands over column 2";
}

// The highlights follow their rows as rows come and go, and a load or a clear takes them.
TEST(FindHighlightsTest, HighlightsFollowTheirRowsAndGoWithTheContents)
{
    TTableFindCells cells(kHighlightTable);
    TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
    find.TagInArea("ab", kHighlightTag, tsRow, 3, false, true);
    find.TagTextInRange("ab", kMarkTag, {1, 1, 1, 1}, true);
    // One row opens at row 1, so tagged row 3 becomes row 4 and the marked cell (1, 1) becomes (1,
    // 2).
    cells.InsertRows(1, 1, "ab");
    EXPECT_EQ(DrawnHighlightAt(find, cells, 2, 4), kHiAB) << "the row moved down";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 2, 3), "AB ab") << "the row that took its place";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 2), "C<e>ab</e>") << "the cell moved down";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 1), "ab") << "the row opened";
    // Removing row 2 takes the marked cell with it and moves the highlighted row back to 3.
    cells.RemoveRow(2);
    EXPECT_EQ(DrawnHighlightAt(find, cells, 2, 3), kHiAB);
    // The same text written at the mark's former place draws plain, so the mark was held with its
    // row, not its position.
    cells.Texts[2][1] = "Cab";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 2), "Cab") << "the marked cell went with its row";
    // Sending a contents change clears every record; the highlighted row now draws its bare text.
    cells.Contents.Send();
    EXPECT_EQ(DrawnHighlightAt(find, cells, 2, 3), "ab") << "the contents were replaced";
}

// The checker's markup is drawn while the cell holds the text it was made for.
TEST(FindHighlightsTest, MarkupForOneTextIsDrawnWhileTheCellHoldsIt)
{
    TTableFindCells cells(kHighlightTable);
    TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
    // The markup is stored together with the text it was made for, "xyz".
    find.Highlights().AddMarkup(kMarkTag, {TRealCol(1), TRealRow(3)}, "xyz", "<e>xyz</e>");
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 3), "<e>xyz</e>");
    // A different text in the cell draws as it is, with no markup.
    cells.Texts[3][1] = "xy";
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 3), "xy");
    // With the text restored, the plain result below comes from untagging the mark tag alone.
    cells.Texts[3][1] = "xyz";
    find.UnTagTextInRange(kMarkTag, {1, 3, 1, 3});
    EXPECT_EQ(DrawnHighlightAt(find, cells, 1, 3), "xyz");
}

} // namespace
