#include <gtest/gtest.h>

#include <string>

#include "../../DropOnPoint.h"
#include "../../MixedGridShapes.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// The grid switches editing off while a locked cell is current and on again at the next cell
// that may be edited. Options the program sets meanwhile are its own choice: editing it
// switched off stays off wherever the user goes, and the cells can be dragged as in any grid
// that does not edit.

namespace {

// An editing grid in the shape of the test's parameter, which drags its cells, with the
// cell "2,5" locked by the program.
class EditingHeldAtALockedCellTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        GetParam().Make(*grid);
        DragWithinOwnGrid(form, *grid, TGridOptions{goEditing});
        locked = DisplayCellShowing(*grid, "2,5");
        free = DisplayCellShowing(*grid, "3,5");
        target = DisplayCellShowing(*grid, "3,9");
        if (locked.X < 0 || free.X < 0 || target.X < 0) return;
        grid->SetReadOnly(grid->RealColIndex(locked.X), locked.Y, true);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }

    bool Shown() const { return locked.X >= 0 && free.X >= 0 && target.X >= 0; }
    // A click of the left button on the middle of a display cell.
    void Click(TPoint Cell)
    {
        const TRect r = grid->CellRect(Cell.X, Cell.Y);
        const TPoint at = grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        ScreenMouse(smPress, at);
        ScreenMouse(smRelease, at);
    }
    // The user clicks the locked cell, which holds editing off, and the program then
    // switches editing off itself.
    void ProgramSwitchesEditingOffAtTheLockedCell()
    {
        Click(locked);
        ASSERT_EQ(grid->Col(), locked.X);
        ASSERT_EQ(grid->Row(), locked.Y);
        grid->SetOptions(grid->Options() - goEditing);
    }
    std::string& StoredAt(TStoredCells& Cells, TPoint Cell) const
    {
        return Cells[static_cast<size_t>(grid->RealRowIndex(Cell.Y))][static_cast<size_t>(grid->RealColIndex(Cell.X))];
    }

    TPoint locked, free, target;
};

TEST_P(EditingHeldAtALockedCellTest, EditingTheProgramSwitchedOffStaysOffAtTheNextEditableCell)
{
    if (!Shown()) GTEST_SKIP() << "the shape shows no 2,5, 3,5 and 3,9";
    ProgramSwitchesEditingOffAtTheLockedCell();
    const TStoredCells expected = StoredCellsOf(*grid);

    Click(free);
    ASSERT_EQ(grid->Col(), free.X);
    EXPECT_FALSE(grid->Options().Contains(goEditing));
    SendKey(VK_F2);
    SendText("x");
    SendKey(VK_RETURN);
    EXPECT_FALSE(grid->IsEditMode());
    ExpectStoredCellsAre(*grid, expected, "keys on an editable cell of a grid that does not edit");
}

TEST_P(EditingHeldAtALockedCellTest, ACellOfAGridTheProgramStoppedEditingDrags)
{
    if (!Shown()) GTEST_SKIP() << "the shape shows no 2,5, 3,5 and 3,9";
    ProgramSwitchesEditingOffAtTheLockedCell();
    TStoredCells expected = StoredCellsOf(*grid);
    StoredAt(expected, target) = "3,5";
    StoredAt(expected, free) = "";

    Click(free);
    TDropOnPoint drop;
    drop.Drag(*grid, free, *grid, target);
    ExpectStoredCellsAre(*grid, expected, "3,5 dragged onto 3,9");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EditingHeldAtALockedCellTest, testing::ValuesIn(AllShapeCases()),
                         ShapeCaseParamName);

} // namespace
