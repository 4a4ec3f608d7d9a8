#pragma once
#include <string>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"
#include "grid/foundation/text/FilterExpression.h"

class TFilterData;
class TRowSpace;

// The grid's filter: the rows that fail its conditions leave the grid into the hidden row
// store, one level per pass; switching the filter off or removing a level brings the newest
// level back. It owns whether it is on, the fixed rows it found, the last narrowing text and
// the conditions read for a pass, and reaches the grid only through its row space. Its
// conditions follow their columns through every change of the real columns.
class TRowFilter {
public:
    TRowFilter(TRowSpace& Rows, TRenumberingNotice& Lines);

    // Whether the display row passes every condition, as the application then decides.
    bool Matches(TDisplRow Row);
    // One row tested alone, taken out when it fails.
    void FilterRow(TDisplRow Row);
    // One pass over the normal rows: the rows that fail leave as the newest level.
    void Apply();
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    // True when more than one level remains.
    bool RemoveLast();
    void RemoveAll();
    // The narrowing filter of typed text; AColumn -1 tests whole rows.
    void NarrowDown(const std::string& ACondition, int AColumn);
    // Takes on the state of another grid's filter, whose rows this grid takes as they stand.
    void TakeStateOf(const TRowFilter& Other);
    // Every row was replaced: no level of this filter is left.
    void Forget() { FActive = false; }

private:
    std::string ItemText(const TFilterData& Item, TDisplRow Row);
    // Brings back the rows of the newest level.
    void RestoreLevel();
    void FollowColumns(const TRenumbering& Change);

    TRowSpace& FRows;
    bool FActive = false;
    int FFixedRows = 0;
    std::string FLastCondition;
    TFilterConditionCache FConditions;
    TRenumberingNotice::TSubscription FFollowing;
};
