#include <algorithm>
#include <numeric>
#include <vector>

#include "SequencePlayer.h"
#include "platform/ui/ScreenInput.h"

// Columns and rows changed while the rows stand grouped. The grid holds no column for the
// grouped one, which comes back where it was set aside: before the column that followed it,
// wherever that went, or before the next column that stayed when that one went. The header
// rows neither move, nor are passed by a row that moves, nor go: such a change is refused
// whole.

namespace seqdriver {

namespace {

// Each line's new place, when line Order[k] goes to k.
std::vector<int> NewOfOldFromOrder(const std::vector<int>& Order)
{
    std::vector<int> map(Order.size());
    for (size_t k = 0; k < Order.size(); ++k) map[static_cast<size_t>(Order[k])] = static_cast<int>(k);
    return map;
}

std::vector<int> Identity(int Count)
{
    std::vector<int> map(static_cast<size_t>(Count));
    std::iota(map.begin(), map.end(), 0);
    return map;
}

} // namespace

void TPlayer::GridColsRemapped(const std::vector<int>& NewOfOld, int NewCount, bool HiddenStay)
{
    const int grouped = FModel.GroupedCol;
    const int gridCols = FModel.TotalCols() - 1;
    int place = NewCount;
    for (int c = grouped; c < gridCols; ++c)
        if (NewOfOld[static_cast<size_t>(c)] >= 0) {
            place = NewOfOld[static_cast<size_t>(c)];
            break;
        }
    std::vector<bool> hiddenInGrid;
    for (int c = 0; c < FModel.TotalCols(); ++c)
        if (c != grouped) hiddenInGrid.push_back(FModel.HiddenCols[static_cast<size_t>(c)]);
    std::vector<int> modelNewOfOld(static_cast<size_t>(FModel.TotalCols()));
    for (int c = 0; c < FModel.TotalCols(); ++c) {
        const int now = c == grouped ? -1 : NewOfOld[static_cast<size_t>(FModel.GridCol(c))];
        modelNewOfOld[static_cast<size_t>(c)] = c == grouped ? place : now < 0 ? -1 : now < place ? now : now + 1;
    }
    FModel.RemapCols(modelNewOfOld, NewCount + 1);
    FModel.GroupedCol = place;
    if (!HiddenStay) return;
    for (int c = 0; c < NewCount; ++c)
        FModel.HiddenCols[static_cast<size_t>(c < place ? c : c + 1)] = hiddenInGrid[static_cast<size_t>(c)];
    FModel.HiddenCols[static_cast<size_t>(place)] = true;
}

// The same choices as the ungrouped grid's, among the grid's columns.
bool TPlayer::ColumnsWhileGrouped(const TStep& Step)
{
    const int gridCols = FModel.TotalCols() - 1;
    const int normal = gridCols - FModel.FixedCols;
    const int shownNormal = FModel.ShownColCount() - FModel.FixedCols;
    int from = 0, to = 0;
    switch (Step.Action) {
    case TAction::InsertCol: {
        if (FModel.TotalCols() >= 9) return true;
        const int at = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(normal + 1));
        FGrid->InsertCols(at, 1);
        std::vector<int> map = Identity(gridCols);
        for (int& c : map) c += c >= at ? 1 : 0;
        GridColsRemapped(map, gridCols + 1, false);
        return true;
    }
    case TAction::RemoveCol: {
        const int at = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(normal));
        const int col = ColsInGrid(FModel)[static_cast<size_t>(at)].Model;
        if (shownNormal < 2 || (!FModel.HiddenCols[static_cast<size_t>(col)] && shownNormal < 3)) return true;
        FGrid->RemoveCols(at, 1);
        std::vector<int> map = Identity(gridCols);
        for (int& c : map) c = c == at ? -1 : c > at ? c - 1 : c;
        GridColsRemapped(map, gridCols - 1, false);
        return true;
    }
    case TAction::MoveCol: {
        if (!PickShownCol(Step.A, from) || !PickShownCol(Step.B, to)) return true;
        const int gridFrom = FModel.GridCol(FModel.RealCol(from)), gridTo = FModel.GridCol(FModel.RealCol(to));
        if (Step.C % 2 == 0)
            FGrid->MoveColumn(from, to);
        else if (!DragFixedCell({from, 0}, {to, 0}, goColMoving))
            return true;
        std::vector<int> order = Identity(gridCols);
        order.erase(order.begin() + gridFrom);
        order.insert(order.begin() + gridTo, gridFrom);
        GridColsRemapped(NewOfOldFromOrder(order), gridCols, false);
        return true;
    }
    case TAction::SwapCols: {
        const int a = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(normal));
        const int b = FModel.FixedCols + static_cast<int>(Step.B % static_cast<uint32_t>(normal));
        FGrid->SwapColumns(a, b);
        std::vector<int> map = Identity(gridCols);
        std::swap(map[static_cast<size_t>(a)], map[static_cast<size_t>(b)]);
        GridColsRemapped(map, gridCols, true);
        return true;
    }
    case TAction::HideCol:
        if (shownNormal < 2 || !PickShownCol(Step.A, from)) return true;
        to = FModel.RealCol(from);
        FGrid->HideColumn(FModel.GridCol(to));
        FModel.HiddenCols[static_cast<size_t>(to)] = true;
        return true;
    case TAction::UnHideCol: {
        std::vector<int> hidden;
        for (int c = 0; c < FModel.TotalCols(); ++c)
            if (c != FModel.GroupedCol && FModel.HiddenCols[static_cast<size_t>(c)]) hidden.push_back(c);
        if (hidden.empty()) return true;
        const int c = hidden[Step.A % hidden.size()];
        FGrid->UnHideColumn(FModel.GridCol(c));
        FModel.HiddenCols[static_cast<size_t>(c)] = false;
        return true;
    }
    default: return false;
    }
}

