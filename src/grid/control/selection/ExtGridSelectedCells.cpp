// The selection and the areas of the many-cell operations, walked as shown cells: the
// selection counts shown columns, the cells are kept by real column, and the crossing is
// made here once.
#include <algorithm>
#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"

// Clamps the area to the shown columns and rows, then visits row by row, each row's columns left
// to right. With HiddenCols the column span widens to the real columns lying between the shown
// neighbours of the area's edges, so hidden columns inside it are visited too.
void TExtStringGrid::ForEachShownCell(const TSelectedRect& Area, bool HiddenCols, const TShownCellVisit& Visit) const
{
    const int left = std::max(Area.From.Col.Index(), 0);
    const int right = std::min(Area.To.Col.Index(), ColCount() - 1);
    if (right < left) return;
    std::vector<TRealCol> cols;
    if (HiddenCols) {
        // Hidden columns keep their real places between the shown ones around them.
        const int firstReal = left == 0 ? 0 : ToRealCol(TDisplCol(left - 1)).Index() + 1;
        const int lastReal = right == ColCount() - 1 ? TotalColCount() - 1 : ToRealCol(TDisplCol(right + 1)).Index() - 1;
        for (int c = firstReal; c <= lastReal; ++c) cols.emplace_back(c);
    } else {
        for (int c = left; c <= right; ++c) cols.push_back(ToRealCol(TDisplCol(c)));
    }
    const int bottom = std::min(Area.To.Row.Index(), RowCount() - 1);
    for (int r = std::max(Area.From.Row.Index(), 0); r <= bottom; ++r)
        for (const TRealCol col : cols) Visit(TShownCell{col, TDisplRow(r)});
}

// Orders the corners so From is the top-left even when the selection was dragged up or left.
TSelectedRect TExtStringGrid::SelectedRect() const
{
    const TGridRect s = Selection();
    return DisplayArea(TGridRect{std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right),
                                 std::max(s.Top, s.Bottom)});
}

// Takes the numbers as display places as they stand, without mapping or clamping.
TSelectedRect TExtStringGrid::DisplayArea(const TGridRect& Area)
{
    return {{TDisplCol(Area.Left), TDisplRow(Area.Top)}, {TDisplCol(Area.Right), TDisplRow(Area.Bottom)}};
}

void TExtStringGrid::ForEachSelectedCell(TDisplCol RowColsFrom, TDisplCol RowColsTo, bool HiddenCols,
                                         const TShownCellVisit& Visit) const
{
    // Each selected row from the fixed rows down contributes its cells between RowColsFrom and
    // RowColsTo. Its flag is read through RowFlagIndex, since the selection may count real rows.
    if (MouseActions()->DisjunctRowSelect()) {
        for (int r = FixedRows(); r < RowCount(); ++r)
            if (RowSelect(RowFlagIndex(TDisplRow(r))))
                ForEachShownCell({{RowColsFrom, TDisplRow(r)}, {RowColsTo, TDisplRow(r)}}, HiddenCols, Visit);
    } else if (MouseActions()->DisjunctColSelect()) {
        // A selected column is walked over its whole height, fixed rows included, and never takes
        // in hidden columns.
        for (int c = FixedCols(); c < ColCount(); ++c)
            if (ColSelect(c))
                ForEachShownCell({{TDisplCol(c), TDisplRow(0)}, {TDisplCol(c), TDisplRow(RowCount() - 1)}}, false, Visit);
    } else {
        ForEachShownCell(SelectedRect(), false, Visit);
    }
}

// Walks the non-fixed columns right to left, so the result comes in descending display order.
// Picked false gives the columns outside the selection.
std::vector<TRealCol> TExtStringGrid::SelectedRealCols(bool Picked) const
{
    const TSelectedRect sel = SelectedRect();
    const bool disjunct = MouseActions()->DisjunctColSelect();
    std::vector<TRealCol> cols;
    for (int c = ColCount() - 1; c >= FixedCols(); --c) {
        const bool picked = disjunct ? ColSelect(c) : TDisplCol(c) >= sel.From.Col && TDisplCol(c) <= sel.To.Col;
        if (picked == Picked) cols.push_back(ToRealCol(TDisplCol(c)));
    }
    return cols;
}

// The walk keeps a pointer to the grid and a copy of the area, so it must not outlive the grid.
TExtStringGrid::TShownCellWalk TExtStringGrid::ShownCellsOf(const TSelectedRect& Area, bool HiddenCols) const
{
    return [this, Area, HiddenCols](const TShownCellVisit& Visit) { ForEachShownCell(Area, HiddenCols, Visit); };
}

// The range's numbers serve directly as real columns and display rows, without mapping or
// clamping.
TExtStringGrid::TShownCellWalk TExtStringGrid::CellsOfRange(const TGridRect& Range)
{
    return [Range](const TShownCellVisit& Visit) {
        for (int r = Range.Top; r <= Range.Bottom; ++r)
            for (int c = Range.Left; c <= Range.Right; ++c) Visit(TShownCell{TRealCol(c), TDisplRow(r)});
    };
}

TExtStringGrid::TShownCellWalk TExtStringGrid::InNormalRows(TShownCellWalk Cells) const
{
    return [this, Cells = std::move(Cells)](const TShownCellVisit& Visit) {
        Cells([&](TShownCell Cell) {
            if (IsNormalRow(Cell.Row)) Visit(Cell);
        });
    };
}

// Fixed rows, footers and right fixed columns are left out unless DoFixed. A column tag walks real
// column Index as given, while a row or whole-grid tag goes through ShownCellsOf.
TExtStringGrid::TShownCellWalk TExtStringGrid::TagArea(TTagScope Scope, int Index, bool DoFixed, bool PlusHidden) const
{
    const TDisplRow top(DoFixed ? 0 : FixedRows());
    const TDisplRow bottom(RowCount() - 1 - (DoFixed ? 0 : FixedFooters));
    if (Scope == tsColumn)
        return [Index, top, bottom](const TShownCellVisit& Visit) {
            for (TDisplRow r = top; r <= bottom; r = r + 1) Visit(TShownCell{TRealCol(Index), r});
        };
    TSelectedRect area{{TDisplCol(DoFixed ? 0 : FixedCols()), top},
                       {TDisplCol(ColCount() - 1 - (DoFixed ? 0 : FixedRightCols)), bottom}};
    if (Scope == tsRow) area.From.Row = area.To.Row = TDisplRow(Index);
    return ShownCellsOf(area, PlusHidden);
}

// Places outside the shown grid, including fixed-free negatives, give no cell.
std::optional<TStoredCell> TExtStringGrid::PickableCellAt(TSelectedCell Place) const
{
    if (Place.Col.Index() < 0 || Place.Col.Index() >= ColCount() || Place.Row.Index() < 0 ||
        Place.Row.Index() >= RowCount())
        return std::nullopt;
    return TStoredCell{ToRealCol(Place.Col), DisplToRealRow(Place.Row)};
}

// Picked cells whose row or column is hidden are skipped; the rest keep the picked list's order.
std::vector<TSelectedCell> TExtStringGrid::ShownPickedCells() const
{
    std::vector<TSelectedCell> shown;
    for (const TStoredCell cell : FPickedCells.Cells())
        if (!FRows.IsHidden(cell.Row) && !FColumns.IsHidden(cell.Col))
            shown.push_back({ToDisplCol(cell.Col), RealToDisplRow(cell.Row)});
    return shown;
}
