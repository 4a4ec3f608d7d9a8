#include <algorithm>
#include <climits>
#include <vector>

#include "grid/foundation/model/ComponentStream.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/dragging/GridDropTarget.h"
#include "grid/control/dragging/HeaderDragButton.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "grid/exchange/stream/CellStreamRecords.h"
#include "grid/rowservices/grouping/RowGrouping.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

// What a drag does over the grid and what a drop leaves in it: text lands as a paste (in new
// rows with OleInsertRows, or appended below the last row), a cell block as the cell stream,
// rich text and URLs in one cell, a single CSV or Excel file as a load, a column as a move.

namespace {
// Hovering this close to the top of a grid without fixed rows scrolls it up.
constexpr int kDropScrollMargin = 8;

bool DropMoves(const TGridDropTarget* Target) { return Target && Target->DropMoves(); }

// A drop that left its data where it came from says so to its source through the target.
void RefuseDrop(TGridDropTarget* Target)
{
    if (Target) Target->RefuseDrop();
}
} // namespace

void TExtStringGrid::OleDropTargetChanged()
{
    if (ComponentState().Contains(csDesigning)) return;
    if (DragDropSettings()->OleDropTarget()) {
        if (FOleDropTargetAssigned) return;
        FGridDropTarget = std::make_shared<TGridDropTarget>(this);
        FOleDropTargetAssigned = RegisterDragDrop(this, FGridDropTarget) == S_OK;
    } else if (FOleDropTargetAssigned) {
        RevokeDragDrop(this);
        FOleDropTargetAssigned = false;
    }
}

void TExtStringGrid::OleColumnDragStart(int ACol, int AIndex, TListBox* AList)
{
    FOleDragCol = ACol;
    FOleDragIndex = AIndex;
    FOleDragList = AList;
}

TPoint TExtStringGrid::OleDropCell(TPoint ScreenPt, bool OffersCol, bool& Append) const
{
    const TPoint pt = ScreenToClient(ScreenPt);
    int col = -1, row = -1;
    MouseToCell(pt.X, pt.Y, col, row);
    Append = false;
    const TDragDropSettings& dd = *DragDropSettings();
    if (row == -1 && !OffersCol && dd.OleEntireRows && dd.OleAppendRows && RowCount() > 0) {
        const int last = RowCount() - 1;
        const bool lastShown = last < FixedRows() || last < TopRow() + VisibleRowCount();
        const int lastBottom = lastShown ? CellRect(std::max(LeftCol(), 0), last).Bottom : INT_MAX;
        if (pt.Y >= lastBottom) {
            Append = true;
            col = FixedCols();
            row = last;
        }
    }
    return {col, row};
}

void TExtStringGrid::HideDropMarkers()
{
    FMoveMarkers.Hide();
    if (FMoveButton) FMoveButton->Hide();
}

void TExtStringGrid::OleDragLeave() { FMoveMarkers.Hide(); }

void TExtStringGrid::ScrollTowardsDrop(TSelectedCell Place, TPoint ClientPt)
{
    const int col = Place.Col.Index(), row = Place.Row.Index();
    const bool nearTop = ClientPt.Y < kDropScrollMargin && FixedRows() == 0 && TopRow() != 0;
    if ((row == 0 && TopRow() > FixedRows()) || nearTop)
        SetTopRow(TopRow() - 1);
    else if (row == TopRow() + VisibleRowCount() && row < RowCount())
        SetTopRow(TopRow() + 1);
    // Sideways at most one column per timer tick: the tick makes the count even again.
    if (FTimerTicks % 2 != 0) return;
    ++FTimerTicks;
    if (col == 0 && LeftCol() > FixedCols())
        SetLeftCol(LeftCol() - 1);
    else if (col == LeftCol() + VisibleColCount() && col < ColCount())
        SetLeftCol(LeftCol() + 1);
}

void TExtStringGrid::MarkDrop(bool Column, TSelectedCell Place, bool Append)
{
    const int col = Place.Col.Index();
    int row = Place.Row.Index();
    if (Column) {
        const bool pastEnd = col >= ColCount();
        FMoveMarkers.MarkColumn(CellRect(pastEnd ? ColCount() - 1 : col, 0), !pastEnd, true);
        return;
    }
    if (row == 0 && FixedRowAlways) {
        row = 1;
        Append = false;
    }
    const int markCol = DragDropSettings()->OleEntireRows ? FixedCols() : col;
    TRect r = CellRect(markCol, std::min(row, RowCount() - 1));
    if (Append) r.Top += RowHeights(RowCount() - 1);
    FMoveMarkers.MarkDropCell(r);
}

