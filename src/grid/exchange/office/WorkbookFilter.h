#pragma once
#include <optional>
#include <string>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/foundation/model/CellAddress.h"

class TExchangeCells;
class TSheetLinePlaces;
struct TSheetPlace;
struct TSheetValues;

// What the grid's settings ask of a sheet read: whether it holds the grid's fixed columns
// and rows, or starts at the first cell after them.
struct TWorkbookOptions {
    bool FixedColsInSheet = false;
    bool FixedRowsInSheet = false;
};

// Moves the grid's cells to and from spreadsheet workbooks (.xlsx). A read is recorded
// (TSheetsRead), so that a later save into the same sheet writes back every cell the user did
// not change as the sheet holds it.
class TWorkbookFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::Workbook;

    // Places: where the grid's lines stand in the sheet it read or last wrote, which a load
    // and a save record and a save into that sheet follows.
    TWorkbookFilter(TExchangeCells& Cells, const TWorkbookOptions& Options, TSheetLinePlaces& Places)
        : FCells(Cells), FOptions(Options), FPlaces(Places)
    {
    }

    static std::vector<std::string> SheetNames(const std::string& FileName);
    // The named sheet, or the active one. Raises EExtGridError when the sheet is missing or
    // is a chart sheet, Exception "Incorrect XLS file" when its values cannot be read.
    void Load(const std::string& FileName, const std::optional<std::string>& SheetName);
    // Into the named sheet of the file (added when missing, the file made when missing).
    // Without a name: a new workbook, or with CreateNew false and an existing file, its
    // active sheet from the row of its active cell on. Into the sheet the grid read or last
    // wrote, each line goes where it stands among the lines held there, from their first
    // row. A chart sheet is refused with EExtGridError.
    void Save(const std::string& FileName, const std::optional<std::string>& SheetName, bool CreateNew);

private:
    // Gives the real column each of the sheet's columns was read into, from its first.
    std::vector<TRealCol> LoadValues(const TSheetValues& Values, const TSheetPlace& Sheet);

    TExchangeCells& FCells;
    const TWorkbookOptions FOptions;
    TSheetLinePlaces& FPlaces;
};
