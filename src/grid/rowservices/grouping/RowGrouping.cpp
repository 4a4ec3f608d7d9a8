#include "grid/rowservices/grouping/RowGrouping.h"

#include <algorithm>
#include <set>
#include <utility>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/RowSpace.h"
#include "grid/foundation/model/UpdateScope.h"
#include "grid/foundation/settings/Grouping.h"

namespace {

// How many rows ahead of a walk over the stored rows their cells are fetched: a row's cells
// and properties lie apart from every other row's, and each would otherwise be waited for.
constexpr int kRowsAhead = 16;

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

// Where a place between the columns, before the column Place (or at the end), stands after a
// change of the columns: before the same column wherever it went; when that went, before the
// next column that stayed; when the columns now end before it, at their end.
TRealCol PlaceOfColumn(const TRenumbering& Change, TRealCol Place)
{
    const auto stays = [&Change](int Col) { return Change.Map({TRealCol(Col), TRealRow(0)}); };
    if (Change.Cuts()) {
        int end = Place.Index();
        while (end > 0 && !stays(end - 1)) --end;
        return TRealCol(end);
    }
    // A removal maps every column past the ones it took, past the end as well.
    for (int col = Place.Index();; ++col)
        if (const auto now = stays(col)) return now->Col;
}

} // namespace

TRowGrouping::TRowGrouping(TRowSpace& Rows, TRenumberingNotice& Lines, TContentsNotice& Contents, int& GroupedColumn)
    : FRows(Rows), FGroupedColumn(GroupedColumn),
      FFollowing(Lines.Listen([this](const TRenumbering& Change) { Follow(Change); })),
      FForgetting(Contents.Listen([this] { Forget(); }))
{
}

// Group and UnGroup move the column themselves, and the place it comes back to with it. A
// subgroup's column is a column of the grid: it goes where the column goes.
void TRowGrouping::Follow(const TRenumbering& Change)
{
    if (!Change.ChangesColumns()) {
        Change.FollowRowValues(FHeaderOf, TRealCol(0));
        Change.FollowRowValues(FOwnTextOf, TRealCol(0));
        return Change.FollowRowValues(FSubHeaderOf, TRealCol(0));
    }
    for (TSubHeader& sub : FSubHeaders) {
        if (sub.Column == -1) continue;
        const auto now = Change.Map({TRealCol(sub.Column), TRealRow(0)});
        sub.Column = now ? now->Col.Index() : -1;
    }
    if (FGrouping || FGroupedColumn == -1) return;
    FGroupedColumn = PlaceOfColumn(Change, TRealCol(FGroupedColumn)).Index();
}

bool TRowGrouping::HeadsAGroup(TDisplRow First, TDisplRow Last) const
{
    if (FGroupedColumn == -1 || FGrouping) return false;
    const TDisplRow shownEnd(FRows.RowCount());
    First = std::max(First, TDisplRow(0));
    if (First >= shownEnd || Last < First) return false;
    // A row moves with the rows out of view below it.
    const TRealRow end = Last + 1 < shownEnd ? FRows.ToRealRow(Last + 1) : TRealRow(FRows.TotalRowCount());
    return HeadsAGroup(FRows.ToRealRow(First), end);
}

bool TRowGrouping::HeadsAGroup(TRealRow First, TRealRow End) const
{
    if (FGroupedColumn == -1 || FGrouping) return false;
    for (TRealRow r = std::max(First, TRealRow(0)); r < End; r = r + 1)
        if (IsGroupHeader(r)) return true;
    return false;
}

bool TRowGrouping::IsGroupHeader(TRealRow Row) const
{
    const auto at = static_cast<size_t>(Row.Index());
    return FGroupedColumn != -1 && Row >= TRealRow(0) && at < FHeaderOf.size() && FHeaderOf[at] > 0;
}

std::optional<TRealCol> TRowGrouping::ColumnAside() const
{
    return FGroupedColumn != -1 && !FGrouping ? std::optional<TRealCol>(TRealCol(FGroupedColumn)) : std::nullopt;
}

