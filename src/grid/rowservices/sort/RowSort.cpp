#include "grid/rowservices/sort/RowSort.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/model/RowSpace.h"
#include "grid/foundation/model/ShownRowOrder.h"
#include "grid/foundation/model/ValueHold.h"
#include "grid/rowservices/sort/SortKeys.h"
#include "grid/rowservices/sort/SortRecords.h"
#include "grid/rowservices/sort/SortRowFetch.h"
#include "grid/rowservices/sort/SortRun.h"
#include "grid/rowservices/sort/StableOrder.h"
#include "platform/grids/GridCellStore.h"
#include "platform/rtl/BulkMemory.h"

// A sort first works out the rows' new order while every row stays where it is, comparing by
// keys read once per column where the column allows it; then each row moves once, by the
// sort's row swap, so cell objects, heights and row flags travel with their rows and no row
// is ever copied. The order is stable: rows that tie keep their order. Whoever keeps a cell
// hears of the rows' new order once, when the whole sort is done.

namespace {

// Runs the restoring half of a sort however the sort ends.
class TSortRestore {
public:
    explicit TSortRestore(std::function<void()> Restore) : FRestore(std::move(Restore)) {}
    ~TSortRestore() { FRestore(); }
    TSortRestore(const TSortRestore&) = delete;
    TSortRestore& operator=(const TSortRestore&) = delete;

private:
    std::function<void()> FRestore;
};

} // namespace

TRowSort::TRowSort(TRowSpace& Rows) : FRows(Rows) {}

TRowSort::~TRowSort() = default;

void TRowSort::InitSortXRef()
{
    FRowXRef.resize(static_cast<size_t>(FRows.RowCount()));
    std::iota(FRowXRef.begin(), FRowXRef.end(), 0);
}

void TRowSort::InitSortXRefForRowCount()
{
    if (static_cast<int>(FRowXRef.size()) != FRows.RowCount()) InitSortXRef();
}

int TRowSort::SortedRowIndex(int ARow) const
{
    const bool listed = ARow >= 0 && ARow < static_cast<int>(FRowXRef.size());
    return FRows.RealRowIndex(listed ? FRowXRef[static_cast<size_t>(ARow)] : ARow);
}

int TRowSort::UnSortedRowIndex(int ARow) const
{
    if (FRowXRef.empty()) return ARow;
    const auto found = std::find(FRowXRef.begin(), FRowXRef.end(), ARow);
    return static_cast<int>(found - FRowXRef.begin());
}

TDisplRow TRowSort::UnSortedRow(TDisplRow ADisplRow) const
{
    const int row = ADisplRow.Index();
    return static_cast<int>(FRowXRef.size()) < row ? ADisplRow : TDisplRow(UnSortedRowIndex(row));
}

std::string TRowSort::UnSortedCells(int ACol, int ARow) const
{
    return FRows.ShownText({TRealCol(ACol), UnSortedRow(TDisplRow(ARow))});
}

// A row that no sorted row came from has no cell to write.
void TRowSort::SetUnSortedCells(int ACol, int ARow, const std::string& Value)
{
    const TDisplRow row = UnSortedRow(TDisplRow(ARow));
    if (row.Index() >= 0 && row.Index() < FRows.RowCount()) FRows.SetShownText({TRealCol(ACol), row}, Value);
}

void TRowSort::Sort(int Column, TSortDirection Direction)
{
    FRows.SortSettings().Column = Column;
    FRows.SortSettings().Direction = Direction;
    QSort();
}

void TRowSort::SortByColumn(int Col)
{
    if (FRows.RowCount() <= 1) return;
    FRows.SortSettings().Column = Col;
    QSort();
}

void TRowSort::QSort()
{
    if (FRows.SortSettings().Column < 0) return;
    SortRows(false, false);
}

void TRowSort::QSortIndexed() { SortRows(true, false); }

void TRowSort::QSortGroup()
{
    if (FRows.SortSettings().Column < 0) return;
    SortRows(false, true);
}

void TRowSort::QSortGroupIndexed() { SortRows(true, true); }

void TRowSort::QuickSort(int Col, int Left, int Right)
{
    WithSortTexts([&] { QuickSortRows(TRealCol(Col), Left, Right, false); });
}

