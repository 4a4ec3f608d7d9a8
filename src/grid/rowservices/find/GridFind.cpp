#include "grid/rowservices/find/GridFind.h"

#include <type_traits>

#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/FilterExpression.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The grid's export states that the find reports.
constexpr int kFindStart = 0;
constexpr int kFindTesting = 1;
constexpr int kFindDone = 2;
constexpr int kFindFound = 4;

TStoredCell StoredCellAt(const TFindCells& Cells, TSelectedCell Place)
{
    return {Cells.ToRealCol(Place.Col), Cells.ToRealRow(Place.Row)};
}

// The index spaces of a scan: real columns with fnIncludeHiddenColumns and display ones
// without, real rows with fnIncludeHiddenRows and display ones without. Visit is called with
// a TScanSpaces of the scan's two spaces.
template <typename TCol, typename TRow> struct TScanSpaces {};

template <typename TVisit> void InScanSpaces(TFindParameters FindParams, TVisit&& Visit)
{
    const bool realCols = FindParams.Contains(fnIncludeHiddenColumns);
    const bool realRows = FindParams.Contains(fnIncludeHiddenRows);
    if (realCols && realRows)
        Visit(TScanSpaces<TRealCol, TRealRow>{});
    else if (realCols)
        Visit(TScanSpaces<TRealCol, TDisplRow>{});
    else if (realRows)
        Visit(TScanSpaces<TDisplCol, TRealRow>{});
    else
        Visit(TScanSpaces<TDisplCol, TDisplRow>{});
}

TRealCol RealColOf(const TFindCells&, TRealCol Col) { return Col; }
TRealCol RealColOf(const TFindCells& Cells, TDisplCol Col) { return Cells.ToRealCol(Col); }
TRealRow RealRowOf(const TFindCells&, TRealRow Row) { return Row; }
TRealRow RealRowOf(const TFindCells& Cells, TDisplRow Row) { return Cells.ToRealRow(Row); }

// A shown row is read where it is shown: mapping each scanned row to its stored row and
// back would cost three searches of the hidden rows per cell on a filtered grid. A cell of
// a hidden row reads through the display hook, as a shown one does.
std::string ScannedText(const TFindCells& Cells, TRealCol Col, TDisplRow Row) { return Cells.ShownText({Col, Row}); }
std::string ScannedText(const TFindCells& Cells, TRealCol Col, TRealRow Row) { return Cells.StoredText({Col, Row}); }

// Where a stored cell stands in a scan, and whether its line is out of the scan's space.
template <typename TCol, typename TRow> TScanPlace<TCol, TRow> ScanPlaceOf(const TFindCells& Cells, TStoredCell Cell)
{
    TScanPlace<TCol, TRow> place{TCol(Cell.Col.Index()), TRow(Cell.Row.Index())};
    if constexpr (std::is_same_v<TCol, TDisplCol>) place.Col = Cells.ToDisplCol(Cell.Col);
    if constexpr (std::is_same_v<TRow, TDisplRow>) place.Row = Cells.ToDisplRow(Cell.Row);
    return place;
}
template <typename TCol> bool ColumnGone(const TFindCells& Cells, TRealCol Col)
{
    return std::is_same_v<TCol, TDisplCol> && Cells.IsColHidden(Col);
}
template <typename TRow> bool RowGone(const TFindCells& Cells, TRealRow Row)
{
    return std::is_same_v<TRow, TDisplRow> && Cells.IsRowHidden(Row);
}

// A place of the public find members, (-1, -1) for none, in the scan's spaces.
template <typename TCol, typename TRow> std::optional<TScanPlace<TCol, TRow>> ScanPlaceAt(TPoint Point)
{
    if (Point.X == -1 && Point.Y == -1) return std::nullopt;
    return TScanPlace<TCol, TRow>{TCol(Point.X), TRow(Point.Y)};
}
template <typename TCol, typename TRow> TPoint PointOf(const std::optional<TScanPlace<TCol, TRow>>& Place)
{
    return Place ? TPoint{Place->Col.Index(), Place->Row.Index()} : TPoint{-1, -1};
}

} // namespace

TGridFind::TGridFind(TFindCells& Cells, TRenumberingNotice& Notice, TContentsNotice& Contents,
                     std::function<void(const THighlightArea&)> Redraw)
    : FCells(Cells), FFindHitFollowing(Notice.Listen([this](const TRenumbering& Change) { FFindHit.Follow(Change); })),
      FHighlights(Cells, Notice, std::move(Redraw)), FForgetting(Contents.Listen([this] { Forget(); }))
{
}

