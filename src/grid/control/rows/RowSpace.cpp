#include "grid/control/rows/RowSpace.h"

#include <algorithm>
#include <numeric>
#include <set>

TDisplRow TRowAxis::ToDispl(TRealRow Row) const { return TDisplRow(Row.Index() - FHidden.CountBelow(Row)); }

// Each hidden row at or before the result pushes it one further: with the hidden rows
// ascending, hidden[i] - i never decreases, and the rows that push are those where it is
// at most the display row.
TRealRow TRowAxis::ToReal(TDisplRow Row) const
{
    if (Row.Index() < 0) return TRealRow(-1);
    const std::vector<int>& hidden = FHidden.SortedIndexes();
    int pushing = 0;
    int count = static_cast<int>(hidden.size());
    // Past the last hidden row every one pushes: the rows a paste grows a filtered grid by
    // are found at once, not by a search through the rows the filter holds.
    if (count == 0 || hidden.back() - (count - 1) <= Row.Index()) return TRealRow(Row.Index() + count);
    while (count > 0) {
        const int half = count / 2;
        if (hidden[pushing + half] - (pushing + half) <= Row.Index()) {
            pushing += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return TRealRow(Row.Index() + pushing);
}

void TRowAxis::Inserted(TRealRow At, TFlagLine Lines, int Count)
{
    const auto count = static_cast<size_t>(Count);
    Inserted(std::vector<TRealRow>(count, At), std::vector<TFlagLine>(count, Lines));
}

void TRowAxis::Inserted(const std::vector<TRealRow>& Before, const std::vector<TFlagLine>& Lines)
{
    // Rows opened below every hidden row, as a paste grows a filtered grid, move none of them.
    const std::vector<int>& hidden = FHidden.SortedIndexes();
    const bool movesHidden = !Before.empty() && !hidden.empty() && hidden.back() >= Before.front().Index();
    for (int i = 0; movesHidden && i < FHidden.Count(); ++i) {
        TGridItem& item = FHidden.Item(i);
        item.Row = item.Row + static_cast<int>(std::upper_bound(Before.begin(), Before.end(), item.Row) - Before.begin());
    }
    FFlags.Inserted(Lines);
    Announce(TRenumbering::Inserted(Before));
}

void TRowAxis::Removed(const std::vector<TRealRow>& Rows, const std::vector<TFlagLine>& Lines)
{
    // Rows taken out below every hidden row, as the undo of a paste that grew a filtered grid
    // takes its rows, move none of them: the hidden rows' index stays as it is.
    const std::vector<int>& hidden = FHidden.SortedIndexes();
    const bool movesHidden = !Rows.empty() && !hidden.empty() && hidden.back() > Rows.front().Index();
    for (int i = 0; movesHidden && i < FHidden.Count(); ++i) {
        TGridItem& item = FHidden.Item(i);
        item.Row = item.Row - static_cast<int>(std::lower_bound(Rows.begin(), Rows.end(), item.Row) - Rows.begin());
    }
    FFlags.Removed(Lines);
    Announce(TRenumbering::Removed(Rows));
}

TGridItem TRowAxis::RemovedHidden(TRealRow Row)
{
    const int position = FHidden.Find(Row);
    TGridItem gone = std::move(FHidden.Item(position));
    FHidden.Delete(position);
    for (int i = 0; i < FHidden.Count(); ++i) {
        TGridItem& item = FHidden.Item(i);
        if (item.Row > Row) item.Row = item.Row - 1;
    }
    Announce(TRenumbering::Removed(std::vector<TRealRow>{Row}));
    return gone;
}

std::vector<TGridItem> TRowAxis::RemovedAllHidden()
{
    std::vector<TRealRow> rows;
    for (const int row : FHidden.SortedIndexes())
        rows.push_back(TRealRow(row));
    std::vector<TGridItem> gone;
    while (!FHidden.Empty()) {
        gone.push_back(std::move(FHidden.Item(FHidden.Count() - 1)));
        FHidden.Delete(FHidden.Count() - 1);
    }
    Announce(TRenumbering::Removed(rows));
    return gone;
}

void TRowAxis::Moved(TDisplRow From, int Count, TDisplRow To, bool SelectByReal)
{
    if (Count <= 0 || From == To) return;
    // A shown row reaches down to the next shown row, the last one to the end of the rows.
    const TRealRow first = ToReal(From);
    const int length = ToReal(From + Count) - first;
    const TRealRow to = To < From ? ToReal(To) : ToReal(To + Count) - length;
    Moved({From.Index(), Count, To.Index()}, {first.Index(), length, to.Index()}, SelectByReal);
}

TLineMove TRowAxis::ShownMoveOf(const TLineMove& Stored) const
{
    const TDisplRow from = ToDispl(TRealRow(Stored.From));
    const int count = ToDispl(TRealRow(Stored.From + Stored.Count)) - from;
    const TDisplRow to = Stored.To < Stored.From ? ToDispl(TRealRow(Stored.To))
                                                 : ToDispl(TRealRow(Stored.To + Stored.Count)) - count;
    return {from.Index(), count, to.Index()};
}

void TRowAxis::Moved(const TLineMove& Shown, const TLineMove& Stored, bool SelectByReal)
{
    for (int i = 0; i < FHidden.Count(); ++i) {
        TGridItem& item = FHidden.Item(i);
        item.Row = TRealRow(Stored.Map(item.Row.Index()));
    }
    FFlags.Moved(Shown, SelectByReal ? Stored : Shown);
    Announce(TRenumbering::Moved(TRealRow(Stored.From), Stored.Count, TRealRow(Stored.To)));
}

void TRowAxis::Swapped(TRealRow A, TRealRow B, TRealCol First, TRealCol Last)
{
    Announce(TRenumbering::Swapped(A, B).InColumns(First, Last));
}

// One walk past the hidden rows gives the stored row of every display row in the list.
void TRowAxis::Reordered(std::span<const int> Sources, TRealCol First, TRealCol Last)
{
    size_t moved = 0;
    while (moved < Sources.size() && Sources[moved] == static_cast<int>(moved))
        ++moved;
    if (moved == Sources.size()) return;
    const std::vector<int>& hidden = FHidden.SortedIndexes();
    std::vector<int> realOf(Sources.size());
    size_t passed = 0;
    for (size_t d = 0; d < Sources.size(); ++d) {
        int real = static_cast<int>(d + passed);
        while (passed < hidden.size() && hidden[passed] == real) {
            ++passed;
            ++real;
        }
        realOf[d] = real;
    }
    std::vector<int> newRowOfOld(static_cast<size_t>(realOf.back()) + 1);
    std::iota(newRowOfOld.begin(), newRowOfOld.end(), 0);
    for (size_t d = moved; d < Sources.size(); ++d)
        newRowOfOld[static_cast<size_t>(realOf[static_cast<size_t>(Sources[d])])] = realOf[d];
    Announce(TRenumbering::Reordered(std::move(newRowOfOld)).InColumns(First, Last));
}

std::vector<TGridItem> TRowAxis::CutFrom(TDisplRow End, TFlagLine Lines)
{
    const TRealRow first = ToReal(End);
    std::vector<TGridItem> gone;
    for (int i = FHidden.Count() - 1; i >= 0; --i) {
        if (FHidden.Item(i).Row <= first) continue;
        gone.push_back(std::move(FHidden.Item(i)));
        FHidden.Delete(i);
    }
    FFlags.Truncated(Lines);
    Announce(TRenumbering::CutFrom(first));
    return gone;
}

std::vector<TGridItem> TRowAxis::Replaced()
{
    std::vector<TGridItem> gone;
    while (!FHidden.Empty()) {
        gone.push_back(std::move(FHidden.Item(FHidden.Count() - 1)));
        FHidden.Delete(FHidden.Count() - 1);
    }
    FFlags = TRowFlags();
    Announce(TRenumbering::CutFrom(TRealRow(0)));
    return gone;
}

void TRowAxis::Announce(const TRenumbering& Change)
{
    FNodeLevels.Follow(Change);
    if (FNotice) FNotice->Send(Change);
}

std::string TRowAxis::CheckConsistency(int ShownRows) const
{
    const int total = ShownRows + FHidden.Count();
    std::set<int> rows;
    for (int i = 0; i < FHidden.Count(); ++i) {
        const TGridItem& item = FHidden.Item(i);
        const int row = item.Row.Index();
        if (row < 0 || row >= total)
            return "hidden row " + std::to_string(row) + " outside the " + std::to_string(total) + " rows";
        if (!rows.insert(row).second) return "row " + std::to_string(row) + " hidden twice";
        if ((item.Reason == THideReason::FilterLevel) != (item.Level >= 0))
            return "row " + std::to_string(row) + " has a filter level without being filtered, or none";
    }
    for (int r = 0; r < total; ++r) {
        const TRealRow real(r);
        if (IsHidden(real)) continue;
        if (ToReal(ToDispl(real)) != real) return "shown row " + std::to_string(r) + " does not map back";
    }
    // The selection may count real rows; every other flag counts the shown rows.
    return FFlags.CheckConsistency(ShownRows, total);
}
