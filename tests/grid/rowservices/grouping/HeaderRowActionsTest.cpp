#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../DropOnPoint.h"
#include "../../GridOnForm.h"
#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"

namespace {

// A grid grouped on "grp", in the rows' own order: four groups of one row each, their
// headers showing x, y, x and y in the column "name".
class HeaderRowActionsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        const TStoredCells rows{
            {"", "grp", "name", "qty"}, {"", "x", "a", "1"}, {"", "y", "b", "2"}, {"", "x", "c", "3"}, {"", "y", "d", "4"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) grid->SetCells(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        grid->SortSettings()->AutoSortForGrouping = false;
        grid->SetOptions(grid->Options() + goEditing + goRangeSelect);
        grid->Navigation()->AllowClipboardShortCuts = true;
        history = KeyedUndoHistory(form, *grid);
        grid->Group(1);
        grid->SetFocus();
    }
    // Stands on the first header row ("x") and, with Down, takes the row of "a" in too.
    void SelectTheFirstHeaderAndItsRow()
    {
        grid->FocusCell(1, 1);
        ASSERT_TRUE(grid->IsNode(1));
        ASSERT_EQ(grid->Cells(grid->RealColIndex(1), 1), "x");
        SendKey(VK_RIGHT, {ssShift});
        SendKey(VK_DOWN, {ssShift});
    }
    TExtGridUndoRedo* history = nullptr;
    TFakeDialogs dialogs;
};

// A cut, a paste, Delete, Ctrl+Down or Ctrl+Up that takes in a group's header row leaves the
// group its value: the header row is the grouping's and no action of the user writes it (a
// paste that would is refused, and says so), and a header row is neither deleted nor moved by
// the row keys, nor passed by a row they move. UnGroup then gives every row its value; what
// the action changed of the other cells stays, and Ctrl+Z after UnGroup takes it back.
TEST_F(HeaderRowActionsTest, UnGroupGivesEveryRowItsValueAfterAnActionOverAHeaderRow)
{
    const TStoredCells untouched{
        {"", "grp", "name", "qty"}, {"", "x", "a", "1"}, {"", "y", "b", "2"}, {"", "x", "c", "3"}, {"", "y", "d", "4"}};
    TStoredCells emptied = untouched;
    emptied[1][2] = emptied[1][3] = "";
    const struct {
        const char* action;
        std::function<void()> act;
        TStoredCells ungrouped;
        size_t messages = 0;
    } cases[] = {
        {"Ctrl+X",
         [this] {
             SelectTheFirstHeaderAndItsRow();
             SendKey('X', {ssCtrl});
         },
         emptied},
        {"Ctrl+V",
         [this] {
             SelectTheFirstHeaderAndItsRow();
             Clipboard()->SetAsText("p1\tp2\r\np3\tp4\r\n");
             SendKey('V', {ssCtrl});
         },
         untouched, 1},
        {"Delete",
         [this] {
             grid->Navigation()->AllowDeleteRow = true;
             grid->FocusCell(2, 3);
             ASSERT_TRUE(grid->IsNode(3));
             SendKey(VK_DELETE);
         },
         untouched},
        {"Ctrl+Down",
         [this] {
             grid->Navigation()->CursorMoveRows = true;
             grid->FocusCell(2, 3);
             ASSERT_TRUE(grid->IsNode(3));
             SendKey(VK_DOWN, {ssCtrl});
         },
         untouched},
        {"Ctrl+Up",
         [this] {
             grid->Navigation()->CursorMoveRows = true;
             grid->FocusCell(2, 3);
             SendKey(VK_UP, {ssCtrl});
         },
         untouched},
        {"Ctrl+Down past a header",
         [this] {
             grid->Navigation()->CursorMoveRows = true;
             grid->FocusCell(2, 2);
             ASSERT_FALSE(grid->IsNode(2));
             SendKey(VK_DOWN, {ssCtrl});
         },
         untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        grid->SetParent(nullptr);
        SetUp();
        const size_t shown = dialogs.Messages().size();
        c.act();
        EXPECT_EQ(dialogs.TextsSince(shown).size(), c.messages) << "a refused action says so";
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, c.ungrouped, "ungrouped");
        while (history->CanUndo()) SendKey('Z', {ssCtrl});
        ExpectStoredCellsAre(*grid, untouched, "undone after UnGroup");
    }
}

// Insert on a group's header row: before it the new row would stand outside the header's
// group, and the key is refused as Delete is; after it the new row is the group's first.
// Insert after a group's last row, before the next header row, adds the group's last row.
// UnGroup gives a new row its group's value with the text typed into it.
TEST_F(HeaderRowActionsTest, InsertOnAHeaderRowAddsARowOfItsGroupOrIsRefused)
{
    const TStoredCells untouched{
        {"", "grp", "name", "qty"}, {"", "x", "a", "1"}, {"", "y", "b", "2"}, {"", "x", "c", "3"}, {"", "y", "d", "4"}};
    // Column 2 of the grouped grid is "qty": "grp" left it.
    TStoredCells firstOfY = untouched, lastOfX = untouched;
    firstOfY.insert(firstOfY.begin() + 2, {"", "y", "", "n"});
    lastOfX.insert(lastOfX.begin() + 2, {"", "x", "", "n"});
    const struct {
        const char* where;
        TInsertPosition position;
        int row;
        TStoredCells ungrouped;
    } cases[] = {{"before the header of y", pInsertBefore, 3, untouched},
                 {"after the header of y", pInsertAfter, 3, firstOfY},
                 {"after the row of a", pInsertAfter, 2, lastOfX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        grid->SetParent(nullptr);
        SetUp();
        grid->Navigation()->AllowInsertRow = true;
        grid->Navigation()->InsertPosition = c.position;
        grid->FocusCell(2, c.row);
        ASSERT_TRUE(grid->IsNode(3));
        SendKey(VK_INSERT);
        if (c.ungrouped.size() > untouched.size()) {
            SendText("n");
            SendKey(VK_RETURN);
        }
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, c.ungrouped, "ungrouped");
    }
}

// The header row of y (the rows stand x, a, y, b, x, c, y, d) hidden by the user: Insert and
// Delete in its group change its span, which the parent search among the rows in view does not
// see. Shown again, the header contracts over its group's rows, and UnGroup gives them its
// value.
TEST_F(HeaderRowActionsTest, InsertAndDeleteUnderAHiddenHeaderRowKeepItsGroupWhole)
{
    const TStoredCells untouched{{"", "grp", "name", "qty"},
                                 {"", "x", "a", "1"},
                                 {"", "y", "b", "2"},
                                 {"", "x", "c", "3"},
                                 {"", "y", "d", "4"}};
    TStoredCells firstOfY = untouched, withoutB = untouched;
    firstOfY.insert(firstOfY.begin() + 2, {"", "y", "", "n"});
    withoutB.erase(withoutB.begin() + 2);
    const struct {
        const char* key;
        TInsertPosition position;
        const char* standOn;
        int rowsUnderY;
        TStoredCells ungrouped;
    } cases[] = {{"Insert after the row of a", pInsertAfter, "1", 2, firstOfY},
                 {"Insert before the row of b", pInsertBefore, "2", 2, firstOfY},
                 {"Delete on the row of b", pInsertBefore, "2", 0, withoutB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        grid->SetParent(nullptr);
        SetUp();
        grid->Navigation()->AllowInsertRow = true;
        grid->Navigation()->AllowDeleteRow = true;
        grid->Navigation()->InsertPosition = c.position;
        ASSERT_TRUE(grid->IsNode(3));
        grid->HideRow(3);
        StandOn(*grid, c.standOn);
        if (c.rowsUnderY > 0) {
            SendKey(VK_INSERT);
            SendText("n");
            SendKey(VK_RETURN);
        } else {
            SendKey(VK_DELETE);
        }
        grid->UnHideRow(3);
        ASSERT_TRUE(grid->IsNode(3));
        const int shown = grid->RowCount();
        grid->ContractNode(3);
        EXPECT_EQ(shown - grid->RowCount(), c.rowsUnderY) << "rows the header of y contracts over";
        grid->ExpandNode(3);
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, c.ungrouped, "ungrouped");
    }
}

// Down or Tab past the last row, or Insert after it, adds a row below the last group's last
// row: a row of that group, as a row added after any group's last row is, also while the user
// holds its header hidden. Its header contracts over it with the group's other row, and
// UnGroup gives it the group's value.
TEST_F(HeaderRowActionsTest, ARowAddedBelowTheLastRowIsTheLastGroupsRow)
{
    const TStoredCells untouched{
        {"", "grp", "name", "qty"}, {"", "x", "a", "1"}, {"", "y", "b", "2"}, {"", "x", "c", "3"}, {"", "y", "d", "4"}};
    // Column 2 of the grouped grid is "qty", Tab goes on in its first normal column, "name".
    TStoredCells downOrInsert = untouched, tab = untouched;
    downOrInsert.push_back({"", "y", "", "n"});
    tab.push_back({"", "y", "n", ""});
    const struct {
        const char* key;
        std::function<void(TExtStringGrid&)> add;
        TStoredCells ungrouped;
    } cases[] = {{"Down",
                  [](TExtStringGrid& Grid) {
                      Grid.Navigation()->AppendOnArrowDown = true;
                      SendKey(VK_DOWN);
                  },
                  downOrInsert},
                 {"Tab",
                  [](TExtStringGrid& Grid) {
                      Grid.SetOptions(Grid.Options() + goTabs);
                      Grid.Navigation()->SetAdvanceInsert(true);
                      SendKey(VK_TAB);
                  },
                  tab},
                 {"Insert after",
                  [](TExtStringGrid& Grid) {
                      Grid.Navigation()->AllowInsertRow = true;
                      Grid.Navigation()->InsertPosition = pInsertAfter;
                      SendKey(VK_INSERT);
                  },
                  downOrInsert}};
    for (const bool headerHidden : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (headerHidden ? ", the last header hidden" : ""));
        grid->SetParent(nullptr);
        SetUp();
        // The rows stand x, a, y, b, x, c, y, d: the last header is the row of y above d.
        const int lastHeader = grid->RowCount() - 2;
        ASSERT_TRUE(grid->IsNode(lastHeader));
        const int headerRow = grid->RealRowIndex(lastHeader);
        if (headerHidden) grid->HideRow(headerRow);
        grid->FocusCell(2, grid->RowCount() - 1);
        c.add(*grid);
        SendText("n");
        SendKey(VK_RETURN);
        if (headerHidden) grid->UnHideRow(headerRow);
        const int shown = grid->RowCount();
        grid->ContractNode(lastHeader);
        EXPECT_EQ(shown - grid->RowCount(), 2) << "rows the last header contracts over";
        grid->ExpandNode(lastHeader);
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, c.ungrouped, "ungrouped");
    }
}

