#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Input.h"

namespace {

class ReplaceMarkupTest : public GridOnForm {};

// A search that ignores the tags replaces in what the cell shows: tags, link targets and
// colours stay as they were.
TEST_F(ReplaceMarkupTest, IgnoringTagsReplacesTheShownTextOnly)
{
    const struct {
        const char* cell;
        const char* orig;
        const char* with;
        const char* after;
    } cases[] = {
        {"<b>bob</b>", "b", "X", "<b>XoX</b>"},
        {"<a href=\"b.htm\">b</a>", "b", "X", "<a href=\"b.htm\">X</a>"},
        {"<font color=\"clBlue\">blue sky</font>", "BLUE", "red", "<font color=\"clBlue\">red sky</font>"},
        {"b<i>ob</i>", "bo", "X", "X<i>b</i>"},
        {"<b>Grün</b> grün", "grün", "gelb", "<b>gelb</b> gelb"},
        {"plain b", "b", "X", "plain X"},
    };
    grid->SetColCount(2);
    grid->SetRowCount(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        grid->SetCells(1, 1, c.cell);
        EXPECT_EQ(grid->Replace(c.orig, c.with, {fnIgnoreHTMLTags}), 1);
        EXPECT_EQ(grid->Cells(1, 1), c.after);
    }
    grid->SetCells(1, 1, "<font color=\"clRed\">x</font>");
    EXPECT_EQ(grid->Replace("red", "X", {fnIgnoreHTMLTags}), 0) << "a tag's attribute is never found";
    EXPECT_EQ(grid->Cells(1, 1), "<font color=\"clRed\">x</font>");
}

// Without match case every letter is folded, beyond ASCII too, by the replace as by the find
// that finds the cell; with it only the same case is replaced.
TEST_F(ReplaceMarkupTest, WithoutMatchCaseLettersBeyondAsciiAreFolded)
{
    const struct {
        const char* cell;
        const char* orig;
        TFindParameters params;
        const char* after;
    } cases[] = {
        {"MÜLLER", "müller", {}, "Schmidt"},
        {"Herr MÜLLER und Frau Müller", "müller", {}, "Herr Schmidt und Frau Schmidt"},
        {"ÄRGER über ärger", "Ärger", {}, "Schmidt über Schmidt"},
        {"ÉTÉ: été", "été", {}, "Schmidt: Schmidt"},
        {"<b>MÜLLER</b>", "müller", {fnIgnoreHTMLTags}, "<b>Schmidt</b>"},
        {"MÜLLER müller", "müller", {fnMatchCase}, "MÜLLER Schmidt"},
    };
    grid->SetColCount(2);
    grid->SetRowCount(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        grid->SetCells(1, 1, c.cell);
        EXPECT_EQ(grid->Find({-1, -1}, c.orig, c.params), (TPoint{1, 1})) << "the find folds alike";
        EXPECT_EQ(grid->Replace(c.orig, "Schmidt", c.params), 1);
        EXPECT_EQ(grid->Cells(1, 1), c.after);
    }
}

// A merged block shows its base's text; a cell it covers keeps a text of its own that is
// shown nowhere. A replace changes what the block shows, once, and never writes a covered
// cell's text into it; a selection of the covered cell alone holds nothing shown.
TEST_F(ReplaceMarkupTest, AMergedBlockIsReplacedOnceByWhatItShows)
{
    const struct {
        const char* how;
        TFindParameters params;
        TGridRect selection;
        int replaced;
        const char* shown;
    } cases[] = {
        {"forwards", {}, {1, 1, 1, 1}, 1, "beta one"},
        {"backwards", {fnBackward}, {1, 1, 1, 1}, 1, "beta one"},
        {"by columns, backwards", {fnBackward, fnDirectionLeftRight}, {1, 1, 1, 1}, 1, "beta one"},
        {"in a selection of the covered cell only", {fnSelectedCells}, {2, 2, 2, 2}, 0, "alpha one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FillPlain({{"", "", "", ""}, {"", "alpha one", "alpha two", ""}, {"", "alpha three", "", ""}});
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->MergeCells(1, 1, 2, 2);
        grid->SetSelection(c.selection);
        EXPECT_EQ(grid->Replace("alpha", "beta", c.params), c.replaced);
        EXPECT_EQ(grid->Cells(1, 1), c.shown) << "the block";
        EXPECT_EQ(grid->AllGridCells(2, 1), "alpha two") << "a covered cell keeps its own text";
        EXPECT_EQ(grid->AllGridCells(1, 2), "alpha three") << "a covered cell keeps its own text";
        grid->SplitCells(1, 1);
    }
}

// Every stored cell the replace walks, by real column and real row: the normal cells, in
// every hidden row and column with Hidden, else the shown ones.
std::set<std::pair<int, int>> ReplacedArea(const TExtStringGrid& Grid, bool Hidden)
{
    std::set<std::pair<int, int>> cells;
    if (Hidden) {
        const int lastRow = Grid.TotalRowCount() - 1 - Grid.FixedFooters;
        for (int r = ShapedHeaderRows; r <= lastRow; ++r)
            for (int c = Grid.FixedCols(); c < Grid.TotalColCount(); ++c)
                cells.insert({c, r});
        return cells;
    }
    for (int r = ShapedHeaderRows; r <= Grid.LastNormalRow(); ++r)
        for (int c = Grid.FixedCols(); c < Grid.ColCount(); ++c)
            cells.insert({Grid.RealColIndex(c), Grid.RealRowIndex(r)});
    return cells;
}

class ReplaceUndoTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        history = KeyedUndoHistory(form, *grid);
        grid->SetFocus();
    }
    TExtGridUndoRedo* history = nullptr;
};

