#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Input.h"

namespace {

using TTexts = std::vector<std::vector<std::string>>;

// Saves the grid to a binary cell stream and reads that back into the same grid.
void ReloadFromItsOwnStream(TExtStringGrid& Grid, bool SaveHiddenCells)
{
    Grid.SaveHiddenCells = SaveHiddenCells;
    TMemoryStream stream;
    Grid.SaveToBinStream(stream);
    stream.SetPosition(0);
    Grid.LoadFromBinStream(stream);
    ExpectRowsConsistent(Grid, "reloaded");
}

// Every real cell of a shaped grid with nothing taken out holds its own "c,r" text.
void ExpectEveryCellInPlace(const TExtStringGrid& Grid)
{
    ASSERT_EQ(Grid.RowCount(), ShapedGridRows);
    ASSERT_EQ(Grid.TotalColCount(), ShapedGridCols);
    for (int r = 0; r < ShapedGridRows; ++r)
        for (int c = 0; c < ShapedGridCols; ++c)
            EXPECT_EQ(Grid.Cells(c, r), ShapedCellText(c, r));
}

// The binary cell stream carries the cells the grid shows, each read from its real column,
// and with SaveHiddenCells the hidden columns too; read back, the cells land on shown cells.
class ShapedCellStreamTest : public ShapedGridTest {
protected:
    // The texts of the display rows, over the columns 0..Cols-1 of Column(c).
    static TTexts Texts(const TExtStringGrid& Grid, int Cols, const std::function<int(int)>& Column)
    {
        TTexts texts(static_cast<size_t>(Grid.RowCount()));
        for (int r = 0; r < Grid.RowCount(); ++r)
            for (int c = 0; c < Cols; ++c)
                texts[static_cast<size_t>(r)].push_back(Grid.Cells(Column(c), r));
        return texts;
    }

