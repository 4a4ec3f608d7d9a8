/*
 * Tests the mouse handling of the extended string grid: cell clicks and double clicks, column
 * sizing, header sorting, moving columns and rows with their pictures and arrows, hints and
 * balloons, dragging cells out, the selection handle, hover repaints and links. The grid is a
 * THintingGrid that records each RepaintCell call. The fixture sizes it to five columns and six
 * rows and collects OnClickCell reports. Drag sends a press, moves and a release as screen input
 * and runs onTheWay after each move, so a test can sample state that exists only while the button
 * is held. ExtGridDragSourceTest swaps in a drag loop that drops at once and puts the old loop
 * back in TearDown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/panels/BalloonWindow.h"
#include "grid/control/dragging/HeaderDragButton.h"
#include "grid/control/dragging/NoActiveForm.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/dragdrop/EnumFormats.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/os/Shell.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayeredWindow.h"
#include "platform/ui/ScreenInput.h"
#include "support/EventLoop.h"
#include "support/FakeDialogs.h"

namespace {

// Records the cells the grid repaints.
class THintingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    // The cell is recorded before the base call, so every request counts whatever the base then
    // paints.
    void RepaintCell(int ACol, int ARow) override
    {
        Repainted.push_back({ACol, ARow});
        TExtStringGrid::RepaintCell(ACol, ARow);
    }
    // Kept in call order; tests clear it before each step.
    std::vector<std::pair<int, int>> Repainted;
};

// Five columns (column 1 is 100 pixels wide) and six rows, one fixed row and column.
class ExtGridMouseTest : public GridOnFormOf<THintingGrid> {
protected:
    void SetUp() override
    {
        GridOnFormOf<THintingGrid>::SetUp();
        grid->SetBounds(0, 0, 480, 280);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetColWidths(1, 100);
        // OnClickCell passes the row before the column, so each entry is (row, column).
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { clicked.push_back({ARow, ACol}); };
    }
    // Cancels any hint a test left showing, so the next test starts without one.
    void TearDown() override { Application->CancelHint(); }

    TPoint Centre(int ACol, int ARow) const
    {
        const TRect r = grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // A press, movements with the button held and a release, as the window system gives them.
    void Drag(TPoint From, const std::vector<TPoint>& Path)
    {
        // ScreenMouse takes screen points, so each client point is converted first.
        ScreenMouse(smPress, grid->ClientToScreen(From));
        for (TPoint p : Path) {
            ScreenMouse(smMove, grid->ClientToScreen(p));
            // Runs while the button is still down; the release below removes hints, pictures and
            // arrows, so they can be read only here.
            onTheWay();
        }
        // The release comes at the last point of Path, so Path must hold at least one point.
        ScreenMouse(smRelease, grid->ClientToScreen(Path.back()));
    }
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> texts;
        for (int r = 1; r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(ACol, r));
        return texts;
    }

    // (row, column) of each OnClickCell.
    std::vector<std::pair<int, int>> clicked;
    // Does nothing unless a test assigns a sampler.
    std::function<void()> onTheWay = [] {};
};

TEST_F(ExtGridMouseTest, ClickCellReportsTheRowFirstAndOneClickPerPress)
{
    int clicks = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    const TPoint p = Centre(2, 3);
    SendClick(grid, p.X, p.Y);
    // One press gives one OnClickCell, row first, so (2,3) is reported as (3,2).
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(ExtGridMouseTest, ARefusedCellClickNeitherReportsNorMoves)
{
    // Only row 3 is refused. The click on (2,2) is reported and moves there, while the click on
    // (2,3) does neither, so Row stays 2.
    grid->OnCanClickCell = [](TObject*, int ARow, int, bool& Allow) { Allow = ARow != 3; };
    for (int row : {2, 3}) {
        const TPoint p = Centre(2, row);
        SendClick(grid, p.X, p.Y);
    }
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(ExtGridMouseTest, DirectEditOpensTheEditorOnTheFirstPressWhereTheCellChangeIsAllowed)
{
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    const struct {
        bool DirectEdit;
        bool AllowChange;
        bool Editing;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        // Editing is closed and the current cell reset in each case, so the click on (3,2) is
        // always a cell change.
        grid->SetEditorMode(false);
        grid->MoveCurrentCell(1, 1);
        grid->MouseActions()->DirectEdit = c.DirectEdit;
        grid->OnCellChanging = [&](TObject*, int, int, int, int, bool& Allow) { Allow = c.AllowChange; };
        const TPoint p = Centre(3, 2);
        SendClick(grid, p.X, p.Y);
        EXPECT_EQ(grid->EditorMode(), c.Editing) << c.DirectEdit << c.AllowChange;
    }
}

// A press this near a header's side border starts sizing the column instead.
TEST_F(ExtGridMouseTest, APressNearAHeaderBorderSizesAndIsNoCellClick)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    const TRect r = grid->CellRect(1, 0);
    const struct {
        int X;
        bool Click;
    } cases[] = {{r.Right - 1, false}, {r.Right - 3, false}, {r.Right - 4, true}, {r.Left + 50, true}};
    for (const auto& c : cases) {
        clicked.clear();
        SendClick(grid, c.X, r.Top + 5);
        EXPECT_EQ(clicked.size(), c.Click ? 1u : 0u) << c.X - r.Left;
        EXPECT_EQ(grid->ColWidths(1), 100) << c.X - r.Left;
    }
}

TEST_F(ExtGridMouseTest, SizingAColumnReportsItsNewWidthInTheEventAndTheHint)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    grid->HintShowSizing = true;
    std::vector<std::pair<int, int>> sizing;
    grid->OnColumnSizing = [&](TObject*, int ACol, int Size) { sizing.push_back({ACol, Size}); };
    std::string hint;
    onTheWay = [&] {
        // Read during the drag because the release hides the sizing hint.
        if (THintWindow* w = grid->SizingHintWindow()) hint = w->Visible() ? w->Caption() : "";
    };
    const TRect r = grid->CellRect(1, 0);
    // The press is on the right border of column 1 and the pointer ends 20 pixels further right,
    // so the width becomes 100 + 20 = 120.
    Drag({r.Right, r.Top + 5}, {{r.Right + 10, r.Top + 5}, {r.Right + 20, r.Top + 5}});
    ASSERT_FALSE(sizing.empty());
    EXPECT_EQ(sizing.back(), (std::pair<int, int>{1, 120}));
    EXPECT_EQ(hint, "cw=<b>120</b>");
    EXPECT_EQ(grid->ColWidths(1), 120);
    // The hint window still exists after the release but is hidden.
    EXPECT_FALSE(grid->SizingHintWindow()->Visible());
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ExtGridMouseTest, HeaderClicksSortUpDownAndBackToTheOriginalOrder)
{
    const std::vector<std::string> original{"pear", "apple", "fig", "banana", "cherry"};
    for (int r = 1; r < 6; ++r)
        grid->SetCells(1, r, original[static_cast<size_t>(r - 1)]);
    grid->SortSettings()->SetShow(true);
    grid->SortSettings()->UndoSort = true;
    // With UndoSort, clicks on header 1 run ascending, descending, then back to the original order
    // with Column -1, and the fourth click sorts ascending again.
    const struct {
        std::vector<std::string> Order;
        int SortColumn;
    } clicks[] = {
        {{"apple", "banana", "cherry", "fig", "pear"}, 1},
        {{"pear", "fig", "cherry", "banana", "apple"}, 1},
        {original, -1},
        {{"apple", "banana", "cherry", "fig", "pear"}, 1},
    };
    int click = 0;
    for (const auto& c : clicks) {
        ++click;
        const TPoint p = Centre(1, 0);
        SendClick(grid, p.X, p.Y);
        EXPECT_EQ(Column(1), c.Order) << "click " << click;
        EXPECT_EQ(grid->SortSettings()->Column, c.SortColumn) << "click " << click;
    }
}

TEST_F(ExtGridMouseTest, AHeaderClickDoesNotSortFewerThanThreeRows)
{
    // Two rows are the header and one data row; below three rows a header click does not sort, so
    // Column stays -1.
    grid->SetRowCount(2);
    grid->SetCells(1, 1, "b");
    grid->SortSettings()->SetShow(true);
    const TPoint p = Centre(1, 0);
    SendClick(grid, p.X, p.Y);
    EXPECT_EQ(grid->SortSettings()->Column, -1);
}

TEST_F(ExtGridMouseTest, ADoubleClickOnAHeaderBorderSizesTheColumnAndTheReleaseDoesNotSort)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    grid->SortSettings()->SetShow(true);
    std::vector<int> sized;
    grid->OnColumnSize = [&](TObject*, int ACol, bool&) { sized.push_back(ACol); };
    int doubleClicks = 0;
    grid->OnDblClick = [&](TObject*) { ++doubleClicks; };
    const TRect r = grid->CellRect(2, 0);
    // One pixel into column 2 lies on column 1's right border, so the sizing concerns column 1.
    SendDoubleClick(grid, r.Left + 1, r.Top + 5);
    // Asked when the press lands on the border, and again by the double click's sizing.
    EXPECT_EQ(sized, (std::vector<int>{1, 1}));
    EXPECT_EQ(doubleClicks, 1);
    // The release of the double click does not sort.
    EXPECT_EQ(grid->SortSettings()->Column, -1);
}

TEST_F(ExtGridMouseTest, ADoubleClickReportsTheCellRowFirst)
{
    std::vector<std::pair<int, int>> cells;
    grid->OnDblClickCell = [&](TObject*, int ARow, int ACol) { cells.push_back({ARow, ACol}); };
    const TPoint p = Centre(3, 2);
    SendDoubleClick(grid, p.X, p.Y);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST_F(ExtGridMouseTest, ADraggedColumnMovesWhereItsTargetAllowsAndTheSortFollows)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
    FillCoordinates();
    // Each case refills the cells, whose texts read "col,row", and sets the sort column to 3.
    for (bool allow : {true, false}) {
        FillCoordinates();
        grid->SortSettings()->Column = 3;
        std::vector<int> targets;
        grid->OnColumnMoving = [&](TObject*, int ACol, bool& Allow) {
            targets.push_back(ACol);
            Allow = allow;
        };
        // Dragging header 1 over 2 to 3 asks OnColumnMoving once per target, 2 then 3. When
        // allowed, column 1 lands at 3, the old column 3 shifts to 2 ("3,1"), and sort column 3
        // follows to 2. When refused, nothing moves.
        Drag(Centre(1, 0), {Centre(2, 0), Centre(3, 0)});
        EXPECT_EQ(targets, (std::vector<int>{2, 3})) << allow;
        EXPECT_EQ(grid->Cells(3, 1), allow ? "1,1" : "3,1") << allow;
        EXPECT_EQ(grid->Cells(2, 1), allow ? "3,1" : "2,1") << allow;
        EXPECT_EQ(grid->SortSettings()->Column, allow ? 2 : 3) << allow;
    }
}

// A dragged header takes a see-through picture of its cells along (ShowCells), or the header
// drag button with its text; either keeps the press point's offset and goes at the release.
TEST_F(ExtGridMouseTest, AMovedHeaderTakesItsCellsOrItsButtonAlong)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColMoving, goRowMoving});
    const TRect col1 = grid->CellRect(1, 0), row2 = grid->CellRect(0, 2);
    const struct {
        bool ShowCells;
        TPoint From, To;
        TSize Image; // the picture of the moved cells; empty: the button
        std::string Caption;
    } cases[] = {
        {true, {col1.Left + 10, col1.Top + 4}, Centre(3, 0), {col1.Width() + 1, 0}, ""},
        {true, {row2.Left + 10, row2.Top + 4}, Centre(0, 4), {0, row2.Height() + 1}, ""},
        {false, {col1.Left + 10, col1.Top + 4}, Centre(3, 0), {}, "1,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShowCells ? "cells" : "button");
        FillCoordinates();
        grid->DragDropSettings()->ShowCells = c.ShowCells;
        TPoint imageAt{-1, -1}, buttonAt{-1, -1};
        TSize image{};
        std::string caption;
        onTheWay = [&] {
            // The picture form and the button exist only during the drag, so they are sampled
            // here.
            if (TNoActiveForm* form = grid->MoveForm()) {
                imageAt = form->ScreenPos();
                image = {form->Width(), form->Height()};
            }
            if (THeaderDragButton* button = grid->MoveButton(); button && button->Visible()) {
                buttonAt = {button->Left(), button->Top()};
                caption = button->DragCaption();
            }
        };
        Drag(c.From, {c.To});
        // Each press is 10 and 4 pixels into its cell, and the picture or button keeps that offset
        // from the pointer.
        const TPoint expected = grid->ClientToScreen({c.To.X - 10, c.To.Y - 4});
        if (c.ShowCells) {
            EXPECT_EQ(imageAt, expected);
            // A column's picture is as high as the rows in sight, a row's as wide as the columns.
            if (c.Image.cx) {
                EXPECT_EQ(image.cx, c.Image.cx);
            } else {
                EXPECT_EQ(image.cy, c.Image.cy);
            }
            EXPECT_EQ(buttonAt, (TPoint{-1, -1}));
        } else {
            EXPECT_EQ(buttonAt, expected);
            EXPECT_EQ(caption, c.Caption);
        }
        EXPECT_EQ(grid->MoveForm(), nullptr) << "gone with the release";
        EXPECT_TRUE(!grid->MoveButton() || !grid->MoveButton()->Visible());
    }
}

TEST_F(ExtGridMouseTest, ThePictureOfACellIsTheCellWithItsGridLines)
{
    const TRect r = grid->CellRect(2, 2);
    // A one-cell selection yields a form one pixel larger than the cell each way, for the grid
    // lines.
    const std::unique_ptr<TNoActiveForm> form = grid->SelectionToForm({2, 2, 2, 2});
    EXPECT_EQ(form->Width(), r.Width() + 1);
    EXPECT_EQ(form->Height(), r.Height() + 1);
    form->ShowAt(grid->ClientToScreen({r.Left, r.Top}));
    // The shown form is see-through with alpha 192 of 255.
    EXPECT_EQ(LayeredWindowAlpha(form.get()), 192);
    TBitmap shown;
    ASSERT_TRUE(LayeredWindowPicture(form.get(), shown));
    EXPECT_EQ(shown.Width(), r.Width() + 1);
    const std::unique_ptr<TNoActiveForm> block = grid->SelectionToForm({3, 3, 1, 1});
    // The picture spans from the left of (1,1) to the right of (3,3), plus one pixel for the grid
    // line.
    EXPECT_EQ(block->Width(), grid->CellRect(3, 3).Right - grid->CellRect(1, 1).Left + 1);
}

// The arrows mark the target of the movement before: none on the first movement, the
// far edge of column (row) 2 on the second, nothing after the release.
TEST_F(ExtGridMouseTest, ArrowsMarkTheTargetOfAMove)
{
    const TRect col2 = grid->CellRect(2, 0), row2 = grid->CellRect(0, 2);
    const struct {
        TGridOption Option;
        TPoint From;
        bool Columns;
        TPoint Arrow;
    } cases[] = {
        {goColMoving, Centre(1, 0), true, {col2.Right - 5, col2.Bottom}},
        {goRowMoving, Centre(0, 1), false, {row2.Left - 10, row2.Bottom - 5}},
    };
    for (const auto& c : cases) {
        grid->SetOptions(grid->Options() + TGridOptions{c.Option});
        std::vector<bool> showing;
        TPoint arrow;
        onTheWay = [&] {
            showing.push_back(grid->MoveMarkers().Showing());
            arrow = c.Columns ? grid->MoveMarkers().UpArrowPos() : grid->MoveMarkers().LeftArrowPos();
        };
        const std::vector<TPoint> path = c.Columns ? std::vector<TPoint>{Centre(2, 0), Centre(3, 0)}
                                                   : std::vector<TPoint>{Centre(0, 2), Centre(0, 3)};
        Drag(c.From, path);
        EXPECT_EQ(showing, (std::vector<bool>{false, true})) << c.Columns;
        EXPECT_EQ(arrow, c.Arrow) << c.Columns;
        EXPECT_FALSE(grid->MoveMarkers().Showing()) << c.Columns;
        // The option is removed again, so the next case moves only rows.
        grid->SetOptions(grid->Options() - TGridOptions{c.Option});
    }
}

TEST_F(ExtGridMouseTest, ADraggedRowMovesWithItsHeightAndTellsItsHandlerOnce)
{
    grid->SetOptions(grid->Options() + TGridOptions{goRowMoving});
    FillCoordinates();
    // Row 1 is made 30 high. The handler reads the height at the destination and must find 30
    // there, and it is told once for the whole drag, from 1 to 3.
    grid->SetRowHeights(1, 30);
    std::vector<std::pair<int, int>> moves;
    int heightSeen = 0;
    grid->OnRowMoved = [&](TObject*, int From, int To) {
        moves.push_back({From, To});
        heightSeen = grid->RowHeights(To);
    };
    Drag(Centre(0, 1), {Centre(0, 2), Centre(0, 3)});
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(grid->Cells(1, 3), "1,1");
    EXPECT_EQ(heightSeen, 30);
}

TEST_F(ExtGridMouseTest, AHeaderHintShowsBelowTheHeaderAtThePointerAndGoesOnAnotherCell)
{
    grid->SetShowHint(true);
    // OnGridHint gives the row before the column; the text is built as "cell col,row".
    grid->OnGridHint = [](TObject*, int ARow, int ACol, std::string& Hint) {
        Hint = "cell " + std::to_string(ACol) + "," + std::to_string(ARow);
    };
    const TRect header = grid->CellRect(1, 0);
    const TPoint at{header.Left + 30, header.Top + 5};
    ASSERT_TRUE(ShowControlHint(grid, at));
    THintWindow* hint = ShownHintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Caption(), "cell 1,0");
    // The header hint sits at the pointer's x and 6 pixels below the header's bottom edge.
    const TPoint expected = grid->ClientToScreen({at.X, header.Bottom + 6});
    EXPECT_EQ(hint->Left(), expected.X);
    EXPECT_EQ(hint->Top(), expected.Y);

    // A move within the same header keeps the hint, and one onto another header hides it.
    SendMouseMove(grid, at.X + 10, at.Y);
    EXPECT_TRUE(hint->Visible()) << "the same cell keeps its hint";
    const TPoint other = Centre(2, 0);
    SendMouseMove(grid, other.X, other.Y);
    EXPECT_FALSE(hint->Visible());
}

TEST_F(ExtGridMouseTest, ABalloonWaitsItsInitialDelayGoesAfterItsAutoHideDelayAndOnAnotherCell)
{
    using clock = std::chrono::steady_clock;
    // Milliseconds elapsed since t.
    const auto since = [](clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - t).count();
    };
    grid->SetCells(1, 1, "first");
    grid->SetCells(2, 2, "second");
    TBalloonSettings& settings = *grid->Balloon();
    // Delays in milliseconds: 80 before showing, 10 before reshowing on another cell, 200 until
    // hiding.
    settings.InitialDelay = 80;
    settings.ReshowDelay = 10;
    settings.AutoHideDelay = 200;
    settings.SetEnable(true);
    TBalloonWindow* balloon = grid->BalloonWindow();
    ASSERT_NE(balloon, nullptr);

    clock::time_point moved = clock::now();
    SendMouseMove(grid, Centre(1, 1).X, Centre(1, 1).Y);
    EXPECT_FALSE(balloon->Visible());
    ASSERT_TRUE(Run_Loop_Until([&] { return balloon->Visible(); }));
    // At least 70 of the 80 ms initial delay must have passed.
    EXPECT_GE(since(moved), 70);
    EXPECT_EQ(balloon->Body(), "first");
    const clock::time_point shown = clock::now();
    ASSERT_TRUE(Run_Loop_Until([&] { return !balloon->Visible(); }));
    // Measured from the move: the moment the loop saw the balloon shown may come later than
    // the show itself, from which the auto-hide delay runs.
    EXPECT_GE(since(moved), 70 + 180);
    // Once gone, it stays away while the pointer stays in its cell.
    SendMouseMove(grid, Centre(1, 1).X + 3, Centre(1, 1).Y);
    // Only lets time pass, until 400 ms after the balloon was seen; the result is ignored.
    Run_Loop_Until([&] { return since(shown) > 400; });
    EXPECT_FALSE(balloon->Visible());

    // Another cell: the shown balloon goes at once, the next comes after the reshow delay.
    SendMouseMove(grid, Centre(1, 2).X, Centre(1, 2).Y);
    grid->SetCells(1, 2, "third");
    ASSERT_TRUE(Run_Loop_Until([&] { return balloon->Visible(); }));
    moved = clock::now();
    // Moving to another cell hides the shown balloon at once and resets LastBalloonPos to (-1,-1).
    // The next one shows in under 70 ms because the 10 ms reshow delay applies instead of the 80
    // ms initial one.
    SendMouseMove(grid, Centre(2, 2).X, Centre(2, 2).Y);
    EXPECT_FALSE(balloon->Visible());
    EXPECT_EQ(grid->LastBalloonPos(), (TPoint{-1, -1}));
    ASSERT_TRUE(Run_Loop_Until([&] { return balloon->Visible(); }));
    EXPECT_LT(since(moved), 70);
    EXPECT_EQ(balloon->Body(), "second");

    // The pointer leaving the grid hides the balloon.
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(balloon->Visible());
}

// The 2 x 2 selection (1, 1) to (2, 2) holding "a", "b", "c", "d", in a grid that drags
// its cells; the drag loop drops at once with the effect given.
class ExtGridDragSourceTest : public ExtGridMouseTest {
protected:
    void SetUp() override
    {
        ExtGridMouseTest::SetUp();
        // The grid offers its cells as an OLE drag source.
        grid->DragDropSettings()->OleDropSource = true;
        grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect});
        grid->SetCells(1, 1, "a");
        grid->SetCells(2, 1, "b");
        grid->SetCells(1, 2, "c");
        grid->SetCells(2, 2, "d");
        grid->SetSelection({1, 1, 2, 2});
        // Both drag events are recorded, the start row first.
        grid->OnOleDragStart = [this](TObject*, int ARow, int ACol) { starts.push_back({ARow, ACol}); };
        grid->OnOleDragStop = [this](TObject*, int Effect) { stops.push_back(Effect); };
        // The replacement loop records the text format of the dragged data, gives feedback and
        // drops at once with dropEffect. The loop it replaces is kept so TearDown can restore it.
        previous = SetDragLoop([this](IDataObject& data, IDropSource& source, DWORD, DWORD& effect) {
            dragged.push_back(TEnumFormats(&data).Text());
            source.GiveFeedback(dropEffect);
            effect = dropEffect;
            return DRAGDROP_S_DROP;
        });
    }
    void TearDown() override
    {
        SetDragLoop(previous);
        ExtGridMouseTest::TearDown();
    }

    TDragLoop previous;
    // Tests change this before a drag to pick the drop result.
    DWORD dropEffect = DROPEFFECT_MOVE;
    std::vector<std::string> dragged;
    std::vector<std::pair<int, int>> starts;
    std::vector<int> stops;
};

TEST_F(ExtGridDragSourceTest, FourPixelsOfTravelDragTheSelectionAndAMoveEmptiesIt)
{
    const TPoint from = Centre(1, 1);
    // Three pixels of travel start no drag, so the press selects its cell and reports a click.
    Drag(from, {{from.X + 3, from.Y}});
    EXPECT_TRUE(dragged.empty());
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1})) << "a press without a drag selects its cell";
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{1, 1}}));

    grid->SetSelection({1, 1, 2, 2});
    // Four pixels down start the drag. The text holds the cells tab-separated with CRLF after each
    // row, and a move drop empties the source cells.
    Drag(from, {{from.X, from.Y + 4}});
    EXPECT_EQ(dragged, std::vector<std::string>{"a\tb\r\nc\td\r\n"});
    EXPECT_EQ(starts, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(stops, std::vector<int>{DROPEFFECT_MOVE});
    for (TPoint cell : {TPoint{1, 1}, TPoint{2, 1}, TPoint{1, 2}, TPoint{2, 2}})
        EXPECT_EQ(grid->Cells(cell.X, cell.Y), "") << cell.X << "," << cell.Y;
}

TEST_F(ExtGridDragSourceTest, ACopyOrARefusedDragLeavesTheCells)
{
    const TPoint from = Centre(2, 2);
    // A copy drop leaves the cells. With OleCopyAlways a move drop leaves them too, so "d" stays.
    dropEffect = DROPEFFECT_COPY;
    Drag(from, {{from.X + 6, from.Y}});
    EXPECT_EQ(stops, std::vector<int>{DROPEFFECT_COPY});
    grid->SetSelection({1, 1, 2, 2});
    dropEffect = DROPEFFECT_MOVE;
    grid->DragDropSettings()->OleCopyAlways = true;
    Drag(from, {{from.X + 6, from.Y}});
    EXPECT_EQ(grid->Cells(2, 2), "d");

    grid->SetSelection({1, 1, 2, 2});
    dragged.clear();
    // The handler receives the text "d" and refuses, so the drag loop never runs and the cells
    // stay. Across the three drags in this test OnOleDragStart fires twice.
    grid->OnOleDrag = [](TObject*, int, int, const std::string& Data, bool& Allow) {
        EXPECT_EQ(Data, "d");
        Allow = false;
    };
    Drag(from, {{from.X + 6, from.Y}});
    EXPECT_TRUE(dragged.empty());
    EXPECT_EQ(grid->Cells(2, 2), "d");
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(ExtGridMouseTest, TheSelectionsHandleStretchesItAndTheReleaseReportsBothSelections)
{
    grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect});
    // Both flags are needed for the grid to show the handle at the selection's bottom-right
    // corner.
    grid->SelectionResizer = grid->SelectionRectangle = true;
    grid->SetSelection({1, 1, 2, 2});
    std::vector<std::pair<TGridRect, TGridRect>> resize, resized;
    grid->OnSelectionResize = [&](TObject*, const TGridRect& O, const TGridRect& N) { resize.push_back({O, N}); };
    grid->OnSelectionResized = [&](TObject*, const TGridRect& O, const TGridRect& N) {
        resized.push_back({O, N});
    };
    const TRect corner = grid->CellRect(2, 2);
    const TPoint handle{corner.Right - 3, corner.Bottom - 3};
    // The handle is the 6 by 6 square in the bottom-right of the corner cell, and the point 3
    // pixels in lies on it.
    EXPECT_EQ(grid->SelectionResizeHandle(), (TRect{corner.Right - 6, corner.Bottom - 6, corner.Right, corner.Bottom}));
    SendMouseMove(grid, handle.X, handle.Y);
    // Hovering over the handle alone switches the mode to msResize.
    EXPECT_EQ(grid->MouseSelectMode(), msResize);

    // Dragging the handle to (3,4) stretches {1,1,2,2} to {1,1,3,4}. Each event fires once with
    // the old and new rectangles.
    Drag(handle, {Centre(3, 3), Centre(3, 4)});
    const TGridRect before{1, 1, 2, 2}, after{1, 1, 3, 4};
    EXPECT_EQ(grid->Selection(), after);
    const std::vector<std::pair<TGridRect, TGridRect>> reported = {{before, after}};
    EXPECT_EQ(resize, reported);
    EXPECT_EQ(resized, reported);

    // A press beside the handle starts a new selection and reports no resize.
    Drag(Centre(2, 2), {Centre(2, 3)});
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 3}));
    // Still one report: the drag from beside the handle made a new selection.
    EXPECT_EQ(resize.size(), 1u);
}

// An editing grid whose current cell may not be edited has switched editing off: stretching
// the selection from that cell's handle fills the new cells from the old selection, as a
// paste into them would.
TEST_F(ExtGridMouseTest, StretchingTheSelectionFromAReadOnlyCellOfAnEditingGridFillsIt)
{
    grid->SelectionResizer = grid->SelectionRectangle = true;
    grid->Navigation()->AllowSmartClipboard = true;
    const struct {
        const char* Name;
        bool Editing;
        std::vector<std::string> Source;
        std::vector<std::string> After; // column 2, rows 2 to 5
    } cases[] = {
        {"one cell repeats", true, {"7"}, {"7", "7", "7", "7"}},
        {"two numbers continue as a series", true, {"1", "3"}, {"1", "3", "5", "7"}},
        {"a grid that does not edit only stretches", false, {"7"}, {"7", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Editing is off while clearing and selecting, then put back for the editing cases.
        grid->SetOptions(grid->Options() - TGridOptions{goEditing} + TGridOptions{goRangeSelect});
        grid->ClearRect(1, 1, 4, 5);
        grid->SetSelection({1, 1, 1, 1});
        if (c.Editing) grid->SetOptions(grid->Options() + TGridOptions{goEditing});
        grid->SetReadOnly(2, 2, true);
        for (size_t i = 0; i < c.Source.size(); ++i)
            grid->SetCells(2, 2 + static_cast<int>(i), c.Source[i]);
        // The user selects the source from the read-only cell down.
        const TPoint first = Centre(2, 2);
        SendClick(grid, first.X, first.Y);
        // Clicking the read-only current cell removes goEditing from the options.
        EXPECT_FALSE(grid->Options().Contains(goEditing));
        if (c.Source.size() > 1) {
            const TPoint last = Centre(2, 1 + static_cast<int>(c.Source.size()));
            SendClick(grid, last.X, last.Y, mbLeft, {ssShift});
        }
        const TRect corner = grid->CellRect(2, 1 + static_cast<int>(c.Source.size()));
        const TPoint handle{corner.Right - 3, corner.Bottom - 3};
        // The hover switches to resize mode before the press, as a user's pointer would.
        SendMouseMove(grid, handle.X, handle.Y);
        ScreenMouse(smPress, grid->ClientToScreen(handle));
        // The clipboard holds the cells joined by CRLF, with a trailing CRLF only when there is
        // more than one.
        std::string copied = c.Source.front();
        for (size_t i = 1; i < c.Source.size(); ++i)
            copied += "\r\n" + c.Source[i];
        if (c.Source.size() > 1) copied += "\r\n";
        EXPECT_EQ(Clipboard()->AsText(), copied) << "the press copies the selection";
        const TPoint end = Centre(2, 5);
        ScreenMouse(smMove, grid->ClientToScreen(end));
        ScreenMouse(smRelease, grid->ClientToScreen(end));
        // The selection reaches row 5. One cell repeats, 1 and 3 continue in steps of 2 to 5 and
        // 7, and a grid that does not edit only stretches.
        EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 5}));
        const std::vector<std::string> after{grid->Cells(2, 2), grid->Cells(2, 3), grid->Cells(2, 4), grid->Cells(2, 5)};
        EXPECT_EQ(after, c.After);
        grid->SetReadOnly(2, 2, false);
    }
}

TEST_F(ExtGridMouseTest, UnsetBalloonDelaysFollowTheApplicationsHintPauses)
{
    // The application's pauses are put back for the tests after this one.
    struct TKeptPauses {
        // Saved on construction and restored when the test returns, so other tests see the
        // original pauses.
        int Pause = Application->HintPause(), HidePause = Application->HintHidePause();
        ~TKeptPauses()
        {
            Application->SetHintPause(Pause);
            Application->SetHintHidePause(HidePause);
        }
    } kept;
    Application->SetHintPause(400);
    Application->SetHintHidePause(3000);
    TBalloonSettings& settings = *grid->Balloon();
    // With no delays set, the initial delay is HintPause (400), reshow is a fifth of the initial
    // delay (80, and 20 once it is 100), and auto-hide is HintHidePause.
    EXPECT_EQ(grid->BalloonInitialDelay(), 400);
    EXPECT_EQ(grid->BalloonReshowDelay(), 80);
    EXPECT_EQ(grid->BalloonAutoHideDelay(), 3000);
    settings.InitialDelay = 100;
    EXPECT_EQ(grid->BalloonReshowDelay(), 20);
    settings.ReshowDelay = 5;
    settings.AutoHideDelay = 900;
    // Values set in the settings override those derived from the application.
    EXPECT_EQ(grid->BalloonReshowDelay(), 5);
    EXPECT_EQ(grid->BalloonAutoHideDelay(), 900);
}

TEST_F(ExtGridMouseTest, ATextTooBigForItsCellShowsWholeInItsHint)
{
    grid->HintShowLargeText = true;
    grid->SetCells(1, 2, "a text far too long for a column of a hundred pixels");
    grid->SetCells(1, 3, "<B>bold</B> and a text far too long for a column of a hundred pixels");
    grid->SetCells(1, 4, "short");
    const TRect r = grid->CellRect(1, 2);
    const auto hintAt = [&](int ARow, std::string& Text) {
        THintInfo info;
        info.CursorPos = {r.Left + 10, grid->CellRect(1, ARow).Top + 5};
        Text.clear();
        // PrepareCellHint fills the text and a screen HintPos, converted here back to client
        // points.
        grid->PrepareCellHint(Text, info);
        return grid->ScreenToClient(info.HintPos);
    };
    std::string text;
    // A text too long for its cell shows whole, with the hint laid over the cell from its top-left
    // corner.
    EXPECT_EQ(hintAt(2, text), (TPoint{r.Left, r.Top}));
    EXPECT_EQ(text, "a text far too long for a column of a hundred pixels");
    hintAt(3, text);
    // Tags are stripped from the hint unless HTMLHint is set.
    EXPECT_EQ(text, "bold and a text far too long for a column of a hundred pixels");
    grid->HTMLHint = true;
    hintAt(3, text);
    EXPECT_EQ(text, grid->Cells(1, 3));
    // Text that fits gives no hint, placed at the cursor's x and 6 pixels below the cell.
    EXPECT_EQ(hintAt(4, text), (TPoint{r.Left + 10, grid->CellRect(1, 4).Bottom + 6}));
    EXPECT_EQ(text, "");

    // hpCursor places even the long text below the cell at the cursor's x.
    grid->HintShowLargeTextPos = hpCursor;
    EXPECT_EQ(hintAt(2, text), (TPoint{r.Left + 10, r.Bottom + 6}));
    EXPECT_EQ(text, grid->Cells(1, 2));
}

TEST_F(ExtGridMouseTest, AnInCellButtonIsRepaintedWhenThePointerComesOntoItAndGoes)
{
    // A 30 by 16 button at the top-left of cell (2,2).
    grid->AddButton(2, 2, 30, 16, "b", haLeft, vaTop);
    TBitmap shot(grid->Width(), grid->Height());
    grid->PaintTo(shot.Canvas(), 0, 0);
    const TRect button = grid->GetCellButtonRect(2, 2);
    ASSERT_GT(button.Width(), 0);
    const struct {
        TPoint At;
        std::vector<std::pair<int, int>> Repainted;
    } steps[] = {
        {{button.Left + 3, button.Top + 3}, {{2, 2}}},
        {{button.Left + 6, button.Top + 3}, {}},
        {{button.Right + 5, button.Top + 3}, {{2, 2}}},
        {{button.Left + 3, button.Top + 3}, {{2, 2}}},
    };
    for (const auto& step : steps) {
        grid->Repainted.clear();
        SendMouseMove(grid, step.At.X, step.At.Y);
        EXPECT_EQ(grid->Repainted, step.Repainted) << step.At.X << "," << step.At.Y;
    }
    grid->Repainted.clear();
    grid->Perform(CM_MOUSELEAVE);
    // The pointer leaving the grid repaints the cell whose button was hovered.
    EXPECT_EQ(grid->Repainted, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(ExtGridMouseTest, AHoveredHeaderIsRepaintedWhenThePointerComesAndGoes)
{
    // Every fixed cell reacts to hovering.
    grid->SetHoverFixedCells(hfAll);
    const struct {
        TPoint At;
        std::vector<std::pair<int, int>> Repainted;
    } steps[] = {
        {Centre(1, 0), {{1, 0}}},
        {{Centre(1, 0).X + 5, Centre(1, 0).Y}, {}},
        {Centre(2, 0), {{1, 0}, {2, 0}}},
        {Centre(2, 3), {{2, 0}}},
    };
    for (const auto& step : steps) {
        grid->Repainted.clear();
        SendMouseMove(grid, step.At.X, step.At.Y);
        EXPECT_EQ(grid->Repainted, step.Repainted) << step.At.X << "," << step.At.Y;
    }
    // Hovering row header (0,2) makes it the cell that repaints when the pointer leaves the grid.
    SendMouseMove(grid, Centre(0, 2).X, Centre(0, 2).Y);
    grid->Repainted.clear();
    grid->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(grid->Repainted, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(ExtGridMouseTest, ADragOverTheRowHeadersSelectsWholeRows)
{
    grid->MouseActions()->RowSelect = true;
    SendMouseMove(grid, Centre(0, 2).X, Centre(0, 2).Y);
    ASSERT_EQ(grid->MouseSelectMode(), msRow);
    Drag(Centre(0, 2), {Centre(0, 3), Centre(0, 4)});
    // Dragging over row headers 2 to 4 selects those rows across columns 1 to 4, and the mode
    // returns to msNormal afterwards.
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 4, 4}));
    EXPECT_EQ(grid->MouseSelectMode(), msNormal);
}

TEST_F(ExtGridMouseTest, AFixedColumnSizesFromItsBorderWhenAllowed)
{
    grid->MouseActions()->SizeFixedCol = true;
    std::vector<int> ended;
    grid->OnEndColumnSize = [&](TObject*, int ACol) { ended.push_back(ACol); };
    // The last pixel of fixed column 0 is its border. Column 0 starts at x 0, so releasing at x 80
    // makes it 80 wide.
    const int border = grid->ColWidths(0) - 1;
    const int y = Centre(0, 2).Y;
    SendMouseMove(grid, border, y);
    Drag({border, y}, {{border + 8, y}, {80, y}});
    EXPECT_EQ(grid->ColWidths(0), 80);
    // OnEndColumnSize fires once for column 0, and no click is reported.
    EXPECT_EQ(ended, std::vector<int>{0});
    EXPECT_TRUE(clicked.empty());
}

// A link in a cell text is opened by the desktop only when it is a web or mail address and
// the user agreed; a cell reference moves inside the grid.
TEST_F(ExtGridMouseTest, APressedLinkOpensOnlyWebAndMailAddressesAfterAConfirmation)
{
    const struct {
        const char* Href;
        int Answer;
        bool Asked;
        bool Opened;
    } cases[] = {
        {"https://example.com/x", mrYes, true, true},
        {"http://example.com", mrNo, true, false},
        {"mailto:a@example.com", mrYes, true, true},
        {"file:///bin/sh", mrYes, false, false},
        {"calc.exe", mrYes, false, false},
        {"javascript:alert(1)", mrYes, false, false},
    };
    for (const auto& c : cases) {
        TFakeDialogs dialogs;
        dialogs.AnswerMessage(c.Answer);
        std::vector<std::string> opened;
        // The recorder replaces the desktop opener, and it is removed after the click.
        SetShellOpener([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        grid->SetCells(2, 2, std::string("<a href=\"") + c.Href + "\">link</a>");
        const TRect r = grid->CellRect(2, 2);
        // Six pixels into the cell lands on the link text.
        SendClick(grid, r.Left + 6, r.Top + 6);
        SetShellOpener(nullptr);
        EXPECT_EQ(dialogs.Messages().size(), c.Asked ? 1u : 0u) << c.Href;
        EXPECT_EQ(opened, c.Opened ? std::vector<std::string>{c.Href} : std::vector<std::string>{}) << c.Href;
    }
}

TEST_F(ExtGridMouseTest, ThePointerEntersAndLeavesLinks)
{
    grid->SetCells(1, 1, "<a href=\"a\">aaaa</a>");
    grid->SetCells(1, 2, "<a href=\"b\">bbbb</a>");
    grid->SetCells(1, 3, "plain");
    std::vector<std::string> events;
    grid->OnAnchorEnter = [&](TObject*, int, int, const std::string& A) { events.push_back("enter " + A); };
    grid->OnAnchorExit = [&](TObject*, int, int, const std::string& A) { events.push_back("exit " + A); };
    const auto onText = [this](int ARow, int Dx) {
        const TRect r = grid->CellRect(1, ARow);
        return TPoint{r.Left + 6 + Dx, r.Top + 6};
    };
    const struct {
        TPoint At;
        std::vector<std::string> Events;
    } steps[] = {
        {onText(1, 0), {"enter a"}}, {onText(1, 3), {}},          {onText(2, 0), {"enter b"}},
        {onText(3, 0), {"exit b"}},  {onText(1, 0), {"enter a"}},
    };
    for (const auto& step : steps) {
        events.clear();
        SendMouseMove(grid, step.At.X, step.At.Y);
        EXPECT_EQ(events, step.Events) << step.At.X << "," << step.At.Y;
    }
}

TEST_F(ExtGridMouseTest, WithAnchorHintALinkShowsItsTitleBesideThePointer)
{
    grid->AnchorHint = true;
    grid->SetCells(1, 1, "<a href=\"http://a.example\" title=\"Open A\">aaaa</a>");
    grid->SetCells(1, 2, "<a href=\"http://b.example\">bbbb</a>");
    grid->SetCells(1, 3, "<a href=\"http://c.example\">cccc</a>");
    grid->SetCells(1, 4, "no link here");
    grid->OnAnchorHint = [](TObject*, int ARow, int ACol, std::string& Anchor) {
        if (ARow == 3) Anchor = "title " + std::to_string(ACol) + "," + std::to_string(ARow);
    };
    const struct {
        int Row;
        std::string Hint;
        bool BesidePointer;
    } cases[] = {
        {1, "Open A", true},
        {2, "http://b.example", true},
        {3, "title 1,3", true},
        {4, "", false},
    };
    for (const auto& c : cases) {
        const TRect r = grid->CellRect(1, c.Row);
        THintInfo info;
        info.CursorPos = {r.Left + 6, r.Top + 6};
        std::string hint;
        grid->PrepareCellHint(hint, info);
        EXPECT_EQ(hint, c.Hint) << "row " << c.Row;
        // Beside the pointer means 8 pixels right of and 16 above the cursor point; otherwise the
        // hint sits at the cursor's x, 6 pixels below the cell.
        const TPoint expected = c.BesidePointer ? TPoint{r.Left + 14, r.Top - 10} : TPoint{r.Left + 6, r.Bottom + 6};
        EXPECT_EQ(grid->ScreenToClient(info.HintPos), expected) << "row " << c.Row;
    }

    // Without AnchorHint a link gives no hint of its own.
    grid->AnchorHint = false;
    const TRect r = grid->CellRect(1, 1);
    THintInfo info;
    info.CursorPos = {r.Left + 6, r.Top + 6};
    std::string hint;
    grid->PrepareCellHint(hint, info);
    EXPECT_EQ(hint, "");
}

TEST_F(ExtGridMouseTest, ACellLinkMovesTheFocusToItsCell)
{
    grid->SetCells(1, 1, "<a href=\"cell://R4C3\">go</a>");
    const TRect r = grid->CellRect(1, 1);
    // The link's target names row 4, column 3, and the click moves the current cell there.
    SendClick(grid, r.Left + 6, r.Top + 6);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 4);
}

} // namespace
