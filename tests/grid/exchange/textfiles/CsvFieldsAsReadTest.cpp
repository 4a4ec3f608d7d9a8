#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../GridShapes.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Named, not anonymous: the unity build joins this file with others.
namespace csv_fields_as_read {

using TRows = std::vector<std::vector<std::string>>;

// A stock list of ragged lines, as a person or another program writes one: 3, 3 (the last
// empty), 1, 4 (two empty) and 2 fields. Neighbouring lines end differently, so that a line
// written with another line's fields shows.
const std::string kRagged = "item,qty,note\r\nbolt,5,\r\nnut\r\nwasher,7,,\r\nscrew,2\r\n";
const TRows kRaggedRows = {
    {"item", "qty", "note"}, {"bolt", "5", ""}, {"nut"}, {"washer", "7", "", ""}, {"screw", "2"}};

// The records as the saved file's lines, each field in brackets: an empty line shows empty,
// a line of one empty field "[]".
std::string Bracketed(const TRows& Rows)
{
    std::string text;
    for (const auto& row : Rows) {
        for (const std::string& field : row)
            text += "[" + field + "]";
        text += "\n";
    }
    return text;
}

// What Python's csv reads of a UTF-8 file split at Separator, as Bracketed shows it.
std::string PythonRecords(const std::string& File, char Separator)
{
    return RunPython("import csv, sys\n"
                     "sys.stdout.reconfigure(encoding=\"utf-8\")\n"
                     "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\"), delimiter=chr(" +
                         std::to_string(static_cast<int>(Separator)) +
                         ")):\n"
                         "    print(\"\".join(\"[\" + f + \"]\" for f in row))\n",
                     File);
}

// A user reads a CSV file into a grid of the default five columns, which the read only
// widens, below the grid's own header row; changes it and saves it into the same file.
class CsvFieldsAsReadTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
        SetBeeper([] {});
        TakeGrid();
    }
    void TearDown() override { SetBeeper(nullptr); }

    // The grid as the program sets it up for the user: editable, rows inserted and deleted by
    // key, sorted by a click on the header row, which is no line of the file.
    void TakeGrid()
    {
        grid->SetFixedCols(0);
        grid->SaveFixedCells = false;
        grid->SetOptions(grid->Options() + goEditing);
        grid->SortSettings()->SetShow(true);
        AllowRowKeys();
        grid->SetFocus();
    }
    // A grid of its own for the next case.
    void NewGrid()
    {
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        TakeGrid();
    }

    // The user clicks the display cell and types Text in place of what it holds, ended by
    // Enter.
    void TypeInto(int ACol, int ARow, const std::string& Text)
    {
        UserClick(*grid, grid->CellRect(ACol, ARow));
        ASSERT_EQ(grid->Col(), ACol);
        ASSERT_EQ(grid->Row(), ARow);
        SendText(Text);
        ASSERT_TRUE(grid->IsEditMode());
        SendKey(VK_RETURN);
        ASSERT_EQ(grid->Cells(ACol, ARow), Text);
    }
    // Types Text into the column of the row whose first cell shows First.
    void TypeIntoRowOf(const std::string& First, int ACol, const std::string& Text)
    {
        const TPoint at = DisplayCellShowing(*grid, First);
        ASSERT_GE(at.Y, 0) << "no row shows " << First;
        TypeInto(ACol, at.Y, Text);
    }
    // The user stands on the row whose first cell shows First and presses Key.
    void PressOnRowOf(const std::string& First, Word Key)
    {
        const TPoint at = DisplayCellShowing(*grid, First);
        ASSERT_GE(at.Y, 0) << "no row shows " << First;
        UserClick(*grid, grid->CellRect(0, at.Y));
        SendKey(Key);
    }

    TempDir dir;
};

