/*
 * Filters the grid's body rows by the items of its filter and hides the rows that fail.
 * ApplyFilter tests every row between the fixed rows and the footers through MatchFilterRow, which
 * reads each item's text with FilterText, tests it with MatchFilterItemText and folds the results
 * with CombineFilterMatch. RestoreFilterLevel undoes one pass, and NarrowDown stacks or removes
 * passes as a typed condition grows or shrinks by one character. The cache of parsed conditions is
 * cleared before each pass.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/Filter.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/FilterExpression.h"
#include "platform/rtl/SysUtils.h"

// A filter pass takes the rows that fail out of the grid into the hidden row store, one
// level per pass; switching the filter off or removing a level brings the newest level back.

namespace {

// Folds one item's match into the running result; an operation outside AND, XOR and OR, foSHORT
// among them, makes the result this item's match alone.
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
    // A whole-row item is a case-insensitive substring test that ignores prefix, suffix and
    // method.
    if (Item.Data == fcRow) return UpperCase(Text).find(UpperCase(Item.Condition)) != std::string::npos;
    if (!Item.Prefix.empty() && Text.compare(0, Item.Prefix.size(), Item.Prefix) == 0) Text.erase(0, Item.Prefix.size());
    // The suffix is cut only where its first occurrence ends the text.
    if (!Item.Suffix.empty()) {
        const size_t at = Text.find(Item.Suffix);
        if (at != std::string::npos && at + Item.Suffix.size() == Text.size()) Text.erase(at);
    }
    // An empty condition lets every row pass.
    if (Item.Condition.empty()) return true;
    if (Item.Method == fmLiteral) return Text == Item.Condition;
    // A condition that throws while matching counts as no match, so one bad expression hides the
    // row instead of ending the pass.
    try {
        return Condition.Matches(Text);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string TExtStringGrid::FilterText(const TFilterData& Item, TDisplRow ADisplRow)
{
    const int row = ADisplRow.Index();
    std::string text;
    switch (Item.Data) {
    case fcNormal:
        return GridCells(Item.Column, row);
    case fcStripHTML:
        return StrippedCells(Item.Column, row);
    case fcCalculated:
        GetSaveCellText(Item.Column, row, text);
        return text;
    case fcRow:
        // Columns are joined with line breaks, so a condition cannot match across two cells.
        for (int c = 0; c < TotalColCount(); ++c)
            text += (c > 0 ? "\n" : "") + CellAt({TRealCol(c), ADisplRow});
        return text;
    default:
        return CellAt({TRealCol(Item.Column), ADisplRow});
    }
}

bool TExtStringGrid::MatchFilterRow(int ARow)
{
    bool result = true;
    const TFilter& filter = *Filter();
    for (int i = 0; i < filter.Count(); ++i) {
        const TFilterData& item = filter.Items(i);
        std::string text = Trim(FilterText(item, TDisplRow(ARow)));
        // Text holding the wide-text marker is decoded before it is matched.
        if (text.find("|\\") != std::string::npos) text = DecodeWideCellText(text);
        const bool match =
            MatchFilterItemText(item, FFilterConditions.For(i, item.Condition, item.CaseSensitive), std::move(text));
        result = CombineFilterMatch(item.Operation, result, match);
        // With foSHORT, the first failing item ends the test and the remaining items are skipped.
        if (item.Operation == foSHORT && !match) break;
    }
    // The handler gets the row and the combined result last.
    if (OnCustomFilter) OnCustomFilter(this, ARow, result);
    return result;
}

void TExtStringGrid::FilterRow(int ARow)
{
    FFilterConditions.Clear();
    if (!MatchFilterRow(ARow)) HideRow(RealRowIndex(ARow));
}

void TExtStringGrid::ApplyFilter()
{
    FFilterConditions.Clear();
    FFilterFixedRows = FixedRows();
    // Only body rows are tested: fixed rows and fixed footers always stay.
    const int first = FixedRows(), last = RowCount() - FixedFooters - 1;
    const int count = last - first + 1;
    std::vector<int> failing;
    failing.reserve(static_cast<size_t>(std::max(count, 0)));
    int progress = 0;
    for (int r = first; r <= last; ++r) {
        if (FilterNormalCellsOnly && (IsNode(r) || IsSummary(r))) continue;
        if (!MatchFilterRow(r)) failing.push_back(r);
        // Progress is a percentage of the range; with 10 rows it is 50 after the fifth.
        progress = static_cast<int>(Round(100.0 * (r - first + 1) / count));
        if (OnFilterProgress) OnFilterProgress(this, progress);
    }
    if (OnFilterProgress && count > 0) OnFilterProgress(this, progress);
    // Rows are hidden together after the scan, because hiding inside the loop would shift the
    // display indices still to be tested.
    HideRowList(failing);
}

void TExtStringGrid::RestoreFilterLevel()
{
    UnHideRowList();
    SetFixedRows(FFilterFixedRows);
    if (SelectionHidden()) UnHideSelection();
    // The level goes with its rows, so the next pass tags its rows as the newest level.
    if (FFilterLevel > 0) --FFilterLevel;
}

void TExtStringGrid::SetFilterActive(bool Value)
{
    if (Value != FFilterActive) {
        FFilterActive = Value;
        if (Value) {
            // Brings the focus back inside the grid when the current cell lies outside it.
            if (Row() >= RowCount() || Col() >= ColCount()) FocusCell(FixedCols(), FixedRows());
            BeginUpdate();
            ApplyFilter();
            EndUpdate();
            FSelHidden = false;
        } else {
            RestoreFilterLevel();
        }
        SetTopRow(FixedRows());
    }
    // Footer values are recalculated even when the state did not change.
    CalcFooterCells(-1);
}

bool TExtStringGrid::RemoveLastFilter()
{
    if (FFilterLevel == 0) return false;
    RestoreFilterLevel();
    CalcFooterCells(-1);
    return FFilterLevel > 1;
}

void TExtStringGrid::RemoveAllFilters()
{
    // With no level to remove, the filter's items are cleared instead.
    if (FFilterLevel == 0) {
        Filter()->Clear();
        return;
    }
    while (FFilterLevel > 0)
        RemoveLastFilter();
}

void TExtStringGrid::NarrowDown(const std::string& ACondition, int AColumn)
{
    FixedRowAlways = true;
    const auto filterOn = [&] {
        Filter()->Clear();
        TFilterData& item = Filter()->Add();
        item.Column = static_cast<int16_t>(AColumn);
        item.CaseSensitive = false;
        if (AColumn == -1) {
            item.Data = fcRow;
            item.Condition = ACondition;
        } else {
            item.Data = fcNormal;
            item.Condition = "*" + ACondition + "*";
            if (item.Condition.find(' ') != std::string::npos) item.Condition = "\"" + item.Condition + "\"";
        }
        ApplyFilter();
    };
    const int length = Length(ACondition), lastLength = Length(FLastFilter);
    // One character more than the last condition, with the same start, filters the rows left on
    // top: "ab" after "a" narrows the last pass.
    const bool longer = length == lastLength + 1 && ACondition.compare(0, FLastFilter.size(), FLastFilter) == 0;
    // One character less removes the newest level, so "a" after "ab" brings back the rows "ab"
    // hid.
    const bool shorter = length > 0 && length + 1 == lastLength && FLastFilter.compare(0, ACondition.size(), ACondition) == 0;
    if (longer) {
        filterOn();
    } else if (shorter) {
        RemoveLastFilter();
    } else {
        RemoveAllFilters();
        if (!ACondition.empty()) filterOn();
    }
    FLastFilter = ACondition;
}
