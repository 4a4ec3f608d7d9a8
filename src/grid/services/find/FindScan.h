#pragma once
#include <algorithm>

#include "platform/grids/Grids.h"
#include "platform/ui/Types.h"

// The cells a find walks, taken as one line: its area row by row or column by column, so
// that a continued search simply starts one cell after the place it stopped at. It never
// wraps around.
struct TFindScan {
    TGridRect Area;
    bool RowByRow;

    int Width() const { return Area.Right - Area.Left + 1; }
    int Height() const { return Area.Bottom - Area.Top + 1; }
    int Count() const { return Width() * Height(); }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool Contains(TPoint Cell) const
    {
        return Cell.X >= Area.Left && Cell.X <= Area.Right && Cell.Y >= Area.Top && Cell.Y <= Area.Bottom;
    }
    int IndexOf(TPoint Cell) const
    {
        return RowByRow ? (Cell.Y - Area.Top) * Width() + Cell.X - Area.Left
                        : (Cell.X - Area.Left) * Height() + Cell.Y - Area.Top;
    }
    TPoint CellAt(int Index) const
    {
        return RowByRow ? TPoint{Area.Left + Index % Width(), Area.Top + Index / Width()}
                        : TPoint{Area.Left + Index / Height(), Area.Top + Index % Height()};
    }

    // The index of the first cell at Place or after it in the walk, Count() when there is
    // none; Place may lie outside the area. With WholeLine Place stands for the start of its
    // line: its row in row-by-row order, its column otherwise.
    int IndexFrom(TPoint Place, bool WholeLine) const
    {
        const int lineLength = RowByRow ? Width() : Height();
        const int line = RowByRow ? Place.Y - Area.Top : Place.X - Area.Left;
        const int along = WholeLine ? 0 : RowByRow ? Place.X - Area.Left : Place.Y - Area.Top;
        if (line < 0 || IsEmpty()) return 0;
        return std::min(line * lineLength + std::clamp(along, 0, lineLength), Count());
    }

    // The place a search resumes after, for First to be the first cell it tests: (-1, -1)
    // where that is where a new search starts too.
    TPoint ResumePlaceFor(int First, bool Backward) const
    {
        const int before = Backward ? First + 1 : First - 1;
        return before >= 0 && before < Count() ? CellAt(before) : TPoint{-1, -1};
    }
};
