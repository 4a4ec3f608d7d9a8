#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// One paste is one undo step, whatever kind of paste it is: one Ctrl+Z gives every cell it
// wrote its text back, and one Ctrl+Y writes them all again.

namespace {

class PasteUndoStepTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        history = KeyedUndoHistory(form, *grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    // Selects from the cell showing Text, Right cells to the right and Down rows down.
    void SelectFrom(const std::string& Text, int Right, int Down)
    {
        StandOn(*grid, Text);
        for (int i = 0; i < Right; ++i)
            SendKey(VK_RIGHT, TShiftState{ssShift});
        for (int i = 0; i < Down; ++i)
            SendKey(VK_DOWN, TShiftState{ssShift});
    }
    // The smart paste of Text into the block from "2,5", Right cells right and Down rows down.
    std::function<void()> SmartText(const char* Text, int Right, int Down)
    {
        return [=, this] {
            grid->Navigation()->AllowSmartClipboard = true;
            Clipboard()->SetAsText(Text);
            SelectFrom("2,5", Right, Down);
        };
    }
    TExtGridUndoRedo* history = nullptr;
};

TEST_P(PasteUndoStepTest, OneCtrlZTakesBackAWholePaste)
{
    const struct {
        const char* paste;
        std::function<void()> prepare;
    } cases[] = {
        {"the grid's cell format",
         [this] {
             grid->Navigation()->AllowFmtClipboard = true;
             SelectFrom("2,5", 1, 1);
             SendKey('C', TShiftState{ssCtrl});
             StandOn(*grid, "2,1");
         }},
        {"the cell format, smart",
         [this] {
             grid->Navigation()->AllowFmtClipboard = true;
             grid->Navigation()->AllowSmartClipboard = true;
             SelectFrom("2,5", 0, 0);
             SendKey('C', TShiftState{ssCtrl});
             SelectFrom("2,5", 1, 1);
         }},
        {"one text filling a block, smart", SmartText("x", 2, 1)},
        {"a number series, smart", SmartText("1\t2", 2, 0)},
        {"a text repeated, smart", SmartText("a\tb", 2, 0)},
        {"plain text",
         [this] {
             Clipboard()->SetAsText("a\tb\r\nc\td");
             StandOn(*grid, "2,5");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paste);
        grid->SetParent(nullptr);
        SetUp();
        if (DisplayCellShowing(*grid, "2,5").X < 0) GTEST_SKIP() << "the shape shows no row 5";
        c.prepare();
        const TStoredCells before = StoredCellsOf(*grid);
        SendKey('V', TShiftState{ssCtrl});
        const TStoredCells pasted = StoredCellsOf(*grid);
        ASSERT_NE(pasted, before) << "the paste wrote cells";
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "one undo");
        EXPECT_FALSE(history->CanUndo()) << "the paste was the only step";
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, pasted, "one redo");
        EXPECT_FALSE(history->CanRedo());
    }
}

// A paste into cells that all refuse it changes nothing, and leaves the history as it was:
// the paste undone before can still be redone.
TEST_P(PasteUndoStepTest, APasteThatWroteNothingKeepsTheRedo)
{
    if (DisplayCellShowing(*grid, "2,5").X < 0) GTEST_SKIP() << "the shape shows no row 5";
    Clipboard()->SetAsText("a\tb\r\nc\td");
    StandOn(*grid, "2,5");
    const TStoredCells before = StoredCellsOf(*grid);
    SendKey('V', TShiftState{ssCtrl});
    const TStoredCells pasted = StoredCellsOf(*grid);
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, before, "the paste undone");

    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    SendKey('V', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, before, "no cell took the second paste");
    grid->OnCanEditCell = nullptr;

    EXPECT_TRUE(history->CanRedo());
    SendKey('Y', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, pasted, "the first paste redone");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PasteUndoStepTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
