#pragma once
#include <climits>
#include <optional>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"

// One change of the stored rows or of the real columns, told as where each line of that
// axis stands after it: a line that came, went, moved or swapped renumbers the lines
// around it, and a sort reorders the rows. Whoever keeps a cell beyond one call follows it through every change, the
// way a model's persistent indexes follow their rows, and lets it go once it is gone.
class TRenumbering {
public:
    // Count lines opened at At: the lines from At on move on by Count.
    static TRenumbering Inserted(TRealRow At, int Count) { return {TAxis::Rows, TKind::Insert, At.Index(), Count}; }
    static TRenumbering Inserted(TRealCol At, int Count) { return {TAxis::Cols, TKind::Insert, At.Index(), Count}; }
    // One row opened before each of Before (ascending, a row may come more than once): every
    // row moves on by the number of rows opened before it.
    static TRenumbering Inserted(const std::vector<TRealRow>& Before);
    // The rows Rows (ascending) are gone; the rows after them close up.
    static TRenumbering Removed(const std::vector<TRealRow>& Rows);
    // The Count columns from At on are gone; the columns after them close up.
    static TRenumbering Removed(TRealCol At, int Count);
    // The Count lines from From now stand from To; the lines they pass shift the other way.
    static TRenumbering Moved(TRealRow From, int Count, TRealRow To);
    static TRenumbering Moved(TRealCol From, TRealCol To);
    static TRenumbering Swapped(TRealRow A, TRealRow B) { return {TAxis::Rows, TKind::Swap, A.Index(), B.Index()}; }
    static TRenumbering Swapped(TRealCol A, TRealCol B) { return {TAxis::Cols, TKind::Swap, A.Index(), B.Index()}; }
    // The rows change places among themselves: row r now stands at NewRowOfOld[r], which
    // holds each of its indexes once; the rows past its end stay.
    static TRenumbering Reordered(std::vector<int> NewRowOfOld);
    // This change of rows, made to the cells of the columns First..Last alone: the other
    // columns' cells stay in their rows, as when a sort moves the cells of one column.
    TRenumbering InColumns(TRealCol First, TRealCol Last) &&;
    // The lines from End on are gone; End 0 takes every line of the axis.
    static TRenumbering CutFrom(TRealRow End) { return {TAxis::Rows, TKind::Cut, End.Index(), 0}; }
    static TRenumbering CutFrom(TRealCol End) { return {TAxis::Cols, TKind::Cut, End.Index(), 0}; }
    // The column Col is about to leave the grid for a while (the grouping takes it out) and
    // will be put back: its removal follows. This change moves no cell; a keeper of cells may
    // keep those of the column aside for when it comes back, and go on following their rows.
    static TRenumbering SetAside(TRealCol Col) { return {TAxis::Cols, TKind::Aside, Col.Index(), 0}; }
    // The column set aside came back in at Col, just opened there.
    static TRenumbering PutBack(TRealCol Col) { return {TAxis::Cols, TKind::Back, Col.Index(), 0}; }
    std::optional<TRealCol> ColumnSetAside() const
    {
        return FKind == TKind::Aside ? std::optional<TRealCol>(TRealCol(FA)) : std::nullopt;
    }
    std::optional<TRealCol> ColumnPutBack() const
    {
        return FKind == TKind::Back ? std::optional<TRealCol>(TRealCol(FA)) : std::nullopt;
    }

    bool ChangesColumns() const { return FAxis == TAxis::Cols; }
    // Whether the rows change places among themselves, as a sort reorders them.
    bool Reorders() const { return FKind == TKind::Reorder; }
    // Whether the change only ends its axis at a line: a lower count.
    bool Cuts() const { return FKind == TKind::Cut; }
    // Where Cell stands after the change, or nothing when its row or column is gone.
    std::optional<TStoredCell> Map(TStoredCell Cell) const;
    // Where a row taken as a whole stands after the change, or nothing when it is gone: a
    // change of columns leaves it, and a reorder of some columns' cells moves it as it
    // moves those cells.
    std::optional<TRealRow> MapRow(TRealRow Row) const;
    // Where a row taken as a place to come back before stands after the change: the row
    // itself, or, when it went, the next row that stayed, which took its place; -1 when no
    // row after it stayed.
    TRealRow PlaceOfRow(TRealRow Row) const;
    // Whether every cell up to Last, in its row and in its column, stays where it is: rows
    // or columns opened past the end leave a holder of cells before them nothing to follow.
    bool Keeps(TStoredCell Last) const;
    // Moves the values a list keeps by stored row, one for each row's cell in Col, to where
    // the change takes that cell: a row opened holds 0, a row gone takes its value along,
    // and the rows past the list's end hold 0 before and after.
    void FollowRowValues(std::vector<int>& Values, TRealCol Col) const;

private:
    enum class TAxis { Rows, Cols };
    enum class TKind { Insert, InsertBefore, Remove, Move, Swap, Cut, Reorder, Aside, Back };
    TRenumbering(TAxis Axis, TKind Kind, int A, int B, int C = 0) : FAxis(Axis), FKind(Kind), FA(A), FB(B), FC(C) {}
    // Where Line of the changed axis stands after the change; -1 when it is gone.
    int MapLine(int Line) const;
    // The first line of the changed axis that the change may move or take away.
    int FirstChangedLine() const;

    TAxis FAxis;
    TKind FKind;
    // Insert: at, count. Move: from, count, to. Swap: the two lines. Cut: the first line gone.
    // Aside, Back: the column.
    int FA;
    int FB;
    int FC;
    // Remove: the lines gone, ascending. InsertBefore: the lines opened before, ascending.
    // Reorder: where each line now stands.
    std::vector<int> FLines;
    // A change of rows moves the cells of these columns only.
    int FFirstCol = 0;
    int FLastCol = INT_MAX;
};

// The one notice through which the row and column spaces tell every renumbering, and
// whoever keeps a cell hears it.
class TRenumberingNotice : public TNotice<const TRenumbering&> {};
