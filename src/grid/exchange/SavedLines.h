#pragma once
#include <optional>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/ExchangeCells.h"

// The records and fields a text file's writer writes: the save area as UnGroup gives it back.
// While the rows stand grouped, a group's header and summary rows are the grouping's and no
// records, the column the grouping set aside is a field where it comes back, and it and a
// column rows stand subgrouped on hold in each record the text UnGroup gives its row; a file
// saved then reads back into the grid as it stands once the grouping ends, as a workbook's
// sheet does. Otherwise the records are the save area's rows and the fields its columns, as
// they stand.
class TSavedLines {
public:
    explicit TSavedLines(TExchangeCells& Cells);

    // The display rows written, in order.
    const std::vector<TDisplRow>& Rows() const { return FRows; }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    // The real column a field is read from; none for the column set aside.
    std::optional<TRealCol> FieldCol(int Field) const { return FFields[static_cast<size_t>(Field)].Col; }
    // What the file carries of a field of a record: the cell's text through the save event,
    // or the text the grouping gives the row back.
    std::string Text(int Field, TDisplRow Row) const;
    // The width of a field's column, the set-aside one's as it comes back.
    int Width(int Field) const;

private:
    struct TField {
        std::optional<TRealCol> Col;
        // By stored row, where the grouping holds the field's texts; else empty.
        std::vector<std::string> GroupedTexts;
    };

    TExchangeCells& FCells;
    std::vector<TDisplRow> FRows;
    std::vector<TField> FFields;
    int FAsideWidth = 0;
};
