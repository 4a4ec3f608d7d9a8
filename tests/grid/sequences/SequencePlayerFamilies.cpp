#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SequencePlayer.h"
#include "grid/dropdown/celleditors/DropDownCellEditors.h"
#include "grid/dropdown/celleditors/GridDropDownEditors.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// Grouping with a history, the list pickers left by Escape and the
// current cell chosen by a click.

namespace seqdriver {

namespace {

// The pickers' lists, as an application fills them.
void FillPickers(TExtStringGrid& Grid)
{
    TDropDownCellEditors& editors = DropDownCellEditors(Grid);
    editors.GridPicker()->Columns()->Add();
    editors.ExtGridPicker()->Columns()->Add();
    for (const char* text : {"Apple", "Banana"}) {
        editors.GridPicker()->Items()->Add()->Text().Add(text);
        editors.ExtGridPicker()->Items()->Add()->Text().Add(text);
    }
}

} // namespace

// A step recorded before the grouping undoes whole after it.
void TPlayer::GroupThenUndo(const TStep& Step)
{
    if (!GroupAndUnGroup(Step)) return;
    SendKey('Z', TShiftState{ssCtrl});
    FModel.Undo();
}

// The rows grouped on a column of different texts, each row a group of its own below its
// header row, and the grouped column out of view; F2, a text and Enter on cells of the rows,
// one to three of them, then UnGroup: each edit lands in the cell it was typed into, as a step
// of the history, and every row gets its value back. The header rows are found where the grid
// shows them; a grid that shows a row count other than Group's is left as it is.
void TPlayer::EditWhileGrouped(const TStep& Step)
{
    GroupAndUnGroup(Step, [&](int Col, const std::vector<int>& Order) {
        std::vector<int> rows;
        for (int d = FGrid->FixedRows(); d < FGrid->RowCount() - FGrid->FixedFooters; ++d)
            if (!FGrid->IsNode(d)) rows.push_back(d);
        const int groupedAt = FModel.DisplColOf(Col);
        if (rows.size() != Order.size()) return;
        for (uint32_t edit = 0, n = 1 + Step.C % 3; edit < n; ++edit) {
            int displCol = 0;
            const size_t k = (Step.B / 3 + edit * 7) % rows.size();
            if (!PickShownCol(Step.D / 3 + edit, displCol) || displCol == groupedAt ||
                FModel.Locked(FModel.RealCol(displCol), Order[k]))
                continue;
            const std::string text = NewText();
            FGrid->FocusCell(displCol > groupedAt ? displCol - 1 : displCol, rows[k]);
            SendKey(VK_F2);
            SendText(text);
            SendKey(VK_RETURN);
            LeaveEditor();
            // Every row stands in view: a row's display row is its stored one.
            TypedInto(displCol, Order[k], FModel.Text(FModel.RealCol(displCol), Order[k]) + text);
        }
    });
}

// F2 opens the picker on a cell that is not locked, Alt+Down its list, and Escape leaves the
// list; Enter, Tab or a click on another cell then leaves the editor: the cell keeps its text,
// and the history stays as it was.
void TPlayer::PickerEscape(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row) ||
        FModel.Locked(FModel.RealCol(col), FModel.RealRow(row)))
        return;
    static const TEditorType kinds[] = {edExtGridDropDown, edGridDropDown, edTrackbarDropDown};
    const TEditorType kind = kinds[Step.C % 3];
    int elseCol = 0, elseRow = 0;
    const bool clicks = Step.D % 3 == 2;
    if (clicks && (!PickShownCol(Step.D / 3, elseCol) || !PickRow(Step.B / 3, elseRow) ||
                   TouchesMergedBlock(elseCol, elseRow, elseCol, elseRow) || (elseCol == col && elseRow == row)))
        return;
    if (DropDownCellEditors(*FGrid).GridPicker()->Items()->Count() == 0) FillPickers(*FGrid);
    StandOn(col, row);
    FGrid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& Editor) { Editor = kind; };
    SendKey(VK_F2);
    SendKey(VK_DOWN, TShiftState{ssAlt});
    SendKey(VK_ESCAPE);
    if (!clicks) {
        SendKey(Step.D % 3 == 0 ? VK_RETURN : VK_TAB);
    } else if (OnScreen(elseCol, elseRow)) {
        const TRect cell = FGrid->CellRect(elseCol, elseRow);
        SendClick(FGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    }
    LeaveEditor();
    FGrid->OnGetEditorType = nullptr;
    FGrid->SetFocus();
}

// A shown cell clicked with the mouse becomes the current one; the text typed goes over it,
// or after its own by F2, and Enter ends the edit.
void TPlayer::ClickType(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row) || !OnScreen(col, row)) return;
    const bool byF2 = Step.C % 2 == 1;
    const std::string text = NewText();
    const std::string edited = (byF2 ? FModel.Text(FModel.RealCol(col), FModel.RealRow(row)) : "") + text;
    const TRect cell = FGrid->CellRect(col, row);
    SendClick(FGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    if (byF2) SendKey(VK_F2);
    SendText(text);
    SendKey(VK_RETURN);
    // Enter on a locked cell is refused and leaves the editor open.
    LeaveEditor();
    TypedInto(col, row, edited);
}

} // namespace seqdriver