// A whole row dragged with the mouse into another group (the rows grouped unsorted, each a
// group of its own): the drop would pass a header row, and is refused as every move of rows
// past one is. Before, the row moved, UnGroup gave it the other group's value, and Ctrl+Z
// took it back with that value.
TEST_F(HeaderRowActionsTest, AWholeRowDraggedIntoAnotherGroupIsRefused)
{
    const TStoredCells untouched{
        {"", "grp", "name", "qty"}, {"", "x", "a", "1"}, {"", "y", "b", "2"}, {"", "x", "c", "3"}, {"", "y", "d", "4"}};
    // Grouped, the name stands in the first normal column shown.
    const auto shownRowOf = [this](const std::string& Name) {
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->Cells(grid->FixedCols(), r) == Name) return r;
        return -1;
    };
    const struct {
        const char *dragged, *onto;
    } cases[] = {{"a", "d"}, {"d", "a"}, {"b", "d"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " onto " + c.onto);
        grid->SetParent(nullptr);
        SetUp();
        DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
        grid->DragDropSettings()->OleRemoveRows = true;
        grid->DragDropSettings()->OleInsertRows = true;
        grid->Group(1);
        const int from = shownRowOf(c.dragged), onto = shownRowOf(c.onto);
        ASSERT_GT(from, 0);
        ASSERT_GT(onto, 0);
        grid->SetSelection({grid->FixedCols(), from, grid->ColCount() - 1, from});
        TDropOnPoint drop;
        drop.Drag(*grid, {grid->FixedCols(), from}, *grid, {grid->FixedCols(), onto});
        EXPECT_FALSE(history->CanUndo()) << "a refused drop records nothing";
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, untouched, "ungrouped");
    }
}

} // namespace
