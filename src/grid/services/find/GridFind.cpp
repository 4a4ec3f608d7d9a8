#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/FilterExpression.h"
#include "grid/services/find/FindScan.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The grid's export states that the find reports.
constexpr int kFindStart = 0;
constexpr int kFindTesting = 1;
constexpr int kFindDone = 2;
constexpr int kFindFound = 4;

} // namespace

// The scan's columns are real ones with fnIncludeHiddenColumns and display ones without.
std::function<TRealCol(int)> TExtStringGrid::FindRealColumns(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenColumns)) return [](int ARealCol) { return TRealCol(ARealCol); };
    return [this](int ADisplCol) { return ToRealCol(TDisplCol(ADisplCol)); };
}

// The scan's rows are real ones with fnIncludeHiddenRows and display ones without.
std::function<TRealRow(int)> TExtStringGrid::FindRealRows(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenRows)) return [](int ARealRow) { return TRealRow(ARealRow); };
    return [this](int ADisplRow) { return DisplToRealRow(TDisplRow(ADisplRow)); };
}

// A shown row is read where it is shown: mapping each scanned row to its stored row and
// back would cost three searches of the hidden rows per cell on a filtered grid. A cell of
// a hidden row reads through the display hook, as a shown one does.
std::function<std::string(TRealCol, int)> TExtStringGrid::FindCellTexts(TFindParameters FindParams) const
{
    if (FindParams.Contains(fnIncludeHiddenRows))
        return [this](TRealCol ARealCol, int ARealRow) { return StoredCellText({ARealCol, TRealRow(ARealRow)}); };
    return [this](TRealCol ARealCol, int ADisplRow) { return CellAt({ARealCol, TDisplRow(ADisplRow)}); };
}

bool TExtStringGrid::MatchFindText(std::string Text, TFindParameters FindParams, bool Wide)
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

TPoint TExtStringGrid::Find(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    const TPoint result = ScanForCell(StartCell, s, FindParams, false);
    if (result.X < 0 || !FindParams.Contains(fnAutoGoto)) return result;
    // Keeps the found row off the bottom edge, above a floating footer.
    const int footer = FloatingFooter()->Visible() ? 2 : 0;
    if (Row() > TopRow() + VisibleRowCount() - footer - 2 && RowCount() > VisibleRowCount() + FixedRows() + footer)
        SetTopRow(TopRow() + footer + 1);
    return result;
}

TPoint TExtStringGrid::FindWide(TPoint StartCell, const std::string& s, TFindParameters FindParams)
{
    return ScanForCell(StartCell, s, FindParams, true);
}

// The cells a find with FindParams walks, and in which order.
TFindScan TExtStringGrid::FindScanOf(TFindParameters FindParams) const
{
    TFindScan scan{FindParams.Contains(fnIncludeFixed)
                       ? TGridRect{0, 0, ColCount() - 1, RowCount() - 1}
                       : TGridRect{FixedCols(), FixedRows(), ColCount() - 1 - FixedRightCols,
                                   RowCount() - 1 - FixedFooters},
                   FindParams.Contains(fnDirectionLeftRight)};
    if (FindParams.Contains(fnIncludeHiddenColumns)) scan.Area.Right += NumHiddenColumns();
    if (FindParams.Contains(fnIncludeHiddenRows)) scan.Area.Bottom += NumHiddenRows();
    // The selection and the current cell are display places; the scan takes them in its
    // own space, so that with the hidden cells included they cover the same cells.
    if (FindParams.Contains(fnSelectedCells)) {
        const TSelectedRect selected = SelectedRect();
        const TPoint from = FindScanPlace(StoredCellOf(ShownCellAt(selected.From)), FindParams);
        const TPoint to = FindScanPlace(StoredCellOf(ShownCellAt(selected.To)), FindParams);
        scan.Area = {from.X, from.Y, to.X, to.Y};
    }
    const TPoint current = FindScanPlace(StoredCellOf(FocusedShownCell()), FindParams);
    const int onlyRow = FindParams.Contains(fnFindInCurrentRow)  ? current.Y
                        : FindParams.Contains(fnFindInPresetRow) ? FFindRow
                                                                 : -1;
    const int onlyCol = FindParams.Contains(fnFindInCurrentCol)  ? current.X
                        : FindParams.Contains(fnFindInPresetCol) ? FFindCol
                                                                 : -1;
    if (onlyRow >= 0) scan.Area.Top = scan.Area.Bottom = onlyRow;
    if (onlyCol >= 0) scan.Area.Left = scan.Area.Right = onlyCol;
    return scan;
}

