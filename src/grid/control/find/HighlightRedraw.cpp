/*
 * Repaints what a highlight area covers: the real column and row are mapped to display indexes, a
 * scope lying in a hidden column or row is skipped, and the whole-grid scope invalidates whatever
 * is hidden.
 */
#include "grid/control/find/HighlightRedraw.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/rowservices/find/FindHighlights.h"

void RedrawHighlightArea(TExtStringGrid& Grid, const THighlightArea& Area)
{
    const int col = Area.Col.Index(), row = Area.Row.Index();
    // A hidden column or row has no display place to repaint.
    const bool colShown = !Grid.IsHiddenColumn(col), rowShown = !Grid.IsHiddenRow(row);
    switch (Area.Scope) {
    case THighlightArea::OneCell:
        if (colShown && rowShown) Grid.RepaintCell(Grid.DisplColIndex(col), Grid.DisplRowIndex(row));
        break;
    case THighlightArea::OneColumn:
        if (colShown) Grid.RepaintCol(Grid.DisplColIndex(col));
        break;
    case THighlightArea::OneRow:
        if (rowShown) Grid.RepaintRow(Grid.DisplRowIndex(row));
        break;
    case THighlightArea::WholeGrid:
        Grid.Invalidate();
        break;
    }
}
