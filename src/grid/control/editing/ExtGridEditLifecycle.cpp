/*
 * Closes the in-place editor and carries the key or click that ended it into the grid's
 * navigation, then opens or hides the editor at the new place. Settings changed for the duration
 * of a call (the mouse handlers, FForceSel, the advance direction, AlwaysEdit) are put back
 * afterwards, and the first three also when an exception passes through. A click recorded on the
 * grid is turned once into a point inside the editor.
 */
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Messages.h"

void TExtStringGrid::ShowInplaceEdit()
{
    if (IsControlCell(RealCol(), Row())) return;
    if (Row() < TopRow()) SetTopRow(Row());
    if (Col() < LeftCol()) SetLeftCol(Col());
    ShowEditor();
}

void TExtStringGrid::SimulateCellClick(int ACol, int ARow)
{
    const TRect r = CellRect(ACol, ARow);
    // The user's mouse handlers are moved aside so the replayed click fires neither of them, and
    // FForceSel makes the selection follow it.
    TMouseEvent down = std::move(OnMouseDown), up = std::move(OnMouseUp);
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    FForceSel = true;
    const auto restore = [&] {
        FForceSel = false;
        OnMouseDown = std::move(down);
        OnMouseUp = std::move(up);
    };
    try {
        // Two pixels in from the cell's top-left corner keeps the click off the grid line.
        MouseDown(mbLeft, {}, r.Left + 2, r.Top + 2);
        MouseUp(mbLeft, {}, r.Left + 2, r.Top + 2);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TExtStringGrid::DoneInplaceEdit(Word Key, TShiftState Shift)
{
    const auto refocus = FEditSession.HoldRefocus();
    HideInplaceEdit();
    if (Navigation()->AppendOnArrowDown && Key == VK_DOWN && IsLastNormalRow()) AutoAppendRow();
    if (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN)) KeyDown(Key, Shift);
    // Taking the focus back must not open the editor again.
    const bool alwaysEdit = Navigation()->AlwaysEdit;
    Navigation()->AlwaysEdit = false;
    if (CanFocus()) SetFocus();
    // Return advances only after the grid has taken the focus, while AlwaysEdit is still off.
    if (Key == VK_RETURN) AdvanceEditPosition(Col(), Row(), false, false, true, false, false);
    Navigation()->AlwaysEdit = alwaysEdit;
}

bool TExtStringGrid::WalkOutOfEditor(Word Key, TShiftState Shift, const TCaretAtKeyUp& Caret,
                                     const std::string& Text)
{
    const TCursorWalk walk = CursorWalkOf(Key, Shift, Caret);
    if (!Navigation()->CursorWalkEditor || walk == TCursorWalk::None) return false;
    const bool forward = walk == TCursorWalk::Forward;
    const int col = Col(), row = Row();
    // Forward skips the cell's span: col 3 with span X 1 gives next 5.
    const int next = forward ? col + ShownCellSpan(FocusedPlace()).X + 1 : col - 1;
    // With ColCount 10 and one visible fixed right column, forward stays inside up to column 8.
    const bool inside = forward ? next <= ColCount() - VisibleFixedRightCols() - 1 : col > FixedCols();
    if (inside && !IsControlCell(RealColIndex(next), row)) {
        // A refused text keeps the editor on its cell, yet the key still counts as handled.
        if (ValidateCell(Text)) {
            HideInplaceEdit();
            SetCol(next);
        }
        return true;
    }
    if (!forward && ValidateCell(Text)) HideInplaceEdit();
    TNavigation& nav = *Navigation();
    const TAdvanceDirection direction = nav.AdvanceDirection();
    // Left-right advance makes stepping past the row's edge move along the columns, whatever
    // direction is set.
    nav.SetAdvanceDirection(adLeftRight);
    try {
        AdvanceEditPosition(col, row, true, false, forward, true, true);
    } catch (...) {
        nav.SetAdvanceDirection(direction);
        throw;
    }
    nav.SetAdvanceDirection(direction);
    if (nav.CursorWalkAlwaysEdit)
        ShowInplaceEdit();
    else
        HideInplaceEdit();
    return true;
}

bool TExtStringGrid::TakeClickCaretPoint(const TControl& Editor, TPoint& InEditor)
{
    // The flag is consumed, so a second call returns false until a new click sets it again.
    if (!std::exchange(LButFlg, false)) return false;
    InEditor = {Clickposx - Editor.Left(), Clickposy - Editor.Top()};
    return InEditor.X >= 0 && InEditor.Y >= 0 && InEditor.X < Editor.Width() && InEditor.Y < Editor.Height();
}