void TExtStringGrid::OleDragMove(TPoint ScreenPt, bool& Allow, TDropFormats Formats)
{
    const bool offersCol = Formats.Contains(dfCol);
    bool append = false;
    const TPoint cell = OleDropCell(ScreenPt, offersCol, append);
    int col = cell.X, row = cell.Y;
    const TPoint pt = ScreenToClient(ScreenPt);
    Allow = col >= 0 && row >= 0;

    if (Allow && !offersCol) ScrollTowardsDrop({TDisplCol(col), TDisplRow(row)}, pt);

    if (!offersCol) {
        if (row >= 0 && row < FixedRows() && !(RowCount() == 1 && FixedRowAlways)) Allow = false;
    } else {
        const int lastCol = ColCount() - 1;
        const int right = lastCol >= 0 ? CellRect(lastCol, std::max(TopRow(), 0)).Right : 0;
        if (col < 0 && pt.X >= right && lastCol >= LeftCol() + VisibleColCount() - 1) {
            col = ColCount();
            row = 0;
            Allow = true;
        } else if (row >= 0 && row < FixedRows()) {
            if (col < FixedCols()) Allow = false;
        } else {
            Allow = false;
        }
    }
    if (Formats.Contains(dfFile) || Formats.Contains(dfGridCells)) Allow = true;
    if (OnOleDragOver) OnOleDragOver(this, row, col, Allow);
    Allow = Allow && ((col >= 0 && row >= 0) || Formats.Contains(dfFile));

    if (Allow && (offersCol || (col >= 0 && row >= 0)))
        MarkDrop(offersCol, {TDisplCol(col), TDisplRow(row)}, append);
    else
        FMoveMarkers.Hide();
}

