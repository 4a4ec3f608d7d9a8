#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../../MixedGridShapes.h"
#include "grid/control/panels/FilterDropLists.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// A grid saved into the sheet it read writes each of its lines where it stands among the
// sheet's: hidden, filtered and contracted lines keep their places and texts, a line the user
// removed leaves no copy behind, an inserted one goes where it stands in the grid, and the
// sheet is written from where it was read, wherever the file's cursor stands.
namespace {

using TSheetRows = std::vector<std::vector<std::string>>;

// The last row and column of the sheet that hold a value, and its values A1 to F13, as
// openpyxl reads them, one row a line.
std::string ReadByOpenpyxl(const std::string& File, const std::string& Sheet)
{
    const std::string script = "import sys, openpyxl\n"
                               "ws = openpyxl.load_workbook(sys.argv[1])[\"" +
                               Sheet +
                               "\"]\n"
                               "print(ws.max_row, ws.max_column)\n"
                               "for r in ws.iter_rows(min_row=1, max_row=13, max_col=6, values_only=True):\n"
                               "    print(\"|\".join(\"\" if v is None else str(v) for v in r))\n";
    return RunPython(script, File);
}

// What ReadByOpenpyxl gives for a sheet of Rows from A1.
std::string AsReadByOpenpyxl(const TSheetRows& Rows)
{
    std::string all;
    size_t lastRow = 1, lastCol = 1;
    for (size_t r = 0; r < 13; ++r) {
        for (size_t c = 0; c < 6; ++c) {
            const bool held = r < Rows.size() && c < Rows[r].size() && !Rows[r][c].empty();
            all += (held ? Rows[r][c] : "") + (c < 5 ? "|" : "\n");
            if (held) {
                lastRow = std::max(lastRow, r + 1);
                lastCol = std::max(lastCol, c + 1);
            }
        }
    }
    return std::to_string(lastRow) + " " + std::to_string(lastCol) + "\n" + all;
}

// A workbook whose sheet "S" holds Rows from A1, made by openpyxl, its cursor in ActiveCell.
void MakeWorkbook(const std::string& File, const TSheetRows& Rows, const std::string& ActiveCell = "A1")
{
    std::string rows = "[";
    for (const auto& row : Rows) {
        rows += "[";
        for (const std::string& text : row)
            rows += "\"" + text + "\",";
        rows += "],";
    }
    rows += "]";
    const std::string script = "import sys, openpyxl\n"
                               "wb = openpyxl.Workbook(); ws = wb.active; ws.title = \"S\"\n"
                               "for row in " +
                               rows +
                               ":\n"
                               "    ws.append(row)\n"
                               "ws.sheet_view.selection[0].activeCell = \"" +
                               ActiveCell +
                               "\"\n"
                               "ws.sheet_view.selection[0].sqref = \"" +
                               ActiveCell +
                               "\"\n"
                               "wb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(script, File), "");
}

// The sheet a shaped grid reads: "c,r" at column c and row r of the grid, which has one
// fixed row and one fixed column that the sheet does not hold.
TSheetRows ShapedSheet()
{
    TSheetRows rows;
    for (int r = 1; r < ShapedGridRows; ++r) {
        rows.emplace_back();
        for (int c = 1; c < ShapedGridCols; ++c)
            rows.back().push_back(ShapedCellText(c, r));
    }
    return rows;
}

// What the user does to the grid between the read and the save, and what the sheet holds
// after the save: the sheet's rows of ShapedSheet changed by Change.
struct TLineCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Act;
    std::function<void(TSheetRows&)> Change;
};

const TLineCase LineCases[] = {
    {"SavedAsItStands", [](TExtStringGrid&) {}, [](TSheetRows&) {}},
    {"RowDeleted",
     [](TExtStringGrid& Grid) {
         StandOn(Grid, "2,5");
         SendKey(VK_DELETE);
     },
     [](TSheetRows& Rows) { Rows.erase(Rows.begin() + 4); }},
    {"RowInserted",
     [](TExtStringGrid& Grid) {
         StandOn(Grid, "2,5");
         SendKey(VK_INSERT);
     },
     [](TSheetRows& Rows) { Rows.insert(Rows.begin() + 4, std::vector<std::string>(5)); }},
    {"ColumnRemoved", [](TExtStringGrid& Grid) { Grid.RemoveCols(3, 1); },
     [](TSheetRows& Rows) {
         for (auto& row : Rows)
             row.erase(row.begin() + 2);
     }},
};

