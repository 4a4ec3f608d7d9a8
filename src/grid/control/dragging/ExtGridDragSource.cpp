#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/dragging/GridDropSource.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/dragdrop/OleDragDrop.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/rowservices/grouping/RowGrouping.h"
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
    FMousePress.PressedOnSelection();
    if (OnClickCell) OnClickCell(this, Clicked.Row.Index(), Clicked.Col.Index());
    return true;
}

bool TExtStringGrid::StartCellDrag(TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const bool travelled =
        std::abs(X - Clickposx) > kDragStartDistance || std::abs(Y - Clickposy) > kDragStartDistance;
    if (!FMousePress.OnSelection() || displCol < 0 || displRow < 0 || !FMousePress.ButtonDown() || !travelled ||
        !DragDropSettings()->OleDropSource || GridState() == gsColSizing ||
        SelectionResizeHandle().Contains({X, Y}))
        return false;
    FMousePress.TakeOnSelection();
    const int col = RealColIndex(displCol);
    // Whole rows dragged away leave the grid, as a removal does: a group's header row among
    // them stays where the grouping put it (the grouping's rule), and the drag is refused
    // whole rather than leave a copy of its group's rows in another group, wherever they are
    // dropped. A whole group is refused too, as a move of one is: the drop lands among the
    // rows of another group.
    const TDragDropSettings& dd = *DragDropSettings();
    const TGridRect sel = Selection();
    const bool takesHeader = !dd.OleCopyAlways && dd.OleRemoveRows && Options().Contains(goRowSelect) &&
                             FRowGrouping->HeadsAGroup(TDisplRow(std::min(sel.Top, sel.Bottom)),
                                                       TDisplRow(std::max(sel.Top, sel.Bottom)));
    bool allow = true;
    if (takesHeader || (dd.OleColumnsOnly && displRow >= FixedRows()))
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
    FMousePress.DragLoopRuns();
    const bool column = displRow < FixedRows() && dd.OleColumnDragDrop;
    ShowDragFeedback(column, Place.Col);
    if (column) {
        const HRESULT result = BeginColumnDragDrop(source, col, allowed, effect);
        EndDragFeedback();
        HideDropMarkers();
        if (result != DRAGDROP_S_CANCEL && OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
        return;
    }
    const TGridRect from = Selection();
    // The drop and what the move takes from here are one step of the history.
    const TUndoStep step(UndoRedo());
    // The cells themselves travel too where the grid lets its own format out.
    TMemoryStream cells;
    const bool withCells = Navigation()->AllowFmtClipboard;
    if (withCells) SaveRectToBinStream(TRect{from.Left, from.Top, from.Right, from.Bottom}, cells);
    FCellDrag.Start(from);
    // Every row of the text ends with a line break, as a spreadsheet's rows do: a row whose
    // last field is empty is still a row, and that field a cell, wherever the text lands.
    const bool takesRows = !dd.OleCopyAlways && dd.OleRemoveRows && Options().Contains(goRowSelect) &&
                           !MouseActions()->DisjunctRowSelect();
    const HRESULT result = BeginTextDragDrop(source, SelectedText() + "\r\n", Cells(col, displRow),
                                             withCells ? &cells : nullptr, allowed, effect,
                                             takesRows && MoveLeavesTextBehind());
    EndDragFeedback();
    if (result != DRAGDROP_S_CANCEL && !FCellDrag.Cancelled()) {
        if (!dd.OleCopyAlways && effect == DROPEFFECT_MOVE) {
            const bool disjunct = MouseActions()->DisjunctRowSelect();
            if (dd.OleRemoveRows && Options().Contains(goRowSelect)) {
                if (disjunct)
                    RemoveSelectedRows();
                else
                    TakeMovedRows();
            } else if (disjunct) {
                // The picked rows whole, as ClearSelection takes them, through the gate.
                InNormalRows([this](const TShownCellVisit& Visit) {
                    ForEachSelectedCell(TDisplCol(0), TDisplCol(ColCount() - 1), !SaveHiddenCells, Visit);
                })([this](TShownCell Cell) { UserWrites().Write(Cell, ""); });
            } else {
                TakeMovedBlock();
            }
        }
        if (OnOleDragStop) OnOleDragStop(this, static_cast<int>(effect));
    }
    FCellDrag.Finish();
}

namespace {
// Where a line of the grid stands now that a drop from it was inserted into the rows of
// Dropped: the rows at and below the drop went down by the rows it brought.
TDisplRow RowAfterOwnDrop(TDisplRow Row, const TGridRect* Dropped, bool Inserted)
{
    if (!Dropped || !Inserted || Row.Index() < Dropped->Top) return Row;
    return TDisplRow(Row.Index() + Dropped->Bottom - Dropped->Top + 1);
}
} // namespace

// The cells the drop wrote over keep what it brought, wherever it overlapped the block it
// came from; a locked cell keeps its text.
void TExtStringGrid::TakeMovedBlock()
{
    const TGridRect sel = FCellDrag.From();
    const std::optional<TOwnDrop>& ownDrop = FCellDrag.OwnDrop();
    const TGridRect* dropped = ownDrop ? &ownDrop->Area : nullptr;
    const bool inserted = ownDrop && ownDrop->Inserted;
    for (int r = sel.Top; r <= sel.Bottom; ++r) {
        const int row = RowAfterOwnDrop(TDisplRow(r), dropped, inserted).Index();
        for (int c = sel.Left; c <= sel.Right; ++c) {
            const bool writtenByDrop = dropped && !inserted && c >= dropped->Left && c <= dropped->Right &&
                                       row >= dropped->Top && row <= dropped->Bottom;
            if (!writtenByDrop) UserWrites().Write(ShownCellAt({TDisplCol(c), TDisplRow(row)}), "");
        }
    }
    DoCellsChanged(TRect{RealColIndex(sel.Left), sel.Top, RealColIndex(sel.Right),
                         RowAfterOwnDrop(TDisplRow(sel.Bottom), dropped, inserted).Index()});
}

// The dropped rows came as text, which carries the shown cells of the selection only: each
// takes the cells the text left out (hidden columns, fixed ones) from the row it was dragged
// from, as a row moved in the grid takes every stored cell along. Then the rows dragged from
// are removed, but for those the drop wrote over: they hold moved rows now.
void TExtStringGrid::TakeMovedRows()
{
    const TGridRect sel = FCellDrag.From();
    const int count = sel.Bottom - sel.Top + 1;
    const std::optional<TOwnDrop>& ownDrop = FCellDrag.OwnDrop();
    if (ownDrop && ownDrop->Moved) return;
    if (!ownDrop) {
        TakeRowsMovedOut(sel.Top, count);
        return;
    }
    const TGridRect dropped = ownDrop->Area;
    const int top = RowAfterOwnDrop(TDisplRow(sel.Top), &dropped, ownDrop->Inserted).Index();
    // The cells taken along are the move's as much as the texts the drop wrote: an undo of
    // the move gives the rows written over their own again.
    for (int c = 0; c < TotalColCount(); ++c) {
        const int shownAt = DisplColIndex(c);
        if (!IsHiddenColumn(c) && shownAt >= dropped.Left && shownAt <= dropped.Right) continue;
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(GridCells(c, top + i));
        for (int i = 0; i < count && dropped.Top + i < RowCount(); ++i) {
            const TDisplRow onto(dropped.Top + i);
            const std::string before = GridCells(c, onto.Index());
            SetGridCells(c, onto.Index(), texts[static_cast<size_t>(i)]);
            UserWrites().Record(TStoredCell{TRealCol(c), DisplToRealRow(onto)}, before, texts[static_cast<size_t>(i)]);
        }
    }
    // The rows dragged from stand together, and those the drop wrote over together: what
    // leaves is the run below the drop, then the run above it, each in one pass.
    const int bottom = top + count - 1;
    const int belowTop = std::max(top, dropped.Bottom + 1);
    if (belowTop <= bottom) TakeRowsMovedOut(belowTop, bottom - belowTop + 1);
    const int aboveBottom = std::min(bottom, dropped.Top - 1);
    if (top <= aboveBottom) TakeRowsMovedOut(top, aboveBottom - top + 1);
}

// Rows moved out went as text, which carries their shown cells only, and their fixed ones
// where the drop takes entire rows; a move of rows holding text in a cell that does not
// travel is refused whole (MoveLeavesTextBehind). They go in one pass, recorded with every
// stored cell, so that an undo brings them back whole where they stood.
void TExtStringGrid::TakeRowsMovedOut(int Top, int Count)
{
    std::vector<TDisplRow> shown;
    std::vector<TRealRow> rows;
    for (int r = Top; r < Top + Count; ++r) {
        shown.emplace_back(r);
        rows.push_back(DisplToRealRow(TDisplRow(r)));
    }
    if (UndoRedo()) UndoRedo()->RegisterRowsRemoved(rows);
    RemoveShownRows(shown, TRowRemoval::FreeAndNotify);
}

// The text of a row carries its shown cells, and its fixed ones where the drop takes entire
// rows: a row holding text in any other cell cannot leave the grid whole as text.
bool TExtStringGrid::MoveLeavesTextBehind() const
{
    const bool fixedTravel = DragDropSettings()->OleEntireRows;
    const TGridRect sel = FCellDrag.From();
    for (int c = 0; c < TotalColCount(); ++c) {
        if (!IsHiddenColumn(c) && (fixedTravel || DisplColIndex(c) >= FixedCols())) continue;
        for (int r = sel.Top; r <= sel.Bottom; ++r)
            if (!AllGridCells(c, DisplToRealRow(TDisplRow(r)).Index()).empty()) return true;
    }
    return false;
}

// A press in the selection that never became a drag selects the pressed cell, or its row.
void TExtStringGrid::ReleaseDragSourcePress(TShiftState Shift, TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (!FMousePress.TakeOnSelection()) return;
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
