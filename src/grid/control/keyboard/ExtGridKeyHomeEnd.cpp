/*
 * Handles the Home and End keys for the grid. Navigation's HomeEndKey setting picks the target:
 * the first or last cell, row or column. Ctrl and Shift then refine the move. Each handled case
 * moves Col and Row, snaps to the base cell, fires the key-down event and sets Message.Result to
 * 0. Any combination not handled returns false, so the caller can pass the key on.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Messages.h"

// Home and End go to the first or last column, row or cell as Navigation.HomeEndKey says;
// true when the key was handled here.
bool TExtStringGrid::HomeEndKey(TMessage& Message, TShiftState Shift)
{
    const auto key = static_cast<Word>(Message.WParam);
    // Any other key returns false without touching the message.
    if (key != VK_HOME && key != VK_END) return false;
    const bool home = key == VK_HOME;
    const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
    const THomeEndAction action = Navigation()->HomeEndKey;
    const bool rowSelect = Options().Contains(goRowSelect);
    // A grid of one fixed row leaves the key to the platform grid.
    const bool wholeGridGuard = FixedRowAlways && RowCount() == 1;
    // Captured before any move so restoreLeft can put the horizontal scroll back after a row jump
    // in row-select mode.
    const int savedLeft = LeftCol();
    const auto done = [&] {
        FireKeyDown(key, Shift);
        Message.Result = 0;
        return true;
    };
    const auto inherited = [&] {
        TBaseGrid::WMKeyDown(Message);
        return true;
    };
    // Row-wise moves keep the disjunct row selection and the horizontal scroll in step.
    const auto rowMove = [&](int OldRow) {
        const bool disjunct = MouseActions()->DisjunctRowSelect();
        if (shift) {
            // Shift selects every column from the row held before the jump to the new row, e.g.
            // End from row 5 to row 99 selects rows 5 to 99.
            SetSelection({0, OldRow, ColCount() - 1, Row()});
        } else if (disjunct) {
            ClearRowSelect();
        }
        // The disjunct row selection is synced both after extending it and after clearing it.
        if (disjunct) SyncRowSelect(false);
    };
    const auto restoreLeft = [&] {
        if (!rowSelect || !Navigation()->KeepHorizScroll) return;
        StartUpdate();
        SetLeftCol(savedLeft);
        ResetUpdate();
    };

    if (!ctrl && action == heFirstLastCell) {
        home ? (SetCol(FixedCols()), SetRow(FixedRows())) : (SetCol(ColCount() - 1), SetRow(RowCount() - 1));
        MoveToBaseCell();
        return done();
    }
    if (!ctrl && action == heFirstLastRow) {
        if (wholeGridGuard) return inherited();
        const int oldRow = Row();
        const bool footer = FloatingFooter()->Visible();
        if (home) {
            SetRow(FixedRows());
        } else {
            // With a visible floating footer and more than two rows, End stops on the
            // second-to-last row. Otherwise it stops on the last row above the fixed footers, e.g.
            // RowCount 20 and FixedFooters 2 give row 17.
            SetRow(footer && RowCount() > 2 ? RowCount() - 2 : RowCount() - 1 - FixedFooters);
            // With fixed footers and no floating footer, the view scrolls so the bottom rows fill
            // it.
            if (FixedFooters > 0 && !footer) SetTopRow(RowCount() - VisibleRowCount());
        }
        MoveToBaseCell();
        rowMove(oldRow);
        // The scroll to the bottom comes after the selection work, so the last page of rows ends
        // up shown.
        if (!home && footer) SetTopRow(RowCount() - VisibleRowCount());
        FireKeyDown(key, Shift);
        restoreLeft();
        Message.Result = 0;
        return true;
    }
    // Only Ctrl+Home is handled in column mode; Ctrl+End falls through and returns false.
    if (home && ctrl && action == heFirstLastColumn) {
        SetRow(FixedRows());
        // A negative result means no selectable column, and the column stays as it is.
        if (const int c = FirstSelectableCol(Row()); c >= 0) SetCol(c);
        MoveToBaseCell();
        SetLeftCol(FirstNormalCol());
        return done();
    }
    if (!ctrl && action == heFirstLastColumn && !rowSelect) {
        if (wholeGridGuard) return inherited();
        if (shift) {
            // The edge is the first non-fixed column, or the last column before the right fixed
            // columns, e.g. 10 columns with 1 right fixed column give 8.
            const int edge = home ? FixedCols() : ColCount() - FixedRightCols - 1;
            SetSelection({Col(), Row(), edge, Row()});
            RepaintRow(Row());
        } else if (home) {
            if (const int c = FirstSelectableCol(Row()); c >= 0) SetCol(c);
            MoveToBaseCell();
            SetLeftCol(FirstNormalCol());
        } else {
            SetCol(ColCount() - 1);
            MoveToBaseCell();
            // Scrolls the last column to the right edge without going left of the fixed columns,
            // e.g. 30 columns with 8 visible give left column 22.
            SetLeftCol(std::max(FixedCols(), ColCount() - VisibleColCount()));
        }
        return done();
    }
    return false;
}
