/*
 * Selects cells, tests whether a cell is selected, and gives the selected cells as tab-separated
 * text. SelectedText walks the shown cells of the selected rectangle, or only the selected rows
 * under a disjunct row selection, and joins the cells with tabs within a row and CR LF between
 * rows.
 */
#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/MouseActions.h"

void TExtStringGrid::SelectCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    SetSelection(TGridRect{FromCol, FromRow, ToCol, ToRow});
}

// The cells go out as a copy gives them, so that a spreadsheet reads them the same way.
std::string TExtStringGrid::SelectedText()
{
    TSelectedRect sel = SelectedRect();
    // With row select and whole rows for OLE drag, the rectangle widens to every column.
    if (Options().Contains(goRowSelect) && DragDropSettings()->OleEntireRows) {
        sel.From.Col = TDisplCol(0);
        sel.To.Col = TDisplCol(ColCount() - 1);
    }
    std::string text;
    std::optional<TDisplRow> row;
    const TShownCellVisit add = [&](TShownCell Cell) {
        // Nothing comes before the first cell and no break follows the last, so the text never
        // ends in CR LF.
        if (row) text += *row == Cell.Row ? "\t" : "\r\n";
        row = Cell.Row;
        text += ClipboardCellText(Cell);
    };
    if (MouseActions()->DisjunctRowSelect())
        ForEachSelectedCell(sel.From.Col, sel.To.Col, false, add);
    else
        ForEachShownCell(sel, false, add);
    return text;
}

bool TExtStringGrid::IsSelected(int ACol, int ARow) const
{
    // Fixed rows and columns never count as selected.
    if (ARow < FixedRows() || ACol < FixedCols()) return false;
    if (MouseActions()->DisjunctRowSelect()) return RowSelect(ARow);
    if (MouseActions()->DisjunctColSelect()) return ColSelect(ACol);
    return SelectedCells(ACol, ARow);
}
