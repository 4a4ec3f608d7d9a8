#include <gtest/gtest.h>

#include <string>

#include "../../GridShapes.h"

// A contracted node's row removed by the program takes its node along: the rows under it come
// back in view, and the grid has no node left, so that a sort sorts every row again.

namespace {

using RemovedNodeRowTest = GridOnForm;

TEST_F(RemovedNodeRowTest, TheRowsUnderItComeBackAndASortSortsEveryRow)
{
    FillInShape(*grid, TGridShape::ContractedNode);
    // The node stands on real row 2, contracted over real rows 3 and 4.
    grid->RemoveRows(2, 1);

    EXPECT_FALSE(grid->HasNodes());
    ASSERT_EQ(grid->RowCount(), grid->TotalRowCount()) << "rows stay out of view under no node";
    EXPECT_EQ(grid->Cells(1, 2), ShapedCellText(1, 3));
    ExpectASortSortsEveryRow(*grid);
}

} // namespace
