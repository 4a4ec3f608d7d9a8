#pragma once

// Holds a grid's painting back for as long as it lives, also when an error ends the work:
// for the grid itself and for the cells a file format's filter reaches (TExchangeCells).
template <class TPainted>
class TUpdateScope {
public:
    explicit TUpdateScope(TPainted& Grid) : FGrid(Grid) { FGrid.BeginUpdate(); }
    ~TUpdateScope() { FGrid.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TPainted& FGrid;
};
