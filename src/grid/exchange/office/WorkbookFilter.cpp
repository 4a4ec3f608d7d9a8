#include "grid/exchange/office/WorkbookFilter.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/BusyCursor.h"
#include "grid/exchange/FileStamp.h"
#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/OfficeEscapes.h"
#include "grid/exchange/office/SheetGridCost.h"
#include "grid/exchange/office/SheetLinePlaces.h"
#include "grid/exchange/office/SheetReadRecord.h"
#include "grid/exchange/office/XlsxWorkbook.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/os/FileSystem.h"

namespace {
// Names the spreadsheet program refuses; a workbook holding one would not open. Its 31 are
// characters as it counts them, not bytes: a name of Japanese characters takes three bytes
// for each.
void CheckSheetName(const std::string& Name)
{
    if (Name.empty() || Utf16Units(Name) > 31 || Name.find_first_of("[]:*?/\\") != std::string::npos)
        throw EExtGridError("\"" + Name + "\" is not a valid worksheet name");
}

// A chart sheet holds no cells: cells written into its part are shown by no program, and a
// read of it would give an empty grid in place of the grid's cells without a word.
int CheckedWorksheet(const TXlsxWorkbook& Book, int Index)
{
    if (!Book.IsWorksheet(Index))
        throw EExtGridError("The sheet \"" + Book.SheetName(Index) +
                            "\" of the workbook is a chart sheet, which holds no cells");
    return Index;
}

int SheetToWrite(TXlsxWorkbook& Book, const std::string& Name)
{
    const int index = Book.FindSheet(Name);
    return index >= 0 ? CheckedWorksheet(Book, index) : Book.AddSheet(Name);
}

// The workbook a record of line places names, the same however its name was written.
std::string WorkbookPath(const std::string& FileName)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(FileName, error);
    return error ? FileName : path.string();
}
} // namespace

std::vector<std::string> TWorkbookFilter::SheetNames(const std::string& FileName)
{
    TBusyCursor busy;
    const TXlsxWorkbook book = TXlsxWorkbook::LoadFromFile(FileName);
    std::vector<std::string> names;
    for (int i = 0; i < book.SheetCount(); ++i)
        if (book.IsWorksheet(i)) names.push_back(book.SheetName(i));
    return names;
}

void TWorkbookFilter::Load(const std::string& FileName, const std::optional<std::string>& SheetName)
{
    TBusyCursor busy;
    const TXlsxWorkbook book = TXlsxWorkbook::LoadFromFile(FileName);
    const int index = SheetName ? book.FindSheet(*SheetName) : book.ActiveSheet();
    if (index < 0 || index >= book.SheetCount())
        throw EExtGridError("Excel worksheet " + SheetName.value_or("") + " not found");
    CheckedWorksheet(book, index);
    TSheetValues values;
    try {
        values = book.ReadSheet(index);
    } catch (const EXMLDocError&) {
        throw Exception("Incorrect XLS file");
    }
    const TSheetPlace place{WorkbookPath(FileName), book.SheetName(index), book.SheetMark(index)};
    const std::vector<TRealCol> cols = LoadValues(values, place);
    TSheetLines read = FPlaces.LinesFor(FCells, std::nullopt);
    read.Cols = cols;
    FPlaces.Placed(place, 1, read);
    TSheetsRead::Record(FileName, book.SheetName(index), values.Cells);
}

