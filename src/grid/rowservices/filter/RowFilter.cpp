/*
 * Tests display rows against the filter items held in the row space and hides the failing rows as
 * one level per pass, with the items kept on their columns through a renumbering subscription.
 * Apply and FilterRow clear the condition cache first; Matches then builds each item's text, trims
 * and decodes it, matches it and folds the results together. RestoreLevel brings back the newest
 * level, and SetActive, RemoveLast, RemoveAll and NarrowDown all bring rows back through it.
 */
#include "grid/rowservices/filter/RowFilter.h"

#include <algorithm>
#include <vector>

#include "grid/foundation/model/RowSpace.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/text/CellText.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Any other operation, foSHORT among them, takes the item's match alone and drops what came
// before.
bool CombineFilterMatch(TFilterOperation Operation, bool Result, bool Match)
{
    switch (Operation) {
    case foAND:
        return Result && Match;
    case foXOR:
        return Result != Match;
    case foOR:
        return Result || Match;
    default:
        return Match;
    }
}

bool MatchFilterItemText(const TFilterData& Item, const TFilterCondition& Condition, std::string Text)
{
    // A whole-row item is a case-insensitive substring test against every column's text, ignoring
    // prefix, suffix and method.
    if (Item.Data == fcRow) return UpperCase(Text).find(UpperCase(Item.Condition)) != std::string::npos;
    if (!Item.Prefix.empty() && Text.compare(0, Item.Prefix.size(), Item.Prefix) == 0) Text.erase(0, Item.Prefix.size());
    if (!Item.Suffix.empty()) {
        const size_t at = Text.find(Item.Suffix);
        // Only the suffix's first occurrence is checked, so "5%%" with suffix "%" keeps both
        // signs.
        if (at != std::string::npos && at + Item.Suffix.size() == Text.size()) Text.erase(at);
    }
    // An empty condition passes every text; a literal one must equal the text exactly, case
    // included; a condition that throws counts as a failure.
    if (Item.Condition.empty()) return true;
    if (Item.Method == fmLiteral) return Text == Item.Condition;
    try {
        return Condition.Matches(Text);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Column changes arrive from the renumbering notice for as long as FFollowing holds the
// subscription.
TRowFilter::TRowFilter(TRowSpace& Rows, TRenumberingNotice& Lines)
    : FRows(Rows), FFollowing(Lines.Listen([this](const TRenumbering& Change) { FollowColumns(Change); }))
{
}

// A lower column count leaves the conditions past it as they were: they name the same
// columns when the count grows again, as they always have.
void TRowFilter::FollowColumns(const TRenumbering& Change)
{
    if (!Change.ChangesColumns()) return;
    TFilter& filter = FRows.FilterSettings();
    // A set-aside or put-back column is handled by its index; a cut leaves the items as they are;
    // any other column change maps each item's column through row 0, giving nullopt for a column
    // that no longer maps.
    if (const auto col = Change.ColumnSetAside()) return filter.SetColumnAside(col->Index());
    if (const auto col = Change.ColumnPutBack()) return filter.PutColumnBack(col->Index());
    if (Change.Cuts()) return;
    filter.FollowColumns([&Change](int Col) -> std::optional<int> {
        const std::optional<TStoredCell> now = Change.Map({TRealCol(Col), TRealRow(0)});
        if (!now) return std::nullopt;
        return now->Col.Index();
    });
}

std::string TRowFilter::ItemText(const TFilterData& Item, TDisplRow Row)
{
    const TShownCell cell{TRealCol(Item.Column), Row};
    std::string text;
    switch (Item.Data) {
    case fcNormal:
        return FRows.StoredText(cell);
    case fcStripHTML:
        return FRows.StrippedText(cell);
    case fcCalculated:
        return FRows.SavedText(cell);
    case fcRow:
        // Real columns from 0 to TotalColCount, joined by newlines.
        for (int c = 0; c < FRows.TotalColCount(); ++c)
            text += (c > 0 ? "\n" : "") + FRows.CellText({TRealCol(c), Row});
        return text;
    default:
        return FRows.CellText(cell);
    }
}

bool TRowFilter::Matches(TDisplRow Row)
{
    bool result = true;
    const TFilter& filter = FRows.FilterSettings();
    for (int i = 0; i < filter.Count(); ++i) {
        const TFilterData& item = filter.Items(i);
        // An item whose column is set aside neither passes nor fails the row.
        if (item.ColumnAside()) continue;
        std::string text = Trim(ItemText(item, Row));
        // Any text containing the prefix goes to the decoder, which changes only text that starts
        // with it.
        if (text.find("|\\") != std::string::npos) text = DecodeWideCellText(text);
        const bool match = MatchFilterItemText(item, FConditions.For(i, item.Condition, item.CaseSensitive), std::move(text));
        // With foAND on every item the row passes only if all items match; with foSHORT a failing
        // item ends the walk at once with false.
        result = CombineFilterMatch(item.Operation, result, match);
        if (item.Operation == foSHORT && !match) break;
    }
    FRows.CustomFilter(Row.Index(), result);
    return result;
}

void TRowFilter::FilterRow(TDisplRow Row)
{
    // Both FilterRow and Apply empty the cache, so a pass does not reuse conditions cached before
    // it.
    FConditions.Clear();
    if (!FRows.MatchesFilter(Row.Index())) FRows.HideFilteredRows({Row.Index()});
}

void TRowFilter::Apply()
{
    FConditions.Clear();
    // Recorded so that RestoreLevel can set the fixed rows back once the level is shown again.
    FFixedRows = FRows.FixedRows();
    // Only rows between the fixed header rows and the fixed footers are walked; if there are none,
    // count is 0 or less and no progress is reported.
    const int first = FRows.FixedRows(), last = FRows.RowCount() - FRows.FixedFooters() - 1;
    const int count = last - first + 1;
    std::vector<int> failing;
    failing.reserve(static_cast<size_t>(std::max(count, 0)));
    int progress = 0;
    for (int r = first; r <= last; ++r) {
        if (FRows.FiltersNormalRowsOnly() && (FRows.IsNode(r) || FRows.IsSummary(r))) continue;
        if (!FRows.MatchesFilter(r)) failing.push_back(r);
        // Progress is the share of the range passed: for rows 1 to 10, row 5 gives round(100*5/10)
        // = 50. Skipped rows report nothing.
        progress = static_cast<int>(Round(100.0 * (r - first + 1) / count));
        FRows.FilterProgress(progress);
    }
    if (count > 0) FRows.FilterProgress(progress);
    // Failing rows are collected first and hidden in one call, so the walk's indices stay those of
    // the rows as they were before the pass.
    FRows.HideFilteredRows(failing);
}

void TRowFilter::RestoreLevel()
{
    FRows.ShowNewestFilterLevel();
    FRows.SetFixedRows(FFixedRows);
    FRows.ShowHiddenSelection();
    // The level goes with its rows, so the next pass tags its rows as the newest level.
    if (FRows.FilterLevel() > 0) FRows.SetFilterLevel(FRows.FilterLevel() - 1);
}

void TRowFilter::SetActive(bool Value)
{
    if (Value != FActive) {
        FActive = Value;
        if (Value) {
            // A cursor outside the grid is moved to the first non-fixed cell before filtering.
            if (FRows.Row() >= FRows.RowCount() || FRows.Col() >= FRows.ColCount())
                FRows.FocusCell(FRows.FixedCols(), FRows.FixedRows());
            FRows.BeginUpdate();
            Apply();
            FRows.EndUpdate();
            FRows.SelectionShownAfterFilter();
        } else {
            RestoreLevel();
        }
        // The top row is reset on every switch, while FiguresChanged is called even when Value
        // matches the current state.
        FRows.SetTopRow(FRows.FixedRows());
    }
    FRows.FiguresChanged();
}

bool TRowFilter::RemoveLast()
{
    if (FRows.FilterLevel() == 0) return false;
    RestoreLevel();
    FRows.FiguresChanged();
    // With three levels, one restore leaves two and returns true; with two, it leaves one and
    // returns false.
    return FRows.FilterLevel() > 1;
}

void TRowFilter::RemoveAll()
{
    // With no level, the items are cleared; with levels, the rows come back and the items stay.
    if (FRows.FilterLevel() == 0) {
        FRows.FilterSettings().Clear();
        return;
    }
    // RestoreLevel lowers the level by one each round, so the loop ends at zero.
    while (FRows.FilterLevel() > 0)
        RemoveLast();
}

void TRowFilter::NarrowDown(const std::string& ACondition, int AColumn)
{
    FRows.KeepFixedRowsShown();
    const auto filterOn = [&] {
        TFilter& filter = FRows.FilterSettings();
        filter.Clear();
        TFilterData& item = filter.Add();
        item.Column = static_cast<int16_t>(AColumn);
        item.CaseSensitive = false;
        if (AColumn == -1) {
            item.Data = fcRow;
            item.Condition = ACondition;
        } else {
            item.Data = fcNormal;
            // The text is wrapped in wildcards and quoted if it holds a space: "a b" becomes "\"*a
            // b*\"".
            item.Condition = "*" + ACondition + "*";
            if (item.Condition.find(' ') != std::string::npos) item.Condition = "\"" + item.Condition + "\"";
        }
        Apply();
    };
    const int length = Length(ACondition), lastLength = Length(FLastCondition);
    // After "ab", typing "abc" adds a level over the rows already narrowed, and "a" removes the
    // "ab" level. Anything else, including "" after "a", removes every level and filters afresh
    // when the text is not empty.
    const bool longer = length == lastLength + 1 && ACondition.compare(0, FLastCondition.size(), FLastCondition) == 0;
    const bool shorter =
        length > 0 && length + 1 == lastLength && FLastCondition.compare(0, ACondition.size(), ACondition) == 0;
    if (longer) {
        filterOn();
    } else if (shorter) {
        RemoveLast();
    } else {
        RemoveAll();
        if (!ACondition.empty()) filterOn();
    }
    FLastCondition = ACondition;
}

void TRowFilter::TakeStateOf(const TRowFilter& Other)
{
    // Only the switch state and fixed rows are taken; the last narrowing text and the cached
    // conditions stay this filter's own.
    FActive = Other.FActive;
    FFixedRows = Other.FFixedRows;
}
