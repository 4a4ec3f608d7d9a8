/*
 * Remembers how many header rows the grid's own row-count changes unfixed, and fixes them again
 * once enough rows exist.
 */
#include "grid/control/structure/HeldHeaderRows.h"

#include <algorithm>
#include <utility>

#include "grid/foundation/model/RowSpace.h"

void THeldHeaderRows::CountChanged(int FixedBefore)
{
    if (FRows.FixedRows() < FixedBefore) FHeaderRows = std::max(FHeaderRows, FixedBefore);
}

void THeldHeaderRows::RowsCameIntoView()
{
    // Restores only when a normal row would remain past the header. For example, with 2 held and 3
    // rows, it sets 2 fixed rows and clears the hold.
    if (FHeaderRows > FRows.FixedRows() && FRows.RowCount() > FHeaderRows)
        FRows.SetFixedRows(std::exchange(FHeaderRows, 0));
}

bool THeldHeaderRows::HeldAsNormal(int Row) const { return Row < FHeaderRows && Row >= FRows.FixedRows(); }

int THeldHeaderRows::End() const { return std::max(FRows.FixedRows(), std::min(FHeaderRows, FRows.RowCount())); }
