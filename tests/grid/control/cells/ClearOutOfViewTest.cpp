#include <gtest/gtest.h>

#include <string>

#include "../../GridShapes.h"

// Clear empties the rows in view and takes their nodes; ClearAll empties the rows out of view
// as well. A node's row the user hid keeps its node with the rows contracted under it: shown
// again, it expands them, empty after ClearAll.

namespace {

class ClearOutOfViewTest : public GridOnForm, public testing::WithParamInterface<bool> {};

TEST_P(ClearOutOfViewTest, AHiddenNodesRowKeepsTheRowsUnderItWithinReach)
{
    const bool all = GetParam();
    FillInShape(*grid, TGridShape::ContractedNode);
    // The node stands on real row 2, contracted over real rows 3 and 4.
    ASSERT_TRUE(grid->IsNode(2));
    grid->HideRow(2);
    if (all)
        grid->ClearAll();
    else
        grid->Clear();
    grid->UnHideRow(2);

    ASSERT_TRUE(grid->IsNode(2)) << "the node's row came back without its node";
    grid->ExpandNode(2);
    EXPECT_EQ(grid->RowCount(), grid->TotalRowCount()) << "rows stay out of view under no node";
    for (const int r : {2, 3, 4}) EXPECT_EQ(grid->Cells(2, r), all ? "" : ShapedCellText(2, r)) << "row " << r;
    EXPECT_EQ(grid->Cells(2, 5), "") << "a row in view";
}

INSTANTIATE_TEST_SUITE_P(ClearOrClearAll, ClearOutOfViewTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) { return Info.param ? "ClearAll" : "Clear"; });

} // namespace
