#include <algorithm>
#include <string>
#include <vector>

#include "../DropOnPoint.h"
#include "DraggingGrid.h"
#include "SequencePlayer.h"
#include "grid/control/settings/DragDropSettings.h"
#include "platform/ui/Input.h"

// Cells and whole rows dragged with the mouse from one grid into the other one beside it on
// the form, and the undo of each grid, which takes back its own side of a move.

namespace seqdriver {

using seqmodel::TChange;
using seqmodel::TGridModel;

namespace {

// A drop selects the cells it landed on around the current cell; the next action selects from
// the current cell alone, as a click on it would leave it.
void SelectCurrentCellAlone(TExtStringGrid& Grid) { Grid.SetSelection({Grid.Col(), Grid.Row(), Grid.Col(), Grid.Row()}); }

// The shown texts of a display block of the model, by its rows and then its columns.
std::vector<std::vector<std::string>> BlockTexts(const TGridModel& Model, int Left, int Top, int Right, int Bottom)
{
    std::vector<std::vector<std::string>> texts;
    for (int r = Top; r <= Bottom; ++r) {
        texts.emplace_back();
        for (int c = Left; c <= Right; ++c) texts.back().push_back(Model.Text(Model.RealCol(c), Model.RealRow(r)));
    }
    return texts;
}

} // namespace

// The block lands with its top-left cell on the cell C and D pick, written over what is there,
// and the cells it came from are emptied but for the locked ones: the drop is one step of the
// target's history and the emptying one step of the source's. A block that cannot land whole,
// past an edge of the normal cells, onto a locked cell or onto a cell a merged block covers
// (which shows nothing of its own), is refused whole: neither grid changes. A block's base
// cell takes the text that lands on it. Between grids the block goes as text, each row ended by a line break, and the target
// pastes it as text: an empty cell of the block is written too.
void TPlayer::DragBlockBetween(const TStep& Step, TSide From, TSide Onto)
{
    const TGridModel& from = *From.Model;
    TGridModel& onto = *Onto.Model;
    int left = 0, top = 0, toCol = 0, toRow = 0;
    if (!PickRowIn(from, Step.A, top) || !PickShownColIn(from, Step.B, left) || !PickShownColIn(onto, Step.C / 3, toCol) ||
        !PickRowIn(onto, Step.D / 3, toRow))
        return;
    const int right = std::min(left + static_cast<int>(Step.C % 3), from.ShownColCount() - 1);
    const int bottom = std::min(top + static_cast<int>(Step.D % 3), from.EndNormalRow() - 1);
    if (TouchesMergedBlockIn(from, left, top, right, bottom) || TouchesMergedBlockIn(onto, toCol, toRow, toCol, toRow))
        return;
    // The drag starts and ends on cells that are not locked, which the grids edit again.
    if (from.Locked(from.RealCol(left), from.RealRow(top)) || onto.Locked(onto.RealCol(toCol), onto.RealRow(toRow)))
        return;
    const auto texts = BlockTexts(from, left, top, right, bottom);
    const int width = right - left + 1, height = bottom - top + 1;
    const int toRight = std::min(toCol + width, onto.ShownColCount()) - 1;
    const int toBottom = std::min(toRow + height, onto.EndNormalRow()) - 1;

    From.Grid->SetFocus();
    From.Grid->FocusCell(left, top);
    bool dropped = false;
    {
        const TDraggingGrid source(*From.Grid, TGridOptions{goRangeSelect});
        const TDraggingGrid target(*Onto.Grid, TGridOptions{});
        for (int c = left; c < right; ++c) SendKey(VK_RIGHT, TShiftState{ssShift});
        for (int r = top; r < bottom; ++r) SendKey(VK_DOWN, TShiftState{ssShift});
        if (OnScreenIn(*From.Grid, left, top) && OnScreenIn(*Onto.Grid, toCol, toRow)) {
            TDropOnPoint drop;
            drop.Drag(*From.Grid, {left, top}, *Onto.Grid, {toCol, toRow});
            dropped = true;
        }
    }
    SelectCurrentCellAlone(*Onto.Grid);
    FGrid->SetFocus();
    if (!dropped || toRight < toCol + width - 1 || toBottom < toRow + height - 1) return;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c)
            if (onto.Locked(onto.RealCol(c), onto.RealRow(r))) return;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c)
            if (onto.Covered(onto.RealCol(c), onto.RealRow(r))) return;
    std::vector<TChange> landed;
    for (int r = toRow; r <= toBottom; ++r)
        for (int c = toCol; c <= toRight; ++c) {
            const int realCol = onto.RealCol(c), realRow = onto.RealRow(r);
            const std::string& text = texts[static_cast<size_t>(r - toRow)][static_cast<size_t>(c - toCol)];
            landed.push_back({realCol, realRow, onto.Text(realCol, realRow), text});
            onto.Text(realCol, realRow) = text;
        }
    onto.Record(std::move(landed));
    TGridModel& source = *From.Model;
    std::vector<TChange> emptied;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            const int realCol = source.RealCol(c), realRow = source.RealRow(r);
            if (source.Locked(realCol, realRow)) continue;
            emptied.push_back({realCol, realRow, source.Text(realCol, realRow), ""});
            source.Text(realCol, realRow).clear();
        }
    source.Record(std::move(emptied));
}

