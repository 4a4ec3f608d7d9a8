#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/rowservices/grouping/RowGrouping.h"

// The rows a grouping made, as the grid shows them and works over them.

TRealCol TExtStringGrid::GroupValueCol(TRealCol Besides) const
{
    // Column 0 holds the node's glyph, fixed column or not.
    const int from = std::max(FixedCols(), 1);
    const TRealCol first = ToRealCol(TDisplCol(from));
    return first == Besides ? ToRealCol(TDisplCol(from + 1)) : first;
}

const TCellGraphic* TExtStringGrid::StoredRowGraphic(TRealRow ARealRow) const
{
    const TCellProperties* props = RealCellProperties({TRealCol(0), ARealRow});
    return props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
}

bool TExtStringGrid::IsStoredGroupRow(TRealRow ARealRow, TCellType Mark) const
{
    if (ARealRow < TRealRow(0) || ARealRow.Index() >= TotalRowCount()) return false;
    const TCellGraphic* graphic = StoredRowGraphic(ARealRow);
    return graphic && graphic->CellType == Mark;
}

// Where a node row of a grouped grid shows its group's value.
TRealCol TExtStringGrid::HeaderValueColOfNode(TDisplRow ADisplRow) const
{
    const int subGrouped = NodeGraphic(ADisplRow)->CellVar;
    return subGrouped == -1 ? GroupValueCol() : TRowGrouping::SubGroupValueCol(TRealCol(subGrouped), ColCount());
}

void TExtStringGrid::SelectGroupRows(int ARow)
{
    const TDisplRow end = NodeSpanEnd(TDisplRow(ARow));
    if (MouseActions()->DisjunctRowSelect()) {
        for (int r = ARow + 1; r < end.Index(); ++r)
            SetRowSelect(RealRowIndex(r), true);
        return;
    }
    SetSelection({FixedCols(), ARow, ColCount() - 1, end.Index() - 1});
}