void TRowSort::QuickSortIndexed(int Left, int Right)
{
    WithSortTexts([&] { QuickSortRows(TRealCol(0), Left, Right, true); });
}

void TRowSort::WithSortTexts(const std::function<void()>& SortStep)
{
    // Without events that give out texts or take part in the compare, a cell's text cannot
    // change while the sort runs, so each is read once instead of at every compare.
    if (!FRows.TextsFollowEvents() && !FTexts) FTexts = std::make_unique<TSortTextCache>(FRows.RowCount());
    TSortRestore forget([&] { FTexts.reset(); });
    SortStep();
}

void TRowSort::QuickSortRows(TRealCol ARealCol, int Left, int Right, bool Indexed)
{
    if (Left >= Right) return;
    TSortRun run(SortLevels(ARealCol, Indexed), Indexed, FRows.TotalColCount());
    FKeys = &run.Keys;
    TSortRestore release([&] { FKeys = nullptr; });
    std::pmr::vector<int> order(static_cast<size_t>(Right - Left + 1), BulkMemory());
    std::iota(order.begin(), order.end(), Left);
    SortRunByLevels(order, 0, run, false);
    FKeys = nullptr;
    for (int& row : order)
        row -= Left;
    ReorderSortedRows(Left, order);
}

std::vector<TSortLevel> TRowSort::SortLevels(TRealCol ARealCol, bool Indexed)
{
    const TSortSettings& sort = FRows.SortSettings();
    const int cols = FRows.TotalColCount();
    std::vector<TSortLevel> levels;
    const auto add = [&](int Col, int From, TSortDirection Direction) {
        if (Col >= 0 && Col < cols && !FRows.IsIgnoredColumn(Col))
            levels.push_back({Col, From, Direction, SortColumnFormat(TRealCol(Col))});
    };
    if (!Indexed) {
        for (int col = ARealCol.Index(); col < cols && (col == ARealCol.Index() || sort.Full); ++col)
            add(col, col, sort.Direction);
        return levels;
    }
    const TSortIndexList& indexes = FRows.SortIndexes();
    for (int i = 0; i < indexes.Count() && (i == 0 || sort.Full); ++i)
        add(indexes.SortColumns(i), i, indexes.SortDirections(i) ? sdAscending : sdDescending);
    return levels;
}

// A level on which every row of the run ties is passed by without moving a row. The rows
// are read in the run's order, so a run's cells are read together, while they are at hand;
// the rows to come are fetched ahead, since a sorted run lies anywhere in memory.
void TRowSort::SortRunByLevels(std::span<int> Rows, size_t Level, TSortRun& Run, bool RowsFetched)
{
    const TSortSettings& sort = FRows.SortSettings();
    for (; Level < Run.Levels.size(); ++Level) {
        const TLevelKeys keys = ReadLevelKeys(Run.Levels[Level], Rows, Run, RowsFetched);
        if (keys == TLevelKeys::CellByCell) {
            SortRunByCompare(Rows, Level, Run);
            return;
        }
        if (keys == TLevelKeys::Alike || Run.Records.AllTie(sort)) continue;
        TSortRecords::TRuns& runs = Run.RunsAt[Level];
        Run.Records.Sort(sort, Run.Levels[Level].Direction, Rows, runs);
        if (Level + 1 == Run.Levels.size()) return;
        // The runs' rows are read on the further levels' columns. A deeper level's sorts
        // leave this level's list of runs alone.
        const auto [firstCol, lastCol] = std::minmax_element(
            Run.Levels.begin() + static_cast<std::ptrdiff_t>(Level) + 1, Run.Levels.end(),
            [](const TSortLevel& A, const TSortLevel& B) { return A.Col < B.Col; });
        TSortRowFetch fetchRuns(FRows.CellStore(), Rows, &runs, firstCol->Col, lastCol->Col);
        size_t read = 0;
        for (const auto& [first, last] : runs) {
            fetchRuns.Before(read);
            read += last - first;
            SortRunByLevels(Rows.subspan(first, last - first), Level + 1, Run, true);
        }
        return;
    }
}