// Each line the user did not widen goes back with the fields it was read with, its empty last
// fields too; a line the user typed past its fields gains them up to the text; the lines keep
// their fields through rows inserted, deleted and sorted, and hidden or filtered out; a row
// the user inserted holds the fields up to its last text. Python's csv reads the file so.
TEST_F(CsvFieldsAsReadTest, ASaveIntoTheFileReadWritesEachLineWithTheFieldsItWasReadWith)
{
    const struct {
        const char* Name;
        std::string File;
        char Separator;
        std::function<void()> Act;
        TRows Saved;
    } cases[] = {
        {"two fields a line, one changed",
         "item,qty\r\nbolt,5\r\n",
         ',',
         [this] { TypeIntoRowOf("bolt", 1, "6"); },
         {{"item", "qty"}, {"bolt", "6"}}},
        // The writer quotes the title for the comma in it, which keeps a reader's detection
        // of the separator on the records; every CSV reader takes the quotes off.
        {"title lines above the records",
         "Stock report, M\xC3\xA4rz\r\n\r\nitem;qty\r\nbolt;5\r\n",
         ';',
         [this] { TypeIntoRowOf("bolt", 1, "6"); },
         {{"Stock report, M\xC3\xA4rz"}, {}, {"item", "qty"}, {"bolt", "6"}}},
        {"ragged lines, one changed",
         kRagged,
         ',',
         [this] { TypeIntoRowOf("nut", 0, "pin"); },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"pin"}, {"washer", "7", "", ""}, {"screw", "2"}}},
        {"a line typed past its fields",
         kRagged,
         ',',
         [this] { TypeIntoRowOf("nut", 3, "loose"); },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"nut", "", "", "loose"}, {"washer", "7", "", ""}, {"screw", "2"}}},
        {"rows inserted, one typed into",
         kRagged,
         ',',
         [this] {
             PressOnRowOf("nut", VK_INSERT);
             PressOnRowOf("screw", VK_INSERT);
             TypeInto(1, grid->Row(), "9");
         },
         {{"item", "qty", "note"},
          {"bolt", "5", ""},
          {},
          {"nut"},
          {"washer", "7", "", ""},
          {"", "9"},
          {"screw", "2"}}},
        {"a row deleted",
         kRagged,
         ',',
         [this] { PressOnRowOf("nut", VK_DELETE); },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"washer", "7", "", ""}, {"screw", "2"}}},
        {"the rows sorted by the first column's header",
         kRagged,
         ',',
         [this] {
             UserClick(*grid, grid->CellRect(0, 0));
             ASSERT_EQ(grid->Cells(0, 1), "bolt");
             TypeIntoRowOf("screw", 1, "3");
         },
         {{"bolt", "5", ""}, {"item", "qty", "note"}, {"nut"}, {"screw", "3"}, {"washer", "7", "", ""}}},
        {"rows hidden",
         kRagged,
         ',',
         [this] {
             grid->HideRows(2, 3);
             TypeIntoRowOf("washer", 0, "washers");
         },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"nut"}, {"washers", "7", "", ""}, {"screw", "2"}}},
        {"rows filtered out",
         kRagged,
         ',',
         [this] {
             TFilterData& item = grid->Filter()->Add();
             item.Column = 0;
             item.Condition = "*w";
             item.Data = fcNormal;
             grid->SetFilterActive(true);
             ASSERT_EQ(grid->RowCount(), 2) << "the screws' row stays";
             TypeIntoRowOf("screw", 1, "4");
         },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"nut"}, {"washer", "7", "", ""}, {"screw", "4"}}},
        // The columns are the file's as its lines are: a hidden one keeps its texts, each line
        // keeps its fields where their columns went, and a column the user inserted among
        // them is written where the line reaches past it.
        {"a column hidden",
         kRagged,
         ',',
         [this] {
             grid->HideColumn(1);
             TypeIntoRowOf("nut", 0, "pin");
         },
         {{"item", "qty", "note"}, {"bolt", "5", ""}, {"pin"}, {"washer", "7", "", ""}, {"screw", "2"}}},
        {"a column deleted",
         kRagged,
         ',',
         [this] { grid->RemoveCols(1, 1); },
         {{"item", "note"}, {"bolt", ""}, {"nut"}, {"washer", "", ""}, {"screw"}}},
        {"a column inserted, one of its cells typed into",
         kRagged,
         ',',
         [this] {
             grid->InsertCols(1, 1);
             TypeIntoRowOf("nut", 1, "x");
         },
         {{"item", "", "qty", "note"}, {"bolt", "", "5", ""}, {"nut", "x"}, {"washer", "", "7", "", ""}, {"screw", "", "2"}}},
        {"a column moved to the front",
         kRagged,
         ',',
         [this] { grid->MoveColumn(2, 0); },
         {{"note", "item", "qty"}, {"", "bolt", "5"}, {"", "nut"}, {"", "washer", "7", ""}, {"", "screw", "2"}}},
        // Once saved, the file holds the inserted column: hidden next, it keeps its texts.
        {"a column inserted and saved, then hidden",
         kRagged,
         ',',
         [this] {
             grid->InsertCols(1, 1);
             TypeIntoRowOf("nut", 1, "x");
             grid->SaveToCSV(dir.File("stock.csv"), false);
             grid->HideColumn(1);
         },
         {{"item", "", "qty", "note"}, {"bolt", "", "5", ""}, {"nut", "x"}, {"washer", "", "7", "", ""}, {"screw", "", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NewGrid();
        const std::string file = dir.File("stock.csv");
        WriteTestFile(file, c.File);
        grid->LoadFromCSV(file, 0);
        ASSERT_EQ(grid->ColCount(), 5);
        c.Act();
        grid->SaveToCSV(file, false);
        EXPECT_EQ(PythonRecords(file, c.Separator), Bracketed(c.Saved)) << ReadTestFile(file);
    }
}

// A save of the same contents to any other file writes every column in every record.
TEST_F(CsvFieldsAsReadTest, ASaveToAnotherFileWritesEveryColumn)
{
    const std::string file = dir.File("stock.csv"), other = dir.File("other.csv");
    WriteTestFile(file, "item,qty\r\nbolt,5\r\n");
    grid->LoadFromCSV(file, 0);
    grid->SaveToCSV(other, false);
    EXPECT_EQ(PythonRecords(other, ','), Bracketed({{"item", "qty", "", "", ""}, {"bolt", "5", "", "", ""}}));
}

} // namespace csv_fields_as_read