std::string ShapeAndLineCaseName(const testing::TestParamInfo<std::tuple<TGridShape, int>>& Info)
{
    return GridShapeName(std::get<0>(Info.param)) + "_" + LineCases[std::get<1>(Info.param)].Name;
}

class WorkbookLinePlacesTest : public GridOnForm,
                               public testing::WithParamInterface<std::tuple<TGridShape, int>> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "openpyxl is not installed";
        AllowRowKeys();
        grid->SetFocus();
    }
    // The grid of the shape, read from File's sheet "S" (ShapedSheet): the footer is the
    // program's before the read; the rest is the user's after it.
    void ReadInShape(const std::string& File, TGridShape Shape)
    {
        grid->SaveFixedCells = false;
        grid->SetColCount(ShapedGridCols);
        grid->SetRowCount(ShapedGridRows);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        if (Shape == TGridShape::FixedFooter) grid->SetFixedFooters(1);
        grid->LoadFromXLSSheet(File, "S");
        switch (Shape) {
        case TGridShape::Plain:
        case TGridShape::FixedFooter:
            break;
        case TGridShape::HiddenColumnLeft:
            grid->HideColumns(1, 1);
            break;
        case TGridShape::HiddenRowsAbove:
            grid->HideRows(2, 3);
            break;
        case TGridShape::FilterActive:
            KeepOddRows(*grid, 1);
            break;
        case TGridShape::ContractedNode:
            grid->AddNode(2, 3);
            grid->ContractNode(2);
            break;
        }
    }
    TempDir dir;
};

TEST_P(WorkbookLinePlacesTest, EachLineIsWrittenWhereItStandsInTheSheetItWasReadFrom)
{
    const auto [shape, caseIndex] = GetParam();
    const TLineCase& lineCase = LineCases[caseIndex];
    const std::string file = dir.File("lines.xlsx");
    MakeWorkbook(file, ShapedSheet());
    ReadInShape(file, shape);
    lineCase.Act(*grid);
    const TStoredCells before = StoredCellsOf(*grid);

    grid->SaveToXLSSheet(file, "S");

    TSheetRows expected = ShapedSheet();
    lineCase.Change(expected);
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), AsReadByOpenpyxl(expected));
    ExpectStoredCellsAre(*grid, before, "after the save");

    // Saved again, the lines stand where the first save put them.
    grid->SaveToXLSSheet(file, "S");
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), AsReadByOpenpyxl(expected));
}

// Read again from the sheet it wrote, while its lines stand as they were saved, the grid holds
// every cell where it held it: a hidden column takes its own column of the sheet back rather
// than the shown columns after it shifting into it.
TEST_P(WorkbookLinePlacesTest, AGridReadAgainFromTheSheetItWroteHoldsItsCellsWhereTheyWere)
{
    const auto [shape, caseIndex] = GetParam();
    const std::string file = dir.File("again.xlsx");
    MakeWorkbook(file, ShapedSheet());
    ReadInShape(file, shape);
    LineCases[caseIndex].Act(*grid);
    grid->SaveToXLSSheet(file, "S");
    const TStoredCells saved = StoredCellsOf(*grid);
    const std::string sheet = ReadByOpenpyxl(file, "S");

    grid->LoadFromXLSSheet(file, "S");
    ExpectStoredCellsAre(*grid, saved, "read again");
    grid->SaveToXLSSheet(file, "S");
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), sheet);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkbookLinePlacesTest,
                         testing::Combine(testing::ValuesIn(AllGridShapes),
                                          testing::Range(0, static_cast<int>(std::size(LineCases)))),
                         ShapeAndLineCaseName);

// The grid grouped on a column writes the sheet as UnGroup gives the grid back: the column
// where it stands once the grouping ends, each row holding its group's value, and no group's
// header row, which is the grouping's and no record. Read again, the grouping ends and the
// grid holds what UnGroup gives, every column taking its own column of the sheet back, a
// hidden one too; the next save moves no line.
class WorkbookGroupedPlacesTest : public WorkbookLinePlacesTest {};

