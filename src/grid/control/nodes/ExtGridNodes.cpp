#include <algorithm>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/CellNode.h"
#include "grid/foundation/model/MouseActions.h"

TCellGraphic* TExtStringGrid::NodeGraphic(TDisplRow ADisplRow) const
{
    return ADisplRow >= TDisplRow(0) ? GraphicOfType({TRealCol(0), ADisplRow}, ctNode) : nullptr;
}

bool TExtStringGrid::IsNode(int ARow) const { return NodeGraphic(TDisplRow(ARow)) != nullptr; }

bool TExtStringGrid::IsSummary(int ARow) const { return ARow >= 0 && GetCellType(0, ARow) == ctSummary; }

void TExtStringGrid::MarkSummaryRow(int ARow)
{
    if (TCellGraphic* graphic = CreateCellGraphic(0, DisplRowIndex(ARow))) graphic->CellType = ctSummary;
}

TDisplRow TExtStringGrid::NextNodeRow(TDisplRow ADisplRow) const
{
    for (int r = ADisplRow.Index() + 1; r < RowCount(); ++r)
        if (IsNode(r)) return TDisplRow(r);
    return TDisplRow(-1);
}

// A node's rows end above the fixed footers, where the footers would otherwise be taken
// for the last node's children and a data row contracted into the footer's place: a span of
// 0 or less reaches the next node row or the first footer, and no span reaches further.
int TExtStringGrid::NodeRowsEnd() const { return std::max(RowCount() - FixedFooters, 0); }

// A hidden row maps to the next shown one, so the row after the span's last stored row is
// where its shown rows end.
TDisplRow TExtStringGrid::NodeSpanEnd(TDisplRow Header) const
{
    return RealToDisplRow(NodeLastRealRow(Header) + 1);
}

// Spans count every row, hidden ones too, so the end is found among the real rows.
TRealRow TExtStringGrid::NodeLastRealRow(TDisplRow ADisplRow) const
{
    const TRealRow end =
        NodeRowsEnd() < RowCount() ? DisplToRealRow(TDisplRow(NodeRowsEnd())) : TRealRow(TotalRowCount());
    const int span = GetNodeSpan(ADisplRow.Index());
    if (span > 0) return std::min(DisplToRealRow(ADisplRow) + span, end) - 1;
    const TDisplRow next = NextNodeRow(ADisplRow);
    return (next < TDisplRow(0) ? end : DisplToRealRow(next)) - 1;
}

// The node's shown rows go one level deeper or back; the rows a contracted node or a hidden
// row took out of the grid keep theirs.
void TExtStringGrid::ChangeNodeLevels(TDisplRow ADisplRow, int Delta)
{
    const TDisplRow end = NodeSpanEnd(ADisplRow);
    for (TDisplRow r = ADisplRow; r < end; r = r + 1)
        FRows.NodeLevels().Change(DisplToRealRow(r), Delta);
}

void TExtStringGrid::AddNode(int ARow, int Span)
{
    const int row = DisplRowIndex(ARow);
    TCellGraphic* graphic = CreateCellGraphic(0, row);
    if (!graphic) return;
    graphic->CellType = ctNode;
    graphic->CellBoolean = false;
    graphic->CellIndex = Span;
    graphic->CellErrFrom = 0;
    graphic->CellAngle = row;
    graphic->CellHAlign = haBeforeText;
    graphic->CellVAlign = vaCenter;
    graphic->CellVar = -1;
    ChangeNodeLevels(TDisplRow(row), 1);
    if (FNumNodes == 0) RepaintCol(0);
    ++FNumNodes;
    if (Col() == 0 && ColCount() > 1) SetCol(1);
}

void TExtStringGrid::RemoveNode(int ARow)
{
    const int row = DisplRowIndex(ARow);
    if (!IsNode(row)) return;
    // An open node's span may still hold rows a contraction took out: rows the history moved
    // in from under a contracted node. With the node gone, nothing would bring them back.
    if (GetNodeState(row))
        ExpandNodeRows(TDisplRow(row));
    else if (SpanHasContractedRows(TDisplRow(row)))
        ShowContractedSpanRows(TDisplRow(row));
    ChangeNodeLevels(TDisplRow(row), -1);
    RemoveCellGraphic(0, row);
    --FNumNodes;
}

void TExtStringGrid::RemoveAllNodes()
{
    for (int r = 0; r < RowCount(); ++r)
        if (IsNode(r)) RemoveNode(RealRowIndex(r));
    Invalidate();
}

bool TExtStringGrid::GetNodeState(int ARow) const
{
    const TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow));
    return graphic && graphic->CellBoolean;
}

void TExtStringGrid::SetNodeState(int ARow, bool Value)
{
    if (!IsNode(ARow) || GetNodeState(ARow) == Value) return;
    if (Value)
        ContractNode(RealRowIndex(ARow));
    else
        ExpandNode(RealRowIndex(ARow));
}

int TExtStringGrid::GetNodeLevel(int ARow) const { return IsNode(ARow) ? RowNodeLevel(TDisplRow(ARow)) : -1; }

int TExtStringGrid::RowNodeLevel(TDisplRow ADisplRow) const
{
    return FRows.NodeLevels().Level(DisplToRealRow(ADisplRow));
}

