#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../DropOnPoint.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"

// A drag that moves cells within their own grid loses nothing: the cells the drop lands on
// keep what it brought, also where they overlap the place the cells came from, and whole
// rows take every stored cell of theirs along, shown or not.

namespace {

class OwnGridMoveTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        DragWithinOwnGrid(form, *grid, TGridOptions{goRangeSelect});
    }
    // The stored cell shown at a display place.
    std::string& StoredAt(TStoredCells& Cells, int DisplCol, int DisplRow) const
    {
        return Cells[static_cast<size_t>(grid->RealRowIndex(DisplRow))][static_cast<size_t>(grid->RealColIndex(DisplCol))];
    }
    TDropOnPoint drop;
};

// A block of two by two cells moved one column to the right, onto itself.
TEST_P(OwnGridMoveTest, ABlockMovedOntoItselfKeepsTheTextsThatLandOnTheOverlap)
{
    const TPoint at = DisplayCellShowing(*grid, "2,5");
    if (at.X < 0 || at.Y + 1 > grid->LastNormalRow() || at.X + 2 >= grid->ColCount())
        GTEST_SKIP() << "the shape shows no block at 2,5";
    TStoredCells expected = StoredCellsOf(*grid);
    TStoredCells before = expected;
    for (int r = at.Y; r <= at.Y + 1; ++r) {
        StoredAt(expected, at.X, r) = "";
        for (int c = at.X; c <= at.X + 1; ++c) StoredAt(expected, c + 1, r) = StoredAt(before, c, r);
    }
    grid->SetSelection({at.X, at.Y, at.X + 1, at.Y + 1});
    drop.Drag(*grid, at, *grid, {at.X + 1, at.Y});
    ExpectStoredCellsAre(*grid, expected, "the block moved one column right");
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnGridMoveTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// Whole rows moved in a grid of rows "c,r" with a hidden column: every row keeps all of its
// cells, and no dragged row is lost or doubled.
class OwnGridRowMoveTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::HiddenColumnLeft);
        DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
        grid->DragDropSettings()->OleRemoveRows = true;
    }
    TDropOnPoint drop;
};

TEST_F(OwnGridRowMoveTest, RowsMovedByDragLoseNoRowAndTakeTheirHiddenCellsAlong)
{
    const struct {
        const char* how;
        bool insert;
        int top, bottom, onto;
        std::vector<int> rows; // the original rows, in order, after the move
    } cases[] = {
        // Rows 2 to 4 inserted before row 3, which is among them: they stay where they were.
        {"one row down over themselves, with OleInsertRows", true, 2, 4, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // Written over rows 3 to 5: row 5 is written over, and the dragged rows stand one lower.
        {"one row down over themselves, without OleInsertRows", false, 2, 4, 3, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {"inserted below", true, 5, 6, 9, {0, 1, 2, 3, 4, 7, 8, 5, 6, 9, 10, 11}},
        {"written over rows below", false, 5, 6, 8, {0, 1, 2, 3, 4, 7, 5, 6, 10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        grid->DragDropSettings()->OleInsertRows = c.insert;
        grid->SetSelection({grid->FixedCols(), c.top, grid->ColCount() - 1, c.bottom});
        drop.Drag(*grid, {2, c.top}, *grid, {2, c.onto});
        EXPECT_EQ(StoredRowOrder(*grid), c.rows) << "every row whole, the hidden column's cell too";
        ExpectRowsConsistent(*grid, "rows moved");
    }
}

} // namespace
