#pragma once

class TExtStringGrid;

// Return belongs to the cells of an editing grid: it opens and ends a cell's edit and, with
// the jump option, moves on to the next cell. The window's default button takes Return only
// from the window's other controls.
void Keep_Return_For_Cells(TExtStringGrid& Grid);
