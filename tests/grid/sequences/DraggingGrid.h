#pragma once
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/Navigation.h"

namespace seqdriver {

// A grid that drags its cells cannot be editing, and its drop pastes always; the options
// are the editing grid's again once the drag is over. The grid switches its editing off
// while a locked cell is current, and on again once another is, unless the program sets the
// options meanwhile, as the drag does: the drag starts on a cell that is not locked, and
// selects and drops without editing. The options read before the drag may be those of a
// locked cell that the program unlocked since, without goEditing: the editing grid's options
// take goEditing back, or the grid would edit no cell from then on. The offscreen platform
// makes the drag image's window the active one, which a desktop never does with a window
// that takes no focus: the grid has the focus back, as it had on the desktop all along.
class TDraggingGrid {
public:
    TDraggingGrid(TExtStringGrid& Grid, TGridOptions Plus) : FGrid(Grid), FOptions(Grid.Options())
    {
        FGrid.SetOptions(FOptions - goEditing + Plus);
        FGrid.Navigation()->AllowClipboardAlways = true;
        FGrid.DragDropSettings()->OleDropSource = true;
        FGrid.DragDropSettings()->SetOleDropTarget(true);
    }
    ~TDraggingGrid()
    {
        FGrid.DragDropSettings()->SetOleDropTarget(false);
        FGrid.DragDropSettings()->OleDropSource = false;
        FGrid.Navigation()->AllowClipboardAlways = false;
        FGrid.SetOptions(FOptions + goEditing);
        FGrid.SetFocus();
    }
    TDraggingGrid(const TDraggingGrid&) = delete;
    TDraggingGrid& operator=(const TDraggingGrid&) = delete;

private:
    TExtStringGrid& FGrid;
    TGridOptions FOptions;
};

} // namespace seqdriver
