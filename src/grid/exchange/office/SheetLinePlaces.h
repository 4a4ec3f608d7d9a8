#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"

class TExchangeCells;

// The grid's lines a sheet write takes, in the order the sheet holds them from its first
// written row and from column A: the rows of the save area, a row out of view (filtered,
// hidden, under a contracted node) with no shown row, and the real columns, among them the
// column the grouping set aside, where it comes back.
struct TSheetLines {
    struct TRow {
        TRealRow Stored;
        std::optional<TDisplRow> Shown;
        int Place = 0; // the sheet's row it stood in, 0 for none (see Placed)
        // The sheet's row the references to it name: its place but where a sort moved it,
        // which moves the cells and leaves the references where they were, as the
        // spreadsheet programs sort. Of the row that stood here before the sort, 0 for none.
        int Named = 0;
    };
    std::vector<TRow> Rows;
    std::vector<TRealCol> Cols;
    std::vector<int> ColPlaces; // by Cols, the sheet's column each stood in, 0 for none
    // The index in Cols of the column the grouping set aside, -1 for none, and its texts by
    // stored row: the sheet holds the columns as they stand once the grouping ends, so that
    // a read gives the column back its own and the columns after it keep their places.
    int AsideAt = -1;
    std::vector<std::string> AsideTexts;
    // By Cols, the texts by stored row of a column rows stand subgrouped on, as they come back
    // once the grouping ends; empty for the others.
    std::vector<std::vector<std::string>> SubGroupedTexts;
    // Whether the lines are of the sheet they stand in, and carry the places where its read
    // or last write left them: a line the user moved since is written elsewhere.
    bool Placed = false;
    // The rows and columns of the sheet, from the first, that the grid's lines held before:
    // those past the lines written no grid line holds any more.
    int HeldRows = 0;
    int HeldCols = 0;
};

// A sheet of a workbook as the grid read or wrote it: its file, its name, and the mark of its
// part then (TXlsxWorkbook::SheetMark).
struct TSheetPlace {
    std::string File;
    std::string Sheet;
    size_t Mark = 0;
    bool operator==(const TSheetPlace&) const = default;
};

// Where the grid's lines stand in the sheets the grid read or wrote: the sheet's row of each
// stored row and the sheet's column of each real column, none for a line the user inserted
// since or a column hidden when the sheet was read (the sheet's columns are the shown ones).
// A record of each sheet follows every renumbering of the lines, a column the grouping sets
// aside keeping its place for its return, so that a write into that sheet puts each line
// where it stands among the others, hidden and filtered lines included, and clears what the
// lines removed since leave, instead of writing the shown lines over the places of the
// hidden ones. Beside each row's place it keeps the row the references to it name, which
// follows the row through every change but a sort: a sort moves cells and leaves the
// references to them, as the spreadsheet programs sort. The rows go with the contents; the
// columns, which stay the grid's, are kept through the first replacement of the contents for
// a read of the sheet, and go with the next.
//
// A sheet's record stays when the grid writes into another: a copy saved elsewhere, then a
// save into the sheet read, finds the sheet's lines where they stand in it, as a save into
// the copy finds the copy's. A few sheets are kept, the last read or written, since each
// record holds a number a stored row.
class TSheetLinePlaces {
public:
    TSheetLinePlaces(TRenumberingNotice& Lines, TContentsNotice& Contents);

    // The sheet's row the held lines start at, when a record holds the sheet as it stands:
    // a sheet another program wrote into since holds its lines elsewhere, or none of them.
    std::optional<int> FirstRowIn(const TSheetPlace& Sheet) const;
    // The sheet's column, from 1, of each real column (0 for none) when a record holds Sheet
    // as it stands, also once the contents it was made of were replaced, by the read of it
    // that asks; none for any other sheet.
    std::vector<int> ColumnsIn(const TSheetPlace& Sheet) const;
    // The lines a write takes: the save area's shown lines with the column the grouping set
    // aside, and, into a sheet a record holds with its rows (Into), the hidden lines that
    // stand in it.
    TSheetLines LinesFor(const TExchangeCells& Cells, const std::optional<TSheetPlace>& Into) const;
    // Lines were read from or written into the sheet, which they leave as Sheet says, from
    // its row FirstRow and column A.
    void Placed(const TSheetPlace& Sheet, int FirstRow, const TSheetLines& Lines);
    // The other sheets of File that records hold, whose parts a write into the file may touch.
    std::vector<std::string> SheetsHeldIn(const std::string& File) const;
    // The grid's own write into File left the part of its sheet Sheet, marked Before, marked
    // After: a record that held the sheet as it stood before holds it as it stands now.
    void Remarked(const std::string& File, const std::string& Sheet, size_t Before, size_t After);

private:
    // Where the lines stand in one sheet.
    struct TRecord {
        TSheetPlace Sheet;
        // The contents the rows were placed with were replaced: only the columns are held.
        bool RowsGone = false;
        int FirstRow = 0;
        int AsidePlace = 0; // of the column the grouping set aside
        int HeldRows = 0, HeldCols = 0;
        // The sheet's row of each stored row and column of each real column, from 1; 0 for
        // none.
        std::vector<int> RowPlaces, ColPlaces;
        // By stored row, the sheet's row the references to it name (TSheetLines::TRow::Named).
        std::vector<int> RowNames;

        void Follow(const TRenumbering& Change);
        void FollowColumns(const TRenumbering& Change);
    };

    const TRecord* Find(const TSheetPlace& Sheet) const;
    void ContentsReplaced();

    std::vector<TRecord> FRecords; // the last placed first
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FForgetting;
};
