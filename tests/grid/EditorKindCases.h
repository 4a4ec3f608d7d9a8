#pragma once
#include <vector>

#include "grid/foundation/model/GridEnums.h"

// An editor kind a table of cases opens on a cell.
struct TEditorKindCase {
    const char* Name;
    TEditorType Kind;
    // Without goTabs, Tab is a character of the editor's document, no way out.
    bool TakesTab = false;
};

// The editors a user types a value into, one of each family: the kinds a test of the ways an
// edit goes on or ends runs over (the combos take the typed value from the items it adds).
inline std::vector<TEditorKindCase> TypedEditorKinds()
{
    return {
        {"text editor", edNormal},
        {"spin editor", edSpinEdit},
        {"edit with button", edEditBtn},
        {"editable combo", edComboEdit},
        {"list combo", edComboList},
        {"unit edit button", edUnitEditBtn},
        {"calculator drop-down", edCalculatorDropDown},
        {"memo drop-down", edMemoDropDown},
        {"rich edit", edRichEdit, true},
    };
}