// While the rows show the first row's text, their texts are only compared; the first row
// that differs has them all take the first row's key, so that no row is read twice.
TRowSort::TLevelKeys TRowSort::ReadLevelKeys(const TSortLevel& Level, std::span<const int> Rows, TSortRun& Run,
                                             bool RowsFetched)
{
    Run.Records.Clear(Rows.size());
    const TRealCol col(Level.Col);
    const bool byText = KeysFollowTexts(Level);
    std::optional<TSortRowFetch> fetch;
    if (!RowsFetched) fetch.emplace(FRows.CellStore(), Rows, nullptr, Level.Col, Level.Col);
    // The rows before this many show the first row's text and hold no object.
    size_t alike = 0;
    std::string first;
    TSortKey key;
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (fetch) fetch->Before(i);
        const TShownCell cell{col, TDisplRow(Rows[i])};
        std::optional<TSortCellText> text;
        if (byText && alike == i && !FRows.CellObject(cell)) {
            text.emplace(FRows.ShownText(cell));
            if (i == 0) first = text->Text;
            if (text->Text == first) {
                ++alike;
                continue;
            }
        }
        if (alike > 0 && alike == i) {
            TSortCellText firstText(first);
            if (!TextSortKey({col, TDisplRow(Rows[0])}, Level.Format, firstText, key)) return TLevelKeys::CellByCell;
            for (size_t k = 0; k < alike; ++k)
                if (!Run.Records.Add(key, Rows[k])) return TLevelKeys::CellByCell;
        }
        const bool keyed = text ? TextSortKey(cell, Level.Format, *text, key) : CellSortKey(cell, Level.Format, key);
        if (!keyed || !Run.Records.Add(key, Rows[i])) return TLevelKeys::CellByCell;
    }
    return alike == Rows.size() ? TLevelKeys::Alike : TLevelKeys::Read;
}

// A cell object may carry a check box, a picture or a merge, which weigh in beside the text;
// the styles of images and check boxes and the compares of events read more than the text.
bool TRowSort::KeysFollowTexts(const TSortLevel& Level) const
{
    switch (Level.Format.Style) {
    case ssImages:
    case ssCheckBox:
    case ssCustom:
    case ssRaw:
        return false;
    default:
        return FRows.SortSettings().SortOnVirtualCells;
    }
}

// The row compare applies the directions of an indexed sort itself; a plain sort's compare
// gives the sign of its one direction.
void TRowSort::SortRunByCompare(std::span<int> Rows, size_t Level, TSortRun& Run)
{
    const int from = Run.Levels[Level].From;
    const int before = Run.Indexed || FRows.SortSettings().Direction == sdAscending ? -1 : 1;
    std::vector<int> rows(Rows.begin(), Rows.end());
    std::sort(rows.begin(), rows.end());
    Run.Keys.Restart(rows);
    rows.assign(Rows.begin(), Rows.end());
    StableSortOrder(rows, [&](int A, int B) {
        return (Run.Indexed ? CompareRowsIndexed(from, A, B) : CompareRows(from, A, B)) == before;
    });
    std::copy(rows.begin(), rows.end(), Rows.begin());
}

