#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../control/GridShapes.h"
#include "grid/control/FindParameters.h"

// Where a continued find starts, and which cells a find limited to the current column or to
// the selection searches when the hidden cells are searched too.

namespace {

// Two hits in real column 2, on the rows 5 and 7, which every shape shows.
class FindPositionTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetAllGridCells(2, 5, "hit one");
        grid->SetAllGridCells(2, 7, "hit two");
    }
};

// The rows and columns that come, go or move after a hit take the hit along: the next find
// starts after the hit where it stands now, and finds the next hit once.
TEST_P(FindPositionTest, FindNextStartsAfterTheLastHitWhereverItWent)
{
    const struct {
        const char* change;
        std::function<void(TExtStringGrid&)> apply;
    } cases[] = {
        {"a row inserted above", [](TExtStringGrid& g) { g.InsertRows(g.FixedRows(), 1); }},
        {"two rows inserted above", [](TExtStringGrid& g) { g.InsertRows(g.FixedRows(), 2); }},
        {"a row removed above", [](TExtStringGrid& g) { g.RemoveRows(g.FixedRows(), 1); }},
        {"a column inserted left", [](TExtStringGrid& g) { g.InsertCols(1, 1); }},
        {"the hit's row moved to the top",
         [](TExtStringGrid& g) { g.MoveRows(DisplayCellShowing(g, "hit one").Y, g.FixedRows(), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        ASSERT_EQ(grid->FindFirst("hit", {}), DisplayCellShowing(*grid, "hit one"));
        c.apply(*grid);
        EXPECT_EQ(grid->FindNext(), DisplayCellShowing(*grid, "hit two"));
        EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FindPositionTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

// A find limited to the current column or the selection searches the cells the user sees
// there, and with the hidden cells included also the hidden ones between them: never a
// column or rows the same numbers name in the other space.
class FindInPlaceWithHiddenTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::Plain);
    }
};

TEST_F(FindInPlaceWithHiddenTest, TheCurrentColumnIsTheOneTheUserStandsIn)
{
    grid->HideColumns(1, 1);
    grid->SetAllGridCells(2, 5, "hit in 2");
    grid->SetAllGridCells(3, 7, "hit in 3");
    StandOn(*grid, "3,2");
    EXPECT_EQ(grid->FindFirst("hit", {fnFindInCurrentCol, fnIncludeHiddenColumns}), (TPoint{3, 7}))
        << "the scan counts real columns";
    EXPECT_EQ(grid->FindFirst("hit", {fnFindInCurrentCol}), (TPoint{grid->DisplColIndex(3), 7}));
}

TEST_F(FindInPlaceWithHiddenTest, TheSelectionHoldsTheRowsTheUserSelected)
{
    grid->SetAllGridCells(2, 3, "hit hidden above");
    grid->SetAllGridCells(2, 5, "hit selected");
    grid->SetAllGridCells(2, 7, "hit hidden between");
    grid->SetAllGridCells(2, 9, "hit selected last");
    grid->HideRows(2, 3);
    grid->HideRow(7);
    grid->SetOptions(grid->Options() + goRangeSelect);
    grid->SetSelection(
        {grid->DisplColIndex(2), grid->DisplRowIndex(4), grid->DisplColIndex(2), grid->DisplRowIndex(9)});
    const TFindParameters withHidden{fnSelectedCells, fnIncludeHiddenRows};
    EXPECT_EQ(grid->FindFirst("hit", withHidden), (TPoint{2, 5})) << "the scan counts real rows";
    EXPECT_EQ(grid->FindNext(), (TPoint{2, 7}));
    EXPECT_EQ(grid->FindNext(), (TPoint{2, 9}));
    EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
    EXPECT_EQ(grid->FindFirst("hit", {fnSelectedCells}), (TPoint{2, grid->DisplRowIndex(5)}));
}

} // namespace
