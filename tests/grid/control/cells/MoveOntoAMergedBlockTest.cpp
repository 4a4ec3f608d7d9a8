#include <gtest/gtest.h>

#include <string>

#include "../TwoPlainGridsOnForm.h"
#include "grid/foundation/model/Navigation.h"

// A block of cells moved from one grid onto another grid's merged block: a text that would
// land in a cell the block covers would be shown nowhere while its source is emptied, so
// such a move is refused whole and both grids keep every cell.

namespace {

class MoveOntoAMergedBlockTest : public TwoPlainGridsOnForm {
protected:
    void SetUp() override
    {
        TwoPlainGridsOnForm::SetUp();
        // Shown as "2,5" over display columns 2..3 and rows 5..6.
        target->MergeCells(2, 5, 2, 2);
    }
};

TEST_F(MoveOntoAMergedBlockTest, AMoveThatWouldFillACoveredCellIsRefusedWhole)
{
    const struct {
        const char* how;
        int left, top, right, bottom; // the dragged block of the source
        int ontoCol, ontoRow;         // where its top-left cell lands on the target
        bool cellFormat;
    } cases[] = {
        {"two by two onto the block's base, as text", 1, 2, 2, 3, 2, 5, false},
        {"two by two onto the block's base, in the grid's format", 1, 2, 2, 3, 2, 5, true},
        {"one row whose second cell lands on a covered cell", 1, 2, 2, 2, 1, 6, false},
        {"one row whose second cell lands on a covered cell, in the grid's format", 1, 2, 2, 2, 1, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Renew();
        grid->Navigation()->AllowFmtClipboard = c.cellFormat;
        const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
        grid->SetSelection({c.left, c.top, c.right, c.bottom});
        drop.Drag(*grid, {c.left, c.top}, *target, {c.ontoCol, c.ontoRow});
        ExpectStoredCellsAre(*grid, sourceBefore, "the source keeps every cell");
        ExpectStoredCellsAre(*target, targetBefore, "the target keeps every cell");
        EXPECT_EQ(target->Cells(2, 5), "2,5") << "the block shows its own text";
    }
}

// A row of two cells whose second lands on the block's base is shown where it lands.
TEST_F(MoveOntoAMergedBlockTest, CellsLandingOnTheBaseAreShownThere)
{
    grid->SetSelection({1, 2, 2, 2});
    drop.Drag(*grid, {1, 2}, *target, {1, 5});
    EXPECT_EQ(target->Cells(1, 5), "1,2");
    EXPECT_EQ(target->Cells(2, 5), "2,2");
    EXPECT_EQ(grid->Cells(1, 2), "");
    EXPECT_EQ(grid->Cells(2, 2), "");
}

} // namespace