// One Replace is one undo step: one Ctrl+Z gives every cell it changed, shown or hidden,
// its text back, and leaves the step before it alone; one Ctrl+Y writes them all again.
TEST_P(ReplaceUndoTest, OneCtrlZTakesBackAWholeReplace)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden cells included" : "shown cells");
        grid->SetParent(nullptr);
        SetUp();
        const TFindParameters params =
            hidden ? TFindParameters{fnIncludeHiddenRows, fnIncludeHiddenColumns} : TFindParameters{};
        const std::set<std::pair<int, int>> area = ReplacedArea(*grid, hidden);
        const TStoredCells before = StoredCellsOf(*grid);
        TStoredCells first = before;
        for (const auto& [c, r] : area)
            first[r][c] = StringReplace(before[r][c], ",", ";", rfReplaceAll);
        EXPECT_EQ(grid->Replace(",", ";", params), static_cast<int>(area.size()));
        ExpectStoredCellsAre(*grid, first, "the first replace");

        TStoredCells second = first;
        for (const auto& [c, r] : area)
            second[r][c] = StringReplace(first[r][c], ";", "+", rfReplaceAll);
        EXPECT_EQ(grid->Replace(";", "+", params), static_cast<int>(area.size()));
        ExpectStoredCellsAre(*grid, second, "the second replace");

        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, first, "one undo");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "two undos");
        EXPECT_FALSE(history->CanUndo()) << "each replace was one step";
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, first, "one redo");
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, second, "two redos");
    }
}

// A cell locked by its read-only flag or by OnCanEditCell keeps its text, and a replace
// that found only locked cells leaves no step.
TEST_P(ReplaceUndoTest, LockedCellsKeepTheirText)
{
    const TPoint readOnly = DisplayCellShowing(*grid, "2,5");
    const TPoint refused = DisplayCellShowing(*grid, "3,5");
    if (readOnly.X < 0 || refused.X < 0) GTEST_SKIP() << "the shape shows no row 5";
    // Cells take the real column and the display row.
    const int readOnlyCol = grid->RealColIndex(readOnly.X);
    const int refusedCol = grid->RealColIndex(refused.X);
    grid->SetReadOnly(readOnlyCol, readOnly.Y, true);
    grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool& CanEdit) {
        if (ARow == refused.Y && ACol == refusedCol) CanEdit = false;
    };
    const TStoredCells before = StoredCellsOf(*grid);
    TStoredCells expected = before;
    const int row = grid->RealRowIndex(readOnly.Y);
    for (int c = grid->FixedCols(); c < grid->ColCount(); ++c)
        if (const int real = grid->RealColIndex(c); real != readOnlyCol && real != refusedCol)
            expected[row][real] = StringReplace(before[row][real], ",", ";", rfReplaceAll);
    StandOn(*grid, "2,5");
    EXPECT_EQ(grid->Replace(",", ";", {fnFindInCurrentRow}), grid->ColCount() - grid->FixedCols() - 2);
    ExpectStoredCellsAre(*grid, expected, "the locked cells kept");
    while (history->CanUndo())
        SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, before, "undone");
    grid->SetReadOnly(readOnlyCol, readOnly.Y, false);
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    EXPECT_EQ(grid->Replace(",", ";", {fnIncludeHiddenRows, fnIncludeHiddenColumns}), 0);
    ExpectStoredCellsAre(*grid, before, "every cell locked");
    EXPECT_FALSE(history->CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReplaceUndoTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
