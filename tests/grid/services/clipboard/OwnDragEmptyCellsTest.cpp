#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../DropOnPoint.h"
#include "../../MixedGridShapes.h"

// A block dragged within its own grid moves whole, its empty cells too: the last cell of a
// line and a line of empty cells are cells of the block, which the drop writes as it writes
// the others, where a text from another program would count neither.

namespace {

class OwnDragEmptyCellsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::HiddenColumnLeft);
        DragWithinOwnGrid(form, *grid, TGridOptions{goRangeSelect});
    }
    TDropOnPoint drop;
};

TEST_F(OwnDragEmptyCellsTest, TheBlocksEmptyCellsLandAsTheOthers)
{
    // Display places: column 1 shows real column 2, column 2 real column 3.
    const struct {
        const char* how;
        std::vector<std::pair<int, int>> emptied; // real column, row, emptied before the drag
        TGridRect block;
        TPoint onto;
    } cases[] = {
        {"one line ending in an empty cell", {{3, 2}}, {1, 2, 2, 2}, {1, 6}},
        // Moved one row up, onto itself: its last line lands on a cell it came from.
        {"one column with an empty line between", {{2, 3}}, {1, 2, 1, 4}, {1, 1}},
        {"one column ending in an empty line", {{2, 4}}, {1, 2, 1, 4}, {2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        for (const auto& [col, row] : c.emptied) grid->SetCells(col, row, "");
        TStoredCells expected = StoredCellsOf(*grid);
        const TStoredCells before = expected;
        for (int r = c.block.Top; r <= c.block.Bottom; ++r)
            for (int d = c.block.Left; d <= c.block.Right; ++d)
                expected[static_cast<size_t>(r)][static_cast<size_t>(grid->RealColIndex(d))] = "";
        for (int r = c.block.Top; r <= c.block.Bottom; ++r)
            for (int d = c.block.Left; d <= c.block.Right; ++d) {
                const int to = grid->RealColIndex(d - c.block.Left + c.onto.X);
                expected[static_cast<size_t>(r - c.block.Top + c.onto.Y)][static_cast<size_t>(to)] =
                    before[static_cast<size_t>(r)][static_cast<size_t>(grid->RealColIndex(d))];
            }
        grid->SetSelection(c.block);
        drop.Drag(*grid, {c.block.Left, c.block.Top}, *grid, c.onto);
        ExpectStoredCellsAre(*grid, expected, c.how);
    }
}

} // namespace
