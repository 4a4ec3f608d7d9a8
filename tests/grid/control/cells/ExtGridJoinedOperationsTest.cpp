/*
 * Tests of grid operations that involve several parts together: the footer panel driven by the
 * floating footer, clearing and removing by selection, merging columns, colouring ranges, row
 * flags that move with removed rows, combo indexes filled by an event, and footer sums over
 * contracted nodes. The fixture fills every cell with its own coordinates, so the texts show where
 * cells moved or what was cleared. Row reads back a whole row. Tests that loop over cases rebuild
 * the columns or rows and refill the coordinates first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/panels/FooterPanel.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MouseActions.h"

namespace {

// Five columns, one fixed row and column, eight rows; cell (c, r) reads "c,r".
class ExtGridJoinedOperationsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(5);
        grid->SetRowCount(8);
        FillCoordinates();
    }
    std::vector<std::string> Row(int ARow) const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < grid->ColCount(); ++c)
            texts.push_back(grid->Cells(c, ARow));
        return texts;
    }
};

// The panel starts hidden. While visible, it is one pixel shorter than the footer height, for
// example 22 gives 21. When hidden, its height is 0, and showing it again restores 29. The hint
// setting is passed on to the panel.
TEST_F(ExtGridJoinedOperationsTest, TheFooterPanelFollowsTheFloatingFootersVisibilityAndHeight)
{
    TFooterPanel* panel = grid->FooterPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Visible());
    const struct {
        bool visible;
        int height, panelHeight;
    } cases[] = {{true, 22, 21}, {true, 30, 29}, {false, 30, 0}, {true, 30, 29}};
    for (const auto& c : cases) {
        grid->FloatingFooter()->SetHeight(c.height);
        grid->FloatingFooter()->SetVisible(c.visible);
        EXPECT_EQ(panel->Visible(), c.visible) << "height " << c.height;
        EXPECT_EQ(panel->Height(), c.panelHeight) << "height " << c.height;
    }
    grid->FloatingFooter()->SetShowHint(true);
    EXPECT_TRUE(panel->ShowHint());
}

TEST_F(ExtGridJoinedOperationsTest, ClearingTheSelectionDropsTheCellsColoursToo)
{
    // Cell (4,5) lies outside the selection that gets cleared, so it keeps both its text and its
    // colour.
    grid->SetColors(2, 3, clRed);
    grid->SetColors(4, 5, clBlue);
    grid->SetSelection({2, 3, 3, 4});
    grid->ClearSelection();
    EXPECT_EQ(grid->Cells(2, 3), "");
    EXPECT_EQ(grid->Cells(3, 4), "");
    EXPECT_NE(grid->Colors(2, 3), clRed);
    EXPECT_EQ(grid->Cells(4, 5), "4,5");
    EXPECT_EQ(grid->Colors(4, 5), clBlue);
}

// The header, a fixed row, keeps its texts.
TEST_F(ExtGridJoinedOperationsTest, ClearingDisjunctlySelectedColumnsEmptiesTheirNormalRows)
{
    // Columns 1 and 3 are selected apart from each other. Clearing empties every normal row of
    // each, rows 1 through 7.
    grid->MouseActions()->SetDisjunctColSelect(true);
    grid->SetColSelect(1, true);
    grid->SetColSelect(3, true);
    grid->ClearSelection();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"0,0", "1,0", "2,0", "3,0", "4,0"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"0,1", "", "2,1", "", "4,1"}));
    EXPECT_EQ(Row(7), (std::vector<std::string>{"0,7", "", "2,7", "", "4,7"}));
}

TEST_F(ExtGridJoinedOperationsTest, ColumnsGoBySelection)
{
    const struct {
        bool selected;
        std::vector<std::string> headers;
    } cases[] = {{true, {"0,0", "1,0", "4,0"}}, {false, {"0,0", "2,0", "3,0"}}};
    for (const auto& c : cases) {
        // The previous case removed columns, so each case restores five columns and their
        // coordinates before selecting columns 2–3.
        grid->SetColCount(5);
        FillCoordinates();
        grid->SetSelection({2, 1, 3, 2});
        // Removing the selected columns leaves 0, 1 and 4. Removing the unselected ones drops
        // normal columns 1 and 4 but keeps fixed column 0.
        c.selected ? grid->RemoveSelectedCols() : grid->RemoveUnSelectedCols();
        EXPECT_EQ(Row(0), c.headers) << (c.selected ? "selected" : "unselected");
    }
}

TEST_F(ExtGridJoinedOperationsTest, DisjunctlySelectedColumnsAreRemovedWithTheirFlags)
{
    grid->MouseActions()->SetDisjunctColSelect(true);
    grid->SetColSelect(1, true);
    grid->SetColSelect(3, true);
    grid->RemoveSelectedCols();
    EXPECT_EQ(Row(0), (std::vector<std::string>{"0,0", "2,0", "4,0"}));
    // After columns 1 and 3 are removed, no remaining column is still flagged as selected.
    for (int c = 0; c < grid->ColCount(); ++c)
        EXPECT_FALSE(grid->ColSelect(c)) << "column " << c;
}

TEST_F(ExtGridJoinedOperationsTest, MergeColsJoinsTheTextsTrimmedAndRemovesTheSecondColumn)
{
    grid->SetCells(1, 1, " a");
    grid->SetCells(3, 1, "");
    grid->SetCells(1, 2, "b");
    grid->SetCells(3, 2, "c ");
    // Column 3's text is appended to column 1 with the separator, and the result is trimmed: " a"
    // + " - " + "" gives "a -". Column 3 is then removed, so the old column 4 moves to index 3.
    grid->MergeCols(1, 3, " - ");
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->Cells(1, 0), "1,0"); // fixed rows stay
    EXPECT_EQ(grid->Cells(1, 1), "a -");
    EXPECT_EQ(grid->Cells(1, 2), "b - c");
    EXPECT_EQ(grid->Cells(3, 2), "4,2");
}

TEST_F(ExtGridJoinedOperationsTest, ColorRectColoursTheRangeAndLeavesAReversedOneAlone)
{
    // The arguments are left, top, right and bottom, so columns 1–2 of rows 2–3 turn red.
    grid->ColorRect(1, 2, 2, 3, clRed);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c <= 3; ++c)
            EXPECT_EQ(grid->Colors(c, r) == clRed, c >= 1 && c <= 2 && r >= 2 && r <= 3) << c << "," << r;
    // A range whose top row lies below its bottom row colours nothing.
    grid->ColorRect(1, 6, 2, 5, clBlue);
    EXPECT_NE(grid->Colors(1, 5), clBlue);
    EXPECT_NE(grid->Colors(1, 6), clBlue);
}

TEST_F(ExtGridJoinedOperationsTest, RemovedRowsTakeTheirFlagsAlong)
{
    const struct {
        const char* how;
        std::function<void()> remove;
    } cases[] = {{"normal row", [&] { grid->RemoveNormalRow(3); }},
                 {"selected row", [&] {
                      grid->SetSelection({1, 3, 1, 3});
                      grid->RemoveSelectedRows();
                  }}};
    for (const auto& c : cases) {
        // Each case restores eight rows and their coordinates before marking rows 4–6.
        grid->SetRowCount(8);
        FillCoordinates();
        grid->SetRowModified(4, false);
        grid->SetRowModified(5, true);
        grid->SetRowEnabled(5, true);
        grid->SetRowEnabled(6, false);
        // Removing row 3 shifts the rows below it up by one, flags included. Row 5's modified flag
        // moves to row 4 and row 6's disabled flag moves to row 5.
        c.remove();
        EXPECT_EQ(grid->Cells(1, 3), "1,4") << c.how;
        EXPECT_TRUE(grid->RowModified(4)) << c.how;
        EXPECT_FALSE(grid->RowEnabled(5)) << c.how;
        EXPECT_TRUE(grid->RowEnabled(6)) << c.how;
    }
}

TEST_F(ExtGridJoinedOperationsTest, TheComboIndexLetsTheApplicationFillTheListFirst)
{
    // ComboIndex and SetComboIndex first raise OnGetEditorProp, so this handler builds the list
    // for each column. In that list, item 2 is the column number.
    grid->OnGetEditorProp = [&](TObject*, int ACol, int, TEditLink*) {
        grid->ClearComboString();
        for (const std::string& s : {std::string("x"), std::string("y"), std::to_string(ACol)})
            grid->AddComboString(s);
    };
    grid->SetCells(2, 1, "2");
    EXPECT_EQ(grid->ComboIndex(2, 1), 2);
    // For column 3, item 2 is "3", so that is the text written into the cell.
    grid->SetComboIndex(3, 1, 2);
    EXPECT_EQ(grid->Cells(3, 1), "3");
}

TEST_F(ExtGridJoinedOperationsTest, ContractingAndExpandingANodeRecalculatesTheFooter)
{
    for (int r = 1; r < 7; ++r)
        grid->SetCells(1, r, "1");
    grid->FloatingFooter()->SetVisible(true);
    // Row 7 is the footer row that counts column 1. With CalculateHiddenRows off, rows hidden by a
    // contracted node are left out of the count.
    grid->FloatingFooter()->CalculateHiddenRows = false;
    grid->GetCellProperties(1, 7)->CalcType = acCOUNT;
    grid->AddNode(1, 3);
    const struct {
        bool contract;
        const char* count;
    } cases[] = {{true, "4"}, {false, "6"}};
    for (const auto& c : cases) {
        c.contract ? grid->ContractNode(1) : grid->ExpandNode(1);
        // The footer is read from the last row, whatever the row count is after contracting.
        // Contracting leaves four of the six counted rows, and expanding restores all six.
        EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), c.count) << (c.contract ? "contracted" : "expanded");
    }
}

} // namespace