void TRowSort::SortRows(bool Indexed, bool Grouped)
{
    InitSortXRefForRowCount();
    if (Indexed && !Grouped && FRows.SortIndexes().Count() == 0)
        throw EExtGridError("No indexes specified for indexed sort");
    if (!Indexed && !Grouped) FRows.SortIndexes().Clear();

    const TSortSettings& sort = FRows.SortSettings();
    const bool moveRow = FRows.MoveRowOnSort();
    std::vector<std::pair<std::string, TObject*>> column0;
    if (sort.NormalCellsOnly && FRows.FixedCols() > 0)
        for (int r = 0; r < FRows.RowCount(); ++r) {
            const TShownCell cell{TRealCol(0), TDisplRow(r)};
            column0.emplace_back(FRows.StoredText(cell), FRows.CellObject(cell));
        }
    const int top = FRows.TopRow();
    const bool footerShown = FRows.FooterShown();
    const int fixedFooters = FRows.FixedFooters();
    const int oldRow = FRows.Row();
    FRows.BeginUpdate();
    {
        TSortRestore restore([&] {
            for (size_t r = 0; r < column0.size() && static_cast<int>(r) < FRows.RowCount(); ++r)
                FRows.SetStoredCell({TRealCol(0), TDisplRow(static_cast<int>(r))}, column0[r].first,
                                    column0[r].second);
            if (FRows.KeepScrollOnSort()) FRows.SetTopRow(top);
            // The footer's visibility decides the fixed footers, so it comes back first.
            if (footerShown && !Grouped) FRows.SetFooterShown(true);
            FRows.RestoreFixedFooters(fixedFooters);
            FRows.EndUpdate();
        });
        if (footerShown && !Grouped) FRows.SetFooterShown(false);
        FRows.SetSortRow(oldRow);
        const int last = FRows.RowCount() - fixedFooters - 1;
        // A contracted node keeps its rows hidden below it, and a sort of the shown rows
        // would leave them behind: with nodes every sort sorts inside the groups, as the
        // header click does.
        WithSwapsTold(!column0.empty(), [&] {
            WithSortTexts([&] {
                if (Grouped || FRows.HasNodes())
                    SortGroups(Indexed);
                else
                    QuickSortRows(TRealCol(sort.Column), FRows.FixedRows(), last, Indexed);
            });
        });
        const bool restoreRow = Indexed || Grouped || !FRows.DisjunctRowSelect();
        const int sortRow = FRows.SortRow();
        if (restoreRow && moveRow && sortRow >= 0 && sortRow < FRows.RowCount()) FRows.SetRow(sortRow);
    }
    FRows.CellControlsMoved();
    if (!Indexed && !Grouped && !moveRow) FRows.RowUpdated(oldRow, FRows.Row());
}

void TRowSort::SortGroups(bool Indexed)
{
    const int last = FRows.RowCount() - FRows.FixedFooters() - 1;
    int level = 0;
    for (int r = FRows.FixedRows(); r <= last; ++r)
        if (FRows.IsNode(r)) level = std::max(level, FRows.NodeLevel(r));
    for (int r = FRows.FixedRows(); r <= last; ++r) {
        if (!FRows.IsNode(r) || FRows.NodeLevel(r) != level || FRows.NodeContracted(r)) continue;
        const int to = std::min(FRows.NodeSpanEnd(r) - 1, last);
        if (to > r + 1) QuickSortRows(TRealCol(FRows.SortSettings().Column), r + 1, to, Indexed);
    }
}

void TRowSort::QUnSort()
{
    if (static_cast<int>(FRowXRef.size()) != FRows.RowCount()) return;
    // Position k takes the row that stood at k before the sorts; the swaps only ever
    // exchange entries, so the list is a permutation.
    std::vector<int> order(FRowXRef.size());
    for (size_t r = 0; r < FRowXRef.size(); ++r)
        order[static_cast<size_t>(FRowXRef[r])] = static_cast<int>(r);
    const TSortSettings& sort = FRows.SortSettings();
    std::vector<std::pair<std::string, TObject*>> column0;
    if (sort.NormalCellsOnly && FRows.FixedCols() > 0)
        for (int r = 0; r < FRows.RowCount(); ++r) {
            const TShownCell cell{TRealCol(0), TDisplRow(r)};
            column0.emplace_back(FRows.StoredText(cell), FRows.CellObject(cell));
        }
    FRows.BeginUpdate();
    TSortRestore restore([&] {
        for (size_t r = 0; r < column0.size(); ++r)
            FRows.SetStoredCell({TRealCol(0), TDisplRow(static_cast<int>(r))}, column0[r].first, column0[r].second);
        FRows.EndUpdate();
    });
    WithSwapsTold(!column0.empty(), [&] { ReorderSortedRows(0, order); });
}

bool TRowSort::SortLine(int Col, int ARow1, int ARow2)
{
    const TSortDirection direction = FRows.SortSettings().Direction;
    const int sign = direction == sdAscending ? 1 : -1;
    for (int c = Col; c < FRows.TotalColCount(); ++c) {
        const int result = CompareCells(c, ARow1, ARow2, direction);
        if (result == sign) {
            FRows.SwapSortedRows(ARow1, ARow2);
            return true;
        }
        if (result != 0) return false;
    }
    return false;
}