TEST_P(WorkbookGroupedPlacesTest, AColumnGroupedOnKeepsItsColumnOfTheSheet)
{
    const auto [shape, caseIndex] = GetParam();
    const std::string file = dir.File("grouped.xlsx");
    MakeWorkbook(file, ShapedSheet());
    ReadInShape(file, shape);
    LineCases[caseIndex].Act(*grid);
    constexpr int grouped = 3;
    // Each normal row's text in the grouped column, by its text in the column before, which
    // tells the rows apart; the rows the grouping adds hold none there.
    std::map<std::string, std::string> groupedText;
    const TStoredCells before = StoredCellsOf(*grid);
    for (size_t r = 1; r < before.size(); ++r)
        if (!before[r][grouped - 1].empty()) groupedText[before[r][grouped - 1]] = before[r][grouped];
    const auto textOf = [&](const std::string& Before) {
        const auto found = groupedText.find(Before);
        return found == groupedText.end() ? std::string() : found->second;
    };
    grid->Group(grouped);
    const std::string caption = grid->AllGridCells(grouped, 0);
    grid->SaveToXLSSheet(file, "S");
    const std::string sheet = ReadByOpenpyxl(file, "S");

    grid->UnGroup();
    const TStoredCells expected = StoredCellsOf(*grid);
    ASSERT_EQ(expected.size(), before.size());
    EXPECT_EQ(expected[0][grouped], caption);
    for (size_t r = 1; r < expected.size(); ++r)
        EXPECT_EQ(expected[r][grouped], textOf(expected[r][grouped - 1])) << "UnGroup: stored row " << r;
    grid->SaveToXLSSheet(file, "S");
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), sheet) << "saved after UnGroup";

    grid->LoadFromXLSSheet(file, "S");
    ExpectStoredCellsAre(*grid, expected, "read again");
    grid->SaveToXLSSheet(file, "S");
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), sheet);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkbookGroupedPlacesTest,
                         testing::Combine(testing::Values(TGridShape::Plain, TGridShape::HiddenColumnLeft,
                                                          TGridShape::FixedFooter),
                                          testing::Range(0, static_cast<int>(std::size(LineCases)))),
                         ShapeAndLineCaseName);

class WorkbookPlacesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "openpyxl is not installed";
    }
    TempDir dir;
};

// The user filters the read rows with the header's filter button: the rows filtered out keep
// their places and texts in the sheet.
TEST_F(WorkbookPlacesTest, RowsFilteredOutByTheUserKeepTheirPlaces)
{
    const std::string file = dir.File("cities.xlsx");
    const TSheetRows sheet{{"a", "Rome"}, {"b", "Oslo"}, {"c", "Rome"}, {"d", "Oslo"}};
    MakeWorkbook(file, sheet);
    grid->SaveFixedCells = false;
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->FilterDropDownAuto = true;
    grid->LoadFromXLSSheet(file, "S");
    ASSERT_EQ(grid->RowCount(), 5);

    const TRect header = grid->CellRect(1, 0);
    SendClick(grid, header.Right - 8, header.Top + 5);
    TDropList& list = *grid->DropList();
    ASSERT_TRUE(list.Visible());
    ASSERT_EQ(list.Items()->Strings(2), "Rome");
    const TRect rome = list.ItemRect(2);
    SendClick(&list, rome.Left + 5, rome.Top + 3);
    ASSERT_EQ(grid->RowCount(), 3) << "Oslo's rows are filtered out";

    grid->SaveToXLSSheet(file, "S");
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), AsReadByOpenpyxl(sheet));
}

// The file's cursor stands in row 3: a save into the active sheet the grid read writes the
// sheet from where it was read.
TEST_F(WorkbookPlacesTest, TheActiveSheetReadIsWrittenFromWhereItWasRead)
{
    const std::string file = dir.File("cursor.xlsx");
    const TSheetRows sheet{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}};
    MakeWorkbook(file, sheet, "B3");
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->LoadFromXLS(file);
    grid->SetCells(1, 1, "B");

    grid->SaveToXLS(file, false);
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), AsReadByOpenpyxl({{"1", "a"}, {"2", "B"}, {"3", "c"}, {"4", "d"}}));
}

// A sheet the grid did not read is still written from the file's cursor.
TEST_F(WorkbookPlacesTest, ASheetNotReadIsWrittenFromTheFilesCursor)
{
    const std::string file = dir.File("other.xlsx");
    MakeWorkbook(file, {{"x"}, {"y"}}, "A3");
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(1);
    grid->SetRowCount(2);
    grid->SetCells(0, 0, "p");
    grid->SetCells(0, 1, "q");

    grid->SaveToXLS(file, false);
    EXPECT_EQ(ReadByOpenpyxl(file, "S"), AsReadByOpenpyxl({{"x"}, {"y"}, {"p"}, {"q"}}));
}

} // namespace
