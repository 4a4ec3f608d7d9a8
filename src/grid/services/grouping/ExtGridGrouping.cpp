#include <algorithm>
#include <set>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/cellcontrols/CellGraphic.h"
#include "grid/control/settings/CellNode.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/control/settings/Grouping.h"
#include "grid/control/settings/SortSettings.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Clears a flag when grouping ends, also when an error ends it.
class TGroupingFlag {
public:
    explicit TGroupingFlag(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TGroupingFlag() { FFlag = false; }
    TGroupingFlag(const TGroupingFlag&) = delete;
    TGroupingFlag& operator=(const TGroupingFlag&) = delete;

private:
    bool& FFlag;
};

} // namespace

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

// A row out of the grid comes back first, so that its node, its flags and its cells leave
// as a shown row's do. The rows that stay move once, however many go.
void TExtStringGrid::RemoveGroupRows(const std::vector<TRealRow>& Rows)
{
    RestoreItemsWhere([&](const TGridItem& Item) { return std::binary_search(Rows.begin(), Rows.end(), Item.Row); });
    for (const TRealRow r : Rows)
        RemoveNode(r.Index());
    std::vector<TDisplRow> shown;
    for (const TRealRow r : Rows)
        shown.push_back(RealToDisplRow(r));
    RemoveShownRows(shown, TRowRemoval::Free);
}

// A subheader's value stands in the column after the subgrouped one, or in the column
// itself when it is the last.
TRealCol TExtStringGrid::SubGroupValueCol(TRealCol ASubGroupedCol) const
{
    return TRealCol(std::min(ASubGroupedCol.Index() + 1, ColCount() - 1));
}

// Where a node row of a grouped grid shows its group's value.
TRealCol TExtStringGrid::HeaderValueColOfNode(TDisplRow ADisplRow) const
{
    const int subGrouped = NodeGraphic(ADisplRow)->CellVar;
    return subGrouped == -1 ? GroupValueCol() : SubGroupValueCol(TRealCol(subGrouped));
}

void TExtStringGrid::ColorGroupRow(TDisplRow ADisplRow, TColor Color, TColor ColorTo, TColor TextColor)
{
    const int row = ADisplRow.Index();
    if (Color != clNone) SetRowColor(row, Color);
    if (ColorTo != clNone) SetRowColorTo(row, ColorTo);
    if (TextColor != clNone) SetRowFontColor(row, TextColor);
}

// One cell from the cell From to the row's last column, in the colours of its kind of row.
void TExtStringGrid::MergeGroupRow(TShownCell From, TColor Color, TColor ColorTo, TColor TextColor)
{
    const int col = From.Col.Index(), row = From.Row.Index();
    if (col >= TotalColCount()) return;
    if (col < TotalColCount() - 1) MergeCells(col, row, TotalColCount() - col, 1);
    if (Color != clNone) SetColors(col, row, Color);
    if (ColorTo != clNone) SetColorsTo(col, row, ColorTo);
    if (TextColor != clNone) SetFontColors(col, row, TextColor);
}

