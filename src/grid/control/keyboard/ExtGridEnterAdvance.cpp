/*
 * Moves the focus on when Enter is pressed. AdvanceEditPosition repeats single steps from
 * EnterTarget until it reaches a writable cell or a cell it already visited, lets the
 * OnAutoAdvance and OnCellChanging events veto the move, and may then open the inplace editor.
 * EnterTarget computes the next cell for the configured direction, wrapping at the grid's edges
 * and, where allowed, appending a row or a column. IsTextEditor sorts the editor kinds into those
 * that keep the editor open after a move.
 */
#include <set>
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"

namespace {

// True for the editor kinds that take typed text; any other kind makes the advance hide the
// inplace editor again.
bool IsTextEditor(TEditorType Editor)
{
    switch (Editor) {
    case edNormal:
    case edNumeric:
    case edPositiveNumeric:
    case edFloat:
    case edCapital:
    case edMixedCase:
    case edPassword:
    case edLowerCase:
    case edUpperCase:
    case edPositiveFloat:
        return true;
    default:
        return false;
    }
}

} // namespace

// Enter moves the focus on in the configured direction. Read-only cells are skipped when
// Navigation says so; the walk ends at the first cell it reaches twice, and the focus then
// stays where it was.
void TExtStringGrid::AdvanceEditPosition(int ACol, int ARow, bool ShowEditor, bool Continuing, bool Forward,
                                         bool AutoEdit, bool Force)
{
    const TNavigation& nav = *Navigation();
    // Nothing happens unless the advance is configured or forced.
    if (!nav.AdvanceOnEnter && !Force) return;
    // A grid that edits on range selection gets editing switched on, so the cell reached can be
    // edited.
    if (MouseActions()->RangeSelectAndEdit && !Options().Contains(goEditing))
        ApplyOptions(Options() + goEditing);
    // FAECol and FAERow keep where the advance began; a continuing advance keeps the earlier
    // origin, which the events below get as the cell being left.
    if (!Continuing) {
        FAECol = ACol;
        FAERow = ARow;
    }
    // Seeded with the starting cell: when every cell is read-only the walk comes back to a visited
    // cell and stops instead of looping forever.
    std::set<std::pair<int, int>> visited{{ACol, ARow}};
    TPoint start;
    bool can = true;
    for (;;) {
        start = {ACol, ARow};
        FStartEditChar = 0;
        TSelectedCell target{TDisplCol(ACol), TDisplRow(ARow)};
        if (!EnterTarget(target, Forward)) return;
        ACol = target.Col.Index();
        ARow = target.Row.Index();
        can = true;
        // can starts true each step and IsReadOnlyCell may clear it; the column is mapped to its
        // real index, the row stays a display row.
        IsReadOnlyCell(RealColIndex(ACol), ARow, can);
        // The walk stops at the first writable cell, or at the first target when read-only cells
        // are not to be skipped.
        if (can || !nav.AdvanceSkipReadOnlyCells) break;
        if (!visited.insert({ACol, ARow}).second || (ACol == start.X && ARow == start.Y)) return;
    }
    if (can) {
        bool allow = true;
        if (OnAutoAdvance) OnAutoAdvance(this, FAERow, FAECol, ARow, ACol, allow);
        if (allow && OnCellChanging) OnCellChanging(this, FAERow, FAECol, ARow, ACol, allow);
        // FDisableChange is held while the current cell moves; on a veto the selection goes back
        // to start, the cell the last step left.
        FDisableChange = true;
        if (allow)
            MoveCurrentCell(ACol, ARow);
        else
            SelectCell(start.X, start.Y);
        FDisableChange = false;
    } else {
        // Reached only with a read-only target while skipping is off: the focus moves there
        // without asking the events.
        MoveCurrentCell(ACol, ARow);
    }
    if (ShowEditor) {
        const int realCol = RealColIndex(Col());
        const bool control = IsControlCell(realCol, Row());
        // The editor opens for auto-edit when both the caller and Navigation want it, or always on
        // a control cell, provided the cell is editable.
        if (((AutoEdit && nav.AdvanceAutoEdit) || control) && IsEditable(Col(), Row())) {
            ShowInplaceEdit();
            // A control cell reached from a cell without a control is clicked; except with
            // left-to-right advance the editor is hidden afterwards.
            if (control && !IsControlCell(RealColIndex(start.X), start.Y)) {
                FDisableChange = true;
                SimulateCellClick(Col(), Row());
                if (nav.AdvanceDirection() != adLeftRight) HideInplaceEdit();
                FDisableChange = false;
            }
            TEditorType editor = DefaultEditor;
            // The editor kind is asked for start's cell; any kind but a text editor hides the
            // editor again.
            GetCellEditor(RealColIndex(start.X), start.Y, editor);
            if (!IsTextEditor(editor)) HideInplaceEdit();
        }
    }
    // With disjunct row selection only the new current row stays selected.
    if (MouseActions()->DisjunctRowSelect()) {
        ClearRowSelect();
        SetRowSelect(Row(), true);
    }
}

