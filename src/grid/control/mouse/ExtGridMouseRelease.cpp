#include <algorithm>
#include <optional>
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/SyncGrid.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/rowservices/grouping/RowGrouping.h"
#include "platform/ui/Forms.h"

// What a release ends: a fixed column's sizing, a header drag, a row or column move, a
// disjunct selection step; and a click on a sorting header sorts.

void TExtStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    PushFixedCell(X, Y, false);
    ReleaseFixedDropDown();
    if (Button == mbLeft) {
        LeftRelease(Shift, X, Y);
    } else if (Button == mbRight && EnhRowColMove &&
               (GridState() == gsColMoving || GridState() == gsRowMoving)) {
        // No pop-up menu in the middle of a move.
    } else {
        const TGridRect pre = Selection();
        TBaseGrid::MouseUp(Button, Shift, X, Y);
        const TGridRect sel = Selection();
        if (!(sel == pre)) SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    }
}

void TExtStringGrid::LeftRelease(TShiftState Shift, int X, int Y)
{
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    ColMoveFlg = ColSizeFlg = false;
    FMousePress.Release();
    ReleaseControlButton();
    SetMouseSelectMode(msNormal, Cursor());
    FMoveMarkers.Hide();
    EndMoveImage();
    ReleaseFilterButton(X, Y);
    EndFixedSizing(X, Y);
    const bool onCellButton = ReleaseCellButton(place, X, Y);
    HideSizingHint();
    if (onCellButton) {
        FMousePress.ClickDone();
        return;
    }

    ReleaseDragSourcePress(Shift, place, X, Y);
    TMouseActions& ma = *MouseActions();
    bool deselected = false;
    const bool picks = FMousePress.TakeReleasePicks();
    if (picks && ma.DisjunctRowSelect() && ACol >= 0) {
        if (!(ACol == 0 && ma.HotmailRowSelect())) SyncRowSelect(false);
        const bool takeOut = FMousePress.TakeOutOfPick();
        if (ARow >= FixedRows() && ARow < RowCount() - FixedFooters && takeOut) {
            SetRowSelect(ma.RowSelectPersistent ? RealRowIndex(ARow) : ARow, false);
            deselected = true;
        }
    }
    if (picks && Grouping()->AutoSelectGroup && ACol > 0 && IsNode(ARow) && !GetNodeState(ARow)) SelectGroupRows(ARow);
    if (picks && ma.DisjunctColSelect()) {
        SyncColSelect(false);
        const bool takeOut = FMousePress.TakeOutOfPick();
        if (ACol >= FixedCols() && ACol < ColCount() - FixedRightCols && takeOut) SetColSelect(ACol, false);
    }

    const bool moving = GridState() == gsColMoving || GridState() == gsRowMoving;
    // A press on a header that moves its line holds the line at once, but the line moves only
    // once the pointer takes it along, which the drag cursor shows: a release before that is
    // a click on the header, which sorts.
    const bool moved = moving && (Screen->Cursor() == crDrag || Screen->Cursor() == crNoDrop);
    if (moving) DropMove(place);
    const bool sizing = GridState() == gsColSizing || GridState() == gsRowSizing;
    if ((GridState() == gsColSizing && X > Width()) || (GridState() == gsRowSizing && Y > Height())) {
        // Let go outside the grid: the size stays as it was.
        SetGridState(gsNormal);
    } else if (ReleaseDisjunctCells(Shift, place)) {
        const TGridRect pre = Selection();
        // The base grid's release sets the size; the size notification ends the sizing.
        if (GridState() == gsColSizing) {
            ColSized = SizingIndex();
            Colclickedsize = ColWidths(ColSized);
        } else if (GridState() == gsRowSizing) {
            Rowsized = SizingIndex();
            Rowclickedsize = RowHeights(Rowsized);
        }
        {
            // A row dropped elsewhere moves there in the base grid's release: that change is the
            // held row's own, which cancels nothing.
            const THeaderMove::TLanding landing(FHeaderMove);
            std::optional<TRowsChange> rowMove;
            if (GridState() == gsRowMoving) rowMove.emplace(*this);
            TBaseGrid::MouseUp(mbLeft, Shift, X, Y);
        }
        ColSized = Rowsized = -1;
        const TGridRect sel = Selection();
        if (!(sel == pre)) SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    } else {
        // The cell was refused: the release ends the press and selects nothing more.
        SetGridState(gsNormal);
    }
    // The row left the selection on purpose: leaving the grid does not put it back.
    if (deselected) FSelectionState.Synchronised();
    EndSelectionResize();
    if (sizing) ColSizeFlg = true;
    if (moved) ColMoveFlg = true;

    // The press's one click has been reported by now, by the platform or the base grid.
    FMousePress.ClickDone();
    if (ColMoveFlg || ColSizeFlg || ACol < 0 || ARow < 0 ||
        (ACol < FixedCols() && !SortSettings()->FixedCols)) {
        FDblClk = false;
        return;
    }
    const int realCol = RealColIndex(ACol);
    bool state = false;
    if (OnCheckBoxMouseUp && HasCheckBox(realCol, ARow) && GetCheckBoxState(realCol, ARow, state))
        OnCheckBoxMouseUp(this, realCol, ARow, state);
    int option = -1;
    if (OnRadioMouseUp && IsRadio(realCol, ARow) && GetRadioIdx(realCol, ARow, option))
        OnRadioMouseUp(this, realCol, ARow, option);
    HeaderClickSort(Shift, place, X, Y, moved);
}

