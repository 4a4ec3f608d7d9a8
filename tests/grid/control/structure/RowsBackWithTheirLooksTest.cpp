#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../TwoPlainGridsOnForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A row that leaves the grid with a step of its history and comes back by Ctrl+Z or Ctrl+Y
// comes back as it left: its locked cells stay locked against a typed key, its colours stay.

namespace {

// What the row under test carries besides its texts: two locked cells, column 1 (hidden in
// one shape) and column 2, and a coloured one in column 4.
constexpr int kLockedCols[] = {1, 2};
constexpr int kColouredCol = 4;
constexpr TColor kColour = clYellow;

// The shaped grid of the fixture (the source) and a plain target, both dragging whole rows,
// each with its history on Ctrl+Z and Ctrl+Y.
class RowsBackWithTheirLooksTest : public TwoPlainGridsOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    void SetUp() override
    {
        TwoPlainGridsOnForm::SetUp();
        FillInShape(*grid, GetParam());
        DragWholeRows(true);
        UndoEachGridByKeys();
        grid->Navigation()->AllowClipboardShortCuts = true;
    }
    // The looks of the row showing Text, as the application gives them.
    void GiveLooks(const std::string& Text)
    {
        const int row = DisplayCellShowing(*grid, Text).Y;
        for (const int col : kLockedCols)
            grid->GetCellProperties(col, row)->ReadOnly = true;
        grid->GetCellProperties(kColouredCol, row)->SetBrushColor(kColour);
    }
    // The row showing Text has its looks, and a key typed into its locked cell of column 2
    // changes no stored cell.
    void ExpectLooks(const std::string& Text, const std::string& When)
    {
        SCOPED_TRACE(When);
        const int row = DisplayCellShowing(*grid, Text).Y;
        ASSERT_GE(row, 0) << "no row shows " << Text;
        for (const int col : kLockedCols) {
            const TCellProperties* props = grid->StoredCellProperties(col, row);
            EXPECT_TRUE(props && props->ReadOnly) << "column " << col << " locked";
        }
        const TCellProperties* coloured = grid->StoredCellProperties(kColouredCol, row);
        EXPECT_TRUE(coloured && coloured->BrushColor() == kColour) << "column 4 coloured";
        const TStoredCells before = StoredCellsOf(*grid);
        const TGridOptions rowSelect = grid->Options();
        grid->SetOptions(rowSelect - TGridOptions{goRowSelect} + TGridOptions{goEditing});
        grid->SetFocus();
        grid->FocusCell(grid->DisplColIndex(2), row);
        SendText("x");
        SendKey(VK_RETURN);
        grid->SetOptions(rowSelect);
        ExpectStoredCellsAre(*grid, before, "a key typed into the locked cell");
    }
};

TEST_P(RowsBackWithTheirLooksTest, ARowBackByCtrlZOrCtrlYKeepsItsLocksAndColours)
{
    const struct {
        const char* way;
        // Takes the row showing the text out with one step of the grid's history and gives
        // the keys that bring it back, and take it out again, in order.
        std::function<void()> prepare;
        const char* row;
        Word back, out;
        // A row with a text in a hidden column does not move into another grid: the text
        // would stay behind.
        bool movesToAnotherGrid;
    } cases[] = {
        {"dragged into another grid: Ctrl+Z brings it back",
         [this] {
             GiveLooks("2,5");
             const int top = DisplayCellShowing(*grid, "2,5").Y;
             grid->SetSelection({grid->FixedCols(), top, grid->ColCount() - 1, top});
             const TRect cell = target->CellRect(2, 3);
             drop.DragTo(*grid, {grid->FixedCols(), top}, *target,
                           {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
         },
         "2,5", 'Z', 'Y', true},
        {"pasted in as a new row and undone: Ctrl+Y brings it back",
         [this] {
             grid->Navigation()->ClipboardPasteAction = paInsert;
             grid->SetOptions(grid->Options() + goEditing);
             Clipboard()->SetAsText("p");
             grid->SetFocus();
             StandOn(*grid, "2,5");
             SendKey('V', TShiftState{ssCtrl});
             GiveLooks("p");
             PressCtrl(*grid, 'Z');
         },
         "p", 'Y', 'Z', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Renew();
        if (DisplayCellShowing(*grid, "2,5").Y < 0) GTEST_SKIP() << "the shape shows no row 5";
        if (c.movesToAnotherGrid && grid->NumHiddenColumns() > 0) continue;
        c.prepare();
        ASSERT_LT(DisplayCellShowing(*grid, c.row).Y, 0) << "the row is out";
        const TStoredCells out = StoredCellsOf(*grid);
        PressCtrl(*grid, c.back);
        ExpectLooks(c.row, "back the first time");
        const TStoredCells back = StoredCellsOf(*grid);
        PressCtrl(*grid, c.out);
        ExpectStoredCellsAre(*grid, out, "out again");
        PressCtrl(*grid, c.back);
        ExpectStoredCellsAre(*grid, back, "back again");
        ExpectLooks(c.row, "back the second time");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RowsBackWithTheirLooksTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
