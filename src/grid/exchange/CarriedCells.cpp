/*
 * Empties every kept, non-empty cell in the fields' columns, starting at FirstRow clamped to 0 and
 * ending before the smaller of SaveEndRow+1 and KeptRowCount.
 */
#include "grid/exchange/CarriedCells.h"

#include <algorithm>

#include "grid/foundation/model/ExchangeCells.h"

void EmptyCarriedCells(TExchangeCells& Grid, TDisplRow FirstRow, int FirstField, int LastField,
                       const std::function<TRealCol(int Field)>& RealColOf)
{
    const int rows = std::min(Grid.SaveEndRow() + 1, Grid.KeptRowCount());
    for (int r = std::max(FirstRow.Index(), 0); r < rows; ++r) {
        const int kept = Grid.KeptColCount(r);
        if (kept == 0) continue;
        for (int field = FirstField; field <= LastField; ++field) {
            const TShownCell cell{RealColOf(field), TDisplRow(r)};
            // Columns at or beyond a row's kept count are skipped; rows with none kept are skipped
            // whole.
            if (cell.Col.Index() < kept && !Grid.GridCellEmpty(cell))
                Grid.SetGridCells(cell.Col.Index(), r, "");
        }
    }
}