std::vector<std::string> TRowGrouping::ColumnAsideTexts() const
{
    std::vector<std::string> texts(static_cast<size_t>(FRows.TotalRowCount()));
    if (!ColumnAside()) return texts;
    const size_t captions = std::min({FCaptions.size(), static_cast<size_t>(FRows.HeaderRows()), texts.size()});
    for (size_t r = 0; r < captions; ++r) texts[r] = FCaptions[r];
    const size_t footers = std::min({FFooters.size(), static_cast<size_t>(FRows.FixedFooters()), texts.size()});
    for (size_t k = 1; k <= footers; ++k) texts[texts.size() - k] = FFooters[FFooters.size() - k];
    std::string value;
    for (TRealRow r(FRows.HeaderRows()); r < NormalRowsEnd(); r = r + 1) {
        if (IsGroupHeader(r)) value = HeaderValue(r);
        texts[static_cast<size_t>(r.Index())] = AsideTextOf(r, value);
    }
    return texts;
}

// One walk from the first row to the last: the group value changes at each header passed.
std::vector<std::string> TRowGrouping::ColumnAsideTexts(const std::vector<TRealRow>& Rows) const
{
    std::vector<std::string> texts;
    if (!ColumnAside() || Rows.empty()) return std::vector<std::string>(Rows.size());
    texts.reserve(Rows.size());
    const TRealRow first(FRows.HeaderRows()), end = NormalRowsEnd();
    const std::string* value = &GroupValueAt(Rows.front());
    TRealRow walked = Rows.front();
    for (const TRealRow row : Rows) {
        for (; walked < row; walked = walked + 1)
            if (IsGroupHeader(walked + 1)) value = &HeaderValue(walked + 1);
        texts.push_back(row >= first && row < end ? AsideTextOf(row, *value) : std::string());
    }
    return texts;
}

const std::string& TRowGrouping::HeaderValue(TRealRow Header) const
{
    return FValues[static_cast<size_t>(FHeaderOf[static_cast<size_t>(Header.Index())] - 1)];
}

const std::string& TRowGrouping::GroupValueAt(TRealRow Row) const
{
    static const std::string none;
    for (TRealRow r = std::min(Row, TRealRow(static_cast<int>(FHeaderOf.size()) - 1)); r >= TRealRow(0); r = r - 1)
        if (IsGroupHeader(r)) return HeaderValue(r);
    return none;
}

std::string TRowGrouping::AsideTextOf(TRealRow Row, const std::string& Value) const
{
    const TCellProperties* props = FRows.StoredRowProperties(Row);
    const TCellGraphic* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
    if (graphic && (graphic->CellType == ctNode || graphic->CellType == ctSummary)) return {};
    const std::string* own = OwnTextOf(Row);
    return own ? *own : Value;
}

const std::string* TRowGrouping::OwnTextOf(TRealRow Row) const
{
    const auto at = static_cast<size_t>(Row.Index());
    return at < FOwnTextOf.size() && FOwnTextOf[at] > 0 ? &FOwnTexts[static_cast<size_t>(FOwnTextOf[at] - 1)] : nullptr;
}

bool TRowGrouping::SetAsideText(TRealRow Row, const std::string& Value)
{
    if (FGroupedColumn == -1 || Row < TRealRow(0) || Row.Index() >= FRows.TotalRowCount()) return false;
    if (Row < TRealRow(FRows.HeaderRows())) {
        if (static_cast<size_t>(Row.Index()) >= FCaptions.size()) return false;
        FCaptions[static_cast<size_t>(Row.Index())] = Value;
        return true;
    }
    if (Row >= NormalRowsEnd()) {
        const size_t fromTheEnd = static_cast<size_t>(FRows.TotalRowCount() - Row.Index());
        if (fromTheEnd > FFooters.size()) return false;
        FFooters[FFooters.size() - fromTheEnd] = Value;
        return true;
    }
    if (IsGroupHeader(Row)) return false;
    const auto at = static_cast<size_t>(Row.Index());
    if (FOwnTextOf.size() <= at) FOwnTextOf.resize(at + 1, 0);
    if (FOwnTextOf[at] > 0) {
        FOwnTexts[static_cast<size_t>(FOwnTextOf[at] - 1)] = Value;
    } else {
        FOwnTexts.push_back(Value);
        FOwnTextOf[at] = static_cast<int>(FOwnTexts.size());
    }
    return true;
}

void TRowGrouping::MarkSubHeader(TRealRow Row, std::string Value, TRealCol Column)
{
    const auto at = static_cast<size_t>(Row.Index());
    if (FSubHeaderOf.size() <= at) FSubHeaderOf.resize(at + 1, 0);
    FSubHeaders.push_back({std::move(Value), Column.Index()});
    FSubHeaderOf[at] = static_cast<int>(FSubHeaders.size());
}

