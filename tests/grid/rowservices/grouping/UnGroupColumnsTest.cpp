#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/settings/SortSettings.h"

namespace {

// What the user sees of the columns.
struct TColumns {
    int FixedCols = 0;
    int ColCount = 0;
    int TotalColCount = 0;
    std::vector<bool> Hidden;
    std::vector<int> Widths;
    std::vector<int> RealOfShown;
    std::vector<int> Order;

    bool operator==(const TColumns&) const = default;
};

void PrintTo(const TColumns& Columns, std::ostream* Out)
{
    const auto list = [Out](const auto& Values) {
        for (const auto& value : Values) *Out << value << ' ';
        *Out << "| ";
    };
    *Out << "fixed " << Columns.FixedCols << ", shown " << Columns.ColCount << " of " << Columns.TotalColCount
         << "; hidden ";
    list(Columns.Hidden);
    *Out << "widths ";
    list(Columns.Widths);
    *Out << "shown columns ";
    list(Columns.RealOfShown);
    *Out << "order ";
    list(Columns.Order);
}

TColumns ColumnLayoutOf(const TExtStringGrid& Grid)
{
    TColumns seen;
    seen.FixedCols = Grid.FixedCols();
    seen.ColCount = Grid.ColCount();
    seen.TotalColCount = Grid.TotalColCount();
    for (int c = 0; c < Grid.TotalColCount(); ++c) {
        seen.Hidden.push_back(Grid.IsHiddenColumn(c));
        seen.Widths.push_back(Grid.AllColWidths(c));
    }
    for (int c = 0; c < Grid.ColCount(); ++c)
        seen.RealOfShown.push_back(Grid.RealColIndex(c));
    seen.Order = Grid.ColumnSpace().Order();
    return seen;
}

// Group and UnGroup over every way the columns can stand around the grouped one: UnGroup
// gives the columns back exactly as they were, the fixed ones, the hidden ones, their widths
// and their order, and every stored cell its text, also when the grouped column was the
// only normal one shown, which leaves the grid no normal column while it is grouped.
class UnGroupColumnsTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {};

TEST_P(UnGroupColumnsTest, UnGroupGivesTheColumnsBackAsTheyWere)
{
    // The real column grouped on, of the grid as the case arranged it.
    const auto lastShown = [](const TExtStringGrid& g) { return g.RealColIndex(g.ColCount() - 1); };
    const auto secondNormal = [](const TExtStringGrid& g) {
        return g.RealColIndex(std::min(g.FixedCols() + 1, g.ColCount() - 1));
    };
    const struct {
        const char* columns;
        std::function<void(TExtStringGrid&)> arrange;
        std::function<int(const TExtStringGrid&)> grouped;
    } cases[] = {
        {"every normal column shown", [](TExtStringGrid&) {}, secondNormal},
        {"the last column grouped", [](TExtStringGrid&) {}, [](const TExtStringGrid& g) { return g.TotalColCount() - 1; }},
        {"the grouped column the only normal one shown",
         [](TExtStringGrid& g) {
             g.HideColumns(4, 5);
             g.HideColumns(1, 2);
         },
         lastShown},
        {"a grid of one normal column", [](TExtStringGrid& g) { g.SetColCount(2); }, lastShown},
        {"two fixed columns and the grouped one shown",
         [](TExtStringGrid& g) {
             g.SetFixedCols(2);
             g.HideColumns(3, 5);
         },
         lastShown},
        {"a column moved before the grouped one",
         [](TExtStringGrid& g) { g.MoveColumn(g.ColCount() - 1, g.FixedCols()); }, secondNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        grid->SetParent(nullptr);
        SetUp();
        GetParam().Make(*grid);
        c.arrange(*grid);
        // Rows keep their order: what the sort does is not what this test looks at.
        grid->SortSettings()->AutoSortForGrouping = false;
        for (int col = 0; col < grid->TotalColCount(); ++col)
            grid->SetAllColWidths(col, 40 + 3 * col);
        // Group takes a contracted node's rows out of their node, back into the grid.
        grid->ExpandAll();
        const TColumns columns = ColumnLayoutOf(*grid);
        const TStoredCells cells = StoredCellsOf(*grid);

        grid->Group(c.grouped(*grid));
        ExpectRowsConsistent(*grid, "grouped");
        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_EQ(grid->GroupColumn, -1);
        EXPECT_FALSE(grid->HasNodes());
        EXPECT_EQ(ColumnLayoutOf(*grid), columns);
        ExpectStoredCellsAre(*grid, cells, "ungrouped");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnGroupColumnsTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