    // Ctrl+C puts the grid's own block of the selected cells on the clipboard; Ctrl+V reads
    // it back into shown cells, of another grid or of this one, and hidden cells stay as
    // they were.
    void CopyAndPasteWithTheKeys();
};

TEST_P(ShapedCellStreamTest, SavedCellsLoadBackAsTheGridShowsThem)
{
    const struct {
        const char* save;
        bool hiddenCells;
    } cases[] = {{"shown cells", false}, {"with SaveHiddenCells", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        grid->SetParent(nullptr);
        SetUp();
        grid->SaveHiddenCells = c.hiddenCells;
        TMemoryStream stream;
        grid->SaveToBinStream(stream);
        ExpectRowsConsistent(*grid, "saved");
        EXPECT_EQ(StoredRowOrder(*grid), ShapedRowsExpected());

        TExtStringGrid* loaded = SecondGrid();
        stream.SetPosition(0);
        loaded->LoadFromBinStream(stream);
        ExpectRowsConsistent(*loaded, "loaded");
        const TTexts expected =
            c.hiddenCells ? Texts(*grid, grid->TotalColCount(), [](int Col) { return Col; })
                          : Texts(*grid, grid->ColCount(), [&](int Col) { return grid->RealColIndex(Col); });
        EXPECT_EQ(loaded->ColCount(), static_cast<int>(expected.front().size()));
        EXPECT_EQ(loaded->NumHiddenColumns(), 0);
        EXPECT_EQ(Texts(*loaded, loaded->ColCount(), [](int Col) { return Col; }), expected);
        loaded->SetParent(nullptr);
    }
}

// Read back into the grid it was saved from, the stream puts every cell it carries where it
// was, and the columns keep their widths. The load replaces the contents: the rows out of
// view, which the stream does not carry, go with them, and without SaveHiddenCells so do the
// hidden columns' texts in the normal rows (their captions stay); the columns stay hidden.
TEST_P(ShapedCellStreamTest, GridReloadedFromItsOwnStreamKeepsEveryCarriedCellInPlace)
{
    for (const bool hiddenCells : {false, true}) {
        SCOPED_TRACE(hiddenCells ? "with SaveHiddenCells" : "shown cells");
        grid->SetParent(nullptr);
        SetUp();
        const auto widthOf = [](int RealCol) { return 40 + 3 * RealCol; };
        for (int c = 0; c < grid->TotalColCount(); ++c)
            grid->SetAllColWidths(c, widthOf(c));
        const int shownCols = grid->ColCount();
        const int shownRows = grid->RowCount();
        std::vector<int> shown;
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            if (!grid->IsHiddenRow(r)) shown.push_back(r);
        std::vector<bool> hiddenCol;
        for (int c = 0; c < ShapedGridCols; ++c)
            hiddenCol.push_back(grid->IsHiddenColumn(c));
        ReloadFromItsOwnStream(*grid, hiddenCells);

        EXPECT_EQ(grid->ColCount(), shownCols);
        EXPECT_EQ(grid->RowCount(), shownRows);
        EXPECT_EQ(grid->TotalColCount(), ShapedGridCols);
        ASSERT_EQ(grid->TotalRowCount(), shownRows);
        for (int c = 0; c < ShapedGridCols; ++c) {
            EXPECT_EQ(grid->AllColWidths(c), widthOf(c)) << "width of column " << c;
            EXPECT_EQ(grid->IsHiddenColumn(c), hiddenCol[static_cast<size_t>(c)]) << "column " << c;
        }
        BringEverythingBack(*grid);
        ASSERT_EQ(grid->RowCount(), shownRows);
        for (int r = 0; r < shownRows; ++r)
            for (int c = 0; c < ShapedGridCols; ++c) {
                const bool emptied = hiddenCol[static_cast<size_t>(c)] && !hiddenCells && r >= grid->FixedRows();
                EXPECT_EQ(grid->Cells(c, r), emptied ? "" : ShapedCellText(c, shown[static_cast<size_t>(r)]))
                    << "cell " << c << "," << r;
            }
    }
}

TEST_P(ShapedCellStreamTest, CellsCopiedWithTheKeysPasteOntoShownCells) { CopyAndPasteWithTheKeys(); }

// The clipboard block holds the selected shown cells, whatever the file saves.
TEST_P(ShapedCellStreamTest, CellsCopiedWithTheKeysPasteOntoShownCellsWithSaveHiddenCells)
{
    grid->SaveHiddenCells = true;
    CopyAndPasteWithTheKeys();
}

void ShapedCellStreamTest::CopyAndPasteWithTheKeys()
{
    grid->Navigation()->AllowFmtClipboard = true;
    grid->Navigation()->AllowClipboardShortCuts = true;
    grid->SetFocus();
    StandOn(*grid, "2,5");
    SendKey(VK_RIGHT, TShiftState{ssShift});
    SendKey(VK_DOWN, TShiftState{ssShift});
    const TGridRect sel = grid->Selection();
    TTexts copied;
    for (int r = sel.Top; r <= sel.Bottom; ++r) {
        copied.emplace_back();
        for (int d = sel.Left; d <= sel.Right; ++d)
            copied.back().push_back(grid->Cells(grid->RealColIndex(d), r));
    }
    ASSERT_EQ(copied.front().front(), "2,5");
    SendKey('C', TShiftState{ssCtrl});

    TExtStringGrid* other = SecondGrid();
    other->SetColCount(2);
    other->SetRowCount(2);
    other->SetFixedCols(0);
    other->SetFixedRows(0);
    other->Navigation()->AllowFmtClipboard = true;
    other->Navigation()->AllowClipboardShortCuts = true;
    other->SetOptions(other->Options() + goEditing);
    other->SetFocus();
    other->FocusCell(0, 0);
    SendKey('V', TShiftState{ssCtrl}, other);
    EXPECT_EQ(CellsOf(*other), copied);

    grid->SetOptions(grid->Options() + goEditing);
    grid->SetFocus();
    StandOn(*grid, "2,7");
    const int top = grid->Row();
    SendKey('V', TShiftState{ssCtrl});
    ExpectRowsConsistent(*grid, "pasted");
    for (size_t i = 0; i < copied.size(); ++i)
        for (size_t j = 0; j < copied[i].size(); ++j)
            EXPECT_EQ(
                grid->Cells(grid->RealColIndex(sel.Left + static_cast<int>(j)), top + static_cast<int>(i)),
                copied[i][j]);
    if (!grid->IsHiddenColumn(1)) return;
    for (int r = 0; r < grid->TotalRowCount(); ++r) {
        EXPECT_EQ(grid->AllGridCells(1, r), ShapedCellText(1, r)) << "hidden cells stay";
    }
}

// With SaveHiddenCells the save area's columns are real ones up to its edges: a hidden
// column at either edge of the grid is saved, and comes back in its place.
using CellStreamEdgeColumnTest = GridOnForm;

TEST_F(CellStreamEdgeColumnTest, AHiddenColumnAtAnEdgeComesBackInPlace)
{
    for (const int hiddenCol : {0, ShapedGridCols - 1}) {
        SCOPED_TRACE("hidden column " + std::to_string(hiddenCol));
        FillInShape(*grid, TGridShape::Plain);
        grid->SetFixedCols(0);
        grid->HideColumns(hiddenCol, hiddenCol);
        ReloadFromItsOwnStream(*grid, true);

        EXPECT_EQ(grid->ColCount(), ShapedGridCols - 1);
        EXPECT_TRUE(grid->IsHiddenColumn(hiddenCol));
        grid->UnHideColumnsAll();
        ExpectEveryCellInPlace(*grid);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedCellStreamTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
