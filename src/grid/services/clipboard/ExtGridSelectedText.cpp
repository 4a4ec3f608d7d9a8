#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "platform/ui/RichTextFormat.h"

void TExtStringGrid::SelectCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    SetSelection(TGridRect{FromCol, FromRow, ToCol, ToRow});
}

std::string TExtStringGrid::SelectedText()
{
    TSelectedRect sel = SelectedRect();
    if (Options().Contains(goRowSelect) && DragDropSettings()->OleEntireRows) {
        sel.From.Col = TDisplCol(0);
        sel.To.Col = TDisplCol(ColCount() - 1);
    }
    std::string text;
    std::optional<TDisplRow> row;
    const TShownCellVisit add = [&](TShownCell Cell) {
        if (row) text += *row == Cell.Row ? "\t" : "\r\n";
        row = Cell.Row;
        text += SelectedCellText(Cell);
    };
    if (MouseActions()->DisjunctRowSelect())
        ForEachSelectedCell(sel.From.Col, sel.To.Col, false, add);
    else
        ForEachShownCell(sel, false, add);
    return text;
}

// A text drag hands the cells to other programs as they show. For a spreadsheet a cell
// with a line break, a tab or a leading quote is one field only quoted, its quotes doubled
// and its line breaks as character 11; anything less splits the cell or runs it into the
// next one.
std::string TExtStringGrid::SelectedCellText(TShownCell Cell) const
{
    std::string text = CellAt(Cell);
    if (text.find("{\\") != std::string::npos) text = RtfPlainText(text);
    return ExcelClipboardFormat ? TClipboardTextFilter::QuoteField(text, true) : text;
}

bool TExtStringGrid::IsSelected(int ACol, int ARow) const
{
    if (ARow < FixedRows() || ACol < FixedCols()) return false;
    if (MouseActions()->DisjunctRowSelect()) return RowSelect(ARow);
    if (MouseActions()->DisjunctColSelect()) return ColSelect(ACol);
    return SelectedCells(ACol, ARow);
}
