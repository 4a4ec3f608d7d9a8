#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "../../UndoKeys.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/ScreenInput.h"

namespace {

// The column, counted from 0, of the caption "k,0" among the stored captions; -1 for none.
int ColumnCaptioned(const TExtStringGrid& Grid, int Original)
{
    for (int c = 0; c < Grid.TotalColCount(); ++c)
        if (Grid.AllGridCells(c, 0) == ShapedCellText(Original, 0)) return c;
    return -1;
}

// What every stored cell of a shaped grid holds once its columns changed: a column captioned
// "k,0" holds "k,r" in every row r, an opened column nothing.
TStoredCells ShapedCellsUnderTheirCaptions(const TExtStringGrid& Grid)
{
    TStoredCells cells(ShapedGridRows);
    for (int c = 0; c < Grid.TotalColCount(); ++c) {
        const std::string caption = Grid.AllGridCells(c, 0);
        const int original = caption.empty() ? -1 : std::stoi(caption.substr(0, caption.find(',')));
        for (int r = 0; r < ShapedGridRows; ++r)
            cells[static_cast<size_t>(r)].push_back(original < 0 ? std::string() : ShapedCellText(original, r));
    }
    return cells;
}

// The rows grouped on real column 2, each row a group of its own below its header row, and the
// columns then changed as a user or the program changes them: UnGroup gives every row its own
// value back, whatever column the header rows' captions went to, and the grouped column
// comes back before the column that followed it.
class ColumnsWhileGroupedTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
public:
    TPoint HeaderCentre(int DisplCol) const
    {
        const TRect r = grid->CellRect(DisplCol, 0);
        return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // The last shown column's header dragged onto the first normal one, by the mouse.
    void DragLastColumnFirst()
    {
        grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
        const TPoint from = HeaderCentre(grid->ColCount() - 1), to = HeaderCentre(grid->FixedCols());
        ScreenMouse(smPress, from);
        ScreenMouse(smMove, {from.X - 8, from.Y});
        ScreenMouse(smMove, to);
        ScreenMouse(smRelease, to);
    }
    // A new grid in the test's shape, which groups without sorting.
    void StartOver()
    {
        grid->SetParent(nullptr);
        SetUp();
        GetParam().Make(*grid);
        grid->SortSettings()->AutoSortForGrouping = false;
    }
    // A change of the columns, as a user or the program makes it, and how many columns it opens.
    struct TColumnChange {
        const char* change;
        std::function<void(ColumnsWhileGroupedTest&, TExtStringGrid&)> make;
        int opened;
    };
    static std::vector<TColumnChange> ColumnChanges();
};

std::vector<ColumnsWhileGroupedTest::TColumnChange> ColumnsWhileGroupedTest::ColumnChanges()
{
    return {
        {"the last column's header dragged before the first shown one",
         [](ColumnsWhileGroupedTest& t, TExtStringGrid&) { t.DragLastColumnFirst(); }, 0},
        {"MoveColumn of the last column before the first shown one",
         [](ColumnsWhileGroupedTest&, TExtStringGrid& g) { g.MoveColumn(g.ColCount() - 1, g.FixedCols()); }, 0},
        {"MoveColumn of real column 2 to the end",
         [](ColumnsWhileGroupedTest&, TExtStringGrid& g) { g.MoveColumn(g.DisplColIndex(2), g.ColCount() - 1); }, 0},
        {"SwapColumns of the first shown and the last",
         [](ColumnsWhileGroupedTest&, TExtStringGrid& g) { g.SwapColumns(g.FixedCols(), g.ColCount() - 1); }, 0},
        {"InsertCols before the first shown column",
         [](ColumnsWhileGroupedTest&, TExtStringGrid& g) { g.InsertCols(g.RealColIndex(g.FixedCols()), 1); }, 1},
        {"the first shown column hidden",
         [](ColumnsWhileGroupedTest&, TExtStringGrid& g) { g.HideColumn(g.RealColIndex(g.FixedCols())); }, 0},
    };
}

TEST_P(ColumnsWhileGroupedTest, UnGroupGivesEveryRowItsValueWhateverTheColumnsDid)
{
    // With no row shown, Group has no row to group and leaves the grid as it is.
    if (GetParam().Name == "EveryRowHidden") GTEST_SKIP() << "no shown row to group";
    for (const auto& c : ColumnChanges()) {
        SCOPED_TRACE(c.change);
        StartOver();
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        // The original columns of the grouped real column 2 and of the one after it.
        const int grouped = std::stoi(grid->AllGridCells(2, 0));
        const int followingGrouped = std::stoi(grid->AllGridCells(3, 0));
        grid->Group(2);
        ExpectRowsConsistent(*grid, "grouped");
        c.make(*this, *grid);
        ExpectRowsConsistent(*grid, "changed");

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_EQ(grid->GroupColumn, -1);
        EXPECT_FALSE(grid->HasNodes());
        EXPECT_EQ(grid->TotalColCount(), ShapedGridCols + c.opened);
        std::vector<std::string> captions;
        for (int col = 0; col < grid->TotalColCount(); ++col) captions.push_back(grid->AllGridCells(col, 0));
        std::sort(captions.begin(), captions.end());
        std::vector<std::string> expectedCaptions(static_cast<size_t>(c.opened));
        for (int col = 0; col < ShapedGridCols; ++col) expectedCaptions.push_back(ShapedCellText(col, 0));
        EXPECT_EQ(captions, expectedCaptions) << "every column once, with its caption";
        ExpectStoredCellsAre(*grid, ShapedCellsUnderTheirCaptions(*grid), "ungrouped");
        EXPECT_EQ(ColumnCaptioned(*grid, grouped) + 1, ColumnCaptioned(*grid, followingGrouped))
            << "the grouped column comes back before the column that followed it";
        EXPECT_FALSE(history->CanUndo()) << "neither grouping nor a column change is a step";
    }
}

// Subgrouped on the column after the grouped one, the columns then changed: SubUnGroup of
// that column, wherever it went, gives every row its own value back and leaves every other
// cell as the grouping had it; UnGroup then gives back the grid as it was.
TEST_P(ColumnsWhileGroupedTest, SubUnGroupGivesEveryRowItsValueWhateverTheColumnsDid)
{
    // SubGroup splits the shown rows: with none shown it has no subgroup to make, and what it
    // leaves then is no matter of the columns.
    if (GetParam().Name == "EveryRowHidden") GTEST_SKIP() << "no shown row to subgroup";
    for (const auto& c : ColumnChanges()) {
        SCOPED_TRACE(c.change);
        StartOver();
        // Once column 2 is grouped, the column after it stands at 2.
        const int subGrouped = std::stoi(grid->AllGridCells(3, 0));
        grid->Group(2);
        const TStoredCells grouped = StoredCellsOf(*grid);
        grid->SubGroup(2);
        ExpectRowsConsistent(*grid, "subgrouped");
        c.make(*this, *grid);
        ExpectRowsConsistent(*grid, "changed");

        grid->SubUnGroup(ColumnCaptioned(*grid, subGrouped));
        ExpectRowsConsistent(*grid, "subungrouped");
        ASSERT_EQ(grid->TotalRowCount(), static_cast<int>(grouped.size())) << "every subheader row gone";
        // Each column holds, row by row, what the column of its caption held once grouped.
        TStoredCells expected = grouped;
        for (size_t r = 0; r < grouped.size(); ++r) {
            expected[r].clear();
            for (int col = 0; col < grid->TotalColCount(); ++col) {
                const std::string caption = grid->AllGridCells(col, 0);
                const auto was = std::find(grouped[0].begin(), grouped[0].end(), caption);
                expected[r].push_back(caption.empty() || was == grouped[0].end()
                                          ? std::string()
                                          : grouped[r][static_cast<size_t>(was - grouped[0].begin())]);
            }
        }
        ExpectStoredCellsAre(*grid, expected, "subungrouped");

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_FALSE(grid->HasNodes());
        EXPECT_EQ(grid->TotalColCount(), ShapedGridCols + c.opened);
        ExpectStoredCellsAre(*grid, ShapedCellsUnderTheirCaptions(*grid), "ungrouped");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColumnsWhileGroupedTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// Clear() and a load end the groups with the contents they were made of: the column grouped
// on comes back, empty for Clear, and the grid has its full column count again.
using ClearWhileGroupedTest = GridOnForm;

TEST_F(ClearWhileGroupedTest, ClearGivesTheGroupedColumnBack)
{
    FillInShape(*grid, TGridShape::Plain);
    grid->SetAllColWidths(1, 71);
    grid->Group(1);
    ASSERT_EQ(grid->TotalColCount(), ShapedGridCols - 1);
    grid->Clear();
    EXPECT_EQ(grid->GroupColumn, -1);
    EXPECT_EQ(grid->TotalColCount(), ShapedGridCols);
    EXPECT_EQ(grid->ColCount(), ShapedGridCols);
    EXPECT_EQ(grid->AllColWidths(1), 71) << "the column comes back as wide as it was";
    grid->UnGroup();
    EXPECT_EQ(grid->TotalColCount(), ShapedGridCols);
    const TStoredCells emptied(static_cast<size_t>(grid->TotalRowCount()), std::vector<std::string>(ShapedGridCols));
    ExpectStoredCellsAre(*grid, emptied, "cleared and ungrouped");
}

} // namespace
