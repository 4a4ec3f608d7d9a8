#include "grid/foundation/model/SearchFooter.h"
#include "grid/rowservices/find/GridFind.h"

// The search bar's handlers: typing searches at once, Enter and Ctrl+Enter step on and
// back, and the highlight button highlights every occurrence.

namespace {

// The edit's colour while its text occurs nowhere.
constexpr TColor kSearchNotFoundColor = 0x0000FF;

} // namespace

bool TGridFind::SearchHighlighting() { return FCells.SearchFooter().AlwaysHighLight || FCells.HighlightDown(); }

TFindParameters TGridFind::SearchFooterParams(bool Typing, bool Backward)
{
    const TSearchFooter& footer = FCells.SearchFooter();
    TFindParameters params{fnAutoGoto};
    const auto addIf = [&params](bool Condition, TFindParameter Flag) {
        if (Condition) params += Flag;
    };
    addIf(Backward, fnBackward);
    addIf(FCells.HighlightDown(), fnIgnoreHTMLTags);
    addIf(FCells.MatchCaseChecked(), fnMatchCase);
    addIf(footer.SearchActiveColumnOnly, fnFindInCurrentCol);
    addIf(footer.SearchMatchStart, fnMatchStart);
    addIf(Typing && footer.SearchFixedCells, fnIncludeFixed);
    addIf(Typing && footer.SearchHiddenRows, fnIncludeHiddenRows);
    addIf(footer.SearchDirection == sdLeftRight, fnDirectionLeftRight);
    if (const std::optional<TDisplCol> col = SearchBarColumn()) {
        FindCol = col->Index();
        params += fnFindInPresetCol;
    }
    return params;
}

// The bar searches its column as the grid shows it, as the find's preset column counts, and
// highlights the very cells it searches, at that column's real index: taking SearchColumn as
// a real column there would tag another column than the one searched wherever a hidden
// column lies to its left. A column the grid does not have leaves the bar searching every
// column, and so highlighting every column too.
std::optional<TDisplCol> TGridFind::SearchBarColumn()
{
    const int col = FCells.SearchFooter().SearchColumn;
    if (col < 0 || col >= FCells.ColCount()) return std::nullopt;
    return TDisplCol(col);
}

void TGridFind::HighlightSearchText()
{
    const std::optional<TDisplCol> col = SearchBarColumn();
    const std::string text = FCells.SearchText();
    if (col)
        TagInArea(text, kHighlightTag, tsColumn, FCells.ToRealCol(*col).Index(), false, FCells.MatchCaseChecked());
    else
        TagInArea(text, kHighlightTag, tsGrid, -1, false, FCells.MatchCaseChecked());
}

void TGridFind::RemoveSearchHighlights()
{
    const std::optional<TDisplCol> col = SearchBarColumn();
    if (col)
        UnTagInArea(kHighlightTag, tsColumn, FCells.ToRealCol(*col).Index(), false);
    else
        UnTagInArea(kHighlightTag, tsGrid, -1, false);
}

void TGridFind::SearchEditChange()
{
    const std::string text = FCells.SearchText();
    if (!FCells.SearchTextChanging(text) || !FCells.SearchFooter().AutoSearch) return;
    FFindParams = SearchFooterParams(true, false);
    const bool highlighting = SearchHighlighting();
    if (highlighting) RemoveSearchHighlights();
    if (text.empty()) {
        FCells.SetSearchTextColor(clWindow);
        return;
    }
    SearchCell = Find({-1, -1}, text, FFindParams);
    FCells.SearchBarStepped(text, SearchCell, sbFirst);
    if (SearchCell.X < 0) {
        FCells.SetSearchTextColor(kSearchNotFoundColor);
        return;
    }
    FCells.SetSearchTextColor(clWindow);
    if (highlighting) HighlightSearchText();
}

void TGridFind::SearchStep(bool Backward)
{
    const std::string text = FCells.SearchText();
    TSearchFooter& footer = FCells.SearchFooter();
    if (!footer.AutoSearch) {
        if (text != footer.LastSearch) SearchCell = {-1, -1};
        footer.LastSearch = text;
    }
    const TFindParameters params = SearchFooterParams(false, Backward);
    SearchCell = Find(ContinuedSearchCell(params), text, params);
    FCells.SearchBarStepped(text, SearchCell, Backward ? sbPrevious : sbNext);
    FCells.RepaintSearchBar();
}

void TGridFind::SearchHighlight()
{
    if (FCells.HighlightDown())
        HighlightSearchText();
    else
        RemoveSearchHighlights();
}
