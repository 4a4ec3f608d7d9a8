#pragma once

class TExtStringGrid;
struct THighlightArea;

// Draws again the cells of Grid that a highlight or mark over Area stands over, where they
// are shown: one cell, a column, a row, or the whole grid.
void RedrawHighlightArea(TExtStringGrid& Grid, const THighlightArea& Area);