void TGridFind::Forget()
{
    FFindHit.Release();
    FFindHitAt = {-1, -1};
    SearchCell = {-1, -1};
    FHighlights.Forget();
}

bool TGridFind::MatchFindText(std::string Text, TFindParameters FindParams, bool Wide) const
{
    if (Wide) Text = DecodeWideCellText(Text);
    const std::string& wanted = Wide ? SearchCacheWide : SearchCache;
    const bool matchCase = FindParams.Contains(fnMatchCase);
    if (!matchCase) Text = AnsiUpperCase(Text);
    if (FindParams.Contains(fnIgnoreHTMLTags)) Text = HtmlToPlainText(Text);
    if (wanted == "\"\"") return Text.empty();
    if (FindParams.Contains(fnMatchRegular)) {
        try {
            return MatchesFilterExpression(wanted, Text, matchCase);
        } catch (const std::exception&) {
            return false;
        }
    }
    const size_t at = Text.find(wanted);
    const bool placed = FindParams.Contains(fnMatchStart) ? at == 0 : at != std::string::npos;
    return placed && (!FindParams.Contains(fnMatchFull) || Text == wanted);
}

TPoint TGridFind::Find(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    const TPoint result = ScanForCell(StartCell, s, FindParams, false);
    if (result.X < 0 || !FindParams.Contains(fnAutoGoto)) return result;
    // Keeps the found row off the bottom edge, above a floating footer.
    const int footer = FCells.FloatingFooterVisible() ? 2 : 0;
    if (FCells.Row() > FCells.TopRow() + FCells.VisibleRowCount() - footer - 2 &&
        FCells.RowCount() > FCells.VisibleRowCount() + FCells.FixedRows() + footer)
        FCells.SetTopRow(FCells.TopRow() + footer + 1);
    return result;
}

TPoint TGridFind::FindWide(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    return ScanForCell(StartCell, s, FindParams, true);
}

// The cells a find with FindParams walks, and in which order.
template <typename TCol, typename TRow> TFindScan<TCol, TRow> TGridFind::FindScanOf(TFindParameters FindParams) const
{
    using TPlace = TScanPlace<TCol, TRow>;
    const bool fixed = FindParams.Contains(fnIncludeFixed);
    TFindScan<TCol, TRow> scan{
        TPlace{TCol(fixed ? 0 : FCells.FixedCols()), TRow(fixed ? 0 : FCells.FixedRows())},
        TPlace{TCol(FCells.ColCount() - 1 - (fixed ? 0 : FCells.FixedRightCols())),
               TRow(FCells.RowCount() - 1 - (fixed ? 0 : FCells.FixedFooters()))},
        FindParams.Contains(fnDirectionLeftRight)};
    if constexpr (std::is_same_v<TCol, TRealCol>) scan.To.Col = TCol(scan.To.Col.Index() + FCells.NumHiddenColumns());
    if constexpr (std::is_same_v<TRow, TRealRow>) scan.To.Row = scan.To.Row + FCells.NumHiddenRows();
    // The selection and the current cell are display places; the scan takes them in its
    // own space, so that with the hidden cells included they cover the same cells.
    if (FindParams.Contains(fnSelectedCells)) {
        const TSelectedRect selected = FCells.SelectedRect();
        scan.From = ScanPlaceOf<TCol, TRow>(FCells, StoredCellAt(FCells, selected.From));
        scan.To = ScanPlaceOf<TCol, TRow>(FCells, StoredCellAt(FCells, selected.To));
    }
    const TPlace current = ScanPlaceOf<TCol, TRow>(FCells, StoredCellAt(FCells, FCells.FocusedPlace()));
    // The preset row and column count in the scan's spaces.
    const int onlyRow = FindParams.Contains(fnFindInCurrentRow)  ? current.Row.Index()
                        : FindParams.Contains(fnFindInPresetRow) ? FindRow
                                                                 : -1;
    const int onlyCol = FindParams.Contains(fnFindInCurrentCol)  ? current.Col.Index()
                        : FindParams.Contains(fnFindInPresetCol) ? FindCol
                                                                 : -1;
    if (onlyRow >= 0) scan.From.Row = scan.To.Row = TRow(onlyRow);
    if (onlyCol >= 0) scan.From.Col = scan.To.Col = TCol(onlyCol);
    return scan;
}

