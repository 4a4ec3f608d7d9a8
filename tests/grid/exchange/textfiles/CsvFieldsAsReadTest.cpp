#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../GridShapes.h"
#include "../PythonCsvRecords.h"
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
        EXPECT_EQ(PythonCsvRecords(file, c.Separator), Bracketed(c.Saved)) << ReadTestFile(file);
    }
}

// The records a read left out (the header a read without LoadFirstRow skips, the records past
// a read of MaxRows) stand before and after the grid's in each save into the file, however
// many rows the grid has by then.
TEST_F(CsvFieldsAsReadTest, TheRecordsAReadLeftOutStayAroundTheGrids)
{
    const std::string kStock = "id;name;qty\r\n3;c;30\r\n1;a;10\r\n2;b;20\r\n4;d;40";
    const struct {
        const char* Name;
        bool LoadFirstRow;
        int MaxRows;
        std::function<void()> Act;
        TRows Saved;
    } cases[] = {
        {"the header skipped",
         false,
         0,
         [this] { TypeIntoRowOf("3", 2, "31"); },
         {{"id", "name", "qty"}, {"3", "c", "31"}, {"1", "a", "10"}, {"2", "b", "20"}, {"4", "d", "40"}}},
        {"the first two records read",
         true,
         2,
         [this] { TypeIntoRowOf("3", 2, "31"); },
         {{"id", "name", "qty"}, {"3", "c", "31"}, {"1", "a", "10"}, {"2", "b", "20"}, {"4", "d", "40"}}},
        {"two records after the header read, a row inserted and saved, then one deleted",
         false,
         2,
         [this] {
             PressOnRowOf("1", VK_INSERT);
             TypeInto(0, grid->Row(), "9");
             grid->SaveToCSV(dir.File("stock.csv"), false);
             PressOnRowOf("3", VK_DELETE);
         },
         {{"id", "name", "qty"}, {"9"}, {"1", "a", "10"}, {"2", "b", "20"}, {"4", "d", "40"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NewGrid();
        const std::string file = dir.File("stock.csv");
        WriteTestFile(file, kStock);
        grid->LoadFirstRow = c.LoadFirstRow;
        grid->LoadFromCSV(file, c.MaxRows);
        c.Act();
        grid->SaveToCSV(file, false);
        EXPECT_EQ(PythonCsvRecords(file, ';'), Bracketed(c.Saved)) << ReadTestFile(file);
    }
}

// What a CSV save into the file read should write, kept apart from the grid: its columns in
// real order, each with its place among the file's fields (-1 for none) and its texts, and
// the fields each line holds.
class TFileColumnsModel {
public:
    struct TColumn {
        bool Hidden = false;
        int Field = -1;
        std::vector<std::string> Texts;
    };

    std::vector<TColumn> Columns;
    std::vector<int> LineWidths;

    // The display column of a shown real column.
    int Shown(size_t Real) const
    {
        int displ = 0;
        for (size_t c = 0; c < Real; ++c)
            displ += Columns[c].Hidden ? 0 : 1;
        return displ;
    }
    // The records a save writes, and the file's fields and lines after it: every column of the
    // file or shown; a line keeps its fields wherever their columns went, past them only up to
    // its last text.
    TRows Saved()
    {
        std::vector<TColumn*> written;
        for (TColumn& c : Columns)
            if (!c.Hidden || c.Field >= 0) written.push_back(&c);
        TRows rows;
        for (size_t r = 0; r < LineWidths.size(); ++r) {
            size_t end = 0;
            for (size_t i = 0; i < written.size(); ++i)
                if (written[i]->Field >= 0 && written[i]->Field < LineWidths[r]) end = i + 1;
            for (size_t i = end; i < written.size(); ++i)
                if (!written[i]->Texts[r].empty()) end = i + 1;
            rows.emplace_back();
            for (size_t i = 0; i < end; ++i)
                rows.back().push_back(written[i]->Texts[r]);
            LineWidths[r] = static_cast<int>(end);
        }
        for (size_t i = 0; i < written.size(); ++i)
            written[i]->Field = static_cast<int>(i);
        return rows;
    }
};

// Seeded sequences of column actions on a file of ragged lines, saved into the file now and
// then; each save is read by Python's csv and set beside the model. With
// VANTREL_SEQUENCE_SECONDS set it plays new seeds for that many seconds.
TEST_F(CsvFieldsAsReadTest, EachLineFollowsItsColumnsThroughSeededSequencesOfColumnActions)
{
    const auto play = [this](unsigned Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        std::mt19937 random(Seed);
        const auto below = [&random](size_t N) { return static_cast<size_t>(random() % N); };
        constexpr int kLines = 6, kFields = 5;
        TFileColumnsModel model;
        model.Columns.resize(kFields);
        std::string text;
        // The first line names every field, so that the file reads as the comma file it is: one
        // whose lines of a single field outnumber the others reads as a single column.
        for (int r = 0; r < kLines; ++r) {
            const int width = r == 0 ? kFields : 1 + static_cast<int>(below(kFields));
            model.LineWidths.push_back(width);
            for (int c = 0; c < kFields; ++c) {
                const std::string field =
                    c < width && (r == 0 || below(4)) ? "r" + std::to_string(r) + "c" + std::to_string(c) : "";
                model.Columns[static_cast<size_t>(c)].Field = c;
                model.Columns[static_cast<size_t>(c)].Texts.push_back(field);
                if (c < width) text += (c ? "," : "") + field;
            }
            // A line of one empty field is an empty line, which holds none.
            if (width == 1 && model.Columns[0].Texts.back().empty()) model.LineWidths.back() = 0;
            text += "\r\n";
        }
        NewGrid();
        const std::string file = dir.File("stock.csv");
        WriteTestFile(file, text);
        grid->LoadFromCSV(file, 0);
        ASSERT_EQ(grid->ColCount(), kFields);
        // Every column the inserts add stays in view for the clicks that type into it.
        form.SetClientSize(1600, 400);
        grid->SetBounds(0, 0, 1600, 400);
        grid->SetDefaultColWidth(40);
        for (int step = 0; step < 40; ++step) {
            std::vector<size_t> shown, hidden;
            for (size_t c = 0; c < model.Columns.size(); ++c)
                (model.Columns[c].Hidden ? hidden : shown).push_back(c);
            const size_t real = below(model.Columns.size());
            switch (below(7)) {
            case 0:
            {
                if (shown.size() < 2) break;
                const size_t c = shown[below(shown.size())];
                grid->HideColumn(static_cast<int>(c));
                model.Columns[c].Hidden = true;
                break;
            }
            case 1:
                if (hidden.empty()) break;
                model.Columns[hidden.front()].Hidden = false;
                grid->UnHideColumn(static_cast<int>(hidden.front()));
                break;
            case 2: {
                const size_t at = below(model.Columns.size() + 1);
                grid->InsertCols(static_cast<int>(at), 1);
                model.Columns.insert(model.Columns.begin() + static_cast<std::ptrdiff_t>(at),
                                     {false, -1, std::vector<std::string>(kLines)});
                break;
            }
            case 3:
                if (shown.size() < 2 || model.Columns[real].Hidden) break;
                grid->RemoveCols(static_cast<int>(real), 1);
                model.Columns.erase(model.Columns.begin() + static_cast<std::ptrdiff_t>(real));
                break;
            case 4: {
                if (!hidden.empty()) break;
                const size_t to = below(model.Columns.size());
                grid->MoveColumn(static_cast<int>(real), static_cast<int>(to));
                TFileColumnsModel::TColumn moved = model.Columns[real];
                model.Columns.erase(model.Columns.begin() + static_cast<std::ptrdiff_t>(real));
                model.Columns.insert(model.Columns.begin() + static_cast<std::ptrdiff_t>(to), moved);
                break;
            }
            case 5: {
                // The user types into the shown cell; a text typed and taken back leaves it empty.
                const size_t c = shown[below(shown.size())];
                const int r = static_cast<int>(below(kLines));
                const std::string typed = below(3) ? "t" + std::to_string(step) : "";
                UserClick(*grid, grid->CellRect(model.Shown(c), r + 1));
                SendText(typed.empty() ? "x" : typed);
                if (typed.empty()) SendKey(VK_BACK);
                SendKey(VK_RETURN);
                ASSERT_EQ(grid->AllCells(static_cast<int>(c), r + 1), typed) << "step " << step;
                model.Columns[c].Texts[static_cast<size_t>(r)] = typed;
                break;
            }
            default:
                grid->SaveToCSV(file, false);
                ASSERT_EQ(PythonCsvRecords(file, ','), Bracketed(model.Saved())) << "step " << step << "\n"
                                                                               << ReadTestFile(file);
            }
            ASSERT_FALSE(HasFatalFailure()) << "step " << step;
        }
    };
    for (unsigned seed = 1; seed <= 4 && !HasFailure(); ++seed)
        play(seed);
    if (const char* seconds = std::getenv("VANTREL_SEQUENCE_SECONDS"))
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
             std::chrono::steady_clock::now() < end && !HasFailure();)
            play(static_cast<unsigned>(std::random_device()()));
}

// A save of the same contents to any other file writes every column in every record.
TEST_F(CsvFieldsAsReadTest, ASaveToAnotherFileWritesEveryColumn)
{
    const std::string file = dir.File("stock.csv"), other = dir.File("other.csv");
    WriteTestFile(file, "item,qty\r\nbolt,5\r\n");
    grid->LoadFromCSV(file, 0);
    grid->SaveToCSV(other, false);
    EXPECT_EQ(PythonCsvRecords(other, ','), Bracketed({{"item", "qty", "", "", ""}, {"bolt", "5", "", "", ""}}));
}

} // namespace csv_fields_as_read
