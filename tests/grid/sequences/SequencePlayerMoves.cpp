#include <algorithm>
#include <string>
#include <vector>

#include "../DropOnPoint.h"
#include "DraggingGrid.h"
#include "SequencePlayer.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// Cells carried from one place of the grid to another: dragged with the mouse as a block or
// as whole rows, and copied and pasted in the grid's own cell format.

namespace seqdriver {

using seqmodel::TChange;

namespace {

// The texts of a display block, by its rows and then its columns.
using TBlockTexts = std::vector<std::vector<std::string>>;

} // namespace

bool OnScreenIn(const TExtStringGrid& Grid, int DisplCol, int DisplRow)
{
    const auto inView = [](int Line, int Fixed, int First, int Visible) {
        return Line < Fixed || (Line >= First && Line < First + Visible);
    };
    // The floating footer stands at the foot of the window, over whatever row the view has
    // there: a press there is the footer's.
    const int last = Grid.RowCount() - 1;
    const bool underFooter = Grid.FloatingFooter()->Visible() && DisplRow != last &&
                             Grid.CellRect(DisplCol, DisplRow).Bottom > Grid.ClientHeight() - Grid.RowHeights(last);
    return inView(DisplCol, Grid.FixedCols(), Grid.LeftCol(), Grid.VisibleColCount()) &&
           inView(DisplRow, Grid.FixedRows(), Grid.TopRow(), Grid.VisibleRowCount()) && !underFooter;
}

bool TPlayer::OnScreen(int DisplCol, int DisplRow) const { return OnScreenIn(*FGrid, DisplCol, DisplRow); }

// The block lands with its top-left cell on the cell C and D pick, written over what is
// there. Then the cells it came from are emptied, but for those it landed on and the locked
// ones. The drop and the emptying are one step of the history. A move that cannot land
// whole, past an edge of the normal cells, onto a locked cell or over a group's header row, is
// refused whole: nothing changes. A header row's cells are the grouping's, which no drag
// takes away: the drag starts below or above them.
void TPlayer::DragBlock(const TStep& Step, const TMeanwhile& Meanwhile)
{
    int left = 0, top = 0, right = 0, bottom = 0, toCol = 0, toRow = 0;
    if (!PickBlock(Step, left, top, right, bottom) || !PickShownCol(Step.C / 3, toCol) || !PickRow(Step.D / 3, toRow))
        return;
    const int width = right - left + 1, height = bottom - top + 1;
    const int toRight = std::min(toCol + width, FModel.ShownColCount()) - 1;
    const int toBottom = std::min(toRow + height, FModel.EndNormalRow()) - 1;
    if (TouchesMergedBlock(toCol, toRow, toRight, toBottom) || HeaderAmong(top, bottom)) return;
    // The drag starts and ends on cells that are not locked, which the grid edits again.
    if (FModel.Locked(FModel.RealCol(left), FModel.RealRow(top)) ||
        FModel.Locked(FModel.RealCol(toCol), FModel.RealRow(toRow)))
        return;
    TBlockTexts texts(static_cast<size_t>(height));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            texts[static_cast<size_t>(r - top)].push_back(FModel.Text(FModel.RealCol(c), FModel.RealRow(r)));

    StandOn(left, top);
    bool changed = false;
    {
        const TDraggingGrid dragging(*FGrid, TGridOptions{goRangeSelect});
        for (int c = left; c < right; ++c) SendKey(VK_RIGHT, TShiftState{ssShift});
        for (int r = top; r < bottom; ++r) SendKey(VK_DOWN, TShiftState{ssShift});
        // The selection may have scrolled the grid: the mouse presses and drops where the
        // cells are shown now, or does not drag.
        if (!OnScreen(left, top) || !OnScreen(toCol, toRow)) return;
        TDropOnPoint drop;
        if (Meanwhile) drop.MidDrag = [&] { changed = Meanwhile(); };
        RefusedInWords(HeaderAmong(toRow, toBottom), "a drop",
                       [&] { drop.Drag(*FGrid, {left, top}, *FGrid, {toCol, toRow}); });
    }
    if (changed) return;
    if (toRight < toCol + width - 1 || toBottom < toRow + height - 1 || HeaderAmong(toRow, toBottom)) return;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c)
            if (FModel.Locked(FModel.RealCol(c), FModel.RealRow(r))) return;
    std::vector<TChange> step;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c) {
            const int realCol = FModel.RealCol(c), realRow = FModel.RealRow(r);
            const std::string& text = texts[static_cast<size_t>(r - toRow)][static_cast<size_t>(c - toCol)];
            step.push_back({realCol, realRow, FModel.Text(realCol, realRow), text});
            FModel.Text(realCol, realRow) = text;
        }
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            const int realCol = FModel.RealCol(c), realRow = FModel.RealRow(r);
            const bool landedOn = c >= toCol && c < toCol + width && r >= toRow && r < toRow + height;
            if (landedOn || FModel.Locked(realCol, realRow)) continue;
            step.push_back({realCol, realRow, FModel.Text(realCol, realRow), ""});
            FModel.Text(realCol, realRow).clear();
        }
    FModel.Record(std::move(step));
}