// A move that cannot land whole is refused whole: its source keeps every cell, which is
// simpler to follow than a move that leaves behind the cells it could not place, and the
// texts of cells that could not land are never lost.
void TExtStringGrid::OleDropText(TPoint ScreenPt, const std::string& Text)
{
    const TDragDropSettings& dd = *DragDropSettings();
    bool append = false;
    const TPoint cell = OleDropCell(ScreenPt, false, append);
    int col = cell.X, row = cell.Y;
    // Measured as the paste lays the text out, empty lines included: a move whose rows were
    // counted without them would be let in where its last rows cannot land.
    const std::vector<TClipboardLine> split = TClipboardTextFilter::Split(Text);
    int fields = 0, lines = 0;
    TClipboardTextFilter::PastedSize(split, fields, lines);
    const bool rowSelect = Options().Contains(goRowSelect);
    if (rowSelect) col = dd.OleEntireRows ? 0 : FixedCols();

    bool allow = true;
    if (OnOleDrop) OnOleDrop(this, row, col, Text, allow);
    if (row == 0 && FixedRowAlways && RowCount() == 1) row = 1;
    // A drop of whole rows below the last one always makes new rows: writing over the last
    // row would lose it.
    const bool insert = dd.OleInsertRows || append;
    // New rows take whatever a drop brings; cells written over may refuse it. The fields a
    // drop lays on fixed columns are the fixed cells of dragged rows, which no paste writes.
    const TGridRect landing{std::max(col, FixedCols()), row, col + fields - 1, row + lines - 1};
    if (allow && col >= 0 && row >= 0 && !insert)
        allow = !UserWrites().RefusesOverGroupHeader(landing) &&
                (!DropMoves(FGridDropTarget.get()) || UserWrites().TakesWhole(landing));
    // A move lands whole or not at all: its rows' fields past the columns a paste may fill,
    // or text its rows leave behind in another grid, would be lost, or stand in both grids.
    if (allow && DropMoves(FGridDropTarget.get()) && !FCellDrag.Running())
        allow = !FGridDropTarget->MoveLeavesTextBehind() &&
                (Navigation()->AllowClipboardColGrow || std::max(col, 0) + fields <= ColCount());
    // Whole rows this grid's own drag moves within it move as rows: a paste into new rows
    // would leave their locks and looks behind, and an undo of it would empty them.
    const bool movesOwnRows = FCellDrag.Running() && rowSelect && dd.OleRemoveRows && !dd.OleCopyAlways && insert &&
                              !MouseActions()->DisjunctRowSelect() && DropMoves(FGridDropTarget.get());
    // A grid that takes no paste takes no dropped text but its own rows, which move as rows:
    // rows opened for the text would stay empty, and a move would take the dragged cells from
    // their grid all the same.
    if (!movesOwnRows && !TakesPastes()) allow = false;
    // Appended rows go above the footers, which stay the last rows, as a paste's growth does.
    if (append) row = LastNormalRow() + 1;
    // While the rows stand grouped, rows that would pass a group's header row are refused as
    // every other move of rows refuses them: they would stand in another group, whose value
    // UnGroup gives them, and an undo of the move would bring them back with it.
    if (allow && movesOwnRows && row >= 0 &&
        FRowGrouping->HeadsAGroup(TDisplRow(std::min(FCellDrag.From().Top, row)),
                                  TDisplRow(std::max(FCellDrag.From().Bottom, row - 1))))
        allow = false;
    if (allow && col >= 0 && row >= 0 && movesOwnRows) {
        MoveDroppedRows(TDisplRow(row));
        HideDropMarkers();
        if (OnOleDropped) OnOleDropped(this, Selection());
        return;
    }
    if (allow && col >= 0 && row >= 0) {
        const TUndoStep step(UndoRedo());
        if (insert) {
            const int top = TopRow();
            InsertRows(row, lines);
            // Rows from elsewhere are new here: an undo takes them out again. The rows the
            // grid's own drag opens are its move's, which takes out rows it does not record.
            if (!FCellDrag.Running() && UndoRedo()) {
                std::vector<TRealRow> opened;
                for (int i = 0; i < lines; ++i) opened.push_back(DisplToRealRow(TDisplRow(row + i)));
                UndoRedo()->RegisterRowsInserted(opened);
            }
            const int newTop = top + (top > FixedRows() ? 1 : 0);
            if (newTop > 0 && newTop < RowCount()) SetTopRow(newTop);
        }
        int pastedRows = 0, pastedCols = 0;
        PasteLinesAt({TDisplCol(col), TDisplRow(row)}, pastedRows, pastedCols, split);
        col = std::max(col, FixedCols());
        const int right = rowSelect ? col + fields - FixedCols() : col + fields - 1;
        TGridRect dropped{col, row, std::min(right, ColCount() - 1), std::min(row + lines - 1, RowCount() - 1)};
        SetSelection(dropped);
        // A move from this grid takes its cells where the drop left them (TakeMovedRows,
        // TakeMovedBlock).
        if (FCellDrag.Running()) FCellDrag.OwnDrop() = TOwnDrop{TGridRect{col, row, dropped.Right, row + lines - 1}, insert};
        HideDropMarkers();
        if (OnOleDropped) OnOleDropped(this, dropped);
        return;
    }
    HideDropMarkers();
    RefuseDrop(FGridDropTarget.get());
}

// Rows dropped among themselves, or just below themselves, stand where they are dropped
// already.
void TExtStringGrid::MoveDroppedRows(TDisplRow Onto)
{
    const TDisplRow top(FCellDrag.From().Top), below(FCellDrag.From().Bottom + 1);
    const int count = below - top;
    const TDisplRow to = Onto < top ? Onto : (Onto > below ? Onto - count : top);
    FCellDrag.OwnDrop() = TOwnDrop{TGridRect{FixedCols(), to.Index(), ColCount() - 1, to.Index() + count - 1}, true, true};
    if (to != top) {
        const auto storedAt = [&](TDisplRow Row) {
            return Row.Index() >= RowCount() ? TRealRow(-1) : DisplToRealRow(Row);
        };
        std::vector<TRealRow> rows;
        for (TRealRow r = DisplToRealRow(top); r < DisplToRealRow(below); r = r + 1)
            rows.push_back(r);
        // Recorded before the move, the history follows the rows through it.
        if (UndoRedo()) UndoRedo()->RegisterRowsMoved(rows, storedAt(below), storedAt(Onto));
        MoveShownRows(top, count, to);
    }
    SetSelection(FCellDrag.OwnDrop()->Area);
}

