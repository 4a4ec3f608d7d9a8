/*
 * Checks the translucent focus glow window. The window is only made once the focus helper is
 * enabled, and then it is 9 pixels wider and taller than the cell. It carries a layered picture of
 * that size and is hidden by HideFocusWindow. Deleting another grid whose glow is showing must not
 * stop the next grid's glow from working.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/foundation/painting/FocusHelper.h"
#include "platform/ui/LayeredWindow.h"

namespace {

using ExtGridFocusFrameTest = GridOnForm;

TEST_F(ExtGridFocusFrameTest, GlowIsNinePixelsLargerThanTheCellAndTranslucent)
{
    const TRect cell = grid->CellRect(2, 2);
    grid->ShowFocusWindow(cell);
    EXPECT_EQ(grid->FocusWindow(), nullptr) << "nothing without the focus helper";

    grid->FocusHelper()->Enabled = true;
    grid->ShowFocusWindow(cell);
    ASSERT_NE(grid->FocusWindow(), nullptr);
    EXPECT_TRUE(grid->FocusWindow()->Visible());
    EXPECT_EQ(grid->FocusWindow()->Width(), cell.Width() + 9);
    EXPECT_EQ(grid->FocusWindow()->Height(), cell.Height() + 9);
    TBitmap picture;
    // LayeredWindowPicture reads back the layered window's bitmap. Its width matching the glow
    // shows the translucent picture was drawn at the enlarged size.
    ASSERT_TRUE(LayeredWindowPicture(grid->FocusWindow(), picture));
    EXPECT_EQ(picture.Width(), cell.Width() + 9);

    grid->HideFocusWindow();
    EXPECT_FALSE(grid->FocusWindow()->Visible());
}

TEST_F(ExtGridFocusFrameTest, FreeingAGlowingGridLeavesTheNextGlowWorking)
{
    auto* other = new TExtStringGrid(&form);
    other->SetParent(&form);
    other->FocusHelper()->Enabled = true;
    other->ShowFocusWindow(other->CellRect(1, 1));
    // The other grid is freed while its glow is shown; the calls that follow on the remaining grid
    // must still show its own glow.
    delete other;
    grid->FocusHelper()->Enabled = true;
    grid->ShowFocusWindow(grid->CellRect(1, 1));
    grid->MoveFocusWindow();
    EXPECT_TRUE(grid->FocusWindow()->Visible());
}

} // namespace
