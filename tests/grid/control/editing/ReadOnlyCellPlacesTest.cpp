#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A read-only cell takes no edit however the current cell came to it, and the cell settings
// that decide whether a cell may be edited are read at the cell's own column, whether a key
// or the mouse asks.

namespace {

// An editable grid in the shape of the test's parameter whose cell "2,5" is locked while it
// holds that text; refused keys beep silently.
class ReadOnlyProgramMoveTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        GetParam().Make(*grid);
        grid->OnCanEditCell = [this](TObject*, int ARow, int ACol, bool& CanEdit) {
            if (grid->Cells(ACol, ARow) == "2,5") CanEdit = false;
        };
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_P(ReadOnlyProgramMoveTest, ALockedCellTheProgramMadeCurrentTakesNoKey)
{
    const struct {
        const char* move;
        std::function<void(TExtStringGrid&, TPoint)> apply;
    } moves[] = {
        {"FocusCell", [](TExtStringGrid& g, TPoint At) { g.FocusCell(At.X, At.Y); }},
        {"the grid shrank onto it",
         [](TExtStringGrid& g, TPoint At) {
             g.MoveCurrentCell(At.X, At.Y + 1);
             g.SetRowCount(At.Y + 1);
         }},
        {"Selection",
         [](TExtStringGrid& g, TPoint At) {
             g.SetSelection({At.X, At.Y, At.X, At.Y});
         }},
    };
    const struct {
        const char* keys;
        std::function<void()> press;
    } keys[] = {
        {"a typed key", [] { SendText("x"); }},
        {"F2", [] { SendKey(VK_F2); }},
        {"Enter", [] { SendKey(VK_RETURN); }},
    };
    for (const auto& move : moves)
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(move.move) + ", then " + key.keys);
            grid->SetParent(nullptr);
            SetUp();
            const TPoint locked = DisplayCellShowing(*grid, "2,5");
            const TPoint free = DisplayCellShowing(*grid, "3,5");
            if (locked.X < 0 || free.X < 0) GTEST_SKIP() << "the shape shows no row 5";
            // The user worked in an editable cell before the program moved the focus.
            grid->MoveCurrentCell(free.X, free.Y);

            move.apply(*grid, locked);
            TStoredCells expected = StoredCellsOf(*grid);
            ASSERT_EQ(grid->Col(), locked.X);
            ASSERT_EQ(grid->Row(), locked.Y);
            key.press();
            EXPECT_FALSE(grid->IsEditMode()) << "no editor opens on the locked cell";
            SendText("y");
            SendKey(VK_RETURN);
            ExpectStoredCellsAre(*grid, expected, "keys on the locked cell");

            // The next editable cell the program makes current takes keys again.
            grid->FocusCell(free.X, free.Y);
            SendText("z");
            SendKey(VK_RETURN);
            expected[static_cast<size_t>(grid->RealRowIndex(free.Y))]
                    [static_cast<size_t>(grid->RealColIndex(free.X))] = "z";
            ExpectStoredCellsAre(*grid, expected, "a key on the editable cell");
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadOnlyProgramMoveTest, testing::ValuesIn(AllShapeCases()),
                         ShapeCaseParamName);

// Real column 1 is hidden, so that the display column of a cell is one less than its real
// column: a setting read in the wrong space would name the cell's neighbour.
class EditableCellSpacesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        FillInShape(*grid, TGridShape::HiddenColumnLeft);
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
};

TEST_F(EditableCellSpacesTest, AKeyAsksTheCellsOwnColumnWhetherItIsFixed)
{
    grid->OnIsFixedCell = [](TObject*, int ARow, int ACol, bool& IsFixed) {
        if (ACol == 3 && ARow >= 1) IsFixed = true;
    };
    for (const int real : {2, 3}) {
        SCOPED_TRACE(real);
        grid->MoveCurrentCell(grid->DisplColIndex(real), 5);
        SendKey(VK_F2);
        EXPECT_EQ(grid->IsEditMode(), real != 3);
        SendKey(VK_ESCAPE);
    }
}

TEST_F(EditableCellSpacesTest, AClickAsksTheCellsOwnColumnWhetherItIsReadOnly)
{
    for (const int real : {2, 3}) {
        grid->SetCells(real, 5, "0");
        grid->AddRating(real, 5, 5, clYellow, clGray);
    }
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) {
        if (ACol == 2) CanEdit = false;
    };
    for (const int real : {2, 3}) {
        SCOPED_TRACE(real);
        const TRect cell = grid->CellRect(grid->DisplColIndex(real), 5);
        SendClick(grid, cell.Left + 40, (cell.Top + cell.Bottom) / 2);
        EXPECT_DOUBLE_EQ(grid->Floats(real, 5), real == 2 ? 0 : 2);
    }
}

// The cell at real column 4 shows at display column 3, which is real column 3's index: with
// a block merged over real columns 2 and 3 beside the cell, a lock read at the display
// column would be the block's. Keys write into the cell by its own lock only, with or
// without a filter taking rows out of the grid.
TEST_F(EditableCellSpacesTest, KeysAskTheCellItselfNotTheBlockBesideIt)
{
    const struct {
        const char* lock;
        int lockedCol;
        bool editable;
    } locks[] = {
        {"the cell locked", 4, false},
        {"the block's base cell locked", 2, true},
    };
    const struct {
        const char* keys;
        std::function<void(TExtStringGrid&)> press;
        bool opensEditor;
        std::string written;
    } keys[] = {
        {"F2, End and a character",
         [](TExtStringGrid& g) {
             SendKey(VK_F2);
             if (g.IsEditMode()) SendKey(VK_END);
             SendText("y");
         },
         true, "4,5y"},
        {"a typed character", [](TExtStringGrid&) { SendText("y"); }, true, "y"},
        {"Ctrl+V",
         [](TExtStringGrid&) {
             Clipboard()->SetAsText("y");
             SendKey('V', {ssCtrl});
         },
         false, "y"},
    };
    for (const bool filtered : {false, true})
        for (const auto& lock : locks)
            for (const auto& key : keys) {
                SCOPED_TRACE(std::string(filtered ? "filtered, " : "") + lock.lock + ", " + key.keys);
                grid->SetParent(nullptr);
                SetUp();
                grid->Navigation()->AllowClipboardShortCuts = true;
                if (filtered) KeepOddRows(*grid, 0);
                const int row = DisplayCellShowing(*grid, "4,5").Y;
                ASSERT_GE(row, 0);
                grid->MergeCells(2, row, 2, 1);
                grid->SetReadOnly(lock.lockedCol, row, true);
                grid->MoveCurrentCell(grid->DisplColIndex(4), row);
                ASSERT_EQ(grid->DisplColIndex(4), 3);
                TStoredCells expected = StoredCellsOf(*grid);

                key.press(*grid);
                EXPECT_EQ(grid->IsEditMode(), lock.editable && key.opensEditor);
                SendKey(VK_RETURN);
                if (lock.editable) expected[5][4] = key.written;
                ExpectStoredCellsAre(*grid, expected, "after the keys");
            }
}

} // namespace
