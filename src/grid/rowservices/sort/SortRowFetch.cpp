/*
 * Two cursors walk the rows a sort will read: one fetches row entries up to 96 rows ahead, the
 * other fetches the rows' cells up to 48 rows ahead, so each row's entry is already on its way
 * before its cells are asked for. The cursors keep their place between calls to Before, so each
 * row is fetched once. With runs, both cursors step only through the runs' ranges.
 */
#include "grid/rowservices/sort/SortRowFetch.h"

#include "platform/grids/GridCellStore.h"

namespace {

// Rows ahead of the read: enough to keep several fetches on their way at once.
constexpr size_t kCellsAhead = 48;
constexpr size_t kEntriesAhead = 2 * kCellsAhead;

} // namespace

TSortRowFetch::TSortRowFetch(const TGridCellStore& Store, std::span<const int> Rows, const TSortRecords::TRuns* Runs,
                             int FirstCol, int LastCol)
    : FStore(Store), FRows(Rows), FRuns(Runs), FFirstCol(FirstCol), FLastCol(LastCol)
{
    // With runs, both cursors start at the first run's first position. An empty list of runs
    // leaves Run at 0, which Valid already rejects.
    if (FRuns && !FRuns->empty()) FEntries.At = FCells.At = FRuns->front().first;
}

bool TSortRowFetch::Valid(const TCursor& Cursor) const
{
    return FRuns ? Cursor.Run < FRuns->size() : Cursor.At < FRows.size();
}

bool TSortRowFetch::Next(TCursor& Cursor) const
{
    ++Cursor.N;
    ++Cursor.At;
    // At the end of a run, Run moves on and At jumps to the next run's start. Past the last run,
    // At stays where it ended and Valid fails on Run.
    if (FRuns && Cursor.At == (*FRuns)[Cursor.Run].second && ++Cursor.Run < FRuns->size())
        Cursor.At = (*FRuns)[Cursor.Run].first;
    return Valid(Cursor);
}

void TSortRowFetch::Before(size_t N)
{
    // For example, N 0 fetches the entries of rows 0 to 96 and the cells of rows 0 to 48; a later
    // call goes on from there.
    for (; Valid(FEntries) && FEntries.N <= N + kEntriesAhead; Next(FEntries))
        FStore.PrefetchEntry(FRows[FEntries.At]);
    for (; Valid(FCells) && FCells.N <= N + kCellsAhead; Next(FCells))
        FStore.Prefetch(FRows[FCells.At], FFirstCol, FLastCol);
}
