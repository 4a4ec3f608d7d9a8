/*
 * Keeps node spans in step when one row is added under nodes or taken from under them. The
 * enclosing nodes of a row are collected innermost first. Each of them is opened, and its span and
 * sub-node count move by one before the row itself is inserted or removed. FollowHiddenParentNodes
 * does the same bookkeeping for node headers that sit in the hidden row store.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/foundation/model/CellProperties.h"

std::vector<TDisplRow> TExtStringGrid::ParentNodes(TDisplRow ADisplRow) const
{
    const int first = GetParentRow(ADisplRow.Index());
    if (first < 0) return {};
    std::vector<TDisplRow> nodes{TDisplRow(first)};
    // Climbs outward while the row is deeper than level 1. For example, a row under a level-3 node
    // at 9, which is inside a level-2 node at 4, which is inside a level-1 node at 1, gives {9, 4,
    // 1}.
    for (int row = first; GetNodeLevel(row) > 1;) {
        const int parent = GetParentRow(row);
        // GetParentRow gives a node with no enclosing node back itself, and that ends the climb.
        if (parent < FixedRows() || parent == row) break;
        nodes.emplace_back(parent);
        row = parent;
    }
    return nodes;
}

// A span of 0 or less reaches the next node row by itself.
int TExtStringGrid::FollowHiddenParentNodes(TRealRow Row, int Delta)
{
    int innerLevel = 0;
    for (TRealRow r = Row - 1; r >= TRealRow(0); r = r - 1) {
        if (!IsHiddenRow(r.Index()) || !IsStoredGroupRow(r, ctNode)) continue;
        auto* node = dynamic_cast<TCellGraphic*>(RealCellProperties({TRealCol(0), r})->GraphicObject);
        // A node at real row 5 with span 4 reaches row 8. Row 7 moves its span and Row 9 does not.
        // Delta -1 never brings a span below 1.
        if (node->CellIndex <= 0 || r + node->CellIndex <= Row || node->CellIndex + Delta < 1) continue;
        node->CellIndex += Delta;
        node->CellErrFrom += Delta;
        innerLevel = std::max(innerLevel, FRows.NodeLevels().Level(r));
    }
    return innerLevel;
}

// The nodes are opened before their spans change, so that opening shows only their own rows.
void TExtStringGrid::InsertChildRow(int ARow, int InsertAt)
{
    const int row = DisplRowIndex(ARow);
    const std::vector<TDisplRow> parents = ParentNodes(TDisplRow(row));
    for (const TDisplRow node : parents) {
        ExpandNodeRows(node);
        UpdateNodeSpan(node.Index(), 1);
        UpdateSubNodeCount(node.Index(), 1);
    }
    // With InsertAt 0 on a node row, the new row goes right under the header and takes over its
    // texts and its column-1-and-up objects, leaving the header empty. The column-0 object holds
    // the node graphic, so it stays.
    const bool takeNodeContent = IsNode(row) && InsertAt == 0;
    const int at = takeNodeContent ? row + 1 : row + InsertAt;
    InsertRows(at, 1);
    if (takeNodeContent)
        for (int c = 0; c < TotalColCount(); ++c) {
            SetGridCells(c, at, GridCells(c, row));
            SetGridCells(c, row, "");
            if (c == 0) continue;
            SetGridObjects(c, at, GridObjects(c, row));
            SetGridObjects(c, row, nullptr);
        }
    // The new row takes the level of its innermost enclosing node.
    if (!parents.empty()) FRows.NodeLevels().Set(DisplToRealRow(TDisplRow(at)), GetNodeLevel(parents.front().Index()));
}

void TExtStringGrid::RemoveChildRow(int ARow)
{
    const int row = DisplRowIndex(ARow);
    for (const TDisplRow node : ParentNodes(TDisplRow(row))) {
        ExpandNodeRows(node);
        // A span of 1 or less only covers its header and is left as it is.
        if (GetNodeSpan(node.Index()) <= 1) continue;
        UpdateNodeSpan(node.Index(), -1);
        UpdateSubNodeCount(node.Index(), -1);
    }
    // Removing the row takes a node on it along, and lowers the largest row count already.
    RemoveRowsInternal(row, 1);
}
