#include <gtest/gtest.h>

#include <string>

#include "../../GridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// Insert under a filter passes the rows again once the new row is in: where no row passes any
// longer, the grid took its header row for a normal one for a moment, and it is the header
// again with the new row below it; where rows pass that did not before, the text typed goes
// into the new row all the same.

namespace {

using InsertUnderFilterTest = GridOnForm;

TEST_F(InsertUnderFilterTest, TheHeaderRowStaysFixedWhenNoOtherRowPassesTheFilter)
{
    FillInShape(*grid, TGridShape::FilterActive);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowInsertRow = true;
    // The rows in view no longer pass the filter's condition on column 1.
    for (int r = 1; r < grid->RowCount(); ++r) grid->SetCells(1, r, "x");
    grid->SetFocus();
    StandOn(*grid, "2,5");

    SendKey(VK_INSERT);
    SendText("new");
    SendKey(VK_RETURN);

    EXPECT_EQ(grid->FixedRows(), 1);
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(2, 0), "2,0");
    EXPECT_EQ(grid->Cells(2, 1), "new");
}

// The filter's condition went with its column: passed again, every row is back in view, above
// the new row and below it.
TEST_F(InsertUnderFilterTest, TheTextTypedGoesIntoTheNewRowWhenRowsComeBackWithIt)
{
    FillInShape(*grid, TGridShape::FilterActive);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowInsertRow = true;
    grid->RemoveCols(1, 1);
    ASSERT_EQ(grid->Filter()->Count(), 0);
    grid->SetFocus();
    StandOn(*grid, "2,7");

    SendKey(VK_INSERT);
    SendText("new");
    SendKey(VK_RETURN);

    ASSERT_EQ(grid->RowCount(), ShapedGridRows + 1);
    for (int r = 0; r < grid->RowCount(); ++r) {
        const int shaped = r < 7 ? r : r - 1;
        EXPECT_EQ(grid->Cells(1, r), r == 7 ? "new" : ShapedCellText(2, shaped)) << "row " << r;
    }
}

} // namespace