namespace {
// The columns and rows of the sheet that the grid takes: up to its last value, and further
// to the end of its dimension when the grid can hold that, as the grid's own workbook records
// the empty rows and columns that end its save area there. A peer's dimension is the range
// of its values, or claims the whole sheet: a hint, passed over where it claims more than
// the grid may hold.
std::pair<int, int> LoadedSheetArea(const TSheetValues& Values, int ColOffset, int RowOffset)
{
    const int cols = std::max(Values.Right, Values.DimensionRight);
    const int rows = std::max(Values.Bottom, Values.DimensionBottom);
    if (TSheetGridCost::OfArea(cols + ColOffset, rows + RowOffset).Fits()) return {cols, rows};
    return {Values.Right, Values.Bottom};
}

// The real column each of the sheet's first Count columns is read into, and the shown
// columns the grid takes for them. Read again into the grid whose columns stand in the
// sheet (Places, by real column: the sheet's column from 1, or 0), a column takes the
// sheet's column it stands in, hidden or not, and the sheet's other columns go in order
// into the shown columns from ColOffset on that stand in none; the grid grows shown columns
// at its end for those it has no column for. A grid that holds no places gives the sheet's
// columns to its shown ones, as the grid wrote them.
struct TSheetColumns {
    std::vector<TRealCol> Cols; // the columns the grid holds, from the sheet's first
    int ColCount = 0;
};

TSheetColumns SheetColumns(const TExchangeCells& Cells, const std::vector<int>& Places, int Count, int ColOffset)
{
    TSheetColumns columns;
    std::vector<int> real(static_cast<size_t>(Count), -1);
    std::vector<bool> taking(static_cast<size_t>(Cells.TotalColCount()), false);
    for (int c = 0; c < std::min(static_cast<int>(Places.size()), Cells.TotalColCount()); ++c) {
        const int place = Places[static_cast<size_t>(c)];
        if (place < 1 || place > Count) continue;
        real[static_cast<size_t>(place - 1)] = c;
        taking[static_cast<size_t>(c)] = true;
    }
    int shown = ColOffset, grown = 0;
    for (int k = 0; k < Count; ++k) {
        if (real[static_cast<size_t>(k)] >= 0) continue;
        while (shown < Cells.ColCount() && taking[static_cast<size_t>(Cells.RealColIndex(shown))]) ++shown;
        if (shown < Cells.ColCount()) {
            real[static_cast<size_t>(k)] = Cells.RealColIndex(shown);
            taking[static_cast<size_t>(Cells.RealColIndex(shown++))] = true;
        } else {
            ++grown;
        }
    }
    columns.ColCount = ColOffset;
    for (int c = ColOffset; c < Cells.ColCount(); ++c)
        if (taking[static_cast<size_t>(Cells.RealColIndex(c))]) columns.ColCount = c + 1;
    columns.ColCount = std::max(columns.ColCount + grown, ColOffset + 1);
    for (const int c : real)
        if (c >= 0) columns.Cols.emplace_back(c);
    return columns;
}

// Refuses a sheet whose cells, at their addresses, the grid could not hold.
void CheckSheetFits(const TSheetValues& Values, int ColOffset, int HiddenCols)
{
    TSheetGridCost cost;
    for (auto cell = Values.Cells.begin(); cell != Values.Cells.end(); ++cell) {
        const auto next = std::next(cell);
        if (next == Values.Cells.end() || next->first.first != cell->first.first)
            cost.AddRow(cell->first.second + ColOffset + HiddenCols);
        cost.AddText(cell->second.size());
    }
    if (!cost.Fits())
        throw EPackageTooLarge(
            "The workbook is too large to read: its sheet would take " + std::to_string(cost.Bytes() >> 20) +
            " MiB of memory in the grid, more than the " + std::to_string(TSheetGridCost::kMaxBytes >> 20) +
            " MiB a sheet may take (a row takes every cell up to its last value)");
}
} // namespace

// A sheet's cells stand at their addresses, as every spreadsheet program opens a sheet: A1
// at the grid's origin, whatever range the sheet's values span or its dimension names. Read
// from its first used cell instead, a sheet that a peer saved again (which rewrites the
// dimension to the range of its values) would come back shifted into other cells, the fixed
// ones among them.
std::vector<TRealCol> TWorkbookFilter::LoadValues(const TSheetValues& Values, const TSheetPlace& Sheet)
{
    const int fixedCols = FCells.FixedCols(), fixedRows = FCells.FixedRows();
    const int colOffset = FOptions.FixedColsInSheet ? 0 : fixedCols;
    const int rowOffset = FOptions.FixedRowsInSheet ? 0 : fixedRows;
    CheckSheetFits(Values, colOffset, FCells.TotalColCount() - FCells.ColCount());
    FCells.ContentsReplaced();
    // An empty sheet reads as its single empty cell A1.
    const auto [cols, rows] = LoadedSheetArea(Values, colOffset, rowOffset);
    // A hidden column the sizing cut away gives its sheet's column to another, which the
    // grid grows for.
    const int sheetWidth = std::max(cols, 1);
    const auto sheetColumns = [&] {
        return SheetColumns(FCells, FPlaces.ColumnsIn(Sheet), sheetWidth, colOffset);
    };
    FCells.SetColCount(sheetColumns().ColCount);
    TSheetColumns columns = sheetColumns();
    if (columns.ColCount > FCells.ColCount()) {
        FCells.SetColCount(columns.ColCount);
        columns = sheetColumns();
    }
    const std::vector<TRealCol>& sheetCols = columns.Cols;
    // The footers the sheet leaves out follow the rows read, as a peer that saved the sheet
    // again drops its empty last rows: sized to the last value alone, the grid would make
    // the last row read its footer.
    const int sheetRows = std::max(rows, 1) + rowOffset;
    FCells.SetSaveAreaRowCount(sheetRows);
    if (FCells.ColCount() > fixedCols) FCells.SetFixedCols(fixedCols);
    if (FCells.RowCount() > fixedRows) FCells.SetFixedRows(fixedRows);
    // Only the sheet's own cells are loaded, and only the cells the grid keeps in the sheet's
    // rows are emptied where the sheet has no value (the footers after them keep theirs): two
    // cells far apart span billions of empty ones, which the grid would otherwise load one by one.
    const int keptRows = std::min(sheetRows, FCells.KeptRowCount());
    for (int r = rowOffset; r < keptRows; ++r) {
        const int keptCols = FCells.KeptColCount(r);
        for (size_t c = 0; c < sheetCols.size(); ++c)
            if (sheetCols[c].Index() < keptCols && !Values.Cells.count({r - rowOffset + 1, static_cast<int>(c) + 1}))
                FCells.LoadCell(sheetCols[c].Index(), r, "");
    }
    FCells.ReserveRows(FCells.RowCount());
    for (auto cell = Values.Cells.begin(); cell != Values.Cells.end(); ++cell) {
        const auto& [place, text] = *cell;
        const int row = place.first - 1 + rowOffset;
        // A row's cells are sized once, up to its last, as its first comes.
        if (cell == Values.Cells.begin() || std::prev(cell)->first.first != place.first) {
            const int lastCol = std::prev(Values.Cells.upper_bound({place.first, INT_MAX}))->first.second;
            FCells.ReserveRowCells(row, sheetCols[static_cast<size_t>(lastCol - 1)].Index() + 1);
        }
        FCells.LoadCell(sheetCols[static_cast<size_t>(place.second - 1)].Index(), row, text);
    }
    FCells.ColumnsChanged();
    return sheetCols;
}

