#pragma once
#include <optional>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/ExchangeCells.h"

// The lines a save writes: the save area's shown ones, or every line (see TSavedLines).
enum class TSavedSpan { ShownLines, EveryLine };

// A record: its stored row, and its display row when it is shown.
struct TSavedRow {
    TRealRow Stored;
    std::optional<TDisplRow> Shown;
    // The row an error names: the display row, else the stored one.
    int Index() const { return Shown ? Shown->Index() : Stored.Index(); }
};

// The real columns of the save area, in order: the readers place a file's fields from its first
// column on, into every column a save counts (the shown ones, or every one with
// SaveHiddenCells).
std::vector<TRealCol> SaveAreaColumns(const TExchangeCells& Cells);

// The records and fields a text file's writer writes: the save area as UnGroup gives it back.
// While the rows stand grouped, a group's header and summary rows are the grouping's and no
// records, the column the grouping set aside is a field where it comes back, and it and a
// column rows stand subgrouped on hold in each record the text UnGroup gives its row; a file
// saved then reads back into the grid as it stands once the grouping ends, as a workbook's
// sheet does. Otherwise the records are the save area's rows and the fields its columns, as
// they stand.
//
// A save into the file the grid's contents were read from (EveryLine) departs from that on
// purpose: it writes every stored row of the save area's span, the rows out of view (hidden,
// filtered, under a contracted node) among the shown ones in stored order. Written as shown,
// the save would delete from the user's file the rows the user only hid or filtered out.
// Its fields are the columns SaveHiddenCells gives and, beside them, the columns the file's
// fields stand in (ColumnsRead), hidden or not: the user who hides a column of the file read
// only takes it out of view, as with a row; written as shown, the save would delete its texts
// from the file. A column hidden before the read took no field of the file and stays out.
class TSavedLines {
public:
    TSavedLines(TExchangeCells& Cells, TSavedSpan Span, const std::vector<TRealCol>& ColumnsRead = {});

    // The records written, in order.
    const std::vector<TSavedRow>& Rows() const { return FRows; }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    // The real column a field is read from; none for the column set aside.
    std::optional<TRealCol> FieldCol(int Field) const { return FFields[static_cast<size_t>(Field)].Col; }
    // Each field's real column, as FieldCol gives it.
    std::vector<std::optional<TRealCol>> FieldCols() const;
    // What the file carries of a field of a record: the cell's text through the save event,
    // or the text the grouping gives the row back. A row out of view has no display row for
    // the save event to take: it carries its stored text.
    std::string Text(int Field, const TSavedRow& Row) const;
    // The width of a field's column, the set-aside one's as it comes back.
    int Width(int Field) const;

private:
    struct TField {
        std::optional<TRealCol> Col;
        // By stored row, where the grouping holds the field's texts; else empty.
        std::vector<std::string> GroupedTexts;
    };

    void TakeShownRows(bool Grouped);
    void TakeEveryRow(bool Grouped);

    TExchangeCells& FCells;
    std::vector<TSavedRow> FRows;
    std::vector<TField> FFields;
    int FAsideWidth = 0;
};
