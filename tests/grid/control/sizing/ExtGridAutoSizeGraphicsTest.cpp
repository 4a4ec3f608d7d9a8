/*
 * Tests that automatic sizing leaves room for a cell's graphic: beside the text when a column is
 * sized, and under the text when a row is sized. The fixture sets up a 4x4 grid with text in two
 * cells of row 1. The tests then add a button or check box and compare the auto-sized widths and
 * heights with the measured text and graphic sizes.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"

namespace {

// Automatic sizing leaves room for a cell's graphic beside (columns) and above (rows) its text.
class ExtGridAutoSizeGraphicsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(4);
        grid->SetCells(1, 1, "text");
        grid->SetCells(2, 1, "text");
    }
};

TEST_F(ExtGridAutoSizeGraphicsTest, ColumnsAndRowsMakeRoomForTheGraphic)
{
    grid->AutoSizeCol(2);
    const int textOnly = grid->ColWidths(2);
    // A button aligned left and at the top sits beside the text, so the column grows by exactly
    // the graphic's reported width, which is at least the 40-pixel button.
    grid->AddButton(2, 1, 40, 30, "b", haLeft, vaTop);
    grid->AutoSizeCol(2);
    EXPECT_EQ(grid->ColWidths(2), textOnly + grid->GetCellGraphicSize(2, 1).X);
    EXPECT_GE(grid->ColWidths(2), textOnly + 40);

    // With vaUnderText the graphic is stacked below the text, so the row height is the text height
    // plus the graphic height plus a fixed 2 * 2 + 2 = 6 pixels.
    grid->AddButton(1, 2, 40, 30, "b", haLeft, vaUnderText);
    grid->SetCells(1, 2, "text");
    grid->AutoSizeRow(2);
    EXPECT_EQ(grid->RowHeights(2), grid->GetCellTextSize(1, 2, false, false).cy +
                                       grid->GetCellGraphicSize(1, 2).Y + 2 * 2 + 2);
    EXPECT_GE(grid->RowHeights(2), 30);
}

TEST_F(ExtGridAutoSizeGraphicsTest, ACheckBoxCellIsOneDefaultRowHigh)
{
    // A check box cell sizes its row to at least the default height of 40. Once the check box is
    // removed, the text-only row shrinks below that.
    grid->SetDefaultRowHeight(40);
    grid->AddCheckBox(1, 2, true, false);
    grid->AutoSizeRow(2);
    EXPECT_GE(grid->RowHeights(2), 40);
    grid->RemoveCheckBox(1, 2);
    grid->AutoSizeRow(2);
    EXPECT_LT(grid->RowHeights(2), 40);
}

} // namespace
