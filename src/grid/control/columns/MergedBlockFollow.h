#pragma once
#include <functional>

#include "grid/control/columns/ColumnRemap.h"
#include "grid/foundation/model/ColumnIndex.h"

class TCellProperties;

// The merged blocks of one row after a change of the real columns, once the row's cells, and
// with them their properties, have moved. A block follows its base cell, which holds its
// text: it keeps the base cell's new column and the columns of its own that follow it there
// without a gap, so that it never covers a cell of another column. A cell of the block that
// the change took elsewhere, or that lies beyond a column that came between, is a single cell
// again and shows the text it kept under the block; a block whose base column went is no
// block any more. PropsAt gives the properties of the row's cell in a real column, or
// nullptr.
void FollowMergedBlocks(const TColumnRemap& Remap, int ColCount,
                        const std::function<TCellProperties*(TRealCol)>& PropsAt);
