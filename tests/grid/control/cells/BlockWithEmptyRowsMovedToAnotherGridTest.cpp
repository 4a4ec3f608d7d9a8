#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TwoPlainGridsOnForm.h"
#include "grid/foundation/model/Navigation.h"

// A block of one column with an empty cell, dragged into another grid: the text it travels as
// holds an empty line for that cell, which is a row of the block like any other. Where the
// block's rows do not all fit above the end of the target, the move is refused whole; where
// they fit, every row lands and the source is emptied.

namespace {

class BlockWithEmptyRowsMovedToAnotherGridTest : public TwoPlainGridsOnForm {
protected:
    void SetUp() override
    {
        TwoPlainGridsOnForm::SetUp();
        // The target's last row is its edge: a paste does not grow it.
        target->Navigation()->AllowClipboardRowGrow = false;
    }
};

TEST_F(BlockWithEmptyRowsMovedToAnotherGridTest, TheBlockLandsWithAllItsRowsOrIsRefusedWhole)
{
    const struct {
        const char* how;
        int emptyRow; // the source row of column 2 emptied before the drag
        int ontoRow;  // the target row the block's top lands on
        bool lands;
    } cases[] = {
        {"empty middle row, two rows left below the drop", 3, 10, false},
        {"empty first row, two rows left below the drop", 2, 10, false},
        {"empty middle row, three rows left below the drop", 3, 9, true},
        {"empty first row, three rows left below the drop", 2, 9, true},
        {"empty last row, two rows left below the drop", 4, 10, false},
        {"empty last row, three rows left below the drop", 4, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Renew();
        grid->SetCells(2, c.emptyRow, "");
        TStoredCells source = StoredCellsOf(*grid), onto = StoredCellsOf(*target);
        grid->SetSelection({2, 2, 2, 4});
        drop.Drag(*grid, {2, 2}, *target, {2, c.ontoRow});
        if (c.lands)
            for (int r = 2; r <= 4; ++r) {
                onto[static_cast<size_t>(c.ontoRow + r - 2)][2] = source[static_cast<size_t>(r)][2];
                source[static_cast<size_t>(r)][2].clear();
            }
        ExpectStoredCellsAre(*grid, source, "the source");
        ExpectStoredCellsAre(*target, onto, "the target");
    }
}

} // namespace
