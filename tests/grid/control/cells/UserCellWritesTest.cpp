#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../ClipboardKeys.h"
#include "../../DropOnPoint.h"
#include "../../LockedCellCases.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"

// No action of the user writes a locked cell, whichever way the cell is locked, whatever
// the grid's shape, and whichever key, editor, paste or cut the action takes: the locked
// cell keeps its text and its lock, and the cells the action may write take what it writes.

namespace {

class UserCellWritesTest : public LockedShapeTest {
protected:
    void SetUp() override
    {
        LockedShapeTest::SetUp();
        SetBeeper([] {});
        grid->SetOptions(grid->Options() + goRangeSelect);
        grid->Navigation()->AllowClipboardShortCuts = true;
    }
    void TearDown() override { SetBeeper(nullptr); }

    // A paste that would give a merged block two texts is refused with a message.
    TFakeDialogs dialogs;

    // Puts two rows of two cells on the clipboard in the grid's own format, with a colour.
    void CopyCellsFromAnotherGrid()
    {
        TExtStringGrid source(&form);
        source.SetParent(&form);
        source.SetFixedRows(0);
        source.SetFixedCols(0);
        source.SetColCount(2);
        source.SetRowCount(2);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) {
                source.SetCells(c, r, "p" + std::to_string(c) + std::to_string(r));
                source.SetColors(c, r, clRed);
            }
        source.Navigation()->AllowFmtClipboard = true;
        source.SetSelection(TGridRect{0, 0, 1, 1});
        source.CopySelectionToClipboard();
    }

    // Opens the current cell, when it may be, in an editor of Kind, types and presses Enter.
    void TypeInEditor(TEditorType Kind)
    {
        grid->OnGetEditorType = [Kind](TObject*, int, int, TEditorType& AEditor) { AEditor = Kind; };
        SendKey(VK_F2);
        SendText("7");
        SendKey(VK_RETURN);
        grid->OnGetEditorType = nullptr;
    }

    // Drags two rows of two cells from a grid below onto the current cell with the mouse.
    void DropFromAnotherGrid()
    {
        auto* source = new TExtStringGrid(&form);
        source->SetParent(&form);
        source->SetBounds(0, 200, 300, 90);
        source->SetFixedRows(0);
        source->SetFixedCols(0);
        source->SetColCount(2);
        source->SetRowCount(2);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) source->SetCells(c, r, "d");
        source->SetOptions(source->Options() + goRangeSelect);
        source->DragDropSettings()->OleDropSource = true;
        source->SetSelection(TGridRect{0, 0, 1, 1});
        grid->DragDropSettings()->SetOleDropTarget(true);
        TDropOnPoint drop;
        drop.Keys = MK_CONTROL;
        drop.Drag(*source, {0, 0}, *grid, {grid->Col(), grid->Row()});
        delete source;
        EXPECT_TRUE(DisplayCellShowing(*grid, "d").X >= 0) << "the drop reached the cells it may write";
    }
};

TEST_P(UserCellWritesTest, ALockedCellIsNeverWrittenByAUserAction)
{
    const struct {
        const char* action;
        std::function<void()> run;
    } actions[] = {
        {"a typed key and Enter", [] { SendText("x"); SendKey(VK_RETURN); }},
        {"F2, End, a key and Enter",
         [] {
             SendKey(VK_F2);
             SendKey(VK_END);
             SendText("y");
             SendKey(VK_RETURN);
         }},
        {"F2 and Escape", [] { SendKey(VK_F2); SendKey(VK_ESCAPE); }},
        {"F2 in a combo editor, a key and Enter", [this] { TypeInEditor(edComboEdit); }},
        {"F2 in a spin editor, a key and Enter", [this] { TypeInEditor(edSpinEdit); }},
        {"F2 in a button editor, a key and Enter", [this] { TypeInEditor(edEditBtn); }},
        {"Ctrl+V of text", [] { PasteText("a\tb\r\nc\td"); }},
        {"Ctrl+V of text with AllowClipboardAlways",
         [this] {
             grid->Navigation()->AllowClipboardAlways = true;
             PasteText("a\tb\r\nc\td");
         }},
        {"a smart Ctrl+V that fills the selection",
         [this] {
             grid->Navigation()->AllowSmartClipboard = true;
             PasteText("z");
         }},
        {"an inserting Ctrl+V",
         [this] {
             grid->Navigation()->ClipboardPasteAction = paInsert;
             PasteText("a\tb");
         }},
        {"Ctrl+V of the grid's own cells",
         [this] {
             CopyCellsFromAnotherGrid();
             grid->Navigation()->AllowFmtClipboard = true;
             SendKey('V', {ssCtrl});
         }},
        {"Ctrl+X", [] { SendKey('X', {ssCtrl}); }},
        {"a drop of cells dragged from another grid", [this] { DropFromAnotherGrid(); }},
        {"Ctrl+X of the grid's own cells",
         [this] {
             grid->Navigation()->AllowFmtClipboard = true;
             SendKey('X', {ssCtrl});
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.action);
        grid->SetParent(nullptr);
        SetUp();
        if (!LockCellShowing("2,5")) GTEST_SKIP() << "the shape shows no row 5";
        const TPoint locked = DisplayCellShowing(*grid, "2,5");
        const int lockedCol = grid->RealColIndex(locked.X);
        const TColor colour = clYellow;
        grid->SetColors(lockedCol, locked.Y, colour);
        grid->FocusCell(locked.X, locked.Y);
        if (locked.X + 1 < grid->ColCount() && locked.Y + 1 <= grid->LastNormalRow())
            grid->SetSelection(TGridRect{locked.X, locked.Y, locked.X + 1, locked.Y + 1});

        action.run();
        const TPoint after = DisplayCellShowing(*grid, "2,5");
        if (after.X < 0) {
            ADD_FAILURE() << "the locked cell lost its text";
            continue;
        }
        EXPECT_EQ(grid->RealColIndex(after.X), lockedCol);
        EXPECT_EQ(grid->Colors(lockedCol, after.Y), colour) << "the locked cell keeps its look";
        // The lock holds: typing into the cell writes nothing.
        grid->FocusCell(after.X, after.Y);
        SendText("w");
        SendKey(VK_RETURN);
        EXPECT_EQ(grid->GridCells(lockedCol, after.Y), "2,5") << "the locked cell takes no typing after the action";
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, UserCellWritesTest, testing::ValuesIn(AllLockedShapes()), LockedShapeParamName);

} // namespace
