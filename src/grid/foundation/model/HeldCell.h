#pragma once
#include <optional>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Renumbering.h"

// A stored cell kept beyond one call: it follows every renumbering the grid tells, and is
// let go when its row or column goes, so that it never names the cell that took its place.
class THeldCell {
public:
    void Hold(TStoredCell Cell) { FCell = Cell; }
    void Release() { FCell.reset(); }
    void Follow(const TRenumbering& Change)
    {
        if (FCell) FCell = Change.Map(*FCell);
    }
    const std::optional<TStoredCell>& Cell() const { return FCell; }

private:
    std::optional<TStoredCell> FCell;
};