const TRowGrouping::TSubHeader* TRowGrouping::SubHeaderAt(TRealRow Row) const
{
    const auto at = static_cast<size_t>(Row.Index());
    if (Row < TRealRow(0) || at >= FSubHeaderOf.size() || FSubHeaderOf[at] == 0) return nullptr;
    return &FSubHeaders[static_cast<size_t>(FSubHeaderOf[at] - 1)];
}

std::set<int> TRowGrouping::SubGroupColumns() const
{
    std::set<int> columns;
    for (const int of : FSubHeaderOf)
        if (of > 0 && FSubHeaders[static_cast<size_t>(of - 1)].Column != -1)
            columns.insert(FSubHeaders[static_cast<size_t>(of - 1)].Column);
    return columns;
}

std::vector<std::string> TRowGrouping::SubGroupedTexts(TRealCol Col) const
{
    if (FSubHeaders.empty() || SubGroupColumns().count(Col.Index()) == 0) return {};
    // The captions, the footers and the rows out of view hold their own texts.
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(FRows.TotalRowCount()));
    for (TRealRow r(0); r < TRealRow(FRows.TotalRowCount()); r = r + 1) texts.push_back(FRows.StoredText(TStoredCell{Col, r}));
    const std::string* value = nullptr;
    for (int r = FRows.HeaderRows(); r < FRows.RowCount() - FRows.FixedFooters(); ++r) {
        const TRealRow row = FRows.ToRealRow(TDisplRow(r));
        if (FRows.IsNode(r)) {
            if (const TSubHeader* sub = SubHeaderAt(row); sub && sub->Column == Col.Index()) value = &sub->Value;
            continue;
        }
        if (value && !FRows.IsSummary(r)) texts[static_cast<size_t>(row.Index())] = *value;
    }
    return texts;
}

void TRowGrouping::ForgetOwnTexts()
{
    FOwnTextOf.clear();
    FOwnTexts.clear();
}

void TRowGrouping::ForgetSubGroups()
{
    FSubHeaderOf.clear();
    FSubHeaders.clear();
}

TRowGrouping::TLibraryRowMove TRowGrouping::HearLibraryRowMove(TDisplRow From, TDisplRow To)
{
    if (std::exchange(FTakingBack, false)) return TLibraryRowMove::TakingBack;
    FTakingBack = HeadsAGroup(std::min(From, To), std::max(From, To));
    return FTakingBack ? TLibraryRowMove::Refused : TLibraryRowMove::Stands;
}

TRealRow TRowGrouping::NormalRowsEnd() const
{
    return FRows.ToRealRow(TDisplRow(FRows.RowCount() - FRows.FixedFooters()));
}

TRealCol TRowGrouping::SubGroupValueCol(TRealCol ASubGroupedCol, int ColCount)
{
    return TRealCol(std::min(ASubGroupedCol.Index() + 1, ColCount - 1));
}

void TRowGrouping::ColorGroupRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor)
{
    FRows.ColorRow(Row, Color, ColorTo, TextColor);
}

void TRowGrouping::MergeGroupRow(TShownCell From, TColor Color, TColor ColorTo, TColor TextColor)
{
    const int col = From.Col.Index(), total = FRows.TotalColCount();
    if (col >= total) return;
    if (col < total - 1) FRows.MergeCells(From, total - col);
    FRows.ColorCell(From, Color, ColorTo, TextColor);
}