// The first cell after Start, or from the beginning of the walk without one (or with one
// outside the area), whose text matches.
template <typename TCol, typename TRow>
std::optional<TScanPlace<TCol, TRow>> TGridFind::ScanFrom(std::optional<TScanPlace<TCol, TRow>> Start,
                                                          TFindParameters FindParams, bool Wide)
{
    const TFindScan<TCol, TRow> scan = FindScanOf<TCol, TRow>(FindParams);
    const bool backward = FindParams.Contains(fnBackward);
    const int step = backward ? -1 : 1;
    int index = backward ? scan.Count() - 1 : 0;
    if (Start && scan.Contains(*Start)) index = scan.IndexOf(*Start) + step;
    for (; index >= 0 && index < scan.Count() && !scan.IsEmpty(); index += step) {
        const TScanPlace<TCol, TRow> place = scan.CellAt(index);
        const TRealCol realCol = RealColOf(FCells, place.Col);
        if (FCells.IsIgnoredColumn(realCol)) continue;
        FCells.ExportNotification(kFindTesting, place.Row.Index());
        if (MatchFindText(ScannedText(FCells, realCol, place.Row), FindParams, Wide)) return place;
    }
    return std::nullopt;
}

TPoint TGridFind::ScanForCell(TPoint StartCell, const std::string& s, TFindParameters FindParams, bool Wide)
{
    TPoint result{-1, -1};
    std::optional<TStoredCell> found;
    FFindParams = FindParams;
    FFindBusy = true;
    (Wide ? SearchCacheWide : SearchCache) = FindParams.Contains(fnMatchCase) ? s : AnsiUpperCase(s);
    FCells.ExportNotification(kFindStart, -1);
    const bool noColumns = FCells.ColCount() == FCells.FixedCols() || FCells.ColCount() == 0;
    const bool noRows =
        FCells.RowCount() + FCells.NumHiddenRows() == FCells.FixedRows() || FCells.RowCount() == 0;
    if (!noColumns && !noRows)
        InScanSpaces(FindParams, [&]<typename TCol, typename TRow>(TScanSpaces<TCol, TRow>) {
            const std::optional<TScanPlace<TCol, TRow>> hit =
                ScanFrom(ScanPlaceAt<TCol, TRow>(StartCell), FindParams, Wide);
            result = PointOf(hit);
            if (hit) found = TStoredCell{RealColOf(FCells, hit->Col), RealRowOf(FCells, hit->Row)};
        });
    FCells.ExportNotification(found ? kFindFound : kFindDone, result.Y);
    if (!found) {
        FFindBusy = false;
        return result;
    }
    SearchCell = result;
    FFindHit.Hold(*found);
    FFindHitAt = result;
    if (FindParams.Contains(fnAutoGoto)) GotoFoundCell(*found);
    return result;
}

// A cell the scan no longer walks (its row or column hidden, filtered out or taken into a
// contracted node) has no place of its own: the place it maps to is the next cell the scan
// walks, one the search still has to test. Where its line went, the next cell starts the
// next line, not the mapped cell in it.
template <typename TCol, typename TRow>
std::optional<TScanPlace<TCol, TRow>> TGridFind::ResumePlaceAfter(TStoredCell Cell, TFindParameters FindParams) const
{
    const TScanPlace<TCol, TRow> place = ScanPlaceOf<TCol, TRow>(FCells, Cell);
    const bool colGone = ColumnGone<TCol>(FCells, Cell.Col);
    const bool rowGone = RowGone<TRow>(FCells, Cell.Row);
    if (!colGone && !rowGone) return place;
    const TFindScan<TCol, TRow> scan = FindScanOf<TCol, TRow>(FindParams);
    const int next = scan.IndexFrom(place, scan.RowByRow ? rowGone : colGone);
    const bool backward = FindParams.Contains(fnBackward);
    return scan.ResumePlaceFor(backward ? next - 1 : next, backward);
}

