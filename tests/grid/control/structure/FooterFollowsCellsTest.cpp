#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// The floating footer's sum follows every change of the cells it sums, as it follows typing:
// the undo and redo of each kind of change, a Replace, and what a save writes of it.

namespace {

constexpr int kSummed = 3;
constexpr int kFooter = ShapedGridRows - 1;

// Row r of column 3 holds r.5; the footer row sums rows 1 to 10.
std::string Number(int Row) { return std::to_string(Row) + ".5"; }

std::string Figure(double Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Value);
    return text;
}

// The footer's figure in Cells: the sum of column 3's normal rows, shown or not.
void PutSum(TStoredCells& Cells)
{
    double sum = 0;
    for (int r = 1; r < kFooter; ++r) {
        const std::string& text = Cells[static_cast<size_t>(r)][kSummed];
        sum += text.empty() ? 0 : std::stod(text);
    }
    Cells[kFooter][kSummed] = Figure(sum);
}

// A shaped grid whose column 3 holds numbers, summed by the floating footer in its last row
// (11), with an undo history on Ctrl+Z and Ctrl+Y.
class FooterFollowsCellsTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        // The shape's own cells, its moved columns too, with the numbers over column 3.
        start = StoredCellsOf(*grid);
        for (int r = 1; r < kFooter; ++r) {
            grid->SetAllCells(kSummed, r, Number(r));
            start[static_cast<size_t>(r)][kSummed] = Number(r);
        }
        PutSum(start);
        grid->FloatingFooter()->SetVisible(true);
        grid->FloatingFooter()->SetColumnCalc(kSummed, acSUM);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        history = KeyedUndoHistory(form, *grid);
        grid->SetFocus();
    }
    // The footer row is the last one shown, and so is row 5 of column 3, which the cases change.
    bool ShowsFooterAndRow5() const
    {
        return grid->RealRowIndex(grid->RowCount() - 1) == kFooter && DisplayCellShowing(*grid, Number(5)).X >= 0;
    }
    // Cells with the text of column 3's row 5 replaced, and the sum that follows.
    static TStoredCells WithRow5(TStoredCells Cells, const std::string& Text)
    {
        Cells[5][kSummed] = Text;
        PutSum(Cells);
        return Cells;
    }

    TExtGridUndoRedo* history = nullptr;
    TStoredCells start;
};

TEST_P(FooterFollowsCellsTest, TheSumFollowsEachChangeItsUndoAndItsRedo)
{
    const struct {
        const char* change;
        std::function<void(TExtStringGrid&)> make;
        const char* row5; // what column 3's row 5 holds after it
    } cases[] = {
        {"typed",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, Number(5));
             SendText("20");
             SendKey(VK_RETURN);
         },
         "20"},
        {"pasted",
         [](TExtStringGrid& Grid) {
             Clipboard()->SetAsText("31");
             StandOn(Grid, Number(5));
             SendKey('V', TShiftState{ssCtrl});
         },
         "31"},
        {"cut",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, Number(5));
             SendKey('X', TShiftState{ssCtrl});
         },
         ""},
        {"replaced", [](TExtStringGrid& Grid) { Grid.Replace(Number(5), "45.5", {}); }, "45.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
        ExpectStoredCellsAre(*grid, start, "the start");
        c.make(*grid);
        const TStoredCells changed = WithRow5(start, c.row5);
        ExpectStoredCellsAre(*grid, changed, "the change");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, start, "Ctrl+Z");
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, changed, "Ctrl+Y");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, start, "Ctrl+Z again");
    }
}

// Cells pasted in the grid's own format over the last normal row, emptied first, the block
// reaching the footer's row, which the paste leaves to the footer as it grows no row; then
// the program clears the normal cells, which no step records. Ctrl+Z writes no cell's text
// then, and leaves every cell as it stands, the footer's sum of the cells left too: the
// figure it showed before the paste is the footer's, no text of the step.
TEST_P(FooterFollowsCellsTest, AnUndoOfAPasteReachingTheFooterLeavesItsFigureToTheFooter)
{
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    grid->Navigation()->AllowFmtClipboard = true;
    grid->Navigation()->AllowClipboardRowGrow = false;
    const int lastNormal = grid->RowCount() - 2;
    const TPoint from = DisplayCellShowing(*grid, Number(5));
    grid->SetCells(grid->RealColIndex(from.X), lastNormal, "");
    grid->SetSelection({from.X, from.Y, from.X, from.Y + 1});
    SendKey('C', TShiftState{ssCtrl});
    grid->FocusCell(from.X, lastNormal);
    SendKey('V', TShiftState{ssCtrl});
    ASSERT_EQ(grid->AllGridCells(kSummed, grid->RealRowIndex(lastNormal)), Number(5));

    grid->ClearNormalCells();
    const TStoredCells cleared = StoredCellsOf(*grid);
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, cleared, "Ctrl+Z");
}

// What a save writes is the footer of the cells it writes, also right after an undo.
TEST_P(FooterFollowsCellsTest, ASaveAfterAnUndoWritesTheSumOfTheCellsItWrites)
{
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    StandOn(*grid, Number(5));
    SendText("100");
    SendKey(VK_RETURN);
    SendKey('Z', TShiftState{ssCtrl});
    const TempDir dir;
    const std::string file = dir.File("footer.csv");
    grid->SaveToCSV(file, true);
    const std::string read = RunPython("import csv, sys\n"
                                       "rows = list(csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8-sig\")))\n"
                                       "print(\"|\".join(rows[-1]))\n",
                                       file);
    std::vector<std::string> fields;
    std::istringstream line(read.substr(0, read.find('\n')));
    for (std::string field; std::getline(line, field, '|');)
        fields.push_back(field);
    const auto summed = static_cast<size_t>(grid->DisplColIndex(kSummed));
    ASSERT_GT(fields.size(), summed) << read;
    EXPECT_EQ(fields[summed], start[kFooter][kSummed]) << read;
}