void TRowGrouping::LookAsGroupHeader(TShownCell From)
{
    const TGrouping& look = FRows.GroupingSettings();
    if (look.MergeHeader)
        MergeGroupRow(From, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
    else
        ColorGroupRow(From.Row, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
}

// Merging is left to the caller: Group merges only once the grouped column has left the
// grid, since the merge would otherwise cover it.
void TRowGrouping::MakeSummaryRow(TRealRow Row)
{
    FRows.MarkSummaryRow(Row);
    const TGrouping& look = FRows.GroupingSettings();
    if (!look.MergeSummary)
        ColorGroupRow(FRows.ToDisplRow(Row), look.SummaryColor, look.SummaryColorTo, look.SummaryTextColor);
}

// A node's span counts every row it holds, hidden ones too.
void TRowGrouping::MakeGroup(TRealRow Header, TRealRow End, TRealCol ValueCol, const std::string& Value)
{
    const TShownCell headerValue{ValueCol, FRows.ToDisplRow(Header)};
    FRows.SetCellText(headerValue, Value);
    const TGrouping& look = FRows.GroupingSettings();
    if (!look.MergeHeader) ColorGroupRow(headerValue.Row, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
    FRows.AddNode(Header, End - Header);
    if (look.Summary) MakeSummaryRow(End);
}

// The walk goes over the stored rows: a row out of the grid (hidden or filtered) goes into
// the group of its own value as a shown one does, with its header before it, so that UnGroup
// gives every row its value back. Nodes the grid had before would be taken for groups by
// UnGroup, which deletes their rows: the groups replace them.
void TRowGrouping::Group(int ColIndex)
{
    if (ColIndex < FRows.FixedCols() || ColIndex >= FRows.TotalColCount()) return;
    // Column 0 holds the nodes' marks, which the column after it would take over once it
    // left, and UnGroup could neither tell the groups nor put the column back before them.
    if (ColIndex == 0) throw EExtGridError("Column 0 holds the group nodes and cannot be grouped on");
    // The grid's only shown column cannot leave it: no column would be left to show the
    // groups in, and the grid would make up one of its own to stand in for it.
    if (!FRows.IsHiddenColumn(ColIndex) && FRows.ColCount() < 2) return;
    if (FGroupedColumn != -1) FRows.UnGroup();
    if (FRows.RowCount() - FRows.FixedFooters() <= FRows.FixedRows()) return;

    const TUpdateScope update(FRows);
    if (FRows.HasNodes()) FRows.RemoveAllNodes();
    const TGroupingFlag grouping(FGrouping);
    FGroupedColumn = ColIndex;
    FWidth = FRows.ColWidth(ColIndex);
    FHidden = FRows.IsHiddenColumn(ColIndex);
    FFixedCols = FRows.FixedCols();
    FCaptions.clear();
    for (int r = 0; r < FRows.FixedRows(); ++r)
        FCaptions.push_back(FRows.StoredText(TShownCell{TRealCol(ColIndex), TDisplRow(r)}));
    FFooters.clear();
    for (int r = FRows.RowCount() - FRows.FixedFooters(); r < FRows.RowCount(); ++r)
        FFooters.push_back(FRows.StoredText(TShownCell{TRealCol(ColIndex), TDisplRow(r)}));
    FFooterCalc = FRows.FooterCalc(TRealCol(ColIndex));
    if (FRows.SortsForGrouping()) FRows.SortOn(ColIndex);

    // The runs of equal values over the stored rows, by their first rows.
    const TRealRow end = NormalRowsEnd();
    std::vector<TRealRow> starts;
    std::vector<std::string> values;
    for (TRealRow r(FRows.FixedRows()); r < end; r = r + 1) {
        FRows.FetchAhead({TRealCol(ColIndex), r + kRowsAhead}, false);
        std::string value = FRows.StoredText(TStoredCell{TRealCol(ColIndex), r});
        if (!values.empty() && value == values.back()) continue;
        starts.push_back(r);
        values.push_back(std::move(value));
    }
    // Every header and summary row opens at once: a header before each run, with Summary a
    // summary row between the runs and after the last.
    const TGrouping& look = FRows.GroupingSettings();
    const bool summary = look.Summary;
    std::vector<TRealRow> opened;
    opened.reserve(starts.size() * 2 + 1);
    for (size_t g = 0; g < starts.size(); ++g) {
        if (summary && g > 0) opened.push_back(starts[g]);
        opened.push_back(starts[g]);
    }
    if (summary) opened.push_back(end);
    FRows.InsertRowsBefore(opened);
    const TRealCol valueCol = FRows.GroupValueCol(TRealCol(ColIndex));
    const int openedPerGroup = summary ? 2 : 1;
    FHeaderOf.assign(static_cast<size_t>(FRows.TotalRowCount()), 0);
    for (size_t g = 0; g < starts.size(); ++g) {
        const int openedAbove = static_cast<int>(g) * openedPerGroup;
        const TRealRow next = g + 1 < starts.size() ? starts[g + 1] : end;
        const TRealRow header = starts[g] + openedAbove;
        FHeaderOf[static_cast<size_t>(header.Index())] = static_cast<int>(g) + 1;
        MakeGroup(header, next + openedAbove + 1, valueCol, values[g]);
    }
    FValues = std::move(values);
    FRows.Announce(TRenumbering::SetAside(TRealCol(ColIndex)));
    FRows.RemoveCols(ColIndex, 1);
    const TRealCol mergeFrom = FRows.GroupValueCol(TRealCol(-1));
    for (int r = FRows.FixedRows(); r < FRows.RowCount(); ++r) {
        if (look.MergeHeader && FRows.IsNode(r))
            MergeGroupRow({mergeFrom, TDisplRow(r)}, look.HeaderColor, look.HeaderColorTo, look.HeaderTextColor);
        else if (look.MergeSummary && look.Summary && FRows.IsSummary(r))
            MergeGroupRow({mergeFrom, TDisplRow(r)}, look.SummaryColor, look.SummaryColorTo, look.SummaryTextColor);
    }
    if (FRows.ExpandsOne()) FRows.ExpandNode(FRows.ToRealRow(TDisplRow(FRows.FixedRows())));
    if (FRows.Col() >= FRows.ColCount()) FRows.SetCol(FRows.FixedCols());
    FRows.SetRow(FRows.FixedRows());
}

// The column leaves the grid with nothing but its cells: whatever its going changed of the
// columns around it (the fixed columns fall when it was the last normal one shown) is put
// back, so that the columns stand as before Group.
void TRowGrouping::PutColumnBack(TRealCol Column)
{
    const int col = Column.Index();
    FRows.InsertCols(col, 1);
    FRows.Announce(TRenumbering::PutBack(Column));
    if (FRows.FixedCols() != FFixedCols) FRows.SetFixedCols(FFixedCols);
    FRows.SetColWidth(col, FWidth);
    if (FHidden) FRows.HideColumn(col);
    // The footer's calculation is the program's, as the column's width is, and comes back with
    // the contents too: the figure is computed over the cells as they are now, not as the
    // caption was, and a load that replaces the contents computes it over its own lines.
    if (FFooterCalc != acNONE) FRows.SetFooterCalc(Column, FFooterCalc);
    for (int r = 0; r < std::min(FRows.HeaderRows(), static_cast<int>(FCaptions.size())); ++r)
        FRows.SetCellText({Column, TDisplRow(r)}, FCaptions[static_cast<size_t>(r)]);
    for (int k = 1; k <= std::min(FRows.FixedFooters(), static_cast<int>(FFooters.size())); ++k)
        FRows.SetCellText({Column, TDisplRow(FRows.RowCount() - k)}, FFooters[FFooters.size() - static_cast<size_t>(k)]);
}

// Each stored row's mark is read once, before anything moves: every read of a row's
// properties misses the cache, and the passes over the rows that follow (the nodes opened,
// the merges split, the values given back, the group rows taken out) ask only the marks.
// Opening the nodes and the column coming in leave the stored rows in place, so the marks
// stay with their rows. The same read leaves each grouped row's level of its group's node,
// shown or not; taking a subgroup out after it lowers its rows by the subgroup's level, as
// taking it out first would.
void TRowGrouping::UnGroup()
{
    if (FGroupedColumn <= 0) return;
    const TRealRow first(FRows.HeaderRows());
    std::vector<TCellType> marks;
    const std::set<int> subGroupColumns = SubGroupColumns();
    bool contracted = false;
    const auto readMarks = [&](bool LeaveGroupLevel) {
        marks.clear();
        for (TRealRow r = first; r < NormalRowsEnd(); r = r + 1) {
            FRows.FetchAhead({TRealCol(0), r + 2 * kRowsAhead}, false);
            FRows.FetchAhead({TRealCol(0), r + kRowsAhead}, true);
            TCellProperties* props = FRows.StoredRowProperties(r);
            const TCellGraphic* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
            const TCellType mark = graphic ? graphic->CellType : ctEmpty;
            marks.push_back(mark);
            if (LeaveGroupLevel && mark != ctNode && mark != ctSummary) FRows.DecreaseNodeLevel(r);
            if (mark == ctNode) contracted = contracted || graphic->CellBoolean;
        }
    };
    readMarks(true);
    const bool expandOne = FRows.ExpandsOne();
    FRows.SetExpandsOne(false);
    if (contracted) FRows.ExpandAll();
    const TUpdateScope update(FRows);
    // Subgroups go first: their headers would be taken for groups, and the group values of
    // the rows below them lost.
    if (!subGroupColumns.empty()) {
        for (int column : subGroupColumns)
            FRows.SubUnGroup(column);
        readMarks(false);
    }
    const auto isGroupRow = [&](TRealRow Row) {
        const size_t at = static_cast<size_t>(Row - first);
        return Row >= first && at < marks.size() && (marks[at] == ctNode || marks[at] == ctSummary);
    };
    {
        const TGroupingFlag grouping(FGrouping);
        const int groupCol = FGroupedColumn;
        // Merged header and summary cells are split before a column comes in between.
        const TRealCol mergedFrom = FRows.GroupValueCol(TRealCol(-1));
        for (TDisplRow r(FRows.HeaderRows()); r < TDisplRow(FRows.RowCount()); r = r + 1) {
            const TShownCell cell{mergedFrom, r};
            if (isGroupRow(FRows.ToRealRow(r)) && FRows.ColCount() > 1 && FRows.IsMergedCell(cell) &&
                !FRows.IsMergedNonBaseCell(cell))
                FRows.SplitCells(cell);
        }
        PutColumnBack(TRealCol(groupCol));
        // The stored rows are walked, and each row's kind read from the row itself: a header
        // or summary row that a filter or HideRow took out is a group row all the same, and
        // the rows below a header take its group's value, shown or not, as Group put each row
        // under the header of its own value. A node Group did not make gives no value.
        std::string value;
        std::vector<TRealRow> groupRows;
        int nodes = 0;
        for (TRealRow r = first; r < NormalRowsEnd(); r = r + 1) {
            FRows.FetchAhead({TRealCol(groupCol), r + kRowsAhead}, false);
            const TCellType mark = marks[static_cast<size_t>(r - first)];
            if (mark == ctNode) {
                if (IsGroupHeader(r)) value = HeaderValue(r);
                ++nodes;
            }
            if (mark == ctNode || mark == ctSummary)
                groupRows.push_back(r);
            else if (const std::string* own = OwnTextOf(r))
                FRows.SetStoredText({TRealCol(groupCol), r}, *own);
            else
                FRows.SetStoredText({TRealCol(groupCol), r}, value);
        }
        FRows.RemoveGroupRows(groupRows, nodes);
    }
    FGroupedColumn = -1;
    FHeaderOf.clear();
    FValues.clear();
    ForgetOwnTexts();
    ForgetSubGroups();
    FRows.SetExpandsOne(expandOne);
    FRows.Invalidate();
}

// The groups are the grouping's own: Group took every node the grid had before, so each
// node is a group's, and its merged header and summary rows with it. The rows under a
// contracted group come back into the grid, and the column grouped on comes back empty for
// the new contents, but for its caption and footer: a load defines the cells it fills and
// keeps the captions it carries none for, and Clear empties every cell.
void TRowGrouping::Forget()
{
    if (FGroupedColumn == -1) return;
    const TUpdateScope update(FRows);
    const TRealCol mergedFrom = FRows.GroupValueCol(TRealCol(-1));
    std::vector<TRealRow> summaries;
    for (int r = FRows.HeaderRows(); r < FRows.RowCount(); ++r) {
        const bool summary = FRows.IsSummary(r);
        if (!summary && !FRows.IsNode(r)) continue;
        const TShownCell cell{mergedFrom, TDisplRow(r)};
        if (FRows.IsMergedCell(cell) && !FRows.IsMergedNonBaseCell(cell)) FRows.SplitCells(cell);
        if (summary) summaries.push_back(FRows.ToRealRow(TDisplRow(r)));
    }
    if (FRows.HasNodes()) FRows.RemoveAllNodes();
    for (const TRealRow row : summaries) FRows.UnmarkSummaryRow(row);
    const TRealCol column(std::exchange(FGroupedColumn, -1));
    FHeaderOf.clear();
    FValues.clear();
    ForgetOwnTexts();
    ForgetSubGroups();
    PutColumnBack(column);
}

// The nodes that Group makes keep -1 as their column; a subgroup's node its own column.
// A run ends where the value changes and at every node or summary row, so subgroups never
// reach across the groups around them.
void TRowGrouping::SubGroup(int ColIndex)
{
    if (ColIndex < FRows.FixedCols() || ColIndex >= FRows.ColCount() || FGroupedColumn == -1) return;
    const TUpdateScope update(FRows);
    FRows.ExpandAll();
    const TRealCol valueCol = SubGroupValueCol(TRealCol(ColIndex), FRows.ColCount());
    const auto isGroupRow = [this](int ARow) { return FRows.IsNode(ARow) || FRows.IsSummary(ARow); };
    const auto cellText = [this, ColIndex](int ARow) { return FRows.CellText({TRealCol(ColIndex), TDisplRow(ARow)}); };
    const auto normalEnd = [this] { return FRows.RowCount() - FRows.FixedFooters(); };
    // No cell holds these two characters, so the first row of a group always starts a run.
    const std::string noValue = "\u00FF\u00FE";
    std::string previous = noValue;
    int pending = -1;
    int r = FRows.HeaderRows() + 1;
    auto closePending = [&](int End) {
        if (pending == -1 || isGroupRow(pending)) return;
        FRows.AddNode(FRows.ToRealRow(TDisplRow(pending)), End - pending);
        FRows.NodeGraphic(TDisplRow(pending))->CellVar = ColIndex;
    };
    while (r < normalEnd()) {
        if (isGroupRow(r) || cellText(r) != previous) {
            closePending(r);
            if (!isGroupRow(r)) {
                const std::string value = FRows.StoredText(TShownCell{TRealCol(ColIndex), TDisplRow(r)});
                FRows.InsertChildRow(FRows.ToRealRow(TDisplRow(r)));
                FRows.SetCellText({valueCol, TDisplRow(r)}, value);
                MarkSubHeader(FRows.ToRealRow(TDisplRow(r)), value, TRealCol(ColIndex));
                LookAsGroupHeader({valueCol, TDisplRow(r)});
            }
            pending = r++;
        }
        if (r >= normalEnd() || isGroupRow(r - 1)) {
            previous = noValue;
            continue;
        }
        previous = cellText(r);
        FRows.SetCellText({TRealCol(ColIndex), TDisplRow(r)}, "");
        ++r;
    }
    if (pending == -1 || FRows.IsSummary(pending)) {
        FRows.SetRow(FRows.FixedRows());
        return;
    }
    closePending(r);
    // Merged like the groups' summary rows, from their value column, so that UnGroup splits it
    // alike.
    const TGrouping& look = FRows.GroupingSettings();
    if (look.Summary) {
        const TRealRow summaryRow = FRows.ToRealRow(TDisplRow(r));
        FRows.InsertRowsAt(summaryRow, 1);
        MakeSummaryRow(summaryRow);
        if (look.MergeSummary)
            MergeGroupRow({FRows.GroupValueCol(TRealCol(-1)), TDisplRow(r)}, look.SummaryColor, look.SummaryColorTo,
                          look.SummaryTextColor);
    }
    FRows.SetRow(FRows.FixedRows());
}

// The subgroups on ColIndex are the ones SubGroup made on the column now at ColIndex,
// wherever it stood then: the value each gives back is its own, not the text its header row
// shows, which the columns changed since may have taken elsewhere.
void TRowGrouping::SubUnGroup(int ColIndex)
{
    if (ColIndex < FRows.FixedCols() || SubGroupColumns().count(ColIndex) == 0) return;
    const TUpdateScope update(FRows);
    FRows.ExpandAll();
    const TRealCol valueCol = SubGroupValueCol(TRealCol(ColIndex), FRows.ColCount());
    std::string value;
    for (int r = FRows.HeaderRows(); r < FRows.RowCount() - FRows.FixedFooters();) {
        const TShownCell valueCell{valueCol, TDisplRow(r)};
        const TSubHeader* sub = FRows.IsNode(r) ? SubHeaderAt(FRows.ToRealRow(TDisplRow(r))) : nullptr;
        if (sub && sub->Column == ColIndex) {
            value = sub->Value;
            if (!FRows.IsMergedNonBaseCell(valueCell)) FRows.SplitCells(valueCell);
            const TRealRow node = FRows.ToRealRow(TDisplRow(r));
            FRows.RemoveNode(node);
            FRows.RemoveChildRow(node);
            continue;
        }
        if (!FRows.IsNode(r) && !FRows.IsSummary(r)) FRows.SetCellText({TRealCol(ColIndex), TDisplRow(r)}, value);
        ++r;
    }
    if (SubGroupColumns().empty()) ForgetSubGroups();
}
