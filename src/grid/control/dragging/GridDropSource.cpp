#include "grid/control/dragging/GridDropSource.h"

#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Mouse.h"

void TGridDropSource::DragFinished() { FGrid->EndDragFeedback(); }

void TGridDropSource::QueryDrag() { FGrid->FollowDragPointer(Mouse->CursorPos()); }

// A drag whose cells the grid changed under it ends as Escape ends it.
HRESULT TGridDropSource::QueryContinueDrag(bool escapePressed, DWORD keyState)
{
    return TESGDropSource::QueryContinueDrag(escapePressed || FGrid->CellDragCancelled(), keyState);
}
