#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../DropOnPoint.h"
#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

// A cell of a column typed into, then the rows grouped on that column, which leaves the grid
// while they stand grouped: Ctrl+Z and Ctrl+Y pressed while grouped reach the cell all the
// same, and UnGroup gives the row the text the history left it, not its group's value.
namespace {

enum class TGroupedUndoKey { None, Undo, Redo };

void PressGroupedUndoKeys(const std::vector<TGroupedUndoKey>& Keys)
{
    for (const TGroupedUndoKey key : Keys)
        if (key != TGroupedUndoKey::None)
            SendKey(key == TGroupedUndoKey::Undo ? 'Z' : 'Y', TShiftState{ssCtrl});
}

class UndoWhileGroupedTest : public ShapedGridTest {
protected:
    // The shaped grid's stored cells once grouped on Column and ungrouped with no step between,
    // from a grid of their own, with the cell of Column in the row of Row's texts holding Text.
    TStoredCells GroupedAndBack(int Column, bool Sorted, int Row, const std::string& Text)
    {
        TExtStringGrid* reference = SecondGrid();
        FillInShape(*reference, GetParam());
        reference->SortSettings()->AutoSortForGrouping = Sorted;
        reference->SetAllGridCells(Column, Row, Text);
        reference->Group(Column);
        reference->UnGroup();
        return StoredCellsOf(*reference);
    }
};

TEST_P(UndoWhileGroupedTest, AStepOfTheGroupedColumnLandsWhereUnGroupGivesItBack)
{
    using K = TGroupedUndoKey;
    constexpr int row = 5;
    const struct {
        const char* what;
        int column; // typed into and grouped on
        std::vector<K> beforeGroup;
        std::vector<K> whileGrouped;
        bool typeIntoHeader; // the user types over the row's group header while grouped, which takes nothing
        std::vector<K> afterUnGroup;
        bool typedStays; // the typed text, or the cell's own, in the end
    } cases[] = {
        {"Ctrl+Z while grouped", 4, {}, {K::Undo}, false, {}, false},
        {"Ctrl+Z while grouped, Ctrl+Y after UnGroup", 4, {}, {K::Undo}, false, {K::Redo}, true},
        {"Ctrl+Z, Ctrl+Y while grouped", 4, {}, {K::Undo, K::Redo}, false, {}, true},
        {"Ctrl+Z before Group, Ctrl+Y while grouped", 4, {K::Undo}, {K::Redo}, false, {}, true},
        {"Ctrl+Z before Group, Ctrl+Y while grouped, Ctrl+Z after",
         4,
         {K::Undo},
         {K::Redo},
         false,
         {K::Undo},
         false},
        {"Ctrl+Z after UnGroup", 4, {}, {}, false, {K::Undo}, false},
        {"the first normal column, Ctrl+Z while grouped", 2, {}, {K::Undo}, false, {}, false},
        {"the header typed into while grouped", 4, {}, {}, true, {}, true},
        {"the header typed into, Ctrl+Z after UnGroup", 4, {}, {}, true, {K::Undo}, false},
    };
    for (const bool sorted : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sorted ? ", sorted" : ", unsorted") + ", column " +
                         std::to_string(c.column));
            grid->SetParent(nullptr);
            SetUp();
            TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
            grid->SetOptions(grid->Options() + goEditing);
            grid->SortSettings()->AutoSortForGrouping = sorted;
            grid->SetFocus();
            // Sorts just after the text it replaces, so the rows keep their order either way.
            const std::string own = ShapedCellText(c.column, row), typed = own + "x";
            StandOn(*grid, own);
            SendText(typed);
            SendKey(VK_RETURN);
            ASSERT_EQ(grid->AllGridCells(c.column, row), typed);
            PressGroupedUndoKeys(c.beforeGroup);
            grid->Group(c.column);
            if (c.typeIntoHeader) {
                // Each value is a group of one row, whose header stands just above it.
                const TPoint at = DisplayCellShowing(*grid, ShapedCellText(3, row));
                ASSERT_GT(at.Y, 0);
                ASSERT_TRUE(grid->IsNode(at.Y - 1));
                grid->FocusCell(grid->FixedCols(), at.Y - 1);
                const std::string shown = grid->Cells(grid->RealColIndex(grid->FixedCols()), at.Y - 1);
                SendText("header");
                SendKey(VK_DOWN);
                ASSERT_EQ(grid->Cells(grid->RealColIndex(grid->FixedCols()), at.Y - 1), shown)
                    << "a header row takes no typing";
            }
            PressGroupedUndoKeys(c.whileGrouped);
            grid->UnGroup();
            PressGroupedUndoKeys(c.afterUnGroup);
            ExpectStoredCellsAre(*grid, GroupedAndBack(c.column, sorted, row, c.typedStays ? typed : own),
                                 "UnGroup");
            EXPECT_TRUE(c.typedStays ? history->CanUndo() : history->CanRedo());
        }
}

