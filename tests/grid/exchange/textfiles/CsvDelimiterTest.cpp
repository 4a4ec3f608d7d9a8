#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../office/OfficePeers.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

class CsvDelimiterTest : public GridOnForm {
protected:
    // The cells a grid of one cell holds after reading the file with the delimiter set.
    TRows Read(const std::string& File, char Delimiter)
    {
        TExtStringGrid reader(&form);
        reader.SetFixedRows(0);
        reader.SetFixedCols(0);
        reader.SetColCount(1);
        reader.SetRowCount(1);
        reader.Delimiter = Delimiter;
        reader.LoadFromCSV(File, 0);
        return CellsOf(reader);
    }

    // The rows as a grid holds them: as wide as the longest, shorter rows ending in empty cells.
    static TRows AsGrid(TRows Rows)
    {
        size_t width = 0;
        for (const auto& row : Rows)
            width = std::max(width, row.size());
        for (auto& row : Rows)
            row.resize(width);
        return Rows;
    }

    TempDir dir;
};

// The files people read into the grid, as the programs that wrote them lay them out: the
// characters that stand inside values (a date's "-", an address's "@", a sign) do not part
// fields, and where two separators fit every record, the earlier one wins unless the
// user sets the delimiter.
TEST_F(CsvDelimiterTest, FilesReadIntoTheirColumns)
{
    const struct {
        const char* Name;
        std::string Text;
        char Delimiter;
        TRows Fields;
    } cases[] = {
        {"rows as long as their data, a date in each",
         "2024-01-05,alpha,beta\r\n2024-01-06,gamma\r\n2024-01-07,delta,epsilon,zeta\r\n",
         0,
         {{"2024-01-05", "alpha", "beta"}, {"2024-01-06", "gamma"}, {"2024-01-07", "delta", "epsilon", "zeta"}}},
        {"rows as long as their data, an address in each",
         "anna@example.com,Anna\r\nbob@example.com,Bob,Berlin\r\n",
         0,
         {{"anna@example.com", "Anna"}, {"bob@example.com", "Bob", "Berlin"}}},
        {"one column of negative numbers", "-5\r\n-3\r\n-12.5\r\n", 0, {{"-5"}, {"-3"}, {"-12.5"}}},
        {"one column of dates", "2024-01-05\n2024-01-06\n", 0, {{"2024-01-05"}, {"2024-01-06"}}},
        {"one column of addresses", "anna@example.com\nbob@example.com\n", 0, {{"anna@example.com"}, {"bob@example.com"}}},
        {"one column of signs and marks",
         "+49 30 1234\r\n+49 40 5678\r\n#1 R&D 2*3\r\n",
         0,
         {{"+49 30 1234"}, {"+49 40 5678"}, {"#1 R&D 2*3"}}},
        {"semicolons, a date and a negative number in each",
         "2024-01-05;-5;x\r\n2024-01-06;-3.5;y\r\n",
         0,
         {{"2024-01-05", "-5", "x"}, {"2024-01-06", "-3.5", "y"}}},
        {"tabs and decimal commas", "1,5\t2,25\n3,5\t4,75\n", 0, {{"1,5", "2,25"}, {"3,5", "4,75"}}},
        {"pipes and dates", "2024-01-05|a-b|x@y\n2024-01-06|c|\n", 0, {{"2024-01-05", "a-b", "x@y"}, {"2024-01-06", "c", ""}}},
        // Both the comma and ";" part every record alike: the comma comes first, and the blank
        // after it begins the field, as Python's csv reads it.
        {"semicolons, a comma in each name", "Mueller, Anna;Berlin\r\nSchmidt, Bernd;Hamburg\r\n", 0,
         {{"Mueller", " Anna;Berlin"}, {"Schmidt", " Bernd;Hamburg"}}},
        {"semicolons, a comma in each name, set", "Mueller, Anna;Berlin\r\nSchmidt, Bernd;Hamburg\r\n", ';',
         {{"Mueller, Anna", "Berlin"}, {"Schmidt, Bernd", "Hamburg"}}},
        {"semicolons and decimal commas", "1,5;2,25;3,0\r\n4,5;6,75;7,0\r\n", 0,
         {{"1", "5;2", "25;3", "0"}, {"4", "5;6", "75;7", "0"}}},
        {"semicolons and decimal commas, set", "1,5;2,25;3,0\r\n4,5;6,75;7,0\r\n", ';',
         {{"1,5", "2,25", "3,0"}, {"4,5", "6,75", "7,0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("user.csv");
        WriteTestFile(file, c.Text);
        EXPECT_EQ(Read(file, c.Delimiter), AsGrid(c.Fields));
    }
}

// A small sheet saved as CSV by LibreOffice with each separator it offers that the reader
// can find by itself; Python's csv, told the separator, reads the same fields.
TEST_F(CsvDelimiterTest, LibreOfficeFilesReadIntoTheirColumns)
{
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const auto cell = [](const std::string& Text) {
        return "<table:table-cell office:value-type=\"string\"><text:p>" + Text + "</text:p></table:table-cell>";
    };
    const auto number = [](const std::string& Value) {
        return "<table:table-cell office:value-type=\"float\" office:value=\"" + Value + "\"><text:p>" + Value +
               "</text:p></table:table-cell>";
    };
    const auto sheet = [](const std::string& Rows) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
               "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body><office:spreadsheet>"
               "<table:table table:name=\"S\">" +
               Rows + "</table:table></office:spreadsheet></office:body></office:document>\n";
    };
    const auto row = [](const std::string& Cells) { return "<table:table-row>" + Cells + "</table:table-row>"; };
    WriteTestFile(dir.File("table.fods"),
                  sheet(row(cell("2024-01-05") + number("-5") + cell("anna@example.com") + cell("Mueller, Anna")) +
                        row(cell("2024-01-06") + number("-3.5") + cell("bob@example.com")) +
                        row(cell("2024-01-07") + number("12") + cell("R&amp;D #1"))));
    WriteTestFile(dir.File("column.fods"), sheet(row(number("-5")) + row(number("-12.5")) + row(number("-3"))));
    const TRows table = {{"2024-01-05", "-5", "anna@example.com", "Mueller, Anna"},
                         {"2024-01-06", "-3.5", "bob@example.com", ""},
                         {"2024-01-07", "12", "R&D #1", ""}};
    const TRows column = {{"-5"}, {"-12.5"}, {"-3"}};

    for (const char separator : {',', ';', '\t', '|'}) {
        const std::string code = std::to_string(static_cast<int>(separator));
        SCOPED_TRACE("separator " + code);
        const std::string out = dir.File("out" + code);
        std::filesystem::create_directories(out);
        ConvertedBySoffice({dir.File("table.fods"), dir.File("column.fods")},
                           "'csv:Text - txt - csv (StarCalc):" + code + ",34,76'", out);
        for (const auto& [name, rows] : {std::pair{"table", table}, std::pair{"column", column}}) {
            SCOPED_TRACE(name);
            const std::string file = out + "/" + name + ".csv";
            std::string python;
            for (const auto& fields : rows) {
                for (size_t i = 0; i < fields.size(); ++i)
                    python += (i ? "|" : "") + fields[i];
                python += "\n";
            }
            EXPECT_EQ(RunPython("import csv, sys\n"
                                "for row in csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\"), "
                                "delimiter=chr(" + code + ")):\n"
                                "    print(\"|\".join(row))\n",
                                file),
                      python);
            EXPECT_EQ(Read(file, 0), rows);
        }
    }
}

} // namespace