// One step of the Enter advance from Place; false when the advance ends without a move.
bool TExtStringGrid::EnterTarget(TSelectedCell& Place, bool Forward)
{
    int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const auto moved = [&] {
        Place = {TDisplCol(displCol), TDisplRow(displRow)};
        return true;
    };
    const TNavigation& nav = *Navigation();
    const TAdvanceDirection direction = nav.AdvanceDirection();
    const int first = FirstNormalCol();
    // The last column before the right fixed columns.
    const int lastCol = ColCount() - FixedRightCols - 1;
    // How far the shown cell at Place spans: forward steps jump past a merged cell, so from column
    // 2 with span.X 1 the step lands on column 4.
    const TPoint span = ShownCellSpan({TDisplCol(displCol), TDisplRow(displRow)});
    // Backward, only the left-to-right and top-to-bottom directions move; any other direction
    // returns true with Place unchanged. From the first normal column the step wraps to the
    // previous row's last column, and from the first row to the last normal row.
    if (!Forward) {
        if (direction == adLeftRight) {
            if (displCol > first) {
                --displCol;
            } else {
                displRow = displRow == FixedRows() ? LastNormalRow() : displRow - 1;
                displCol = lastCol;
            }
        } else if (direction == adTopBottom) {
            if (displRow > FixedRows()) {
                --displRow;
            } else {
                displCol = displCol == first ? lastCol : displCol - 1;
                displRow = LastNormalRow();
            }
        }
        return moved();
    }
    if (direction == adLeftRight || direction == adLeftRightInRow) {
        if (displCol + span.X < ColCount() - VisibleFixedRightCols() - 1) {
            displCol += span.X + 1;
        } else if (direction == adLeftRightInRow) {
            if (nav.AdvanceOnEnterLoop) displCol = first;
        } else if (displRow != LastNormalRow()) {
            ++displRow;
            displCol = first;
        } else if (nav.AdvanceInsert()) {
            bool canAdd = true;
            // CanAddRow may refuse; the column resets to the first either way, and a refused row
            // leaves the focus in the last row.
            CanAddRow(canAdd);
            displCol = first;
            if (canAdd) {
                AddRow();
                ++displRow;
                if (OnAutoAddRow) OnAutoAddRow(this, LastNormalRow());
                bool anyEditable = false;
                for (int c = FixedCols(); c < ColCount() && !anyEditable; ++c)
                    anyEditable = IsEditable(c, displRow);
                // A new row without any editable cell ends the walk, as an appended column does
                // below.
                if (!anyEditable) return false;
            }
        } else if (nav.AdvanceOnEnterLoop) {
            displRow = FixedRows();
            displCol = first;
        }
        return moved();
    }
    // Forward in the top-to-bottom directions: down a column, wrapping to the first row of the
    // next column or of the same one.
    if (displRow != LastNormalRow()) {
        ++displRow;
    } else if (direction == adTopBottomInCol) {
        displRow = FixedRows();
    } else if (displCol != lastCol) {
        displRow = FixedRows();
        // Past the last column the step wraps to the first normal column.
        displCol = displCol + 1 >= ColCount() ? first : displCol + 1;
    } else if (nav.AdvanceInsert()) {
        SetColCount(ColCount() + 1);
        displCol += span.X + 1;
        displRow = FixedRows();
        // The handler gets the index of the last column before the right fixed columns.
        if (OnAutoInsertCol) OnAutoInsertCol(this, ColCount() - FixedRightCols - 1);
        // As with an appended row: a column offering no cell to edit ends the walk, or
        // skipping read-only cells would append columns without end.
        bool anyEditable = false;
        for (int r = FixedRows(); r <= LastNormalRow() && !anyEditable; ++r)
            anyEditable = IsEditable(displCol, r);
        if (!anyEditable) return false;
    } else {
        displRow = FixedRows();
        displCol = first;
    }
    // Only this forward vertical path repaints the whole grid before reporting the move.
    Invalidate();
    return moved();
}
