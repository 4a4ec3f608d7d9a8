/*
 * Shows a floating picture of the dragged cells, or a header button for a column drag, and moves
 * it with the pointer. ShowDragFeedback clears any earlier picture before it builds a new one.
 * FollowDragPointer moves whichever of the two exists, with the picture taking precedence.
 * EndDragFeedback drops the picture.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/dragging/HeaderDragButton.h"
#include "grid/control/dragging/NoActiveForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "platform/ui/Mouse.h"

// What the user sees of a drag out of the grid: the dragged cells, or a column's header,
// floating beside the pointer until the drag ends.

void TExtStringGrid::ShowDragFeedback(bool Column, TDisplCol ADisplCol)
{
    const int col = ADisplCol.Index();
    EndDragFeedback();
    // The last row that can be seen, clamped to the last row of the grid.
    const int lastRow = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
    if (DragDropSettings()->ShowCells) {
        // A column drag takes every row of that column from the top visible row down.
        TGridRect cells{col, TopRow(), col, lastRow};
        if (!Column) {
            // Only what can be seen of the selection goes along.
            const TGridRect sel = Selection();
            const int lastCol = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
            cells = {std::max(sel.Left, LeftCol()), std::max(sel.Top, TopRow()), std::min(sel.Right, lastCol),
                     std::min(sel.Bottom, lastRow)};
        }
        // A selection that is scrolled fully out of view leaves an empty rectangle, so nothing is
        // shown.
        if (cells.Left > cells.Right || cells.Top > cells.Bottom) return;
        FMoveForm = SelectionToForm(cells);
        FollowDragPointer(Mouse->CursorPos());
    } else if (Column) {
        // The button is made once and used again by later drags.
        if (!FMoveButton) FMoveButton = new THeaderDragButton(this);
        const TRect header = CellRect(col, 0);
        FMoveButton->SetDragCaption(CellAt({ToRealCol(ADisplCol), TDisplRow(0)}));
        // Sized to the header cell at the origin; the call that follows moves it to the pointer.
        FMoveButton->SetBounds(0, 0, header.Right - header.Left, header.Bottom - header.Top);
        FollowDragPointer(Mouse->CursorPos());
        FMoveButton->Show();
    }
}

void TExtStringGrid::FollowDragPointer(TPoint ScreenPt)
{
    if (FMoveForm)
        FMoveForm->ShowAt({ScreenPt.X + 4, ScreenPt.Y + 4});
    else if (FMoveButton)
        FMoveButton->SetBounds(ScreenPt.X, ScreenPt.Y - FMoveButton->Height(), FMoveButton->Width(),
                               FMoveButton->Height());
}

void TExtStringGrid::EndDragFeedback() { FMoveForm.reset(); }
