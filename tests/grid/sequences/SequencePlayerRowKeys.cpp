#include <algorithm>
#include <string>
#include <vector>

#include "SequencePlayer.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// The keys that add, remove and move whole rows: Delete and Insert, Ctrl+Up and Ctrl+Down,
// and the appends by Down and Tab past the last row; and the same keys on a group's header
// row while the rows stand grouped.

namespace seqdriver {

using seqmodel::TRowOut;

namespace {

// The navigation option a row key needs, switched on while the key is pressed: one alone,
// as Down on the last row appends a row where the appends are on.
class TRowKeyOption {
public:
    TRowKeyOption(TExtStringGrid& Grid, bool TNavigationOptions::*Option) : FGrid(Grid), FOption(Option)
    {
        if (FOption)
            FGrid.Navigation()->*FOption = true;
        else
            FGrid.Navigation()->SetAdvanceInsert(true);
    }
    ~TRowKeyOption()
    {
        if (FOption)
            FGrid.Navigation()->*FOption = false;
        else
            FGrid.Navigation()->SetAdvanceInsert(false);
        FGrid.Navigation()->InsertPosition = pInsertBefore;
    }
    TRowKeyOption(const TRowKeyOption&) = delete;
    TRowKeyOption& operator=(const TRowKeyOption&) = delete;

private:
    TExtStringGrid& FGrid;
    // nullptr for the advance's insert at the end, which Tab appends by.
    bool TNavigationOptions::*FOption;
};

bool HasNode(const seqmodel::TGridModel& Model)
{
    for (const seqmodel::TRow& row : Model.Rows)
        if (row.Node) return true;
    return false;
}

} // namespace

// The filter's rows come back while Insert or Delete changes the rows, and the filter passes
// the rows again afterwards, as they are then: Model as the key leaves it.
std::optional<seqmodel::TGridModel> TPlayer::WithFilterLifted(const std::function<void(seqmodel::TGridModel&)>& Change) const
{
    const bool filtered = FModel.FilterActive;
    seqmodel::TGridModel model = FModel;
    if (filtered) model.FilterOff();
    Change(model);
    if (filtered) {
        model.FilterActive = true;
        model.FilterPass(FFilterKeeps);
    }
    return model;
}

// Delete removes the row stood on, which its history does not bring back; the grid keeps
// one normal row at least, whose cells Delete would only empty, which the action leaves. A
// filter passed again may leave no normal row in view, where the grid takes its header row
// for one, which the model does not know: the action leaves that too.
void TPlayer::DeleteRowKey(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || FModel.EndNormalRow() - FModel.FirstNormalRow() < 2) return;
    const int real = FModel.RealRow(row);
    // A group's header row is the grouping's: Delete leaves it, and its group's rows, as they are.
    std::optional<seqmodel::TGridModel> after =
        FModel.GroupHeader(real) ? FModel : WithFilterLifted([real](seqmodel::TGridModel& Model) { Model.RemoveRow(real); });
    if (!after || after->EndNormalRow() <= after->FirstNormalRow()) return;
    StandOn(col, row);
    {
        const TRowKeyOption option(*FGrid, &TNavigationOptions::AllowDeleteRow);
        SendKey(VK_DELETE);
    }
    FModel = std::move(*after);
}

// Insert puts an empty row in view before the row stood on, or after it, and makes it the
// current row: the text typed then, and Enter, go into it.
void TPlayer::InsertRowKey(const TStep& Step)
{
    int col = 0, row = 0;
    const bool after = Step.C % 2 == 1;
    if (!PickCell(Step, col, row) || RowsFull() || (after && FModel.FilterActive)) return;
    // Before a group's header row a new row would stand outside the group: the key is refused.
    if (!after && FModel.GroupHeader(FModel.RealRow(row))) {
        StandOn(col, row);
        const TRowKeyOption option(*FGrid, &TNavigationOptions::AllowInsertRow);
        SendKey(VK_INSERT);
        return;
    }
    const int at = FModel.RealRow(after ? row + 1 : row);
    std::optional<seqmodel::TGridModel> inserted =
        WithFilterLifted([at](seqmodel::TGridModel& Model) { Model.InsertRow(at); });
    if (!inserted) return;
    const std::string text = NewText();
    StandOn(col, row);
    {
        const TRowKeyOption option(*FGrid, &TNavigationOptions::AllowInsertRow);
        FGrid->Navigation()->InsertPosition = after ? pInsertAfter : pInsertBefore;
        SendKey(VK_INSERT);
    }
    FModel = std::move(*inserted);
    FModel.Rows[static_cast<size_t>(at)].Out = TRowOut::Shown;
    SendText(text);
    SendKey(VK_RETURN);
    LeaveEditor();
    const std::vector<int> shown = FModel.ShownRows();
    TypedInto(col, static_cast<int>(std::find(shown.begin(), shown.end(), at) - shown.begin()), text);
}

