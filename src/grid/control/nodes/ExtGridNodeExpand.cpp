#include <algorithm>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/CellNode.h"
#include "grid/foundation/model/MouseActions.h"

// Expanding and contracting hide and show the rows of a node's span. A contracted node
// keeps its rows in the hidden row store under their real indexes, so a contracted inner
// node's rows simply become part of the outer node's hidden block: expanding the outer
// node brings every row back, the inner node open.

void TExtStringGrid::ExpandNode(int ARow)
{
    if (CellNode()->ExpandOne) ContractOtherNodes(ARow);
    ExpandNodeRows(RealToDisplRow(TRealRow(ARow)));
}

// The nodes that hold the row stay open: contracting them would hide the row itself.
void TExtStringGrid::ContractOtherNodes(int Keep)
{
    for (int r = FixedRows(); r < RowCount(); ++r) {
        if (!IsNode(r) || GetNodeState(r)) continue;
        const int real = RealRowIndex(r);
        if (real <= Keep && TRealRow(Keep) <= NodeLastRealRow(TDisplRow(r))) continue;
        ContractNode(real);
    }
}

void TExtStringGrid::ExpandNodeRows(TDisplRow ADisplRow)
{
    TCellGraphic* graphic = NodeGraphic(ADisplRow);
    if (!graphic || !graphic->CellBoolean) return;
    graphic->CellBoolean = false;
    ShowContractedSpanRows(ADisplRow);
}

// Every row of the span the contraction took out comes back, also past a row that came into
// view meanwhile (one the user showed again, or one inserted there): stopping at it would
// leave the rows below it out of view with nothing left to bring them back.
void TExtStringGrid::ShowContractedSpanRows(TDisplRow ADisplRow)
{
    const TRealRow last = NodeLastRealRow(ADisplRow);
    const TRealRow first = DisplToRealRow(ADisplRow) + 1;
    if (first <= last) ShowNodeRows(first, last);
}

// The rows out of view are looked up by their rows: a node's span costs what it holds out.
bool TExtStringGrid::SpanHasContractedRows(TDisplRow ADisplRow) const
{
    const THiddenRowStore& hidden = FRows.Hidden();
    const std::vector<int>& rows = hidden.SortedIndexes();
    const int first = DisplToRealRow(ADisplRow).Index() + 1, last = NodeLastRealRow(ADisplRow).Index();
    for (auto row = std::lower_bound(rows.begin(), rows.end(), first); row != rows.end() && *row <= last; ++row)
        if (hidden.Item(hidden.Find(TRealRow(*row))).Reason == THideReason::Node) return true;
    return false;
}

void TExtStringGrid::ShowNodeRows(TRealRow AFromRealRow, TRealRow AToRealRow)
{
    const int oldRow = Row();
    const int oldTop = TopRow();
    const bool disjunct = MouseActions()->DisjunctRowSelect();
    const bool rowSelect = Options().Contains(goRowSelect);
    MouseActions()->SetDisjunctRowSelectDirect(false);
    if (rowSelect) ApplyOptions(Options() - goRowSelect);
    // A node in view among the rows that stands contracted (shown again and contracted while
    // the outer node was) keeps its own rows: they come back when it opens.
    std::vector<std::pair<TRealRow, TRealRow>> held;
    for (TDisplRow r = RealToDisplRow(AFromRealRow); r < TDisplRow(RowCount()) && DisplToRealRow(r) <= AToRealRow;
         r = r + 1)
        if (GetNodeState(r.Index())) held.emplace_back(DisplToRealRow(r) + 1, NodeLastRealRow(r));
    const auto isHeld = [&held](TRealRow ARow) {
        return std::any_of(held.begin(), held.end(),
                           [ARow](const auto& Span) { return ARow >= Span.first && ARow <= Span.second; });
    };
    BeginUpdate();
    // Rows of the span that a filter or HideRows took out stay out.
    RestoreItemsWhere([&](const TGridItem& Item) {
        return Item.Reason == THideReason::Node && Item.Row >= AFromRealRow && Item.Row <= AToRealRow &&
               !isHeld(Item.Row);
    });
    EndUpdate();
    if (rowSelect) {
        ApplyOptions(Options() + goRowSelect);
        if (oldRow < RowCount()) SetRow(oldRow);
        if (oldTop < RowCount()) SetTopRow(oldTop);
    }
    MouseActions()->SetDisjunctRowSelectDirect(disjunct);
    CalcFooter(-1);
}

void TExtStringGrid::ContractNode(int ARow)
{
    const TRowsChange change(*this);
    const int row = DisplRowIndex(ARow);
    TCellGraphic* graphic = NodeGraphic(TDisplRow(row));
    if (!graphic || graphic->CellBoolean) return;
    FForceSel = true;
    graphic->CellBoolean = true;
    const int last = NodeLastRealRow(TDisplRow(row)).Index();
    // A contracted inner node joins the block open, so that it shows open when the outer
    // node is expanded again.
    for (int r = row + 1; r < RowCount() && RealRowIndex(r) <= last; ++r)
        if (TCellGraphic* inner = NodeGraphic(TDisplRow(r))) inner->CellBoolean = false;
    if (ARow < last) HideRealRows(TRealRow(ARow + 1), TRealRow(last), false, THideReason::Node);
    FForceSel = false;
    CalcFooter(-1);
}

// The nearest contracted node above the row whose span reaches it; an inner node shows
// open when its outer node comes back, so one node is enough.
void TExtStringGrid::ExpandNodeHoldingRow(TRealRow ARealRow)
{
    for (int r = RealToDisplRow(ARealRow).Index() - 1; r >= FixedRows(); --r) {
        if (!IsNode(r) || !GetNodeState(r) || NodeLastRealRow(TDisplRow(r)) < ARealRow) continue;
        ExpandNode(RealRowIndex(r));
        return;
    }
}

void TExtStringGrid::ExpandAll()
{
    const TRowsChange change(*this);
    BeginUpdate();
    // Children come back below their node and are visited in turn.
    for (int r = FixedRows(); r < RowCount(); ++r)
        ExpandNodeRows(TDisplRow(r));
    EndUpdate();
    CalcFooter(-1);
}

void TExtStringGrid::ContractAll()
{
    const TRowsChange change(*this);
    BeginUpdate();
    ExpandAll();
    std::vector<std::pair<int, int>> blocks;
    for (int r = FixedRows(); r < RowCount();) {
        if (!IsNode(r)) {
            ++r;
            continue;
        }
        NodeGraphic(TDisplRow(r))->CellBoolean = true;
        const int end = NodeSpanEnd(TDisplRow(r)).Index();
        if (r + 1 < end) blocks.emplace_back(RealRowIndex(r + 1), RealRowIndex(end - 1));
        r = std::max(end, r + 1);
    }
    // Real indexes stay put while rows are hidden, so the blocks may go in any order.
    for (const auto& [from, to] : blocks)
        HideRealRows(TRealRow(from), TRealRow(to), false, THideReason::Node);
    EndUpdate();
    CalcFooter(-1);
}
