#pragma once
#include <functional>

#include "grid/foundation/model/CellAddress.h"

class TExchangeCells;

// A reader whose file may leave a saved cell out (an empty cell the writer skipped) gives each
// saved cell its text only when the cells the file carries are emptied first: otherwise the
// grid's old texts stay where the file has none, and the next save writes them as the file's.
// Rows from FirstRow to the save area's last row, saved columns FirstField to LastField, each
// placed at RealColOf(field). Only the cells the grid keeps are looked at, and only those
// holding a text are emptied, so that a large grid read anew costs no pass over cells it
// never held. The cells are emptied, not loaded: the load handler sees the file's cells only.
void EmptyCarriedCells(TExchangeCells& Grid, TDisplRow FirstRow, int FirstField, int LastField,
                       const std::function<TRealCol(int Field)>& RealColOf);
