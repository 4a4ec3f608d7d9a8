/*
 * Text access for the current cell through the base cell of any merge it lies in, along with line
 * counting and a header lookup over row 0.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/text/TextUtils.h"
#include "platform/ui/StdCtrls.h"

int TExtStringGrid::LinesInCell(int ACol, int ARow) const { return CountLines(Cells(ACol, ARow), true); }

std::string TExtStringGrid::CurrentCell() const
{
    const TPoint base = BaseCell(RealCol(), Row());
    // This gives the stored text, while GetCurrentCellEx reads through Cells.
    return GridCells(base.X, base.Y);
}

void TExtStringGrid::SetCurrentCell(const std::string& Value)
{
    const TPoint base = BaseCell(RealCol(), Row());
    SetCells(base.X, base.Y, UneditedToStored({TRealCol(base.X), TDisplRow(base.Y)}, Value));
}

std::string TExtStringGrid::GetCurrentCellEx() const
{
    const TPoint base = BaseCell(RealCol(), Row());
    return Cells(base.X, base.Y);
}

void TExtStringGrid::SetCurrentCellEx(const std::string& Value)
{
    const TPoint base = BaseCell(RealCol(), Row());
    // When the current cell is its own base, Col() is used as it is; otherwise the base's real
    // column is mapped back to a display column, since SetEditText takes display columns.
    if (base.X == RealCol() && base.Y == Row())
        SetEditText(Col(), Row(), Value);
    else
        SetEditText(ToDisplCol(TRealCol(base.X)).Index(), base.Y, Value);
}

// Hidden columns count: their headers are kept in row 0 like the others.
int TExtStringGrid::ColumnByHeader(const std::string& AValue) const
{
    for (int c = 0; c < TotalColCount(); ++c)
        if (AllCells(c, 0) == AValue) return c;
    return -1;
}
