#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../OwnRowDrag.h"
#include "platform/ui/Input.h"

// Whole rows dragged within their grid into new rows move as rows: every stored cell of
// theirs, shown or not, and the locks of their cells go along, and the move is one step of
// the history that Ctrl+Z takes back and Ctrl+Y makes again.

namespace {

// A locked cell, by its real column and stored row.
using TLocks = std::set<std::pair<int, int>>;

class OwnGridRowMoveUndoTest : public OwnRowDragTest {
protected:
    // The locks of the cells of the shown rows.
    TLocks ShownLocks() const
    {
        TLocks locks;
        for (int d = 0; d < grid->RowCount(); ++d)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                if (grid->ReadOnly(c, d)) locks.emplace(c, grid->RealRowIndex(d));
        return locks;
    }
};

TEST_P(OwnGridRowMoveUndoTest, DraggedRowsMoveWholeAndCtrlZTakesTheMoveBack)
{
    const int first = grid->FixedRows(), last = grid->LastNormalRow();
    if (last - first < 2) GTEST_SKIP() << "the shape shows fewer than three normal rows";
    const int pressCol = grid->FixedCols();
    const struct {
        const char* how;
        int top, bottom, onto;
    } cases[] = {
        {"two rows down before the last normal row", first, first + 1, last},
        {"two rows up before the first normal row", last - 1, last, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        // The dragged rows' last shown cell is locked; the drag presses elsewhere.
        const int lockedCol = grid->RealColIndex(grid->ColCount() - 1);
        grid->SetReadOnly(lockedCol, c.top, true);
        const TStoredCells before = StoredCellsOf(*grid);
        const TLocks locksBefore = ShownLocks();
        std::vector<int> moved;
        for (int r = grid->RealRowIndex(c.top); r < grid->RealRowIndex(c.bottom + 1); ++r) moved.push_back(r);
        const std::vector<int> newOfOld =
            PlacesAfterRowMove(grid->TotalRowCount(), moved, grid->RealRowIndex(c.onto));
        TStoredCells after(before.size());
        TLocks locksAfter;
        for (size_t r = 0; r < before.size(); ++r) after[static_cast<size_t>(newOfOld[r])] = before[r];
        for (const auto& [col, row] : locksBefore) locksAfter.emplace(col, newOfOld[static_cast<size_t>(row)]);

        grid->SetSelection({grid->FixedCols(), c.top, grid->ColCount() - 1, c.bottom});
        drop.Drag(*grid, {pressCol, c.top}, *grid, {pressCol, c.onto});
        ExpectStoredCellsAre(*grid, after, "the rows moved");
        EXPECT_EQ(ShownLocks(), locksAfter) << "the locks went with their rows";

        grid->SetFocus();
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "Ctrl+Z");
        EXPECT_EQ(ShownLocks(), locksBefore) << "the locks came back with their rows";

        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, after, "Ctrl+Y");
        EXPECT_EQ(ShownLocks(), locksAfter) << "the locks moved again with their rows";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnGridRowMoveUndoTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
