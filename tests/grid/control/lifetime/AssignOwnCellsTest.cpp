/*
 * For each source shape, gives the target a merged block, a read-only lock and a check box over
 * plain "o" cells, assigns the source, and checks that the stored cells equal the source's and
 * that no cell keeps any of those marks. It then types into the cell that was locked to see that
 * it takes text. The beep is silenced for the test and reset afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

// Assign copies the source's cells; the target's own merged blocks, locks and check boxes
// were made for its old cells and do not stay over the copied ones.

namespace {

class AssignOwnCellsTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // A no-op beeper keeps refused keys silent; TearDown resets it with nullptr.
        SetBeeper([] {});
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_P(AssignOwnCellsTest, TheTargetsBlocksLocksAndCheckBoxesDoNotStayOverTheCopiedCells)
{
    TExtStringGrid source(&form);
    GetParam().Make(source);
    // Eight rows of six "o" texts give the target's marks cells that differ from whatever the
    // source shape holds.
    FillPlain({{"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"},
               {"o", "o", "o", "o", "o", "o"}});
    grid->MergeCells(2, 2, 2, 2);
    grid->SetReadOnly(1, 4, true);
    grid->AddCheckBox(4, 5, true, false);

    grid->Assign(source);
    const TStoredCells expected = StoredCellsOf(source);
    ExpectStoredCellsAre(*grid, expected, "assigned");
    // Starts at column 1, past the fixed column.
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 1; c < grid->TotalColCount(); ++c) {
            SCOPED_TRACE("cell " + std::to_string(c) + "," + std::to_string(r));
            EXPECT_FALSE(grid->IsMergedCell(c, r));
            EXPECT_FALSE(grid->ReadOnly(c, r));
            EXPECT_FALSE(grid->HasCheckBox(c, r));
            EXPECT_EQ(grid->Cells(c, r), source.Cells(c, r)) << "every copied text shows";
        }

    // The cell the old lock stood on takes typing.
    grid->SetOptions(grid->Options() + goEditing);
    grid->SetFocus();
    // Guarded because some source shapes leave fewer rows or columns.
    if (grid->RowCount() > 4 && grid->ColCount() > 2) {
        grid->FocusCell(1, 4);
        SendText("t");
        SendKey(VK_RETURN);
        // RealColIndex turns display column 1 into the real column that stores the typed text,
        // since the shape may hide columns.
        EXPECT_EQ(grid->Cells(grid->RealColIndex(1), 4), "t");
    }
}

INSTANTIATE_TEST_SUITE_P(SourceShapes, AssignOwnCellsTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
