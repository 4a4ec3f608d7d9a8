/*
 * Runs a query on a database file and loads its result into the grid. There is one column per
 * field after the fixed columns, the field names go in the last fixed row, and the records go
 * below the fixed rows.
 */
#include "grid/exchange/office/DatabaseImport.h"

#include "grid/control/ExtStringGrid.h"
#include <algorithm>

#include "platform/db/MdbQuery.h"

void TDatabaseImport::LoadQuery(const std::string& FileName, const std::string& SQL)
{
    // The query runs before the grid is touched, so when it raises, the grid is left as it was.
    const TQueryResult result = RunMdbQuery(FileName, SQL);
    FGrid.ContentsReplaced();
    const int fixedCols = FGrid.FixedCols(), fixedRows = FGrid.FixedRows();
    const int fields = static_cast<int>(result.FieldNames.size());
    FGrid.SetColCount(fields + fixedCols);
    // With no fixed rows, the field names are not written.
    if (fixedRows > 0)
        for (int i = 0; i < fields; ++i)
            FGrid.SetCells(i + fixedCols, fixedRows - 1, result.FieldNames[i]);
    // A query without records leaves one empty row, not the rows of whatever was shown before.
    const int records = static_cast<int>(result.Records.size());
    // For example, 1 fixed row and no records give 2 rows; the single data row is filled with "".
    FGrid.SetRowCount(fixedRows + std::max(records, 1));
    for (int r = 0; r < std::max(records, 1); ++r)
        for (int i = 0; i < fields; ++i)
            FGrid.LoadCell(i + fixedCols, r + fixedRows, r < records ? result.Records[r][i] : "");
}