void TExtStringGrid::LookAsGroupHeader(TShownCell From)
{
    const TGrouping& look = *Grouping();
    if (look.MergeHeader)
        MergeGroupRow(From, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
    else
        ColorGroupRow(From.Row, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
}

// Merging is left to the caller: Group merges only once the grouped column has left the
// grid, since the merge would otherwise cover it.
void TExtStringGrid::MakeSummaryRow(TRealRow ARealRow)
{
    MarkSummaryRow(ARealRow.Index());
    if (!Grouping()->MergeSummary)
        ColorGroupRow(RealToDisplRow(ARealRow), Grouping()->SummaryColor, Grouping()->SummaryColorTo,
                      Grouping()->SummaryTextColor);
}

// The header row Header gets its group's value and becomes the node over the group's rows,
// which end before End, where the group's summary row stands with Summary. A node's span
// counts every row it holds, hidden ones too.
void TExtStringGrid::MakeGroup(TRealRow Header, TRealRow End, TRealCol ValueCol, const std::string& Value)
{
    const TShownCell headerValue{ValueCol, RealToDisplRow(Header)};
    SetCellAt(headerValue, Value);
    if (!Grouping()->MergeHeader)
        ColorGroupRow(headerValue.Row, Grouping()->HeaderColor, Grouping()->HeaderColorTo,
                      Grouping()->HeaderTextColor);
    AddNode(Header.Index(), End - Header);
    if (Grouping()->Summary) MakeSummaryRow(End);
}

// The walk goes over the stored rows: a row out of the grid (hidden or filtered) goes into
// the group of its own value as a shown one does, with its header before it, so that UnGroup
// gives every row its value back. Nodes the grid had before would be taken for groups by
// UnGroup, which deletes their rows: the groups replace them.
void TExtStringGrid::Group(int ColIndex)
{
    if (ColIndex < FixedCols() || ColIndex >= TotalColCount()) return;
    if (GroupColumn != -1) UnGroup();
    if (RowCount() - FixedFooters <= FixedRows()) return;

    const TUpdateScope update(*this);
    if (HasNodes()) RemoveAllNodes();
    const TGroupingFlag grouping(FIsGrouping);
    GroupColumn = ColIndex;
    FGroupWidth = AllColWidths(ColIndex);
    FGroupCaption = FixedRows() > 0 ? GridCells(ColIndex, 0) : std::string();
    FGroupFooter = FixedFooters > 0 ? GridCells(ColIndex, RowCount() - 1) : std::string();
    if (SortSettings()->AutoSortForGrouping) {
        SortSettings()->Column = ColIndex;
        QSort();
    }

    // The runs of equal values over the stored rows, by their first rows.
    const TRealRow end = NormalRowsEnd();
    std::vector<TRealRow> starts;
    std::vector<std::string> values;
    for (TRealRow r(FixedRows()); r < end; r = r + 1) {
        std::string value = AllGridCells(ColIndex, r.Index());
        if (!values.empty() && value == values.back()) continue;
        starts.push_back(r);
        values.push_back(std::move(value));
    }
    // Every header and summary row opens at once: a header before each run, with Summary a
    // summary row between the runs and after the last.
    const bool summary = Grouping()->Summary;
    std::vector<TRealRow> opened;
    for (size_t g = 0; g < starts.size(); ++g) {
        if (summary && g > 0) opened.push_back(starts[g]);
        opened.push_back(starts[g]);
    }
    if (summary) opened.push_back(end);
    InsertRowsBefore(opened);
    const TRealCol valueCol = GroupValueCol(TRealCol(ColIndex));
    const int openedPerGroup = summary ? 2 : 1;
    for (size_t g = 0; g < starts.size(); ++g) {
        const int openedAbove = static_cast<int>(g) * openedPerGroup;
        const TRealRow next = g + 1 < starts.size() ? starts[g + 1] : end;
        MakeGroup(starts[g] + openedAbove, next + openedAbove + 1, valueCol, values[g]);
    }
    RemoveCols(ColIndex, 1);
    const TGrouping& look = *Grouping();
    const TRealCol mergeFrom = GroupValueCol();
    for (int r = FixedRows(); r < RowCount(); ++r) {
        if (look.MergeHeader && IsNode(r))
            MergeGroupRow({mergeFrom, TDisplRow(r)}, look.HeaderColor, look.HeaderColorTo,
                          look.HeaderTextColor);
        else if (look.MergeSummary && look.Summary && IsSummary(r))
            MergeGroupRow({mergeFrom, TDisplRow(r)}, look.SummaryColor, look.SummaryColorTo,
                          look.SummaryTextColor);
    }
    if (CellNode()->ExpandOne) ExpandNode(RealRowIndex(FixedRows()));
    if (Col() >= ColCount()) SetCol(FixedCols());
    SetRow(FixedRows());
}

// Each stored row's mark is read once, before anything moves: every read of a row's
// properties misses the cache, and the passes over the rows that follow (the nodes opened,
// the merges split, the values given back) ask only the marks. Opening the nodes and the
// column coming in leave the stored rows in place, so the marks stay with their rows.
void TExtStringGrid::UnGroup()
{
    if (GroupColumn <= 0) return;
    const TRealRow first(FixedRows());
    std::vector<TCellType> marks;
    std::set<int> subGroupColumns;
    bool contracted = false;
    const auto readMarks = [&] {
        marks.clear();
        for (TRealRow r = first; r < NormalRowsEnd(); r = r + 1) {
            const TCellGraphic* graphic = StoredRowGraphic(r);
            marks.push_back(graphic ? graphic->CellType : ctEmpty);
            if (!graphic || graphic->CellType != ctNode) continue;
            if (graphic->CellVar != -1) subGroupColumns.insert(graphic->CellVar);
            contracted = contracted || graphic->CellBoolean;
        }
    };
    readMarks();
    const bool expandOne = CellNode()->ExpandOne;
    CellNode()->ExpandOne = false;
    if (contracted) ExpandAll();
    const TUpdateScope update(*this);
    // Subgroups go first: their headers would be taken for groups, and the group values of
    // the rows below them lost.
    if (!subGroupColumns.empty()) {
        for (int column : subGroupColumns)
            SubUnGroup(column);
        readMarks();
    }
    const auto isGroupRow = [&](TRealRow ARealRow) {
        const size_t at = static_cast<size_t>(ARealRow - first);
        return ARealRow >= first && at < marks.size() && (marks[at] == ctNode || marks[at] == ctSummary);
    };
    {
        const TGroupingFlag grouping(FIsGrouping);
        const int groupCol = GroupColumn;
        // Merged header and summary cells are split before a column comes in between.
        const int mergedFrom = GroupValueCol().Index();
        for (int r = FixedRows(); r < RowCount(); ++r)
            if (isGroupRow(DisplToRealRow(TDisplRow(r))) && ColCount() > 1 && IsMergedCell(mergedFrom, r) &&
                !IsMergedNonBaseCell(mergedFrom, r))
                SplitCells(mergedFrom, r);
        InsertCols(groupCol, 1);
        SetAllColWidths(groupCol, FGroupWidth);
        if (FixedRows() > 0) SetCells(groupCol, 0, FGroupCaption);
        if (FixedFooters > 0) SetCells(groupCol, RowCount() - 1, FGroupFooter);
        const TRealCol valueCol = GroupValueCol(TRealCol(groupCol));
        // The stored rows are walked, and each row's kind read from the row itself: a header
        // or summary row that a filter or HideRow took out is a group row all the same, and
        // the rows below a header take its value, shown or not, as Group put each row under
        // the header of its own value.
        std::string value;
        std::vector<TRealRow> groupRows;
        for (TRealRow r = first; r < NormalRowsEnd(); r = r + 1) {
            const TCellType mark = marks[static_cast<size_t>(r - first)];
            if (mark == ctNode) value = AllGridCells(valueCol.Index(), r.Index());
            if (mark == ctNode || mark == ctSummary)
                groupRows.push_back(r);
            else
                SetStoredCellText({TRealCol(groupCol), r}, value);
        }
        RemoveGroupRows(groupRows);
    }
    GroupColumn = -1;
    CellNode()->ExpandOne = expandOne;
    Invalidate();
}

// The nodes that Group makes keep -1 as their column; a subgroup's node its own column.
// A run ends where the value changes and at every node or summary row, so subgroups never
// reach across the groups around them.
void TExtStringGrid::SubGroup(int ColIndex)
{
    if (ColIndex < FixedCols() || ColIndex >= ColCount() || GroupColumn == -1) return;
    const TUpdateScope update(*this);
    ExpandAll();
    const TRealCol valueCol = SubGroupValueCol(TRealCol(ColIndex));
    const auto isGroupRow = [this](int ARow) { return IsNode(ARow) || IsSummary(ARow); };
    // No cell holds these two characters, so the first row of a group always starts a run.
    const std::string noValue = "\u00FF\u00FE";
    std::string previous = noValue;
    int pending = -1;
    int r = FixedRows() + 1;
    auto closePending = [&](int End) {
        if (pending == -1 || isGroupRow(pending)) return;
        AddNode(RealRowIndex(pending), End - pending);
        NodeGraphic(TDisplRow(pending))->CellVar = ColIndex;
    };
    while (r < RowCount() - FixedFooters) {
        if (isGroupRow(r) || Cells(ColIndex, r) != previous) {
            closePending(r);
            if (!isGroupRow(r)) {
                const std::string value = GridCells(ColIndex, r);
                InsertChildRow(RealRowIndex(r), 0);
                SetCellAt({valueCol, TDisplRow(r)}, value);
                LookAsGroupHeader({valueCol, TDisplRow(r)});
            }
            pending = r++;
        }
        if (r >= RowCount() - FixedFooters || isGroupRow(r - 1)) {
            previous = noValue;
            continue;
        }
        previous = Cells(ColIndex, r);
        SetCells(ColIndex, r, "");
        ++r;
    }
    if (pending == -1 || IsSummary(pending)) {
        SetRow(FixedRows());
        return;
    }
    closePending(r);
    // Merged like the groups' summary rows, from their value column, so that UnGroup splits it
    // alike.
    if (Grouping()->Summary) {
        const TRealRow summaryRow = DisplToRealRow(TDisplRow(r));
        InsertRowsAt(summaryRow, 1);
        MakeSummaryRow(summaryRow);
        if (Grouping()->MergeSummary)
            MergeGroupRow({GroupValueCol(), TDisplRow(r)}, Grouping()->SummaryColor,
                          Grouping()->SummaryColorTo, Grouping()->SummaryTextColor);
    }
    SetRow(FixedRows());
}

void TExtStringGrid::SubUnGroup(int ColIndex)
{
    if (ColIndex < FixedCols() || ColIndex >= ColCount()) return;
    const TUpdateScope update(*this);
    ExpandAll();
    const int valueCol = SubGroupValueCol(TRealCol(ColIndex)).Index();
    std::string value;
    for (int r = FixedRows(); r < RowCount() - FixedFooters;) {
        if (IsNode(r) && NodeGraphic(TDisplRow(r))->CellVar == ColIndex) {
            value = GridCells(valueCol, r);
            if (!IsMergedNonBaseCell(valueCol, r)) SplitCells(valueCol, r);
            RemoveNode(RealRowIndex(r));
            RemoveChildRow(RealRowIndex(r));
            continue;
        }
        if (!IsNode(r) && !IsSummary(r)) SetCells(ColIndex, r, value);
        ++r;
    }
}

void TExtStringGrid::SetGroupColumn(int Value)
{
    if (Value == -1)
        UnGroup();
    else if (Value > 0)
        Group(Value);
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

// Collapsed groups get no result. A node's span counts its stored rows, hidden ones too: the
// figures, the count among them, are over the rows of the group that are shown, as the
// column figures of a filtered grid are. The result goes into the group's summary row when
// it has one: Summary switched on after grouping makes no summary rows, and the row after
// a group is then the next group's header, whose value must stay. Without a summary row the
// result goes into the group's own header. All results are one undo step.
void TExtStringGrid::GroupCalc(int ACol, int Method)
{
    const TUndoStep step(UndoRedo());
    for (TDisplRow r(FixedRows()); r < TDisplRow(RowCount());) {
        const int row = r.Index();
        if (!IsNode(row) || GetNodeState(row)) {
            r = r + 1;
            continue;
        }
        const TDisplRow end = NodeSpanEnd(r);
        const TDisplRow next = std::max(end, r + 1);
        const TRealRow summaryRow = NodeLastRealRow(r) + 1;
        const bool hasSummary = IsStoredGroupRow(summaryRow, ctSummary);
        // A header keeps its value, which UnGroup gives back to the rows: a result there
        // (also the merged header's one cell) would stand in for it.
        if (!hasSummary && BaseCell(ACol, row).X == BaseCell(HeaderValueColOfNode(r).Index(), row).X) {
            r = next;
            continue;
        }
        const int from = row + 1;
        const int to = end.Index() - 1;
        double value = to - from + 1;
        switch (Method) {
        case 1: value = ColumnSum(ACol, from, to); break;
        case 2: value = ColumnAvg(ACol, from, to); break;
        case 3: value = ColumnMin(ACol, from, to); break;
        case 4: value = ColumnMax(ACol, from, to); break;
        case 5: break;
        case 6:
            value = 0;
            if (OnGroupCalc) OnGroupCalc(this, ACol, from, to, value);
            break;
        case 7: value = ColumnDistinct(ACol, from, to); break;
        case 8: value = ColumnStdDev(ACol, from, to); break;
        default: return;
        }
        // The summary row is the stored row after the span; out of the grid it still takes
        // its own group's result, in the number format a shown one gets.
        const TRealRow target = hasSummary ? summaryRow : DisplToRealRow(r);
        const std::string result = Method == 5 ? std::to_string(static_cast<int>(value))
                                               : Format(GetFloatFormat(ACol, RealToDisplRow(target).Index()), {value});
        UserWrites().Write(TStoredCell{TRealCol(ACol), target}, result);
        r = next;
    }
    static constexpr TColumnCalcType kFooterCalcs[] = {acNONE, acSUM, acAVG, acMIN, acMAX, acCOUNT};
    if (Method >= 1 && Method <= 5 && FloatingFooter()->Visible() && HasFooterRow())
        FloatingFooter()->SetColumnCalc(ACol, kFooterCalcs[Method]);
}

double TExtStringGrid::ColumnCustomCalc(int ACol, int FromRow, int ToRow)
{
    double result = 0;
    if (OnColumnCalc) OnColumnCalc(this, ACol, FromRow, ToRow, result);
    return result;
}

// ---- row calculations

std::vector<double> TExtStringGrid::RowNumbers(TDisplRow ADisplRow, TRealCol First, TRealCol Last) const
{
    const int row = ADisplRow.Index();
    std::vector<double> numbers;
    for (int c = First.Index(); c <= Last.Index(); ++c) {
        if (IsMergedNonBaseCell(c, row)) continue;
        try {
            numbers.push_back(Floats(c, row));
        } catch (const EExtGridError&) {
        }
    }
    return numbers;
}

double TExtStringGrid::RowSum(int ARow, int FromCol, int ToCol) const
{
    double sum = 0;
    for (double value : RowNumbers(TDisplRow(ARow), TRealCol(FromCol), TRealCol(ToCol)))
        sum += value;
    return sum;
}

double TExtStringGrid::RowAvg(int ARow, int FromCol, int ToCol) const
{
    return ToCol < FromCol ? 0 : RowSum(ARow, FromCol, ToCol) / (ToCol - FromCol + 1);
}

// The first cell of the range must hold a number.
double TExtStringGrid::RowExtreme(TDisplRow ADisplRow, TRealCol First, TRealCol Last, bool Largest) const
{
    double result = Floats(First.Index(), ADisplRow.Index());
    for (double value : RowNumbers(ADisplRow, First, Last))
        result = Largest ? std::max(result, value) : std::min(result, value);
    return result;
}
