#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"

namespace {

// Two cells swapped whose blocks went along would leave a base cell without its cells, or
// cells without their base: each block a swapped cell stands in is split, the two cells swap
// their texts as single cells, and a block apart from them stays whole.
class SwapCellsTest : public GridOnForm {};

TEST_F(SwapCellsTest, ASwappedCellLeavesItsBlockSplitAndNoHalfBlockBehind)
{
    const struct {
        const char* what;
        TPoint from;
        TPoint to;
    } cases[] = {
        {"the base cell with a single cell", {1, 1}, {4, 4}},
        {"a covered cell with a single cell", {2, 2}, {4, 4}},
        {"a single cell with the base cell", {4, 4}, {1, 1}},
        {"the base cell with a cell of its own block", {1, 1}, {2, 2}},
        {"cells of two blocks", {2, 1}, {4, 0}},
    };
    // The blocks merged: base column and row, columns and rows.
    const struct {
        int col, row, cols, rows;
        bool Holds(TPoint Cell) const
        {
            return Cell.X >= col && Cell.X < col + cols && Cell.Y >= row && Cell.Y < row + rows;
        }
    } blocks[] = {{1, 1, 2, 2}, {3, 0, 2, 1}, {0, 4, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        std::vector<std::vector<std::string>> texts;
        for (int r = 0; r < 6; ++r) {
            texts.emplace_back();
            for (int col = 0; col < 6; ++col)
                texts.back().push_back(std::to_string(col) + "," + std::to_string(r));
        }
        FillPlain(texts);
        for (const auto& block : blocks)
            grid->MergeCells(block.col, block.row, block.cols, block.rows);
        grid->SwapCells(c.from, c.to);

        std::swap(texts[static_cast<size_t>(c.from.Y)][static_cast<size_t>(c.from.X)],
                  texts[static_cast<size_t>(c.to.Y)][static_cast<size_t>(c.to.X)]);
        for (int r = 0; r < 6; ++r)
            for (int col = 0; col < 6; ++col) {
                const TPoint cell{col, r};
                // The base cell of the block that stays whole around the cell, if any.
                std::string shown = texts[static_cast<size_t>(r)][static_cast<size_t>(col)];
                bool merged = false;
                for (const auto& block : blocks)
                    if (block.Holds(cell) && !block.Holds(c.from) && !block.Holds(c.to)) {
                        merged = true;
                        shown = texts[static_cast<size_t>(block.row)][static_cast<size_t>(block.col)];
                    }
                EXPECT_EQ(grid->AllGridCells(col, r), texts[static_cast<size_t>(r)][static_cast<size_t>(col)])
                    << "stored " << col << "," << r;
                EXPECT_EQ(grid->IsMergedCell(col, r), merged) << "merged " << col << "," << r;
                EXPECT_EQ(grid->Cells(col, r), shown) << "shown " << col << "," << r;
            }
    }
}

} // namespace
