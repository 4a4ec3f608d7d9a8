#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../MixedGridShapes.h"
#include "platform/rtl/SysUtils.h"

namespace {

class MergedBlockFillTest : public ShapedGridTest {};

// A merged block is numbered by its own place, the place of its base cell, as every other
// cell is numbered by the place it is shown at; the cells it covers keep their own texts,
// which no one sees. Every other stored cell takes what the same fill writes into a grid
// of the same shape without the block.
TEST_P(MergedBlockFillTest, ABlockIsNumberedByItsOwnPlace)
{
    const struct {
        const char* fill;
        std::function<void(TExtStringGrid&)> apply;
        const char* format;
    } fills[] = {
        {"FormatFill", [](TExtStringGrid& g) { g.FormatFill(false, "R%dC%d"); }, "R%dC%d"},
        {"LinearFill", [](TExtStringGrid& g) { g.LinearFill(false); }, "%d:%d"},
    };
    for (const auto& f : fills) {
        SCOPED_TRACE(f.fill);
        TExtStringGrid* twin = SecondGrid();
        FillInShape(*twin, GetParam());
        f.apply(*twin);
        TStoredCells expected = StoredCellsOf(*twin);
        delete twin;

        grid->SetParent(nullptr);
        SetUp();
        const TPoint at = DisplayCellShowing(*grid, "2,5");
        grid->MergeCells(2, at.Y, 2, 2);
        const TStoredCells before = StoredCellsOf(*grid);
        f.apply(*grid);

        for (int r = at.Y; r < at.Y + 2; ++r)
            for (int c = 2; c < 4; ++c) {
                if (r == at.Y && c == 2) continue;
                const size_t real = static_cast<size_t>(grid->RealRowIndex(r)), col = static_cast<size_t>(c);
                expected[real][col] = before[real][col];
            }
        ExpectStoredCellsAre(*grid, expected, "filled");
        EXPECT_EQ(grid->Cells(2, at.Y), Format(f.format, {at.X, at.Y}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergedBlockFillTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
