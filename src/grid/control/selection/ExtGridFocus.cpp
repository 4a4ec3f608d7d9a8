#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Messages.h"

void TExtStringGrid::WndProc(TMessage& Message)
{
    if (HandleEditDoneMessage(Message)) return;
    if (HandlePanMessage(Message)) return;
    switch (Message.Msg) {
    case WM_TIMER:
        if (static_cast<int>(Message.WParam) == GridTimerID) {
            GridTimerTick();
            return;
        }
        break;
    case WM_KILLFOCUS:
        // An editor ending hands the focus back: the grid keeps its editing state.
        if (FEditSession.Ending()) {
            Message.Result = 1;
            return;
        }
        TBaseGrid::WndProc(Message);
        // A merged current cell draws its focus over the whole block.
        if (IsShownMergedCell(FocusedPlace())) RepaintCell(Col(), Row());
        ReleaseControlButton();
        return;
    case WM_SIZE:
        if (!GridResized(LOWORD(Message.LParam))) return;
        break;
    case WM_SETFOCUS:
        // The grid moves the focus itself and handles the editor on its own.
        if (FEditSession.FocusFromEditor()) return;
        TBaseGrid::WndProc(Message);
        EditOnFocus(reinterpret_cast<TWinControl*>(Message.WParam));
        return;
    case WM_MOUSEWHEEL:
        if (!FPan.Active() && HandleWheelMessage(Message)) return;
        break;
    case CM_MOUSELEAVE:
        FMousePress.Left();
        break;
    case WM_CANCELMODE:
        // A modal window (a message on the edited value) opened while the press held the mouse
        // and took the release: the press ends here as a release that does nothing further,
        // so that the pointer moving on without the button moves no line and selects nothing.
        FMousePress.Release();
        CancelLineMove();
        if (GridState() != gsNormal) SetGridState(gsNormal);
        break;
    case CM_CURSORCHANGED:
        TBaseGrid::WndProc(Message);
        if (!FInvokedChange) FMousePress.SetSelectMode(msNormal);
        FInvokedChange = false;
        return;
    case CM_ENABLEDCHANGED:
        TBaseGrid::WndProc(Message);
        Invalidate();
        return;
    case CM_HINTSHOW: {
        auto* info = reinterpret_cast<THintInfo*>(Message.LParam);
        PrepareCellHint(info->HintStr, *info);
        Message.Result = 0;
        return;
    }
    default:
        break;
    }
    TBaseGrid::WndProc(Message);
}

// The value the current cell had on arrival is kept even when an OnEnter handler raises, so
// that a later cancel can restore it.
void TExtStringGrid::DoEnter()
{
    if (FEditSession.Refocusing()) return;
    try {
        TBaseGrid::DoEnter();
        if (Options().Contains(goEditing) || MouseActions()->RangeSelectAndEdit) SelectCell(Col(), Row());
    } catch (...) {
        StoreOldCellValue(Col(), Row());
        throw;
    }
    StoreOldCellValue(Col(), Row());
}

// An always-edit grid opens the editor of the current cell when the focus arrives, unless the
// focus comes back from that very editor or a row or column is being moved.
void TExtStringGrid::EditOnFocus(TWinControl* Lost)
{
    const bool inView = Col() >= LeftCol() && Col() < LeftCol() + VisibleColCount() && Row() >= TopRow() &&
                        Row() < TopRow() + VisibleRowCount();
    if (inView && Navigation()->AlwaysEdit) {
        bool canEdit = true;
        IsReadOnlyCell(RealCol(), Row(), canEdit);
        if (TInplaceEdit* editor = InplaceEditor()) {
            const bool moving = GridState() == gsRowMoving || GridState() == gsColMoving;
            if (static_cast<TWinControl*>(editor) != Lost && !moving && EditControl == edNormal && canEdit) {
                SetEditorMode(true);
                return;
            }
        } else if (canEdit && !MouseActions()->DirectEdit && HasCombo(Col(), Row())) {
            SetEditorMode(true);
        }
    }
    if (IsShownMergedCell(FocusedPlace())) {
        const TPoint span = ShownCellSpan(FocusedPlace());
        RepaintRect({Col(), Row(), Col() + span.X, Row() + span.Y});
    }
}

void TExtStringGrid::DoExit()
{
    if (FEditSession.Ending()) return;
    if (FSelectionState.Changed() && MouseActions()->DisjunctRowSelect()) SyncRowSelect(false);
    FSelectionState.Synchronised();
    TBaseGrid::DoExit();
}

void TExtStringGrid::SetMouseSelectMode(TMouseSelectMode Value, TCursor ACursor)
{
    FMousePress.SetSelectMode(Value);
    FInvokedChange = true;
    SetCursor(ACursor);
    Perform(CM_CURSORCHANGED);
}

TCursor TExtStringGrid::CursorAt(TPoint ClientPos)
{
    static constexpr TCursor kSelectCursors[] = {crDefault,   crColumnSelect, crRowSelect,
                                                 crSelectAll, crDefault,      crSelectAll};
    TCursor cursor = Cursor();
    const bool sizing = GridState() == gsRowSizing || GridState() == gsColSizing;
    if (MouseSelectMode() != msNormal && !sizing) {
        // Over a link the link's own cursor stays.
        if (MouseSelectMode() != msURL) cursor = kSelectCursors[MouseSelectMode()];
    } else if (FCellSelectorMode) {
        cursor = crCellSelector;
    } else {
        int col = -1, row = -1;
        MouseToCell(ClientPos.X, ClientPos.Y, col, row);
        if (col != -1 && row != -1 && OnGetCellCursor) {
            GetCellCursor(col, row, ClientPos.X, ClientPos.Y);
            cursor = ShownCursor();
        }
    }
    if (FFixedEdges.Col().Over || FFixedEdges.Col().Held) cursor = crHSplit;
    if (FFixedEdges.Row().Over || FFixedEdges.Row().Held) cursor = crVSplit;
    return cursor;
}

bool TExtStringGrid::IsHoverFixedCell(int ACol, int ARow) const
{
    switch (FHoverFixedCells) {
    case hfAll:
        return ACol < FixedCols() || ARow < FixedRows();
    case hfFixedColumns:
        return ACol < FixedCols();
    case hfFixedRows:
        return ARow < FixedRows();
    default:
        return false;
    }
}

void TExtStringGrid::ResetFixedCellHighlight()
{
    FFixedEdges.Leave();
    FNoMouseLeave = false;
    if (FHoverFixedCells == hfNone || (FHoverFixed.X == -1 && FHoverFixed.Y == -1)) return;
    const TPoint old = FHoverFixed;
    FHoverFixed = {-1, -1};
    RepaintCell(old.X, old.Y);
}
