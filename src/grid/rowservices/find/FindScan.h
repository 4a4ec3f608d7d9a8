#pragma once
#include <algorithm>
#include <optional>

#include "grid/foundation/model/ColumnIndex.h"
#include "grid/foundation/model/RowIndex.h"

// A place of a find's scan, in the index spaces the scan walks: real columns or rows where it
// takes in the hidden ones, display ones where it does not.
template <typename TCol, typename TRow> struct TScanPlace {
    TCol Col;
    TRow Row;
};

// The cells a find walks, taken as one line: its area row by row or column by column, so
// that a continued search simply starts one cell after the place it stopped at. It never
// wraps around.
template <typename TCol, typename TRow> struct TFindScan {
    using TPlace = TScanPlace<TCol, TRow>;
    // The area's top left and bottom right places, both included.
    TPlace From;
    TPlace To;
    bool RowByRow;

    int Width() const { return To.Col.Index() - From.Col.Index() + 1; }
    int Height() const { return To.Row - From.Row + 1; }
    int Count() const { return Width() * Height(); }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool Contains(TPlace Place) const
    {
        return Place.Col >= From.Col && Place.Col <= To.Col && Place.Row >= From.Row && Place.Row <= To.Row;
    }
    int IndexOf(TPlace Place) const
    {
        const int col = Place.Col.Index() - From.Col.Index();
        const int row = Place.Row - From.Row;
        return RowByRow ? row * Width() + col : col * Height() + row;
    }
    TPlace CellAt(int Index) const
    {
        const int col = RowByRow ? Index % Width() : Index / Height();
        const int row = RowByRow ? Index / Width() : Index % Height();
        return {TCol(From.Col.Index() + col), From.Row + row};
    }

    // The index of the first cell at Place or after it in the walk, Count() when there is
    // none; Place may lie outside the area. With WholeLine Place stands for the start of its
    // line: its row in row-by-row order, its column otherwise.
    int IndexFrom(TPlace Place, bool WholeLine) const
    {
        const int colOffset = Place.Col.Index() - From.Col.Index();
        const int rowOffset = Place.Row - From.Row;
        const int lineLength = RowByRow ? Width() : Height();
        const int line = RowByRow ? rowOffset : colOffset;
        const int along = WholeLine ? 0 : RowByRow ? colOffset : rowOffset;
        if (line < 0 || IsEmpty()) return 0;
        return std::min(line * lineLength + std::clamp(along, 0, lineLength), Count());
    }

    // The place a search resumes after, for First to be the first cell it tests: none where
    // that is where a new search starts too.
    std::optional<TPlace> ResumePlaceFor(int First, bool Backward) const
    {
        const int before = Backward ? First + 1 : First - 1;
        if (before < 0 || before >= Count()) return std::nullopt;
        return CellAt(before);
    }
};