// Ctrl+Down or Ctrl+Up moves the row stood on one row down or up among the normal rows, with
// the rows out of view below it; the fixed rows and the footers stay where they are.
void TPlayer::MoveRowKey(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row)) return;
    const bool down = Step.C % 2 == 1;
    const int to = down ? row + 1 : row - 1;
    StandOn(col, row);
    {
        const TRowKeyOption option(*FGrid, &TNavigationOptions::CursorMoveRows);
        SendKey(down ? VK_DOWN : VK_UP, TShiftState{ssCtrl});
    }
    // A group's header row stays where the grouping put it, and no row passes it, a hidden one
    // below the rows in view among them: a row would stand under another group's value.
    if (to < FModel.FirstNormalRow() || to >= FModel.EndNormalRow() || MovesAHeader(std::min(row, to), std::max(row, to)))
        return;
    FModel.MoveShownRow(row, to);
}

// Down on the last normal row, or Tab on its last cell, appends an empty row in view below
// the last row, above the footers, and goes into it: Down in the column stood on, Tab in the
// first normal column. The text typed then, and Enter, go into it.
void TPlayer::AppendRowKey(const TStep& Step)
{
    int col = 0;
    const int row = FModel.EndNormalRow() - 1;
    const bool byTab = Step.C % 2 == 1;
    if (!PickShownCol(Step.B, col) || row < FModel.FirstNormalRow() || RowsFull()) return;
    if (byTab) col = FModel.ShownColCount() - 1;
    const int anchor = FModel.Footers > 0 ? FModel.RealRow(FModel.EndNormalRow()) : FModel.TotalRows();
    const std::string text = NewText();
    StandOn(col, row);
    {
        const TRowKeyOption option(*FGrid, byTab ? nullptr : &TNavigationOptions::AppendOnArrowDown);
        SendKey(byTab ? VK_TAB : VK_DOWN);
    }
    const int real = FModel.InsertRowsBefore(1, anchor).front();
    SendText(text);
    SendKey(VK_RETURN);
    LeaveEditor();
    const std::vector<int> shown = FModel.ShownRows();
    TypedInto(byTab ? FModel.FixedCols : col, static_cast<int>(std::find(shown.begin(), shown.end(), real) - shown.begin()),
              text);
}

// On a grid whose rows stand grouped too, with its header rows among the rows: a new row is a
// row of the group it stands in, which UnGroup gives that group's value. The filter passed
// again would pass the header rows by a rule of its own: the keys wait for no filter to stand.
void TPlayer::RowKey(const TStep& Step)
{
    const bool grouped = FModel.GroupedCol >= 0;
    if ((HasNode(FModel) && !grouped) || !FModel.Blocks.empty() || (grouped && FModel.FilterActive)) return;
    switch (Step.D % 4) {
    case 0: DeleteRowKey(Step); return;
    case 1: InsertRowKey(Step); return;
    case 2: MoveRowKey(Step); return;
    default: AppendRowKey(Step); return;
    }
}

// The rows grouped on a column, a row key on a group's header row (Delete, Insert before or
// after it, Ctrl+Down or Ctrl+Up), or an append by Down or Tab from the last row, which
// follows a header row, then UnGroup: a header row is the grouping's, which the keys neither
// remove nor move, a new row is a row of the group it stands in, and every row gets its value
// back, the new row its group's.
void TPlayer::RowKeyOnHeader(const TStep& Step)
{
    if (HasNode(FModel) || !GroupStanding(Step)) return;
    std::vector<int> headers;
    for (int d = FModel.FirstNormalRow(); d < FModel.EndNormalRow(); ++d)
        if (FModel.GroupHeader(FModel.RealRow(d))) headers.push_back(d);
    TStep key = Step;
    key.A = static_cast<uint32_t>(headers[Step.B % headers.size()] - FModel.FirstNormalRow());
    RowKey(key);
    UnGroupStanding();
}

} // namespace seqdriver