// The fixed cell At pressed, dragged and let go over the fixed cell To, Option letting the
// grid move its line; false when either cell is off the screen. The options read before the
// drag lack goEditing where the grid holds editing off at a locked current cell, and set
// again by the program they would keep it off for good: the editing grid's options take
// goEditing back, as those of a drag of cells do.
bool TPlayer::DragFixedCell(TPoint At, TPoint To, TGridOption Option)
{
    if (!OnScreen(At.X, At.Y) || !OnScreen(To.X, To.Y)) return false;
    const auto centre = [this](TPoint Cell) {
        const TRect r = FGrid->CellRect(Cell.X, Cell.Y);
        return FGrid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    const TGridOptions options = FGrid->Options();
    FGrid->SetOptions(options + TGridOptions{Option});
    const TPoint from = centre(At), to = centre(To);
    const int nudge = (To.X < At.X || To.Y < At.Y) ? -8 : 8;
    ScreenMouse(smPress, from);
    ScreenMouse(smMove, {from.X + (To.X != At.X ? nudge : 0), from.Y + (To.Y != At.Y ? nudge : 0)});
    ScreenMouse(smMove, to);
    ScreenMouse(smRelease, to);
    FGrid->SetOptions(options + goEditing);
    return true;
}

bool TPlayer::PickRowInView(uint32_t N, int& DisplRow) const
{
    const int first = std::max(FGrid->TopRow(), FModel.FirstNormalRow());
    const int end = std::min(FGrid->TopRow() + FGrid->VisibleRowCount(), FModel.EndNormalRow());
    if (end <= first) return false;
    DisplRow = first + static_cast<int>(N % static_cast<uint32_t>(end - first));
    return true;
}

bool TPlayer::HeaderAmong(int First, int Last) const
{
    for (int d = First; d <= Last; ++d)
        if (FModel.GroupHeader(FModel.RealRow(d))) return true;
    return false;
}

// A shown row moves with the rows out of view below it, up to the next shown row: a header
// row the user hid below one of the rows a move passes or takes would move with it, and hand
// its group's rows to the group above.
bool TPlayer::MovesAHeader(int First, int Last) const
{
    for (int r = FModel.RealRow(First); r < FModel.RealRow(Last + 1); ++r)
        if (FModel.GroupHeader(r)) return true;
    return false;
}

// A row that would move a header row, pass one or take one is refused whole.
bool TPlayer::RowsWhileGrouped(const TStep& Step)
{
    int from = 0, to = 0;
    switch (Step.Action) {
    case TAction::RemoveRow:
        if (FModel.EndNormalRow() - FModel.FirstNormalRow() < 2 || !PickRow(Step.A, from)) return true;
        FGrid->RemoveRows(from, 1);
        if (!HeaderAmong(from, from)) {
            FModel.SpanStays(FModel.RealRow(from), 1);
            FModel.RemoveRow(FModel.RealRow(from));
        }
        return true;
    case TAction::MoveRow: {
        // The row's fixed cell dragged with the mouse, between rows in view, lands the row on
        // the row let go over.
        if (Step.C % 3 == 2) {
            if (!PickRowInView(Step.A, from) || !PickRowInView(Step.B, to)) return true;
            if (from == to || !DragFixedCell({0, from}, {0, to}, goRowMoving)) return true;
            if (!MovesAHeader(std::min(from, to), std::max(from, to))) FModel.MoveShownRow(from, to);
            return true;
        }
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to)) return true;
        FGrid->MoveRows(from, to, 1);
        const int lands = from + 1 < to ? to - 1 : to;
        if (!MovesAHeader(std::min(from, lands), std::max(from, lands))) FModel.MoveShownRow(from, lands);
        return true;
    }
    case TAction::SwapRows: {
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to) || from == to) return true;
        FGrid->SwapRows(from, to);
        const int upper = std::min(from, to), lower = std::max(from, to);
        if (MovesAHeader(upper, lower)) return true;
        FModel.MoveShownRow(lower, upper);
        FModel.MoveShownRow(upper + 1, lower);
        return true;
    }
    case TAction::DragRows: DragRowsOver(Step); return true;
    default: return false;
    }
}

