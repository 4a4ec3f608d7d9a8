#include <gtest/gtest.h>

#include "grid/control/mouse/FixedEdgeSizing.h"

namespace {

// A press on a fixed column's edge holds it: the pointer's moves carry the held edge along its
// own axis only, a refusal of the column edge leaves the held one as it is, and the release
// lets go of everything.
TEST(FixedEdgeSizing, AHeldEdgeFollowsThePointerAlongItsAxisUntilTheRelease)
{
    TFixedEdgeSizing edges;
    edges.Track(true, false, 40, 7);
    EXPECT_TRUE(edges.Over());
    EXPECT_FALSE(edges.Held());
    edges.Hold(true, 1, 40);
    edges.Track(false, true, 55, 9);
    EXPECT_EQ(edges.Col().Line, 1);
    EXPECT_EQ(edges.Col().Pos, 55);
    EXPECT_TRUE(edges.Col().Held);
    EXPECT_FALSE(edges.Row().Held);
    EXPECT_EQ(edges.Row().Pos, 0);
    EXPECT_TRUE(edges.Row().Over);
    edges.Leave();
    EXPECT_FALSE(edges.Over());
    EXPECT_TRUE(edges.Held());
    edges.Track(true, false, 60, 9);
    edges.RefuseColEdge();
    EXPECT_FALSE(edges.Col().Over);
    EXPECT_EQ(edges.Col().Pos, 60);
    edges.End();
    EXPECT_FALSE(edges.Over() || edges.Held());
    EXPECT_EQ(edges.Col().Line, -1);
}

} // namespace
