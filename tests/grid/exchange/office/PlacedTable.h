#pragma once
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/office/CellTable.h"

// A table whose lines stood at the given places of the sheet (0: a line it did not hold),
// which held HeldRows and HeldCols lines from the first; the references to its rows name
// RowNames, by default their places (no sort moved them).
class TPlacedTable : public TCellTable {
public:
    TPlacedTable(std::vector<int> RowPlaces, int HeldRows, std::vector<int> ColPlaces, int HeldCols,
                 std::vector<int> RowNames = {})
        : FRowPlaces(std::move(RowPlaces)), FColPlaces(std::move(ColPlaces)),
          FRowNames(RowNames.empty() ? FRowPlaces : std::move(RowNames)), FHeldRows(HeldRows),
          FHeldCols(HeldCols)
    {
    }
    int ColCount() const override { return static_cast<int>(FColPlaces.size()); }
    int RowCount() const override { return static_cast<int>(FRowPlaces.size()); }
    std::string Cell(int, int) const override { return ""; }
    bool KnowsPlaces() const override { return true; }
    int RowPlace(int ARow) const override { return FRowPlaces[static_cast<size_t>(ARow)]; }
    int ColPlace(int ACol) const override { return FColPlaces[static_cast<size_t>(ACol)]; }
    int RowNamed(int ARow) const override { return FRowNames[static_cast<size_t>(ARow)]; }
    int HeldRowCount() const override { return FHeldRows; }
    int HeldColCount() const override { return FHeldCols; }

private:
    std::vector<int> FRowPlaces, FColPlaces, FRowNames;
    int FHeldRows, FHeldCols;
};
