#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/settings/FloatingFooter.h"
#include "platform/rtl/Streams.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// A load gives a file's lines to the footer rows only when they are the footer the grid
// wrote: a colleague's list, which has no footer line, keeps every record.
namespace {

using TRows = std::vector<std::vector<std::string>>;

class LoadedFootersTest : public GridOnForm {
protected:
    // 2 columns x 5 rows, one fixed row, a footer row: the floating one summing column 1, or
    // a fixed footer that holds a caption.
    void MakeGrid(bool Floating)
    {
        grid->SetParent(nullptr);
        SetUp();
        grid->SetColCount(2);
        grid->SetRowCount(5);
        grid->SetFixedRows(1);
        grid->SetFixedCols(0);
        if (Floating) {
            grid->FloatingFooter()->SetVisible(true);
            grid->FloatingFooter()->SetColumnCalc(1, acSUM);
        } else {
            grid->SetFixedFooters(1);
            grid->SetCells(0, 4, "total");
        }
        ASSERT_EQ(grid->FixedFooters, 1);
    }

    TRows Stored() const
    {
        TRows rows(static_cast<size_t>(grid->RowCount()));
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                rows[static_cast<size_t>(r)].push_back(grid->AllGridCells(c, r));
        return rows;
    }

    // The records the grid saves as CSV, as Python's csv reads them.
    std::string SavedRecords()
    {
        const std::string file = dir.File("saved.csv");
        grid->SaveToCSV(file, false);
        return RunPython("import sys, csv\nfor row in csv.reader(open(sys.argv[1], newline=\"\")): print(\"|\".join(row))",
                         file);
    }

    TempDir dir;
};

// A colleague's file: Python's csv or openpyxl wrote it, three records and no footer.
struct TFooterLoader {
    const char* Name;
    std::function<void(TExtStringGrid&, const TempDir&)> Load;
};

std::string CsvByPython(const TempDir& Dir)
{
    const std::string file = Dir.File("records.csv");
    EXPECT_EQ(RunPython("import sys, csv\nw = csv.writer(open(sys.argv[1], \"w\", newline=\"\"))\n"
                        "w.writerows([[\"a\", 1], [\"b\", 2], [\"c\", 3]])",
                        file),
              "");
    return file;
}

const TFooterLoader kLoaders[] = {
    {"LoadFromCSV", [](TExtStringGrid& Grid, const TempDir& Dir) { Grid.LoadFromCSV(CsvByPython(Dir), 0); }},
    {"LoadFromCSVStream",
     [](TExtStringGrid& Grid, const TempDir& Dir) {
         const std::string bytes = ReadTestFile(CsvByPython(Dir));
         TMemoryStream stream;
         stream.Write(bytes.data(), bytes.size());
         stream.SetPosition(0);
         Grid.LoadFromCSVStream(stream, 0);
     }},
    {"LoadFromXLS",
     [](TExtStringGrid& Grid, const TempDir& Dir) {
         const std::string file = Dir.File("records.xlsx");
         EXPECT_EQ(RunPython("import sys, openpyxl\nwb = openpyxl.Workbook()\n"
                             "for row in [[\"a\", 1], [\"b\", 2], [\"c\", 3]]: wb.active.append(row)\n"
                             "wb.save(sys.argv[1])",
                             file),
                   "");
         Grid.LoadFromXLS(file);
     }},
};

TEST_F(LoadedFootersTest, AColleaguesLastRecordIsNotLostToTheFooter)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    for (const TFooterLoader& loader : kLoaders) {
        SCOPED_TRACE(loader.Name);
        MakeGrid(true);
        loader.Load(*grid, dir);
        const TRows rows = Stored();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "1"}));
        EXPECT_EQ(rows[1], (std::vector<std::string>{"b", "2"}));
        EXPECT_EQ(rows[2], (std::vector<std::string>{"c", "3"}));
        // The sum of the two normal rows, however the footer writes a number.
        EXPECT_EQ(rows[3][0], "");
        EXPECT_DOUBLE_EQ(std::stod(rows[3][1]), 5.0);
        const std::string records = SavedRecords();
        EXPECT_EQ(records.substr(0, 12), "a|1\nb|2\nc|3\n");
    }
}

// A file the grid wrote with its footer reads back with each cell in its place: its last line
// is the footer, not one more record.
TEST_F(LoadedFootersTest, TheGridsOwnFileBringsItsFooterBackInPlace)
{
    for (const bool floating : {true, false}) {
        SCOPED_TRACE(floating ? "floating footer" : "fixed footer");
        MakeGrid(floating);
        const TRows cells = {{"name", "n"}, {"a", "1"}, {"b", "2"}, {"c", "3"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                grid->SetCells(c, r, cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        const std::string file = dir.File("own.csv");
        grid->SaveToCSV(file, false);
        const TRows before = Stored();
        ASSERT_EQ(before.size(), 5u);
        grid->LoadFromCSV(file, 0);
        EXPECT_EQ(Stored(), before);
        const std::string records = RunPython(
            "import sys, csv\nprint(len(list(csv.reader(open(sys.argv[1], newline=\"\")))))", file);
        EXPECT_EQ(records, "5\n");
    }
}

} // namespace
