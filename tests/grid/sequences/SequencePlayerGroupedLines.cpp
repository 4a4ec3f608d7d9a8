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
        else if (!DragColumnHeader(from, to))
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

// The header of the shown column From pressed, dragged and let go over the header of To;
// false when either header is off the screen.
bool TPlayer::DragColumnHeader(int From, int To)
{
    if (!OnScreen(From, 0) || !OnScreen(To, 0)) return false;
    const auto centre = [this](int DisplCol) {
        const TRect r = FGrid->CellRect(DisplCol, 0);
        return FGrid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    const TGridOptions options = FGrid->Options();
    FGrid->SetOptions(options + TGridOptions{goColMoving});
    const TPoint from = centre(From), to = centre(To);
    ScreenMouse(smPress, from);
    ScreenMouse(smMove, {from.X + (to.X < from.X ? -8 : 8), from.Y});
    ScreenMouse(smMove, to);
    ScreenMouse(smRelease, to);
    FGrid->SetOptions(options);
    return true;
}

// A row that would move a header row, pass one or take one is refused whole.
bool TPlayer::RowsWhileGrouped(const TStep& Step)
{
    const auto headerAmong = [this](int First, int Last) {
        for (int d = First; d <= Last; ++d)
            if (FModel.GroupHeader(FModel.RealRow(d))) return true;
        return false;
    };
    int from = 0, to = 0;
    switch (Step.Action) {
    case TAction::RemoveRow:
        if (FModel.EndNormalRow() - FModel.FirstNormalRow() < 2 || !PickRow(Step.A, from)) return true;
        FGrid->RemoveRows(from, 1);
        if (!headerAmong(from, from)) {
            int header = FModel.RealRow(from) - 1;
            while (header >= FModel.FixedRows && !FModel.GroupHeader(header))
                --header;
            if (header >= FModel.FixedRows) ++FModel.Rows[static_cast<size_t>(header)].RemovedFromSpan;
            FModel.RemoveRow(FModel.RealRow(from));
        }
        return true;
    case TAction::MoveRow: {
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to)) return true;
        FGrid->MoveRows(from, to, 1);
        const int lands = from + 1 < to ? to - 1 : to;
        if (!headerAmong(std::min(from, lands), std::max(from, lands))) FModel.MoveShownRow(from, lands);
        return true;
    }
    case TAction::SwapRows: {
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to) || from == to) return true;
        FGrid->SwapRows(from, to);
        const int upper = std::min(from, to), lower = std::max(from, to);
        if (headerAmong(upper, lower)) return true;
        FModel.MoveShownRow(lower, upper);
        FModel.MoveShownRow(upper + 1, lower);
        return true;
    }
    default: return false;
    }
}

} // namespace seqdriver
