#include <gtest/gtest.h>

#include "grid/control/rows/NodeLevels.h"

namespace {

// A row stands at level 0 until it is given one, never below it, and its level follows the
// row through a change of rows.
TEST(NodeLevels, ARowKeepsItsOwnLevelNeverBelowZero)
{
    TNodeLevels levels;
    EXPECT_EQ(levels.Level(TRealRow(7)), 0);
    EXPECT_EQ(levels.Level(TRealRow(-1)), 0);
    levels.Change(TRealRow(3), 2);
    levels.Change(TRealRow(3), -1);
    levels.Change(TRealRow(5), -1);
    levels.Set(TRealRow(-1), 4);
    EXPECT_EQ(levels.Level(TRealRow(3)), 1);
    EXPECT_EQ(levels.Level(TRealRow(5)), 0);
    EXPECT_EQ(levels.Level(TRealRow(-1)), 0);
    levels.Follow(TRenumbering::Inserted(TRealRow(0), 2));
    EXPECT_EQ(levels.Level(TRealRow(3)), 0);
    EXPECT_EQ(levels.Level(TRealRow(5)), 1);
    levels.Set(TRealRow(5), -3);
    EXPECT_EQ(levels.Level(TRealRow(5)), 0);
}

} // namespace