// One or two shown rows of From, which stand one after the other with no row out of view
// among or below them, and carry no lock, no node and no merged block, dragged by their cells
// before a normal row of Onto, or below its last row, as entire rows. They go out of From, as
// one step of its history, and come into Onto as new rows, their shown texts, fixed ones too,
// from its first column on, as one step of its history. Rows dropped below the last row are
// appended: they land before the footers. The rows travel as the text of their shown cells:
// a move whose text cannot land whole is refused whole, and neither grid changes: where a row
// holds text in a hidden cell, or Onto, which grows no columns, shows fewer columns than the
// rows' fields.
void TPlayer::DragRowsBetween(const TStep& Step, TSide From, TSide Onto)
{
    TGridModel& from = *From.Model;
    TGridModel& onto = *Onto.Model;
    int top = 0, ontoRow = 0;
    if (!PickRowIn(from, Step.A, top) || !PickRowIn(onto, Step.B, ontoRow, 1)) return;
    const int bottom = std::min(top + static_cast<int>(Step.C % 2), from.EndNormalRow() - 1);
    if (from.EndNormalRow() - from.FirstNormalRow() <= bottom - top + 1) return;
    std::vector<int> moved;
    for (int d = top; d <= bottom; ++d) {
        const int row = from.RealRow(d);
        if (from.RealRow(d + 1) != row + 1 || from.Rows[static_cast<size_t>(row)].Node) return;
        for (int c = 0; c < from.TotalCols(); ++c)
            if (from.Locked(c, row) || from.BlockOf(c, row)) return;
        moved.push_back(row);
    }
    const auto texts = BlockTexts(from, 0, top, from.ShownColCount() - 1, bottom);
    const bool appends = ontoRow == onto.EndNormalRow();
    const int pressCol = from.FixedCols;
    if (!appends && onto.Locked(onto.RealCol(onto.FixedCols), onto.RealRow(ontoRow))) return;

    From.Grid->SetFocus();
    From.Grid->FocusCell(pressCol, top);
    bool dropped = false;
    {
        const TDraggingGrid source(*From.Grid, TGridOptions{goRowSelect});
        const TDraggingGrid target(*Onto.Grid, TGridOptions{goRowSelect});
        From.Grid->DragDropSettings()->OleRemoveRows = true;
        From.Grid->DragDropSettings()->OleEntireRows = true;
        Onto.Grid->DragDropSettings()->OleInsertRows = true;
        Onto.Grid->DragDropSettings()->OleEntireRows = true;
        Onto.Grid->DragDropSettings()->OleAppendRows = true;
        From.Grid->FocusCell(pressCol, top);
        From.Grid->SetSelection({From.Grid->FixedCols(), top, From.Grid->ColCount() - 1, bottom});
        // The drop goes onto the row's own strip of the first column, where entire rows land,
        // or just below the last row, which must show with room below it. The column's own
        // strip is the fixed row's cell: the row's cell may stand in a merged block wider than
        // its column.
        const int lastRow = Onto.Grid->RowCount() - 1;
        const TRect last = Onto.Grid->CellRect(0, lastRow);
        const TRect column = Onto.Grid->CellRect(0, 0),
                    strip = Onto.Grid->CellRect(0, appends ? lastRow : ontoRow);
        const TPoint point = appends ? TPoint{(column.Left + column.Right) / 2, last.Bottom + 3}
                                     : TPoint{(column.Left + column.Right) / 2, (strip.Top + strip.Bottom) / 2};
        const bool shown = OnScreenIn(*From.Grid, pressCol, top) &&
                           OnScreenIn(*Onto.Grid, 0, appends ? lastRow : ontoRow) &&
                           point.Y < Onto.Grid->ClientHeight();
        if (shown) {
            TDropOnPoint drop;
            drop.DragTo(*From.Grid, {pressCol, top}, *Onto.Grid, point);
            dropped = true;
        }
        From.Grid->DragDropSettings()->OleRemoveRows = false;
        From.Grid->DragDropSettings()->OleEntireRows = false;
        Onto.Grid->DragDropSettings()->OleInsertRows = false;
        Onto.Grid->DragDropSettings()->OleEntireRows = false;
        Onto.Grid->DragDropSettings()->OleAppendRows = false;
    }
    SelectCurrentCellAlone(*Onto.Grid);
    FGrid->SetFocus();
    if (!dropped) return;

    const int anchor = !appends             ? onto.RealRow(ontoRow)
                       : onto.Footers > 0 ? onto.RealRow(onto.ShownRowCount() - onto.Footers)
                                          : onto.TotalRows();
    const int fields = static_cast<int>(texts.front().size());
    if (fields > onto.ShownColCount()) return;
    for (const int row : moved)
        for (int c = 0; c < from.TotalCols(); ++c)
            if (from.HiddenCols[static_cast<size_t>(c)] && !from.Text(c, row).empty()) return;
    const std::vector<int> rows = onto.InsertRowsBefore(static_cast<int>(texts.size()), anchor);
    std::vector<TChange> landed;
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < fields; ++c) {
            landed.push_back({onto.RealCol(c), rows[r], "", texts[r][static_cast<size_t>(c)]});
            onto.Text(onto.RealCol(c), rows[r]) = texts[r][static_cast<size_t>(c)];
        }
    onto.RecordRowsIn(rows, std::move(landed));
    from.TakeOutRecorded(moved);
}

void TPlayer::UndoRedoOther(bool Undo)
{
    if (!FOther || FOtherModel.EmptiesTheView(Undo)) return;
    FOther->SetFocus();
    SendKey(Undo ? 'Z' : 'Y', TShiftState{ssCtrl});
    FGrid->SetFocus();
    if (Undo)
        FOtherModel.Undo();
    else
        FOtherModel.Redo();
}

// The second grid made narrower or wider by the program, from two to eight normal columns:
// columns go at its right end, each with its cells and their history, or come there empty.
// Lowering the count alone would keep the cells beyond it for a count raised again.
void TPlayer::OtherWidth(const TStep& Step)
{
    if (!FOther) return;
    const int cols = FOtherModel.FixedCols + 2 + static_cast<int>(Step.A % 7);
    if (cols < FOtherModel.TotalCols())
        FOther->RemoveCols(cols, FOtherModel.TotalCols() - cols);
    else
        FOther->SetColCount(cols);
    while (FOtherModel.TotalCols() < cols) FOtherModel.InsertCol(FOtherModel.TotalCols());
    while (FOtherModel.TotalCols() > cols) FOtherModel.RemoveCol(FOtherModel.TotalCols() - 1);
}

} // namespace seqdriver
