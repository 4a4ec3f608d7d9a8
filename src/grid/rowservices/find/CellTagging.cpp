#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/rowservices/find/GridFind.h"

// Search hits are shown by tags in the cell texts: "hi" for a highlight, "e" for a mark.

void TGridFind::TagTextInRange(const std::string& Text, const std::string& TagName, const TGridRect& Range,
                               bool DoCase)
{
    TagTextInCells(Text, TagName, FCells.CellsOfRange(Range), DoCase);
}

void TGridFind::UnTagTextInRange(const std::string& TagName, const TGridRect& Range)
{
    UnTagTextInCells(TagName, FCells.CellsOfRange(Range));
}

void TGridFind::TagInArea(const std::string& Text, const std::string& TagName, TTagScope Scope, int Index,
                          bool DoFixed, bool PlusHidden, bool DoCase)
{
    TagTextInCells(Text, TagName, FCells.TagArea(Scope, Index, DoFixed, PlusHidden), DoCase);
}

// Taking tags out of a row or the grid reaches the hidden columns too, so that no tag the
// grid wrote stays behind in them.

void TGridFind::UnTagInArea(const std::string& TagName, TTagScope Scope, int Index, bool DoFixed)
{
    UnTagTextInCells(TagName, FCells.TagArea(Scope, Index, DoFixed, Scope != tsColumn));
}

// A cell covered by another cell's merge shows the base cell's text: only base cells are
// tagged. Each cell tagged is recorded with its text from before.
void TGridFind::TagTextInCells(const std::string& Text, const std::string& TagName, const TFindCellWalk& Cells,
                               bool DoCase)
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
        if (FCells.IsMergedNonBaseCell(Cell)) return;
        const std::string text = FCells.KeptText(Cell);
        const std::string tagged = HtmlFindHighlight(text, Text, TagName, DoCase);
        if (openings(tagged) <= openings(text)) return;
        FTaggedCells.Tag({Cell.Col, FCells.ToRealRow(Cell.Row)}, TagName, text, tagged);
        FCells.SetText(Cell, tagged);
    });
}

// Only the grid's own tags go: a cell the grid tagged gets its text from before back, a tag
// of that name the cell held of its own stays. A cell changed since the grid tagged it loses
// every tag of that name, since the grid's tags in it can no longer be told from its own.
void TGridFind::UnTagTextInCells(const std::string& TagName, const TFindCellWalk& Cells)
{
    if (FTaggedCells.Empty()) return;
    Cells([&](TShownCell Cell) {
        if (FCells.IsMergedNonBaseCell(Cell)) return;
        const std::optional<TTaggedCells::TRecord> record =
            FTaggedCells.Take({Cell.Col, FCells.ToRealRow(Cell.Row)}, TagName);
        if (!record) return;
        const std::string text = FCells.KeptText(Cell);
        const std::string untagged = text == record->Tagged ? record->Before : HtmlRemoveTag(text, TagName);
        if (untagged != text) FCells.SetText(Cell, untagged);
    });
}
