/*
 * Runs a query on a database file and loads its result into the cells. There is one column per
 * field after the fixed columns, the field names go in the last fixed row, and the records go
 * below the fixed rows.
 */
#include "grid/exchange/office/DatabaseFilter.h"

#include <algorithm>

#include "grid/foundation/model/ExchangeCells.h"
#include "platform/db/MdbQuery.h"

void TDatabaseFilter::LoadQuery(const std::string& FileName, const std::string& SQL)
{
    // The query runs before the cells are touched, so when it raises, the cells are left as they
    // were.
    const TQueryResult result = RunMdbQuery(FileName, SQL);
    FCells.ContentsReplaced();
    const int fixedCols = FCells.FixedCols(), fixedRows = FCells.FixedRows();
    const int fields = static_cast<int>(result.FieldNames.size());
    FCells.SetColCount(fields + fixedCols);
    // With no fixed rows, the field names are not written.
    if (fixedRows > 0)
        for (int i = 0; i < fields; ++i)
            FCells.SetCells(i + fixedCols, fixedRows - 1, result.FieldNames[i]);
    // A query without records leaves one empty row, not the rows of whatever was shown before.
    const int records = static_cast<int>(result.Records.size());
    // For example, 2 fixed rows and no records give 3 rows; the single data row is filled with "".
    FCells.SetRowCount(fixedRows + std::max(records, 1));
    for (int r = 0; r < std::max(records, 1); ++r)
        for (int i = 0; i < fields; ++i)
            FCells.LoadCell(i + fixedCols, r + fixedRows, r < records ? result.Records[r][i] : "");
    FCells.ColumnsChanged();
}