// One or two shown rows dragged by their cells and dropped on a normal row: they move before
// it, each with every stored cell and lock of its own and the rows out of view below it, as
// a row moved in the grid does. Dropped on themselves, or on the row below them, they stand
// there already: that is no move. A move is one step of the history, which moves them back.
void TPlayer::DragRows(const TStep& Step, const TMeanwhile& Meanwhile)
{
    int top = 0, onto = 0;
    if (!PickRow(Step.A, top) || !PickRow(Step.B, onto)) return;
    const int bottom = std::min(top + static_cast<int>(Step.C % 2), FModel.EndNormalRow() - 1);
    const int pressCol = FModel.FixedCols;
    if (onto >= top && onto <= bottom + 1) return;
    // A node's row would leave its children behind, which only a move of the node's rows as
    // a whole keeps together.
    for (int r = top; r <= bottom; ++r)
        if (FModel.Rows[static_cast<size_t>(FModel.RealRow(r))].Node) return;
    if (TouchesMergedBlock(FModel.FixedCols, top, FModel.ShownColCount() - 1, bottom)) return;
    std::vector<int> moved;
    for (int r = FModel.RealRow(top); r < FModel.RealRow(bottom + 1); ++r) moved.push_back(r);
    const int anchor = FModel.RealRow(onto);
    const int below = FModel.RealRow(bottom + 1);

    if (FModel.Locked(FModel.RealCol(pressCol), FModel.RealRow(top)) ||
        FModel.Locked(FModel.RealCol(pressCol), FModel.RealRow(onto)))
        return;
    if (!DragWholeRows(top, bottom, onto, true, false, Meanwhile)) return;
    FModel.RecordRowMove({moved, below < FModel.TotalRows() ? below : seqmodel::TRowMove::kEnd, anchor});
    FModel.MoveRowsBefore(moved, anchor);
}

bool TPlayer::DragWholeRows(int Top, int Bottom, int Onto, bool InsertRows, bool OverHeader, const TMeanwhile& Meanwhile)
{
    const int pressCol = FModel.FixedCols;
    StandOn(pressCol, Top);
    const TDraggingGrid dragging(*FGrid, TGridOptions{goRowSelect});
    FGrid->DragDropSettings()->OleRemoveRows = true;
    FGrid->DragDropSettings()->OleInsertRows = InsertRows;
    // Row selection switched on leaves the cell selected as it was; the rows are selected
    // whole, as a click on them would, so that the drag carries the rows.
    FGrid->FocusCell(pressCol, Top);
    FGrid->SetSelection({FGrid->FixedCols(), Top, FGrid->ColCount() - 1, Bottom});
    const bool shown = OnScreen(pressCol, Top) && OnScreen(pressCol, Onto);
    bool changed = false;
    if (shown) {
        // The drop goes onto the row's own strip of the press column: a merged block's cell
        // spreads over its rows, and its middle may lie on another of them. The fixed column
        // is never merged.
        const TRect cell = FGrid->CellRect(pressCol, Onto), strip = FGrid->CellRect(0, Onto);
        TDropOnPoint drop;
        if (Meanwhile) drop.MidDrag = [&] { changed = Meanwhile(); };
        RefusedInWords(OverHeader, "a drop of rows", [&] {
            drop.DragTo(*FGrid, {pressCol, Top}, *FGrid, {(cell.Left + cell.Right) / 2, (strip.Top + strip.Bottom) / 2});
        });
    }
    FGrid->DragDropSettings()->OleRemoveRows = false;
    FGrid->DragDropSettings()->OleInsertRows = false;
    return shown && !changed;
}

// The copied block lands with its top-left cell on the cell C and D pick, past no edge of the
// normal cells: each cell that is not locked takes the copied cell whole, its text and its
// lock; a locked one keeps its own. The paste is one step of the history, which keeps the
// texts.
void TPlayer::CopyPasteCells(const TStep& Step)
{
    int left = 0, top = 0, right = 0, bottom = 0, toCol = 0, toRow = 0;
    if (!PickBlock(Step, left, top, right, bottom) || !PickShownCol(Step.C / 3, toCol) || !PickRow(Step.D / 3, toRow))
        return;
    const int toRight = std::min(toCol + right - left + 1, FModel.ShownColCount()) - 1;
    const int toBottom = std::min(toRow + bottom - top + 1, FModel.EndNormalRow()) - 1;
    if (TouchesMergedBlock(toCol, toRow, toRight, toBottom)) return;
    struct TCopied {
        std::string Text;
        bool Locked = false;
    };
    std::vector<std::vector<TCopied>> copied;
    for (int r = top; r <= bottom; ++r) {
        copied.emplace_back();
        for (int c = left; c <= right; ++c) {
            const int realCol = FModel.RealCol(c), realRow = FModel.RealRow(r);
            copied.back().push_back({FModel.Text(realCol, realRow), FModel.Locked(realCol, realRow)});
        }
    }

    FGrid->Navigation()->AllowFmtClipboard = true;
    SelectBlock(Step, left, top, right, bottom);
    SendKey('C', TShiftState{ssCtrl});
    StandOn(toCol, toRow);
    SendKey('V', TShiftState{ssCtrl});
    FGrid->Navigation()->AllowFmtClipboard = false;

    std::vector<TChange> step;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c) {
            const int realCol = FModel.RealCol(c), realRow = FModel.RealRow(r);
            if (FModel.Locked(realCol, realRow)) continue;
            const TCopied& cell = copied[static_cast<size_t>(r - toRow)][static_cast<size_t>(c - toCol)];
            step.push_back({realCol, realRow, FModel.Text(realCol, realRow), cell.Text});
            FModel.Text(realCol, realRow) = cell.Text;
            FModel.SetLocked(realCol, realRow, cell.Locked);
        }
    FModel.Record(std::move(step));
}

} // namespace seqdriver
