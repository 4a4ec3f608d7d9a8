#pragma once
#include <vector>

#include "BenchTable.h"

// Whole rows dragged from one grid into another, a tenth of the source's rows from its
// middle onto the target's middle, and each grid's Ctrl+Z of its side, beside the same work
// done as an inserting paste of the same lines into the target and a removal of the same rows
// from the source. Both grids are shown on one form with an undo history each; each round
// starts from the same two tables.
//
// The move's side times three figures: the move, the target's undo, the source's undo.
std::vector<TRuns> RowsMovedBetweenGrids(int Rows, int Rounds);
// The peer's side times one: the paste and the removal together.
std::vector<TRuns> RowsPastedAndRemoved(int Rows, int Rounds);

// Whole rows dragged within one grid over other rows, a tenth of its rows from its middle
// dropped a few rows below, which they are written over, the source's rows taken out; the
// grid shown with an undo history. The drag's side times two figures: the move and its undo.
std::vector<TRuns> RowsDraggedWithinGrid(int Rows, int Rounds);
// The peer's side times one: the same lines pasted over the same rows, and the moved rows
// removed.
std::vector<TRuns> RowsPastedOverAndRemoved(int Rows, int Rounds);