TPoint TExtStringGrid::ScanForCell(TPoint StartCell, const std::string& s, TFindParameters FindParams, bool Wide)
{
    TPoint result{-1, -1};
    TStoredCell found{TRealCol(-1), TRealRow(-1)};
    FFindParams = FindParams;
    FFindBusy = true;
    (Wide ? SearchCacheWide : SearchCache) = FindParams.Contains(fnMatchCase) ? s : AnsiUpperCase(s);
    ExportNotification(kFindStart, -1);
    const bool noColumns = ColCount() == FixedCols() || ColCount() == 0;
    const bool noRows = RowCount() + NumHiddenRows() == FixedRows() || RowCount() == 0;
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
            if (IsIgnoredColumn(realCol.Index())) continue;
            ExportNotification(kFindTesting, cell.Y);
            if (MatchFindText(textAt(realCol, cell.Y), FindParams, Wide)) {
                result = cell;
                found = {realCol, FindRealRows(FindParams)(cell.Y)};
                break;
            }
        }
    }
    ExportNotification(result.X < 0 ? kFindDone : kFindFound, result.Y);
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
TPoint TExtStringGrid::FindScanPlace(TStoredCell Cell, TFindParameters FindParams) const
{
    return {FindParams.Contains(fnIncludeHiddenColumns) ? Cell.Col.Index() : ToDisplCol(Cell.Col).Index(),
            FindParams.Contains(fnIncludeHiddenRows) ? Cell.Row.Index() : RealToDisplRow(Cell.Row).Index()};
}

// A cell the scan no longer walks (its row or column hidden, filtered out or taken into a
// contracted node) has no place of its own: the place it maps to is the next cell the scan
// walks, one the search still has to test. Where its line went, the next cell starts the
// next line, not the mapped cell in it.
TPoint TExtStringGrid::ResumePlaceAfter(TStoredCell Cell, TFindParameters FindParams) const
{
    const TPoint place = FindScanPlace(Cell, FindParams);
    const bool colGone = !FindParams.Contains(fnIncludeHiddenColumns) && FColumns.IsHidden(Cell.Col);
    const bool rowGone = !FindParams.Contains(fnIncludeHiddenRows) && FRows.IsHidden(Cell.Row);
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
TPoint TExtStringGrid::ContinuedSearchCell(TFindParameters FindParams)
{
    if (SearchCell.X < 0 || SearchCell != FFindHitAt) return SearchCell;
    SearchCell = FFindHit.Cell() ? ResumePlaceAfter(*FFindHit.Cell(), FindParams) : TPoint{-1, -1};
    FFindHitAt = SearchCell;
    return SearchCell;
}

// A hit in a row that a collapsed node holds opens that node first, so that the row the
// focus goes to is the row found.
void TExtStringGrid::GotoFoundCell(TStoredCell Cell)
{
    if (FRows.IsHidden(Cell.Row)) ExpandNodeHoldingRow(Cell.Row);
    const int row = RealToDisplRow(Cell.Row).Index();
    const int col = ToDisplCol(Cell.Col).Index();
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount()) return;
    if (MouseActions()->DisjunctRowSelect()) {
        ClearRowSelect();
        SetRowSelect(row, true);
        SetRow(row);
    } else {
        FocusCell(col, row);
    }
}

TPoint TExtStringGrid::FindFirst(const std::string& s, TFindParameters FindParams)
{
    SearchCell = Find({-1, -1}, s, FindParams);
    return SearchCell;
}

TPoint TExtStringGrid::FindNext()
{
    SearchCell = Find(ContinuedSearchCell(FFindParams), SearchCache, FFindParams);
    return SearchCell;
}

// One Replace is one step of the undo history, however many cells it changed.
int TExtStringGrid::Replace(const std::string& OrigStr, const std::string& NewStr, TFindParameters FindParams)
{
    const TUndoStep step(UndoRedo());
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
bool TExtStringGrid::ReplaceInCell(TStoredCell Cell, const std::string& OrigStr, const std::string& NewStr,
                                   TFindParameters FindParams)
{
    const std::optional<std::string> replaced =
        ReplacedText(AllGridCells(Cell.Col.Index(), Cell.Row.Index()), OrigStr, NewStr, FindParams);
    if (!replaced || !UserWrites().Write(Cell, *replaced)) return false;
    if (ShowModified()->Enabled) MarkStoredRowModified(Cell.Row);
    return true;
}

int TExtStringGrid::Search(const std::string& s)
{
    if (RowCount() < 2) return -1;
    const TSortSettings& sort = *SortSettings();
    int col = sort.Column;
    if (!sort.Show())
        col = FixedCols();
    else if (sort.IndexShow)
        col = SortIndexes.Count() > 0 ? SortIndexes.SortColumns(0) : FixedCols();
    if (col == -1) return -1;
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (AnsiUpperCase(Copy(HtmlToPlainText(Cells(col, r)), 1, Length(s))) == s) return r;
    return -1;
}
