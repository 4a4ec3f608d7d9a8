/*
 * MouseMove runs every pointer movement through fixed steps. They are: the hover row, hover fixed
 * cell and cell button; header drag selection; fixed border tracking; a possible cell drag that
 * ends the call early; move feedback, select mode and link hover; cancelling a stale hint; the
 * base grid; the cursor; the left column restore; and the sizing feedback. HeaderDragSelect's
 * result feeds UpdateSelectMode. FLastHintPos is set by PrepareCellHint and cleared here once the
 * pointer leaves that cell. The hover fields use -1 for "none", and CMMouseLeave resets all of
 * them.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/panels/HTMLHintWindow.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/text/CellText.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Hints.h"

// What the pointer does over the grid: hover highlights, the select mode of the next press,
// header drag selections, fixed borders that size, row and column move feedback, the sizing
// events with their hint, and the cell hint that goes when the pointer changes cell.

namespace {

// The pointer this near a fixed column's (row's) far border sizes it.
constexpr int kFixedBorderRange = 3;
// The bottom strip of the grid that scrolls a row-header drag down.
constexpr int kAutoScrollStrip = 4;
// The hint of a cell shows this far below it.
constexpr int kHintBelowCell = 6;

} // namespace

void TExtStringGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    FMousePress.MovedTo({X, Y});
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    // Taken before any step runs, so SelectionChanged at the end fires only when something in this
    // movement changed the selection.
    const TGridRect entrySel = Selection();
    const bool designing = ComponentState().Contains(csDesigning);
    // While a button is held with RangeSelectAndEdit, editing is switched off so the drag selects
    // a range instead of opening the editor. An editor that is already open is left alone.
    if (FMousePress.ButtonDown() && MouseActions()->RangeSelectAndEdit && Options().Contains(goEditing) &&
        !EditorMode())
        ApplyOptions(Options() - TGridOptions{goEditing});
    // The new hover row is repainted before the old one. The old index is checked against RowCount
    // because rows can be removed while it is stored.
    if (ACol >= 0 && ARow >= 0 && !designing && HoverRow() && ARow != FHoverRowIdx) {
        const int old = FHoverRowIdx;
        FHoverRowIdx = ARow;
        RepaintRow(ARow);
        if (old >= 0 && old < RowCount()) RepaintRow(old);
    }
    const TSelectedCell place{TDisplCol(ACol), TDisplRow(ARow)};
    if (ACol >= 0 && ARow >= 0 && !designing) PlaceCellScrollBar(place);
    HoverFixedCell(place);
    if (!designing) HoverCellButton(place, X, Y);
    const bool scrolledUp = HeaderDragSelect(place, Y);
    TrackFixedBorders(place, X, Y);
    // Once a cell drag starts, the rest of this movement is skipped, including the base grid's own
    // handling.
    if (!designing && StartCellDrag(place, X, Y)) return;
    if (!designing) {
        MoveFeedback(place, X, Y);
        UpdateSelectMode(place, X, Y, scrolledUp);
        HoverAnchor(place, X, Y);
    }
    // FLastHintPos is compared by base cell, so moving inside one merged cell keeps the hint.
    // Resetting it to -1 disables this check until PrepareCellHint shows another hint.
    if (FLastHintPos.X >= 0 && FLastHintPos.Y >= 0) {
        int baseCol = ACol, baseRow = ARow;
        if (ACol >= 0 && ARow >= 0) FindBaseCell(ACol, ARow, baseCol, baseRow);
        if (TPoint{baseCol, baseRow} != FLastHintPos) {
            Application->CancelHint();
            FLastHintPos = {-1, -1};
        }
    }
    TrackBalloon({X, Y});
    TBaseGrid::MouseMove(Shift, X, Y);
    // The base grid shows the split cursor over a sizable line; elsewhere the grid's own.
    if (!ShowsSizingCursor()) ShowCursor(CursorAt({X, Y}));
    if (Navigation()->KeepHorizScroll && FMousePress.KeepsLeftCol() && GridState() != gsColMoving &&
        LeftCol() != FOldKeepLeftCol) {
        StartUpdate();
        SetLeftCol(FOldKeepLeftCol);
        ResetUpdate();
    }
    SizingFeedback(X, Y);
    const TGridRect sel = Selection();
    // TGridRect is compared only with ==, hence the negation.
    if (!(sel == entrySel)) SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
}

void TExtStringGrid::HoverFixedCell(TSelectedCell Place)
{
    // FNoMouseLeave suspends fixed-cell hover tracking altogether.
    if (HoverFixedCells() == hfNone || FNoMouseLeave) return;
    const TPoint old = FHoverFixed;
    const TPoint place{Place.Col.Index(), Place.Row.Index()};
    if (old == place) return;
    FHoverFixed = place;
    const auto repaintIfFixed = [this](TPoint Cell) {
        // The old cell is repainted before the new one. Coordinates of -1, meaning the pointer is
        // outside the cells, are skipped.
        if (Cell.X >= 0 && Cell.Y >= 0 && (Cell.Y <= FixedRows() || Cell.X <= FixedCols()))
            RepaintCell(Cell.X, Cell.Y);
    };
    repaintIfFixed(old);
    repaintIfFixed(FHoverFixed);
}

void TExtStringGrid::PushFixedCell(int X, int Y, bool Pushed)
{
    int ACol = -1, ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    const bool onFixed = ACol >= 0 && ARow >= 0 && (ARow < FixedRows() || ACol < FixedCols());
    // A push registers only over a fixed cell, while a release clears the state anywhere. An
    // unchanged state returns early, so repeated calls repaint at most once.
    if ((Pushed && !onFixed) || FFixedCellPushed == Pushed) return;
    FFixedCellPushed = Pushed;
    // Only the last header row has a pressed look, and only when the look gives it colours.
    if (onFixed && ARow == FixedRows() - 1 && IsHoverFixedCell(ACol, ARow) &&
        ControlLook()->FixedGradientDownTo() != clNone)
        RepaintCell(ACol, ARow);
}

void TExtStringGrid::HoverCellButton(TSelectedCell Place, int X, int Y)
{
    const bool onButton =
        Place.Col >= TDisplCol(0) && Place.Row >= TDisplRow(0) && OnCellButton(Place, {X, Y});
    SetHoverButton(onButton ? TPoint{Place.Col.Index(), Place.Row.Index()} : TPoint{-1, -1});
}

void TExtStringGrid::SetHoverButton(TPoint Cell)
{
    // Repaints happen only on a change. {-1,-1} means no hovered button, and neither side is
    // painted then.
    if (Cell == FHoverButton) return;
    const TPoint old = FHoverButton;
    FHoverButton = Cell;
    if (old.X >= 0 && old.Y >= 0) RepaintCell(old.X, old.Y);
    if (Cell.X >= 0 && Cell.Y >= 0) RepaintCell(Cell.X, Cell.Y);
}

// A drag that started on a row (column) header selects whole rows (columns) up to the
// pointer; a row drag scrolls one row per movement at the grid's top and bottom.
bool TExtStringGrid::HeaderDragSelect(TSelectedCell Place, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    // -1 means the press did not start a header line drag.
    const int start = FMousePress.LineSelectStart();
    if (start == -1) return false;
    const TMouseActions& ma = *MouseActions();
    if (ma.RowSelect && MouseSelectMode() == msRow) {
        // Only rows between the header and the fixed footers count. For example, start 5 and
        // pointer row 2 select rows 2..5 from FixedCols() to the last column.
        if (displRow >= FixedRows() && displRow <= RowCount() - FixedFooters - 1) {
            const int to = std::max(FixedRows(), displRow);
            SetSelection({FixedCols(), std::min(start, to), ColCount() - 1,
                          std::max(start, to)});
        }
        // In the bottom strip the grid scrolls one row down and returns false. Above row 0's
        // height it scrolls one row up and returns true, which lets UpdateSelectMode keep the row
        // mode over the header.
        if (Y > Height() - kAutoScrollStrip && TopRow() + VisibleRowCount() < RowCount()) {
            SetTopRow(TopRow() + 1);
        } else if (FixedRows() > 0 && RowCount() > 0 && Y < RowHeights(0) && TopRow() > FixedRows()) {
            SetTopRow(TopRow() - 1);
            return true;
        }
    } else if (ma.ColSelect && MouseSelectMode() == msColumn) {
        // The column is clamped to the first non-fixed column, so a drag back over fixed columns
        // stops there.
        const int to = std::max(FixedCols(), displCol);
        SetSelection({std::min(start, to), FixedRows(),
                      std::max(start, to), RowCount() - 1});
    }
    return false;
}

int TExtStringGrid::FixedBorderAt(bool Cols, int Pos) const
{
    // Border positions add each width plus 1 for the grid line. For example, widths 64 and 40 put
    // borders at 64 and 105, so Pos 103 is within range of index 1.
    const int count = Cols ? FixedCols() : FixedRows();
    int border = 0;
    for (int i = 0; i < count; ++i) {
        border += Cols ? ColWidths(i) : RowHeights(i);
        if (std::abs(border - Pos) < kFixedBorderRange) return i;
        ++border;
    }
    return -1;
}

void TExtStringGrid::TrackFixedBorders(TSelectedCell Place, int X, int Y)
{
    const bool valid =
        Place.Col >= TDisplCol(0) && Place.Row >= TDisplRow(0) && !ComponentState().Contains(csDesigning);
    const TMouseActions& ma = *MouseActions();
    // A fixed border being sized shows no line: the new size appears at the release.
    FFixedEdges.Track(valid && ma.SizeFixedCol && FixedBorderAt(true, X) >= 0,
                      valid && ma.SizeFixedRow && FixedBorderAt(false, Y) >= 0, X, Y);
}

void TExtStringGrid::MoveFeedback(TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const bool colMoving = GridState() == gsColMoving, rowMoving = GridState() == gsRowMoving;
    if (!colMoving && !rowMoving) return;
    bool allow = true;
    if (colMoving && OnColumnMove) OnColumnMove(this, FHeaderMove.Line(), allow);
    if (rowMoving && OnRowMove) OnRowMove(this, FHeaderMove.Line(), allow);
    if (!allow) {
        SetGridState(gsNormal);
        Screen->SetCursor(crDefault);
        return;
    }
    // There is no feedback until the pointer has left the press point, and none while a fixed
    // border is held.
    if (RowCount() <= 1 || (X == Clickposx && Y == Clickposy) || !EnhRowColMove || FFixedEdges.Held())
        return;
    MoveImageFeedback(colMoving, Place, X, Y);
    // The arrows mark the target of the movement before, so the first one shows none.
    if (colMoving && displCol >= 0) {
        // MarkedCol is the target from the previous movement. Its arrows are drawn now, and Mark
        // stores this movement's target for the next.
        const int marked = FHeaderMove.MarkedCol();
        if (marked >= FixedCols())
            FMoveMarkers.MarkColumn(CellRect(marked, 0), marked < FHeaderMove.Line(),
                                    marked - LeftCol() < VisibleColCount());
        FHeaderMove.Mark(displCol, 0);
        if (OnColumnMoving) OnColumnMoving(this, displCol, allow);
        // Over the fixed columns the grid scrolls left one column, and past the right edge it
        // scrolls right one column, only while columns are hidden.
        if (VisibleColCount() < ColCount()) {
            int fixedWidth = 0;
            for (int c = 0; c < FixedCols(); ++c)
                fixedWidth += ColWidths(c);
            if (X < fixedWidth && LeftCol() > FixedCols())
                SetLeftCol(LeftCol() - 1);
            else if (X > Width() && LeftCol() + VisibleColCount() < ColCount())
                SetLeftCol(LeftCol() + 1);
        }
    } else if (rowMoving && displRow >= 0) {
        // The last row of a fixed-last-row footer is not a drop target and gets no arrows.
        const bool footer = FloatingFooter()->Visible() &&
                            FloatingFooter()->FooterStyle() == fsFixedLastRow &&
                            FHeaderMove.MarkedRow() == RowCount() - 1;
        const int marked = FHeaderMove.MarkedRow();
        if (!footer && marked >= FixedRows())
            FMoveMarkers.MarkRow(CellRect(0, marked), marked < FHeaderMove.Line(),
                                 marked - TopRow() < VisibleRowCount());
        FHeaderMove.Mark(0, displRow);
        if (OnRowMoving) OnRowMoving(this, displRow, allow);
    }
    // The final allow also holds any veto from OnColumnMoving or OnRowMoving, and the cursor shows
    // it.
    FHeaderMove.Allow(allow);
    Screen->SetCursor(allow ? crDrag : crNoDrop);
}

bool TExtStringGrid::IsOnSizingEdge(int X, int Y)
{
    TGridDrawInfo info;
    // Uses the base grid's own sizing calculation. Any state other than gsNormal means the pointer
    // is on a sizable line.
    CalcDrawInfo(info);
    TGridState state = gsNormal;
    int index = -1, pos = 0, ofs = 0;
    TBaseGrid::CalcSizingState(X, Y, state, index, pos, ofs, info);
    return state != gsNormal;
}

// The select mode chooses what the next press on a header selects, and the cursor shows it.
void TExtStringGrid::UpdateSelectMode(TSelectedCell Place, int X, int Y, bool ScrolledUp)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    // The mode does not change during sizing or moving.
    if (GridState() != gsNormal && GridState() != gsSelecting) return;
    const TMouseActions& ma = *MouseActions();
    const bool valid = displCol >= 0 && displRow >= 0;
    const bool footer = FloatingFooter()->Visible() && FloatingFooter()->FooterStyle() == fsFixedLastRow;
    // A fixed-last-row footer is excluded. With 20 rows and that footer, lastRow is 18.
    const int lastRow = RowCount() - (footer ? 2 : 1);
    // The row mode wins over the corner's while a row drag scrolls up over the header row.
    TMouseSelectMode mode = msNormal;
    if (valid && displCol < FixedCols() && displRow <= lastRow && (displRow >= FixedRows() || ScrolledUp) &&
        ma.RowSelect && !IsOnSizingEdge(X, Y))
        mode = msRow;
    else if (valid && displRow < FixedRows() && displCol >= FixedCols() && ma.ColSelect &&
             !IsOnSizingEdge(X, Y))
        mode = msColumn;
    else if (valid && displRow < FixedRows() && displCol < FixedCols() && ma.AllSelect)
        mode = msAll;
    else if (SelectionResizeHandle().Contains({X, Y}))
        mode = msResize;
    // Set only on a change, so the cursor is not reset on every movement.
    if (mode != MouseSelectMode()) SetMouseSelectMode(mode, Cursor());
}

// While a column or row is sized its prospective size goes to the sizing events and, with
// HintShowSizing, into a hint at the sized cell.
void TExtStringGrid::SizingFeedback(int X, int Y)
{
    const bool colSizing = GridState() == gsColSizing, rowSizing = GridState() == gsRowSizing;
    if (!colSizing && !rowSizing && !FFixedEdges.Held()) return;
    const bool cols = colSizing || FFixedEdges.Col().Held;
    std::string text;
    TPoint at;
    int size = 0;
    if (FFixedEdges.Held()) {
        // A held fixed border reports its position as the size, for index 0, with the hint at cell
        // (0,0).
        size = FFixedEdges.Col().Held ? FFixedEdges.Col().Pos : FFixedEdges.Row().Pos;
        const TRect r = CellRect(0, 0);
        at = {r.Left, r.Top};
        if (cols && OnColumnSizing) OnColumnSizing(this, 0, size);
        if (!cols && OnRowSizing) OnRowSizing(this, 0, size);
    } else if (cols) {
        // With no clicked column, the last column and row 0 are used. The size is X minus the
        // cell's left edge and the press offset: X 180, Left 100 and Clickposdx 3 give 77.
        const int c = Colclicked >= 0 ? Colclicked : ColCount() - 1, r = Colclicked >= 0 ? Rowclicked : 0;
        const TRect rect = CellRect(c, r);
        size = X - rect.Left - Clickposdx;
        at = {rect.Left, rect.Top};
        if (OnColumnSizing) OnColumnSizing(this, Colclicked, size);
    } else {
        const int r = Rowclicked >= 0 ? Rowclicked : RowCount() - 1, c = Rowclicked >= 0 ? Colclicked : 0;
        const TRect rect = CellRect(c, r);
        size = Y - rect.Top - Clickposdy;
        at = {rect.Left, rect.Top};
        if (OnRowSizing) OnRowSizing(this, Rowclicked, size);
    }
    // ColSizeFlg is raised on every sizing movement that reaches this point.
    ColSizeFlg = true;
    // At design time the hint always shows, whatever HintShowSizing says.
    if (HintShowSizing || ComponentState().Contains(csDesigning))
        ShowSizingHint((cols ? "cw=<b>" : "rh=<b>") + std::to_string(size) + "</b>", at);
}

void TExtStringGrid::ShowSizingHint(const std::string& Text, TPoint At)
{
    // The size shows in bold: the hint is markup.
    if (!FSizingHint) FSizingHint = new THTMLHintWindow(this);
    FSizingHint->SetColor(HintColor);
    // The hint is measured with a maximum width of 200.
    const TRect size = FSizingHint->CalcHintRect(200, Text, nullptr);
    const TPoint screen = ClientToScreen(At);
    FSizingHint->ActivateHint(Bounds(screen.X, screen.Y, size.Width(), size.Height()), Text);
}

void TExtStringGrid::HideSizingHint()
{
    if (FSizingHint && FSizingHint->Visible()) FSizingHint->Hide();
}

void TExtStringGrid::LargeTextHint(TShownCell Cell, const TRect& R, std::string& HintStr, TPoint& Pos)
{
    const int realCol = Cell.Col.Index(), displRow = Cell.Row.Index();
    // The text is measured at full length, not cut with an ellipsis.
    const bool ellipsis = EnhTextSize;
    EnhTextSize = false;
    const TSize size = GetCellTextSize(realCol, displRow, false, false);
    EnhTextSize = ellipsis;
    // Text that fits leaves HintStr and Pos as the caller set them.
    if (size.cx <= R.Width() && size.cy <= R.Height()) return;
    if (HintShowLargeTextPos == hpCell) Pos = {R.Left, R.Top};
    const std::string text = GridCells(realCol, displRow);
    // Plain text, or markup with HTMLHint on, shows as stored. Otherwise the markup is stripped.
    HintStr = GetTextType(text, EnableHTML) != ttMarkup || HTMLHint ? text : StrippedCells(realCol, displRow);
}

void TExtStringGrid::CMMouseLeave(TMessage& Message)
{
    // The base grid handles the leave first, then each hover state is reset and repainted.
    TBaseGrid::CMMouseLeave(Message);
    PopBalloon();
    SetHoverButton({-1, -1});
    SetMouseSelectMode(msNormal, Cursor());
    FFixedEdges.Leave();
    if (!FNoMouseLeave && HoverFixedCells() != hfNone && (FHoverFixed.X != -1 || FHoverFixed.Y != -1)) {
        const TPoint old = FHoverFixed;
        FHoverFixed = {-1, -1};
        RepaintCell(old.X, old.Y);
    }
    if (HoverRow() && FHoverRowIdx != -1) {
        const int old = FHoverRowIdx;
        FHoverRowIdx = -1;
        // Guarded because rows can be removed while the index is stored.
        if (old < RowCount()) RepaintRow(old);
    }
}

void TExtStringGrid::SetUseHTMLHints(bool Value)
{
    FUseHTMLHints = Value;
    // This switches the hint window class for the whole application. A default-constructed class
    // is passed when the flag is off.
    Application->SetHintWindowClass(Value ? HintWindowClassOf<THTMLHintWindow>() : THintWindowClass());
}

void TExtStringGrid::PrepareCellHint(std::string& HintStr, THintInfo& HintInfo)
{
    int ACol = -1, ARow = -1;
    MouseToCell(HintInfo.CursorPos.X, HintInfo.CursorPos.Y, ACol, ARow);
    if (ControlLook()->HintMaxWidth > 0) HintInfo.HintMaxWidth = ControlLook()->HintMaxWidth;
    HintInfo.HintColor = HintColor;
    // Outside the cells only the width and colour are set, and HintStr and the position stay as
    // given.
    if (ACol < 0 || ARow < 0) return;
    // Merged cells are resolved to their base cell. The stored FLastHintPos is what MouseMove
    // later compares against.
    FindBaseCell(ACol, ARow, ACol, ARow);
    FLastHintPos = {ACol, ARow};
    const TRect rect = CellRect(ACol, ARow);
    const int col = RealColIndex(ACol);
    // A comment shows at the cell's top-right corner.
    std::string comment;
    // By default the hint sits at the pointer's x, 6 pixels below the cell.
    TPoint pos{HintInfo.CursorPos.X, rect.Bottom + kHintBelowCell};
    if (IsComment(col, ARow, comment)) {
        HintStr = comment;
        pos = {rect.Right, rect.Top};
    }
    // Each later step can override the text and position: comment, then link title, cell text,
    // large text, and finally GetCellHint.
    AnchorHintAt({TDisplCol(ACol), TDisplRow(ARow)}, HintInfo.CursorPos, HintStr, pos);
    // Fixed rows, fixed columns, right fixed columns and footers are excluded from showing their
    // own text.
    const bool normal = ACol >= FixedCols() && ACol < ColCount() - FixedRightCols && ARow >= FixedRows() &&
                        ARow < RowCount() - FixedFooters;
    if (HintShowCells && normal) {
        pos.Y = rect.Top;
        HintStr = HTMLHint ? GridCells(col, ARow) : StrippedCells(col, ARow);
    }
    if (HintShowLargeText) LargeTextHint({TRealCol(col), TDisplRow(ARow)}, rect, HintStr, pos);
    // GetCellHint is not asked for the floating footer's row.
    const bool footerRow = FloatingFooter()->Visible() && ARow == RowCount() - 1;
    std::string wide;
    if (!footerRow) GetCellHint(col, ARow, HintStr, wide);
    // Pos is in client coordinates until this point.
    HintInfo.HintPos = ClientToScreen(pos);
}
