#pragma once
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "../PaintedCells.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlTextOps.h"

// A highlight colour no other part of a cell is drawn in, for the grid's HighlightColor.
constexpr TColor kDrawnHighlightColor = 0x0000C000;
// Gives a grid the test's highlight colour; the colour goes back to the default for the
// tests after, since the markup renderer keeps one pair of highlight colours per process.
class TDrawnHighlightColor {
public:
    explicit TDrawnHighlightColor(TExtStringGrid& Grid) { Grid.SetHighlightColor(kDrawnHighlightColor); }
    ~TDrawnHighlightColor() { SetHtmlHighlightColors(clHighlight, clHighlightText); }
    TDrawnHighlightColor(const TDrawnHighlightColor&) = delete;
    TDrawnHighlightColor& operator=(const TDrawnHighlightColor&) = delete;
};

// The colour of the line under a marked (error) text.
constexpr TColor kDrawnMarkColor = clRed;

// The cells in view, as display places (column, row), whose painted inside holds Color:
// the grid is painted once, as the window system would.
inline std::set<std::pair<int, int>> CellsDrawnIn(TExtStringGrid& Grid, TColor Color)
{
    TBitmap bitmap;
    bitmap.SetSize(Grid.Width(), Grid.Height());
    Grid.PaintTo(bitmap.Canvas(), 0, 0);
    std::set<std::pair<int, int>> drawn;
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c) {
            const TRect rect = Grid.CellRect(c, r);
            if (rect.Right - rect.Left < 3 || rect.Bottom - rect.Top < 3) continue;
            const std::vector<TColor> inside = CellInside(bitmap, Grid, c, r);
            if (std::find(inside.begin(), inside.end(), ColorToRGB(Color)) != inside.end())
                drawn.insert({c, r});
        }
    return drawn;
}
