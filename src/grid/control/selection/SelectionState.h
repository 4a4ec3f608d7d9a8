#pragma once
#include "platform/grids/Grids.h"

// What the grid remembers of its selection between calls: the row the application was last
// told of, the selection put aside while it is hidden, whether the selection changed since the
// row flags were last brought in line with it, and the selection as the last key left it.
struct TSelectionState {
    // The row OnRowChanged last reported; -1 before its first report.
    int ToldRow = -1;
    // The selection is hidden (moved to a cell outside the grid); Kept is the selection it
    // had, which comes back when it is shown again and still lies inside the grid.
    bool Hidden = false;
    TGridRect Kept{};
    // Whether Kept still stands in a grid of Cols columns and Rows rows: whole, since lines
    // taken away meanwhile may have left its far corner past the grid's end.
    bool KeptStands(int Cols, int Rows) const { return Kept.Bottom < Rows && Kept.Right < Cols; }
    // The selection rectangle changed since the row flags were last synchronised with it.
    bool Changed = false;
    // The selection as a key's move last left it: a key that leaves it otherwise announces
    // the change.
    TGridRect KeyMoved{};
};
