/*
 * Drives the grid's search footer panel the way a user would, through typed text, keys and clicks,
 * and checks where the focus lands, which cells get highlight paint and which actions are
 * reported. SetUp fills a 5-by-3 block of fruit names at columns 1 to 3 and rows 1 to 5, names the
 * four captions, shows the footer and focuses its edit, so the SendText and SendKey calls in each
 * test reach the search box. Every OnSearchFooterAction call is appended to actions as "text
 * col,row action", and the tests read the newest entry. The search walks row by row, left to
 * right.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "../../control/painting/DrawnMarkup.h"
#include "grid/foundation/editors/ExtCheckBox.h"
#include "grid/foundation/editors/ExtGridButton.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/control/panels/SearchPanel.h"
#include "platform/ui/Input.h"

namespace {

// Four columns of fruit, the search bar shown with its English captions and the edit focused.
class SearchFooterTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(0, 0, 500, 300);
        grid->SetColCount(4);
        grid->SetRowCount(6);
        // Rows of the table, with rows[r][c] stored at column c+1 and row r+1; "Apple" at (3,3)
        // and "apple pie" at (2,2) give the case and substring tests their matches.
        const std::vector<std::vector<std::string>> rows{
            {"apple", "pear", "fig"}, {"plum", "apple pie", "kiwi"}, {"lime", "grape", "Apple"},
            {"melon", "fig", "pear"}, {"date", "lemon", "apple"}};
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid->SetCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
        TSearchFooter& footer = *grid->SearchFooter();
        footer.SetFindNextCaption("Find &next");
        footer.SetFindPrevCaption("Find &previous");
        footer.SetMatchCaseCaption("Match case");
        footer.SetHighLightCaption("Highlight");
        footer.SetVisible(true);
        // Records each reported action as one string, so a test can compare the found cell and the
        // action code in a single EXPECT_EQ.
        grid->OnSearchFooterAction = [this](TObject*, const std::string& Value, int ACol, int ARow,
                                            TSearchAction Action) {
            actions.push_back(Value + " " + std::to_string(ACol) + "," + std::to_string(ARow) + " " +
                              std::to_string(Action));
        };
        panel = grid->SearchPanel();
        ASSERT_NE(panel, nullptr);
        // Without the focus on the edit, the simulated keys would go to the grid, not to the
        // search text.
        panel->EditControl()->SetFocus();
    }
    // X is the focused column and Y the focused row, in the same order the actions log writes
    // them.
    TPoint Current() const { return {grid->Col(), grid->Row()}; }

    TSearchPanel* panel = nullptr;
    std::vector<std::string> actions;
};

TEST_F(SearchFooterTest, ShowsTheCaptionsAndStartsWithTheFindButtonsDisabled)
{
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Height(), 32);
    EXPECT_EQ(panel->ForwardButton()->Text(), "Find &next");
    EXPECT_EQ(panel->BackwardButton()->Text(), "Find &previous");
    EXPECT_EQ(panel->HiliteButton()->Text(), "Highlight");
    EXPECT_EQ(panel->MatchCase()->Text(), "Match case");
    // When the highlight button is hidden the check box moves left, from 425 to 330, to take the
    // freed space.
    EXPECT_EQ(panel->MatchCase()->Left(), 425);
    EXPECT_FALSE(panel->ForwardButton()->Enabled());
    grid->SearchFooter()->SetShowHighLight(false);
    EXPECT_EQ(panel->MatchCase()->Left(), 330);
}

TEST_F(SearchFooterTest, TypingFindsAtOnceAndEnterStepsOnAndBack)
{
    SendText("appl");
    EXPECT_TRUE(panel->ForwardButton()->Enabled());
    // "appl" first occurs in "apple" at (1,1), the first cell in reading order, so the search
    // finds it while the text is being typed.
    EXPECT_EQ(Current(), (TPoint{1, 1}));
    EXPECT_EQ(actions.back(), "appl 1,1 0");
    SendKey(VK_RETURN);
    // From (1,1) the walk passes pear, fig and plum before it reaches "apple pie" at (2,2); the
    // match is a substring match.
    EXPECT_EQ(Current(), (TPoint{2, 2}));
    SendKey(VK_RETURN);
    // "Apple" at (3,3) matches because Match case is off.
    EXPECT_EQ(Current(), (TPoint{3, 3}));
    SendKey(VK_RETURN, {ssCtrl});
    EXPECT_EQ(Current(), (TPoint{2, 2}));
    EXPECT_EQ(actions.back(), "appl 2,2 1");
    EXPECT_EQ(panel->EditControl()->Text(), "appl") << "Enter breaks no line";
}

TEST_F(SearchFooterTest, AnUnknownTextTurnsTheEditRedUntilItOccursAgain)
{
    SendText("applx");
    // A text with no occurrence turns the edit to this color; removing the "x" brings back
    // clWindow and the first match.
    EXPECT_EQ(panel->EditControl()->Color(), 0x0000FF);
    SendKey(VK_BACK);
    EXPECT_EQ(panel->EditControl()->Color(), clWindow);
    EXPECT_EQ(Current(), (TPoint{1, 1}));
}

// The highlight button draws every occurrence, typing on draws those of the new text, and
// releasing the button takes them away; no cell text changes.
TEST_F(SearchFooterTest, HighlightDrawsEveryOccurrenceAndReleasingTakesThemAway)
{
    const TDrawnHighlightColor highlightColor(*grid);
    const std::vector<std::vector<std::string>> before = CellsOf(*grid);
    SendText("fig");
    ClickAt(panel->HiliteButton(), 20, 10);
    ASSERT_TRUE(panel->HiliteButton()->Down());
    EXPECT_EQ(CellsOf(*grid), before);
    // "fig" stands at column 3 of row 1 and column 2 of row 4; the pairs are (column, row).
    EXPECT_EQ(CellsDrawnIn(*grid, kDrawnHighlightColor), (std::set<std::pair<int, int>>{{3, 1}, {2, 4}}));
    // Three backspaces empty the edit before the new text is typed, so the highlight follows the
    // new word.
    for (int i = 0; i < 3; ++i) SendKey(VK_BACK);
    SendText("pear");
    EXPECT_EQ(CellsDrawnIn(*grid, kDrawnHighlightColor), (std::set<std::pair<int, int>>{{2, 1}, {3, 4}}))
        << "the pears";
    ClickAt(panel->HiliteButton(), 20, 10);
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnHighlightColor).empty());
    EXPECT_EQ(CellsOf(*grid), before);
}

TEST_F(SearchFooterTest, MatchCaseAndOneSearchColumn)
{
    panel->MatchCase()->SetChecked(true);
    SendText("Apple");
    // With Match case on, lowercase "apple" at (1,1) and "apple pie" are skipped, and only "Apple"
    // matches.
    EXPECT_EQ(Current(), (TPoint{3, 3}));
    panel->MatchCase()->SetChecked(false);
    grid->SearchFooter()->SearchColumn = 3;
    // Restricted to column 3, Enter from (3,3) passes "pear" in row 4 and stops at lowercase
    // "apple" in row 5, because the case no longer matters.
    SendKey(VK_RETURN);
    EXPECT_EQ(Current(), (TPoint{3, 5}));
}

TEST_F(SearchFooterTest, WithoutAutoSearchTypingWaitsForFindNext)
{
    grid->SearchFooter()->AutoSearch = false;
    SendText("lemon");
    // With AutoSearch off, typing neither moves the focus nor reports an action.
    EXPECT_TRUE(actions.empty());
    panel->ForwardButton()->Click();
    EXPECT_EQ(Current(), (TPoint{2, 5}));
}

TEST_F(SearchFooterTest, CloseFiresItsEventAndHidesTheBar)
{
    int closed = 0;
    grid->OnSearchFooterClose = [&](TObject*) { ++closed; };
    panel->ExitButton()->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(grid->SearchFooter()->Visible());
    EXPECT_FALSE(panel->Visible());
    // The exit button only hides the footer; showing it again brings the same panel back.
    grid->SearchFooter()->SetVisible(true);
    EXPECT_TRUE(panel->Visible());
}

// Run with VANTREL_SEARCH_FOOTER_PNG=path under a virtual display to look at the bar.
TEST_F(SearchFooterTest, Screenshot)
{
    SendText("apple");
    ClickAt(panel->HiliteButton(), 20, 10);
    SaveScreenshotTo("VANTREL_SEARCH_FOOTER_PNG");
}

} // namespace
