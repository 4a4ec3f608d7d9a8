#include "grid/rowservices/find/GridFind.h"

// Highlights and marks stand in the find's own record and are drawn from there. The tags
// of these names were once written into the cell texts; they no longer are: the text is the
// user's, and every save, copy, paste, sort and filter would see tags kept in it. What the
// user sees stays the same: the painter encloses the occurrences in the same tags.

void TGridFind::TagTextInRange(const std::string& Text, const std::string& TagName, const TGridRect& Range,
                               bool DoCase)
{
    // A cell covered by another cell's merge shows the base cell's text: only base cells
    // take the highlight.
    FCells.CellsOfRange(Range)([&](TShownCell Cell) {
        if (Cell.Row.Index() < 0 || Cell.Row.Index() >= FCells.RowCount() || FCells.IsMergedNonBaseCell(Cell))
            return;
        FHighlights.Add(TagName, {THighlightArea::OneCell, Cell.Col, FCells.ToRealRow(Cell.Row), true}, Text,
                        DoCase);
    });
}

void TGridFind::UnTagTextInRange(const std::string& TagName, const TGridRect& Range)
{
    FCells.CellsOfRange(Range)([&](TShownCell Cell) {
        if (Cell.Row.Index() < 0 || Cell.Row.Index() >= FCells.RowCount()) return;
        FHighlights.Remove(TagName, {THighlightArea::OneCell, Cell.Col, FCells.ToRealRow(Cell.Row), true});
    });
}

// A row is named by its display index and kept by its stored row, which it follows.
std::optional<THighlightArea> TGridFind::AreaOf(TTagScope Scope, int Index, bool DoFixed) const
{
    switch (Scope) {
    case tsColumn:
        return THighlightArea{THighlightArea::OneColumn, TRealCol(Index), TRealRow(0), DoFixed};
    case tsRow:
        if (Index < 0 || Index >= FCells.RowCount()) return std::nullopt;
        return THighlightArea{THighlightArea::OneRow, TRealCol(0), FCells.ToRealRow(TDisplRow(Index)),
                              DoFixed};
    case tsGrid:
        return THighlightArea{THighlightArea::WholeGrid, TRealCol(0), TRealRow(0), DoFixed};
    }
    return std::nullopt;
}

void TGridFind::TagInArea(const std::string& Text, const std::string& TagName, TTagScope Scope, int Index,
                          bool DoFixed, bool DoCase)
{
    if (const std::optional<THighlightArea> area = AreaOf(Scope, Index, DoFixed))
        FHighlights.Add(TagName, *area, Text, DoCase);
}

void TGridFind::UnTagInArea(const std::string& TagName, TTagScope Scope, int Index, bool DoFixed)
{
    if (const std::optional<THighlightArea> area = AreaOf(Scope, Index, DoFixed))
        FHighlights.Remove(TagName, *area);
}
