#pragma once
#include <functional>
#include <optional>
#include <string>

#include "grid/foundation/model/FindCells.h"
#include "grid/foundation/model/HeldCell.h"
#include "grid/foundation/settings/FindParameters.h"
#include "grid/rowservices/find/FindHighlights.h"
#include "grid/rowservices/find/FindScan.h"
#include "platform/ui/Types.h"

// The grid's find and replace, its highlights and marks and the search bar's handlers,
// with the state they keep between calls: the last search, where it stopped, and the
// highlights and marks standing. It reaches the grid only through TFindCells; the grid's
// members of the same names pass to it.
//
// A found cell is reported at its place in the scan: a real or a display column, a real or
// a display row, as the find parameters say.
class TGridFind {
public:
    // Redraw draws the cells of an area again, for the highlights and marks drawn over them.
    TGridFind(TFindCells& Cells, TRenumberingNotice& Notice, TContentsNotice& Contents,
              std::function<void(const THighlightArea&)> Redraw);

    // "Not found" is (-1, -1); StartCell (-1, -1) starts at the beginning of the area (its end
    // with fnBackward).
    TPoint Find(TPoint StartCell, const std::string& s, TFindParameters FindParams);
    TPoint FindWide(TPoint StartCell, const std::string& s, TFindParameters FindParams);
    TPoint FindFirst(const std::string& s, TFindParameters FindParams);
    TPoint FindNext();
    int Replace(const std::string& OrigStr, const std::string& NewStr, TFindParameters FindParams);
    bool FindBusy() const { return FFindBusy; }

    // The last search, as the application may read and set it: the last cell found, the
    // search texts (upper-cased unless fnMatchCase) and the preset column and row.
    TPoint SearchCell{-1, -1};
    std::string SearchCache;
    std::string SearchCacheWide;
    int FindCol = 0;
    int FindRow = 0;

    // Draws every visible occurrence of Text in the base cells of a range of real columns and
    // display rows in the tag, and takes the grid's tag off them again.
    void TagTextInRange(const std::string& Text, const std::string& TagName, const TGridRect& Range, bool DoCase);
    void UnTagTextInRange(const std::string& TagName, const TGridRect& Range);
    // The same over a scope (Index: the real column or the display row), the fixed cells
    // with DoFixed.
    void TagInArea(const std::string& Text, const std::string& TagName, TTagScope Scope, int Index, bool DoFixed,
                   bool DoCase);
    void UnTagInArea(const std::string& TagName, TTagScope Scope, int Index, bool DoFixed);
    // The highlights and marks standing, which the painter draws.
    TFindHighlights& Highlights() { return FHighlights; }

    // The search bar's handlers: typing searches at once, Enter and Ctrl+Enter step on and
    // back, and the highlight button highlights every occurrence.
    void SearchEditChange();
    void SearchStep(bool Backward);
    void SearchHighlight();
    // Whether the bar's search is highlighted, and taking its highlights away.
    bool SearchHighlighting();
    void RemoveSearchHighlights();

private:
    std::optional<THighlightArea> AreaOf(TTagScope Scope, int Index, bool DoFixed) const;
    // The scans walk real or display columns and rows as the find parameters say, TCol and
    // TRow, and take and give the public members' places as points of those spaces.
    TPoint ScanForCell(TPoint StartCell, const std::string& s, TFindParameters FindParams, bool Wide);
    template <typename TCol, typename TRow>
    std::optional<TScanPlace<TCol, TRow>> ScanFrom(std::optional<TScanPlace<TCol, TRow>> Start,
                                                   TFindParameters FindParams, bool Wide);
    template <typename TCol, typename TRow> TFindScan<TCol, TRow> FindScanOf(TFindParameters FindParams) const;
    // The place a continued scan goes on after, for the stored cell it last stopped at.
    template <typename TCol, typename TRow>
    std::optional<TScanPlace<TCol, TRow>> ResumePlaceAfter(TStoredCell Cell, TFindParameters FindParams) const;
    bool MatchFindText(std::string Text, TFindParameters FindParams, bool Wide) const;
    bool ReplaceInCell(TStoredCell Cell, const std::string& OrigStr, const std::string& NewStr,
                       TFindParameters FindParams);
    // Focuses the found cell, opening the node that holds its row.
    void GotoFoundCell(TStoredCell Cell);
    // SearchCell, moved where the last hit's cell stands now in the scan FindParams makes.
    TPoint ContinuedSearchCell(TFindParameters FindParams);

    TFindParameters SearchFooterParams(bool Typing, bool Backward);
    // The one shown column the bar searches and highlights; none for all columns.
    std::optional<TDisplCol> SearchBarColumn();
    void HighlightSearchText();

    TFindCells& FCells;
    TFindParameters FFindParams;
    bool FFindBusy = false;
    // The last hit's cell, and the search position it was found at.
    THeldCell FFindHit;
    TPoint FFindHitAt{-1, -1};
    TRenumberingNotice::TSubscription FFindHitFollowing;
    TFindHighlights FHighlights;
    // A load or a clear replaced the cells searched: a search goes on from the start, and
    // no hit, highlight or mark of the cells before stands over the new.
    TContentsNotice::TSubscription FForgetting;
    void Forget();
};
