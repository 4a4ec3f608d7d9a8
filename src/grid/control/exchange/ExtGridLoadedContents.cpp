#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/UpdateScope.h"

// Every reader passes here before it places the file's cells. The rows out of view (taken
// out by the filter, by the user or under a contracted node) leave the grid with the
// contents they belong to: left in, they would come back among the loaded rows once shown,
// and be saved with them. The shown rows stay for the file's rows to replace, with what the
// file does not carry of them (a fixed column's texts). The nodes go with the contents they
// structured, as Clear takes them. In the normal rows, the columns a file carries and the
// hidden columns lose their old texts, which the file's rows fill: a line shorter than the
// one it replaces would otherwise leave the old contents' cells after its end, to be saved
// with the new file's. The fixed rows keep the captions a file does not carry.
// The filter's settings and the hidden columns stay as the program set them: they are the
// grid's, not the contents'.
void TExtStringGrid::ContentsReplacedByLoad()
{
    ContentsReplaced();
    const TUpdateScope update(*this);
    if (FRows.HiddenCount() > 0) {
        const TRowsChange change(*this);
        const std::vector<int>& hidden = FRows.Hidden().SortedIndexes();
        DropCellControls(std::vector<int>(hidden.begin(), hidden.end()), true);
        FreeStoredRows(FRows.RemovedAllHidden());
    }
    if (HasNodes()) RemoveAllNodes();
    // A node's row that was out of view went with the rows out of view, uncounted: no node
    // is left, and a count left over would have every sort sort inside groups.
    FNumNodes = 0;
    const int rows = std::min(RowCount() - FixedFooters, KeptRowCount());
    for (int r = FixedRows(); r < rows; ++r)
        for (int c = 0; c < KeptColCount(r); ++c) {
            const bool replaced =
                IsHiddenColumn(c) || (DisplColIndex(c) >= SaveStartCol() && DisplColIndex(c) <= SaveEndCol());
            if (replaced && !GridCellEmpty({TRealCol(c), TDisplRow(r)})) SetGridCells(c, r, "");
        }
}
