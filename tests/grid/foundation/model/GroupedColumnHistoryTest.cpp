#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A text pasted into a column, then the rows grouped on that column, which the grouping keeps
// aside with the history's entries of it: a row the Insert key opens among the groups moves
// the rows below it, the pasted one among them, and Ctrl+Z after UnGroup gives the pasted
// cell its old text back, where its row stands then.
namespace {

class GroupedColumnHistoryTest : public ShapedGridTest {};

TEST_P(GroupedColumnHistoryTest, APasteIntoTheGroupedColumnUndoesAfterARowInsertedAmongTheGroups)
{
    constexpr int grouped = 4;
    KeyedUndoHistory(form, *grid);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowClipboardShortCuts = true;
    grid->SetFocus();
    // The last normal row in view; the row inserted once the rows stand grouped comes above it.
    const int pastedRow = grid->RowCount() - 1 - grid->FixedFooters;
    const std::string before = grid->Cells(grouped, pastedRow);
    const std::string pastedRowFirstText = grid->Cells(0, pastedRow);
    Clipboard()->SetAsText("p1");
    grid->FocusCell(grid->DisplColIndex(grouped), pastedRow);
    SendKey('V', TShiftState{ssCtrl});
    ASSERT_EQ(grid->Cells(grouped, pastedRow), "p1");
    grid->Group(grouped);
    int firstHeader = grid->FixedRows();
    while (firstHeader < grid->RowCount() && !grid->IsNode(firstHeader)) ++firstHeader;
    ASSERT_LT(firstHeader + 1, grid->RowCount() - grid->FixedFooters) << "no group below a header row";
    // Insert on the first group's first row opens a row of that group, above every other group.
    grid->FocusCell(grid->FixedCols(), firstHeader + 1);
    grid->Navigation()->AllowInsertRow = true;
    const int rowsBefore = grid->TotalRowCount();
    SendKey(VK_INSERT);
    ASSERT_EQ(grid->TotalRowCount(), rowsBefore + 1);
    grid->UnGroup();
    // UnGroup gives the new row its group's value, the grouping's, which no undo takes: only
    // the pasted cell goes back.
    TStoredCells expected = StoredCellsOf(*grid);
    for (std::vector<std::string>& row : expected)
        if (row[0] == pastedRowFirstText) row[grouped] = before;
    SendKey('Z', TShiftState{ssCtrl});
    EXPECT_EQ(StoredCellsOf(*grid), expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GroupedColumnHistoryTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
