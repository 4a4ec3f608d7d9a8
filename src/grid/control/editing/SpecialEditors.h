#pragma once

class TExtRichEdit;
class TGridCheckBox;
class TGridCombo;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridEditBtn;
class TGridSpin;
class TGridUnitEditBtn;

// The special editors the grid lays over a cell, none until first use: each is made once,
// given the grid as parent (which frees it) and kept hidden and disabled while idle.
struct TSpecialEditors {
    TGridCombo* Combo = nullptr;
    TGridEditBtn* Btn = nullptr;
    TGridSpin* Spin = nullptr;
    TGridUnitEditBtn* UnitBtn = nullptr;
    TGridCheckBox* Check = nullptr;
    TGridDatePicker* Date = nullptr;
    TGridDateTimePicker* DateTime = nullptr;
    TExtRichEdit* InplaceRich = nullptr;
};
