#include <cstdlib>
#include <memory>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/dragging/GridDropSource.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/dragdrop/OleDragDrop.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Streams.h"

// Cells dragged out of the grid: a press inside the selection waits for the pointer to
// travel, then hands the selected cells (or a header's column) to the drag-and-drop layer;
// a move drop empties or removes what went.

namespace {
// The pointer must travel further than this from the press before a drag starts.
constexpr int kDragStartDistance = 3;
constexpr int kDragSourceSizingBorder = 4;
} // namespace

bool TExtStringGrid::PressDragSource(TShiftState Shift, TSelectedCell Place, TSelectedCell Clicked, int X,
                                     int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const TMouseActions& ma = *MouseActions();
    const int realCol = RealColIndex(displCol);
    const bool headerRow = displRow < FixedRows();
    const TRect rect = CellRect(displCol, displRow);
    const bool nearBorder = Options().Contains(goColSizing) &&
                            (X - rect.Left < kDragSourceSizingBorder || rect.Right - X < kDragSourceSizingBorder);
    if (!(InSelection(Place) || (headerRow && !EnhRowColMove)) ||
        Options().Contains(goEditing) || HasButton(realCol, displRow) || HasCheckBox(realCol, displRow) ||
        !DragDropSettings()->OleDropSource || (headerRow && (ma.ColSelect || ma.AllSelect)) ||
        displCol < FixedCols() || nearBorder)
        return false;
    SetFocus();
    if (OnMouseDown) OnMouseDown(this, mbLeft, Shift, X, Y);
    FSelectionClick = true;
    if (OnClickCell) OnClickCell(this, Clicked.Row.Index(), Clicked.Col.Index());
    return true;
}

bool TExtStringGrid::StartCellDrag(TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const bool travelled =
        std::abs(X - Clickposx) > kDragStartDistance || std::abs(Y - Clickposy) > kDragStartDistance;
    if (!FSelectionClick || displCol < 0 || displRow < 0 || !FMouseDownMove || !travelled ||
        !DragDropSettings()->OleDropSource || GridState() == gsColSizing ||
        SelectionResizeHandle().Contains({X, Y}))
        return false;
    FSelectionClick = false;
    const int col = RealColIndex(displCol);
    bool allow = true;
    if (DragDropSettings()->OleColumnsOnly && displRow >= FixedRows())
        allow = false;
    else if (OnOleDrag)
        OnOleDrag(this, displRow, col, Cells(col, displRow), allow);
    if (!allow) {
        // The press extends a range instead.
        if (GridState() == gsNormal) SetGridState(gsSelecting);
        return false;
    }
    if (OnOleDragStart) OnOleDragStart(this, displRow, col);
    RunCellDrag(Place);
    return true;
}

void TExtStringGrid::RunCellDrag(TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const TDragDropSettings& dd = *DragDropSettings();
    const int col = RealColIndex(displCol);
    auto source = std::make_shared<TGridDropSource>(this);
    DWORD effect = DROPEFFECT_NONE;
    const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // The drag's loop runs here; the press it came from is over when it returns.
    FMouseDownMove = FMouseKeepDown = false;
    const bool column = displRow < FixedRows() && dd.OleColumnDragDrop;
    ShowDragFeedback(column, Place.Col);
    if (column) {
        const HRESULT result = BeginColumnDragDrop(source, col, allowed, effect);
        EndDragFeedback();
        HideDropMarkers();
        if (result != DRAGDROP_S_CANCEL && OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
        return;
    }
    FDropSelection = Selection();
    // The cells themselves travel too where the grid lets its own format out.
    TMemoryStream cells;
    const bool withCells = Navigation()->AllowFmtClipboard;
    if (withCells)
        SaveRectToBinStream(TRect{FDropSelection.Left, FDropSelection.Top, FDropSelection.Right, FDropSelection.Bottom},
                            cells);
    const HRESULT result = BeginTextDragDrop(source, SelectedText(), Cells(col, displRow),
                                             withCells ? &cells : nullptr, allowed, effect);
    EndDragFeedback();
    if (result == DRAGDROP_S_CANCEL) return;
    if (!dd.OleCopyAlways && effect == DROPEFFECT_MOVE) {
        const bool disjunct = MouseActions()->DisjunctRowSelect();
        const TGridRect& sel = FDropSelection;
        if (dd.OleRemoveRows && Options().Contains(goRowSelect)) {
            if (disjunct)
                RemoveSelectedRows();
            else
                RemoveRowsInternal(sel.Top, sel.Bottom - sel.Top + 1);
        } else if (disjunct) {
            ClearSelection();
        } else {
            ClearShownCells(ShownCellsOf(DisplayArea(sel), false));
        }
    }
    if (OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
}

// A press in the selection that never became a drag selects the pressed cell, or its row.
void TExtStringGrid::ReleaseDragSourcePress(TShiftState Shift, TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (!FSelectionClick) return;
    FSelectionClick = false;
    if (displCol < FixedCols() || displRow < FixedRows()) return;
    const TMouseActions& ma = *MouseActions();
    if (ma.DisjunctRowSelect() && DragDropSettings()->OleDropSource) {
        if (!Shift.Contains(ssCtrl)) ClearRowSelect();
        if (Shift.Contains(ssCtrl) || ma.DisjunctRowSelectNoCtrl) {
            SetRowSelect(displRow, !RowSelect(displRow));
            if (OnMouseUp) OnMouseUp(this, mbLeft, {ssCtrl}, X, Y);
        }
        return;
    }
    if (Options().Contains(goRowSelect))
        SetSelection({FixedCols(), displRow, ColCount() - 1, displRow});
    else
        SetSelection({displCol, displRow, displCol, displRow});
}
