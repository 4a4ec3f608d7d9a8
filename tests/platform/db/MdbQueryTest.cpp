#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/MdbQuery.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Queries on real Access databases, their records checked against what mdbtools' own export
// gives for the same table, read back by Python's csv.
namespace {

// Splits Text at each Separator.
std::vector<std::string> Split(const std::string& Text, char Separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = Text.find(Separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(Text.substr(from, at - from));
    parts.push_back(Text.substr(from));
    return parts;
}

// The table as mdb-export writes it and Python's csv reads it, the field names first: printed
// with the group separator between records and the record separator between fields, since a
// field may hold line breaks.
std::vector<std::vector<std::string>> ExportedRecords(const std::string& File, const std::string& Table)
{
    const std::string script = "import csv,io,subprocess,sys\n"
                               "out = subprocess.run([\"mdb-export\", sys.argv[1], sys.argv[2]], capture_output=True, "
                               "check=True).stdout.decode()\n"
                               "rows = csv.reader(io.StringIO(out, newline=\"\"))\n"
                               "print(\"\\x1d\".join(\"\\x1e\".join(row) for row in rows), end=\"\")";
    const std::string printed = CommandOutput(PythonCommand() + " -c '" + script + "' '" + File + "' '" + Table + "'");
    std::vector<std::vector<std::string>> records;
    for (const std::string& record : Split(printed, '\x1d'))
        records.push_back(Split(record, '\x1e'));
    return records;
}

TEST(MdbQuery, EveryRecordOfATableComesBackAsTheDatabaseToolsExportIt)
{
    REQUIRE_FIXTURES();
    if (CommandOutput("command -v mdb-export").empty()) GTEST_SKIP() << "mdb-export not found";
    const std::string file = FixturePath("mdb/nwind.mdb");
    for (const char* table : {"Shippers", "Customers", "Suppliers"}) {
        const TQueryResult result = RunMdbQuery(file, std::string("SELECT * FROM ") + table);
        const std::vector<std::vector<std::string>> exported = ExportedRecords(file, table);
        ASSERT_FALSE(exported.empty()) << table;
        EXPECT_EQ(result.FieldNames, exported.front()) << table;
        ASSERT_EQ(result.Records.size(), exported.size() - 1) << table;
        for (size_t r = 0; r < result.Records.size(); ++r)
            EXPECT_EQ(result.Records[r], exported[r + 1]) << table << ", record " << r;
    }
}

TEST(MdbQuery, WhatCannotBeQueriedIsRefusedSayingWhy)
{
    REQUIRE_FIXTURES();
    TempDir dir;
    WriteTestFile(dir.File("text.mdb"), "not a database");
    const struct {
        std::string File, SQL;
    } cases[] = {
        {dir.File("missing.mdb"), "SELECT * FROM Shippers"},
        {dir.File("text.mdb"), "SELECT * FROM Shippers"},
        {FixturePath("mdb/nwind.mdb"), "SELECT * FROM NoSuchTable"},
        {FixturePath("mdb/nwind.mdb"), "SELEKT nothing"},
    };
    for (const auto& c : cases) {
        try {
            RunMdbQuery(c.File, c.SQL);
            ADD_FAILURE() << c.File << ": " << c.SQL << " was not refused";
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(std::string(e.Message()).empty()) << c.SQL;
        }
    }
}

} // namespace