// The last hit's cell followed the rows and columns that came, went or moved since it was
// found; a continued search goes on after it where it stands now, or from the start when it
// went. Its place is taken in the coming scan, which may walk other spaces or another order
// than the scan that found it. A search position the application set itself is its own.
TPoint TGridFind::ContinuedSearchCell(TFindParameters FindParams)
{
    if (SearchCell.X < 0 || SearchCell != FFindHitAt) return SearchCell;
    SearchCell = {-1, -1};
    if (const std::optional<TStoredCell>& hit = FFindHit.Cell())
        InScanSpaces(FindParams, [&]<typename TCol, typename TRow>(TScanSpaces<TCol, TRow>) {
            SearchCell = PointOf(ResumePlaceAfter<TCol, TRow>(*hit, FindParams));
        });
    FFindHitAt = SearchCell;
    return SearchCell;
}

// A hit in a row that a collapsed node holds opens that node first, so that the row the
// focus goes to is the row found. A hit that stays out of view (its row hidden or filtered
// out, its column hidden) has no display place: the display index its real one maps to
// belongs to the next shown line, a cell that was not found, so the focus stays where it is.
void TGridFind::GotoFoundCell(TStoredCell Cell)
{
    if (FCells.IsRowHidden(Cell.Row)) FCells.ExpandNodeHoldingRow(Cell.Row);
    if (FCells.IsRowHidden(Cell.Row) || FCells.IsColHidden(Cell.Col)) return;
    const TSelectedCell place{FCells.ToDisplCol(Cell.Col), FCells.ToDisplRow(Cell.Row)};
    if (place.Row.Index() < 0 || place.Row.Index() >= FCells.RowCount() || place.Col.Index() < 0 ||
        place.Col.Index() >= FCells.ColCount())
        return;
    if (FCells.DisjunctRowSelect())
        FCells.SelectOnlyRow(place.Row);
    else
        FCells.FocusCell(place);
}

TPoint TGridFind::FindFirst(const std::string& s, TFindParameters FindParams)
{
    SearchCell = Find({-1, -1}, s, FindParams);
    return SearchCell;
}

TPoint TGridFind::FindNext()
{
    SearchCell = Find(ContinuedSearchCell(FFindParams), SearchCache, FFindParams);
    return SearchCell;
}

// One Replace is one step of the undo history, however many cells it changed. Each cell is
// written where the find found it: the last hit's cell.
int TGridFind::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParameters FindParams)
{
    const TUndoStep step(FCells.UndoRedo());
    int changed = 0;
    for (TPoint cell = Find({-1, -1}, OrigStr, FindParams); cell.X >= 0; cell = Find(cell, OrigStr, FindParams))
        if (const std::optional<TStoredCell>& hit = FFindHit.Cell();
            hit && ReplaceInCell(*hit, OrigStr, NewStr, FindParams))
            ++changed;
    return changed;
}

namespace {

// The text with every OrigStr replaced; nothing when it has none. With MatchCase only an
// occurrence of the same case is replaced: the cell was found because its case matched, and
// replacing the other case too would change text the user asked to leave alone. A search
// that ignored the tags replaces in the text the cell shows only: its tags, link targets and
// colours were never part of what the user searched.
std::optional<std::string> ReplacedText(const std::string& Text, const std::string& OrigStr,
                                        const std::string& NewStr, TFindParameters FindParams)
{
    const bool matchCase = FindParams.Contains(fnMatchCase);
    const std::string replaced =
        FindParams.Contains(fnIgnoreHTMLTags)
            ? HtmlReplaceVisible(Text, OrigStr, NewStr, matchCase)
            : StringReplace(Text, OrigStr, NewStr, matchCase ? rfReplaceAll : rfReplaceAll | rfIgnoreCase);
    if (replaced == Text) return std::nullopt;
    return replaced;
}

} // namespace

// The stored text: a display form given by an event must not replace the cell.
bool TGridFind::ReplaceInCell(TStoredCell Cell, const std::string& OrigStr, const std::string& NewStr,
                                   TFindParameters FindParams)
{
    // A cell a merged block covers shows the block's text, which its base holds and is
    // replaced at: the covered cell's own text is shown nowhere and takes no replace.
    if (!FCells.IsRowHidden(Cell.Row) && FCells.IsMergedNonBaseCell({Cell.Col, FCells.ToDisplRow(Cell.Row)}))
        return false;
    const std::optional<std::string> replaced =
        ReplacedText(FCells.KeptText(Cell), OrigStr, NewStr, FindParams);
    return replaced && FCells.WriteForUser(Cell, *replaced);
}
