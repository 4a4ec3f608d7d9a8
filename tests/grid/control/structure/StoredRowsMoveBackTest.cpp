#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../OwnRowDrag.h"
#include "platform/ui/Input.h"

// Rows dragged whole within the grid go back by Ctrl+Z in stored rows, whatever was hidden
// since: rows of theirs out of view, or the row they stood before out of view, must not make
// the undo pass over its step.

namespace {

using StoredRowsMoveBackTest = OwnRowDragTest;

TEST_P(StoredRowsMoveBackTest, CtrlZMovesTheRowsBackWhateverWasHiddenSince)
{
    // The first two normal rows go before the shown row three below the first.
    enum class TRole { FirstMoved, SecondMoved, StoodBefore, DroppedBefore };
    const struct {
        const char* hidden;
        TRole role;
    } cases[] = {
        {"the first moved row", TRole::FirstMoved},
        {"the second moved row, so that they no longer stand together in view", TRole::SecondMoved},
        {"the row the moved rows stood before", TRole::StoodBefore},
        {"the row the moved rows were dropped before", TRole::DroppedBefore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        grid->SetParent(nullptr);
        SetUp();
        const int pressCol = grid->FixedCols(), top = grid->FixedRows(), onto = top + 3;
        if (onto > grid->LastNormalRow()) GTEST_SKIP() << "the shape shows too few normal rows";
        const TStoredCells before = StoredCellsOf(*grid);
        std::vector<int> moved;
        for (int r = grid->RealRowIndex(top); r < grid->RealRowIndex(top + 2); ++r) moved.push_back(r);
        const int roleRows[] = {grid->RealRowIndex(top), grid->RealRowIndex(top + 1), grid->RealRowIndex(top + 2),
                                grid->RealRowIndex(onto)};
        const int hidden = roleRows[static_cast<int>(c.role)];
        const std::vector<int> newOfOld = PlacesAfterRowMove(grid->TotalRowCount(), moved, grid->RealRowIndex(onto));

        grid->SetSelection({grid->FixedCols(), top, grid->ColCount() - 1, top + 1});
        drop.Drag(*grid, {pressCol, top}, *grid, {pressCol, onto});
        ASSERT_EQ(grid->Cells(0, grid->DisplRowIndex(newOfOld[static_cast<size_t>(moved.front())])), before[moved.front()][0])
            << "the rows moved";

        grid->HideRow(newOfOld[static_cast<size_t>(hidden)]);
        grid->SetFocus();
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "Ctrl+Z with a row hidden since the move");
        EXPECT_TRUE(grid->IsHiddenRow(hidden)) << "the hidden row went back with its rows";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoredRowsMoveBackTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
