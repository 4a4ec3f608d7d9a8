#pragma once
#include <string>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/settings/SortSettings.h"

// A title row, then rows of an id, a group value and an amount: "1" of kind B, "2" of kind A
// and "3" of kind B, for the grouping by kind (column 2).
inline void FillKindsTable(TExtStringGrid& Grid)
{
    Grid.SetColCount(4);
    Grid.SetRowCount(4);
    Grid.SetFixedRows(1);
    Grid.SetFixedCols(1);
    const std::vector<std::vector<std::string>> rows = {
        {"", "id", "kind", "amount"}, {"", "1", "B", "7"}, {"", "2", "A", "5"}, {"", "3", "B", "10"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Grid.SetCells(c, r, rows[r][c]);
    // The sort is not stable: rows of one group keep their order only by the columns after.
    Grid.SortSettings()->Full = true;
}
