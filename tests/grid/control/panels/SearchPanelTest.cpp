/*
 * Tests the search bar that a grid shows along its bottom while its search footer is visible. The
 * fixture sizes the grid and gives the footer its captions and hints. It then hooks the panel's
 * forward, backward and edit-change events, so each test can compare the names they record in
 * order. The tests toggle footer settings and read the panel's parts, send keys to its edit, click
 * its close button, paint it to a bitmap and mirror it for a right-to-left grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/panels/SearchPanel.h"
#include "grid/foundation/editors/ExtCheckBox.h"
#include "grid/foundation/editors/ExtGridButton.h"
#include "grid/foundation/model/SearchFooter.h"
#include "platform/ui/Input.h"

namespace {

// A 400 x 250 grid whose search footer has its captions and hints.
class SearchPanelTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(0, 0, 400, 250);
        TSearchFooter& footer = *grid->SearchFooter();
        footer.SetFindNextCaption("Find &next");
        footer.SetFindPrevCaption("Find &previous");
        footer.SetHighLightCaption("Highlight");
        footer.SetMatchCaseCaption("Match case");
        footer.SetHintFindNext("Find next occurrence");
        // The close hint is left empty so a later check can show that the close button then shows
        // no hint.
        footer.SetHintClose("");
        panel = grid->SearchPanel();
        // Each handler appends a fixed name, so a test clears events and then compares the whole
        // sequence of what fired.
        panel->OnForwardClick = [this](TObject*) { events.push_back("forward"); };
        panel->OnBackwardClick = [this](TObject*) { events.push_back("backward"); };
        panel->OnEditChange = [this](TObject*) { events.push_back("change"); };
    }

    TSearchPanel* panel = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(SearchPanelTest, TheFooterShowsTheBarAlongTheGridsBottomWithItsTextsAndParts)
{
    ASSERT_NE(panel, nullptr);
    // The panel follows the footer's visibility, and the footer starts hidden.
    EXPECT_FALSE(panel->Visible());
    grid->SearchFooter()->SetVisible(true);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Height(), 32);
    // The bar's bottom edge meets the bottom of the grid's client area.
    EXPECT_EQ(panel->Top() + panel->Height(), grid->ClientHeight());
    EXPECT_EQ(panel->ForwardButton()->Caption(), "Find &next");
    EXPECT_EQ(panel->BackwardButton()->Caption(), "Find &previous");
    EXPECT_EQ(panel->HiliteButton()->Caption(), "Highlight");
    EXPECT_EQ(panel->MatchCase()->Caption(), "Match case");
    EXPECT_EQ(panel->ForwardButton()->Hint(), "Find next occurrence");
    EXPECT_TRUE(panel->ForwardButton()->ShowHint());
    EXPECT_FALSE(panel->ExitButton()->ShowHint()) << "an empty hint is not shown";
    // The parts stand 95 pixels apart from 140 on (140, 235, 330, 425, as in the mirrored table
    // below), so the check box at 425 follows the highlight button at 330.
    EXPECT_EQ(panel->MatchCase()->Left(), 425);

    grid->SearchFooter()->SetShowHighLight(false);
    EXPECT_FALSE(panel->HiliteButton()->Visible());
    EXPECT_EQ(panel->HiliteButton()->Height(), 0);
    // With the highlight button hidden and of zero height, the check box moves one step of 95 to
    // the left, into the highlight button's slot at 330.
    EXPECT_EQ(panel->MatchCase()->Left(), 330);

    grid->SearchFooter()->SetVisible(false);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(SearchPanelTest, TheFindButtonsWaitForATextAndEnterStepsWithoutABreak)
{
    grid->SearchFooter()->SetVisible(true);
    TRetEdit* edit = panel->EditControl();
    // Before any text is typed, the three search buttons are disabled.
    for (TExtGridButton* b : {panel->ForwardButton(), panel->BackwardButton(), panel->HiliteButton()})
        EXPECT_FALSE(b->Enabled());
    edit->SetFocus();
    SendText("ab", edit);
    EXPECT_EQ(edit->Text(), "ab");
    for (TExtGridButton* b : {panel->ForwardButton(), panel->BackwardButton(), panel->HiliteButton()})
        EXPECT_TRUE(b->Enabled());

    events.clear();
    // Plain Enter fires the forward event and Ctrl+Enter the backward one. The edit still holds
    // "ab" afterwards, so neither key puts a line break into it.
    SendKey(VK_RETURN, {}, edit);
    SendKey(VK_RETURN, {ssCtrl}, edit);
    EXPECT_EQ(events, (std::vector<std::string>{"forward", "backward"}));
    EXPECT_EQ(edit->Text(), "ab");

    events.clear();
    // Setting the text from code fires the change event exactly once, and emptying the text
    // disables the find buttons again.
    edit->SetText("");
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
    EXPECT_FALSE(panel->ForwardButton()->Enabled());
}

TEST_F(SearchPanelTest, TheCloseButtonHidesTheFooterAfterTellingTheWindow)
{
    grid->SearchFooter()->SetVisible(true);
    bool toldVisible = false;
    // The handler reads the footer's visibility while it runs, so a true value shows that the
    // event fires before the footer is hidden.
    grid->OnSearchFooterClose = [&](TObject*) { toldVisible = grid->SearchFooter()->Visible(); };
    panel->ExitButton()->Click();
    EXPECT_TRUE(toldVisible);
    EXPECT_FALSE(grid->SearchFooter()->Visible());
    EXPECT_FALSE(panel->Visible());
}

TEST_F(SearchPanelTest, TheBarPaintsItsGradientUnderALineInTheGridLineColour)
{
    grid->SearchFooter()->SetColor(clWhite);
    grid->SearchFooter()->SetColorTo(clBlack);
    grid->SetGridLineColor(clRed);
    grid->SearchFooter()->SetVisible(true);
    TBitmap picture(panel->Width(), panel->Height());
    panel->PaintTo(picture.Canvas(), 0, 0);
    // The bar's top pixel row is a line in the grid line colour; ColorToRGB turns clRed into a
    // plain RGB value for the comparison.
    EXPECT_EQ(picture.Canvas()->Pixels(200, 0), ColorToRGB(clRed));
    // The low byte of a pixel is one colour channel. On a white-to-black gradient that channel
    // falls from top to bottom, so row 2 must be brighter than row 29.
    const auto brightness = [&](int Y) { return picture.Canvas()->Pixels(200, Y) & 0xFF; };
    EXPECT_GT(brightness(2), brightness(29));
}

TEST_F(SearchPanelTest, ARightToLeftGridMirrorsTheBarsParts)
{
    grid->SetBiDiMode(bdRightToLeft);
    grid->SearchFooter()->SetVisible(true);
    const int width = panel->Width();
    ASSERT_GT(width, 0);
    // Each part's left offset in a left-to-right bar. When mirrored, its left edge must be the
    // bar's width minus its own width minus that offset.
    const struct {
        TControl* Part;
        int Left;
    } parts[] = {{panel->ExitButton(), 5},      {panel->EditControl(), 25},  {panel->ForwardButton(), 140},
                 {panel->BackwardButton(), 235}, {panel->HiliteButton(), 330}, {panel->MatchCase(), 425}};
    for (const auto& part : parts)
        EXPECT_EQ(part.Part->Left(), width - part.Part->Width() - part.Left) << part.Left;

    // Widening the grid lays the mirrored bar out again, so the close button follows the new right
    // edge; the check takes the close button to be 14 wide.
    grid->SetBounds(0, 0, 500, 250);
    EXPECT_EQ(panel->ExitButton()->Left(), panel->Width() - 14 - 5) << "the close button stays at the right edge";
    // Back to left-to-right, the close button returns to offset 5, and hiding the highlight button
    // again moves the check box to 330.
    grid->SetBiDiMode(bdLeftToRight);
    grid->SearchFooter()->SetShowHighLight(false);
    EXPECT_EQ(panel->ExitButton()->Left(), 5);
    EXPECT_EQ(panel->MatchCase()->Left(), 330);
}
