#include "grid/exchange/office/SheetLinePlaces.h"

#include <utility>

#include "grid/foundation/model/ExchangeCells.h"

namespace {
int PlaceIn(const std::vector<int>& Places, int Line)
{
    return Line < static_cast<int>(Places.size()) ? Places[static_cast<size_t>(Line)] : 0;
}

void SetPlace(std::vector<int>& Places, int Line, int Place)
{
    if (Line >= static_cast<int>(Places.size())) Places.resize(static_cast<size_t>(Line) + 1, 0);
    Places[static_cast<size_t>(Line)] = Place;
}
} // namespace

TSheetLinePlaces::TSheetLinePlaces(TRenumberingNotice& Lines, TContentsNotice& Contents)
    : FFollowing(Lines.Listen([this](const TRenumbering& Change) { Follow(Change); })),
      FForgetting(Contents.Listen([this] { ContentsReplaced(); }))
{
}

std::optional<int> TSheetLinePlaces::FirstRowIn(const TSheetPlace& Sheet) const
{
    return FSheet == Sheet && !FRowsGone ? std::optional<int>(FFirstRow) : std::nullopt;
}

std::vector<int> TSheetLinePlaces::ColumnsIn(const TSheetPlace& Sheet) const
{
    return FSheet == Sheet ? FColPlaces : std::vector<int>();
}

// The fixed rows above the save area and the footers below it never leave the grid: the
// stored rows between them are the save area's, shown or not. The footers are left out with
// the other fixed rows, as the text files leave them, so that a reader places them after the
// rows it reads whatever empty last rows a peer that saved the sheet again dropped.
TSheetLines TSheetLinePlaces::LinesFor(const TExchangeCells& Cells, bool IntoHeldSheet) const
{
    const bool held = IntoHeldSheet && FSheet.has_value() && !FRowsGone;
    TSheetLines lines;
    if (held) {
        lines.HeldRows = FHeldRows;
        lines.HeldCols = FHeldCols;
        lines.Placed = true;
    }
    std::vector<std::optional<TDisplRow>> shownRows(static_cast<size_t>(Cells.StoredRowCount()));
    for (int r = 0; r < Cells.RowCount(); ++r)
        shownRows[static_cast<size_t>(Cells.StoredRowAt(TDisplRow(r)).Index())] = TDisplRow(r);
    const int footers = Cells.RowCount() - 1 - Cells.SaveEndRow();
    // A group's header and summary rows are the grouping's, no records: the sheet holds the
    // rows as UnGroup gives them back.
    std::optional<TExchangeCells::TColumnAside> aside = Cells.ColumnAside();
    const bool grouped = aside.has_value();
    for (int r = Cells.SaveStartRow(); r < Cells.StoredRowCount() - footers; ++r) {
        const std::optional<TDisplRow> shown = shownRows[static_cast<size_t>(r)];
        if (grouped && shown && Cells.IsGroupRow(*shown)) continue;
        const int place = held ? PlaceIn(FRowPlaces, r) : 0;
        if (shown || place > 0)
            lines.Rows.push_back({TRealRow(r), shown, place, held ? PlaceIn(FRowNames, r) : 0});
    }
    // The sheet's columns are the shown ones from the save area's first on; a hidden column
    // stands among them where it stood when it was read or written.
    enum class TColumn { Hidden, Shown, Saved };
    std::vector<TColumn> columns(static_cast<size_t>(Cells.TotalColCount()), TColumn::Hidden);
    for (int c = 0; c < Cells.ColCount(); ++c)
        columns[static_cast<size_t>(Cells.RealColIndex(c))] =
            c < Cells.SaveStartCol() ? TColumn::Shown : TColumn::Saved;
    const int firstSaved =
        Cells.SaveStartCol() < Cells.ColCount() ? Cells.RealColIndex(Cells.SaveStartCol()) : -1;
    if (aside && (firstSaved < 0 || aside->Col.Index() < firstSaved)) aside.reset();
    for (int c = 0; c <= Cells.TotalColCount(); ++c) {
        if (aside && aside->Col.Index() == c) {
            lines.AsideAt = static_cast<int>(lines.Cols.size());
            lines.AsideTexts = std::move(aside->Texts);
            lines.Cols.emplace_back(-1);
            lines.ColPlaces.push_back(held ? FAsidePlace : 0);
        }
        if (c == Cells.TotalColCount()) break;
        const TColumn column = columns[static_cast<size_t>(c)];
        const int place = held ? PlaceIn(FColPlaces, c) : 0;
        if (column == TColumn::Saved || (column == TColumn::Hidden && place > 0)) {
            lines.Cols.emplace_back(c);
            lines.ColPlaces.push_back(place);
            if (grouped) {
                lines.SubGroupedTexts.resize(lines.Cols.size());
                lines.SubGroupedTexts.back() = Cells.SubGroupedTexts(TRealCol(c));
            }
        }
    }
    return lines;
}

