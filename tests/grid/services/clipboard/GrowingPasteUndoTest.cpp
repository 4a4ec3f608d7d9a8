#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/BoundedChild.h"

// A paste of more lines than rows are left below grows the grid, with the default settings;
// Ctrl+Z takes the paste back whole, the rows it grew the grid by with it, and Ctrl+Y brings
// it all again: no empty row stays at the end for a save to write.

namespace {

class GrowingPasteUndoTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        KeyedUndoHistory(form, *grid);
    }

    // Ctrl+V on the first normal column of the display row From, which grows the grid by
    // Grown rows, then Ctrl+Z, Ctrl+Y and Ctrl+Z again.
    void PasteGrowingAndUndo(int From, int Grown)
    {
        const TStoredCells before = StoredCellsOf(*grid);
        const int rowsBefore = grid->RowCount();
        grid->SetFocus();
        grid->FocusCell(grid->FixedCols(), From);
        SendKey('V', TShiftState{ssCtrl});
        ASSERT_EQ(grid->RowCount(), rowsBefore + Grown) << "the paste grew the grid";
        const TStoredCells pasted = StoredCellsOf(*grid);
        ExpectUndoRedoUndo(*grid, before, pasted);
        EXPECT_EQ(grid->RowCount(), rowsBefore) << "the shown rows after Ctrl+Z";
    }
};

TEST_P(GrowingPasteUndoTest, CtrlZTakesOutTheRowsThePasteGrewAndCtrlYBringsThemBack)
{
    const struct {
        const char* what;
        int linesBelowLast; // lines the text runs past the last normal row
        bool finalBreak;
    } cases[] = {
        {"one line past the end", 1, true},
        {"four lines past the end, no final line break", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        const int last = grid->LastNormalRow();
        if (last < grid->FixedRows()) GTEST_SKIP() << "the shape shows no normal row";
        const int from = last > grid->FixedRows() ? last - 1 : last;
        const int lines = last - from + 1 + c.linesBelowLast;
        std::string text;
        for (int k = 0; k < lines; ++k) {
            if (k > 0) text += "\r\n";
            text += "p" + std::to_string(k) + "\tq" + std::to_string(k);
        }
        if (c.finalBreak) text += "\r\n";
        Clipboard()->SetAsText(text);
        PasteGrowingAndUndo(from, c.linesBelowLast);
    }
}

// The grid's own cells, copied with Ctrl+C with the grid's format on the clipboard, pasted
// two rows above the end: the two rows past it come and go with the paste.
TEST_P(GrowingPasteUndoTest, CellsInTheGridsFormatGrowTheGridInTheirStep)
{
    grid->Navigation()->AllowFmtClipboard = true;
    const int first = grid->FixedRows(), last = grid->LastNormalRow();
    if (last - first < 3) GTEST_SKIP() << "the shape shows fewer than four normal rows";
    grid->SetFocus();
    grid->FocusCell(grid->FixedCols(), first);
    for (int k = 0; k < 3; ++k) SendKey(VK_DOWN, TShiftState{ssShift});
    SendKey(VK_RIGHT, TShiftState{ssShift});
    SendKey('C', TShiftState{ssCtrl});
    PasteGrowingAndUndo(last - 1, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GrowingPasteUndoTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// Each start shape under a filter that keeps its odd rows: Ctrl+V of five lines on the last
// two normal rows grows the grid by three, which stand shown below them and above the footer;
// Ctrl+Z gives back every stored cell, shown or hidden, and Ctrl+Y the paste again.
class GrowingPasteUnderFilterUndoTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, GetParam());
        if (GetParam() != TGridShape::FilterActive) KeepOddRows(*grid, 2);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        KeyedUndoHistory(form, *grid);
    }

    // The real column and row of the shown cell at a display place, read from its text "c,r".
    TPoint RealPlaceShown(int DisplCol, int DisplRow) const
    {
        const std::string text = grid->Cells(grid->RealColIndex(DisplCol), DisplRow);
        const size_t comma = text.find(',');
        return {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
    }

    // Five lines "pk, tab, qk" on the clipboard, the current cell on the first normal column of
    // the second last normal row: Ctrl+V then grows the grid by three rows.
    static constexpr int kGrown = 3;
    struct TGrowingPaste {
        TStoredCells Before, After;
        int ShownBefore, FirstCol, GrownAt;
    };
    TGrowingPaste Prepare()
    {
        const int last = grid->LastNormalRow(), col = grid->FixedCols();
        EXPECT_GT(last, grid->FixedRows()) << "two normal rows are shown";
        TGrowingPaste paste{StoredCellsOf(*grid), {}, grid->RowCount(), RealPlaceShown(col, last).X, 0};
        // The fields land in the two columns shown first, over the last two rows shown, then
        // in the rows grown: before the footer, which stays the last stored row, or at the end.
        const int secondCol = RealPlaceShown(col + 1, last).X;
        std::vector<int> rows = {RealPlaceShown(col, last - 1).Y, RealPlaceShown(col, last).Y};
        paste.GrownAt = static_cast<int>(paste.Before.size()) - (GetParam() == TGridShape::FixedFooter ? 1 : 0);
        paste.After = paste.Before;
        paste.After.insert(paste.After.begin() + paste.GrownAt, kGrown, std::vector<std::string>(paste.Before[0].size()));
        for (int k = 0; k < kGrown; ++k) rows.push_back(paste.GrownAt + k);
        std::string text;
        for (size_t k = 0; k < rows.size(); ++k) {
            const std::string p = "p" + std::to_string(k), q = "q" + std::to_string(k);
            text += p + "\t" + q + "\r\n";
            paste.After[static_cast<size_t>(rows[k])][static_cast<size_t>(paste.FirstCol)] = p;
            paste.After[static_cast<size_t>(rows[k])][static_cast<size_t>(secondCol)] = q;
        }
        Clipboard()->SetAsText(text);
        grid->SetFocus();
        grid->FocusCell(col, last - 1);
        return paste;
    }
};

TEST_P(GrowingPasteUnderFilterUndoTest, EveryStoredCellComesBackOnCtrlZAndGoesAgainOnCtrlY)
{
    const int last = grid->LastNormalRow();
    const TGrowingPaste paste = Prepare();
    const auto expectPasted = [&](const std::string& Step) {
        ExpectStoredCellsAre(*grid, paste.After, Step);
        ASSERT_EQ(grid->RowCount(), paste.ShownBefore + kGrown) << Step << ": the rows grown are shown";
        EXPECT_EQ(grid->Cells(paste.FirstCol, last + kGrown), "p4") << Step;
        if (GetParam() == TGridShape::FixedFooter) {
            EXPECT_EQ(grid->Cells(paste.FirstCol, grid->RowCount() - 1), paste.Before.back()[paste.FirstCol]) << Step;
        }
    };
    SendKey('V', TShiftState{ssCtrl});
    expectPasted("Ctrl+V");
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, paste.Before, "Ctrl+Z");
    EXPECT_EQ(grid->RowCount(), paste.ShownBefore) << "Ctrl+Z";
    SendKey('Y', TShiftState{ssCtrl});
    expectPasted("Ctrl+Y");
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, paste.Before, "Ctrl+Z again");
}

