#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/SysUtils.h"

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
        if (!hasSummary && FRowSpace.IsGroupValueCell({TRealCol(ACol), r})) {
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
        TUserCellWrites::ForGroupFigures(*this).Write(TStoredCell{TRealCol(ACol), target}, result);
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
