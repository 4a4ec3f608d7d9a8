/*
 * Tests how the grid resizes its columns when the grid itself changes size, and how forced scroll
 * bars behave. Each test sends a WM_SIZE message or changes a setting and then reads back the
 * column widths, the resize event and the state of the bars.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/ColumnSize.h"
#include "platform/ui/Messages.h"

namespace {

using ExtGridSizingTest = GridOnForm;

TEST_F(ExtGridSizingTest, SynchronisedColumnsScaleWithTheGridCuttingFractions)
{
    // With no border, the client width is the 400 pixels the columns are scaled from.
    grid->SetBorderStyle(bsNone);
    grid->SetBounds(0, 0, 400, 200);
    grid->SetColWidths(1, 50);
    grid->SetColWidths(2, 33);
    // The widths set just before are recorded as the original sizes that later scaling starts
    // from.
    grid->InitOrigColSizes();
    grid->ColumnSize()->SynchWithGrid = true;
    // Going from 400 to 600 pixels scales by 1.5: 50 becomes 75, and 33 becomes 49.5, whose
    // fraction is dropped to give 49.
    grid->Perform(WM_SIZE, 0, MAKELPARAM(600, 200));
    EXPECT_EQ(grid->ColWidths(1), 75);
    EXPECT_EQ(grid->ColWidths(2), 49);
}

TEST_F(ExtGridSizingTest, AStretchThatFillsTheWidthEndsTheResizeWithOnResize)
{
    int resized = 0;
    grid->OnResize = [&](TObject*) { ++resized; };
    grid->ColumnSize()->SetStretch(true);
    // The size message keeps the current client size, so only the stretch itself is at work here.
    grid->Perform(WM_SIZE, 0, MAKELPARAM(grid->ClientWidth(), grid->ClientHeight()));
    EXPECT_EQ(resized, 1);
    int total = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        total += grid->ColWidths(c);
    // The columns may fall short of the client width by up to one pixel for each column.
    EXPECT_GE(total, grid->ClientWidth() - grid->ColCount()) << "the last column fills the client width";
}

TEST_F(ExtGridSizingTest, ForcedScrollBarsStayShownButDisabledWhileEverythingFits)
{
    const struct {
        TScrollBarAlways always;
        bool vert, horz;
    } cases[] = {{saVert, true, false}, {saHorz, false, true}, {saBoth, true, true}, {saNone, false, false}};
    // While every row and column fits, the forced bar is shown but stays disabled.
    for (const auto& c : cases) {
        grid->SetScrollBarAlways(c.always);
        EXPECT_EQ(grid->ScrollBarShown(SB_VERT), c.vert) << c.always;
        EXPECT_EQ(grid->ScrollBarShown(SB_HORZ), c.horz) << c.always;
        EXPECT_FALSE(grid->ScrollBarEnabled(SB_VERT) && c.vert) << c.always;
    }
    grid->SetScrollBarAlways(saVert);
    // With 60 rows the vertical bar has something to scroll, so it becomes enabled.
    grid->SetRowCount(60);
    EXPECT_TRUE(grid->ScrollBarEnabled(SB_VERT)) << "rows that do not fit scroll";
}

} // namespace
