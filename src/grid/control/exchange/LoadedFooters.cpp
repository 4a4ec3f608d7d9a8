/*
 * Keeps the grid's footer rows across a load that replaces its contents, working on a start row
 * and per-footer (real column, text) lists that the caller owns and passes in by reference. Take
 * records the footer rows' texts and the display row of the first footer. FollowCount carries the
 * hidden-column texts along whenever the row count moves the footers. CountKeepingLines keeps the
 * file's lines on the rows that become footers while the count is set. Settle then judges whether
 * those last lines are the grid's own footer or records, and sets the start back to -1, after
 * which CountKeepingLines and Settle only set the count or return.
 */
#include "grid/control/exchange/LoadedFooters.h"

#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/ExchangeCells.h"

void TLoadedFooters::Take()
{
    // The first footer's display row, never above the fixed rows: with 3 rows, 1 fixed row and 5
    // fixed footers the max gives 1, so only rows 1 and 2 are taken.
    FFrom = std::max(FGrid.RowCount() - FGrid.FixedFooters, FGrid.FixedRows());
    FTexts.clear();
    // Every column is recorded, hidden ones included, so each footer's list holds one pair per
    // column at its real index.
    for (const std::vector<std::string>& row : RowTexts(FFrom, FGrid.RowCount() - FFrom)) {
        FTexts.emplace_back();
        for (size_t c = 0; c < row.size(); ++c) FTexts.back().emplace_back(static_cast<int>(c), row[c]);
    }
}

void TLoadedFooters::FollowCount()
{
    // Where the first footer now stands: with 2 taken footers and 15 rows, row 13.
    const int from = FGrid.RowCount() - static_cast<int>(FTexts.size());
    // Nothing to follow when no texts were taken or the footers have not moved.
    if (FTexts.empty() || from == FFrom) return;
    for (size_t f = 0; f < FTexts.size(); ++f)
        for (const auto& [col, text] : FTexts[f]) {
            // Only hidden columns the grid still has are carried along; shown columns are left to
            // the reader.
            if (col >= FGrid.TotalColCount() || !FGrid.IsHiddenColumn(col)) continue;
            const int old = FFrom + static_cast<int>(f);
            // An old footer row now above the footers, as row 10 when 2 footers starting at 10
            // move to 13, gets its hidden cell emptied; when the count shrank the old rows lie at
            // or past the new start and are not emptied.
            if (old < from && old < FGrid.RowCount()) FGrid.SetAllGridCells(col, FGrid.RealRowIndex(old), "");
            FGrid.SetAllGridCells(col, FGrid.RealRowIndex(from + static_cast<int>(f)), text);
        }
    // The next move is measured from here.
    FFrom = from;
}

void TLoadedFooters::CountKeepingLines(TExchangeCells& Cells, int Rows, const std::function<void()>& SetCount)
{
    const int footers = static_cast<int>(FTexts.size());
    // The rows the footers will take: for Rows 20 and 2 footers, rows 18 and 19.
    const int from = std::max(Rows - footers, 0);
    // Only those rows that exist before the count changes can be kept: with 19 rows now, kept is
    // 1.
    const int kept = std::min(Rows, FGrid.RowCount()) - from;
    // Without taken footers, with a save area that leaves rows out, or with nothing to keep, the
    // count is just set.
    if (FFrom == -1 || !Cells.SavesAllRows() || kept <= 0) {
        SetCount();
        return;
    }
    // Read before SetCount and written back after it, in the carried columns only, so these rows'
    // texts before the count change return there.
    const std::vector<std::vector<std::string>> lines = RowTexts(from, kept);
    SetCount();
    PutTexts(from, lines, CarriedCols(Cells));
}

