#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A row the undo history keeps out of the grid comes back by Ctrl+Y while the rows stand
// grouped: its cells take the grid's columns as they stand, without the grouped one, which
// the grouping keeps aside; a column the grid grew after the row went stays empty in it.
namespace {

using TCells = std::vector<std::vector<std::string>>;

class RowsBackWhileGroupedTest : public ShapedGridTest {
protected:
    // Every stored cell, hidden rows and columns too, row by row.
    TCells StoredCells() const
    {
        TCells rows(static_cast<size_t>(grid->TotalRowCount()));
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                rows[static_cast<size_t>(r)].push_back(grid->AllGridCells(c, r));
        return rows;
    }
};

TEST_P(RowsBackWhileGroupedTest, ARowRedoneBackWhileGroupedHoldsItsOwnCellsInTheColumnsThatStand)
{
    KeyedUndoHistory(form, *grid);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowClipboardShortCuts = true;
    grid->Navigation()->AllowClipboardRowGrow = true;
    const int footers = grid->FixedFooters;
    const int last = ShapedGridRows - 1 - footers;
    grid->SetFocus();
    // Two lines pasted on the last row: the second opens a row.
    Clipboard()->SetAsText("p1\tp2\tp3\r\np4\tp5\tp6\r\n");
    StandOn(*grid, ShapedCellText(3, last));
    SendKey('V', TShiftState{ssCtrl});
    ASSERT_EQ(grid->TotalRowCount(), ShapedGridRows + 1);
    const std::vector<std::string> opened = StoredCells()[static_cast<size_t>(last + 1)];
    ASSERT_EQ(opened, (std::vector<std::string>{"", "", "", "p4", "p5", "p6"}));
    SendKey('Z', TShiftState{ssCtrl});
    ASSERT_EQ(grid->TotalRowCount(), ShapedGridRows);
    // The program grows the grid by a column, then groups the rows on column 4.
    grid->SetColCount(grid->ColCount() + 1);
    grid->Group(4);
    TCells expected = StoredCells();
    // The pasted texts again in the last row where it stands now, but in the grouped column;
    // the opened row back above the footers, with every text of its own but the grouped
    // column's, and nothing in the column that came after it went.
    for (std::vector<std::string>& row : expected)
        for (std::string& text : row)
            if (text == ShapedCellText(3, last))
                text = "p1";
            else if (text == ShapedCellText(5, last))
                text = "p3";
    expected.insert(expected.end() - footers, {"", "", "", "p4", "p6", ""});
    SendKey('Y', TShiftState{ssCtrl});
    EXPECT_EQ(StoredCells(), expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RowsBackWhileGroupedTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
