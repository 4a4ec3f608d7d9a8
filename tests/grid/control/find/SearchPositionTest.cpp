#include <gtest/gtest.h>

#include "../../MixedGridShapes.h"

namespace {

class SearchPositionTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
    }
    // The normal cell after Place in the find's walk, column by column; (-1, -1) after the last.
    TPoint NormalPlaceAfter(TPoint Place) const
    {
        if (Place.Y < grid->LastNormalRow()) return {Place.X, Place.Y + 1};
        if (Place.X < grid->ColCount() - 1 - grid->FixedRightCols) return {Place.X + 1, grid->FixedRows()};
        return {-1, -1};
    }
};

// The last search is the grid's to read and the application's to set: FindNext goes on after
// the place the application put into SearchCell, not after the last hit, and the searched
// text stays as the find keeps it.
TEST_P(SearchPositionTest, FindNextGoesOnAfterThePlaceTheApplicationSet)
{
    const TPoint set = DisplayCellShowing(*grid, "2,5");
    if (set.X < 0) GTEST_SKIP() << "the shape shows no cell 2,5";
    const TStoredCells before = StoredCellsOf(*grid);
    const TPoint first{grid->FixedCols(), grid->FixedRows()};
    EXPECT_EQ(grid->FindFirst("c", {fnAutoGoto}), (TPoint{-1, -1}));
    EXPECT_EQ(grid->SearchCache, "C");
    EXPECT_EQ(grid->FindFirst(",", {fnAutoGoto}), first);
    EXPECT_EQ(grid->SearchCell, first);
    EXPECT_EQ(grid->SearchCache, ",");

    grid->SearchCell = set;
    const TPoint next = NormalPlaceAfter(set);
    EXPECT_EQ(grid->FindNext(), next);
    EXPECT_EQ(grid->SearchCell, next);
    EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), next) << "the hit became the current cell";
    EXPECT_EQ(grid->FindNext(), NormalPlaceAfter(next)) << "and the search goes on from there";
    ExpectStoredCellsAre(*grid, before, "finding changes no cell");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SearchPositionTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
