/*
 * Checks when a column's popup menu is offered. The column's ColumnPopupType picks the mouse
 * button and the rows, fixed or normal, that fire OnColumnPopup and open the menu. The menu opens
 * at the cell's left bottom corner, and the clicked column is found even under hidden columns. A
 * picked command runs its handler, and a freed menu is dropped. The fixture replaces the menu
 * tracker with a lambda that records where the menu opened and how many items it had, and returns
 * pick as the chosen command.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../ColumnGridOnForm.h"
#include "platform/ui/Input.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupCommandMenu.h"

namespace {

class ExtColumnGridPopupTest : public ColumnGridOnForm {
protected:
    void SetUp() override
    {
        ColumnGridOnForm::SetUp();
        menu = new TPopupMenu(&form);
        menu->Add("Sort");
        // The tracker returns pick instead of showing a real menu; the handler test sets pick to 1
        // to run the menu's first item.
        SetPopupMenuTracker([this](const TPopupCommandMenu& shown, TPoint at) {
            openedAt = at;
            shownItems = static_cast<int>(shown.Items().size());
            return pick;
        });
        // OnColumnPopup records the clicked cell and checks that the column's own menu is passed.
        grid->OnColumnPopup = [this](TObject*, int c, int r, TPopupMenu* m) {
            fired = {c, r};
            EXPECT_EQ(m, menu);
        };
    }
    void TearDown() override { SetPopupMenuTracker(nullptr); }

    TPoint CellCentre(int c, int r) const
    {
        // Clicks land in the middle of the cell rectangle.
        const TRect cell = grid->CellRect(c, r);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    void Click(int c, int r, TMouseButton button)
    {
        const TPoint at = CellCentre(c, r);
        SendClick(grid, at.X, at.Y, button);
    }

    TPopupMenu* menu = nullptr;
    std::optional<TPoint> openedAt;
    std::optional<TPoint> fired;
    int shownItems = 0;
    int pick = 0;
};

struct PopupCase {
    TColumnPopupType type;
    TMouseButton button;
    int row;
    bool fires;
    bool opens;
};

TEST_F(ExtColumnGridPopupTest, TheButtonAndTheRowDecideWhetherTheMenuOpens)
{
    // FixedCells means row 0, NormalCells means a data row such as 2, and AllCells means both. The
    // event fires whenever the button matches, and the menu opens only when the row matches as
    // well.
    const PopupCase cases[] = {
        {cpFixedCellsRClick, mbRight, 0, true, true},   {cpFixedCellsRClick, mbRight, 2, true, false},
        {cpFixedCellsRClick, mbLeft, 0, false, false},  {cpFixedCellsLClick, mbLeft, 0, true, true},
        {cpNormalCellsRClick, mbRight, 2, true, true},  {cpNormalCellsRClick, mbRight, 0, true, false},
        {cpNormalCellsLClick, mbLeft, 2, true, true},   {cpNormalCellsLClick, mbRight, 2, false, false},
        {cpAllCellsRClick, mbRight, 0, true, true},     {cpAllCellsRClick, mbRight, 2, true, true},
        {cpAllCellsLClick, mbRight, 0, false, false},   {cpAllCellsLClick, mbLeft, 2, true, true},
    };
    grid->Columns()->Items(2)->SetColumnPopup(menu);
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " button " << int(c.button) << " row " << c.row);
        grid->Columns()->Items(2)->ColumnPopupType = c.type;
        // Both records are cleared, so each case is judged on its own click alone.
        fired.reset();
        openedAt.reset();
        Click(2, c.row, c.button);
        EXPECT_EQ(fired.has_value(), c.fires);
        if (fired) {
            EXPECT_EQ(fired->X, 2);
            EXPECT_EQ(fired->Y, c.row);
        }
        EXPECT_EQ(openedAt.has_value(), c.opens);
    }
}

TEST_F(ExtColumnGridPopupTest, TheMenuOpensAtTheCellsLeftBottomCorner)
{
    grid->Columns()->Items(1)->SetColumnPopup(menu);
    grid->Columns()->Items(1)->ColumnPopupType = cpAllCellsLClick;
    Click(1, 3, mbLeft);
    const TRect cell = grid->CellRect(1, 3);
    ASSERT_TRUE(openedAt.has_value());
    // The corner is converted to screen coordinates, and the shown menu has its one Sort item.
    EXPECT_EQ(*openedAt, grid->ClientToScreen({cell.Left, cell.Bottom}));
    EXPECT_EQ(shownItems, 1);
}

TEST_F(ExtColumnGridPopupTest, ColumnsWithoutAMenuOpenNothing)
{
    grid->Columns()->Items(1)->SetColumnPopup(menu);
    // Only column 1 holds the menu, so a right click on column 3's header neither fires nor opens
    // anything.
    Click(3, 0, mbRight);
    EXPECT_FALSE(fired.has_value());
    EXPECT_FALSE(openedAt.has_value());
}

// Behind a hidden column the shown index names another column: the menu is the one of the
// column the user clicked.
TEST_F(ExtColumnGridPopupTest, UnderHiddenColumnsTheClickedColumnsMenuOpens)
{
    grid->Columns()->Items(3)->SetColumnPopup(menu);
    // With column 2 hidden, shown index 2 is column 3, whose menu opens; shown index 3 is column
    // 4, which has none.
    grid->HideColumn(2);
    Click(2, 0, mbRight);
    ASSERT_TRUE(fired.has_value());
    EXPECT_EQ(fired->X, 2);
    EXPECT_TRUE(openedAt.has_value());
    fired.reset();
    Click(3, 0, mbRight);
    EXPECT_FALSE(fired.has_value());
}

TEST_F(ExtColumnGridPopupTest, APickedCommandRunsItsHandler)
{
    int clicks = 0;
    menu->Items(0)->OnClick = [&](TObject* sender) {
        ++clicks;
        EXPECT_EQ(sender, menu->Items(0));
    };
    grid->Columns()->Items(1)->SetColumnPopup(menu);
    pick = 1;
    // The tracker returns 1, so the first item's OnClick runs once, with the item as sender.
    Click(1, 0, mbRight);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ExtColumnGridPopupTest, AFreedMenuLeavesEveryColumnThatHeldIt)
{
    grid->Columns()->Items(1)->SetColumnPopup(menu);
    // Assign copies the menu reference, so two columns hold one menu.
    grid->Columns()->Items(2)->Assign(*grid->Columns()->Items(1));
    EXPECT_EQ(grid->Columns()->Items(2)->ColumnPopup(), menu);
    // Deleting the menu clears it from both columns, and a later click neither fires nor opens.
    delete menu;
    EXPECT_EQ(grid->Columns()->Items(1)->ColumnPopup(), nullptr);
    EXPECT_EQ(grid->Columns()->Items(2)->ColumnPopup(), nullptr);
    Click(1, 0, mbRight);
    EXPECT_FALSE(fired.has_value());
    EXPECT_FALSE(openedAt.has_value());
}

// A window may free the menu while it hears of it: nothing opens then.
TEST_F(ExtColumnGridPopupTest, AMenuFreedByTheEventDoesNotOpen)
{
    grid->Columns()->Items(1)->SetColumnPopup(menu);
    // The handler deletes the menu it receives, so the grid must not open it afterwards.
    grid->OnColumnPopup = [](TObject*, int, int, TPopupMenu* m) { delete m; };
    Click(1, 0, mbRight);
    EXPECT_FALSE(openedAt.has_value());
}

} // namespace
