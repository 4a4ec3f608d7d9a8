/*
 * Tests how a grid filled in a known shape keeps its rows when they are hidden in different
 * orders. Rows are hidden by contracted nodes, by hidden-row calls and by a row-list filter.
 * Further tests check that sorting, moving and check-box keys carry row state along. Helpers read
 * column 1, whose texts name each cell's real row, to compare the shown order with the expected
 * one. The last suite repeats a key test for every grid shape.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

namespace {

// Rows hidden for different reasons come back at their places whatever the order in
// which the reasons come and go.
class ExtGridRowSpaceTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::Plain);
    }
    std::vector<int> ShownRowNumbers() const
    {
        std::vector<int> rows;
        // Each text in column 1 reads "1," followed by the real row, so the number starts after
        // the first two characters.
        for (const std::string& text : ShownColumn(*grid, 1))
            rows.push_back(std::stoi(text.substr(2)));
        return rows;
    }
    void ExpectAllRowsShownInOrder(const std::string& Step)
    {
        EXPECT_EQ(ShownRowNumbers(), ShapedRowsExpected()) << Step;
        // No row may stay hidden once every reason for hiding it is undone.
        EXPECT_EQ(grid->NumHiddenRows(), 0) << Step;
    }
};

TEST_F(ExtGridRowSpaceTest, AFilterLevelInsideAnotherHidingComesBackAtItsRows)
{
    const struct {
        const char* name;
        std::function<void(TExtStringGrid&)> hide, showOther;
    } cases[] = {
        {"contracted node", [](TExtStringGrid& g) { g.AddNode(2, 3), g.ContractNode(2); },
         [](TExtStringGrid& g) { g.ExpandNode(2); }},
        {"hidden rows", [](TExtStringGrid& g) { g.HideRows(2, 3); }, [](TExtStringGrid& g) { g.UnHideRows(2, 3); }},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh grid: the current one is taken off its parent, and SetUp runs
        // again to fill a grid in the plain shape.
        grid->SetParent(nullptr);
        SetUp();
        c.hide(*grid);
        ExpectRowsConsistent(*grid, std::string(c.name) + ": hidden");
        // Display row 3 shows real row 5 once rows 2.. are out, row 3 otherwise.
        grid->HideRowList({3});
        ExpectRowsConsistent(*grid, std::string(c.name) + ": row list");
        c.showOther(*grid);
        ExpectRowsConsistent(*grid, std::string(c.name) + ": other rows shown");
        // While the filter still hides row 3, the stored rows are already back in their expected
        // order.
        EXPECT_EQ(StoredRowOrder(*grid), ShapedRowsExpected()) << c.name;
        // Once the other hiding is undone, the cell of real row 2 is shown on display row 2 again.
        EXPECT_EQ(DisplayCellShowing(*grid, "1,2").Y, 2) << c.name;
        grid->UnHideRowList();
        ExpectRowsConsistent(*grid, std::string(c.name) + ": row list undone");
        ExpectAllRowsShownInOrder(c.name);
    }
}

TEST_F(ExtGridRowSpaceTest, ANodeExpandedUnderAFilterLeavesTheFilteredRowsOut)
{
    grid->AddNode(2, 5);
    grid->HideRowList({4}); // real row 4, inside the node's span
    // Contracting and expanding the node must not bring back row 4, which the filter still hides;
    // an X of -1 means the cell is not shown.
    grid->ContractNode(2);
    grid->ExpandNode(2);
    ExpectRowsConsistent(*grid, "expanded");
    EXPECT_EQ(DisplayCellShowing(*grid, "1,4").X, -1) << "the filter's row stays out";
    grid->UnHideRowList();
    ExpectAllRowsShownInOrder("filter undone");
}

TEST_F(ExtGridRowSpaceTest, ASortCarriesEachRowsFlagsWithIt)
{
    for (int r = 1; r <= 10; ++r)
        grid->SetCells(1, r, std::string(1, static_cast<char>('a' + (10 - r))));
    grid->SetRowEnabled(2, false); // "i"
    grid->SetRowModified(3, true); // "h"
    grid->ShowModified()->Enabled = true;
    grid->Sort(1, sdAscending);
    ExpectRowsConsistent(*grid, "sorted");
    for (int r = 1; r <= 10; ++r) {
        // The ascending sort puts "i" at row 9 and "h" at row 8. The disabled and modified flags
        // must be found at those rows and nowhere else.
        EXPECT_EQ(grid->RowEnabled(r), grid->Cells(1, r) != "i") << "row " << r;
        EXPECT_EQ(grid->RowModified(r), grid->Cells(1, r) == "h") << "row " << r;
    }
}

TEST_F(ExtGridRowSpaceTest, AMovedRowCarriesItsFlagsAndTheRowsBetweenFollow)
{
    grid->SetRowModified(2, true);
    grid->SetRowEnabled(3, false);
    // Row 2 goes to row 5 and rows 3 to 5 move up one. So the disabled row 3 ends at row 2, and
    // the modified row 2 ends at row 5.
    grid->MoveRow(2, 5);
    ExpectRowsConsistent(*grid, "moved");
    EXPECT_EQ(ShownColumn(*grid, 1)[5], "1,2");
    for (int r = 1; r < grid->RowCount(); ++r) {
        EXPECT_EQ(grid->RowModified(r), r == 5) << "row " << r;
        EXPECT_EQ(grid->RowEnabled(r), r != 2) << "row " << r;
    }
}

// Space on a check box reports the state of the box it toggled, whatever is hidden.
class ShapedCheckBoxKeyTest : public ShapedGridTest {};

TEST_P(ShapedCheckBoxKeyTest, SpaceReportsTheStateOfTheToggledBox)
{
    // Finds the display cell that shows real cell "2,5" in this shape; its column is turned into a
    // real column for adding the check boxes.
    const TPoint at = DisplayCellShowing(*grid, "2,5");
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        grid->AddCheckBox(grid->RealColIndex(at.X), r, false, false);
    grid->SetOptions(grid->Options() + goEditing);
    std::vector<std::pair<int, bool>> clicks;
    grid->OnCheckBoxClick = [&](TObject*, int, int ARow, bool State) { clicks.emplace_back(ARow, State); };
    grid->SetFocus();
    grid->FocusCell(at.X, at.Y);
    // One Space must report exactly one click, for the focused display row with the new state
    // true, and must leave the box checked.
    SendKey(VK_SPACE);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{at.Y, true}}));
    EXPECT_TRUE(grid->IsChecked(grid->RealColIndex(at.X), at.Y));
}

// Runs the check-box test once for each entry of AllGridShapes, naming each run with
// GridShapeParamName.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapedCheckBoxKeyTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
