#pragma once

class TGridTransCombo;
class TGridTransEdit;

// The editing of a header cell in place: the edit box and the combo laid over it (none until
// first use; the grid is their parent and frees them) and the cell they edit.
struct TFixedCellEdit {
    TGridTransEdit* Edit = nullptr;
    TGridTransCombo* Combo = nullptr;
    int Col = -1;
    int Row = -1;
};
