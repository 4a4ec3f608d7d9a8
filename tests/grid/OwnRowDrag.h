#pragma once
#include <algorithm>
#include <vector>

#include "DropOnPoint.h"
#include "MixedGridShapes.h"
#include "UndoKeys.h"
#include "grid/control/settings/DragDropSettings.h"

// A shaped grid on its form whose whole rows, selected, are dragged within it and move as
// rows, with the history on Ctrl+Z and Ctrl+Y.
class OwnRowDragTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
        grid->DragDropSettings()->OleRemoveRows = true;
        grid->DragDropSettings()->OleInsertRows = true;
        KeyedUndoHistory(form, *grid);
    }
    TDropOnPoint drop;
};

// Where each stored row stands after the stored rows Moved, in their order, go before the
// stored row Anchor (TotalRows: below the last), by its old index.
inline std::vector<int> PlacesAfterRowMove(int TotalRows, const std::vector<int>& Moved, int Anchor)
{
    std::vector<int> order;
    for (int r = 0; r <= TotalRows; ++r) {
        if (r == Anchor) order.insert(order.end(), Moved.begin(), Moved.end());
        if (r < TotalRows && std::find(Moved.begin(), Moved.end(), r) == Moved.end()) order.push_back(r);
    }
    std::vector<int> newOfOld(order.size());
    for (size_t k = 0; k < order.size(); ++k) newOfOld[static_cast<size_t>(order[k])] = static_cast<int>(k);
    return newOfOld;
}
