// The grid's find, tag and search bar members, kept by the find (rowservices/find/GridFind.h).
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/rowservices/find/GridFind.h"

// Searching is left wholly to the find object; the result is the point it returns.
TPoint TExtStringGrid::Find(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    return FFind->Find(StartCell, s, FindParams);
}

// As Find, but through the find's wide search with the same start cell and parameters.
TPoint TExtStringGrid::FindWide(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    return FFind->FindWide(StartCell, s, FindParams);
}

TPoint TExtStringGrid::FindFirst(const std::string& s, TFindParameters FindParams) { return FFind->FindFirst(s, FindParams); }

// FindNext passes no text or parameters, so what it looks for is up to the find object.
TPoint TExtStringGrid::FindNext() { return FFind->FindNext(); }

// One action however many cells it changes: the footer follows once, at its end, also in
// a grid without an undo history, whose steps would tell it.
int TExtStringGrid::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParameters FindParams)
{
    // The count of changed cells is returned after the footer is settled, also when it is zero.
    const int changed = FFind->Replace(OrigStr, NewStr, FindParams);
    SettleFooter();
    return changed;
}

bool TExtStringGrid::FindBusy() const { return FFind->FindBusy(); }

// Text, tag name, range and case flag go to the find unchanged; UnTagTextInRange takes the same
// tag name and range.
void TExtStringGrid::TagTextInRange(const std::string& Text, const std::string& TagName, const TGridRect& Range,
                                    bool DoCase)
{
    FFind->TagTextInRange(Text, TagName, Range, DoCase);
}

void TExtStringGrid::UnTagTextInRange(const std::string& TagName, const TGridRect& Range)
{
    FFind->UnTagTextInRange(TagName, Range);
}

// The highlight and mark helpers differ only in the tag they pass, kHighlightTag or kMarkTag, and
// work on the string given without touching any cell.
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

// A single cell is a range whose two corners are both Col and Row.
void TExtStringGrid::HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    FFind->TagTextInRange(HiText, kHighlightTag, {Col, Row, Col, Row}, DoCase);
}

void TExtStringGrid::HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    // Column, row and grid scopes are named by tsColumn, tsRow and tsGrid; the grid scope has no
    // index and passes -1, and DoFixed is passed on unchanged.
    FFind->TagInArea(HiText, kHighlightTag, tsColumn, Col, DoFixed, DoCase);
}

void TExtStringGrid::HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    FFind->TagInArea(HiText, kHighlightTag, tsRow, Row, DoFixed, DoCase);
}

void TExtStringGrid::HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->TagInArea(HiText, kHighlightTag, tsGrid, -1, DoFixed, DoCase);
}

void TExtStringGrid::UnHilightInCell(int Col, int Row) { FFind->UnTagTextInRange(kHighlightTag, {Col, Row, Col, Row}); }

void TExtStringGrid::UnHilightInCol(bool DoFixed, int Col) { FFind->UnTagInArea(kHighlightTag, tsColumn, Col, DoFixed); }

void TExtStringGrid::UnHilightInRow(bool DoFixed, int Row) { FFind->UnTagInArea(kHighlightTag, tsRow, Row, DoFixed); }

void TExtStringGrid::UnHilightInGrid(bool DoFixed) { FFind->UnTagInArea(kHighlightTag, tsGrid, -1, DoFixed); }

// The mark members mirror the highlight members above, with kMarkTag in place of kHighlightTag.
void TExtStringGrid::MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText)
{
    FFind->TagTextInRange(HiText, kMarkTag, {Col, Row, Col, Row}, DoCase);
}

void TExtStringGrid::MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText)
{
    FFind->TagInArea(HiText, kMarkTag, tsColumn, Col, DoFixed, DoCase);
}

void TExtStringGrid::MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText)
{
    FFind->TagInArea(HiText, kMarkTag, tsRow, Row, DoFixed, DoCase);
}

void TExtStringGrid::MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText)
{
    FFind->TagInArea(HiText, kMarkTag, tsGrid, -1, DoFixed, DoCase);
}

void TExtStringGrid::UnMarkInCell(int Col, int Row) { FFind->UnTagTextInRange(kMarkTag, {Col, Row, Col, Row}); }

void TExtStringGrid::UnMarkInCol(bool DoFixed, int Col) { FFind->UnTagInArea(kMarkTag, tsColumn, Col, DoFixed); }

void TExtStringGrid::UnMarkInRow(bool DoFixed, int Row) { FFind->UnTagInArea(kMarkTag, tsRow, Row, DoFixed); }

void TExtStringGrid::UnMarkInGrid(bool DoFixed) { FFind->UnTagInArea(kMarkTag, tsGrid, -1, DoFixed); }

// The search bar's edit change, its steps and its highlight button are all handled by the find.
void TExtStringGrid::SearchEditChange() { FFind->SearchEditChange(); }

// SearchStep's flag is false for a forward step and true for a backward one.
void TExtStringGrid::SearchForward() { FFind->SearchStep(false); }

void TExtStringGrid::SearchBackward() { FFind->SearchStep(true); }

void TExtStringGrid::SearchHighlight() { FFind->SearchHighlight(); }
