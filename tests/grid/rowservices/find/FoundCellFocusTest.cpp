#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"

namespace {

class FoundCellFocusTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
    }
};

// A find that goes to its hit makes the found cell current when the grid shows it, after
// opening the contracted node that holds its row; a cell that stays out of view (its row
// hidden or filtered out, its column hidden) leaves the current cell where it was, rather
// than putting it on the cell that shows in its place. Every stored cell of the normal rows
// and columns is found in turn by its own text, at its real column and row.
TEST_P(FoundCellFocusTest, TheFocusGoesToTheFoundCellOrStays)
{
    const TStoredCells before = StoredCellsOf(*grid);
    const int lastRow = grid->TotalRowCount() - 1 - grid->FixedFooters;
    for (int r = grid->FixedRows(); r <= lastRow; ++r)
        for (int c = grid->FixedCols(); c < grid->TotalColCount(); ++c) {
            if (!grid->IsHiddenColumn(c) && grid->DisplColIndex(c) < grid->FixedCols()) continue;
            const std::string text = before[r][c];
            SCOPED_TRACE(text);
            const TPoint current{grid->Col(), grid->Row()};
            const TPoint found = grid->Find(
                {-1, -1}, text, {fnMatchFull, fnIncludeHiddenRows, fnIncludeHiddenColumns, fnAutoGoto});
            ASSERT_EQ(found, (TPoint{c, r})) << "found by its real column and row";
            const TPoint shown = DisplayCellShowing(*grid, text);
            EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), shown.X >= 0 ? shown : current);
        }
    ExpectStoredCellsAre(*grid, before, "finding changes no cell");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FoundCellFocusTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
