#include <gtest/gtest.h>

#include "grid/control/selection/SelectionState.h"

namespace {

// A hidden selection comes back when shown again only if the grid still holds it whole: lines
// taken away meanwhile may have left its far corner past the grid's end.
TEST(SelectionState, AKeptSelectionComesBackOnlyWhereItStillStandsWhole)
{
    const TGridRect kept{2, 3, 4, 6};
    const struct {
        int Cols, Rows;
        bool Back;
    } cases[] = {{5, 7, true}, {10, 10, true}, {4, 7, false}, {5, 6, false}, {3, 3, false}};
    for (const auto& c : cases) {
        TSelectionState state;
        state.Hide(kept);
        ASSERT_TRUE(state.Hidden());
        const std::optional<TGridRect> back = state.Show(c.Cols, c.Rows);
        EXPECT_FALSE(state.Hidden());
        EXPECT_EQ(back.has_value(), c.Back) << c.Cols << " x " << c.Rows;
        EXPECT_TRUE(!back || *back == kept);
    }
}

} // namespace