void TSheetLinePlaces::Placed(const TSheetPlace& Sheet, int FirstRow, const TSheetLines& Lines)
{
    Forget();
    FSheet = Sheet;
    FFirstRow = FirstRow;
    FHeldRows = static_cast<int>(Lines.Rows.size());
    FHeldCols = static_cast<int>(Lines.Cols.size());
    for (int i = 0; i < FHeldRows; ++i) {
        SetPlace(FRowPlaces, Lines.Rows[static_cast<size_t>(i)].Stored.Index(), FirstRow + i);
        SetPlace(FRowNames, Lines.Rows[static_cast<size_t>(i)].Stored.Index(), FirstRow + i);
    }
    for (int i = 0; i < FHeldCols; ++i)
        if (i == Lines.AsideAt)
            FAsidePlace = i + 1;
        else
            SetPlace(FColPlaces, Lines.Cols[static_cast<size_t>(i)].Index(), i + 1);
}

void TSheetLinePlaces::Follow(const TRenumbering& Change)
{
    if (!Change.ChangesColumns()) {
        // A row stands in the sheet as a whole: a change that moves the cells of some columns
        // only (a sort of one column) moves it when it moves the first column's.
        Change.FollowRowValues(FRowPlaces, TRealCol(0));
        if (!Change.Reorders()) Change.FollowRowValues(FRowNames, TRealCol(0));
        return;
    }
    FollowColumns(Change);
}

// The column the grouping takes out comes back as the same line: read again, the sheet's
// column it stood in is its own, not the next column's.
void TSheetLinePlaces::FollowColumns(const TRenumbering& Change)
{
    if (const auto aside = Change.ColumnSetAside()) {
        FAsidePlace = PlaceIn(FColPlaces, aside->Index());
        return;
    }
    if (const auto back = Change.ColumnPutBack()) {
        if (FAsidePlace > 0) SetPlace(FColPlaces, back->Index(), std::exchange(FAsidePlace, 0));
        return;
    }
    std::vector<int> moved;
    for (int c = 0; c < static_cast<int>(FColPlaces.size()); ++c) {
        if (FColPlaces[static_cast<size_t>(c)] == 0) continue;
        if (const auto cell = Change.Map(TStoredCell{TRealCol(c), TRealRow(0)}))
            SetPlace(moved, cell->Col.Index(), FColPlaces[static_cast<size_t>(c)]);
    }
    FColPlaces = std::move(moved);
}

// The rows the sheet's were read into are gone with the contents, and a write no longer
// knows them; the columns stay, for the read that replaces the contents to find its own. A
// second replacement (a file of another kind read, then the sheet) leaves columns that hold
// other contents.
void TSheetLinePlaces::ContentsReplaced()
{
    if (FRowsGone) {
        Forget();
        return;
    }
    FRowsGone = true;
    FFirstRow = FHeldRows = 0;
    FRowPlaces.clear();
    FRowNames.clear();
}

void TSheetLinePlaces::Forget()
{
    FSheet.reset();
    FRowsGone = false;
    FFirstRow = FHeldRows = FHeldCols = FAsidePlace = 0;
    FRowPlaces.clear();
    FRowNames.clear();
    FColPlaces.clear();
}
