#include <gtest/gtest.h>

#include <vector>

#include "../../GridOnForm.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"

namespace {

// The filter's state belongs to the filter of each grid: a grid that takes another's rows
// takes the filter that took some of them out, so that switching it off there brings them
// back, and the grid it came from keeps its own.
class FilterStateTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {};

TEST_P(FilterStateTest, AGridThatTakesAnothersRowsTakesItsFilter)
{
    GetParam().Make(*grid);
    const TStoredCells before = StoredCellsOf(*grid);
    if (!grid->FilterActive()) KeepOddRows(*grid, 2);
    ASSERT_TRUE(grid->FilterActive());
    const int shown = grid->RowCount();

    auto* copy = new TExtStringGrid(&form);
    copy->SetParent(&form);
    copy->Assign(*grid);
    ExpectRowsConsistent(*copy, "assigned");
    EXPECT_TRUE(copy->FilterActive());
    EXPECT_EQ(copy->RowCount(), shown);
    ExpectStoredCellsAre(*copy, before, "assigned");

    copy->SetFilterActive(false);
    ExpectRowsConsistent(*copy, "filter off in the copy");
    EXPECT_FALSE(copy->FilterActive());
    EXPECT_TRUE(grid->FilterActive()) << "the grid it came from keeps its filter";
    EXPECT_EQ(grid->RowCount(), shown);
    ExpectStoredCellsAre(*copy, before, "filter off in the copy");

    grid->SetFilterActive(false);
    ExpectRowsConsistent(*grid, "filter off");
    EXPECT_EQ(grid->RowCount(), copy->RowCount()) << "the copy shows again what the grid shows again";
    EXPECT_EQ(grid->NumHiddenRows(), copy->NumHiddenRows());
    ExpectStoredCellsAre(*grid, before, "filter off");
}

// Every shape that leaves a normal row shown: a grid of its fixed row alone takes one row
// more when another is assigned to it, whatever its filter.
std::vector<TShapeCase> ShapesWithANormalRowShown()
{
    std::vector<TShapeCase> cases;
    for (TShapeCase& shape : AllShapeCases())
        if (shape.Name != "EveryRowHidden") cases.push_back(std::move(shape));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FilterStateTest, testing::ValuesIn(ShapesWithANormalRowShown()), ShapeCaseParamName);

} // namespace