// The user's drop of the grid's own cells writes as the user's paste of them: a locked cell
// keeps its own, and the history records each cell that changed.
void TExtStringGrid::OleDropCells(TPoint ScreenPt, TMemoryStream& Cells)
{
    bool append = false;
    const TPoint cell = OleDropCell(ScreenPt, false, append);
    HideDropMarkers();
    if (cell.X < 0 || cell.Y < 0) {
        RefuseDrop(FGridDropTarget.get());
        return;
    }
    TGridPropIO header;
    {
        Cells.SetPosition(0);
        TComponentReader in(Cells);
        header.Read(in);
    }
    const TGridRect area{cell.X, cell.Y, cell.X + header.ColCount - 1, cell.Y + header.RowCount - 1};
    if (UserWrites().RefusesOverGroupHeader(area) ||
        (DropMoves(FGridDropTarget.get()) && !UserWrites().TakesWhole(area))) {
        RefuseDrop(FGridDropTarget.get());
        return;
    }
    Cells.SetPosition(0);
    const TUndoStep step(UndoRedo());
    ReadBinStreamRecorded(cell, Cells, TRect{area.Left, area.Top, area.Right, area.Bottom});
    // A move from this grid leaves the cells the drop wrote over to it (TakeMovedBlock).
    if (FCellDrag.Running()) FCellDrag.OwnDrop() = TOwnDrop{area, false};
    if (OnOleDropped) OnOleDropped(this, Selection());
}

void TExtStringGrid::OleDropCellText(TPoint ScreenPt, const std::string& Text, bool URL)
{
    bool append = false;
    const TPoint cell = OleDropCell(ScreenPt, false, append);
    bool allow = true;
    const TOleDragEvent& ask = URL ? OnOleDropURL : OnOleDrop;
    if (ask) ask(this, cell.Y, cell.X, Text, allow);
    HideDropMarkers();
    const TUndoStep step(UndoRedo());
    if (!allow || cell.X < 0 || cell.Y < 0 ||
        UserWrites().RefusesOverGroupHeader({cell.X, cell.Y, cell.X, cell.Y}) ||
        !UserWrites().WritePasted(ShownCellAt({TDisplCol(cell.X), TDisplRow(cell.Y)}), Text))
        RefuseDrop(FGridDropTarget.get());
}

void TExtStringGrid::OleDropFiles(TPoint ScreenPt, const TStringList& Files)
{
    if (Files.Count() != 1) return;
    const std::string& name = Files[0];
    bool append = false;
    const TPoint cell = OleDropCell(ScreenPt, false, append);
    bool allow = true;
    if (OnOleDropFile) OnOleDropFile(this, cell.Y, cell.X, name, allow);
    if (allow) {
        const std::string upper = AnsiUpperCase(name);
        const auto asked = [&] {
            bool load = true;
            if (OnOleDrop) OnOleDrop(this, -1, -1, name, load);
            return load;
        };
        if (upper.find(".CSV") != std::string::npos && asked()) LoadFromCSV(name, 0);
        if (upper.find(".XLS") != std::string::npos && asked()) LoadFromXLS(name);
    }
    HideDropMarkers();
}

void TExtStringGrid::MoveColumnForDrop(int FromIndex, int ToIndex)
{
    const bool enhanced = EnhRowColMove;
    EnhRowColMove = true;
    MoveColumn(FromIndex, ToIndex);
    EnhRowColMove = enhanced;
}

void TExtStringGrid::OleDropColumn(TPoint ScreenPt, int DraggedCol)
{
    bool append = false;
    TPoint cell = OleDropCell(ScreenPt, true, append);
    if (cell.X < 0) cell.X = ColCount();
    HideDropMarkers();
    if (FOleDragCol != -1) {
        if (FOleDragList && FOleDragIndex >= 0 && FOleDragIndex < FOleDragList->Items()->Count())
            FOleDragList->Items()->Delete(FOleDragIndex);
        // A column never moved stands at its own index.
        const auto found = std::find(FColumns.Order().begin(), FColumns.Order().end(), FOleDragCol);
        const int real = found == FColumns.Order().end() ? FOleDragCol : static_cast<int>(found - FColumns.Order().begin());
        UnHideColumn(real);
        MoveColumnForDrop(DisplColIndex(real), std::min(cell.X, ColCount() - 1));
        FOleDragCol = -1;
    } else if (DragDropSettings()->OleColumnReorder) {
        cell.X = std::min(cell.X, ColCount() - 1);
        const int from = DisplColIndex(DraggedCol);
        if (from >= 0 && from < ColCount() && from != cell.X) MoveColumnForDrop(from, cell.X);
    }
    if (OnOleDropCol) OnOleDropCol(this, cell.Y, cell.X, DraggedCol);
}
