/*
 * Tests loading an MDB table or SQL query into the grid. Field names go into the fixed row and
 * records fill the rows below it. Dates follow the global format settings. Earlier rows are
 * cleared, and failures throw EDatabaseError with a reason.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "platform/db/MdbQuery.h"
#include "platform/rtl/SysUtils.h"

namespace {

const std::string PartsDatabase = TEST_DATA_DIR "/exchange/office/parts.mdb";

using DatabaseImportTest = GridOnForm;

TEST_F(DatabaseImportTest, FieldNamesGoAboveTheRecordsBesideTheFixedColumn)
{
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    // The row count of 10 set here is replaced by the load: four rows are left, one for field
    // names and three for records.
    grid->SetRowCount(10);
    grid->LoadFromMDBTable(PartsDatabase, "Parts");
    // Four columns: the fixed column plus the three fields, which is why the check below reads
    // column c + 1.
    ASSERT_EQ(grid->ColCount(), 4);
    ASSERT_EQ(grid->RowCount(), 4);
    const char* expected[4][3] = {
        {"Id", "Name", "Note"}, {"1", "Bolt", "M6"}, {"2", "Mutter ä", ""}, {"3", "Washer", "flat"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid->Cells(c + 1, r), expected[r][c]) << c << "," << r;
}

// A table name may hold blanks; dates read in the grid's own date format, with the time
// when there is one; an OLE object, which has no text, reads as an empty cell.
TEST_F(DatabaseImportTest, ATableWithABlankInItsNameAndDatesInTheGridsFormat)
{
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->LoadFromMDBTable(PartsDatabase, "Order Lines");
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 0), "Born");
    EXPECT_EQ(grid->Cells(1, 1), "08/12/1948");
    EXPECT_EQ(grid->Cells(1, 2), "31/01/2024 06:30:00");
    EXPECT_EQ(grid->Cells(2, 0), "Photo");
    EXPECT_EQ(grid->Cells(2, 1), "");
    // FormatSettings is shared global state, so it is copied here and restored at the end to keep
    // later tests unaffected.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    FormatSettings().DateSeparator = '-';
    grid->LoadFromMDBSQL(PartsDatabase, "SELECT Born FROM [Order Lines] WHERE Id = 1");
    // The single selected field lands in column 0, with the record in the row below the fixed one.
    EXPECT_EQ(grid->Cells(0, 1), "1948-12-08");
    FormatSettings() = saved;
}

TEST_F(DatabaseImportTest, AQuerySelectsFieldsAndRecords)
{
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    std::vector<std::string> loaded;
    grid->OnLoadCell = [&](TObject*, int, int, std::string& Value) { loaded.push_back(Value); };
    grid->LoadFromMDBSQL(PartsDatabase, "SELECT Name FROM Parts WHERE Id > 1");
    EXPECT_EQ(grid->ColCount(), 1);
    // With no fixed rows the grid holds only the two records with no field-name row, and
    // OnLoadCell sees only record values.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Mutter ä", "Washer"}));
}

TEST_F(DatabaseImportTest, AQueryWithoutRecordsLeavesNoEarlierRowsBehind)
{
    grid->SetFixedRows(1);
    grid->SetRowCount(5);
    grid->SetCells(1, 3, "stale");
    grid->LoadFromMDBSQL(PartsDatabase, "SELECT * FROM Parts WHERE Id > 7");
    // An empty result still leaves the field-name row plus one blank row, and the stale text from
    // row 3 is gone.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(1, 1), "");
}

TEST_F(DatabaseImportTest, FailuresCarryTheDatabasesOwnReason)
{
    const struct {
        std::string file, sql, reason;
    } cases[] = {
        {"/no/such.mdb", "SELECT * FROM Parts", "not found"},
        {PartsDatabase, "SELECT * FROM Missing", "Missing is not a table"},
        {TEST_DATA_DIR "/exchange/office/make_parts_mdb.py", "SELECT * FROM Parts", "cannot be opened"}};
    // Each case must throw EDatabaseError whose message contains the given reason; the third case
    // opens a file that is not a database.
    for (const auto& c : cases) {
        try {
            grid->LoadFromMDBSQL(c.file, c.sql);
            ADD_FAILURE() << c.sql << " did not fail";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
