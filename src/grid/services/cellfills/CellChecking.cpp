#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellChecker.h"
#include "grid/rowservices/find/GridFind.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/SysUtils.h"

// The text is checked as stored: no mark of the grid's is ever kept in it, so a tag in it is
// the user's own text. The cell takes the checker's text without its error marks, which the
// grid draws over the cell while it holds that text, as the find's marks are: marks kept in
// the text would go out with every save and copy. A cell the checker leaves alone keeps its
// text, whatever tags it holds.
bool TExtStringGrid::CheckCell(int Col, int Row)
{
    if (!CellChecker) return true;
    const std::string shown = Cells(Col, Row);
    if (CellChecker->GotoCell) FocusCell(DisplColIndex(Col), Row);
    const std::string result = CellChecker->CheckText(Col, Row, shown);
    const std::string plain = result == shown ? shown : UnMarkText(result);
    if (plain != shown) SetCells(Col, Row, plain);
    MarkCheckedText(StoredCellOf({TRealCol(Col), TDisplRow(Row)}), plain, result);
    return result == shown;
}

void TExtStringGrid::MarkCheckedText(TStoredCell Cell, const std::string& Plain, const std::string& Marked)
{
    FFind->Highlights().Remove(kMarkTag, {THighlightArea::OneCell, Cell.Col, Cell.Row, true});
    if (Plain != Marked) FFind->Highlights().AddMarkup(kMarkTag, Cell, Plain, Marked);
}

bool TExtStringGrid::CheckCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    return CheckCellsIn(CellsOfRange(TGridRect{FromCol, FromRow, ToCol, ToRow}));
}

// Every cell is checked, also after one failed, so that each gets its correction and mark.
bool TExtStringGrid::CheckCellsIn(const TShownCellWalk& Cells)
{
    if (!CellChecker) return true;
    CellChecker->StartCheck();
    const int row = Row(), col = Col();
    bool passed = true;
    Cells([&](TShownCell Cell) { passed = CheckCell(Cell.Col.Index(), Cell.Row.Index()) && passed; });
    CellChecker->StopCheck();
    if (CellChecker->GotoCell) FocusCell(col, row);
    return passed;
}

bool TExtStringGrid::CheckCol(bool DoFixed, int Col) { return CheckCellsIn(TagArea(tsColumn, Col, DoFixed, false)); }

bool TExtStringGrid::CheckRow(bool DoFixed, int Row) { return CheckCellsIn(TagArea(tsRow, Row, DoFixed, false)); }

bool TExtStringGrid::CheckGrid(bool DoFixed) { return CheckCellsIn(TagArea(tsGrid, -1, DoFixed, false)); }
