#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/os/FileSystem.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

// A save takes its terms from the file it replaces, and refuses what its coding cannot hold.
class CsvFileTermsTest : public GridOnForm {
protected:
    // A grid of one cell with no fixed cells, which a load sizes to the file.
    void MakeEmpty(TExtStringGrid& Grid)
    {
        Grid.SetFixedRows(0);
        Grid.SetFixedCols(0);
        Grid.SetColCount(1);
        Grid.SetRowCount(1);
    }

    // The cells of a file read into a fresh grid without a delimiter set.
    TRows Read(const std::string& File)
    {
        TExtStringGrid reader(&form);
        MakeEmpty(reader);
        reader.LoadFromCSV(File, 0);
        return CellsOf(reader);
    }

    // What Python's csv reads of a UTF-8 or ANSI file split at Separator, a field each
    // between "|", a line a record.
    static std::string PythonRows(const std::string& File, char Separator)
    {
        return RunPython(
            "import csv, sys\n"
            "for row in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\"), delimiter=chr(" +
                std::to_string(static_cast<int>(Separator)) +
                ")):\n"
                "    print(\"|\".join(row))\n",
            File);
    }

    static std::string Joined(const TRows& Rows)
    {
        std::string text;
        for (const auto& row : Rows) {
            for (size_t i = 0; i < row.size(); ++i)
                text += (i ? "|" : "") + row[i];
            text += "\n";
        }
        return text;
    }

    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    }

    TempDir dir;
};

// A file the grid read and saves again keeps the separator its records have; a Delimiter
// the program sets wins, and a new file, or one whose records have no separator, gets the
// comma. Python's csv, told the separator, reads the saved file as the grid holds it, and
// the grid reads it back so.
TEST_F(CsvFileTermsTest, ASaveOfAFileTheGridReadKeepsItsSeparator)
{
    const struct {
        const char* Name;
        // Empty: no file there before the save.
        std::string Before;
        char Delimiter;
        TRows Cells;
        char Saved;
    } cases[] = {
        {"semicolons and decimal commas",
         "Name;Price\r\nTea;1,5\r\nCoffee;2,25\r\n",
         0,
         {{"Name", "Price"}, {"Tea", "1,5"}, {"Coffee", "2,25"}},
         ';'},
        {"tabs, LF lines",
         "Name\tPrice\nTea\t1,5\nCoffee\t2,25\n",
         0,
         {{"Name", "Price"}, {"Tea", "1,5"}, {"Coffee", "2,25"}},
         '\t'},
        {"pipes",
         "Name|Price\r\nTea|1.5\r\nCoffee|2.25\r\n",
         0,
         {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}},
         '|'},
        {"semicolons, a delimiter set",
         "Name;Price\r\nTea;1.5\r\nCoffee;2.25\r\n",
         ',',
         {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}},
         ','},
        {"one column", "Name\r\nTea\r\nCoffee\r\n", 0, {{"Name"}, {"Tea"}, {"Coffee"}}, ','},
        {"no file", "", 0, {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}}, ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("prices.csv");
        std::remove(file.c_str());
        TExtStringGrid user(&form);
        MakeEmpty(user);
        if (c.Before.empty()) {
            user.SetColCount(static_cast<int>(c.Cells.front().size()));
            user.SetRowCount(static_cast<int>(c.Cells.size()));
            for (size_t r = 0; r < c.Cells.size(); ++r)
                for (size_t col = 0; col < c.Cells[r].size(); ++col)
                    user.SetCells(static_cast<int>(col), static_cast<int>(r), c.Cells[r][col]);
        } else {
            WriteTestFile(file, c.Before);
            user.LoadFromCSV(file, 0);
            ASSERT_EQ(CellsOf(user), c.Cells);
        }
        TRows edited = c.Cells;
        edited.back().front() = "Milk";
        user.SetCells(0, user.RowCount() - 1, "Milk");
        user.Delimiter = c.Delimiter;
        user.SaveToCSV(file, false);
        EXPECT_EQ(PythonRows(file, c.Saved), Joined(edited)) << ReadTestFile(file);
        EXPECT_EQ(Read(file), edited);
    }
}

