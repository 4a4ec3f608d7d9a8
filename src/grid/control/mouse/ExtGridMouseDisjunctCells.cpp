/*
 * Three methods share FPickedCells, the set of disjunctly picked cells. PressDisjunctCells runs on
 * the press and empties that set for a plain press on a normal cell. ReleaseDisjunctCells then
 * applies the click to the base cell of the pressed place, asks OnSelectCell first, and adds any
 * range the drag left in Selection(). RepaintSelectedCells repaints the shown picked cells, so old
 * highlights go before the set is cleared.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"

// Disjunct cell selection by mouse: a click selects its cell alone, Ctrl adds or takes away
// the clicked cell, Shift adds it, and a range dragged with the mouse joins the selection.

void TExtStringGrid::PressDisjunctCells(TShiftState Shift, TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    // A Ctrl press keeps the picked set, because the release adds or takes away one cell. A press
    // on a fixed cell or outside the cells also keeps it.
    if (!MouseActions()->DisjunctCellSelect() || Shift.Contains(ssCtrl) || displCol < 0 || displRow < 0 ||
        IsFixed(displCol, displRow))
        return;
    FPickedCells.Clear();
    Invalidate();
}

bool TExtStringGrid::ReleaseDisjunctCells(TShiftState Shift, TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (!MouseActions()->DisjunctCellSelect() || displCol < 0 || displRow < 0) return true;
    // Working on the base cell means a click anywhere in a merged area picks or unpicks the same
    // cell.
    const TSelectedCell shownBase = ShownBaseCell(Place);
    const TPoint base{shownBase.Col.Index(), shownBase.Row.Index()};
    const bool ctrl = Shift.Contains(ssCtrl);
    if (!IsFixed(base.X, base.Y)) {
        bool canSelect = true;
        if (OnSelectCell) OnSelectCell(this, base.X, base.Y, canSelect);
        // False only when OnSelectCell refuses. Every other path returns true, including the one
        // where disjunct selection is off.
        if (!canSelect) return false;
        if (Shift.Contains(ssShift)) {
            SetSelectedCells(displCol, displRow, true);
        } else if (ctrl) {
            SetSelectedCells(base.X, base.Y, !SelectedCells(base.X, base.Y));
        } else {
            // Repainted while still in FPickedCells, so their highlight is drawn away before the
            // set is emptied.
            RepaintSelectedCells();
            FPickedCells.Clear();
            SetSelectedCells(base.X, base.Y, true);
        }
    } else if (!ctrl && !IsFixed(displCol, displRow)) {
        FPickedCells.Clear();
        Invalidate();
    }
    const TGridRect sel = Selection();
    // A selection wider than one cell came from a drag. For example, Left 1, Right 2, Top and
    // Bottom 3 adds (1,3) and (2,3). The base cell is skipped so that a Ctrl toggle just made on
    // it is not undone.
    if (sel.Left != sel.Right || sel.Top != sel.Bottom) {
        for (int c = sel.Left; c <= sel.Right; ++c)
            for (int r = sel.Top; r <= sel.Bottom; ++r)
                if (TPoint{c, r} != base) SetSelectedCells(c, r, true);
        RepaintSelectedCells();
    }
    RepaintCell(displCol, displRow);
    return true;
}

void TExtStringGrid::RepaintSelectedCells()
{
    for (const TSelectedCell cell : ShownPickedCells())
        RepaintCell(cell.Col.Index(), cell.Row.Index());
}
