#include "RowMoveFigures.h"

#include <functional>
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

// Two grids of the bench table side by side, each with its history, dragging and taking
// whole rows as a user's application sets them up to.
class TTwoGrids {
public:
    explicit TTwoGrids(int Rows) : FRows(Rows)
    {
        FForm.SetClientSize(1600, 800);
        for (TExtStringGrid** grid : {&FSource, &FTarget}) {
            *grid = new TExtStringGrid(&FForm);
            TExtStringGrid& g = **grid;
            g.SetParent(&FForm);
            FillGrid(g, Rows, 99u);
            g.SetOptions(g.Options() - TGridOptions{goRangeSelect, goEditing} + TGridOptions{goRowSelect});
            TDragDropSettings& dd = *g.DragDropSettings();
            dd.OleDropSource = true;
            dd.SetOleDropTarget(true);
            dd.OleRemoveRows = dd.OleInsertRows = dd.OleEntireRows = true;
            g.Navigation()->AllowClipboardAlways = true;
            g.SetUndoRedo(new TExtGridUndoRedo(&FForm));
        }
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
    // Each step timed until the window has caught up with it: both grids painted. The
    // window asks for its paint a moment later than the messages it is sent, so a step that
    // ends quickly would otherwise leave its paint to the next step, and a long one, a drag,
    // pay for it.
    double Timed(const std::function<void()>& Work)
    {
        return MillisecondsOf([&] {
            Work();
            Application->ProcessMessages();
            FSource->Update();
            FTarget->Update();
        });
    }
    // Every stored cell of the moved rows, for the peer to put them back as the move's undo
    // does: rows put back empty would leave the next rounds a paste and a removal of empty
    // rows, which cost far less than the rows the move carries in every round.
    std::vector<std::vector<std::string>> MovedRowTexts() const
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = Top(); r < Top() + Moved(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < FSource->ColCount(); ++c) rows.back().push_back(FSource->Cells(c, r));
        }
        return rows;
    }
    void PutBackMovedRows(const std::vector<std::vector<std::string>>& Rows)
    {
        FSource->InsertRows(Top(), Moved());
        for (size_t r = 0; r < Rows.size(); ++r)
            for (size_t c = 0; c < Rows[r].size(); ++c)
                FSource->SetCells(static_cast<int>(c), Top() + static_cast<int>(r), Rows[r][c]);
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

TPoint CentreOf(TExtStringGrid& Grid, int ACol, int ARow)
{
    const TRect r = Grid.CellRect(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The drag as the desktop carries it, pressed on the source's first moved row and released
// over the target's row of the same number.
void DragMovedRows(TTwoGrids& Grids)
{
    TExtStringGrid& target = Grids.Target();
    const TPoint at = target.ClientToScreen(CentreOf(target, 1, Grids.Top()));
    const TDragLoop previous = SetDragLoop([&](IDataObject& Data, IDropSource& Source, DWORD Ok, DWORD& Effect) {
        Source.GiveFeedback(SendDragStep(&target, dsEnter, Data, at, MK_LBUTTON, Ok));
        Source.GiveFeedback(SendDragStep(&target, dsOver, Data, at, MK_LBUTTON, Ok));
        const HRESULT end = Source.QueryContinueDrag(false, 0);
        Effect = SendDragStep(&target, dsDrop, Data, at, 0, Ok);
        return end;
    });
    const TPoint press = Grids.Source().ClientToScreen(CentreOf(Grids.Source(), 1, Grids.Top()));
    ScreenMouse(smPress, press);
    ScreenMouse(smMove, {press.X + 6, press.Y + 6});
    ScreenMouse(smRelease, {press.X + 6, press.Y + 6});
    SetDragLoop(previous);
}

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
        const std::vector<std::vector<std::string>> taken = grids.MovedRowTexts();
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
