/*
 * Checks, for each grid shape, that a Ctrl+X cut in the grid's own format empties a 2 x 2 display
 * block and that the attached undo history brings it back and takes it again. SetUp builds the
 * shape before it sets options, clipboard keys and the history, so these apply to the finished
 * grid and the cut is recorded. Cell joins a display cell's text, colour and check box state with
 * bars, so one comparison checks all three.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Input.h"

// A cut in the grid's own cell format takes each cell whole, its look with its text; undoing
// the cut gives every cell back whole, and redoing it takes them again.

namespace {

class FormatCutUndoTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing, goRangeSelect});
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowFmtClipboard = true;
        history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
        // The grid must have focus for SendKey's Ctrl+X to reach it.
        grid->SetFocus();
    }
    // The text, colour and check box of the cell shown at a display place.
    std::string Cell(int DisplCol, int DisplRow)
    {
        // Colours, boxes and texts are read through the real column, while the row stays the
        // display row.
        const int col = grid->RealColIndex(DisplCol);
        bool checked = false;
        // The result tells whether the cell has a box at all; checked is only meaningful when it
        // does.
        const bool box = grid->GetCheckBoxState(col, DisplRow, checked);
        return grid->Cells(col, DisplRow) + "|" + std::to_string(grid->Colors(col, DisplRow)) + "|" +
               (box ? (checked ? "checked" : "unchecked") : "no box");
    }
    TExtGridUndoRedo* history = nullptr;
};

TEST_P(FormatCutUndoTest, UndoGivesBackTheLookAndTheCheckBoxesTheCutTook)
{
    const TPoint at = DisplayCellShowing(*grid, "2,5");
    // Skipped when no cell shows "2,5" or when the 2 x 2 block would run past the last normal row
    // or the last column.
    if (at.X < 0 || at.Y + 1 > grid->LastNormalRow() || at.X + 1 >= grid->ColCount())
        GTEST_SKIP() << "the shape shows no block at 2,5";
    // Three cells get a distinct look and one stays plain, so undo must restore changed and
    // unchanged cells alike.
    grid->SetColors(grid->RealColIndex(at.X), at.Y, clRed);
    grid->SetColors(grid->RealColIndex(at.X + 1), at.Y + 1, clYellow);
    grid->AddCheckBox(grid->RealColIndex(at.X + 1), at.Y, true, false);
    // The whole grid's stored texts are kept, so undo is checked outside the block too.
    const TStoredCells texts = StoredCellsOf(*grid);
    std::vector<std::string> before;
    for (int r = at.Y; r <= at.Y + 1; ++r)
        for (int c = at.X; c <= at.X + 1; ++c) before.push_back(Cell(c, r));

    grid->SetSelection({at.X, at.Y, at.X + 1, at.Y + 1});
    SendKey('X', {ssCtrl});
    for (int r = at.Y; r <= at.Y + 1; ++r)
        for (int c = at.X; c <= at.X + 1; ++c)
            EXPECT_EQ(Cell(c, r), "|" + std::to_string(clNone) + "|no box") << "cut " << c << "," << r;

    history->Undo();
    ExpectStoredCellsAre(*grid, texts, "undone");
    // before was filled in the same row-major order as this loop reads it.
    size_t i = 0;
    for (int r = at.Y; r <= at.Y + 1; ++r)
        for (int c = at.X; c <= at.X + 1; ++c) EXPECT_EQ(Cell(c, r), before[i++]) << "undone " << c << "," << r;

    history->Redo();
    for (int r = at.Y; r <= at.Y + 1; ++r)
        for (int c = at.X; c <= at.X + 1; ++c)
            EXPECT_EQ(Cell(c, r), "|" + std::to_string(clNone) + "|no box") << "redone " << c << "," << r;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FormatCutUndoTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
