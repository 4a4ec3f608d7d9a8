/*
 * Tests range operations of the grid: trimming rectangles, columns and the whole grid, merging
 * runs of equal texts along columns and rows, splitting merges again, exact-text search and the
 * wide-cell marker. The fixture makes a grid of four columns and ten rows. Its helpers fill a
 * column from row 0, read a column back in full, and list a column's vertical merges. Many cases
 * run in a loop on one grid, so each one resets texts or merges before it acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/MouseActions.h"

namespace {

class ExtGridCellRangesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // Ten rows match the ten texts of each merge case. Row 0 is the fixed header row.
        grid->SetColCount(4);
        grid->SetRowCount(10);
    }
    // Writing starts at row 0, so the first text lands in the header row.
    void SetColumn(int ACol, const std::vector<std::string>& Texts)
    {
        for (int r = 0; r < static_cast<int>(Texts.size()); ++r)
            grid->SetCells(ACol, r, Texts[r]);
    }
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(ACol, r));
        return texts;
    }
    // The merged areas of a column as (first row, rows) pairs.
    std::vector<std::pair<int, int>> VerticalMerges(int ACol) const
    {
        // Only base cells are listed, so each merge appears once. CellSpan(...).Y counts the extra
        // rows, so rows 1–2 merged give span 1 and the pair (1, 2).
        std::vector<std::pair<int, int>> merges;
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->IsYMergedCell(ACol, r) && grid->IsBaseCell(ACol, r))
                merges.emplace_back(r, grid->CellSpan(ACol, r).Y + 1);
        return merges;
    }
};

// Each case expects the first five rows of column 1; the last two cases are the untouched texts.
// The first case trims rows 1–3: the tab and the trailing space go, but the leading two-byte
// prefix on row 3 stays. The second case trims only row 2, across every column. Reversed corners
// trim nothing.
TEST_F(ExtGridCellRangesTest, TrimRectTrimsOnlyItsRange)
{
    const struct {
        int c1, r1, c2, r2;
        std::vector<std::string> column1;
    } cases[] = {
        {1,
         1,
         1,
         3,
         {" h ", "a", "b",
          "\xC2\xA0"
          "c",
          " d "}},
        {0,
         2,
         3,
         2,
         {" h ", " a", "b",
          "\xC2\xA0"
          "c ",
          " d "}},
        {1,
         3,
         1,
         1,
         {" h ", " a", "b\t",
          "\xC2\xA0"
          "c ",
          " d "}}, // reversed rows
        {2,
         1,
         1,
         3,
         {" h ", " a", "b\t",
          "\xC2\xA0"
          "c ",
          " d "}}, // reversed columns
    };
    for (const auto& c : cases) {
        // The column is refilled before each case, so every case starts from the same untrimmed
        // texts.
        SetColumn(1, {" h ", " a", "b\t",
                      "\xC2\xA0"
                      "c ",
                      " d "});
        grid->TrimRect(c.c1, c.r1, c.c2, c.r2);
        const std::vector<std::string> column = Column(1);
        // Only rows 0–4 were filled, so only they are compared.
        EXPECT_EQ(std::vector<std::string>(column.begin(), column.begin() + 5), c.column1)
            << c.c1 << "," << c.r1 << " - " << c.c2 << "," << c.r2;
    }
    // The stored texts are trimmed, never the texts a display hook shows.
    grid->OnGetDisplText = [](TObject*, int, int, std::string& Value) { Value = " shown " + Value; };
    // TrimAll also trims the header row and works on the stored texts, whatever the display hook
    // shows.
    grid->TrimAll();
    EXPECT_EQ(grid->GridCells(1, 0), "h");
    EXPECT_EQ(grid->GridCells(1, 4), "d");
}

TEST_F(ExtGridCellRangesTest, TrimRectTakesDisplayColumnsWhenHiddenCellsAreSaved)
{
    for (int c = 0; c < 4; ++c)
        grid->SetCells(c, 1, " x ");
    grid->HideColumn(1);
    // Only with SaveHiddenCells does the trimming index count displayed columns. Cells still
    // addresses real columns, as the untrimmed real column 1 shows.
    grid->SaveHiddenCells = true;
    grid->TrimColumn(1); // display column 1 is real column 2
    EXPECT_EQ(grid->Cells(1, 1), " x ");
    EXPECT_EQ(grid->Cells(2, 1), "x");
}

// MergeColumnCells merges each run of two or more equal texts in the normal rows. Single texts,
// such as "c" at row 6 or "x" at row 9, stay unmerged. Empty texts form runs too, as the last case
// shows with rows 1–2.
TEST_F(ExtGridCellRangesTest, MergeColumnCellsMergesRunsOfEqualTexts)
{
    const struct {
        std::vector<std::string> texts;
        int fixedFooters;
        std::vector<std::pair<int, int>> merges;
    } cases[] = {
        {{"h", "a", "a", "b", "b", "b", "c", "a", "a", "x"}, 0, {{1, 2}, {3, 3}, {7, 2}}},
        {{"h", "a", "b", "c", "d", "e", "f", "g", "i", "j"}, 0, {}},
        // the fixed row and the footer row take no part
        {{"a", "a", "b", "c", "d", "e", "f", "g", "z", "z"}, 1, {}},
        {{"h", "", "", "x", "x", "x", "x", "x", "x", "x"}, 0, {{1, 2}, {3, 7}}},
    };
    for (const auto& c : cases) {
        // Splitting clears the previous case's merges. FixedFooters is set on every pass, so the
        // footer row of the third case does not carry over into the fourth.
        grid->SplitAllCells();
        grid->FixedFooters = c.fixedFooters;
        SetColumn(1, c.texts);
        grid->MergeColumnCells(1, true);
        EXPECT_EQ(VerticalMerges(1), c.merges) << c.texts[1] << c.texts[2] << c.texts[3];
    }
}

TEST_F(ExtGridCellRangesTest, WithoutMainMergeOnlyRowsMergedAlikeJoin)
{
    SetColumn(2, {"h", "a", "a", "a", "a", "b", "b", "c", "d", "e"});
    SetColumn(1, {"h", "a", "a", "a", "a", "b", "b", "c", "d", "e"});
    // Columns 0–1 of rows 1–4 are merged into one block. Without the main merge, column 2 joins
    // only rows merged alike in column 1, so its "b" run on rows 5–6 stays apart.
    grid->MergeCells(0, 1, 1, 4);
    grid->MergeColumnCells(2, false);
    // rows 5 and 6 are merged nowhere yet
    EXPECT_EQ(VerticalMerges(2), (std::vector<std::pair<int, int>>{{1, 4}}));
    // Column 2's merges are split first, so the second pass starts unmerged. Merging column 1 on
    // its own adds the rows 5–6 block that column 2 can then follow.
    grid->SplitColumnCells(2);
    grid->MergeColumnCells(1, true);
    grid->MergeColumnCells(2, false);
    EXPECT_EQ(VerticalMerges(2), (std::vector<std::pair<int, int>>{{1, 4}, {5, 2}}));
}

TEST_F(ExtGridCellRangesTest, MergeRowCellsMergesAlongTheRow)
{
    // Six columns match the six texts of each case.
    grid->SetColCount(6);
    const struct {
        std::vector<std::string> texts;
        int baseCol, cols;
    } cases[] = {
        {{"h", "a", "a", "a", "b", "c"}, 1, 3},
        {{"h", "a", "b", "c", "d", "e"}, -1, 0},
    };
    for (const auto& c : cases) {
        grid->SplitAllCells();
        for (int col = 0; col < 6; ++col)
            grid->SetCells(col, 2, c.texts[col]);
        grid->MergeRowCells(2, true);
        bool anyMerged = false;
        for (int col = 0; col < 6; ++col)
            anyMerged = anyMerged || grid->IsMergedCell(col, 2);
        EXPECT_EQ(anyMerged, c.baseCol >= 0);
        if (c.baseCol >= 0) {
            // CellSpan(...).X counts the extra columns, so a three-column block has span 2.
            EXPECT_EQ(grid->CellSpan(c.baseCol, 2).X + 1, c.cols);
        }
    }
}

TEST_F(ExtGridCellRangesTest, SplittingUndoesTheMerges)
{
    // MergeCells takes column, row, column count and row count. This gives vertical blocks on rows
    // 1–3 and 5–6 of column 1, and a horizontal block over columns 1–2 of row 8.
    grid->MergeCells(1, 1, 1, 3);
    grid->MergeCells(1, 5, 1, 2);
    grid->MergeCells(1, 8, 2, 1);
    grid->SplitColumnCells(1);
    EXPECT_TRUE(VerticalMerges(1).empty());
    EXPECT_TRUE(grid->IsMergedCell(2, 8)); // horizontal merges stay
    grid->SplitRowCells(8);
    EXPECT_FALSE(grid->IsMergedCell(2, 8));
    // SplitAllCells also removes a block that covers the fixed row and column.
    grid->MergeCells(0, 0, 2, 2);
    grid->MergeCells(2, 4, 2, 3);
    grid->SplitAllCells();
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            EXPECT_FALSE(grid->IsMergedCell(c, r)) << c << "," << r;
}

// IsCell matches the whole text, case-sensitively, so a prefix of "Alphabet" or an upper-case
// spelling finds nothing. On a miss, the out parameters keep their -7 sentinels.
TEST_F(ExtGridCellRangesTest, IsCellFindsWholeCaseSensitiveTexts)
{
    grid->SetCells(2, 1, "Alpha");
    grid->SetCells(3, 4, "alpha");
    grid->SetCells(0, 6, "Alphabet");
    const struct {
        const char* text;
        bool found;
        int col, row;
    } cases[] = {
        {"alpha", true, 3, 4}, {"Alpha", true, 2, 1}, {"Alph", false, -7, -7}, {"ALPHA", false, -7, -7}};
    for (const auto& c : cases) {
        int col = -7;
        int row = -7;
        EXPECT_EQ(grid->IsCell(c.text, col, row), c.found) << c.text;
        EXPECT_EQ(col, c.col) << c.text;
        EXPECT_EQ(row, c.row) << c.text;
    }
}

// A cell is wide only when its text starts with a pipe followed directly by a backslash. The text
// after them may be empty.
TEST_F(ExtGridCellRangesTest, WideCellsBeginWithTheMarker)
{
    const struct {
        const char* text;
        bool wide;
    } cases[] = {{"|\\text", true}, {"|\\", true}, {"|", false}, {"\\|text", false}, {"", false}};
    for (const auto& c : cases) {
        grid->SetCells(1, 1, c.text);
        EXPECT_EQ(grid->IsWideCell(1, 1), c.wide) << c.text;
    }
}

} // namespace
