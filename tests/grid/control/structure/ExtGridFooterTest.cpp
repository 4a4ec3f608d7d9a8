/*
 * Tests of footer calculations on a grid with hidden rows. They cover each calculation type with
 * and without hidden rows, the settings that stop calculation, unreadable cells, rows added next
 * to the footer, the footer following the row count, and the footer's height. SetUp makes thirteen
 * rows and hides three, so Footer() is display row 9.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../GridOnForm.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/CellProperties.h"

namespace {

// One fixed row, eleven data rows holding 1 to 11 (three of them, 2 to 4, hidden) and the
// footer row: ten rows are shown.
class ExtGridFooterTest : public GridOnForm {
protected:
    static constexpr int kCol = 1;

    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetRowCount(13);
        for (int r = 1; r <= 11; ++r)
            grid->SetCells(kCol, r, std::to_string(r));
        grid->HideRows(2, 4);
        grid->FloatingFooter()->SetVisible(true);
    }
    int Footer() const { return grid->RowCount() - 1; }
};

TEST_F(ExtGridFooterTest, FooterCellsShowTheirColumnsCalculation)
{
    // After three of thirteen rows are hidden, RowCount reports the ten shown.
    ASSERT_EQ(grid->RowCount(), 10);
    // All values 1 to 11 sum to 66; the shown rows 1 and 5 to 11 sum to 57, and 57 / 8 = 7.125
    // prints as "7.12". acCUSTOM takes the footer row passed to OnCalcFooter: 12 when hidden rows
    // count, 9 among shown rows. acNONE and acSPREAD write nothing.
    const struct {
        TColumnCalcType calc;
        bool hiddenToo;
        const char* expected;
    } cases[] = {
        {acCOUNT, true, "11"},       {acCOUNT, false, "8"},       {acSUM, true, "66.00"},
        {acSUM, false, "57.00"},     {acAVG, true, "6.00"},       {acAVG, false, "7.12"},
        {acMIN, true, "1.00"},       {acMAX, true, "11.00"},      {acMAX, false, "11.00"},
        {acDISTINCT, true, "11.00"}, {acDISTINCT, false, "8.00"}, {acSTDDEV, true, "3.16"},
        {acSTDDEV, false, "2.98"},   {acCUSTOM, true, "row 12"},  {acCUSTOM, false, "row 9"},
        {acNONE, true, "left"},      {acSPREAD, true, "left"},
    };
    grid->OnCalcFooter = [](TObject*, int, int ARow, std::string& Value) {
        Value = "row " + std::to_string(ARow);
    };
    for (const auto& c : cases) {
        // The footer is reset to "left" in every case so that a type which writes nothing shows
        // through.
        grid->SetCells(kCol, Footer(), "left");
        grid->GetCellProperties(kCol, Footer())->CalcType = c.calc;
        grid->FloatingFooter()->CalculateHiddenRows = c.hiddenToo;
        grid->CalcFooter(-1);
        EXPECT_EQ(grid->Cells(kCol, Footer()), c.expected)
            << c.calc << (c.hiddenToo ? " with hidden rows" : "");
    }
}

TEST_F(ExtGridFooterTest, NothingIsCalculatedWithoutAShownFixedFooterRowOrWhenDisabled)
{
    grid->GetCellProperties(kCol, Footer())->CalcType = acCOUNT;
    const struct {
        const char* what;
        bool visible;
        TFooterStyle style;
        bool enabled;
    } cases[] = {
        {"footer hidden", false, fsFixedLastRow, true},
        {"footer in a panel", true, fsColumnPreview, true},
        {"calculation off", true, fsFixedLastRow, false},
    };
    // Each case blocks calculation on its own, so the footer keeps its text every time.
    for (const auto& c : cases) {
        grid->SetCells(kCol, Footer(), "left");
        grid->FloatingFooter()->SetVisible(c.visible);
        grid->FloatingFooter()->SetFooterStyle(c.style);
        grid->FloatingFooter()->EnableCalculation = c.enabled;
        grid->CalcFooter(kCol);
        EXPECT_EQ(grid->Cells(kCol, Footer()), "left") << c.what;
    }
}

// A column whose first row holds no number keeps its footer; the rows after skip such cells.
TEST_F(ExtGridFooterTest, UnreadableCellsAreSkippedOrLeaveTheFooterAlone)
{
    grid->FloatingFooter()->CalculateHiddenRows = false;
    // Display row 5 is real row 8, because real rows 2 to 4 are hidden, so the sum drops from 57
    // to 49.
    grid->SetCells(kCol, 5, "1.2.3");
    grid->GetCellProperties(kCol, Footer())->CalcType = acSUM;
    grid->CalcFooter(kCol);
    EXPECT_EQ(grid->Cells(kCol, Footer()), "49.00");
    grid->SetCells(kCol, 1, "1.2.3");
    grid->SetCells(kCol, Footer(), "left");
    grid->GetCellProperties(kCol, Footer())->CalcType = acMIN;
    grid->CalcFooter(kCol);
    EXPECT_EQ(grid->Cells(kCol, Footer()), "left");
}

// Rows added to a grid with a footer go above it.
TEST_F(ExtGridFooterTest, AddedRowsGoAboveTheFooterRow)
{
    grid->SetCells(kCol, Footer(), "footer");
    grid->AddRow();
    // InsertRows at RowCount, past the footer, still places the row above it. That gives 10 + 2 =
    // 12 rows with the footer at row 11.
    grid->InsertRows(grid->RowCount(), 1);
    EXPECT_EQ(grid->RowCount(), 12);
    EXPECT_EQ(grid->Cells(kCol, 11), "footer");
    EXPECT_EQ(grid->Cells(kCol, 10), "");
}


// A new row count keeps the footer row last and recalculates it.
TEST_F(ExtGridFooterTest, FooterRowFollowsTheRowCount)
{
    grid->FloatingFooter()->CalculateHiddenRows = false;
    grid->GetCellProperties(kCol, Footer())->CalcType = acSUM;
    grid->CalcFooter(kCol);
    const struct {
        int rowCount;
        const char* footer;
    } cases[] = {{12, "57.00"}, {8, "36.00"}};
    for (const auto& c : cases) {
        // At 12 rows the two new rows are empty and the sum stays 57. At 8 rows, shown data rows 1
        // to 6 are real rows 1 and 5 to 9: 1+5+6+7+8+9 = 36.
        grid->SetRowCount(c.rowCount);
        EXPECT_EQ(grid->Cells(kCol, Footer()), c.footer) << c.rowCount;
        // The footer's cell properties move with its row, so the acSUM setting survives each new
        // count.
        ASSERT_NE(grid->FindCellProperties(kCol, Footer()), nullptr);
        EXPECT_EQ(grid->FindCellProperties(kCol, Footer())->CalcType, acSUM) << c.rowCount;
    }
    EXPECT_EQ(grid->Cells(kCol, 9), "");
}

TEST_F(ExtGridFooterTest, FooterIsAsHighAsADefaultRow)
{
    // The footer's height follows the default row height.
    grid->SetDefaultRowHeight(31);
    EXPECT_EQ(grid->FloatingFooter()->Height(), 31);
}

} // namespace
