#include "grid/services/find/GridFind.h"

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

} // namespace

TGridFind::TGridFind(TFindCells& Cells, TRenumberingNotice& Notice)
    : FCells(Cells), FFindHitFollowing(Notice.Listen([this](const TRenumbering& Change) { FFindHit.Follow(Change); })),
      FTaggedCells(Notice)
{
}

// The scan's columns are real ones with fnIncludeHiddenColumns and display ones without.
std::function<TRealCol(int)> TGridFind::FindRealColumns(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenColumns)) return [](int ARealCol) { return TRealCol(ARealCol); };
    return [this](int ADisplCol) { return FCells.ToRealCol(TDisplCol(ADisplCol)); };
}

// The scan's rows are real ones with fnIncludeHiddenRows and display ones without.
std::function<TRealRow(int)> TGridFind::FindRealRows(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenRows)) return [](int ARealRow) { return TRealRow(ARealRow); };
    return [this](int ADisplRow) { return FCells.ToRealRow(TDisplRow(ADisplRow)); };
}

// A shown row is read where it is shown: mapping each scanned row to its stored row and
// back would cost three searches of the hidden rows per cell on a filtered grid. A cell of
// a hidden row reads through the display hook, as a shown one does.
std::function<std::string(TRealCol, int)> TGridFind::FindCellTexts(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenRows))
        return [this](TRealCol ARealCol, int ARealRow) { return FCells.StoredText({ARealCol, TRealRow(ARealRow)}); };
    return [this](TRealCol ARealCol, int ADisplRow) { return FCells.ShownText({ARealCol, TDisplRow(ADisplRow)}); };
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
TFindScan TGridFind::FindScanOf(TFindParameters FindParams) const
{
    TFindScan scan{FindParams.Contains(fnIncludeFixed)
                       ? TGridRect{0, 0, FCells.ColCount() - 1, FCells.RowCount() - 1}
                       : TGridRect{FCells.FixedCols(), FCells.FixedRows(),
                                   FCells.ColCount() - 1 - FCells.FixedRightCols(),
                                   FCells.RowCount() - 1 - FCells.FixedFooters()},
                   FindParams.Contains(fnDirectionLeftRight)};
    if (FindParams.Contains(fnIncludeHiddenColumns)) scan.Area.Right += FCells.NumHiddenColumns();
    if (FindParams.Contains(fnIncludeHiddenRows)) scan.Area.Bottom += FCells.NumHiddenRows();
    // The selection and the current cell are display places; the scan takes them in its
    // own space, so that with the hidden cells included they cover the same cells.
    if (FindParams.Contains(fnSelectedCells)) {
        const TSelectedRect selected = FCells.SelectedRect();
        const TPoint from = FindScanPlace(StoredCellAt(FCells, selected.From), FindParams);
        const TPoint to = FindScanPlace(StoredCellAt(FCells, selected.To), FindParams);
        scan.Area = {from.X, from.Y, to.X, to.Y};
    }
    const TPoint current = FindScanPlace(StoredCellAt(FCells, FCells.FocusedPlace()), FindParams);
    const int onlyRow = FindParams.Contains(fnFindInCurrentRow)  ? current.Y
                        : FindParams.Contains(fnFindInPresetRow) ? FindRow
                                                                 : -1;
    const int onlyCol = FindParams.Contains(fnFindInCurrentCol)  ? current.X
                        : FindParams.Contains(fnFindInPresetCol) ? FindCol
                                                                 : -1;
    if (onlyRow >= 0) scan.Area.Top = scan.Area.Bottom = onlyRow;
    if (onlyCol >= 0) scan.Area.Left = scan.Area.Right = onlyCol;
    return scan;
}