bool TRowSort::SortRowsSwapped(int ARow1, int ARow2)
{
    if (FOrder && !FOrderWhole) FOrder->Swapped(TDisplRow(ARow1), TDisplRow(ARow2));
    const auto xrefSize = static_cast<int>(FRowXRef.size());
    if (!FRowXRefWhole && ARow1 < xrefSize && ARow2 < xrefSize)
        std::swap(FRowXRef[static_cast<size_t>(ARow1)], FRowXRef[static_cast<size_t>(ARow2)]);
    const TSortSettings& sort = FRows.SortSettings();
    if (FTexts) FTexts->SwapRows(ARow1, ARow2, sort.SingleColumn ? sort.Column : -1);
    return FOrder != nullptr;
}

std::pair<TRealCol, TRealCol> TRowSort::SwappedColumns(bool FirstColumnStays) const
{
    const TSortSettings& sort = FRows.SortSettings();
    const TRealCol first(sort.SingleColumn ? sort.Column : 0);
    const TRealCol last(sort.SingleColumn ? sort.Column : FRows.TotalColCount() - 1);
    return {FirstColumnStays ? std::max(first, TRealCol(1)) : first, last};
}

// The undo history, the edit session and the merged blocks follow their cells through the
// whole sort at once: a renumbering told per swap would cost them a walk of their cells for
// each of a million swaps. A sort that ends in an error is told the swaps it made.
void TRowSort::WithSwapsTold(bool FirstColumnStays, const std::function<void()>& Sort)
{
    if (FOrder) {
        Sort();
        return;
    }
    FOrder = std::make_unique<TShownRowOrder>(FRows.RowCount());
    const std::unique_ptr<TRowReorderFollow> follow = FRows.FollowRowReorder();
    const auto tell = [&] {
        const std::unique_ptr<TShownRowOrder> order = std::move(FOrder);
        const auto [first, last] = SwappedColumns(FirstColumnStays);
        follow->Reordered(order->Sources(), first, last);
    };
    try {
        Sort();
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

void TRowSort::ReorderSortedRows(int Left, std::span<const int> Order)
{
    // The order goes into the sort's order, and into the rows' places before the sorts where
    // they reach over its rows, whole: read in turn, it costs far less than a place looked up
    // at random for each swap.
    WithSwapsTold(false, [&] {
        FOrder->Reordered(Left, Order);
        const bool xrefWhole = Left >= 0 && static_cast<size_t>(Left) + Order.size() <= FRowXRef.size();
        if (xrefWhole) {
            std::vector<int> gathered(Order.size());
            for (size_t k = 0; k < Order.size(); ++k)
                gathered[k] = FRowXRef[static_cast<size_t>(Left + Order[k])];
            std::copy(gathered.begin(), gathered.end(), FRowXRef.begin() + Left);
        }
        const TValueHold<bool> whole(FOrderWhole, true);
        const TValueHold<bool> xref(FRowXRefWhole, xrefWhole);
        SwapIntoOrder(TDisplRow(Left), Order);
    });
}

// Each cycle of the permutation is walked once: every swap puts one row in its final place.
// The rows a cycle comes to lie anywhere in the cell store, so those a few swaps on are
// fetched ahead. Order holds places counted from Left, not rows.
void TRowSort::SwapIntoOrder(TDisplRow Left, std::span<const int> Order)
{
    constexpr int ahead = 8;
    const TGridCellStore& store = FRows.CellStore();
    std::vector<bool> placed(Order.size());
    for (size_t start = 0; start < Order.size(); ++start) {
        size_t at = start, next = start;
        for (int k = 0; k < ahead && static_cast<size_t>(Order[next]) != start; ++k)
            next = static_cast<size_t>(Order[next]);
        while (!placed[at]) {
            placed[at] = true;
            const auto from = static_cast<size_t>(Order[at]);
            if (from == start) break;
            if (static_cast<size_t>(Order[next]) != start) {
                next = static_cast<size_t>(Order[next]);
                store.PrefetchEntry((Left + static_cast<int>(next)).Index());
            }
            FRows.SwapSortedRows((Left + static_cast<int>(at)).Index(), (Left + static_cast<int>(from)).Index());
            at = from;
        }
    }
}
