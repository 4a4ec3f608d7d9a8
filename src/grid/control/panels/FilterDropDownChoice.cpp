/*
 * Turns a choice in a column's filter drop-down into filter conditions. FilterListSelect sets or
 * removes one column's condition for a single chosen entry; FilterCheckListDone rebuilds the whole
 * filter from the checked entries, joined with OR. Both read the column's entries again through
 * GetColumnFilter, and with AutoFilterUpdate they switch filtering off before changing the filter.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/panels/FilterDropLists.h"
#include "grid/foundation/settings/Filter.h"
#include "platform/rtl/Classes.h"

// A choice in a column's filter drop-down becomes that column's filter condition. An entry
// is a plain value or "friendly name=condition".

namespace {

struct TFilterDropDownEntry {
    std::string FriendlyName;
    std::string Condition;
};

TFilterDropDownEntry SplitFilterDropDownEntry(const std::string& Entry, const std::string& ClearEntry)
{
    const size_t at = Entry.find('=');
    // Example: "Big=>100" gives name "Big" and condition ">100"; "Red" gives "Red" for both.
    TFilterDropDownEntry entry{Entry.substr(0, at), at == std::string::npos ? Entry : Entry.substr(at + 1)};
    // The clear entry yields an empty condition, which removes the column's filter.
    if (entry.Condition == ClearEntry) entry.Condition.clear();
    return entry;
}

} // namespace

void TExtStringGrid::FilterListSelect(int ItemIndex)
{
    if (CanFocus()) SetFocus();
    const int col = FilterCol;
    // FilterCol is cleared first, so the list counts as closed even on an early return.
    FilterCol = -1;
    if (col < 0 || col >= TotalColCount()) return;
    GetColumnFilter(col);
    if (ItemIndex < 0 || ItemIndex >= FilterEntries()->Count()) return;
    TFilterDropDownEntry entry = SplitFilterDropDownEntry(FilterEntries()->Strings(ItemIndex), FilterDropDownClear);
    if (AutoFilterUpdate) SetFilterActive(false);
    if (OnFilterSelect) OnFilterSelect(this, col, ItemIndex, entry.FriendlyName, entry.Condition);
    if (entry.Condition.empty())
        Filter()->RemoveColumnFilter(col);
    else
        Filter()->ColumnFilter(col).Condition = entry.Condition;
    if (!AutoFilterUpdate) return;
    FixedRowAlways = true;
    SetFilterActive(true);
    // After filtering, the current row moves to the first body row when any rows remain.
    if (RowCount() > FixedRows()) SetRow(FixedRows());
    DoFilterDone();
}

void TExtStringGrid::FilterCheckListDone(const std::vector<bool>& Checked)
{
    const int col = FilterCol;
    if (col < 0 || col >= TotalColCount()) return;
    GetColumnFilter(col);
    if (AutoFilterUpdate) SetFilterActive(false);
    // The whole filter is cleared, not only this column's items.
    Filter()->Clear();
    const int count = std::min(FilterEntries()->Count(), static_cast<int>(Checked.size()));
    for (int i = 0; i < count; ++i) {
        if (!Checked[static_cast<size_t>(i)]) continue;
        TFilterDropDownEntry entry = SplitFilterDropDownEntry(FilterEntries()->Strings(i), FilterDropDownClear);
        if (OnFilterCheck) OnFilterCheck(this, col, i, entry.FriendlyName, entry.Condition, Checked);
        const bool first = Filter()->Count() == 0;
        TFilterData& item = Filter()->Add();
        item.Column = static_cast<int16_t>(col);
        item.Condition = entry.Condition;
        // The first item has no operation and later ones OR, so a row matching any checked value
        // passes.
        item.Operation = first ? foNONE : foOR;
    }
    // Filtering is switched on here whatever AutoFilterUpdate is, unlike the single choice.
    SetFilterActive(true);
    FDropCheckList->Invalidate();
}
