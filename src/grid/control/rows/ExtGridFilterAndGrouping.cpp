#include "grid/control/ExtStringGrid.h"
#include "grid/rowservices/filter/RowFilter.h"
#include "grid/rowservices/grouping/RowGrouping.h"

// The filter and the grouping own their state (rowservices/filter/, rowservices/grouping/); the
// grid passes its members on to them.

bool TExtStringGrid::MatchFilterRow(int ARow) { return FRowFilter->Matches(TDisplRow(ARow)); }

void TExtStringGrid::FilterRow(int ARow) { FRowFilter->FilterRow(TDisplRow(ARow)); }

void TExtStringGrid::ApplyFilter() { FRowFilter->Apply(); }

bool TExtStringGrid::FilterActive() const { return FRowFilter->Active(); }

void TExtStringGrid::SetFilterActive(bool Value) { FRowFilter->SetActive(Value); }

bool TExtStringGrid::RemoveLastFilter() { return FRowFilter->RemoveLast(); }

void TExtStringGrid::RemoveAllFilters() { FRowFilter->RemoveAll(); }

void TExtStringGrid::NarrowDown(const std::string& ACondition, int AColumn)
{
    FRowFilter->NarrowDown(ACondition, AColumn);
}

// With no normal row in view, only the header rows are left, which the grid holds as normal
// ones: there is no row to group, and grouped, the captions would be taken for data.
void TExtStringGrid::Group(int ColIndex)
{
    if (FHeldHeader.HeldAsNormal(FixedRows())) return;
    FRowGrouping->Group(ColIndex);
}

void TExtStringGrid::UnGroup() { FRowGrouping->UnGroup(); }

void TExtStringGrid::SubGroup(int ColIndex) { FRowGrouping->SubGroup(ColIndex); }

void TExtStringGrid::SubUnGroup(int ColIndex) { FRowGrouping->SubUnGroup(ColIndex); }

bool TExtStringGrid::IsGrouping() const { return FRowGrouping->Grouping(); }

bool TExtStringGrid::SetAsideCellText(TRealRow ARow, const std::string& Value)
{
    return FRowGrouping->SetAsideText(ARow, Value);
}

void TExtStringGrid::SetGroupColumn(int Value)
{
    if (Value == -1)
        UnGroup();
    else if (Value > 0)
        Group(Value);
}
