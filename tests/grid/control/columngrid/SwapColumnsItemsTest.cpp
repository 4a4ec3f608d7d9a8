#include <gtest/gtest.h>

#include <string>

#include "../ColumnGridOnForm.h"
#include "../../MixedGridShapes.h"
#include "grid/control/columngrid/GridColumnCollection.h"
#include "grid/control/columngrid/GridColumnItem.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

// Swapping two columns of a column grid takes each column's settings with its data: a
// read-only column stays locked and a check-box column keeps its box and texts.

namespace {

class SwapColumnsItemsTest : public ColumnGridOnForm {
protected:
    void SetUp() override
    {
        ColumnGridOnForm::SetUp();
        SetBeeper([] {});
        FillInShape(*grid, TGridShape::Plain);
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_F(SwapColumnsItemsTest, ALockedColumnAndACheckBoxColumnKeepTheirSettingsWithTheirData)
{
    grid->Columns()->Items(2)->ReadOnly = true;
    grid->Columns()->Items(3)->SetEditor(edDataCheckBox);
    for (int r = 1; r < grid->RowCount(); ++r) grid->SetCells(3, r, "N");

    grid->SwapColumns(2, 3);
    EXPECT_TRUE(grid->Columns()->Items(3)->ReadOnly);
    EXPECT_EQ(grid->Columns()->Items(2)->Editor(), edDataCheckBox);
    TStoredCells expected = StoredCellsOf(*grid);
    ASSERT_EQ(expected[5][3], "2,5");
    ASSERT_EQ(expected[5][2], "N");

    // The locked data takes no typing where it went.
    grid->FocusCell(grid->DisplColIndex(3), 5);
    SendText("x");
    SendKey(VK_RETURN);
    ExpectStoredCellsAre(*grid, expected, "typing on the locked data");

    // Space checks the box of the check-box data where it went.
    grid->FocusCell(grid->DisplColIndex(2), 6);
    SendKey(VK_SPACE);
    expected[6][2] = "Y";
    ExpectStoredCellsAre(*grid, expected, "Space on the check-box data");
}

} // namespace
