#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

// The fixed rows, the header above and the footers below, are never written by a paste, a
// cut or a clear, whatever the clipboard may write elsewhere; a paste that runs past the last
// normal row grows the grid above its footers, which stay the last rows.
class ShapedFixedRowsClipboardTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        Prepare();
    }
    // A grid in the test's shape, in place of the one the last case changed.
    void Prepare()
    {
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        GetParam().Make(*grid);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing, goRangeSelect});
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetFocus();
    }

    // The stored cells after a paste of Lines, one field each, from the current cell: each
    // line goes to the row below the last one's while that is a normal row, and with Grow a
    // line that reaches the footers (or the end) gets a new row above them.
    TStoredCells PastedCells(const std::vector<std::string>& Lines, bool Grow) const
    {
        TStoredCells cells = StoredCellsOf(*grid);
        std::vector<size_t> storedAt; // by display row
        for (int d = 0; d < grid->RowCount(); ++d) storedAt.push_back(static_cast<size_t>(grid->RealRowIndex(d)));
        int footer = grid->RowCount() - grid->FixedFooters;
        const auto col = static_cast<size_t>(grid->RealColIndex(grid->Col()));
        int row = grid->Row();
        for (size_t i = 0; i < Lines.size(); ++i, ++row) {
            if (i > 0 && row == footer && Grow) {
                const size_t at = footer < static_cast<int>(storedAt.size()) ? storedAt[static_cast<size_t>(footer)]
                                                                               : cells.size();
                cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at),
                             std::vector<std::string>(cells.front().size()));
                for (size_t& stored : storedAt)
                    if (stored >= at) ++stored;
                storedAt.insert(storedAt.begin() + footer, at);
                ++footer;
            }
            if (row >= ShapedHeaderRows && row < footer) cells[storedAt[static_cast<size_t>(row)]][col] = Lines[i];
        }
        return cells;
    }
};

// Three lines pasted on the last normal row: by Ctrl+V as text and as the grid's own cells
// copied from another grid (written whatever the cells' editability), and by
// SetSelectionAsText, which always grows.
TEST_P(ShapedFixedRowsClipboardTest, PastesPastTheLastNormalRowGrowAboveTheFooters)
{
    const std::vector<std::string> lines = {"a", "b", "c"};
    const auto pasteText = [] {
        Clipboard()->SetAsText("a\r\nb\r\nc");
        SendKey('V', TShiftState{ssCtrl});
    };
    const auto pasteCells = [this, &lines] {
        auto* source = new TExtStringGrid(&form);
        source->SetFixedRows(0);
        source->SetFixedCols(0);
        source->SetColCount(1);
        source->SetRowCount(static_cast<int>(lines.size()));
        for (size_t r = 0; r < lines.size(); ++r) source->SetCells(0, static_cast<int>(r), lines[r]);
        source->Navigation()->AllowFmtClipboard = true;
        source->SetSelection(TGridRect{0, 0, 0, source->RowCount() - 1});
        source->CopySelectionToClipboard();
        delete source;
        grid->Navigation()->AllowFmtClipboard = true;
        SendKey('V', TShiftState{ssCtrl});
    };
    const auto setAsText = [this] { grid->SetSelectionAsText("a\r\nb\r\nc"); };
    const struct {
        const char* what;
        bool grow; // AllowClipboardRowGrow
        std::function<void()> paste;
    } cases[] = {
        {"text, growing", true, pasteText},
        {"text, not growing", false, pasteText},
        {"cells, growing", true, pasteCells},
        {"cells, not growing", false, pasteCells},
        {"SetSelectionAsText", true, setAsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        grid->Navigation()->AllowClipboardRowGrow = c.grow;
        if (grid->LastNormalRow() >= ShapedHeaderRows) grid->FocusCell(grid->FixedCols() + 1, grid->LastNormalRow());
        const TStoredCells expected = PastedCells(lines, c.grow);
        c.paste();
        ExpectStoredCellsAre(*grid, expected, "pasted");
        ExpectRowsConsistent(*grid, "pasted");
    }
}

// Cutting or clearing picked columns empties their cells in the normal rows only; the
// header keeps its texts even with AllowClipboardAlways, and so do the footers.
TEST_P(ShapedFixedRowsClipboardTest, CutAndClearOfPickedColumnsKeepTheFixedRows)
{
    const struct {
        const char* what;
        bool always; // AllowClipboardAlways
        std::function<void(TExtStringGrid&)> act;
    } cases[] = {
        {"Ctrl+X", false, [](TExtStringGrid&) { SendKey('X', TShiftState{ssCtrl}); }},
        {"Ctrl+X, always", true, [](TExtStringGrid&) { SendKey('X', TShiftState{ssCtrl}); }},
        {"Shift+Delete, always", true, [](TExtStringGrid&) { SendKey(VK_DELETE, TShiftState{ssShift}); }},
        {"ClearSelection", false, [](TExtStringGrid& Grid) { Grid.ClearSelection(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        grid->Navigation()->AllowClipboardAlways = c.always;
        grid->MouseActions()->SetDisjunctColSelect(true);
        const std::vector<int> picked = {grid->FixedCols(), grid->FixedCols() + 1};
        for (const int col : picked) grid->SetColSelect(col, true);
        TStoredCells expected = StoredCellsOf(*grid);
        for (int r = ShapedHeaderRows; r <= grid->LastNormalRow(); ++r)
            for (const int col : picked)
                expected[static_cast<size_t>(grid->RealRowIndex(r))][static_cast<size_t>(grid->RealColIndex(col))].clear();
        c.act(*grid);
        ExpectStoredCellsAre(*grid, expected, c.what);
        ExpectRowsConsistent(*grid, c.what);
    }
}

// A cut of the whole save area, fixed cells saved, copies the fixed rows and empties every
// shown cell but theirs, even with AllowClipboardAlways.
TEST_P(ShapedFixedRowsClipboardTest, CutOfTheSaveAreaKeepsTheFixedRows)
{
    grid->SaveFixedCells = true;
    grid->Navigation()->AllowClipboardAlways = true;
    TStoredCells expected = StoredCellsOf(*grid);
    for (int r = ShapedHeaderRows; r <= grid->LastNormalRow(); ++r)
        for (int col = 0; col < grid->ColCount(); ++col)
            expected[static_cast<size_t>(grid->RealRowIndex(r))][static_cast<size_t>(grid->RealColIndex(col))].clear();
    const std::string header = grid->Cells(grid->RealColIndex(0), 0);
    grid->CutToClipboard();
    EXPECT_EQ(Clipboard()->AsText().substr(0, header.size()), header) << "the copy holds the header";
    ExpectStoredCellsAre(*grid, expected, "cut");
    ExpectRowsConsistent(*grid, "cut");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedFixedRowsClipboardTest, testing::ValuesIn(AllShapeCases()),
                         ShapeCaseParamName);

} // namespace
