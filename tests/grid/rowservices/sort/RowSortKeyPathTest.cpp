#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "grid/control/ExtStringGrid.h"

namespace {

// Two grids of the same shape and cells: the second has an OnGetFormat that changes
// nothing, so its sort compares cell by cell at every compare, while the first sorts the
// first column's keys with their rows and settles ties run by run. Both must end alike, in
// every shape, with ties that go on through several columns.
class RowSortKeyPathTest : public testing::TestWithParam<TGridShape> {
protected:
    void SetUp() override { form.SetClientSize(400, 300); }

    // New grids in the shape, with MoreRows rows added, whose columns 2 to 5 of every real
    // row below the fixed one get words of few kinds, so that rows tie on the sort column and
    // often on the next ones too.
    void Fill(const std::vector<std::string>& Words, int MoreRows)
    {
        for (TExtStringGrid*& grid : grids) {
            delete grid;
            grid = new TExtStringGrid(&form);
            grid->SetParent(&form);
            FillInShape(*grid, GetParam());
            grid->SetRowCount(grid->RowCount() + MoreRows);
            unsigned seed = 11;
            for (int r = 1; r < grid->TotalRowCount(); ++r)
                for (int c = 2; c < grid->TotalColCount(); ++c) {
                    seed = seed * 1103515245u + 12345u;
                    grid->SetAllGridCells(c, r, Words[(seed >> 16) % Words.size()]);
                }
        }
        grids[1]->OnGetFormat = [](TObject*, int, TSortStyle&, std::string&, std::string&) {};
    }

    void ExpectSameCells()
    {
        for (int r = 0; r < grids[0]->TotalRowCount(); ++r)
            for (int c = 0; c < grids[0]->TotalColCount(); ++c)
                ASSERT_EQ(grids[0]->AllGridCells(c, r), grids[1]->AllGridCells(c, r)) << c << "," << r;
    }

