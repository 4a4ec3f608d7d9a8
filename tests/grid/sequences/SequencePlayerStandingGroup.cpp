#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SequencePlayer.h"
#include "grid/foundation/settings/SortSettings.h"

// The rows grouped and left grouped while other actions play on the grid, and ungrouped by a
// later step. The model takes the grouped grid's shape: a header row, a node, before each
// group, its value in the first normal column shown, and the grouped column kept hidden
// among the model's columns, where the history's entries of it wait for its return.

namespace seqdriver {

// The actions whose rules the model states on the grouped grid: a filter passes the normal
// rows alone, header rows left in view; the program's column changes move the set-aside
// column's place with the column after it, and its row changes leave the header rows
// alone; a block or rows dragged over a header row are refused whole, and rows that take one
// do not drag. Left out: Clear of the normal cells, which reaches the fixed row's caption of
// the column the grid shows first; inserted rows and merges, replaces over hidden columns,
// sorts and the second grid's rows, whose places among the set-aside column or the header
// rows are the grid's own way; nodes toggled, whose spans follow rows that come into a
// group; and the actions that group of their own.
bool PlaysWhileGrouped(TAction Action)
{
    switch (Action) {
    case TAction::Type:
    case TAction::F2Enter:
    case TAction::F2Tab:
    case TAction::F2Escape:
    case TAction::F2Locked:
    case TAction::PasteText:
    case TAction::PasteFill:
    case TAction::PasteFillLocked:
    case TAction::Cut:
    case TAction::Undo:
    case TAction::Redo:
    case TAction::Lock:
    case TAction::Unlock:
    case TAction::FilterOn:
    case TAction::FilterOff:
    case TAction::HideRow:
    case TAction::UnHideRow:
    case TAction::LoadOutOfView:
    case TAction::ClearContents:
    case TAction::RowKey:
    case TAction::ClickType:
    case TAction::PickerEscape:
    case TAction::OtherWidth:
    case TAction::InsertCol:
    case TAction::RemoveCol:
    case TAction::MoveCol:
    case TAction::SwapCols:
    case TAction::HideCol:
    case TAction::UnHideCol:
    case TAction::RemoveRow:
    case TAction::MoveRow:
    case TAction::SwapRows:
    case TAction::DragBlock:
    case TAction::DragRows:
    case TAction::Highlight:
    case TAction::FooterSum:
    case TAction::GroupOrUnGroup: return true;
    default: return false;
    }
}

// Played where GroupAndUnGroup plays, on the first column from the one Step picks that it can
// play on, and where a normal column stays shown besides the grouped one, for the headers to
// show their values in. No two values are alike: each row is a group of its own below its
// header row.
bool TPlayer::GroupStanding(const TStep& Step)
{
    const int normalCols = FModel.ShownColCount() - FModel.FixedCols;
    if (!FModel.Blocks.empty() || normalCols < 2) return false;
    int col = -1;
    std::vector<int> order;
    for (int k = 0; k < normalCols && col < 0; ++k) {
        int displCol = 0;
        PickShownCol(Step.A + static_cast<uint32_t>(k), displCol);
        if (SortedOrder(FModel.RealCol(displCol), false, order)) col = FModel.RealCol(displCol);
    }
    if (col < 0 || order.empty()) return false;
    FGrid->SortSettings()->AutoFormat = false;
    FGrid->SortSettings()->Direction = sdAscending;
    FGrid->Group(col);
    SortModelRows(order);
    FModel.GroupedColHidden = FModel.HiddenCols[static_cast<size_t>(col)];
    FModel.HiddenCols[static_cast<size_t>(col)] = true;
    FModel.GroupedCol = col;
    // Column 0 holds the nodes' marks: the value stands in the first normal column after it.
    const int valueCol = FModel.RealCol(std::max(FModel.FixedCols, 1));
    // Every row stands in view: a display row is its stored one.
    for (int r = FModel.EndNormalRow() - 1; r >= FModel.FirstNormalRow(); --r) {
        FModel.InsertRow(r);
        seqmodel::TRow& header = FModel.Rows[static_cast<size_t>(r)];
        header.Node = true;
        header.NodeSpan = 2;
        header.GroupValue = FModel.Text(col, r + 1);
        FModel.Text(valueCol, r) = header.GroupValue;
    }
    return true;
}

// The program brings the rows out of view back first, as Group's sort would leave their
// places to its own way: the filter goes off and the hidden rows are shown.
void TPlayer::GroupOrUnGroup(const TStep& Step)
{
    if (FModel.GroupedCol >= 0) {
        UnGroupStanding();
        return;
    }
    if (!FModel.Blocks.empty()) return;
    if (FModel.FilterActive) FilterOff();
    for (int r = 0; r < FModel.TotalRows(); ++r)
        if (FModel.Rows[static_cast<size_t>(r)].Out == seqmodel::TRowOut::Hidden) {
            FGrid->UnHideRow(r);
            FModel.Rows[static_cast<size_t>(r)].Out = seqmodel::TRowOut::Shown;
        }
    GroupStanding(Step);
}

// Each row below a header row, in view or not, up to the next header row, gets the header's
// group value, but a row whose text the history wrote meanwhile keeps it; a row above the
// first header row stands in no group and gets an empty one. The
// header rows go, and the column comes back where it stood, hidden as it was.
void TPlayer::UnGroupStanding()
{
    FGrid->UnGroup();
    const int col = FModel.GroupedCol;
    const int end = FModel.TotalRows() - FModel.Footers;
    std::vector<int> newOfOld(static_cast<size_t>(FModel.TotalRows()));
    std::string value;
    int kept = 0;
    for (int r = 0; r < FModel.TotalRows(); ++r) {
        const bool normal = r >= FModel.FixedRows && r < end;
        if (normal && FModel.GroupHeader(r)) {
            value = FModel.Rows[static_cast<size_t>(r)].GroupValue;
            newOfOld[static_cast<size_t>(r)] = -1;
            continue;
        }
        if (normal && !std::exchange(FModel.Rows[static_cast<size_t>(r)].OwnGroupedText, false))
            FModel.Text(col, r) = value;
        newOfOld[static_cast<size_t>(r)] = kept++;
    }
    for (int r = 0; r < FModel.TotalRows(); ++r)
        if (FModel.GroupHeader(r)) FModel.Rows[static_cast<size_t>(r)].Node = false;
    FModel.RemapRows(newOfOld, kept);
    FModel.HiddenCols[static_cast<size_t>(col)] = FModel.GroupedColHidden;
    FModel.GroupedCol = -1;
    GroupedColumnBack(col);
}

// The groups end with the old contents, and the column the rows were grouped on comes back
// where it stood, shown or hidden as it was, empty in every normal row, in view or not, for
// the new contents to fill, with its captions in the fixed rows and the footers. The header rows are rows of the contents as any other: a load or Clear()
// takes their nodes as it takes any node in view, and a header row the user hid keeps what
// Clear() leaves a row out of view, its node with it. A filter's condition on the grouped
// column tests it again.
void TPlayer::GroupsEndWithContents()
{
    if (FModel.GroupedCol < 0) return;
    // A node left spans its group's rows, as many as came into the group or left it by the
    // keys, and still the rows RemoveRows or the history took from it, without the rows the
    // history brought into it.
    const int end = FModel.TotalRows() - FModel.Footers;
    for (int r = FModel.FixedRows; r < end; ++r) {
        if (!FModel.GroupHeader(r)) continue;
        int next = r + 1;
        while (next < end && !FModel.GroupHeader(next)) ++next;
        seqmodel::TRow& header = FModel.Rows[static_cast<size_t>(r)];
        header.NodeSpan = next - r + std::exchange(header.SpanBeyondGroup, 0);
    }
    const int col = FModel.GroupedCol;
    const int normalEnd = FModel.TotalRows() - FModel.Footers;
    for (int r = 0; r < FModel.TotalRows(); ++r) {
        if (r >= FModel.FixedRows && r < normalEnd) FModel.Text(col, r).clear();
        FModel.SetLocked(col, r, false);
        FModel.Rows[static_cast<size_t>(r)].OwnGroupedText = false;
    }
    FModel.HiddenCols[static_cast<size_t>(col)] = FModel.GroupedColHidden;
    FModel.GroupedCol = -1;
}

void TPlayer::GroupedColumnBack(int Col)
{
    if (FOptions.Families.contains(TFamily::GroupHistory)) {
        for (int r = 0; r < FModel.TotalRows(); ++r) FModel.SetLocked(Col, r, false);
        return;
    }
    std::vector<std::string> texts;
    for (const seqmodel::TRow& row : FModel.Rows)
        texts.push_back(row.Cells[static_cast<size_t>(Col)]);
    // The filter's condition waited for the column, and tests it again.
    const int filterCol = FModel.FilterCol;
    FModel.RemoveCol(Col);
    FModel.InsertCol(Col);
    FModel.FilterCol = filterCol;
    for (int r = 0; r < FModel.TotalRows(); ++r)
        FModel.Text(Col, r) = texts[static_cast<size_t>(r)];
}

bool TPlayer::RowsFull() const
{
    const auto headers = std::count_if(FModel.Rows.begin(), FModel.Rows.end(),
                                       [&](const seqmodel::TRow& Row) { return FModel.GroupedCol >= 0 && Row.Node; });
    return FModel.TotalRows() - headers >= 20;
}

} // namespace seqdriver
