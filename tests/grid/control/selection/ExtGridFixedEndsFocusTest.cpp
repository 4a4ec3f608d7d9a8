/*
 * Checks that the fixed far ends of the grid can never become the current cell. These ends are a
 * fixed footer row, a fixed right column, or the last row taken by a visible floating footer. Each
 * case shapes the grid, stands on the normal cell next to the end, then moves by a key, by
 * Ctrl+End or by the Row or Col writer. It then checks that the end is not current and that typing
 * "x" and pressing Enter leaves the end's text in place. A second test checks that Enter with
 * advance-insert on the last normal row adds the new row above the footer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

namespace {

// The fixed rows and columns at the grid's far ends never become the current cell: not by
// the keys, not by Ctrl+End, not by the Row and Col writers; so typing never reaches them.
class ExtGridFixedEndsFocusTest : public GridOnForm {
protected:
    // Every case reruns this, so each starts from the Plain shape with editing on and keyboard
    // focus on the grid, which SendKey and SendText rely on.
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::Plain);
        // Editing must be on, or the typed "x" could reach no cell at all and the final check on
        // the end's text would prove nothing.
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
};

TEST_F(ExtGridFixedEndsFocusTest, NoWayOfMovingMakesAFixedEndCurrent)
{
    // Cells are named by the text the Plain shape puts in them, and each is found on screen
    // through DisplayCellShowing. For example, "2,11" is the footer cell below "2,10".
    const struct {
        const char* what;
        std::function<void(TExtStringGrid&)> shape;
        const char* endCell;  // a cell of the fixed end
        const char* nextCell; // the normal cell next to it
        std::function<void(TExtStringGrid&)> move;
    } cases[] = {
        {"Down into a fixed footer", [](TExtStringGrid& g) { g.SetFixedFooters(1); }, "2,11", "2,10",
         [](TExtStringGrid&) { SendKey(VK_DOWN); }},
        {"Ctrl+End onto a fixed footer", [](TExtStringGrid& g) { g.SetFixedFooters(1); }, "5,11", "5,10",
         [](TExtStringGrid&) { SendKey(VK_END, TShiftState{ssCtrl}); }},
        {"Row writer onto a fixed footer", [](TExtStringGrid& g) { g.SetFixedFooters(1); }, "2,11", "2,10",
         [](TExtStringGrid& g) { g.SetRow(11); }},
        {"Right into a fixed right column", [](TExtStringGrid& g) { g.SetFixedRightCols(1); }, "5,4", "4,4",
         [](TExtStringGrid&) { SendKey(VK_RIGHT); }},
        {"Col writer onto a fixed right column", [](TExtStringGrid& g) { g.SetFixedRightCols(1); }, "5,4", "4,4",
         [](TExtStringGrid& g) { g.SetCol(5); }},
        {"Down onto the floating footer's row",
         [](TExtStringGrid& g) {
             // With the fsFixedLastRow style and the footer visible, row 11 is taken by the
             // floating footer, so Down from "2,10" is expected to behave as it does with a fixed
             // footer.
             g.FloatingFooter()->SetFooterStyle(fsFixedLastRow);
             g.FloatingFooter()->SetVisible(true);
         },
         "2,11", "2,10", [](TExtStringGrid&) { SendKey(VK_DOWN); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Detaches the previous case's grid before SetUp runs again, so no case inherits the
        // footers or fixed columns of the one before.
        grid->SetParent(nullptr);
        SetUp();
        c.shape(*grid);
        StandOn(*grid, c.nextCell);
        // The end cell's position is read before the move, so the check below compares against
        // where the end stood when the move started.
        const TPoint end = DisplayCellShowing(*grid, c.endCell);
        c.move(*grid);
        // Only the exact pair is refused. For example, Down from "2,10" may keep column 2, but
        // must not land on the row showing "2,11".
        EXPECT_FALSE(grid->Col() == end.X && grid->Row() == end.Y);
        SendText("x");
        SendKey(VK_RETURN);
        // A lookup result of -1 would mean no displayed cell still shows the end's text, which is
        // what happens if the "x" overwrote it.
        EXPECT_NE(DisplayCellShowing(*grid, c.endCell).X, -1) << "the fixed end keeps its text";
    }
}

// The grid starts with 12 rows, footer at row 11. Enter at "5,10" with AdvanceOnEnter and
// advance-insert inserts one row at index 11, giving 13 rows. That pushes the footer to row 12,
// reports 11 through OnAutoAddRow and makes the new row current.
TEST_F(ExtGridFixedEndsFocusTest, EnterAtTheLastNormalRowAddsARowAboveTheFixedFooter)
{
    grid->SetFixedFooters(1);
    grid->Navigation()->AdvanceOnEnter = true;
    grid->Navigation()->SetAdvanceInsert(true);
    std::vector<int> added;
    grid->OnAutoAddRow = [&](TObject*, int ARow) { added.push_back(ARow); };
    StandOn(*grid, "5,10");
    SendText("x");
    SendKey(VK_RETURN);
    EXPECT_EQ(grid->RowCount(), 13);
    EXPECT_EQ(ShownColumn(*grid, 2).back(), "2,11") << "the footer stays the last row";
    // Index 11 of the shown column is the inserted row, which starts empty.
    EXPECT_EQ(ShownColumn(*grid, 2)[11], "");
    EXPECT_EQ(added, std::vector<int>{11});
    EXPECT_EQ(grid->Row(), 11);
}

} // namespace