    TForm form{nullptr};
    TExtStringGrid* grids[2] = {nullptr, nullptr};
};

TEST_P(RowSortKeyPathTest, SortsAsTheCellByCellCompare)
{
    // Long lists of rows are sorted another way than short ones; a column of numbers, texts
    // and dates has keys of no one kind, so its runs go to the row compare.
    const struct {
        const char* Name;
        std::vector<std::string> Words;
        int MoreRows;
    } columns[] = {
        {"numbers", {"10", "9", "-3", "2.5", "10", "1e2"}, 0},
        {"texts", {"b", "item 10", "item 1", "item 100", "", "\xc3\xa9t\xc3\xa9", "B"}, 0},
        {"many numbers", {"10", "9", "-3", "2.5", "10", "1e2", "", "-0", "0"}, 120},
        {"many texts", {"b", "item 10", "a text longer than sixteen", "a text longer than seventeen", "", "B"}, 120},
        {"mixed", {"10", "b", "12/03/2024", "", "item 1", "-3", "01/02/2023"}, 40},
        {"numbers above 0 with texts", {"10", "n/a", "2.5", "", "1e2", "#N/A", "x", "10", "N/A"}, 120},
    };
    const struct {
        const char* Name;
        bool Full, IgnoreBlanks, Indexed;
        TSortDirection Direction;
    } settings[] = {
        {"plain", true, false, false, sdAscending},
        {"descending", true, false, false, sdDescending},
        {"without Full", false, false, false, sdAscending},
        {"blanks placed", true, true, false, sdDescending},
        {"indexed", true, false, true, sdAscending},
    };
    for (const auto& column : columns)
        for (const auto& setting : settings) {
            SCOPED_TRACE(std::string(column.Name) + ", " + setting.Name);
            Fill(column.Words, column.MoreRows);
            for (TExtStringGrid* grid : grids) {
                TSortSettings& sort = *grid->SortSettings();
                sort.Full = setting.Full;
                sort.IgnoreBlanks = setting.IgnoreBlanks;
                sort.BlankPos = blLast;
                if (!setting.Indexed) {
                    grid->Sort(2, setting.Direction);
                    continue;
                }
                grid->SortIndexes.Clear();
                grid->SortIndexes.AddIndex(3, false);
                grid->SortIndexes.AddIndex(2, true);
                grid->SortIndexes.AddIndex(4, false);
                grid->QSortIndexed();
            }
            ExpectSameCells();
        }
}

// A cell of a column of numbers as a user keeps one, with the place its kind gives it among
// the others: numbers below 0, then the 0s and the empty cells tying, then texts that start
// with no digit by their bytes, then the numbers above 0.
struct TMixedCell {
    std::string Text;
    int Kind; // 0 below 0, 1 a 0 or empty, 2 a text, 3 above 0
    double Value;
};

TMixedCell RandomMixedCell(std::mt19937& Random, int EmptyShare, int TextShare)
{
    static const char* const texts[] = {"n/a", "N/A", "#N/A", "x", "abc", " ", "Item", "(none)", "\xc3\xa9t\xc3\xa9"};
    const int pick = static_cast<int>(Random() % 100);
    if (pick < EmptyShare) return {"", 1, 0};
    if (pick < EmptyShare + TextShare) return {texts[Random() % std::size(texts)], 2, 0};
    // Whole numbers of a small range, so that many tie, decimals and both zeros.
    const int whole = static_cast<int>(Random() % 41) - 20;
    switch (Random() % 4) {
    case 0: return {whole < 0 ? "-0" : "0", 1, 0};
    case 1: {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", whole / 4.0);
        const double value = std::stod(text);
        return {text, value < 0 ? 0 : value == 0 ? 1 : 3, value};
    }
    default: return {std::to_string(whole), whole < 0 ? 0 : whole == 0 ? 1 : 3, static_cast<double>(whole)};
    }
}

// Seeded random columns of numbers of both signs, zeros, empty cells and texts: the sort by
// the column's keys and the compare of cell after cell give the same order, the order the
// kinds give, ties keeping the rows' order; so with the empty cells placed last or first.
TEST(RowSortKeyPathMixedTest, ColumnsOfNumbersEmptyCellsAndTextsSortAsTheCellCompare)
{
    TForm form(nullptr);
    const struct {
        const char* Name;
        TSortDirection Direction;
        bool IgnoreBlanks;
        TSortBlankPosition BlankPos;
    } settings[] = {
        {"ascending", sdAscending, false, blLast},
        {"descending", sdDescending, false, blLast},
        {"ascending, blanks last", sdAscending, true, blLast},
        {"descending, blanks first", sdDescending, true, blFirst},
    };
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::mt19937 random(seed);
        // Short lists are sorted another way than long ones.
        const int rows = 1 + static_cast<int>(random() % (seed % 3 == 0 ? 20 : 300));
        const int emptyShare = static_cast<int>(random() % 12), textShare = static_cast<int>(random() % 12);
        std::vector<TMixedCell> cells;
        for (int r = 0; r < rows; ++r)
            cells.push_back(RandomMixedCell(random, emptyShare, textShare));
        for (const auto& setting : settings) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(rows) + " rows, " + setting.Name);
            const bool ascending = setting.Direction == sdAscending;
            std::vector<int> expected(cells.size());
            for (size_t r = 0; r < cells.size(); ++r)
                expected[r] = static_cast<int>(r);
            std::stable_sort(expected.begin(), expected.end(), [&](int A, int B) {
                const TMixedCell& a = cells[A];
                const TMixedCell& b = cells[B];
                if (setting.IgnoreBlanks && a.Text.empty() != b.Text.empty())
                    return a.Text.empty() == (setting.BlankPos == blFirst);
                const TMixedCell& first = ascending ? a : b;
                const TMixedCell& second = ascending ? b : a;
                if (first.Kind != second.Kind) return first.Kind < second.Kind;
                return first.Kind == 2 ? first.Text < second.Text : first.Value < second.Value;
            });
            std::vector<std::vector<std::string>> sorted;
            for (const bool cellByCell : {false, true}) {
                auto* grid = new TExtStringGrid(&form);
                grid->SetColCount(3);
                grid->SetRowCount(rows + 1);
                for (int r = 0; r < rows; ++r) {
                    grid->SetCells(1, r + 1, cells[static_cast<size_t>(r)].Text);
                    grid->SetCells(2, r + 1, std::to_string(r));
                }
                // An OnGetFormat that changes nothing has every compare read its two cells.
                if (cellByCell) grid->OnGetFormat = [](TObject*, int, TSortStyle&, std::string&, std::string&) {};
                TSortSettings& sort = *grid->SortSettings();
                sort.Full = false;
                sort.IgnoreBlanks = setting.IgnoreBlanks;
                sort.BlankPos = setting.BlankPos;
                grid->Sort(1, setting.Direction);
                sorted.emplace_back();
                for (int r = 1; r <= rows; ++r)
                    sorted.back().push_back(grid->Cells(2, r));
                delete grid;
            }
            std::vector<std::string> expectedRows;
            for (const int row : expected)
                expectedRows.push_back(std::to_string(row));
            EXPECT_EQ(sorted[0], expectedRows) << "by the keys";
            EXPECT_EQ(sorted[1], expectedRows) << "cell by cell";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RowSortKeyPathTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