void TWorkbookFilter::Save(const std::string& FileName, const std::optional<std::string>& SheetName,
                           bool CreateNew)
{
    TBusyCursor busy;
    if (SheetName) CheckSheetName(*SheetName);
    // An existing file that cannot be read stops the write rather than being replaced.
    const bool intoExisting = FileExists(FileName) && (SheetName || !CreateNew);
    TXlsxWorkbook book = intoExisting ? TXlsxWorkbook::LoadFromFile(FileName) : TXlsxWorkbook();
    int index = 0, firstRow = 1;
    if (SheetName) {
        index = SheetToWrite(book, *SheetName);
    } else if (book.SheetCount() == 0) {
        index = book.AddSheet("Sheet1");
    } else {
        index = CheckedWorksheet(book, book.ActiveSheet());
        firstRow = book.ActiveRow(index);
    }
    // The sheet the grid read or last wrote is written where the grid's lines stand in it,
    // wherever its cursor was left: from the active cell's row, the lines would be written
    // over others and the grid's lines kept twice.
    TSheetPlace place{WorkbookPath(FileName), book.SheetName(index), book.SheetMark(index)};
    const std::optional<int> heldFrom = intoExisting ? FPlaces.FirstRowIn(place) : std::nullopt;
    if (heldFrom) firstRow = *heldFrom;
    const TSheetLines lines = FPlaces.LinesFor(FCells, heldFrom ? std::optional<TSheetPlace>(place) : std::nullopt);

    // The other sheets of the file whose lines the grid knows: the write may touch their
    // parts (their formulas follow the lines it moves), which leaves the grid's lines where
    // they stand in them.
    std::vector<std::pair<int, size_t>> held;
    if (intoExisting)
        for (const std::string& sheet : FPlaces.SheetsHeldIn(place.File))
            if (const int other = book.FindSheet(sheet); other >= 0 && other != index)
                held.emplace_back(other, book.SheetMark(other));

    const TFileStamp before = TFileStamp::Of(FileName);
    TSheetReadRecord* read = TSheetsRead::Find(FileName, book.SheetName(index));
    if (read) read->DropWritten();
    FCells.ExportNotification(0, 0);
    book.WriteCells(index, firstRow, TSaveAreaTable(FCells, lines), read);
    FCells.ExportNotification(2, 0);
    book.SaveToFile(FileName);
    if (intoExisting) TSheetsRead::FileRewritten(before);
    for (const auto& [other, mark] : held)
        FPlaces.Remarked(place.File, book.SheetName(other), mark, book.SheetMark(other));
    place.Mark = book.SheetMark(index);
    FPlaces.Placed(place, firstRow, lines);
    if (read) read->TakeWritten({1, firstRow, std::max(lines.HeldCols, static_cast<int>(lines.Cols.size())),
                                 firstRow + std::max(lines.HeldRows, static_cast<int>(lines.Rows.size())) - 1});
}
