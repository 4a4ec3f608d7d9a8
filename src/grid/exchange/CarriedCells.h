#pragma once
#include <algorithm>
#include <functional>

#include "grid/foundation/model/CellAddress.h"

// A reader whose file may leave a saved cell out (an empty cell the writer skipped) gives each
// saved cell its text only when the cells the file carries are emptied first: otherwise the
// grid's old texts stay where the file has none, and the next save writes them as the file's.
// Rows from FirstRow to the save area's last row, saved columns FirstField to LastField, each
// placed at RealColOf(field). Only the cells the grid keeps are looked at, and only those
// holding a text are emptied, so that a large grid read anew costs no pass over cells it
// never held. The cells are emptied, not loaded: the load handler sees the file's cells only.
// TCells is the cells a filter reaches (TExchangeCells), or a grid that has the same members.
template <class TCells>
void EmptyCarriedCells(TCells& Grid, TDisplRow FirstRow, int FirstField, int LastField,
                       const std::function<TRealCol(int Field)>& RealColOf)
{
    const int rows = std::min(Grid.SaveEndRow() + 1, Grid.KeptRowCount());
    for (int r = std::max(FirstRow.Index(), 0); r < rows; ++r) {
        const int kept = Grid.KeptColCount(r);
        if (kept == 0) continue;
        for (int field = FirstField; field <= LastField; ++field) {
            const TShownCell cell{RealColOf(field), TDisplRow(r)};
            if (cell.Col.Index() < kept && !Grid.GridCellEmpty(cell)) Grid.SetGridCells(cell.Col.Index(), r, "");
        }
    }
}
