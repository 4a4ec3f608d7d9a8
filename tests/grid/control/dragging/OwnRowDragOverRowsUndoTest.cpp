#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "../../OwnRowDrag.h"
#include "platform/ui/Input.h"
#include "support/BoundedChild.h"

// Whole rows dragged within their grid onto other rows, with no new rows opened for them
// (OleInsertRows off), land over the rows they are dropped on and leave their own places:
// the drop and the rows it took are one step, which Ctrl+Z takes back whole and Ctrl+Y makes
// again.

namespace {

class OwnRowDragOverRowsUndoTest : public OwnRowDragTest {
protected:
    void SetUp() override
    {
        OwnRowDragTest::SetUp();
        grid->DragDropSettings()->OleInsertRows = false;
    }
};

TEST_P(OwnRowDragOverRowsUndoTest, CtrlZGivesBackTheRowsTheDragTookAndThoseItWroteOver)
{
    const int first = grid->FixedRows(), last = grid->LastNormalRow();
    if (last - first < 3) GTEST_SKIP() << "the shape shows fewer than four normal rows";
    const int pressCol = grid->FixedCols();
    const struct {
        const char* how;
        int top, onto; // two rows from top, dropped on onto and the row below
    } cases[] = {
        {"down onto the next two rows", first, first + 2},
        {"up onto the first two rows", last - 1, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        const TStoredCells before = StoredCellsOf(*grid);
        const std::vector<int> moved = {grid->RealRowIndex(c.top), grid->RealRowIndex(c.top + 1)};
        const std::vector<int> written = {grid->RealRowIndex(c.onto), grid->RealRowIndex(c.onto + 1)};
        // The rows dropped on take the dragged rows' every stored cell; the dragged rows go.
        TStoredCells after = before;
        for (size_t i = 0; i < 2; ++i)
            after[static_cast<size_t>(written[i])] = before[static_cast<size_t>(moved[i])];
        after.erase(after.begin() + moved[1]);
        after.erase(after.begin() + moved[0]);

        grid->SetSelection({grid->FixedCols(), c.top, grid->ColCount() - 1, c.top + 1});
        drop.Drag(*grid, {pressCol, c.top}, *grid, {pressCol, c.onto});
        ExpectStoredCellsAre(*grid, after, "the rows moved over two others");

        grid->SetFocus();
        ExpectUndoRedoUndo(*grid, before, after);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnRowDragOverRowsUndoTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// 4,000 of 40,000 rows dragged down over others and the drag undone: the rows leave in one
// pass and come back in one. One at a time, each would move every row below it.
using OwnRowDragOverManyRowsTest = GridOnForm;

TEST_F(OwnRowDragOverManyRowsTest, ManyRowsLeaveAndComeBackWithinBounds)
{
    DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
    grid->DragDropSettings()->OleRemoveRows = true;
    grid->DragDropSettings()->OleInsertRows = false;
    KeyedUndoHistory(form, *grid);
    constexpr int rows = 40000, moved = 4000, top = 1000, last = top + moved - 1, onto = last + 5;
    grid->SetColCount(3);
    grid->SetRowCount(rows);
    for (int r = 1; r < rows; ++r) grid->SetCells(1, r, std::to_string(r));
    grid->SetSelection({grid->FixedCols(), top, grid->ColCount() - 1, last});
    grid->SetTopRow(last - 2);
    TDropOnPoint drop;

    const std::clock_t start = std::clock();
    drop.Drag(*grid, {1, last}, *grid, {1, onto});
    const int after = grid->RowCount();
    const std::string landed = grid->Cells(1, onto - moved);
    grid->SetFocus();
    SendKey('Z', TShiftState{ssCtrl});
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    EXPECT_EQ(after, rows - moved);
    EXPECT_EQ(landed, std::to_string(top)) << "the first dragged row stands where it was dropped";
    EXPECT_EQ(grid->RowCount(), rows);
    for (const int r : {1, top, last, onto, onto + moved - 1, rows - 1}) EXPECT_EQ(grid->Cells(1, r), std::to_string(r));
    EXPECT_LT(seconds, 5.0 * kSanitizerSlowdown) << "seconds of processor time";
}

} // namespace
