/*
 * Tests the grid's timer, focus and cursor handling through a probe subclass that opens protected
 * members and records each repainted cell. The fixture stops the grid's own timer as soon as the
 * grid exists, so the only ticks are the ones a test sends through Tick, and every expectation is
 * tied to an exact tick count. Edit sessions are driven through FEditSession's Begin and End. The
 * Close callback given to End runs while the session is ending, and that is where the tests check
 * what focus changes do.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "../../GridOnForm.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Opens the protected focus handlers and records the cells it repaints.
class TProbeGrid : public TExtStringGrid {
public:
    using TExtStringGrid::DoEnter;
    using TExtStringGrid::DoExit;
    using TExtStringGrid::FCellSelectorMode;
    using TExtStringGrid::FEditSession;
    using TExtStringGrid::FOldCellText;
    using TExtStringGrid::FFixedEdges;
    using TExtStringGrid::TExtStringGrid;
    // Records the display coordinates before the base repaint runs. Because it is a set, a cell
    // repainted twice counts once.
    void RepaintCell(int ACol, int ARow) override
    {
        Repainted.insert({ACol, ARow});
        TExtStringGrid::RepaintCell(ACol, ARow);
    }
    // Perform delivers the message synchronously, so the grid has handled the tick when Tick
    // returns. Sending GridTimerID makes the message count as the grid's own timer.
    void Tick() { Perform(WM_TIMER, GridTimerID); }
    std::set<std::pair<int, int>> Repainted;
};

// The tests drive the ticks themselves; the real timer must not add any.
class ExtGridFocusTimerTest : public GridOnFormOf<TProbeGrid> {
protected:
    void SetUp() override
    {
        GridOnFormOf<TProbeGrid>::SetUp();
        // Stopped after the base setup, once the grid exists. If it kept running, real ticks would
        // shift the search, hover and blink counts the tests assert.
        grid->KillTimer(TExtStringGrid::GridTimerID);
    }
};

TEST_F(ExtGridFocusTimerTest, OnlyTheGridTimerTicks)
{
    // A timer message with any other id, here 7, is not counted.
    grid->Perform(WM_TIMER, 7);
    EXPECT_EQ(grid->TimerTicks(), 0);
    grid->Tick();
    grid->Tick();
    EXPECT_EQ(grid->TimerTicks(), 2);
}

TEST_F(ExtGridFocusTimerTest, TheIncrementalSearchTextIsForgottenOnTheFourthTick)
{
    grid->Navigation()->AutoGotoIncremental = true;
    grid->SetIncrSearchText("ab");
    for (int tick = 1; tick <= 4; ++tick) {
        grid->Tick();
        EXPECT_EQ(grid->IncrSearchText(), tick < 4 ? "ab" : "") << tick;
    }
}

TEST_F(ExtGridFocusTimerTest, WithHoveringTheCurrentCellFollowsTheMouseOverNormalCells)
{
    grid->Hovering = true;
    const struct {
        int col, row;
        TPoint expected;
    } cases[] = {{3, 4, {3, 4}}, {0, 6, {3, 4}}, {2, 0, {3, 4}}, {1, 2, {1, 2}}};
    // Moving over (3,4) or (1,2) makes that cell current. Over column 0 at (0,6) or row 0 at
    // (2,0), the current cell stays at (3,4).
    for (const auto& c : cases) {
        const TRect r = grid->CellRect(c.col, c.row);
        // The point is two pixels inside the top-left corner, so it falls in the cell and not on a
        // grid line.
        grid->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(r.Left + 2, r.Top + 2));
        grid->Tick();
        EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), c.expected) << c.col << "," << c.row;
    }
}

TEST_F(ExtGridFocusTimerTest, BlinkingCellsInViewAreRepaintedEveryTick)
{
    grid->EnableBlink = true;
    grid->SetCells(2, 3, "<bli>on</bli>");
    grid->SetCells(0, 5, "<BLINK>fixed</BLINK>");
    grid->SetCells(3, 3, "plain");
    grid->Repainted.clear();
    grid->Tick();
    EXPECT_TRUE(grid->GridBlink());
    // Both tag spellings are repainted, in a normal cell and in column 0 alike. The plain cell at
    // (3,3) is not repainted.
    EXPECT_EQ(grid->Repainted, (std::set<std::pair<int, int>>{{2, 3}, {0, 5}}));
    grid->Tick();
    EXPECT_FALSE(grid->GridBlink());
}

TEST_F(ExtGridFocusTimerTest, EnteringKeepsTheCurrentValueEvenWhenOnEnterRaises)
{
    grid->SetCells(1, 1, "before");
    grid->OnEnter = [](TObject*) { throw std::runtime_error("handler"); };
    EXPECT_THROW(grid->DoEnter(), std::runtime_error);
    // The old cell text is stored before OnEnter runs, so a handler that throws still leaves it
    // set.
    EXPECT_EQ(grid->FOldCellText, "before");

    int entered = 0, exited = 0;
    grid->OnEnter = [&](TObject*) { ++entered; };
    grid->OnExit = [&](TObject*) { ++exited; };
    {
        // An edit ending hands the focus back to the grid: that is neither entering nor leaving.
        grid->FEditSession.Begin(edSpinEdit);
        grid->FEditSession.End(TEditEnd::Accepted, {.Close = [&] {
                                                         // While this guard is held, the enter and exit calls
                                                         // made inside the closing edit fire neither handler.
                                                         const auto refocus = grid->FEditSession.HoldRefocus();
                                                         grid->DoEnter();
                                                         grid->DoExit();
                                                     }});
    }
    EXPECT_EQ(entered + exited, 0);
    // Outside an ending edit, entering and leaving each report exactly once.
    grid->DoEnter();
    grid->DoExit();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

TEST_F(ExtGridFocusTimerTest, AnAlwaysEditGridOpensTheEditorOnArrivalOnlyForEditableCells)
{
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AlwaysEdit = true;
    grid->GetCellProperties(3, 4)->ReadOnly = true;
    grid->SetFocus();
    grid->SetEditorMode(true); // the text editor exists from here on
    const struct {
        int col, row;
        bool editing;
    } cases[] = {{3, 4, false}, {2, 2, true}};
    for (const auto& c : cases) {
        // Each case makes the cell current, moves the focus to the other edit, closes the editor
        // and refocuses the grid. The editor should reopen on arrival only at the editable (2,2).
        grid->FocusCell(c.col, c.row);
        other->SetFocus();
        grid->SetEditorMode(false);
        grid->SetFocus();
        EXPECT_EQ(grid->EditorMode(), c.editing) << c.col << "," << c.row;
    }
}

TEST_F(ExtGridFocusTimerTest, LosingTheFocusRepaintsAMergedCurrentCellUnlessBlocked)
{
    grid->MergeCells(2, 2, 2, 2);
    grid->FocusCell(2, 2);
    grid->SetFocus();
    grid->Repainted.clear();
    // Losing the focus normally returns 0 and repaints the block's base cell.
    EXPECT_EQ(grid->Perform(WM_KILLFOCUS), 0);
    EXPECT_TRUE(grid->Repainted.count({2, 2}));
    grid->Repainted.clear();
    grid->FEditSession.Begin(edSpinEdit);
    // During an ending edit the same message returns 1 and repaints nothing.
    grid->FEditSession.End(TEditEnd::Accepted, {.Close = [&] { EXPECT_EQ(grid->Perform(WM_KILLFOCUS), 1); }});
    EXPECT_TRUE(grid->Repainted.empty());
}

TEST_F(ExtGridFocusTimerTest, TheCursorFollowsTheSelectModeTheSelectorAndTheSizingEdges)
{
    const TPoint inside{grid->CellRect(2, 2).Left + 2, grid->CellRect(2, 2).Top + 2};
    grid->SetCursor(crDefault);
    const struct {
        TMouseSelectMode mode;
        TCursor cursor;
    } modes[] = {{msColumn, TExtStringGrid::crColumnSelect},
                 {msRow, TExtStringGrid::crRowSelect},
                 {msAll, TExtStringGrid::crSelectAll},
                 {msResize, TExtStringGrid::crSelectAll},
                 {msURL, crHandPoint}};
    // msResize shows the select-all cursor too. msURL shows the cursor passed as
    // SetMouseSelectMode's second argument, here crHandPoint.
    for (const auto& m : modes) {
        grid->SetMouseSelectMode(m.mode, crHandPoint);
        EXPECT_EQ(grid->CursorAt(inside), m.cursor) << m.mode;
    }
    grid->Perform(CM_CURSORCHANGED);
    EXPECT_EQ(grid->MouseSelectMode(), msNormal) << "a cursor change from elsewhere resets the mode";

    grid->FCellSelectorMode = true;
    EXPECT_EQ(grid->CursorAt(inside), TExtStringGrid::crCellSelector);
    grid->FCellSelectorMode = false;
    grid->OnGetCellCursor = [](TObject*, int col, int, int, int, TCursor& cursor) {
        // Columns other than 2 keep the cursor the grid proposed.
        cursor = col == 2 ? crIBeam : cursor;
    };
    EXPECT_EQ(grid->CursorAt(inside), crIBeam);
    grid->FFixedEdges.Track(true, false, 0, 0);
    // Once the fixed edges are tracking, the split cursor wins over the handler's crIBeam.
    EXPECT_EQ(grid->CursorAt(inside), crHSplit);
}

// The mouse over a cell shows that cell's cursor; the grid's own Cursor stays.
TEST_F(ExtGridFocusTimerTest, TheMouseShowsTheCellsCursorWithoutChangingTheGridsCursor)
{
    grid->OnGetCellCursor = [](TObject*, int col, int, int, int, TCursor& cursor) {
        cursor = col == 2 ? crHandPoint : cursor;
    };
    const TRect cell = grid->CellRect(2, 2), other = grid->CellRect(3, 2);
    SendMouseMove(grid, cell.Left + 5, cell.Top + 5);
    EXPECT_EQ(grid->VisibleCursor(), crHandPoint);
    EXPECT_EQ(grid->Cursor(), crDefault);
    SendMouseMove(grid, other.Left + 5, other.Top + 5);
    // Over column 3 the handler leaves the default, so the shown cursor goes back to it.
    EXPECT_EQ(grid->VisibleCursor(), crDefault);
}

TEST_F(ExtGridFocusTimerTest, HoverFixedCellsChoosesWhichFixedCellsLightUp)
{
    const struct {
        THoverFixedCells setting;
        bool fixedCol, fixedRow, normal;
    } cases[] = {{hfNone, false, false, false},
                 {hfAll, true, true, false},
                 {hfFixedColumns, true, false, false},
                 {hfFixedRows, false, true, false}};
    for (const auto& c : cases) {
        grid->SetHoverFixedCells(c.setting);
        // Column 0 at row 3 stands for a fixed column, row 0 at column 3 for a fixed row, and
        // (3,3) for a normal cell. The normal cell lights up under none of the settings.
        EXPECT_EQ(grid->IsHoverFixedCell(0, 3), c.fixedCol) << c.setting;
        EXPECT_EQ(grid->IsHoverFixedCell(3, 0), c.fixedRow) << c.setting;
        EXPECT_EQ(grid->IsHoverFixedCell(3, 3), c.normal) << c.setting;
    }
}

} // namespace