// A text the file's code page cannot hold refuses an ANSI save, and an append, naming the
// cell, before the file is touched: written as "?", it would be lost for every reader. The
// same text goes into a UTF-8 file.
TEST_F(CsvFileTermsTest, AnAnsiWriteRefusesACellItsCodePageCannotHold)
{
    const struct {
        const char* Name;
        bool OemConvert;
        std::string Text;
        const char* Coding;
    } cases[] = {
        {"Windows-1252", false, "\xE6\x97\xA5\xE6\x9C\xAC", "Windows-1252"},
        {"code page 850", true, "\xE2\x82\xAC 5", "code page 850"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPlain({{"a", "b"}, {"c", "d"}, {"e", "f"}});
        grid->SetCells(1, 2, c.Text);
        grid->OemConvert = c.OemConvert;
        const std::string file = dir.File("old.csv");
        const std::string old = "x,y\r\n";
        const auto refusedNamingTheCell = [&](const std::function<void()>& Write) {
            try {
                Write();
                ADD_FAILURE() << "not refused";
            } catch (const EExtGridError& e) {
                EXPECT_NE(std::string(e.what()).find("cell [1, 2]"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.Coding), std::string::npos) << e.what();
            }
        };
        WriteTestFile(file, old);
        refusedNamingTheCell([&] { grid->SaveToCSV(file, false); });
        EXPECT_EQ(ReadTestFile(file), old);
        refusedNamingTheCell([&] { grid->AppendToCSV(file, false); });
        EXPECT_EQ(ReadTestFile(file), old);
        EXPECT_EQ(FindFiles(dir.Path(), "*").size(), 1u) << "no temporary file left";
        const std::string missing = dir.File("new.csv");
        refusedNamingTheCell([&] { grid->SaveToCSV(missing, false); });
        EXPECT_FALSE(FileExists(missing));

        grid->SaveToCSV(file, true);
        EXPECT_EQ(Read(file), (TRows{{"a", "b"}, {"c", "d"}, {"e", c.Text}}));
    }
}

// A report's title lines above its table neither hide the table's separator from a load
// nor make a save quote each record whole: the title lands in the first column, the records
// in theirs, and the file saved again reads so in Python's csv.
TEST_F(CsvFileTermsTest, TitleLinesAboveTheRecordsLeaveTheSeparatorToThem)
{
    const struct {
        const char* Name;
        std::string Text;
        char Separator;
        TRows Cells;
    } cases[] = {
        {"two title lines",
         "Sales report\r\nMarch 2024\r\nName;Qty\r\nTea;1\r\nCoffee;3\r\n",
         ';',
         {{"Sales report", ""}, {"March 2024", ""}, {"Name", "Qty"}, {"Tea", "1"}, {"Coffee", "3"}}},
        {"a title with commas and a blank line",
         "Sales, by region, 2024\r\n\r\nName;Qty;Price\r\nTea;1;2,5\r\nCoffee;3;4\r\n",
         ';',
         {{"Sales, by region, 2024", "", ""},
          {"", "", ""},
          {"Name", "Qty", "Price"},
          {"Tea", "1", "2,5"},
          {"Coffee", "3", "4"}}},
        {"tabs below a title",
         "Stock\nName\tQty\nTea\t1\nCoffee\t3\n",
         '\t',
         {{"Stock", ""}, {"Name", "Qty"}, {"Tea", "1"}, {"Coffee", "3"}}},
        {"rows as long as their data below titles",
         "Log\r\nMarch\r\n2024-03-01,start\r\n2024-03-02,a,b\r\n",
         ',',
         {{"Log", "", ""}, {"March", "", ""}, {"2024-03-01", "start", ""}, {"2024-03-02", "a", "b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("report.csv");
        WriteTestFile(file, c.Text);
        EXPECT_EQ(Read(file), c.Cells);
        TExtStringGrid user(&form);
        MakeEmpty(user);
        user.LoadFromCSV(file, 0);
        user.SaveToCSV(file, false);
        EXPECT_EQ(PythonRows(file, c.Separator), Joined(c.Cells)) << ReadTestFile(file);
    }
}

} // namespace
