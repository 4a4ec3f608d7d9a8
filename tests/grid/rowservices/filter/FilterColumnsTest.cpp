#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "../../GridOnForm.h"
#include "../../GridShapes.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/SortSettings.h"

namespace {

// A condition set on the cells of real column 3, which keeps the rows 5 and 7 alone; then
// the columns change. Applied again, the condition still tests the cells it was set on,
// wherever they now stand, or, when its column went, it went too.
class FilterColumnsTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, GetParam());
        grid->SortSettings()->AutoSortForGrouping = false;
        shapeFilters = GetParam() == TGridShape::FilterActive;
        grid->SetFilterActive(false);
    }
    // The condition on the real column now showing the cells "3,r".
    void FilterTheCellsOfColumn3()
    {
        TFilterData& item = grid->Filter()->Add();
        item.Column = static_cast<int16_t>(ColumnHolding("3,5"));
        item.Condition = "3,5|3,7";
        item.Data = fcNormal;
    }
    int ColumnHolding(const std::string& Text) const
    {
        for (int c = 0; c < grid->TotalColCount(); ++c)
            for (int r = 0; r < grid->TotalRowCount(); ++r)
                if (grid->AllCells(c, r) == Text) return c;
        return -1;
    }
    // The rows 5..10, shown in every shape, that the filter shows, by their number.
    std::set<int> ShownOf5To10() const
    {
        std::set<int> rows;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            for (int n = 5; n <= 10; ++n)
                if (grid->Cells(0, r) == ShapedCellText(0, n)) rows.insert(n);
        return rows;
    }
    bool shapeFilters = false;
};

TEST_P(FilterColumnsTest, AConditionFollowsItsCellsThroughEveryChangeOfTheColumns)
{
    const struct {
        const char* change;
        std::function<void()> act;
        bool conditionStays;
    } cases[] = {
        {"a column inserted before it", [this] { grid->InsertCols(2, 1); }, true},
        {"a column removed before it", [this] { grid->RemoveCols(2, 1); }, true},
        {"its column moved to the end",
         [this] { grid->MoveColumn(grid->DisplColIndex(3), grid->ColCount() - 1); }, true},
        {"its column swapped with another", [this] { grid->SwapColumns(3, 5); }, true},
        {"rows grouped on a column before it, the condition set then, then ungrouped",
         [this] {
             grid->Filter()->Delete(grid->Filter()->Count() - 1);
             grid->Group(2);
             FilterTheCellsOfColumn3();
             grid->UnGroup();
         },
         true},
        {"rows grouped on its own column, then ungrouped",
         [this] {
             grid->Group(3);
             EXPECT_FALSE(grid->Filter()->HasFilter(3)) << "the column after the grouped one";
             grid->SetFilterActive(true);
             EXPECT_EQ(ShownOf5To10().size(), shapeFilters ? 3u : 6u) << "while grouped it tests nothing";
             grid->SetFilterActive(false);
             grid->UnGroup();
         },
         true},
        {"its column removed", [this] { grid->RemoveCols(3, 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        FilterTheCellsOfColumn3();
        const int items = grid->Filter()->Count();
        c.act();
        grid->SetFilterActive(true);
        std::set<int> expected;
        for (int r = 5; r <= 10; ++r)
            if ((!shapeFilters || r % 2 == 1) && (!c.conditionStays || r == 5 || r == 7)) expected.insert(r);
        EXPECT_EQ(ShownOf5To10(), expected);
        ASSERT_EQ(grid->Filter()->Count(), c.conditionStays ? items : items - 1);
        const int now = ColumnHolding("3,5");
        for (int col = 0; col < grid->TotalColCount(); ++col)
            EXPECT_EQ(grid->Filter()->HasFilter(col),
                      (c.conditionStays && col == now) || (shapeFilters && col == ColumnHolding("1,5")))
                << "column " << col;
    }
}

// A load or Clear() while the rows stand grouped ends the groups and gives the grouped column
// back: a condition on it stands on it again, one on a column after it stays on its cells.
using FilterColumnsAfterContentsTest = GridOnForm;

TEST_F(FilterColumnsAfterContentsTest, AConditionOnTheGroupedColumnStandsOnItAgain)
{
    FillInShape(*grid, TGridShape::Plain);
    for (const int col : {3, 4}) {
        TFilterData& item = grid->Filter()->Add();
        item.Column = static_cast<int16_t>(col);
        item.Condition = "*";
    }
    grid->Group(3);
    grid->Clear();
    ASSERT_EQ(grid->Filter()->Count(), 2);
    EXPECT_EQ(grid->Filter()->Items(0).Column, 3) << "the grouped column is back at its place";
    EXPECT_FALSE(grid->Filter()->Items(0).ColumnAside());
    EXPECT_EQ(grid->Filter()->Items(1).Column, 4) << "the column after the grouped one stands at its place";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FilterColumnsTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
