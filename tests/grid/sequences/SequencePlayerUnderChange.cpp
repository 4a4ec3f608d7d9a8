#include <algorithm>
#include <string>

#include "SequencePlayer.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// The program changes the rows, the columns or the contents while the user holds a view of
// the cells: an editor open on a cell, a drag of cells or rows, the fill handle.

namespace seqdriver {

bool TPlayer::ProgramChange(const TStep& Step, uint32_t Kind)
{
    // Numbers of their own, so that the change does not follow the user's pick of a cell.
    const TStep change{Step.Action, Step.B, Step.C, Step.D, Step.A};
    switch (Kind % 9) {
    case 0: return Sort(change);
    case 1: return GroupAndUnGroup(change);
    case 2:
        if (!Loads(change)) return false;
        LoadFile(change);
        return true;
    case 3: return ClearContents(change);
    case 4: return Lines({TAction::HideRow, change.A, change.B, 0, 0});
    case 5: return Lines({TAction::HideCol, change.A, change.B, 0, 0});
    case 6: return FilterOn(change);
    case 7: return Structure({TAction::InsertRow, change.A, 0, 0, 0});
    default: return Structure({TAction::RemoveCol, change.A, 0, 0, 0});
    }
}

// F2 on a cell that is not locked, a text typed, then the program's change, then Enter,
// Escape or Tab. The edit ends into the cell it was opened on before the change, as one
// step of the history, wherever the change puts that cell: the key that follows finds no
// editor. A change the program does not make leaves the edit to the key.
void TPlayer::EditUnderChange(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row) ||
        FModel.Locked(FModel.RealCol(col), FModel.RealRow(row)))
        return;
    const std::string text = NewText();
    const std::string edited = FModel.Text(FModel.RealCol(col), FModel.RealRow(row)) + text;
    static const Word ends[] = {VK_RETURN, VK_ESCAPE, VK_TAB};
    const Word end = ends[Step.D % 3];
    StandOn(col, row);
    SendKey(VK_F2);
    SendText(text);
    // The change is made on the cells as the ended edit left them.
    const seqmodel::TGridModel unchanged = FModel;
    TypedInto(col, row, edited);
    if (!ProgramChange(Step, Step.C / 3)) {
        FModel = unchanged;
        if (end != VK_ESCAPE) TypedInto(col, row, edited);
    }
    SendKey(end);
    LeaveEditor();
}

// A drag of a block or of rows, or the fill handle, held while the program changes the grid:
// the drag or the stretch is cancelled and writes nothing. Where the program makes no change,
// the drag drops as it would, and Escape lets the fill handle go.
void TPlayer::HeldUnderChange(const TStep& Step)
{
    const uint32_t kind = Step.A / 5 + Step.B / 7;
    const auto meanwhile = [this, &Step, kind] { return ProgramChange(Step, kind); };
    switch (Step.D / 5 % 3) {
    case 0: DragBlock(Step, meanwhile); return;
    case 1: DragRows(Step, meanwhile); return;
    default: HoldFillHandle(Step, meanwhile); return;
    }
}

// The selection's handle at the bottom right of a cell pressed, the mouse taken two rows down
// with the button held, Meanwhile played, and the button let go a row further. The grid
// stretches the selection without editing, as on a locked cell.
void TPlayer::HoldFillHandle(const TStep& Step, const TMeanwhile& Meanwhile)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || row + 3 >= FModel.EndNormalRow() ||
        TouchesMergedBlock(col, row, col, row + 3) || !OnScreen(col, row) || !OnScreen(col, row + 3))
        return;
    const auto centre = [this, col](int Row) {
        const TRect cell = FGrid->CellRect(col, Row);
        return FGrid->ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
    };
    const TGridOptions options = FGrid->Options();
    FGrid->SetOptions(options - goEditing + goRangeSelect);
    FGrid->SetSelectionResizer(true);
    FGrid->Navigation()->AllowSmartClipboard = true;
    StandOn(col, row);
    FGrid->SetSelection({col, row, col, row});
    const TRect corner = FGrid->CellRect(col, row);
    const TPoint handle{corner.Right - 3, corner.Bottom - 3};
    SendMouseMove(FGrid, handle.X, handle.Y);
    ScreenMouse(smPress, FGrid->ClientToScreen(handle));
    ScreenMouse(smMove, centre(row + 2));
    if (!Meanwhile()) SendKey(VK_ESCAPE);
    // The change may have taken the cells away from under the mouse; the release goes where
    // the mouse was to go.
    const TPoint release = centre(std::min(row + 3, FGrid->RowCount() - 1));
    ScreenMouse(smMove, release);
    ScreenMouse(smRelease, release);
    FGrid->Navigation()->AllowSmartClipboard = false;
    FGrid->SetSelectionResizer(false);
    FGrid->SetOptions(options + goEditing);
    FGrid->SetSelection({FGrid->Col(), FGrid->Row(), FGrid->Col(), FGrid->Row()});
    // The offscreen platform takes the focus from the window a press of the screen's mouse
    // lands on, which a desktop leaves it: the grid has it back, as on the desktop.
    FGrid->SetFocus();
}

} // namespace seqdriver