void TExtStringGrid::EndFixedSizing(int X, int Y)
{
    // The new size reaches from the sized column's (row's) start to the pointer.
    const auto sizeTo = [this](bool Cols, int Index, int Pos) {
        for (int i = 0; i < Index; ++i)
            Pos -= Cols ? ColWidths(i) : RowHeights(i);
        return Pos;
    };
    const TFixedEdgeSizing::TEdge col = FFixedEdges.Col(), row = FFixedEdges.Row();
    if (col.Held && col.Line >= 0) {
        const int width = sizeTo(true, col.Line, X);
        SetColWidths(col.Line, width);
        if (OnEndColumnSize) OnEndColumnSize(this, col.Line);
        int updated = width;
        UpdateColumnSize(col.Line, updated);
        if (updated != width) SetColWidths(col.Line, updated);
    }
    if (row.Held && row.Line >= 0) {
        SetRowHeights(row.Line, sizeTo(false, row.Line, Y));
        if (OnEndRowSize) OnEndRowSize(this, row.Line);
    }
    FFixedEdges.End();
}

// A move drops only on a normal column (row) other than the moved one, and only where the
// last movement was allowed; anywhere else nothing moves.
void TExtStringGrid::DropMove(TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const bool col = GridState() == gsColMoving;
    Screen->SetCursor(crDefault);
    const bool onTarget = col ? displCol >= FixedCols() && displCol != FHeaderMove.Line()
                              : displRow >= FixedRows() && displRow != FHeaderMove.Line();
    const bool dropped = FHeaderMove.TakeAllowed() && onTarget && displCol >= 0 && displRow >= 0;
    if (dropped) return; // the base grid's release moves it
    SetGridState(gsNormal);
    if (col)
        RepaintRow(0);
    else
        RepaintCol(0);
}

void TExtStringGrid::CancelLineMove()
{
    if (GridState() != gsRowMoving && GridState() != gsColMoving) return;
    SetGridState(gsNormal);
    FHeaderMove.End();
    FMoveMarkers.Hide();
    EndMoveImage();
    Invalidate();
}

void TExtStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // The order list follows every move from the first one on: a move made before it was
    // recorded would be missing from the saved order.
    if (FColumns.Order().empty()) SetColumnOrder();
    const int rFrom = RealColIndex(FromIndex), rTo = RealColIndex(ToIndex);
    // The cells live at real columns; the widths at display columns, moved by the base grid.
    TBaseGrid::ColumnMoved(NumHiddenColumns() > 0 ? rFrom : FromIndex,
                           NumHiddenColumns() > 0 ? rTo : ToIndex);
    const TColumnRemap moved = TColumnRemap::Moved(rFrom, rTo);
    RemapColumns(moved);
    TSortSettings& sort = *SortSettings();
    if (sort.Column >= 0) sort.Column = moved.Map(sort.Column);
    for (int i = 0; i < SortIndexes.Count(); ++i)
        SortIndexes.SetSortColumns(i, moved.Map(SortIndexes.SortColumns(i)));
    if (EnhRowColMove) ColMoveFlg = true;
    // The controls moved with their cells' properties.
    if (FNumCellControls > 0) CellControlsUpdate(true);
    if (FloatingFooter()->Visible()) Invalidate();
    auto* other = dynamic_cast<TExtStringGrid*>(SyncGrid()->Grid());
    if (other && SyncGrid()->MoveColumn && !FSyncedMove) {
        other->FSyncedMove = true;
        other->MoveColumn(FromIndex, ToIndex);
        other->FSyncedMove = false;
    }
}

// MoveRow moves the row's place first: a move the grouping refuses is taken back before any
// cell moves.
void TExtStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    switch (FRowGrouping->HearLibraryRowMove(TDisplRow(FromIndex), TDisplRow(ToIndex))) {
    case TRowGrouping::TLibraryRowMove::Refused: TBaseGrid::MoveRow(ToIndex, FromIndex); return;
    case TRowGrouping::TLibraryRowMove::TakingBack: return;
    case TRowGrouping::TLibraryRowMove::Stands: break;
    }
    const bool footer = FloatingFooter()->Visible() && FloatingFooter()->FooterStyle() == fsFixedLastRow;
    if (footer && ToIndex == RowCount() - 1) return;
    // The handler hears of the move once the heights are in place too.
    struct TDetached {
        TMovedEvent& Slot;
        TMovedEvent Kept;
        ~TDetached() { Slot = std::move(Kept); }
    };
    {
        TDetached detached{OnRowMoved, std::exchange(OnRowMoved, nullptr)};
        TBaseGrid::RowMoved(FromIndex, ToIndex);
    }
    FollowMovedRows(TDisplRow(FromIndex), 1, TDisplRow(ToIndex));
    if (EnhRowColMove) ColMoveFlg = true;
    if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
    auto* other = dynamic_cast<TExtStringGrid*>(SyncGrid()->Grid());
    if (other && SyncGrid()->MoveRow && !FSyncedMove) {
        other->FSyncedMove = true;
        other->MoveRow(FromIndex, ToIndex);
        other->FSyncedMove = false;
    }
}

// While a fixed column or row is sized the base grid must not size a column of its own; and
// the application may refuse the sizing of the column left of the pointer or the row above.
void TExtStringGrid::CalcSizingState(int X, int Y, TGridState& State, int& Index, int& SizingPos,
                                     int& SizingOfs, TGridDrawInfo& FixedInfo)
{
    TBaseGrid::CalcSizingState(X, Y, State, Index, SizingPos, SizingOfs, FixedInfo);
    if (FFixedEdges.Over()) State = gsNormal;
    int c = -1, r = -1;
    MouseToCell(X - 6, Y, c, r);
    if (c >= 0 && r >= 0 && r < FixedRows() && OnColumnSize) {
        bool allow = true;
        OnColumnSize(this, c, allow);
        if (!allow) {
            State = gsNormal;
            FFixedEdges.RefuseColEdge();
        }
    }
    MouseToCell(X, Y - 6, c, r);
    if (c >= 0 && c < FixedCols() && r >= 0 && OnRowSize) {
        bool allow = true;
        OnRowSize(this, r, allow);
        if (!allow) State = gsNormal;
    }
}
