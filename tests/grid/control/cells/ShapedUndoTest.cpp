#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../EditingShapedGrid.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Clipboard.h"
#include "support/FakeDialogs.h"

namespace {

// A cell typed over, then rows taken out of the grid or brought back before the undo: the
// undo and the redo write the row the text was typed in, wherever it stands by then.
class ShapedUndoTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
    }
    // The stored rows as they were, with row 5 changed when Changed.
    std::vector<int> ExpectedOrder(bool Changed) const
    {
        std::vector<int> order = ShapedRowsExpected();
        if (Changed) order[5] = MixedStoredRow;
        return order;
    }
    TExtGridUndoRedo* history = nullptr;
};

TEST_P(ShapedUndoTest, UndoAndRedoWriteTheRowTheTextWasTypedIn)
{
    const auto nothing = [](TExtStringGrid&) {};
    const struct {
        const char* between;
        std::function<void(TExtStringGrid&)> change;
        std::function<void(TExtStringGrid&)> showAgain;
    } cases[] = {
        {"every row brought back",
         [](TExtStringGrid& g) {
             g.SetFilterActive(false);
             g.ExpandAll();
             g.UnHideRowsAll();
         },
         nothing},
        {"a row above hidden", [](TExtStringGrid& g) { g.HideRow(1); },
         [](TExtStringGrid& g) { g.UnHideRow(1); }},
        {"the typed row hidden", [](TExtStringGrid& g) { g.HideRow(5); },
         [](TExtStringGrid& g) { g.UnHideRow(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.between);
        grid->SetParent(nullptr);
        SetUp();
        SendText("x");
        SendKey(VK_RETURN);
        ASSERT_EQ(grid->AllGridCells(2, 5), "x");
        c.change(*grid);
        ExpectRowsConsistent(*grid, "rows changed");

        history->Undo();
        ExpectRowsConsistent(*grid, "undone");
        EXPECT_EQ(StoredRowOrder(*grid), ExpectedOrder(false)) << "the old text is back in row 5 only";
        if (!grid->IsHiddenRow(5)) {
            EXPECT_EQ(CurrentText(), "2,5") << "the undone cell is current";
        }

        history->Redo();
        ExpectRowsConsistent(*grid, "redone");
        EXPECT_EQ(grid->AllGridCells(2, 5), "x");
        EXPECT_EQ(StoredRowOrder(*grid), ExpectedOrder(true)) << "no other row changed";

        c.showAgain(*grid);
        ExpectRowsConsistent(*grid, "shown again");
        EXPECT_EQ(DisplayCellShowing(*grid, "x").Y, grid->DisplRowIndex(5));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedUndoTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace

namespace {

// The stored cell holding Text, or (-1, -1).
TPoint StoredCellHolding(const TStoredCells& Store, const std::string& Text)
{
    for (size_t r = 0; r < Store.size(); ++r)
        for (size_t c = 0; c < Store[r].size(); ++c)
            if (Store[r][c] == Text) return TPoint{static_cast<int>(c), static_cast<int>(r)};
    return TPoint{-1, -1};
}

// A grid shape for the history: the shaped grid's own shapes, and several of them at once.
// AfterEdit puts the grid into its shape only once the user changed the cells, for a shape
// in which no cell could be typed into.
struct TUndoShape {
    std::string name;
    std::function<void(TExtStringGrid&)> shape;
    std::function<void(TExtStringGrid&)> afterEdit = [](TExtStringGrid&) {};
};

void PrintTo(const TUndoShape& Shape, std::ostream* Out) { *Out << Shape.name; }

std::vector<TUndoShape> UndoShapes()
{
    std::vector<TUndoShape> shapes;
    for (const TGridShape single : AllGridShapes)
        shapes.push_back({GridShapeName(single), [single](TExtStringGrid& g) { FillInShape(g, single); }});
    shapes.push_back({"EverythingAtOnce", [](TExtStringGrid& g) {
                          FillInShape(g, TGridShape::FixedFooter);
                          g.AddNode(7, 3);
                          g.ContractNode(7);
                          g.HideColumns(1, 1);
                          g.MoveColumn(4, 2);
                          g.HideRow(3);
                          TFilterData& item = g.Filter()->Add();
                          item.Column = 4;
                          item.Condition = "!*,6";
                          item.Data = fcNormal;
                          g.SetFilterActive(true);
                      }});
    shapes.push_back({"TwoHiddenColumnsAndAMovedOne", [](TExtStringGrid& g) {
                          FillInShape(g, TGridShape::Plain);
                          g.MoveColumn(5, 1);
                          g.HideColumns(1, 1);
                          g.HideColumns(4, 4);
                      }});
    shapes.push_back({"HiddenFirstColumn", [](TExtStringGrid& g) {
                          FillInShape(g, TGridShape::HiddenRowsAbove);
                          g.HideColumns(0, 0);
                      }});
    shapes.push_back({"AllRowsHidden", [](TExtStringGrid& g) { FillInShape(g, TGridShape::Plain); },
                      [](TExtStringGrid& g) { g.HideRows(0, g.RowCount() - 1); }});
    return shapes;
}

// The user changes cells, then the program changes the rows or columns, then the user
// presses Ctrl+Z and Ctrl+Y (which the form gives to the history, as an application binds
// them). After each step every stored cell is compared with what should have changed: the
// undo gives each changed cell, wherever it went, its old text back, leaves a cell that
// went with its row or column unwritten, and writes nothing else; the redo brings back the
// store as the change left it.
class UndoAcrossStructureTest : public GridOnForm, public testing::WithParamInterface<TUndoShape> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
        undoneCells.clear();
        history->OnUndo = [this](TObject*, TUndoRedoGrid*, int Col, int Row, const std::string&, const std::string&) {
            undoneCells.push_back(TPoint{Col, Row});
        };
        BindUndoKeys(form, history);
    }
    void TearDown() override { SetBeeper(nullptr); }

    TExtGridUndoRedo* history = nullptr;
    // The stored cells OnUndo named, in order.
    std::vector<TPoint> undoneCells;
    // An error escaping a key's handler shows in the application's error box.
    TFakeDialogs dialogs;
};

struct TUserEdit {
    const char* what;
    std::function<void(TExtStringGrid&)> edit;
};

struct TStructureChange {
    const char* what;
    // The grid, and the edited cell's stored place (real column, real row) before the change.
    std::function<void(TExtStringGrid&, TPoint)> change;
    // What the program does to the grid before the user changes cells.
    std::function<void(TExtStringGrid&)> before = [](TExtStringGrid&) {};
};

// A sort on Col in Direction, over whole rows or the column's cells alone.
std::function<void(TExtStringGrid&)> SortOn(int Col, TSortDirection Direction, bool SingleColumn = false)
{
    return [=](TExtStringGrid& g) {
        g.SortSettings()->Column = Col;
        g.SortSettings()->Direction = Direction;
        g.SortSettings()->SingleColumn = SingleColumn;
        g.QSort();
    };
}

// The user clicks the header of the real column Col, which sorts on it.
void ClickSortHeader(TExtStringGrid& Grid, int Col)
{
    Grid.SortSettings()->SetShow(true);
    const TRect r = Grid.CellRect(Grid.DisplColIndex(Col), 0);
    SendClick(&Grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

TEST_P(UndoAcrossStructureTest, UndoAndRedoFollowTheChangedCellsOrLeaveThemAlone)
{
    const TUserEdit edits[] = {
        {"typed", [](TExtStringGrid&) {
             SendText("x");
             SendKey(VK_RETURN);
         }},
        {"pasted", [](TExtStringGrid& g) {
             g.Navigation()->AllowClipboardShortCuts = true;
             Clipboard()->SetAsText("p\tq\r\nr\ts\r\n");
             SendKey('V', TShiftState{ssCtrl});
         }},
    };
    const auto row = [](const TExtStringGrid& g, TPoint At) { return g.DisplRowIndex(At.Y); };
    const auto col = [](const TExtStringGrid& g, TPoint At) { return g.DisplColIndex(At.X); };
    const TStructureChange changes[] = {
        {"a row inserted above it", [&](TExtStringGrid& g, TPoint At) { g.InsertRows(row(g, At), 1); }},
        {"a row inserted below it", [&](TExtStringGrid& g, TPoint At) { g.InsertRows(row(g, At) + 1, 1); }},
        {"the row above it removed", [&](TExtStringGrid& g, TPoint At) { g.RemoveRows(row(g, At) - 1, 1); }},
        {"its row removed", [&](TExtStringGrid& g, TPoint At) { g.RemoveRows(row(g, At), 1); }},
        {"its row moved to the top", [&](TExtStringGrid& g, TPoint At) { g.MoveRows(row(g, At), 1, 1); }},
        {"a row moved from the top past it", [&](TExtStringGrid& g, TPoint At) { g.MoveRows(1, row(g, At) + 2, 1); }},
        {"its row swapped with the first", [&](TExtStringGrid& g, TPoint At) { g.SwapRows(row(g, At), 1); }},
        {"RowCount cut at its row", [&](TExtStringGrid& g, TPoint At) { g.SetRowCount(row(g, At)); }},
        {"RowCount cut below it", [&](TExtStringGrid& g, TPoint At) { g.SetRowCount(row(g, At) + 2); }},
        {"a column inserted left of it", [](TExtStringGrid& g, TPoint At) { g.InsertCols(At.X, 1); }},
        {"the column left of it removed", [](TExtStringGrid& g, TPoint At) { g.RemoveCols(At.X - 1, 1); }},
        {"its column removed", [](TExtStringGrid& g, TPoint At) { g.RemoveCols(At.X, 1); }},
        {"its column moved to the end", [&](TExtStringGrid& g, TPoint At) { g.MoveColumn(col(g, At), g.ColCount() - 1); }},
        {"the last column moved left of it", [](TExtStringGrid& g, TPoint) { g.MoveColumn(g.ColCount() - 1, 1); }},
        {"its column swapped with the last", [](TExtStringGrid& g, TPoint At) { g.SwapColumns(At.X, g.TotalColCount() - 1); }},
        {"ColCount cut at its column", [&](TExtStringGrid& g, TPoint At) { g.SetColCount(col(g, At)); }},
        {"ColCount cut right of it", [&](TExtStringGrid& g, TPoint At) { g.SetColCount(col(g, At) + 2); }},
        {"its column sorted by a header click", [](TExtStringGrid& g, TPoint At) { ClickSortHeader(g, At.X); }},
        {"the rows sorted on the next column", [](TExtStringGrid& g, TPoint At) { SortOn(At.X + 1, sdAscending)(g); }},
        {"its row swapped with the first by a sort step",
         [&](TExtStringGrid& g, TPoint At) { g.SortLine(At.X, row(g, At), 1); }},
        {"its column's cells sorted alone", [](TExtStringGrid& g, TPoint At) { SortOn(At.X, sdDescending, true)(g); }},
        {"the rows unsorted from a sort made before the edit", [](TExtStringGrid& g, TPoint) { g.QUnSort(); },
         SortOn(1, sdAscending)},
        // A group's header repeats its value, so the rows are grouped on a column left alone.
        {"the rows grouped on the first normal column", [](TExtStringGrid& g, TPoint) { g.Group(1); }},
    };
    for (const TUserEdit& edit : edits)
        for (const TStructureChange& change : changes) {
            SCOPED_TRACE(std::string(edit.what) + ", then " + change.what);
            grid->SetParent(nullptr);
            SetUp();
            GetParam().shape(*grid);
            // Read as numbers the texts "c,r" of a column tie; as texts, the rows 10 and 11
            // sort before the row 2, so every row from there on moves.
            grid->SortSettings()->AutoFormat = false;
            change.before(*grid);
            grid->SetOptions(grid->Options() + goEditing);
            grid->SetFocus();
            StandOn(*grid, "2,5");
            const TStoredCells before = StoredCellsOf(*grid);
            edit.edit(*grid);
            const TStoredCells edited = StoredCellsOf(*grid);
            ASSERT_EQ(edited.size(), before.size());
            // Each text the user put in, with the text its cell had before.
            std::vector<std::pair<std::string, std::string>> put;
            for (size_t r = 0; r < edited.size(); ++r)
                for (size_t c = 0; c < edited[r].size(); ++c)
                    if (edited[r][c] != before[r][c]) put.emplace_back(edited[r][c], before[r][c]);
            ASSERT_FALSE(put.empty());
            const TPoint at = StoredCellHolding(edited, put.front().first);
            GetParam().afterEdit(*grid);

            change.change(*grid, at);
            ExpectRowsConsistent(*grid, "changed");
            const TStoredCells changed = StoredCellsOf(*grid);
            TStoredCells undone = changed;
            std::optional<TPoint> current;
            std::vector<TPoint> followed;
            for (const auto& [text, old] : put) {
                const TPoint now = StoredCellHolding(changed, text);
                if (now.X < 0) continue;
                followed.insert(followed.begin(), now);
                undone[static_cast<size_t>(now.Y)][static_cast<size_t>(now.X)] = old;
                // The step writes its newest change first, so the oldest one shown ends current.
                if (!current && !grid->IsHiddenRow(now.Y) && !grid->IsHiddenColumn(now.X)) current = now;
            }

            const size_t shown = dialogs.Messages().size();
            SendKey('Z', TShiftState{ssCtrl});
            EXPECT_EQ(dialogs.TextsSince(shown), std::vector<std::string>{}) << "the undo reported no error";
            ExpectRowsConsistent(*grid, "undone");
            EXPECT_EQ(StoredCellsOf(*grid), undone);
            EXPECT_EQ(undoneCells, followed) << "the application hears of the cells where they are now, newest first";
            // A cell that moved into the fixed cells cannot be current.
            if (current && grid->DisplColIndex(current->X) >= grid->FixedCols() &&
                grid->DisplRowIndex(current->Y) >= grid->FixedRows()) {
                EXPECT_EQ(grid->Col(), grid->DisplColIndex(current->X)) << "an undone cell is current";
                EXPECT_EQ(grid->Row(), grid->DisplRowIndex(current->Y)) << "an undone cell is current";
            }
            SendKey('Y', TShiftState{ssCtrl});
            EXPECT_EQ(dialogs.TextsSince(shown), std::vector<std::string>{}) << "the redo reported no error";
            EXPECT_EQ(StoredCellsOf(*grid), changed);
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UndoAcrossStructureTest, testing::ValuesIn(UndoShapes()),
                         [](const testing::TestParamInfo<TUndoShape>& Info) { return Info.param.name; });

} // namespace
