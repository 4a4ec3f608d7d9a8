#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../UndoKeys.h"
#include "../TwoPlainGridsOnForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "support/BoundedChild.h"
#include "support/ProcessorTime.h"

// Whole rows dragged from one grid into another on the same form: each grid's own history
// takes back its side whole, the rows the source gives up lose no stored cell and come back
// with the history of their cells, a step undone is never undone again, a move that cannot
// land whole is refused whole, and rows appended below the last row stand above the footers.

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
        DragWholeRows(true);
        UndoEachGridByKeys();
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
    // Typed into the cell and ended with Enter, as the user edits a grid that selects rows
    // once it lets them edit.
    void TypeInto(TExtStringGrid& Grid, int ACol, int ARow, const std::string& Text)
    {
        const TGridOptions rowSelect = Grid.Options();
        Grid.SetOptions(rowSelect - TGridOptions{goRowSelect} + TGridOptions{goEditing});
        Grid.SetFocus();
        Grid.FocusCell(ACol, ARow);
        SendText(Text);
        SendKey(VK_RETURN);
        Grid.SetOptions(rowSelect);
    }
    void ExpectBothAsBefore(const TStoredCells& Source, const TStoredCells& Target, const char* When)
    {
        ExpectStoredCellsAre(*grid, Source, When);
        ExpectStoredCellsAre(*target, Target, When);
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

        PressCtrl(*target, 'Z');
        ExpectStoredCellsAre(*target, targetBefore, "Ctrl+Z in the target");
        ExpectStoredCellsAre(*grid, sourceAfter, "the source's side stays until its own Ctrl+Z");
        PressCtrl(*grid, 'Z');
        ExpectStoredCellsAre(*grid, sourceBefore, "Ctrl+Z in the source");

        PressCtrl(*grid, 'Y');
        ExpectStoredCellsAre(*grid, sourceAfter, "Ctrl+Y in the source");
        PressCtrl(*target, 'Y');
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
    PressCtrl(*target, 'Z');
    ExpectStoredCellsAre(*target, targetBefore, "Ctrl+Z took out the new row that was hidden");
    PressCtrl(*target, 'Y');
    ExpectStoredCellsAre(*target, targetAfter, "Ctrl+Y brought both back, in view");
    target->SwapRows(4, 6);
    PressCtrl(*target, 'Z');
    ExpectStoredCellsAre(*target, swapped(targetBefore, 3, 4), "Ctrl+Z took out the new rows apart");

    // The source's rows 7 and 8 closed the gap at 5 and 6; swapped, row 8 stands above it.
    grid->SwapRows(5, 6);
    PressCtrl(*grid, 'Z');
    TStoredCells sourceBack = sourceBefore;
    std::rotate(sourceBack.begin() + 5, sourceBack.begin() + 8, sourceBack.begin() + 9);
    ExpectStoredCellsAre(*grid, sourceBack, "Ctrl+Z brought the rows back before the row that stood below them");
}

// A row that left the grid and came back by its Ctrl+Z has its history again: the next
// Ctrl+Z takes back the text typed into it, and the one after that the text typed before.
TEST_F(RowsMovedToAnotherGridTest, ARowThatCameBackKeepsTheHistoryOfItsCells)
{
    const TStoredCells before = StoredCellsOf(*grid);
    TypeInto(*grid, 2, 1, "t1");
    TypeInto(*grid, 2, 3, "t2");
    const TStoredCells typed = StoredCellsOf(*grid);
    ASSERT_EQ(typed[3][2], "t2");
    DragRows(3, 3, *target, CentreOf(*target, 2, 3));
    ASSERT_EQ(StoredCellsOf(*grid).size(), before.size() - 1) << "the row left";

    PressCtrl(*grid, 'Z');
    ExpectStoredCellsAre(*grid, typed, "Ctrl+Z brought the row back with its text");
    PressCtrl(*grid, 'Z');
    TStoredCells expected = typed;
    expected[3][2] = before[3][2];
    ExpectStoredCellsAre(*grid, expected, "the next Ctrl+Z took back the text typed into it");
    PressCtrl(*grid, 'Z');
    ExpectStoredCellsAre(*grid, before, "and the one after that the text typed before it");
    PressCtrl(*grid, 'Y');
    PressCtrl(*grid, 'Y');
    PressCtrl(*grid, 'Y');
    ExpectStoredCellsAre(*grid, WithoutRows(typed, 3, 1), "Ctrl+Y three times did it all again");
}