TPoint TGridFind::ScanForCell(TPoint StartCell, const std::string& s, TFindParameters FindParams, bool Wide)
{
    TPoint result{-1, -1};
    TStoredCell found{TRealCol(-1), TRealRow(-1)};
    FFindParams = FindParams;
    FFindBusy = true;
    (Wide ? SearchCacheWide : SearchCache) = FindParams.Contains(fnMatchCase) ? s : AnsiUpperCase(s);
    FCells.ExportNotification(kFindStart, -1);
    const bool noColumns = FCells.ColCount() == FCells.FixedCols() || FCells.ColCount() == 0;
    const bool noRows =
        FCells.RowCount() + FCells.NumHiddenRows() == FCells.FixedRows() || FCells.RowCount() == 0;
    if (!noColumns && !noRows) {
        const TFindScan scan = FindScanOf(FindParams);
        const bool backward = FindParams.Contains(fnBackward);
        const int step = backward ? -1 : 1;
        int index = backward ? scan.Count() - 1 : 0;
        if (StartCell.X != -1 || StartCell.Y != -1)
            index = scan.Contains(StartCell) ? scan.IndexOf(StartCell) + step : backward ? scan.Count() - 1 : 0;
        const std::function<TRealCol(int)> realColAt = FindRealColumns(FindParams);
        const std::function<std::string(TRealCol, int)> textAt = FindCellTexts(FindParams);
        for (; index >= 0 && index < scan.Count() && !scan.IsEmpty(); index += step) {
            const TPoint cell = scan.CellAt(index);
            const TRealCol realCol = realColAt(cell.X);
            if (FCells.IsIgnoredColumn(realCol)) continue;
            FCells.ExportNotification(kFindTesting, cell.Y);
            if (MatchFindText(textAt(realCol, cell.Y), FindParams, Wide)) {
                result = cell;
                found = {realCol, FindRealRows(FindParams)(cell.Y)};
                break;
            }
        }
    }
    FCells.ExportNotification(result.X < 0 ? kFindDone : kFindFound, result.Y);
    if (result.X < 0) {
        FFindBusy = false;
        return result;
    }
    SearchCell = result;
    FFindHit.Hold(found);
    FFindHitAt = result;
    if (FindParams.Contains(fnAutoGoto)) GotoFoundCell(found);
    return result;
}

// Where a stored cell stands in a scan: real or display columns and rows, as the flags say.
TPoint TGridFind::FindScanPlace(TStoredCell Cell, TFindParameters FindParams) const
{
    return {FindParams.Contains(fnIncludeHiddenColumns) ? Cell.Col.Index() : FCells.ToDisplCol(Cell.Col).Index(),
            FindParams.Contains(fnIncludeHiddenRows) ? Cell.Row.Index() : FCells.ToDisplRow(Cell.Row).Index()};
}

// A cell the scan no longer walks (its row or column hidden, filtered out or taken into a
// contracted node) has no place of its own: the place it maps to is the next cell the scan
// walks, one the search still has to test. Where its line went, the next cell starts the
// next line, not the mapped cell in it.
TPoint TGridFind::ResumePlaceAfter(TStoredCell Cell, TFindParameters FindParams) const
{
    const TPoint place = FindScanPlace(Cell, FindParams);
    const bool colGone = !FindParams.Contains(fnIncludeHiddenColumns) && FCells.IsColHidden(Cell.Col);
    const bool rowGone = !FindParams.Contains(fnIncludeHiddenRows) && FCells.IsRowHidden(Cell.Row);
    if (!colGone && !rowGone) return place;
    const TFindScan scan = FindScanOf(FindParams);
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
    SearchCell = FFindHit.Cell() ? ResumePlaceAfter(*FFindHit.Cell(), FindParams) : TPoint{-1, -1};
    FFindHitAt = SearchCell;
    return SearchCell;
}

// A hit in a row that a collapsed node holds opens that node first, so that the row the
// focus goes to is the row found.
void TGridFind::GotoFoundCell(TStoredCell Cell)
{
    if (FCells.IsRowHidden(Cell.Row)) FCells.ExpandNodeHoldingRow(Cell.Row);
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

// One Replace is one step of the undo history, however many cells it changed.
int TGridFind::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParameters FindParams)
{
    const TUndoStep step(FCells.UndoRedo());
    int changed = 0;
    const std::function<TRealCol(int)> realColAt = FindRealColumns(FindParams);
    const std::function<TRealRow(int)> realRowAt = FindRealRows(FindParams);
    for (TPoint cell = Find({-1, -1}, OrigStr, FindParams); cell.X >= 0;
         cell = Find(cell, OrigStr, FindParams))
        if (ReplaceInCell({realColAt(cell.X), realRowAt(cell.Y)}, OrigStr, NewStr, FindParams)) ++changed;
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
    const std::optional<std::string> replaced =
        ReplacedText(FCells.KeptText(Cell), OrigStr, NewStr, FindParams);
    return replaced && FCells.WriteForUser(Cell, *replaced);
}
