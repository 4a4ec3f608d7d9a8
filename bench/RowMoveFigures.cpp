#include "RowMoveFigures.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenInput.h"

namespace {

void Expect(bool Right, const char* Fault)
{
    if (!Right) throw std::runtime_error(Fault);
}

using TRowTexts = std::vector<std::vector<std::string>>;

// Every stored cell of Count rows from First, for a peer to put them back as the move's undo
// does: rows put back empty would leave the next rounds a paste and a removal of empty rows,
// which cost far less than the rows the move carries in every round.
TRowTexts RowTexts(const TExtStringGrid& Grid, int First, int Count)
{
    TRowTexts rows;
    for (int r = First; r < First + Count; ++r) {
        rows.emplace_back();
        for (int c = 0; c < Grid.ColCount(); ++c) rows.back().push_back(Grid.Cells(c, r));
    }
    return rows;
}

void WriteRowTexts(TExtStringGrid& Grid, int First, const TRowTexts& Rows)
{
    for (size_t r = 0; r < Rows.size(); ++r)
        for (size_t c = 0; c < Rows[r].size(); ++c)
            Grid.SetCells(static_cast<int>(c), First + static_cast<int>(r), Rows[r][c]);
}

// A grid of the bench table with its history, dragging and taking whole rows as a user's
// application sets it up to; rows dropped over other rows open new rows with InsertRows, or
// are written over those rows.
TExtStringGrid* NewRowDraggingGrid(TForm& Form, int Rows, bool InsertRows)
{
    auto* grid = new TExtStringGrid(&Form);
    grid->SetParent(&Form);
    FillGrid(*grid, Rows, 99u);
    grid->SetOptions(grid->Options() - TGridOptions{goRangeSelect, goEditing} + TGridOptions{goRowSelect});
    TDragDropSettings& dd = *grid->DragDropSettings();
    dd.OleDropSource = true;
    dd.SetOleDropTarget(true);
    dd.OleRemoveRows = dd.OleEntireRows = true;
    dd.OleInsertRows = InsertRows;
    grid->Navigation()->AllowClipboardAlways = true;
    grid->SetUndoRedo(new TExtGridUndoRedo(&Form));
    return grid;
}

// Each step timed until the window has caught up with it: the grids painted. The window asks
// for its paint a moment later than the messages it is sent, so a step that ends quickly
// would otherwise leave its paint to the next step, and a long one, a drag, pay for it.
double TimedUntilPainted(const std::function<void()>& Work, std::initializer_list<TExtStringGrid*> Grids)
{
    return MillisecondsOf([&] {
        Work();
        Application->ProcessMessages();
        for (TExtStringGrid* grid : Grids) grid->Update();
    });
}

// Two grids of the bench table side by side, each with its history.
class TTwoGrids {
public:
    explicit TTwoGrids(int Rows) : FRows(Rows)
    {
        FForm.SetClientSize(1600, 800);
        FSource = NewRowDraggingGrid(FForm, Rows, true);
        FTarget = NewRowDraggingGrid(FForm, Rows, true);
        FSource->SetBounds(0, 0, 790, 800);
        FTarget->SetBounds(810, 0, 790, 800);
        FForm.Show();
        Application->ProcessMessages();
    }
    TExtStringGrid& Source() { return *FSource; }
    TExtStringGrid& Target() { return *FTarget; }
    int Top() const { return FRows / 2; }
    int Moved() const { return FRows / 10; }
    // The moved rows selected, their first one at the top of the source's view.
    void SelectMovedRows()
    {
        FSource->SetTopRow(Top());
        FSource->SetSelection({FSource->FixedCols(), Top(), FSource->ColCount() - 1, Top() + Moved() - 1});
        FTarget->SetTopRow(Top());
        Application->ProcessMessages();
    }
    double Timed(const std::function<void()>& Work) { return TimedUntilPainted(Work, {FSource, FTarget}); }
    TRowTexts MovedRowTexts() const { return RowTexts(*FSource, Top(), Moved()); }
    void PutBackMovedRows(const TRowTexts& Rows)
    {
        FSource->InsertRows(Top(), Moved());
        WriteRowTexts(*FSource, Top(), Rows);
    }
    void Forget()
    {
        FSource->UndoRedo()->Reset();
        FTarget->UndoRedo()->Reset();
    }

private:
    int FRows;
    TForm FForm{nullptr};
    TExtStringGrid* FSource = nullptr;
    TExtStringGrid* FTarget = nullptr;
};

// One grid whose whole rows are dragged within it and written over other rows: a tenth of
// its rows, the last of them at mid-table, pressed on that last row and dropped a few rows
// below it, all in view.
class TOwnGridDrag {
public:
    explicit TOwnGridDrag(int Rows) : FRows(Rows)
    {
        FForm.SetClientSize(800, 800);
        FGrid = NewRowDraggingGrid(FForm, Rows, false);
        FGrid->SetBounds(0, 0, 790, 800);
        FRowCount = FGrid->RowCount();
        FForm.Show();
        Application->ProcessMessages();
    }
    TExtStringGrid& Grid() { return *FGrid; }
    int Moved() const { return FRows / 10; }
    int Last() const { return FRows / 2; }
    int First() const { return Last() - Moved() + 1; }
    int DropRow() const { return Last() + 5; }
    void SelectMovedRows()
    {
        FGrid->SetTopRow(Last() - 10);
        FGrid->SetSelection({FGrid->FixedCols(), First(), FGrid->ColCount() - 1, Last()});
        Application->ProcessMessages();
    }
    double Timed(const std::function<void()>& Work) { return TimedUntilPainted(Work, {FGrid}); }
    // The texts of the rows to move and of those they are dropped on, before the move.
    TRowTexts MovedTexts() const { return RowTexts(*FGrid, First(), Moved()); }
    TRowTexts DroppedOnTexts() const { return RowTexts(*FGrid, DropRow(), Moved()); }
    // The rows to move stand where they were dropped, and the rows they came from are gone.
    bool HasMoved(const TRowTexts& MovedRows) const
    {
        return FGrid->RowCount() == FRowCount - Moved() && RowTexts(*FGrid, DropRow() - Moved(), Moved()) == MovedRows;
    }
    bool StandsAsBefore(const TRowTexts& MovedRows, const TRowTexts& DroppedOn) const
    {
        return FGrid->RowCount() == FRowCount && MovedTexts() == MovedRows && DroppedOnTexts() == DroppedOn;
    }

private:
    int FRows;
    int FRowCount = 0;
    TForm FForm{nullptr};
    TExtStringGrid* FGrid = nullptr;
};

TPoint CentreOf(TExtStringGrid& Grid, int ACol, int ARow)
{
    const TRect r = Grid.CellRect(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The drag as the desktop carries it, pressed on the source's row PressRow and released over
// the target's row DropRow.
void DragRows(TExtStringGrid& Source, int PressRow, TExtStringGrid& Target, int DropRow)
{
    const TPoint at = Target.ClientToScreen(CentreOf(Target, 1, DropRow));
    const TDragLoop previous = SetDragLoop([&](IDataObject& Data, IDropSource& Source, DWORD Ok, DWORD& Effect) {
        Source.GiveFeedback(SendDragStep(&Target, dsEnter, Data, at, MK_LBUTTON, Ok));
        Source.GiveFeedback(SendDragStep(&Target, dsOver, Data, at, MK_LBUTTON, Ok));
        const HRESULT end = Source.QueryContinueDrag(false, 0);
        Effect = SendDragStep(&Target, dsDrop, Data, at, 0, Ok);
        return end;
    });
    const TPoint press = Source.ClientToScreen(CentreOf(Source, 1, PressRow));
    ScreenMouse(smPress, press);
    ScreenMouse(smMove, {press.X + 6, press.Y + 6});
    ScreenMouse(smRelease, {press.X + 6, press.Y + 6});
    SetDragLoop(previous);
}

// The moved rows pressed on their first and dropped on the target's row of the same number.
void DragMovedRows(TTwoGrids& Grids) { DragRows(Grids.Source(), Grids.Top(), Grids.Target(), Grids.Top()); }

} // namespace

std::vector<TRuns> RowsMovedBetweenGrids(int Rows, int Rounds)
{
    TTwoGrids grids(Rows);
    const int sourceRows = grids.Source().RowCount(), targetRows = grids.Target().RowCount();
    std::vector<TRuns> runs(3);
    for (int round = 0; round < Rounds; ++round) {
        grids.SelectMovedRows();
        runs[0].push_back(grids.Timed([&] { DragMovedRows(grids); }));
        Expect(grids.Source().RowCount() == sourceRows - grids.Moved() &&
                   grids.Target().RowCount() == targetRows + grids.Moved(),
               "the rows did not move");
        runs[1].push_back(grids.Timed([&] { grids.Target().UndoRedo()->Undo(); }));
        runs[2].push_back(grids.Timed([&] { grids.Source().UndoRedo()->Undo(); }));
        Expect(grids.Source().RowCount() == sourceRows && grids.Target().RowCount() == targetRows,
               "the undo did not take the move back");
        grids.Forget();
    }
    return runs;
}

std::vector<TRuns> RowsPastedAndRemoved(int Rows, int Rounds)
{
    TTwoGrids grids(Rows);
    const int sourceRows = grids.Source().RowCount(), targetRows = grids.Target().RowCount();
    std::vector<TRuns> runs(1);
    for (int round = 0; round < Rounds; ++round) {
        grids.SelectMovedRows();
        const std::string lines = grids.Source().SelectedText() + "\r\n";
        const TRowTexts taken = grids.MovedRowTexts();
        grids.Target().Navigation()->ClipboardPasteAction = paInsert;
        runs[0].push_back(grids.Timed([&] {
            int pastedRows = 0, pastedCols = 0;
            grids.Target().PasteTextAt(0, grids.Top(), pastedRows, pastedCols, lines);
            grids.Source().RemoveRows(grids.Top(), grids.Moved());
        }));
        Expect(grids.Source().RowCount() == sourceRows - grids.Moved() &&
                   grids.Target().RowCount() == targetRows + grids.Moved(),
               "the paste and the removal did other work");
        grids.Target().RemoveRows(grids.Top(), grids.Moved());
        grids.PutBackMovedRows(taken);
        grids.Forget();
    }
    return runs;
}

std::vector<TRuns> RowsDraggedWithinGrid(int Rows, int Rounds)
{
    TOwnGridDrag drag(Rows);
    TExtStringGrid& grid = drag.Grid();
    std::vector<TRuns> runs(2);
    for (int round = 0; round < Rounds; ++round) {
        drag.SelectMovedRows();
        const TRowTexts moved = drag.MovedTexts(), over = drag.DroppedOnTexts();
        runs[0].push_back(drag.Timed([&] { DragRows(grid, drag.Last(), grid, drag.DropRow()); }));
        Expect(drag.HasMoved(moved), "the rows did not move over the rows they were dropped on");
        runs[1].push_back(drag.Timed([&] { grid.UndoRedo()->Undo(); }));
        Expect(drag.StandsAsBefore(moved, over), "the undo did not take the move back");
        grid.UndoRedo()->Reset();
    }
    return runs;
}

std::vector<TRuns> RowsPastedOverAndRemoved(int Rows, int Rounds)
{
    TOwnGridDrag drag(Rows);
    TExtStringGrid& grid = drag.Grid();
    std::vector<TRuns> runs(1);
    for (int round = 0; round < Rounds; ++round) {
        drag.SelectMovedRows();
        const std::string lines = grid.SelectedText() + "\r\n";
        const TRowTexts moved = drag.MovedTexts(), over = drag.DroppedOnTexts();
        runs[0].push_back(drag.Timed([&] {
            int pastedRows = 0, pastedCols = 0;
            // Entire rows travel with their fixed cells: the text starts at the first column.
            grid.PasteTextAt(0, drag.DropRow(), pastedRows, pastedCols, lines);
            grid.RemoveRows(drag.First(), drag.Moved());
        }));
        Expect(drag.HasMoved(moved), "the paste and the removal did other work");
        grid.InsertRows(drag.First(), drag.Moved());
        WriteRowTexts(grid, drag.First(), moved);
        WriteRowTexts(grid, drag.DropRow(), over);
        Expect(drag.StandsAsBefore(moved, over), "the rows were not put back");
        grid.UndoRedo()->Reset();
    }
    return runs;
}
