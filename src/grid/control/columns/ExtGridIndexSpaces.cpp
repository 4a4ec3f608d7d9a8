/*
 * Keeps hidden columns out of the shown grid: a real column maps to a display column, and FColumns
 * holds which real columns are hidden and the width each had. Hiding moves the shown widths one
 * place left and keeps the gone column's width in FColumns; showing reverses this. Both work
 * inside one TRowsChange and repaint once at the end. IsHiddenRow answers for rows from a sorted
 * list that the caller keeps.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"

bool TExtStringGrid::IsHiddenColumn(int ColIndex) const { return FColumns.IsHidden(TRealCol(ColIndex)); }

// The cell store keeps display rows only, so its row is the shown one; a column beyond the
// real ones maps beyond the shown ones, where there is nothing to repaint.
void TExtStringGrid::StoredCellChanged(int ARealCol, int ADisplRow)
{
    // The footer figures are recounted for any changed row except the footer row itself.
    if (!HasFooterRow() || ADisplRow != FooterRow().Index()) FloatingFooter()->Figures().CellsChanged();
    if (IsHiddenColumn(ARealCol)) return;
    // The real column becomes a display column before the base grid repaints the cell.
    TBaseGrid::StoredCellChanged(ToDisplCol(TRealCol(ARealCol)).Index(), ADisplRow);
}

void TExtStringGrid::HideColumns(int FromCol, int ToCol)
{
    const TRowsChange change(*this, false);
    for (int c = std::max(FromCol, 0); c <= std::min(ToCol, MaxHideableCol); ++c) {
        // Skips a column that is already hidden or beyond the real ones, and always leaves at
        // least one shown column.
        if (IsHiddenColumn(c) || c >= TotalColCount() || ColCount() < 2) continue;
        const int d = ToDisplCol(TRealCol(c)).Index();
        const int width = ColWidths(d);
        // Each width moves one place left from d, so every column after the hidden one keeps its
        // own width.
        for (int i = d; i <= ColCount() - 2; ++i)
            SetColWidths(i, ColWidths(i + 1));
        FColumns.Hide(TRealCol(c), width);
        // The current column moves back when it is the last one, because that display place goes
        // away.
        if (Col() == ColCount() - 1) SetCol(Col() - 1);
        SetShownColCount(ColCount() - 1);
    }
    Invalidate();
}

void TExtStringGrid::UnHideColumns(int FromCol, int ToCol)
{
    const TRowsChange change(*this, false);
    for (int c = std::max(FromCol, 0); c <= std::min(ToCol, MaxHideableCol); ++c) {
        if (!IsHiddenColumn(c)) continue;
        const int width = FColumns.Show(TRealCol(c));
        // The count grows first, so that the mapping at the next line can point past the old last
        // column.
        SetShownColCount(ColCount() + 1);
        const int d = ToDisplCol(TRealCol(c)).Index();
        for (int i = ColCount() - 1; i > d; --i)
            SetColWidths(i, ColWidths(i - 1));
        SetColWidths(d, width);
    }
    Invalidate();
}

void TExtStringGrid::UnHideColumnsAll() { UnHideColumns(0, std::min(TotalColCount(), MaxHideableCol)); }

bool TExtStringGrid::IsHiddenRow(int RowIndex, std::vector<int>& ListHidden) const
{
    // The vector is filled only while it is empty, so a caller that passes the same vector to many
    // calls sorts the hidden rows once; binary_search needs that order.
    if (ListHidden.empty()) ListHidden = FRows.Hidden().SortedIndexes();
    return std::binary_search(ListHidden.begin(), ListHidden.end(), RowIndex);
}
