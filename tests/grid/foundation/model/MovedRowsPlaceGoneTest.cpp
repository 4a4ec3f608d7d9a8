#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../OwnRowDrag.h"
#include "platform/ui/Input.h"

// Rows dragged whole past one row, which the program then removes: the history's place for
// them, the row they stood before or were dropped before, goes to the next row that stays,
// and never to one of the moved rows, before which they cannot go. After the program swapped
// one of them away meanwhile, Ctrl+Z (or Ctrl+Y) still brings them together where they stood
// before the drag (after it), the removed row alone missing.

namespace {

using MovedRowsPlaceGoneTest = OwnRowDragTest;

// The order of the stored rows, by the rows the grid was filled with, without the row Gone.
std::vector<int> Without(std::vector<int> Order, int Gone)
{
    std::erase(Order, Gone);
    return Order;
}

// The first of five normal display rows, none of them a node's, one after the other; -1
// where the shape shows none such.
int FiveRowsWithoutANode(const TExtStringGrid& Grid)
{
    int run = 0;
    for (int d = Grid.FixedRows(); d <= Grid.LastNormalRow(); ++d) {
        run = Grid.IsNode(d) ? 0 : run + 1;
        if (run == 5) return d - 4;
    }
    return -1;
}

TEST_P(MovedRowsPlaceGoneTest, TheMovedRowsGoBackTogetherBeforeTheNextRowThatStayed)
{
    // Display rows from the first of five: the rows top..bottom are dragged onto the row
    // onto; then, after Ctrl+Z when the case checks Ctrl+Y, the row just below the first goes,
    // and the first and the row now below it, the first moved one, are swapped.
    const struct {
        const char* how;
        int top, bottom, onto;
        bool redo;
    } cases[] = {
        {"two rows dragged down past one: Ctrl+Z", 1, 2, 4, false},
        {"two rows dragged up past one: Ctrl+Z, then Ctrl+Y", 2, 3, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        const int first = FiveRowsWithoutANode(*grid);
        if (first < 0) GTEST_SKIP() << "the shape shows no five normal rows without a node";
        const int pressCol = grid->FixedCols();
        const std::vector<int> beforeDrag = StoredRowOrder(*grid);

        grid->SetSelection({grid->FixedCols(), first + c.top, grid->ColCount() - 1, first + c.bottom});
        drop.Drag(*grid, {pressCol, first + c.top}, *grid, {pressCol, first + c.onto});
        const std::vector<int> afterDrag = StoredRowOrder(*grid);
        ASSERT_NE(afterDrag, beforeDrag) << "the rows moved";
        grid->SetFocus();
        if (c.redo) SendKey('Z', TShiftState{ssCtrl});

        const int gone = StoredRowOrder(*grid)[static_cast<size_t>(grid->RealRowIndex(first + 1))];
        grid->RemoveRows(first + 1, 1);
        grid->SwapRows(first, first + 1);
        SendKey(c.redo ? 'Y' : 'Z', TShiftState{ssCtrl});
        EXPECT_EQ(StoredRowOrder(*grid), Without(c.redo ? afterDrag : beforeDrag, gone));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MovedRowsPlaceGoneTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