// The program writes into a row the paste grew the grid by, over a pasted text and beside it,
// which records nothing: Ctrl+Z takes the row out with what it holds then, and Ctrl+Y brings
// it back and writes what the paste wrote again, over the program's text where the paste wrote
// one, as it does in the rows the paste landed on, and nowhere else.
TEST_P(GrowingPasteUnderFilterUndoTest, CtrlYWritesThePastedTextsAgainOverWhatTheProgramWroteSince)
{
    TGrowingPaste paste = Prepare();
    SendKey('V', TShiftState{ssCtrl});
    // The second row grown; the last column, where no field lands.
    const int grownRow = grid->LastNormalRow() - 1, otherCol = ShapedGridCols - 1;
    grid->SetCells(paste.FirstCol, grownRow, "program");
    grid->SetCells(otherCol, grownRow, "program too");
    TStoredCells redone = paste.After;
    redone[static_cast<size_t>(paste.GrownAt + 1)][static_cast<size_t>(otherCol)] = "program too";
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, paste.Before, "Ctrl+Z");
    SendKey('Y', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, redone, "Ctrl+Y");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GrowingPasteUnderFilterUndoTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

// 100,000 rows under a filter and a paste at the last row of 20,000 lines: the grid grows by
// them at once. Row by row, each new row would walk every row the filter holds.
using GrowingPasteUnderAFilterTest = GridOnForm;

TEST_F(GrowingPasteUnderAFilterTest, GrowsInOnePassAndComesBackWhole)
{
    constexpr int rows = 100000, lines = 20000;
    grid->SetColCount(3);
    grid->SetRowCount(rows);
    for (int r = 1; r < rows; ++r) grid->SetCells(1, r, std::to_string(r));
    KeepOddRows(*grid, 1);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowClipboardShortCuts = true;
    KeyedUndoHistory(form, *grid);
    const int shown = grid->RowCount(), stored = grid->TotalRowCount();
    std::string text;
    for (int k = 0; k < lines; ++k) text += "p" + std::to_string(k) + "\r\n";
    Clipboard()->SetAsText(text);
    grid->SetFocus();
    grid->FocusCell(2, grid->RowCount() - 1);

    const std::clock_t start = std::clock();
    SendKey('V', TShiftState{ssCtrl});
    const int grown = grid->RowCount() - shown;
    SendKey('Z', TShiftState{ssCtrl});
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    EXPECT_EQ(grown, lines - 1);
    EXPECT_EQ(grid->RowCount(), shown);
    EXPECT_EQ(grid->TotalRowCount(), stored);
    EXPECT_EQ(grid->Cells(2, shown - 1), "");
    EXPECT_LT(seconds, 10.0 * kSanitizerSlowdown) << "seconds of processor time";
}

} // namespace
