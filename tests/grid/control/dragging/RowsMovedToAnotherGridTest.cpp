#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../UndoKeys.h"
#include "../TwoPlainGridsOnForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "platform/ui/Input.h"

// Whole rows dragged from one grid into another on the same form: each grid's own history
// takes back its side whole, the rows the source gives up lose no stored cell, and rows
// appended below the last row stand above the footers.

namespace {

// The source grid (shaped) on the left, a plain target grid of "t c,r" texts on the right;
// both drag whole rows, each with its own history on Ctrl+Z and Ctrl+Y.
class RowsMovedToAnotherGridTest : public TwoPlainGridsOnForm {
protected:
    void SetUp() override
    {
        TwoPlainGridsOnForm::SetUp();
        target->SetRowCount(8);
        for (int c = 0; c < ShapedGridCols; ++c)
            for (int r = 0; r < 8; ++r) target->SetCells(c, r, "t" + ShapedCellText(c, r));
        for (TExtStringGrid* g : {grid, target}) {
            g->SetOptions(g->Options() - TGridOptions{goRangeSelect} + TGridOptions{goRowSelect});
            TDragDropSettings& dd = *g->DragDropSettings();
            dd.OleRemoveRows = dd.OleInsertRows = dd.OleEntireRows = dd.OleAppendRows = true;
            auto* history = new TExtGridUndoRedo(&form);
            g->SetUndoRedo(history);
        }
        // Ctrl+Z and Ctrl+Y undo and redo in the grid that has the focus.
        form.SetKeyPreview(true);
        form.OnKeyDown = [this](TObject*, Word& Key, TShiftState Shift) {
            if (!Shift.Contains(ssCtrl) || (Key != 'Z' && Key != 'Y')) return;
            TExtGridUndoRedo* history = (target->Focused() ? target : grid)->UndoRedo();
            Key == 'Z' ? history->Undo() : history->Redo();
            Key = 0;
        };
    }
    void Press(TExtStringGrid& Grid, Word Key)
    {
        Grid.SetFocus();
        SendKey(Key, TShiftState{ssCtrl});
    }
    // The shown rows Top..Bottom of the source, dragged from their first normal column.
    void DragRows(int Top, int Bottom, TExtStringGrid& Onto, TPoint Point)
    {
        grid->SetSelection({grid->FixedCols(), Top, grid->ColCount() - 1, Bottom});
        drop.DragTo(*grid, {grid->FixedCols(), Top}, Onto, Point);
    }
    TPoint CentreOf(TExtStringGrid& Grid, int ACol, int ARow)
    {
        const TRect r = Grid.CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The texts the target's new row takes from the source's shown row: with OleEntireRows
    // the shown cells, fixed ones too, land on the target's columns from its first one.
    std::vector<std::string> LandedRow(int SourceRow) const
    {
        std::vector<std::string> row(static_cast<size_t>(target->TotalColCount()));
        for (int d = 0; d < grid->ColCount(); ++d)
            row[static_cast<size_t>(d)] = grid->Cells(grid->RealColIndex(d), SourceRow);
        return row;
    }
    TStoredCells WithRows(TStoredCells Cells, int At, const TStoredCells& Rows) const
    {
        Cells.insert(Cells.begin() + At, Rows.begin(), Rows.end());
        return Cells;
    }
    TStoredCells WithoutRows(TStoredCells Cells, int From, int Count) const
    {
        Cells.erase(Cells.begin() + From, Cells.begin() + From + Count);
        return Cells;
    }

};

TEST_F(RowsMovedToAnotherGridTest, EachGridsUndoTakesBackItsSideOfTheMoveWhole)
{
    const struct {
        const char* how;
        TGridShape source;
        bool below; // dropped below the target's last row rather than onto its row 3
    } cases[] = {
        {"plain source, inserted", TGridShape::Plain, false},
        {"source with a footer, inserted", TGridShape::FixedFooter, false},
        {"source with hidden rows, appended", TGridShape::HiddenRowsAbove, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Renew();
        FillInShape(*grid, c.source);
        const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
        const int top = DisplayCellShowing(*grid, "2,5").Y;
        const int realTop = grid->RealRowIndex(top);
        const int at = c.below ? target->RowCount() : 3;
        const TStoredCells targetAfter = WithRows(targetBefore, at, {LandedRow(top), LandedRow(top + 1)});
        const TStoredCells sourceAfter = WithoutRows(sourceBefore, realTop, 2);
        const TPoint point = c.below ? TPoint{200, target->CellRect(1, target->RowCount() - 1).Bottom + 20}
                                     : CentreOf(*target, 2, 3);
        DragRows(top, top + 1, *target, point);
        ExpectStoredCellsAre(*grid, sourceAfter, "the rows left the source");
        ExpectStoredCellsAre(*target, targetAfter, "the rows came into the target");

        Press(*target, 'Z');
        ExpectStoredCellsAre(*target, targetBefore, "Ctrl+Z in the target");
        ExpectStoredCellsAre(*grid, sourceAfter, "the source's side stays until its own Ctrl+Z");
        Press(*grid, 'Z');
        ExpectStoredCellsAre(*grid, sourceBefore, "Ctrl+Z in the source");

        Press(*grid, 'Y');
        ExpectStoredCellsAre(*grid, sourceAfter, "Ctrl+Y in the source");
        Press(*target, 'Y');
        ExpectStoredCellsAre(*target, targetAfter, "Ctrl+Y in the target");
    }
}

// Each grid's Ctrl+Z and Ctrl+Y take its side of the move whole wherever the rows around it
// went meanwhile: the new rows go even when hidden or apart, and the rows that left come
// back before the row that stood below them.
TEST_F(RowsMovedToAnotherGridTest, EachSideComesBackWholeWhateverMovedOrHidItsRowsMeanwhile)
{
    const auto swapped = [](TStoredCells Cells, int A, int B) {
        std::swap(Cells[static_cast<size_t>(A)], Cells[static_cast<size_t>(B)]);
        return Cells;
    };
    FillInShape(*grid, TGridShape::Plain);
    const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
    DragRows(5, 6, *target, CentreOf(*target, 2, 3));
    const TStoredCells targetAfter = StoredCellsOf(*target);

    // The target's new rows stand at 3 and 4: one hidden, then the other swapped away.
    target->HideRow(4);
    Press(*target, 'Z');
    ExpectStoredCellsAre(*target, targetBefore, "Ctrl+Z took out the new row that was hidden");
    Press(*target, 'Y');
    ExpectStoredCellsAre(*target, targetAfter, "Ctrl+Y brought both back, in view");
    target->SwapRows(4, 6);
    Press(*target, 'Z');
    ExpectStoredCellsAre(*target, swapped(targetBefore, 3, 4), "Ctrl+Z took out the new rows apart");

    // The source's rows 7 and 8 closed the gap at 5 and 6; swapped, row 8 stands above it.
    grid->SwapRows(5, 6);
    Press(*grid, 'Z');
    TStoredCells sourceBack = sourceBefore;
    std::rotate(sourceBack.begin() + 5, sourceBack.begin() + 8, sourceBack.begin() + 9);
    ExpectStoredCellsAre(*grid, sourceBack, "Ctrl+Z brought the rows back before the row that stood below them");
}

// A hidden column's text cannot travel as the text of the shown cells: the row that holds
// one stays whole in the source, and the row whose hidden cell is empty goes.
TEST_F(RowsMovedToAnotherGridTest, ARowWithTextInAHiddenColumnStaysWhole)
{
    FillInShape(*grid, TGridShape::HiddenColumnLeft);
    const int top = DisplayCellShowing(*grid, "2,5").Y;
    grid->SetCells(1, top + 1, "");
    TStoredCells sourceAfter = StoredCellsOf(*grid);
    sourceAfter.erase(sourceAfter.begin() + grid->RealRowIndex(top + 1));
    const TStoredCells targetAfter =
        WithRows(StoredCellsOf(*target), 3, {LandedRow(top), LandedRow(top + 1)});
    DragRows(top, top + 1, *target, CentreOf(*target, 2, 3));
    ExpectStoredCellsAre(*grid, sourceAfter, "the hidden text kept its row");
    ExpectStoredCellsAre(*target, targetAfter, "the shown cells came");
}

// A row of one column whose cell is empty is a row of the move like any other, the last one
// too: both rows go, and both come.
TEST_F(RowsMovedToAnotherGridTest, RowsOfOneEmptyCellTravelToo)
{
    FillInShape(*grid, TGridShape::Plain);
    grid->SetFixedCols(0);
    grid->SetColCount(1);
    grid->SetCells(0, 6, "");
    const TStoredCells sourceAfter = WithoutRows(StoredCellsOf(*grid), 5, 2);
    const TStoredCells targetAfter = WithRows(StoredCellsOf(*target), 3, {LandedRow(5), LandedRow(6)});
    DragRows(5, 6, *target, CentreOf(*target, 2, 3));
    ExpectStoredCellsAre(*grid, sourceAfter, "both rows left the source");
    ExpectStoredCellsAre(*target, targetAfter, "both rows came into the target");
}

// Rows appended below the last row of a grid with a fixed footer go above the footer, from
// another grid and from the grid itself; the footer stays the last row.
TEST_F(RowsMovedToAnotherGridTest, AppendedRowsStandAboveTheFooter)
{
    for (const bool fromItself : {false, true}) {
        SCOPED_TRACE(fromItself ? "within the grid" : "from another grid");
        Renew();
        FillInShape(*grid, TGridShape::Plain);
        TExtStringGrid& onto = fromItself ? *grid : *target;
        onto.SetFixedFooters(1);
        const TStoredCells ontoBefore = StoredCellsOf(onto);
        const int footer = onto.RowCount() - 1;
        const TStoredCells moved = {StoredCellsOf(*grid)[5], StoredCellsOf(*grid)[6]};
        TStoredCells expected;
        if (fromItself) {
            expected = WithRows(WithoutRows(ontoBefore, 5, 2), footer - 2, moved);
        } else {
            expected = WithRows(ontoBefore, footer, {LandedRow(5), LandedRow(6)});
        }
        DragRows(5, 6, onto, {200, onto.CellRect(1, footer).Bottom + 20});
        ExpectStoredCellsAre(onto, expected, "the rows went above the footer");
        EXPECT_EQ(onto.Cells(1, onto.RowCount() - 1), ontoBefore[static_cast<size_t>(footer)][1])
            << "the footer stays last";
    }
}

} // namespace