// Group makes no properties for the rows under its nodes: a row keeps its level itself, and
// its column-0 properties are made only when a program asks for them. The grid's own work
// asks StoredCellProperties and makes none, so that the look of no cell is fixed by a paint.
TCellProperties* TExtStringGrid::FindCellProperties(int ACol, int ARow) const
{
    TCellProperties* props = TBaseGrid::FindCellProperties(ACol, ARow);
    if (props || ACol != 0 || ARow < 0 || ARow >= RowCount() || RowNodeLevel(TDisplRow(ARow)) == 0) return props;
    return const_cast<TExtStringGrid*>(this)->GetCellProperties(ACol, ARow);
}

// Where the properties were last asked for first; a program that kept them while their row
// moved has them looked for among every stored row.
std::optional<TRealRow> TExtStringGrid::RowHoldingInColumn0(const TCellProperties& Props) const
{
    const int asked = Props.NodeLevel.AskedRow();
    if (Props.NodeLevel.AskedCol() != 0) return std::nullopt;
    if (asked >= 0 && asked < RowCount() && GridObjects(0, asked) == &Props) return DisplToRealRow(TDisplRow(asked));
    for (int r = 0; r < RowCount(); ++r)
        if (GridObjects(0, r) == &Props) {
            Props.NodeLevel.NoteAskedAt(0, r);
            return DisplToRealRow(TDisplRow(r));
        }
    const THiddenRowStore& hidden = FRows.Hidden();
    for (int i = 0; i < hidden.Count(); ++i)
        if (hidden.Item(i).Items.Count() > 0 && hidden.Item(i).Items.Objects[0] == &Props) return hidden.Item(i).Row;
    return std::nullopt;
}

std::optional<int> TExtStringGrid::NodeLevelOfRowHolding(const TCellProperties& Props) const
{
    const std::optional<TRealRow> row = RowHoldingInColumn0(Props);
    if (!row) return std::nullopt;
    return FRows.NodeLevels().Level(*row);
}

bool TExtStringGrid::SetNodeLevelOfRowHolding(const TCellProperties& Props, int Level)
{
    const std::optional<TRealRow> row = RowHoldingInColumn0(Props);
    if (row) FRows.NodeLevels().Set(*row, Level);
    return row.has_value();
}

int TExtStringGrid::GetNodeSpan(int ARow) const
{
    const TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow));
    return graphic ? graphic->CellIndex : -1;
}

void TExtStringGrid::SetNodeSpan(int ARow, int Span)
{
    if (TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow))) graphic->CellIndex = Span;
}

void TExtStringGrid::UpdateNodeSpan(int ARow, int Delta)
{
    if (TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow))) graphic->CellIndex += Delta;
}

int TExtStringGrid::GetSubNodeCount(int ARow) const
{
    const TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow));
    return graphic ? graphic->CellErrFrom : 0;
}

void TExtStringGrid::UpdateSubNodeCount(int ARow, int Delta)
{
    if (TCellGraphic* graphic = NodeGraphic(TDisplRow(ARow))) graphic->CellErrFrom += Delta;
}

int TExtStringGrid::GetNodeSpanType(int ARow) const
{
    if (IsNode(ARow)) return 0;
    if (ARow < 0 || ARow >= RowCount() - FixedFooters - 1) return 1;
    const int next = RowNodeLevel(TDisplRow(ARow + 1));
    return next > 0 && next >= RowNodeLevel(TDisplRow(ARow)) ? 2 : 1;
}

int TExtStringGrid::GetParentRow(int ARow) const
{
    if (!HasNodes() || ARow < 0 || ARow >= RowCount()) return -1;
    const bool isNode = IsNode(ARow);
    const int level = isNode ? GetNodeLevel(ARow) : 65535;
    const int fallback = isNode ? ARow : -1;
    for (int r = ARow; r >= FixedRows(); --r) {
        if (!IsNode(r) || GetNodeLevel(r) >= level) continue;
        if (ARow < NodeSpanEnd(TDisplRow(r)).Index()) return r;
    }
    return fallback;
}

int TExtStringGrid::GetNodeIndent(int ARow) const
{
    if (!HasNodes() || ARow < 0 || ARow >= RowCount()) return 0;
    return RowNodeLevel(TDisplRow(ARow)) * CellNode()->NodeIndent();
}

namespace {

struct TGlyphReach {
    int Width;
    int Offset;
};

TGlyphReach NodeGlyphReach(const TCellNode& Node)
{
    switch (Node.NodeType()) {
    case cn3D:
        return {6, 0};
    case cnGlyph: {
        const TBitmap* glyph = Node.ExpandGlyph();
        const bool empty = !glyph || glyph->Empty();
        return {empty ? 0 : glyph->Width() / 2, empty ? 0 : 2};
    }
    case cnLeaf:
        return {8, 2};
    default:
        return {4, 4};
    }
}

} // namespace

bool TExtStringGrid::IsNodeGlyphHit(int ARow, int X) const
{
    if (!MouseActions()->PreciseNodeClick) return true;
    const int level = GetNodeLevel(ARow);
    const int indent = CellNode()->NodeIndent();
    const TGlyphReach reach = NodeGlyphReach(*CellNode());
    if (BiDiMode() != bdRightToLeft)
        return reach.Offset + (level - 1) * indent < X && X < reach.Width + level * indent;
    const int scrollBar = VisibleRowCount() < RowCount() - FixedRows() ? ScrollWidth() : 0;
    return Width() - level * indent - reach.Width - 2 <= X + scrollBar &&
           X + scrollBar < Width() - (level - 1) * indent;
}
