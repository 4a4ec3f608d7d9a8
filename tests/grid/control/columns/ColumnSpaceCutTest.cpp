/*
 * Checks how a column space cuts off every real column from a given display column on, and how it
 * takes over another space's hidden columns. Each cut case builds the same space with two hidden
 * columns and one selected column, cuts it, then compares the hidden columns, hidden count, kept
 * widths and selection flag, and runs a consistency check against the real column count expected
 * after the cut.
 */
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/columns/ColumnSpace.h"

namespace {

std::vector<int> HiddenColumnsAfterCut(const TColumnSpace& Space)
{
    std::vector<int> hidden;
    // Scans real columns 0 through MaxHideable inclusive and lists those the space reports hidden.
    for (int c = 0; c <= TColumnSpace::MaxHideable; ++c)
        if (Space.IsHidden(TRealCol(c))) hidden.push_back(c);
    return hidden;
}

TEST(ColumnSpaceCutTest, ACutTakesTheHiddenColumnsPastTheFirstColumnCut)
{
    // Columns 1 and 4 are hidden: display columns 0..3 show the real columns 0, 2, 3, 5.
    // Column 5 is selected.
    const struct {
        const char* what;
        int end;
        std::vector<int> hiddenAfter;
        int realColumnsAfter;
        bool selectedAfter;
    } cases[] = {
        {"right of the last hidden column", 3, {1, 4}, 5, false},
        {"between the hidden columns", 2, {1}, 3, false},
        {"right of the first column", 1, {1}, 2, false},
        {"beyond the hideable columns", 600, {1, 4}, 602, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TColumnSpace space;
        space.Hide(TRealCol(1), 30);
        space.Hide(TRealCol(4), 40);
        space.SetSelected(TRealCol(5), true);
        // Cutting at display 2 reaches real column 3, so hidden column 4 goes with it and three
        // real columns remain; cutting at display 1 (real 2) leaves two.
        space.CutFrom(TDisplCol(c.end));
        EXPECT_EQ(HiddenColumnsAfterCut(space), c.hiddenAfter);
        EXPECT_EQ(space.HiddenCount(), static_cast<int>(c.hiddenAfter.size()));
        EXPECT_EQ(space.KeptWidth(TRealCol(1)), 30);
        EXPECT_EQ(space.KeptWidth(TRealCol(4)), c.end >= 3 ? 40 : 0) << "a cut column keeps no width";
        // The size check comes before the index, since after a cut the selection vector may be
        // shorter than six.
        EXPECT_EQ(space.Selected().size() > 5 && space.Selected()[5], c.selectedAfter);
        EXPECT_EQ(space.CheckConsistency(c.realColumnsAfter), "");
    }
}

TEST(ColumnSpaceCutTest, AnotherSpacesHiddenColumnsAreTakenOverWithTheirWidths)
{
    TColumnSpace source;
    source.Hide(TRealCol(2), 25);
    TColumnSpace space;
    space.Hide(TRealCol(1), 30);
    // The target's own hidden column 1 is replaced, not merged: only column 2 with the source's
    // width 25 is left, so display 2 skips it to real 3.
    space.HideAs(source);
    EXPECT_EQ(HiddenColumnsAfterCut(space), std::vector<int>{2});
    EXPECT_EQ(space.HiddenCount(), 1);
    EXPECT_EQ(space.KeptWidth(TRealCol(2)), 25);
    EXPECT_EQ(space.ToReal(TDisplCol(2)), TRealCol(3));
}

} // namespace