// A cell a merge covers counts with its block's base cell only: merging row 5 of column 3
// under the row shown above it takes row 5's number out of the sum, and splitting the block
// gives it back.
TEST_P(FooterFollowsCellsTest, TheSumFollowsAMergeOverTheSummedColumnAndItsSplit)
{
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    const int shownRow5 = DisplayCellShowing(*grid, Number(5)).Y;
    if (shownRow5 - 1 < grid->FixedRows()) GTEST_SKIP() << "no normal row is shown above row 5";
    grid->MergeCells(kSummed, shownRow5 - 1, 1, 2);
    TStoredCells merged = start;
    merged[kFooter][kSummed] = Figure(std::stod(start[kFooter][kSummed]) - 5.5);
    ExpectStoredCellsAre(*grid, merged, "the merge");
    grid->SplitCells(kSummed, shownRow5 - 1);
    ExpectStoredCellsAre(*grid, start, "the split");
}

// A block from the column before the summed one over row 5 and the row above it covers two
// of the summed cells; the block's first column moved to the end parts it, and the sum counts
// them again, at the summed column's new place.
TEST_P(FooterFollowsCellsTest, TheSumCountsTheCellsAColumnMoveTakesOutOfABlock)
{
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    if (grid->ColCount() != grid->TotalColCount()) GTEST_SKIP() << "the shape hides columns";
    const int shownRow5 = DisplayCellShowing(*grid, Number(5)).Y;
    if (shownRow5 - 1 < grid->FixedRows()) GTEST_SKIP() << "no normal row is shown above row 5";
    const int above = grid->RealRowIndex(shownRow5 - 1);
    grid->MergeCells(kSummed - 1, shownRow5 - 1, 2, 2);
    const double whole = std::stod(start[kFooter][kSummed]);
    ASSERT_EQ(grid->AllGridCells(kSummed, kFooter), Figure(whole - 5.5 - std::stod(Number(above))));
    grid->MoveColumn(kSummed - 1, grid->ColCount() - 1);
    EXPECT_EQ(grid->AllGridCells(kSummed - 1, 5), Number(5));
    EXPECT_EQ(grid->AllGridCells(kSummed - 1, kFooter), Figure(whole));
}

// Row 5 of the summed column under a block from the row above it; swapped with the row below,
// it leaves the block, and the sum counts it again.
TEST_P(FooterFollowsCellsTest, TheSumCountsTheCellARowSwapTakesOutOfABlock)
{
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    const int shownRow5 = DisplayCellShowing(*grid, Number(5)).Y;
    if (shownRow5 - 1 < grid->FixedRows() || shownRow5 + 2 >= grid->RowCount())
        GTEST_SKIP() << "no normal row is shown above or below row 5";
    grid->MergeCells(kSummed, shownRow5 - 1, 1, 2);
    const std::string whole = start[kFooter][kSummed];
    ASSERT_EQ(grid->AllGridCells(kSummed, kFooter), Figure(std::stod(whole) - 5.5));
    grid->SwapRows(shownRow5, shownRow5 + 1);
    EXPECT_EQ(grid->AllGridCells(kSummed, kFooter), whole);
}

// Rows grouped on the summed column set the column aside with its sum; UnGroup gives the
// column back summed, and the sum follows the cells again.
TEST_P(FooterFollowsCellsTest, TheSumComesBackWithTheColumnTheRowsWereGroupedOn)
{
    grid->SortSettings()->AutoSortForGrouping = false;
    if (!ShowsFooterAndRow5()) GTEST_SKIP() << "the shape shows no footer row or no row 5";
    grid->Group(kSummed);
    grid->UnGroup();
    ExpectStoredCellsAre(*grid, start, "ungrouped");
    StandOn(*grid, Number(5));
    SendText("100");
    SendKey(VK_RETURN);
    ExpectStoredCellsAre(*grid, WithRow5(start, "100"), "typed after UnGroup");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FooterFollowsCellsTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// An undo or redo of many cells computes the footer once, not once per cell: twenty thousand
// rows pasted over and taken back cost about what the paste costs.
TEST(FooterFollowsCellsAtScale, AnUndoOfAColumnPastedOverComputesTheSumOnce)
{
    constexpr int kRows = 20000;
    TForm form(nullptr);
    form.SetClientSize(500, 300);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    form.Show();
    grid->SetRowCount(kRows + 2);
    for (int r = 1; r <= kRows; ++r)
        grid->SetCells(1, r, "1");
    grid->FloatingFooter()->SetVisible(true);
    grid->FloatingFooter()->SetColumnCalc(1, acSUM);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowClipboardShortCuts = true;
    KeyedUndoHistory(form, *grid);
    grid->SetFocus();
    std::string twos = "2";
    for (int r = 1; r < kRows; ++r)
        twos += "\r\n2";
    Clipboard()->SetAsText(twos);
    grid->FocusCell(1, 1);
    SendKey('V', TShiftState{ssCtrl});
    const int footer = grid->RowCount() - 1;
    ASSERT_EQ(grid->Cells(1, footer), Figure(2.0 * kRows));

    const std::clock_t before = std::clock();
    SendKey('Z', TShiftState{ssCtrl});
    const std::string undone = grid->Cells(1, footer);
    SendKey('Y', TShiftState{ssCtrl});
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_EQ(undone, Figure(kRows));
    EXPECT_EQ(grid->Cells(1, footer), Figure(2.0 * kRows));
    EXPECT_LT(seconds, 5.0) << "CPU seconds for the undo and the redo";
}

} // namespace
