#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

// The shapes of the row tests: the basic ones, and several at once (a hidden column, a
// hidden row above the block, a contracted node below it and a fixed footer).
std::vector<TShapeCase> RowShapeCases()
{
    std::vector<TShapeCase> cases;
    for (const TGridShape shape : AllGridShapes)
        cases.push_back({GridShapeName(shape), [shape](TExtStringGrid& Grid) { FillInShape(Grid, shape); }});
    cases.push_back({"SeveralAtOnce", [](TExtStringGrid& Grid) {
                         FillInShape(Grid, TGridShape::Plain);
                         Grid.SetFixedFooters(1);
                         Grid.AddNode(8, 2);
                         Grid.ContractNode(8);
                         Grid.HideRow(3);
                         Grid.HideColumns(1, 1);
                     }});
    return cases;
}

// The block's columns: real columns 2 and 3, shown in every shape.
constexpr int BlockCol = 2;
constexpr int BlockWidth = 2;

// A block merged over columns 2..3 and the three shown rows from the one showing "2,5" goes
// through one change of the rows. What the test expects of the block it works out from the
// rows the grid shows before and after (the cell texts tell each stored row's original row):
// the block keeps its base row and the rows of its own that follow it without a gap; every
// other cell is single, and a Ctrl+X of the block empties the block's cells and no other.
class MergedRowsFollowTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    // A grid in the test's shape, in place of the one the last case changed.
    void Prepare()
    {
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        GetParam().Make(*grid);
        // Ctrl+X cuts in a grid the user may edit.
        grid->SetOptions(grid->Options() + TGridOptions{goEditing});
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetFocus();
    }

    // The original row of every shown row.
    std::vector<int> ShownOriginals() const
    {
        const std::vector<int> order = StoredRowOrder(*grid);
        std::vector<int> shown;
        for (int d = 0; d < grid->RowCount(); ++d)
            shown.push_back(order[static_cast<size_t>(grid->RealRowIndex(d))]);
        return shown;
    }

    // Merges Rows shown rows from the one that shows "2,<Original>".
    void MergeFrom(int Original, int Rows)
    {
        const int top = DisplayCellShowing(*grid, ShapedCellText(BlockCol, Original)).Y;
        ASSERT_GE(top, 0);
        grid->MergeCells(BlockCol, top, BlockWidth, Rows);
        const std::vector<int> shown = ShownOriginals();
        members.assign(shown.begin() + top, shown.begin() + top + Rows);
    }

    // The block's rows after a change, from the shown rows before it: its base row and the
    // rows of its own that follow it.
    void FollowModel()
    {
        const std::vector<int> shown = ShownOriginals();
        const auto isShown = [&shown](int Original) { return std::find(shown.begin(), shown.end(), Original) != shown.end(); };
        const auto base = members.empty() ? shown.end() : std::find(shown.begin(), shown.end(), members.front());
        if (base == shown.end()) {
            // Out of the grid with the rows that went with it; the rows it left stand alone.
            std::erase_if(members, isShown);
            return;
        }
        auto end = base + 1;
        while (end != shown.end() && std::find(members.begin(), members.end(), *end) != members.end())
            ++end;
        members.assign(base, end);
    }

    // Every shown cell: the block's cells lead to its base cell with its size, any other
    // cell stands alone; the block is the one shown, and is painted over its rows alone.
    void ExpectBlock(const std::string& Step)
    {
        SCOPED_TRACE(Step);
        const std::vector<int> shown = ShownOriginals();
        const auto base = members.empty() ? shown.end() : std::find(shown.begin(), shown.end(), members.front());
        const int top = base == shown.end() ? -1 : static_cast<int>(base - shown.begin());
        const int rows = static_cast<int>(members.size());
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c) {
                const bool inside = top >= 0 && r >= top && r < top + rows && c >= BlockCol && c < BlockCol + BlockWidth;
                ASSERT_EQ(grid->BaseCell(c, r), (inside ? TPoint{BlockCol, top} : TPoint{c, r})) << c << "," << r;
                ASSERT_EQ(grid->CellSpan(c, r), (inside ? TPoint{BlockWidth - 1, rows - 1} : TPoint{0, 0}))
                    << c << "," << r;
            }
        if (top >= 0) {
            EXPECT_EQ(grid->Cells(BlockCol, top), ShapedCellText(BlockCol, members.front()));
        }
        ExpectRowsConsistent(*grid, Step);
    }

    // Stands on the block's base cell and cuts: the block's text goes, and no cell outside
    // the block changes (the texts kept under the block may go with it).
    void ExpectCutEmptiesTheBlockAlone(const std::string& Step)
    {
        SCOPED_TRACE(Step + ", then Ctrl+X on the block");
        const std::vector<int> shown = ShownOriginals();
        const auto base = members.empty() ? shown.end() : std::find(shown.begin(), shown.end(), members.front());
        if (base == shown.end()) return;
        const int top = static_cast<int>(base - shown.begin());
        const TStoredCells before = StoredCellsOf(*grid);
        grid->FocusCell(grid->DisplColIndex(BlockCol), top);
        SendKey('X', TShiftState{ssCtrl});
        const TStoredCells after = StoredCellsOf(*grid);
        ASSERT_EQ(after.size(), before.size());
        const auto inBlock = [&](int StoredRow, int Col) {
            if (Col < BlockCol || Col >= BlockCol + BlockWidth || grid->IsHiddenRow(StoredRow)) return false;
            const int d = grid->DisplRowIndex(StoredRow);
            return d >= top && d < top + static_cast<int>(members.size());
        };
        for (int r = 0; r < static_cast<int>(after.size()); ++r)
            for (int c = 0; c < static_cast<int>(after[static_cast<size_t>(r)].size()); ++c) {
                const std::string& now = after[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const std::string& was = before[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (!inBlock(r, c))
                    EXPECT_EQ(now, was) << "stored cell " << c << "," << r << " outside the block";
                else
                    EXPECT_TRUE(now.empty() || now == was) << "stored cell " << c << "," << r << " in the block";
            }
        EXPECT_EQ(grid->Cells(BlockCol, top), "") << "the block's text";
    }

    // Every stored row keeps its cells together, and the grid holds Originals, in any order.
    void ExpectStoredRows(std::vector<int> Originals, const std::string& Step)
    {
        std::vector<int> order = StoredRowOrder(*grid);
        EXPECT_EQ(std::count(order.begin(), order.end(), MixedStoredRow), 0) << Step;
        std::sort(order.begin(), order.end());
        std::sort(Originals.begin(), Originals.end());
        EXPECT_EQ(order, Originals) << Step;
    }

    std::vector<int> members; // the block's rows by original row, top to bottom
};

// What a change leaves of the stored rows: all of them, all but the block's middle or base
// row, or those above the block's last row.
enum class TRowsLeft { All, AllButMiddle, AllButBase, AboveLast };

struct TRowChange {
    const char* Name;
    // One change after the other; the block follows each.
    std::vector<std::function<void(TExtStringGrid&)>> Steps;
    TRowsLeft Left = TRowsLeft::All;
    int AddedEmptyRows = 0;
};

// The display row that shows original row R, found by its cell in column 4.
int ShownRow(const TExtStringGrid& Grid, int Original)
{
    return DisplayCellShowing(Grid, ShapedCellText(4, Original)).Y;
}

// The shown row a step works on, by its place from the block's base row "2,5" (or, once
// that is gone, from the row that shows "4,5").
int FromBase(const TExtStringGrid& Grid, int Offset) { return ShownRow(Grid, 5) + Offset; }

void PressOnRow(TExtStringGrid& Grid, int Displ, Word Key, TShiftState Shift)
{
    Grid.FocusCell(Grid.DisplColIndex(4), Displ);
    SendKey(Key, Shift);
}

void FilterOutRow(TExtStringGrid& Grid, int Displ)
{
    Grid.SetFilterActive(false);
    Grid.Filter()->Clear();
    TFilterData& item = Grid.Filter()->Add();
    item.Column = 4;
    item.Condition = "!" + Grid.Cells(4, Displ);
    item.Data = fcNormal;
    Grid.SetFilterActive(true);
}

void SortOn4(TExtStringGrid& Grid, TSortDirection Direction)
{
    Grid.SortSettings()->Direction = Direction;
    Grid.SortByColumn(4);
}

const TRowChange RowChanges[] = {
    {"a row inserted inside the block", {[](TExtStringGrid& G) { G.InsertRows(FromBase(G, 2), 1); }},
     TRowsLeft::All, 1},
    {"a row inserted above the block", {[](TExtStringGrid& G) { G.InsertRows(FromBase(G, 0), 1); }},
     TRowsLeft::All, 1},
    {"the block's middle row removed", {[](TExtStringGrid& G) { G.RemoveRows(FromBase(G, 1), 1); }},
     TRowsLeft::AllButMiddle},
    {"the block's base row removed", {[](TExtStringGrid& G) { G.RemoveRows(FromBase(G, 0), 1); }},
     TRowsLeft::AllButBase},
    {"the block's middle row hidden, then shown",
     {[](TExtStringGrid& G) { G.HideRow(G.RealRowIndex(FromBase(G, 1))); },
      [](TExtStringGrid& G) { G.UnHideRowsAll(); }}},
    {"the block's base row hidden, then shown",
     {[](TExtStringGrid& G) { G.HideRow(G.RealRowIndex(FromBase(G, 0))); },
      [](TExtStringGrid& G) { G.UnHideRowsAll(); }}},
    {"every row brought back", {[](TExtStringGrid& G) { BringEverythingBack(G); }}},
    {"a filter that leaves out the block's middle row, then off",
     {[](TExtStringGrid& G) { FilterOutRow(G, FromBase(G, 1)); },
      [](TExtStringGrid& G) { G.SetFilterActive(false); }}},
    {"two rows of the block swapped", {[](TExtStringGrid& G) { G.SwapRows(FromBase(G, 0), FromBase(G, 2)); }}},
    {"the base row swapped with a row below the block",
     {[](TExtStringGrid& G) { G.SwapRows(FromBase(G, 0), FromBase(G, 3)); }}},
    {"a row moved into the block", {[](TExtStringGrid& G) { G.MoveRows(FromBase(G, -1), FromBase(G, 1), 1); }}},
    {"the block's rows moved up together", {[](TExtStringGrid& G) { G.MoveRows(FromBase(G, 0), FromBase(G, -1), 3); }}},
    {"sorted ascending, then descending",
     {[](TExtStringGrid& G) { SortOn4(G, sdAscending); }, [](TExtStringGrid& G) { SortOn4(G, sdDescending); }}},
    {"the block's lower rows contracted under a node on its base row, then expanded",
     {[](TExtStringGrid& G) {
          const int node = G.RealRowIndex(FromBase(G, 0));
          G.AddNode(node, G.RealRowIndex(FromBase(G, 2)) - node + 1);
          G.ContractNode(node);
      },
      [](TExtStringGrid& G) { G.ExpandNode(G.RealRowIndex(FromBase(G, 0))); }}},
    {"Insert on the block's last row",
     {[](TExtStringGrid& G) {
         G.Navigation()->AllowInsertRow = true;
         PressOnRow(G, FromBase(G, 2), VK_INSERT, {});
     }},
     TRowsLeft::All, 1},
    {"Delete on the block's middle row",
     {[](TExtStringGrid& G) {
         G.Navigation()->AllowDeleteRow = true;
         PressOnRow(G, FromBase(G, 1), VK_DELETE, {});
     }},
     TRowsLeft::AllButMiddle},
    {"Ctrl+Down on the row above the block, then on the block's last row",
     {[](TExtStringGrid& G) {
          G.Navigation()->CursorMoveRows = true;
          PressOnRow(G, FromBase(G, -1), VK_DOWN, TShiftState{ssCtrl});
      },
      [](TExtStringGrid& G) { PressOnRow(G, FromBase(G, 1), VK_DOWN, TShiftState{ssCtrl}); }}},
    {"the grid cut inside the block", {[](TExtStringGrid& G) { G.SetRowCount(FromBase(G, 2)); }},
     TRowsLeft::AboveLast},
};

TEST_P(MergedRowsFollowTest, ABlockKeepsItsBaseRowAndTheRowsThatFollowItThroughEveryRowChange)
{
    for (const TRowChange& change : RowChanges) {
        SCOPED_TRACE(change.Name);
        Prepare();
        MergeFrom(5, 3);
        ExpectBlock("merged");
        std::vector<int> rows = StoredRowOrder(*grid);
        const auto drop = [&rows](int Original) { rows.erase(std::find(rows.begin(), rows.end(), Original)); };
        if (change.Left == TRowsLeft::AllButMiddle) drop(members[1]);
        if (change.Left == TRowsLeft::AllButBase) drop(members[0]);
        if (change.Left == TRowsLeft::AboveLast) rows.resize(static_cast<size_t>(grid->RealRowIndex(FromBase(*grid, 2))));
        rows.insert(rows.end(), static_cast<size_t>(change.AddedEmptyRows), EmptyStoredRow);
        for (const auto& step : change.Steps) {
            step(*grid);
            FollowModel();
            ExpectBlock(change.Name);
        }
        ExpectStoredRows(rows, change.Name);
        ExpectCutEmptiesTheBlockAlone(change.Name);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergedRowsFollowTest, testing::ValuesIn(RowShapeCases()), ShapeCaseParamName);

} // namespace