// One whole row, or two, dragged by their cells and let go over other rows, which the drop
// writes over rather than opening new rows: each row let go over takes every stored cell of
// the row it got, the texts through the drop and the cells the text leaves out (fixed and
// hidden ones) after it, and keeps its own locks; then the rows dragged leave. The drop and
// the leaving are one step of the history. Rows that take a header row do not drag: the press
// selects instead. A drop over a header row, which the grid says, or over a locked cell is
// refused whole. Played while every row stands in view, between normal rows in the grid's
// client area, onto rows clear of the rows dragged.
void TPlayer::DragRowsOver(const TStep& Step)
{
    for (const seqmodel::TRow& row : FModel.Rows)
        if (row.Out != seqmodel::TRowOut::Shown) return;
    int top = 0, onto = 0;
    if (!PickRowInView(Step.A, top) || !PickRowInView(Step.B, onto)) return;
    const int count = Step.C % 3 == 2 ? 2 : 1;
    const int bottom = top + count - 1, ontoBottom = onto + count - 1;
    if (bottom >= FModel.EndNormalRow() || ontoBottom >= FModel.EndNormalRow() || (onto <= bottom && ontoBottom >= top))
        return;
    const int pressCol = FModel.FixedCols;
    // The drag starts and ends on cells that are not locked, which the grid edits again.
    if (FModel.Locked(FModel.RealCol(pressCol), top) || FModel.Locked(FModel.RealCol(pressCol), onto)) return;
    bool lockedUnder = false;
    for (int r = onto; r <= ontoBottom; ++r)
        for (int d = FModel.FixedCols; d < FModel.ShownColCount(); ++d)
            lockedUnder = lockedUnder || FModel.Locked(FModel.RealCol(d), r);
    const bool takesHeader = HeaderAmong(top, bottom), overHeader = HeaderAmong(onto, ontoBottom);

    if (!DragWholeRows(top, bottom, onto, false, !takesHeader && overHeader)) return;
    if (takesHeader || overHeader || lockedUnder) return;
    std::vector<seqmodel::TChange> written;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < FModel.TotalCols(); ++c)
            if (c != FModel.GroupedCol) written.push_back({c, onto + i, FModel.Text(c, onto + i), FModel.Text(c, top + i)});
    for (const seqmodel::TChange& change : written) FModel.Text(change.Col, change.Row) = change.New;
    std::vector<int> dragged;
    for (int r = top; r <= bottom; ++r) dragged.push_back(r);
    FModel.TakeOutRecorded(std::move(dragged), std::move(written));
}

} // namespace seqdriver
