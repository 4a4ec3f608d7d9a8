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

// A record holds a number a stored row of each of three kinds: a million rows take twelve
// megabytes a sheet. The sheet read and a copy saved elsewhere are the usual pair.
constexpr size_t kRecordsKept = 4;

TSheetLinePlaces::TSheetLinePlaces(TRenumberingNotice& Lines, TContentsNotice& Contents)
    : FFollowing(Lines.Listen([this](const TRenumbering& Change) {
          for (TRecord& record : FRecords)
              record.Follow(Change);
      })),
      FForgetting(Contents.Listen([this] { ContentsReplaced(); }))
{
}

const TSheetLinePlaces::TRecord* TSheetLinePlaces::Find(const TSheetPlace& Sheet) const
{
    for (const TRecord& record : FRecords)
        if (record.Sheet == Sheet) return &record;
    return nullptr;
}

std::optional<int> TSheetLinePlaces::FirstRowIn(const TSheetPlace& Sheet) const
{
    const TRecord* record = Find(Sheet);
    return record && !record->RowsGone ? std::optional<int>(record->FirstRow) : std::nullopt;
}

std::vector<int> TSheetLinePlaces::ColumnsIn(const TSheetPlace& Sheet) const
{
    const TRecord* record = Find(Sheet);
    return record ? record->ColPlaces : std::vector<int>();
}

// The fixed rows above the save area and the footers below it never leave the grid: the
// stored rows between them are the save area's, shown or not. The footers are left out with
// the other fixed rows, as the text files leave them, so that a reader places them after the
// rows it reads whatever empty last rows a peer that saved the sheet again dropped.
TSheetLines TSheetLinePlaces::LinesFor(const TExchangeCells& Cells,
                                       const std::optional<TSheetPlace>& Into) const
{
    const TRecord* record = Into ? Find(*Into) : nullptr;
    if (record && record->RowsGone) record = nullptr;
    const bool held = record != nullptr;
    static const std::vector<int> none;
    const std::vector<int>& rowPlaces = held ? record->RowPlaces : none;
    const std::vector<int>& rowNames = held ? record->RowNames : none;
    const std::vector<int>& colPlaces = held ? record->ColPlaces : none;
    TSheetLines lines;
    if (held) {
        lines.HeldRows = record->HeldRows;
        lines.HeldCols = record->HeldCols;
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
        const int place = PlaceIn(rowPlaces, r);
        if (shown || place > 0) lines.Rows.push_back({TRealRow(r), shown, place, PlaceIn(rowNames, r)});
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
            lines.ColPlaces.push_back(held ? record->AsidePlace : 0);
        }
        if (c == Cells.TotalColCount()) break;
        const TColumn column = columns[static_cast<size_t>(c)];
        const int place = PlaceIn(colPlaces, c);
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

// A record whose rows went with the contents (another file read since) goes as the lines are
// placed anew: it holds the columns of other contents.
void TSheetLinePlaces::Placed(const TSheetPlace& Sheet, int FirstRow, const TSheetLines& Lines)
{
    std::erase_if(FRecords, [&](const TRecord& Record) {
        return Record.RowsGone || (Record.Sheet.File == Sheet.File && Record.Sheet.Sheet == Sheet.Sheet);
    });
    TRecord record;
    record.Sheet = Sheet;
    record.FirstRow = FirstRow;
    record.HeldRows = static_cast<int>(Lines.Rows.size());
    record.HeldCols = static_cast<int>(Lines.Cols.size());
    for (int i = 0; i < record.HeldRows; ++i) {
        SetPlace(record.RowPlaces, Lines.Rows[static_cast<size_t>(i)].Stored.Index(), FirstRow + i);
        SetPlace(record.RowNames, Lines.Rows[static_cast<size_t>(i)].Stored.Index(), FirstRow + i);
    }
    for (int i = 0; i < record.HeldCols; ++i)
        if (i == Lines.AsideAt)
            record.AsidePlace = i + 1;
        else
            SetPlace(record.ColPlaces, Lines.Cols[static_cast<size_t>(i)].Index(), i + 1);
    FRecords.insert(FRecords.begin(), std::move(record));
    if (FRecords.size() > kRecordsKept) FRecords.resize(kRecordsKept);
}

std::vector<std::string> TSheetLinePlaces::SheetsHeldIn(const std::string& File) const
{
    std::vector<std::string> sheets;
    for (const TRecord& record : FRecords)
        if (record.Sheet.File == File) sheets.push_back(record.Sheet.Sheet);
    return sheets;
}

void TSheetLinePlaces::Remarked(const std::string& File, const std::string& Sheet, size_t Before,
                                size_t After)
{
    for (TRecord& record : FRecords)
        if (record.Sheet == TSheetPlace{File, Sheet, Before}) record.Sheet.Mark = After;
}

void TSheetLinePlaces::TRecord::Follow(const TRenumbering& Change)
{
    if (!Change.ChangesColumns()) {
        // A row stands in the sheet as a whole: a change that moves the cells of some columns
        // only (a sort of one column) moves it when it moves the first column's.
        Change.FollowRowValues(RowPlaces, TRealCol(0));
        if (!Change.Reorders()) Change.FollowRowValues(RowNames, TRealCol(0));
        return;
    }
    FollowColumns(Change);
}

// The column the grouping takes out comes back as the same line: read again, the sheet's
// column it stood in is its own, not the next column's.
void TSheetLinePlaces::TRecord::FollowColumns(const TRenumbering& Change)
{
    if (const auto aside = Change.ColumnSetAside()) {
        AsidePlace = PlaceIn(ColPlaces, aside->Index());
        return;
    }
    if (const auto back = Change.ColumnPutBack()) {
        if (AsidePlace > 0) SetPlace(ColPlaces, back->Index(), std::exchange(AsidePlace, 0));
        return;
    }
    std::vector<int> moved;
    for (int c = 0; c < static_cast<int>(ColPlaces.size()); ++c) {
        if (ColPlaces[static_cast<size_t>(c)] == 0) continue;
        if (const auto cell = Change.Map(TStoredCell{TRealCol(c), TRealRow(0)}))
            SetPlace(moved, cell->Col.Index(), ColPlaces[static_cast<size_t>(c)]);
    }
    ColPlaces = std::move(moved);
}

// The rows the sheets' were read into or written from are gone with the contents, and a
// write no longer knows them; the columns stay, for the read that replaces the contents to
// find its own. A second replacement (a file of another kind read, then the sheet) leaves
// columns that hold other contents.
void TSheetLinePlaces::ContentsReplaced()
{
    std::erase_if(FRecords, [](const TRecord& Record) { return Record.RowsGone; });
    for (TRecord& record : FRecords) {
        record.RowsGone = true;
        record.FirstRow = record.HeldRows = 0;
        record.RowPlaces.clear();
        record.RowNames.clear();
    }
}
