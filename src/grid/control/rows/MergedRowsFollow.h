#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/MergedBlockFollow.h"

class TCellPropsStore;
class TCellProperties;

// Merged blocks follow the shown rows through one change of them (rows that come, go, are
// hidden, brought back, move, swap or are sorted), as they follow the columns: a block lives
// in its cells' properties, which move with their rows, so the place each cell of a block
// had is noted before the change and the blocks are read again from it after
// (FollowMergedBlocks). The rows that come back into the grid count among themselves, by
// where they stand now: a block that went out whole, under a contracted node or a filter,
// comes back whole, and no block reaches over a row that came between its rows; a cell that
// left its block while the base row stayed comes back single. Only the first of nested
// changes follows: it sees them all. A grid that merged no cell holds no block, and its
// rows are not looked at.
class TMergedRowsFollow {
public:
    // Hands each cell's properties of the rows out of the grid, with the cell's real column,
    // to the visitor it is given.
    using TOutOfGridCells = std::function<void(const std::function<void(int Col, TCellProperties* Props)>&)>;
    // Running is the grid's mark that a change is being followed. A store without rows out
    // of the grid hands over no OutOfGrid.
    TMergedRowsFollow(const TCellPropsStore& Store, bool HasCellProps, bool& Running,
                      TOutOfGridCells OutOfGrid = {});
    ~TMergedRowsFollow();
    TMergedRowsFollow(const TMergedRowsFollow&) = delete;
    TMergedRowsFollow& operator=(const TMergedRowsFollow&) = delete;

    // The change is made: every block is read again.
    void Follow();

private:
    // The display row the cell of these properties stood in before the change, if it was in
    // a block in the grid then.
    std::optional<int> WasRowOf(const TCellProperties* Props) const;
    // The properties of a cell, as blocks count them: by real column and display row.
    TCellProperties* PropsAt(TShownCell Cell, int X = 0, int Y = 0) const;
    // Whether the cell X columns and Y rows from the base cell Base says it stands there in
    // Base's block.
    bool TakesPlace(TShownCell Base, int X, int Y) const;
    // The block of the base cell Base shrinks to the cells that take their place.
    void KeepWholeRectangle(TShownCell Base, TCellProperties& Props) const;
    // Whether the cell's base cell is a base cell whose block holds the cell.
    bool HeldByItsBase(TShownCell Cell, const TCellProperties& Props) const;
    // The cells of a block that left the grid while their base cell stayed are no longer
    // the block's: they come back single, and never join a block whose base cell comes back
    // beside them.
    void ReleaseLeftCells(const std::vector<std::vector<TFollowedCell>>& Columns, size_t StayedCells) const;

    const TCellPropsStore& FStore;
    TOutOfGridCells FOutOfGrid;
    bool* FRunning = nullptr;
    // The display row before the change of every cell that was in a block, by its
    // properties, ascending: one sort is cheaper than a hash of as many cells.
    std::vector<std::pair<const TCellProperties*, int>> FWasRow;
};
