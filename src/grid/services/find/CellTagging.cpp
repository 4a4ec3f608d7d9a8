#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/services/find/TaggedCells.h"

// Search hits are shown by tags in the cell texts: "hi" for a highlight, "e" for a mark.

TTaggedCells& TExtStringGrid::TaggedCells()
{
    if (!FTaggedCells) FTaggedCells = std::make_shared<TTaggedCells>(FRenumbering);
    return *FTaggedCells;
}

void TExtStringGrid::TagTextInRange(const std::string& Text, const std::string& TagName,
                                    const TGridRect& Range, bool DoCase)
{
    TagTextInCells(Text, TagName, CellsOfRange(Range), DoCase);
}

void TExtStringGrid::UnTagTextInRange(const std::string& TagName, const TGridRect& Range)
{
    UnTagTextInCells(TagName, CellsOfRange(Range));
}

// A cell covered by another cell's merge shows the base cell's text: only base cells are
// tagged. Each cell tagged is recorded with its text from before.
void TExtStringGrid::TagTextInCells(const std::string& Text, const std::string& TagName,
                                    const TShownCellWalk& Cells, bool DoCase)
{
    // Tagging also writes stray angle brackets as entities; a cell without an occurrence
    // keeps its text exactly.
    const std::string opening = "<" + TagName + ">";
    const auto openings = [&](const std::string& S) {
        size_t count = 0;
        for (size_t at = S.find(opening); at != std::string::npos; at = S.find(opening, at + 1))
            ++count;
        return count;
    };
    Cells([&](TShownCell Cell) {
        if (IsMergedNonBaseCell(Cell.Col.Index(), Cell.Row.Index())) return;
        const std::string text = GridCells(Cell.Col.Index(), Cell.Row.Index());
        const std::string tagged = HtmlFindHighlight(text, Text, TagName, DoCase);
        if (openings(tagged) <= openings(text)) return;
        TaggedCells().Tag(StoredCellOf(Cell), TagName, text, tagged);
        SetCellAt(Cell, tagged);
    });
}

// Only the grid's own tags go: a cell the grid tagged gets its text from before back, a tag
// of that name the cell held of its own stays. A cell changed since the grid tagged it loses
// every tag of that name, since the grid's tags in it can no longer be told from its own.
void TExtStringGrid::UnTagTextInCells(const std::string& TagName, const TShownCellWalk& Cells)
{
    if (!FTaggedCells) return;
    Cells([&](TShownCell Cell) {
        if (IsMergedNonBaseCell(Cell.Col.Index(), Cell.Row.Index())) return;
        const std::optional<TTaggedCells::TRecord> record = FTaggedCells->Take(StoredCellOf(Cell), TagName);
        if (!record) return;
        const std::string text = GridCells(Cell.Col.Index(), Cell.Row.Index());
        const std::string untagged = text == record->Tagged ? record->Before : HtmlRemoveTag(text, TagName);
        if (untagged != text) SetCellAt(Cell, untagged);
    });
}

std::string TExtStringGrid::HilightText(bool DoCase, const std::string& S, const std::string& Text)
{
    return HtmlFindHighlight(S, Text, kHighlightTag, DoCase);
}

std::string TExtStringGrid::UnHilightText(const std::string& S) { return HtmlRemoveTag(S, kHighlightTag); }

std::string TExtStringGrid::MarkText(bool DoCase, const std::string& S, const std::string& Text)
{
    return HtmlFindHighlight(S, Text, kMarkTag, DoCase);
}

std::string TExtStringGrid::UnMarkText(const std::string& S) { return HtmlRemoveTag(S, kMarkTag); }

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

void TExtStringGrid::HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    TagTextInRange(HiText, kHighlightTag, {Col, Row, Col, Row}, DoCase);
}

void TExtStringGrid::HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    TagTextInCells(HiText, kHighlightTag, TagArea(tsColumn, Col, DoFixed, false), DoCase);
}

void TExtStringGrid::HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    TagTextInCells(HiText, kHighlightTag, TagArea(tsRow, Row, DoFixed, false), DoCase);
}

void TExtStringGrid::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    TagTextInCells(HiText, kHighlightTag, TagArea(tsGrid, -1, DoFixed, !DoFixed), DoCase);
}

void TExtStringGrid::UnHilightInCell(int Col, int Row) { UnTagTextInRange(kHighlightTag, {Col, Row, Col, Row}); }

void TExtStringGrid::UnHilightInCol(bool DoFixed, int Col)
{
    UnTagTextInCells(kHighlightTag, TagArea(tsColumn, Col, DoFixed, false));
}

void TExtStringGrid::UnHilightInRow(bool DoFixed, int Row)
{
    UnTagTextInCells(kHighlightTag, TagArea(tsRow, Row, DoFixed, true));
}

void TExtStringGrid::UnHilightInGrid(bool DoFixed) { UnTagTextInCells(kHighlightTag, TagArea(tsGrid, -1, DoFixed, true)); }

void TExtStringGrid::MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    TagTextInRange(HiText, kMarkTag, {Col, Row, Col, Row}, DoCase);
}

void TExtStringGrid::MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    TagTextInCells(HiText, kMarkTag, TagArea(tsColumn, Col, DoFixed, false), DoCase);
}

void TExtStringGrid::MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    TagTextInCells(HiText, kMarkTag, TagArea(tsRow, Row, DoFixed, false), DoCase);
}

void TExtStringGrid::MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    TagTextInCells(HiText, kMarkTag, TagArea(tsGrid, -1, DoFixed, false), DoCase);
}

void TExtStringGrid::UnMarkInCell(int Col, int Row) { UnTagTextInRange(kMarkTag, {Col, Row, Col, Row}); }

void TExtStringGrid::UnMarkInCol(bool DoFixed, int Col) { UnTagTextInCells(kMarkTag, TagArea(tsColumn, Col, DoFixed, false)); }

void TExtStringGrid::UnMarkInRow(bool DoFixed, int Row) { UnTagTextInCells(kMarkTag, TagArea(tsRow, Row, DoFixed, true)); }

void TExtStringGrid::UnMarkInGrid(bool DoFixed) { UnTagTextInCells(kMarkTag, TagArea(tsGrid, -1, DoFixed, true)); }
