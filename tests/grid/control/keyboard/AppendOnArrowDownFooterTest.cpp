#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

// Down on the last data row appends a row with AppendOnArrowDown; the fixed footers stay the
// grid's last rows, as a paste that grows the grid keeps them, and the footer keeps its texts.

namespace {

class AppendOnArrowDownFooterTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        GetParam().Make(*grid);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AppendOnArrowDown = true;
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_P(AppendOnArrowDownFooterTest, TheNewRowGoesAboveTheFooterAndTakesTheTyping)
{
    ASSERT_EQ(grid->FixedFooters, 1);
    const int lastData = grid->RowCount() - 2;
    const int col = grid->DisplColIndex(2);
    grid->FocusCell(col, lastData);
    TStoredCells expected = StoredCellsOf(*grid);
    // The footer is the last stored row; the new row comes in before it.
    std::vector<std::string> added(expected.back().size());
    added[2] = "x";
    expected.insert(expected.end() - 1, added);

    SendKey(VK_DOWN);
    EXPECT_EQ(grid->Row(), lastData + 1) << "the current cell is on the new row";
    EXPECT_EQ(grid->RowCount() - 1, lastData + 2) << "the footer is the last row";
    SendText("x");
    SendKey(VK_RETURN);
    ExpectStoredCellsAre(*grid, expected, "Down, x and Enter on the last data row");
    EXPECT_EQ(grid->Cells(2, grid->RowCount() - 1), "2,11") << "the footer keeps its texts";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AppendOnArrowDownFooterTest, testing::ValuesIn(ShapeCasesWithAFooter()), ShapeCaseParamName);

} // namespace