void TLoadedFooters::Settle(TExchangeCells& Cells)
{
    // Runs once per load: the texts are given up below, and a later call returns here.
    if (FFrom == -1) return;
    // The captions are widened to every column the grid has now before the caller's FTexts is
    // cleared.
    const std::vector<std::vector<std::string>> captions = FooterTexts();
    FTexts.clear();
    FFrom = -1;
    const int footers = static_cast<int>(captions.size());
    const int from = FGrid.RowCount() - footers;
    // A start below the fixed rows would put footers over a fixed row; then, as with no footers or
    // a save area that leaves rows out, the lines stay as placed.
    if (footers == 0 || !Cells.SavesAllRows() || from < FGrid.FixedRows()) return;
    const std::vector<int> cols = CarriedCols(Cells);
    const std::vector<std::vector<std::string>> lines = RowTexts(from, footers);
    // The figures the footer computes over the rows above write over the last line's fields:
    // it is the footer the grid wrote only when each of them is its figure already.
    FGrid.CalcFooter(-1);
    // After CalcFooter the last row holds the computed figures, read here across all columns.
    const std::vector<std::string> figures = RowTexts(FGrid.RowCount() - 1, 1).front();
    bool isFooter = true;
    // A carried column without a calculation never decides, and with no carried column the lines
    // count as the footer. Example: a sum over the rows above gives 42; a last line holding 42
    // there stays the footer, one holding 17 is a record.
    for (const int col : cols)
        isFooter = isFooter && (FGrid.FloatingFooter()->GetColumnCalc(col) == acNONE ||
                                lines.back()[static_cast<size_t>(col)] == figures[static_cast<size_t>(col)]);
    if (isFooter) return;
    // Records: the grid grows by the number of footers, the read lines, which CalcFooter partly
    // overwrote, go back on their rows, and the captions fill the carried columns of the new
    // footer rows below.
    Cells.SetRowCount(FGrid.RowCount() + footers);
    PutTexts(from, lines, cols);
    PutTexts(from + footers, captions, cols);
    // The hidden columns the file does not carry: empty in the records, the footers' below.
    std::vector<int> uncarried;
    for (int c = 0; c < FGrid.TotalColCount(); ++c)
        if (FGrid.IsHiddenColumn(c) && std::find(cols.begin(), cols.end(), c) == cols.end()) uncarried.push_back(c);
    // Rows as wide as the grid but empty, so each uncarried hidden column of the record rows is
    // cleared.
    PutTexts(from, std::vector<std::vector<std::string>>(lines.size(), std::vector<std::string>(lines.front().size())),
             uncarried);
    PutTexts(from + footers, captions, uncarried);
}

// The real columns whose cells a file of the save area carries.
std::vector<int> TLoadedFooters::CarriedCols(const TExchangeCells& Cells)
{
    std::vector<int> cols;
    // The last saved field, capped by the saved column limit; a start past it gives no columns.
    const int last = std::min(Cells.SaveEndColWithHidden(), Cells.SavedColLimit() - 1);
    for (int field = Cells.SaveStartCol(); field <= last; ++field) cols.push_back(Cells.SavedRealCol(field));
    return cols;
}

std::vector<std::vector<std::string>> TLoadedFooters::RowTexts(int From, int Count) const
{
    // A zero or negative Count gives no rows; each row has one text per real column, read from the
    // display row's real row.
    std::vector<std::vector<std::string>> texts(static_cast<size_t>(std::max(Count, 0)));
    for (int r = 0; r < Count; ++r)
        for (int c = 0; c < FGrid.TotalColCount(); ++c)
            texts[static_cast<size_t>(r)].push_back(FGrid.AllGridCells(c, FGrid.RealRowIndex(From + r)));
    return texts;
}

// The footers' texts by real column, every column of the grid as it stands now.
std::vector<std::vector<std::string>> TLoadedFooters::FooterTexts() const
{
    std::vector<std::vector<std::string>> texts;
    for (const auto& row : FTexts) {
        // Columns not recorded stay empty; recorded columns the grid no longer has are dropped.
        texts.emplace_back(static_cast<size_t>(FGrid.TotalColCount()));
        for (const auto& [col, text] : row)
            if (col < FGrid.TotalColCount()) texts.back()[static_cast<size_t>(col)] = text;
    }
    return texts;
}

void TLoadedFooters::PutTexts(int From, const std::vector<std::vector<std::string>>& Texts,
                              const std::vector<int>& Cols)
{
    // Texts is indexed by real column, so each of its rows must be wider than the largest column
    // in Cols.
    for (size_t r = 0; r < Texts.size(); ++r)
        for (const int col : Cols)
            FGrid.SetAllGridCells(col, FGrid.RealRowIndex(From + static_cast<int>(r)), Texts[r][static_cast<size_t>(col)]);
}