// A step undone is never undone again: after an edit that follows it, one Ctrl+Z too many
// takes nothing out of the source and brings nothing back into the target.
TEST_F(RowsMovedToAnotherGridTest, AStepUndoneIsNeverUndoneAgainAfterAnEdit)
{
    const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
    DragRows(3, 3, *target, CentreOf(*target, 2, 3));
    PressCtrl(*target, 'Z');
    PressCtrl(*grid, 'Z');
    ExpectBothAsBefore(sourceBefore, targetBefore, "each grid took back its side");

    TypeInto(*grid, 2, 5, "edited");
    TypeInto(*target, 2, 5, "edited");
    for (TExtStringGrid* g : {grid, target}) {
        PressCtrl(*g, 'Z');
        PressCtrl(*g, 'Z');
    }
    ExpectBothAsBefore(sourceBefore, targetBefore, "Ctrl+Z once more than there are steps");
    for (TExtStringGrid* g : {grid, target}) PressCtrl(*g, 'Y');
    TStoredCells sourceEdited = sourceBefore, targetEdited = targetBefore;
    sourceEdited[5][2] = targetEdited[5][2] = "edited";
    ExpectBothAsBefore(sourceEdited, targetEdited, "Ctrl+Y redoes the edit, and the move is gone from the history");
}

// Each move's rows wait before the row that stood below them, which the next move takes
// out: every Ctrl+Z brings its rows back before that row, wherever it is by then.
TEST_F(RowsMovedToAnotherGridTest, RowsComeBackBeforeARowThatLeftAfterThemAndCameBack)
{
    grid->MergeCells(2, 7, 2, 2);
    const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
    for (int k = 0; k < 3; ++k) DragRows(3, 3, *target, CentreOf(*target, 2, 3));
    ASSERT_EQ(StoredCellsOf(*grid), WithoutRows(sourceBefore, 3, 3)) << "three rows left";
    for (int k = 0; k < 3; ++k) {
        PressCtrl(*grid, 'Z');
        PressCtrl(*target, 'Z');
    }
    ExpectBothAsBefore(sourceBefore, targetBefore, "three Ctrl+Z in each grid");
    EXPECT_TRUE(grid->IsBaseCell(2, 7) && grid->IsMergedCell(3, 8)) << "the merged block stands as it stood";
}

// The row the moved rows stood before is removed by the program: they come back before the
// row that took its place.
TEST_F(RowsMovedToAnotherGridTest, RowsComeBackBeforeTheRowThatTookThePlaceOfARemovedOne)
{
    const TStoredCells before = StoredCellsOf(*grid);
    DragRows(5, 6, *target, CentreOf(*target, 2, 3));
    grid->RemoveRows(5, 1);
    PressCtrl(*grid, 'Z');
    ExpectStoredCellsAre(*grid, WithoutRows(before, 7, 1), "the rows came back where they stood");
}

