#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/settings/SortSettings.h"

// A row's modified mark goes with the row wherever a sort or a grouping puts it, as its
// height and colours do: an application that writes back the modified rows writes those the
// user changed.

namespace {

class RowMarksFollowTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        // As texts, the rows 10 and 11 sort before the row 2, so that every row from there
        // on moves.
        grid->SortSettings()->AutoFormat = false;
        grid->SortSettings()->AutoSortForGrouping = true;
    }
    // The original rows (the r of their "1,r" texts) of the shown rows marked modified.
    std::set<int> MarkedRows() const
    {
        std::set<int> marked;
        for (int d = 0; d < grid->RowCount(); ++d)
            if (grid->RowModified(d)) {
                const std::string text = grid->AllGridCells(1, grid->RealRowIndex(d));
                marked.insert(std::stoi(text.substr(text.find(',') + 1)));
            }
        return marked;
    }
};

TEST_P(RowMarksFollowTest, MarksFollowTheirRowsThroughSortsAndGrouping)
{
    const struct {
        const char* change;
        bool showModified;
        std::function<void(TExtStringGrid&)> apply;
    } cases[] = {
        {"grouped and ungrouped", false,
         [](TExtStringGrid& g) {
             g.Group(2);
             ExpectRowsConsistent(g, "grouped");
             g.UnGroup();
         }},
        {"grouped and ungrouped, marks shown", true,
         [](TExtStringGrid& g) {
             g.Group(2);
             g.UnGroup();
         }},
        {"sorted", false, [](TExtStringGrid& g) { g.Sort(2, sdAscending); }},
        {"sorted, marks shown", true, [](TExtStringGrid& g) { g.Sort(2, sdAscending); }},
        {"sorted, a marked row holding a check box", true,
         [](TExtStringGrid& g) {
             g.AddCheckBox(4, DisplayCellShowing(g, "2,5").Y, true, false);
             g.Sort(2, sdAscending);
         }},
        {"sorted descending, a marked row holding a check box", false,
         [](TExtStringGrid& g) {
             g.AddCheckBox(4, DisplayCellShowing(g, "2,9").Y, false, false);
             g.Sort(2, sdDescending);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        grid->ShowModified()->Enabled = c.showModified;
        grid->SetRowModified(DisplayCellShowing(*grid, "2,5").Y, true);
        grid->SetRowModified(DisplayCellShowing(*grid, "2,9").Y, true);
        ASSERT_EQ(MarkedRows(), (std::set<int>{5, 9}));
        c.apply(*grid);
        ExpectRowsConsistent(*grid, c.change);
        EXPECT_EQ(MarkedRows(), (std::set<int>{5, 9}));
        EXPECT_EQ(grid->ModifiedRowCount(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RowMarksFollowTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
