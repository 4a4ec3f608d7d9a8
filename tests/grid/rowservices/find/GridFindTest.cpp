/*
 * Tests the grid's find, replace, type-ahead search, highlight, mark and fill calls on a small
 * grid on a form. The fixture writes whole rows of text into the grid and reads every stored cell
 * back, so tests can check the found cells and every stored text after a call. Found cells are
 * (column, row) points, and {-1,-1} means no hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/text/CellText.h"

namespace {

// Three columns and four rows, one of each fixed; cells as the rows list them.
class GridFindTest : public GridOnForm {
protected:
    // Rows must not be empty, because the column count is taken from its first row; a shorter row
    // leaves the rest of its cells as they were.
    void Fill(const std::vector<std::vector<std::string>>& Rows)
    {
        grid->SetColCount(static_cast<int>(Rows.front().size()));
        grid->SetRowCount(static_cast<int>(Rows.size()));
        for (size_t r = 0; r < Rows.size(); ++r)
            for (size_t c = 0; c < Rows[r].size(); ++c)
                grid->SetCells(static_cast<int>(c), static_cast<int>(r), Rows[r][c]);
    }
    // Reads up to TotalColCount so hidden columns are included. Cells come out row by row, so in a
    // 3x3 grid index 4 is cell (1,1).
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                texts.push_back(grid->GridCells(c, r));
        return texts;
    }
};

TEST_F(GridFindTest, FindsInColumnOrderThenRowOrderAndStopsAtTheEnd)
{
    Fill({{"abc", "h1", "h2"}, {"r1", "xABC", "no"}, {"r2", "abc", "abcd"}});
    // "xABC" at (1,1) is found because the default match ignores case and accepts a substring. The
    // fixed cell (0,0) holding "abc" is skipped unless fnIncludeFixed is given, as in the last
    // check.
    EXPECT_EQ(grid->FindFirst("abc", {}), (TPoint{1, 1}));
    EXPECT_EQ(grid->FindNext(), (TPoint{1, 2}));
    EXPECT_EQ(grid->FindNext(), (TPoint{2, 2}));
    EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
    EXPECT_EQ(grid->FindFirst("abc", {fnDirectionLeftRight}), (TPoint{1, 1}));
    EXPECT_EQ(grid->FindNext(), (TPoint{1, 2}));
    // A backward search from {-1,-1} starts at the end, so the last hit (2,2) comes first.
    EXPECT_EQ(grid->Find({-1, -1}, "abc", {fnBackward}), (TPoint{2, 2}));
    EXPECT_EQ(grid->Find({-1, -1}, "abc", {fnIncludeFixed}), (TPoint{0, 0}));
}

TEST_F(GridFindTest, MatchRulesAndRestrictions)
{
    Fill({{"", "", ""}, {"", "abcd", "xabc"}, {"", "", "abc"}});
    const struct {
        const char* Text;
        TFindParameters Params;
        TPoint Found;
    } cases[] = {
        {"abc", {fnMatchFull}, {2, 2}},
        {"abc", {fnMatchStart}, {1, 1}},
        {"xabc", {fnMatchStart}, {2, 1}},
        {"ABC", {fnMatchCase}, {-1, -1}},
        {"\"\"", {}, {1, 2}},
        {"a*", {fnMatchRegular}, {1, 1}},
        {"abc", {fnFindInPresetCol}, {2, 1}},
        {"abc", {fnFindInPresetRow}, {2, 2}},
    };
    // The preset column and row are read by fnFindInPresetCol and fnFindInPresetRow. Column 2
    // first hits "xabc" at (2,1); row 2 first hits (2,2), since (1,2) is empty.
    grid->FFindCol = 2;
    grid->FFindRow = 2;
    for (const auto& c : cases)
        EXPECT_EQ(grid->Find({-1, -1}, c.Text, c.Params), c.Found) << c.Text;
    // With column 1 ignored, "abcd" at (1,1) is passed over and the hit moves to (2,1).
    grid->IgnoreColumns = {1};
    EXPECT_EQ(grid->Find({-1, -1}, "abc", {}), (TPoint{2, 1}));
}

TEST_F(GridFindTest, AutoGotoMakesTheCellCurrent)
{
    Fill({{"", "", ""}, {"", "a", ""}, {"", "", "b"}});
    grid->Find({-1, -1}, "b", {fnAutoGoto});
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridFindTest, ReplaceChangesTheStoredTextsOnly)
{
    Fill({{"", "", ""}, {"", "Aa", "xa"}, {"", "<b>a</b>", "zz"}});
    // Only the display text of (2,2) holds an "a", and Replace must not see it.
    grid->OnGetDisplText = [](TObject*, int ACol, int ARow, std::string& Value) {
        if (ACol == 2 && ARow == 2) Value = "shown a";
    };
    // Enabled so that RowModified reports the row the replace wrote.
    grid->ShowModified()->Enabled = true;
    // The count is of cells, not occurrences: "Aa" becomes "bb" and still counts once, so the
    // three changed cells give 3.
    EXPECT_EQ(grid->Replace("a", "b", {}), 3);
    EXPECT_EQ(grid->GridCells(1, 1), "bb");
    EXPECT_EQ(grid->GridCells(2, 1), "xb");
    EXPECT_EQ(grid->GridCells(1, 2), "<b>b</b>");
    EXPECT_EQ(grid->GridCells(2, 2), "zz") << "a display form never replaces the stored text";
    EXPECT_TRUE(grid->RowModified(1));
    EXPECT_EQ(grid->Replace("nowhere", "b", {}), 0);
}

// With Match case only the text of the same case is replaced, in the stored texts as in
// the search; a non-ASCII text keeps its characters whole.
TEST_F(GridFindTest, ReplaceWithMatchCaseLeavesTheOtherCase)
{
    // Each case fills "Aa", "xa", "AA" and "Äa". With match case, "a" changes Aa, xa and Äa but
    // not AA, giving 3.
    const struct {
        const char* orig;
        const char* with;
        TFindParameters params;
        std::vector<std::string> cells;
        int changed;
    } cases[] = {
        {"a", "b", {fnMatchCase}, {"Ab", "xb", "AA", "Äb"}, 3},
        {"A", "b", {fnMatchCase}, {"ba", "xa", "bb", "Äa"}, 2},
        {"Ä", "ö", {fnMatchCase}, {"Aa", "xa", "AA", "öa"}, 1},
        {"ä", "ö", {fnMatchCase}, {"Aa", "xa", "AA", "Äa"}, 0},
        {"a", "b", {}, {"bb", "xb", "bb", "Äb"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orig) + " by " + c.with);
        Fill({{"", "", ""}, {"", "Aa", "xa"}, {"", "AA", "Äa"}});
        EXPECT_EQ(grid->Replace(c.orig, c.with, c.params), c.changed);
        // Indexes 0 to 3 and 6 are the fixed row and fixed column, which stay empty.
        EXPECT_EQ(Stored(), (std::vector<std::string>{"", "", "", "", c.cells[0], c.cells[1], "", c.cells[2],
                                                      c.cells[3]}));
    }
}

TEST_F(GridFindTest, TypeAheadSearchUsesTheSortColumn)
{
    Fill({{"", "", ""}, {"", "x", "abc"}, {"", "ab", "b"}});
    // Search returns a row, or -1 for none, matching the start of the text and ignoring case.
    // Column 1 is searched here, so row 2 ("ab") is found. With sort column 2, "abc" in row 1 is
    // found.
    EXPECT_EQ(grid->Search("AB"), 2);
    grid->SortSettings()->SetShow(true);
    grid->SortSettings()->Column = 2;
    EXPECT_EQ(grid->Search("AB"), 1);
    grid->SortSettings()->Column = -1;
    EXPECT_EQ(grid->Search("AB"), -1);
}

// Highlights and marks are drawn over the cells: every call leaves every stored cell, the
// hidden column's too, as it was.
TEST_F(GridFindTest, HighlightsAndMarksLeaveEveryStoredCellAsItWas)
{
    Fill({{"ab", "", ""},
          {"", "Cab", "abd"},
          {"", "a<b x", "a&b \"q\""},
          {"", "if a &lt; b then x", "R&amp;D x &gt;"}});
    // Stored still reads the hidden column, so the check covers its text. The "<", "&" and entity
    // texts show whether any escaping is written back.
    grid->HideColumn(2);
    const std::vector<std::string> before = Stored();
    const std::function<void()> calls[] = {
        [&] { grid->HilightInCell(true, 1, 1, "ab"); },
        [&] { grid->HilightInCell(false, 1, 2, "X"); },
        [&] { grid->UnHilightInCell(1, 2); },
        [&] { grid->HilightInGrid(false, false, "AB"); },
        [&] { grid->HilightInGrid(true, false, "x"); },
        [&] { grid->UnHilightInGrid(false); },
        [&] { grid->MarkInGrid(false, true, "ab"); },
        [&] { grid->MarkInCol(true, true, 1, "b"); },
        [&] { grid->MarkInRow(false, false, 2, "a"); },
        [&] { grid->UnMarkInRow(false, 2); },
        [&] { grid->UnMarkInGrid(true); },
        [&] { grid->UnHilightInGrid(true); },
    };
    // Checked after each call so a failure names the call that caused it.
    for (size_t i = 0; i < std::size(calls); ++i) {
        calls[i]();
        EXPECT_EQ(Stored(), before) << "call " << i;
    }
}

TEST_F(GridFindTest, FillsWriteTheNormalCells)
{
    grid->SetColCount(3);
    grid->SetRowCount(3);
    // Fills only the normal cells, leaving fixed (0,0) empty; FormatFill with true below fills
    // (0,0) as well.
    grid->LinearFill(false);
    EXPECT_EQ(grid->Cells(1, 1), "1:1");
    EXPECT_EQ(grid->Cells(0, 0), "");
    grid->FormatFill(true, "R%dC%d");
    EXPECT_EQ(grid->Cells(1, 1), "R1C1");
    EXPECT_EQ(grid->Cells(0, 0), "R0C0");
    grid->TextFill(false, "t");
    EXPECT_EQ(grid->Cells(2, 2), "t");
    grid->RandomFill(false, 3);
    const int value = grid->Ints(2, 2);
    // RandomFill with 3 gives values from 0 to 2.
    EXPECT_TRUE(value >= 0 && value < 3);
}

TEST_F(GridFindTest, FindWideSearchesTheDecodedWideTextsWithoutScrolling)
{
    // The stored form of "Grün" is encoded. FindWide decodes it before matching and keeps the
    // uppercased search text in SearchCacheWide.
    Fill({{"", "h1"}, {"", "plain"}, {"", EncodeWideCellText("Grün")}});
    EXPECT_EQ(grid->FindWide({-1, -1}, "grü", {}), (TPoint{1, 2}));
    EXPECT_EQ(grid->SearchCacheWide, "GRÜ");
    EXPECT_EQ(grid->Find({-1, -1}, "grü", {}), (TPoint{-1, -1})) << "the plain find sees the encoded form";
    // Starting from (1,2) goes on after that cell, so nothing further is found.
    EXPECT_EQ(grid->FindWide({1, 2}, "grü", {}), (TPoint{-1, -1}));
    EXPECT_EQ(grid->FindWide({-1, -1}, "Grün", {fnMatchCase, fnMatchFull, fnAutoGoto}), (TPoint{1, 2}));
    EXPECT_EQ(grid->Row(), 2);
}

} // namespace