// The text of a move carries the shown cells of its rows: a row holding text in a hidden
// column cannot travel whole, nor can fields past the columns a target without column growth
// shows. Such a move is refused whole: neither grid changes, and neither has a step.
TEST_F(RowsMovedToAnotherGridTest, AMoveWhoseTextCannotLandWholeIsRefusedWhole)
{
    const struct {
        const char* how;
        bool hiddenText;   // the source's hidden column holds text in a dragged row
        bool targetNarrow; // the target shows one column fewer
        bool colGrow;      // the target's paste may add columns
        bool lands;
    } cases[] = {
        {"text in a hidden column of the source", true, false, true, false},
        {"a target that shows fewer columns and does not grow", false, true, false, false},
        {"a target that shows fewer columns and grows", false, true, true, true},
        {"an empty hidden column and a target as wide", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Renew();
        FillInShape(*grid, TGridShape::HiddenColumnLeft);
        const int top = DisplayCellShowing(*grid, "2,5").Y;
        for (int r = top; r <= top + 1; ++r) grid->SetCells(1, grid->RealRowIndex(r), "");
        if (c.hiddenText) grid->SetCells(1, grid->RealRowIndex(top + 1), "hidden");
        target->HideColumns(1, 1);
        if (c.targetNarrow) target->HideColumns(4, 4);
        target->Navigation()->AllowClipboardColGrow = c.colGrow;
        const TStoredCells sourceBefore = StoredCellsOf(*grid), targetBefore = StoredCellsOf(*target);
        DragRows(top, top + 1, *target, CentreOf(*target, 2, 3));
        if (!c.lands) {
            ExpectBothAsBefore(sourceBefore, targetBefore, "the move was refused");
            EXPECT_FALSE(grid->UndoRedo()->CanUndo());
            EXPECT_FALSE(target->UndoRedo()->CanUndo());
            continue;
        }
        EXPECT_EQ(StoredCellsOf(*grid), WithoutRows(sourceBefore, grid->RealRowIndex(top), 2)) << "both rows left";
        EXPECT_EQ(StoredCellsOf(*target).size(), targetBefore.size() + 2) << "both rows came";
    }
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

// 10,000 rows dragged out of 100,000 into another grid of 100,000, then each grid's Ctrl+Z:
// the source gives its rows up and takes them back, and the target opens and closes its
// rows, each in one pass. Row by row, each would move every row below it, and the move and
// each undo would cost far more than the bound.
TEST_F(RowsMovedToAnotherGridTest, ManyRowsMoveAndComeBackWithinBounds)
{
    constexpr int rows = 100000, moved = 10000, top = rows / 2;
    for (TExtStringGrid* g : {grid, target}) {
        g->SetRowCount(rows);
        for (int r = g->FixedRows(); r < rows; ++r)
            g->SetCells(1, r, (g == grid ? "s" : "t") + std::to_string(r));
        g->SetTopRow(top);
    }
    std::string seen;
    const auto note = [&](const char* Step) {
        seen += std::string(Step) + " " + std::to_string(grid->RowCount()) + " " + grid->Cells(1, top) + " " +
                std::to_string(target->RowCount()) + " " + target->Cells(1, top) + " " +
                target->Cells(1, top + moved) + ";";
    };
    const auto start = ProcessorTime();
    DragRows(top, top + moved - 1, *target, CentreOf(*target, 2, top));
    note("move");
    PressCtrl(*target, 'Z');
    note("target undo");
    PressCtrl(*grid, 'Z');
    note("source undo");
    EXPECT_LT((ProcessorTime() - start).count(), 10.0 * kSanitizerSlowdown) << "seconds of processor time";
    const std::string all = std::to_string(rows), source = "s" + std::to_string(top),
                      own = "t" + std::to_string(top);
    EXPECT_EQ(seen, "move " + std::to_string(rows - moved) + " s" + std::to_string(top + moved) + " " +
                        std::to_string(rows + moved) + " " + source + " " + own + ";" + "target undo " +
                        std::to_string(rows - moved) + " s" + std::to_string(top + moved) + " " + all + " " +
                        own + " t" + std::to_string(top + moved) + ";" + "source undo " + all + " " + source +
                        " " + all + " " + own + " t" + std::to_string(top + moved) + ";");
}

} // namespace
