#include <gtest/gtest.h>

#include <functional>

#include "../../GridShapes.h"
#include "platform/ui/Input.h"

// The selection put aside while hidden comes back when shown again only where it still lies
// whole inside the grid: rows or columns the program took away meanwhile leave none of it
// past the grid's end.

namespace {

class HiddenSelectionUnderChangeTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetBounds(0, 0, 480, 290);
        grid->SetOptions(grid->Options() + goRangeSelect);
        grid->SetFocus();
    }
};

TEST_P(HiddenSelectionUnderChangeTest, ASelectionShownAgainLiesInsideTheGrid)
{
    using G = TExtStringGrid;
    const struct {
        const char* what;
        std::function<void(G&)> meanwhile;
        bool keeps;
    } cases[] = {
        {"the rows from 6 on removed", [](G& g) { g.RemoveRows(6, g.RowCount() - 6); }, false},
        {"the columns from 3 on removed", [](G& g) { g.RemoveCols(3, g.TotalColCount() - 3); }, false},
        {"a row added at the end", [](G& g) { g.SetRowCount(g.RowCount() + 1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        StandOn(*grid, "2,5");
        for (const Word key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT})
            SendKey(key, TShiftState{ssShift});
        const TGridRect picked = grid->Selection();
        ASSERT_LT(picked.Top, picked.Bottom) << "Shift+Down selected no rows";
        grid->HideSelection();
        c.meanwhile(*grid);
        grid->UnHideSelection();
        const TGridRect sel = grid->Selection();
        EXPECT_LT(sel.Bottom, grid->RowCount());
        EXPECT_LT(sel.Right, grid->ColCount());
        if (c.keeps) {
            EXPECT_TRUE(sel == picked) << "the selection did not come back";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HiddenSelectionUnderChangeTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