// A row dragged with the mouse over another leaves the grid with the drop; the rows stand
// grouped, unsorted, on a column whose every value is a group of its own, while the row
// leaves, or while Ctrl+Z brings it back, or both. Whenever it comes back, it holds its own
// text of the grouped column, not its group's value where it comes back, nor nothing.
TEST_P(UndoWhileGroupedTest, ARowThatLeavesAndComesBackHoldsItsTextOfTheGroupedColumn)
{
    constexpr int column = 4;
    const struct {
        const char* what;
        bool groupedForTheDrag, groupedForCtrlZ;
        int dragged, onto; // the real rows whose cells the press and the drop stand on
    } cases[] = {
        {"dragged down while grouped, Ctrl+Z after UnGroup", true, false, 5, 7},
        {"dragged up while grouped, Ctrl+Z after UnGroup", true, false, 7, 5},
        {"dragged before Group, Ctrl+Z while grouped", false, true, 5, 7},
        {"dragged up before Group, Ctrl+Z while grouped", false, true, 7, 5},
        {"dragged and Ctrl+Z while grouped", true, true, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
        grid->DragDropSettings()->OleRemoveRows = true;
        grid->DragDropSettings()->OleInsertRows = false;
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        grid->SortSettings()->AutoSortForGrouping = false;
        const auto group = [&](bool Grouped) {
            if (Grouped != (grid->GroupColumn != -1)) Grouped ? grid->Group(column) : grid->UnGroup();
        };

        group(c.groupedForTheDrag);
        const TPoint from = DisplayCellShowing(*grid, ShapedCellText(3, c.dragged));
        const TPoint onto = DisplayCellShowing(*grid, ShapedCellText(3, c.onto));
        ASSERT_GT(from.Y, 0);
        ASSERT_GT(onto.Y, 0);
        grid->SetSelection({grid->FixedCols(), from.Y, grid->ColCount() - 1, from.Y});
        TDropOnPoint drop;
        drop.Drag(*grid, {grid->FixedCols(), from.Y}, *grid, {grid->FixedCols(), onto.Y});
        ASSERT_EQ(DisplayCellShowing(*grid, ShapedCellText(3, c.onto)).Y, -1) << "the drop wrote over the row";
        ASSERT_TRUE(history->CanUndo());

        group(c.groupedForCtrlZ);
        grid->SetFocus();
        SendKey('Z', TShiftState{ssCtrl});
        group(false);
        ExpectStoredCellsAre(*grid, GroupedAndBack(column, false, c.dragged, ShapedCellText(column, c.dragged)),
                             "the drag undone");
    }
}

// A row dragged down with the mouse before Group, on a column whose every value is a group
// of its own: Ctrl+Z while grouped would take it back past group header rows, under another
// group's value, and is refused whole, the step waiting for UnGroup; Ctrl+Z after UnGroup
// takes it back.
TEST_P(UndoWhileGroupedTest, AMoveTheHistoryWouldTakePastAHeaderWaitsForUnGroup)
{
    constexpr int column = 4;
    DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
    grid->DragDropSettings()->OleRemoveRows = true;
    grid->DragDropSettings()->OleInsertRows = true;
    TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
    grid->SortSettings()->AutoSortForGrouping = false;
    const TStoredCells unmoved = GroupedAndBack(column, false, 5, ShapedCellText(column, 5));
    const TPoint from = DisplayCellShowing(*grid, ShapedCellText(3, 5));
    const TPoint onto = DisplayCellShowing(*grid, ShapedCellText(3, 9));
    grid->SetSelection({grid->FixedCols(), from.Y, grid->ColCount() - 1, from.Y});
    TDropOnPoint drop;
    drop.Drag(*grid, {grid->FixedCols(), from.Y}, *grid, {grid->FixedCols(), onto.Y});
    ASSERT_TRUE(history->CanUndo());
    ASSERT_NE(StoredCellsOf(*grid), unmoved) << "the row moved";

    grid->Group(column);
    const TStoredCells grouped = StoredCellsOf(*grid);
    grid->SetFocus();
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, grouped, "Ctrl+Z while grouped");
    EXPECT_TRUE(history->CanUndo());
    grid->UnGroup();
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, unmoved, "Ctrl+Z after UnGroup");
}

INSTANTIATE_TEST_SUITE_P(Shapes, UndoWhileGroupedTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

class UndoAfterUnGroupTest : public GridOnForm {};

// A group's last row dragged with the mouse onto its first while grouped: the row it stood
// before is the next group's header row, which UnGroup takes away. After UnGroup, Ctrl+Z takes
// the row back before the row that took the header's place, and Ctrl+Y moves it again.
TEST_F(UndoAfterUnGroupTest, AMoveMadeWhileGroupedGoesBackAndForthAfterUnGroup)
{
    const std::vector<std::vector<std::string>> table = {
        {"", "name", "grp"}, {"", "a", "x"}, {"", "c", "x"}, {"", "b", "y"}, {"", "d", "y"}};
    FillPlain(table);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
    grid->DragDropSettings()->OleRemoveRows = true;
    grid->DragDropSettings()->OleInsertRows = true;
    TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
    grid->SortSettings()->AutoSortForGrouping = false;
    const auto names = [this] {
        std::vector<std::string> column;
        for (int r = 1; r < grid->RowCount(); ++r) column.push_back(grid->Cells(1, r));
        return column;
    };
    grid->Group(2);
    const TPoint a = DisplayCellShowing(*grid, "a"), c = DisplayCellShowing(*grid, "c");
    grid->SetSelection({grid->FixedCols(), c.Y, grid->ColCount() - 1, c.Y});
    TDropOnPoint drop;
    drop.Drag(*grid, {grid->FixedCols(), c.Y}, *grid, {grid->FixedCols(), a.Y});
    ASSERT_TRUE(history->CanUndo());
    grid->UnGroup();
    const std::vector<std::string> moved = names();
    ASSERT_EQ(moved, (std::vector<std::string>{"c", "a", "b", "d"}));

    grid->SetFocus();
    SendKey('Z', TShiftState{ssCtrl});
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c", "b", "d"})) << "Ctrl+Z";
    SendKey('Y', TShiftState{ssCtrl});
    EXPECT_EQ(names(), moved) << "Ctrl+Y";
}

} // namespace
