/*
 * Drives drag and drop between two grids on one form, and into one grid from built foreign data.
 * DragBlock selects a block, sets target and point in the TDropOnPoint member and plays press,
 * move and release through ScreenMouse; the drop then happens on dropOn at dropAt with the keys in
 * keys, and midDrag runs while the drag is under way. Other tests skip the mouse and call a
 * TGridDropTarget's DragEnter, DragOver and Drop in that order, or start a column drag with
 * BeginColumnDragDrop. Results are read with Row, which skips the fixed column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../DropOnPoint.h"
#include "../../GridOnForm.h"
#include "grid/control/dragging/GridDropTarget.h"
#include "grid/control/dragging/HeaderDragButton.h"
#include "grid/control/dragging/NoActiveForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/dragdrop/OleDragDrop.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Classes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/ScreenInput.h"
#include "platform/ui/StdCtrls.h"
#include "support/TestFiles.h"
#include "../../ForeignData.h"

namespace {

using namespace std::string_literals;

// Two grids of five columns and six rows (one fixed row and column) side by side, both
// sources and targets of drags that paste what they take. The drag loop carries a drag to the point set, as the
// desktop would: enter, one move, then the release with the keys given.
class GridDropTest : public testing::Test {
protected:
    void SetUp() override
    {
        // 900 pixels hold the two 400-wide grids placed at 0 and 450.
        form.SetClientSize(900, 300);
        left = MakeGrid(0);
        right = MakeGrid(450);
        // The form is shown before any drag so the screen points computed from the grids land on
        // them.
        form.Show();
    }

    TExtStringGrid* MakeGrid(int Left)
    {
        // The form owns both grids, so DestroyComponents followed by SetUp rebuilds them fresh.
        auto* grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        grid->SetBounds(Left, 0, 400, 280);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect});
        // Each grid is both a drag source and a drop target.
        grid->DragDropSettings()->OleDropSource = true;
        grid->DragDropSettings()->SetOleDropTarget(true);
        // A drop pastes; a grid that drags its cells cannot be editing, so it pastes always.
        grid->Navigation()->AllowClipboardAlways = true;
        return grid;
    }
    static TPoint Centre(TExtStringGrid* Grid, int ACol, int ARow)
    {
        const TRect r = Grid->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Selects Block of From and drags it from its top-left cell onto Onto at the point At.
    void DragBlock(TExtStringGrid* From, const TGridRect& Block, TExtStringGrid* Onto, TPoint At)
    {
        From->SetSelection(Block);
        dropOn = Onto;
        dropAt = At;
        // The press is at the centre of the block's top-left cell; the release point does not
        // decide the drop, which goes to dropAt on dropOn.
        const TPoint press = From->ClientToScreen(Centre(From, Block.Left, Block.Top));
        ScreenMouse(smPress, press);
        ScreenMouse(smMove, {press.X + 6, press.Y + 6});
        ScreenMouse(smRelease, {press.X + 6, press.Y + 6});
    }
    static void Fill(TExtStringGrid* Grid, const std::vector<std::vector<std::string>>& Rows, int ACol, int ARow)
    {
        for (size_t r = 0; r < Rows.size(); ++r)
            for (size_t c = 0; c < Rows[r].size(); ++c)
                Grid->SetCells(ACol + static_cast<int>(c), ARow + static_cast<int>(r), Rows[r][c]);
    }
    static std::vector<std::string> Row(TExtStringGrid* Grid, int ARow)
    {
        std::vector<std::string> texts;
        // Column 0 is fixed, so a five-column grid gives four texts, index 0 being column 1.
        for (int c = 1; c < Grid->ColCount(); ++c)
            texts.push_back(Grid->Cells(c, ARow));
        return texts;
    }

    TForm form{nullptr};
    TExtStringGrid* left = nullptr;
    TExtStringGrid* right = nullptr;
    TDropOnPoint drop;
    // These references alias the drop helper's fields so each test sets them by name.
    TWinControl*& dropOn = drop.On;
    TPoint& dropAt = drop.At;
    DWORD& keys = drop.Keys;
    std::function<void()>& midDrag = drop.MidDrag;
};

TEST_F(GridDropTest, ACopyToAnotherGridPastesAndSelectsTheBlockAndKeepsTheSource)
{
    Fill(left, {{"a", "b"}, {"c", "d"}}, 1, 1);
    std::vector<TGridRect> dropped;
    right->OnOleDropped = [&](TObject*, const TGridRect& R) { dropped.push_back(R); };
    // With the Control key the drop copies, so the source keeps its cells.
    keys = MK_CONTROL;
    DragBlock(left, {1, 1, 2, 2}, right, Centre(right, 2, 3));
    // The 2 x 2 block lands with its top-left on (2, 3), filling columns 2 and 3 of rows 3 and 4.
    EXPECT_EQ(Row(right, 3), (std::vector<std::string>{"", "a", "b", ""}));
    EXPECT_EQ(Row(right, 4), (std::vector<std::string>{"", "c", "d", ""}));
    EXPECT_EQ(right->Selection(), (TGridRect{2, 3, 3, 4}));
    // OnOleDropped fires once, with the pasted block.
    EXPECT_EQ(dropped, std::vector<TGridRect>{(TGridRect{2, 3, 3, 4})});
    EXPECT_EQ(Row(left, 1), (std::vector<std::string>{"a", "b", "", ""}));
}

// The text travels as the desktop's wide text and comes out as it went in: accents, a
// character beyond 16 bits (a pair of units), a tab and an empty cell.
TEST_F(GridDropTest, TextsBeyondAsciiArriveAsTheyLeft)
{
    const std::vector<std::vector<std::string>> texts{{"caf\xC3\xA9", "\xF0\x9F\x98\x80 smile"},
                                                      {"", "\xE2\x82\xAC 5"}};
    Fill(left, texts, 1, 1);
    keys = MK_CONTROL;
    DragBlock(left, {1, 1, 2, 2}, right, Centre(right, 1, 3));
    EXPECT_EQ(Row(right, 3), (std::vector<std::string>{texts[0][0], texts[0][1], "", ""}));
    EXPECT_EQ(Row(right, 4), (std::vector<std::string>{texts[1][0], texts[1][1], "", ""}));
}

TEST_F(GridDropTest, CellsTravelInTheGridsOwnFormatWhereItLetsThemOut)
{
    Fill(left, {{"a", "b"}}, 1, 1);
    left->SetColors(2, 1, clRed);
    left->Navigation()->AllowFmtClipboard = true;
    int droppedCalls = 0;
    right->OnOleDropped = [&](TObject*, const TGridRect&) { ++droppedCalls; };
    keys = MK_CONTROL;
    // Dropped at column 2, source column 2 lands in column 3, with its red colour.
    DragBlock(left, {1, 1, 2, 1}, right, Centre(right, 2, 4));
    EXPECT_EQ(Row(right, 4), (std::vector<std::string>{"", "a", "b", ""}));
    EXPECT_EQ(right->Colors(3, 4), clRed) << "the cells' properties come along";
    EXPECT_EQ(droppedCalls, 1);
}

TEST_F(GridDropTest, TheDraggedCellsFloatBesideThePointerUntilTheDragEnds)
{
    Fill(left, {{"a", "b"}}, 1, 1);
    std::vector<std::string> seen;
    midDrag = [&] {
        TNoActiveForm* form = left->MoveForm();
        ASSERT_NE(form, nullptr);
        const TPoint pointer = Mouse->CursorPos();
        EXPECT_TRUE(form->Visible());
        // The floating picture sits 4 pixels right of and below the pointer.
        EXPECT_EQ(form->ScreenPos(), (TPoint{pointer.X + 4, pointer.Y + 4}));
        // Its width is the two dragged columns plus one pixel.
        EXPECT_EQ(form->Picture().Width(), left->ColWidths(1) + left->ColWidths(2) + 1) << "with the line at its right";
        seen.push_back("cells");
    };
    keys = MK_CONTROL;
    DragBlock(left, {1, 1, 2, 1}, right, Centre(right, 1, 1));
    EXPECT_EQ(seen, std::vector<std::string>{"cells"});
    // The floating form is gone once the drag ends.
    EXPECT_EQ(left->MoveForm(), nullptr);

    // Without the cells, a column drag carries its header; the drop puts it away.
    left->DragDropSettings()->ShowCells = false;
    left->DragDropSettings()->OleColumnDragDrop = true;
    left->DragDropSettings()->OleColumnReorder = true;
    left->EnhRowColMove = false;
    left->SetCells(2, 0, "Header");
    midDrag = [&] {
        EXPECT_EQ(left->MoveForm(), nullptr);
        ASSERT_NE(left->MoveButton(), nullptr);
        EXPECT_TRUE(left->MoveButton()->Visible());
        EXPECT_EQ(left->MoveButton()->DragCaption(), "Header");
        // The header button's bottom edge is on the pointer's row.
        EXPECT_EQ(left->MoveButton()->Top() + left->MoveButton()->Height(), Mouse->CursorPos().Y);
        seen.push_back("header");
    };
    dropOn = left;
    dropAt = Centre(left, 4, 0);
    const TPoint press = left->ClientToScreen(Centre(left, 2, 0));
    ScreenMouse(smPress, press);
    ScreenMouse(smMove, {press.X + 6, press.Y});
    ScreenMouse(smRelease, {press.X + 6, press.Y});
    EXPECT_EQ(seen.back(), "header");
    EXPECT_FALSE(left->MoveButton()->Visible());
    // The header dropped at display column 4 is found through that column's real index.
    EXPECT_EQ(left->Cells(left->RealColIndex(4), 0), "Header");
}

TEST_F(GridDropTest, AMoveWithinTheGridEmptiesWhereTheCellsCameFrom)
{
    Fill(left, {{"a", "b"}}, 1, 1);
    // Keys stay 0, so this is a move: the source cells empty and a, b land in columns 3 and 4.
    DragBlock(left, {1, 1, 2, 1}, left, Centre(left, 3, 4));
    EXPECT_EQ(Row(left, 1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Row(left, 4), (std::vector<std::string>{"", "", "a", "b"}));
}

TEST_F(GridDropTest, InsertedRowsTakeTheDropAndAMoveStillEmptiesItsOwnCells)
{
    // Three lines of two fields dropped on (2, 5) go into three new rows 5 to 7.
    Fill(left, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, 1, 1);
    Fill(right, {{"keep"}}, 1, 5);
    right->DragDropSettings()->OleInsertRows = true;
    keys = MK_CONTROL;
    DragBlock(left, {1, 1, 2, 3}, right, Centre(right, 2, 5));
    // Three rows opened at row 5 take the grid from 6 to 9 rows and push "keep" from row 5 to row
    // 8.
    EXPECT_EQ(right->RowCount(), 9);
    EXPECT_EQ(Row(right, 5), (std::vector<std::string>{"", "1", "2", ""}));
    EXPECT_EQ(Row(right, 7), (std::vector<std::string>{"", "5", "6", ""}));
    EXPECT_EQ(Row(right, 8), (std::vector<std::string>{"keep", "", "", ""}));
    EXPECT_EQ(right->Selection(), (TGridRect{2, 5, 3, 7}));

    // Moving row 4 up to row 2 of the same grid: the source row went down with the insert,
    // and it is that row which empties, not the one now standing where it was.
    Fill(left, {{"x", "y"}, {"under", ""}}, 1, 4);
    left->DragDropSettings()->OleInsertRows = true;
    keys = 0;
    DragBlock(left, {1, 4, 2, 4}, left, Centre(left, 1, 2));
    // Left was not changed by the copy above; one row opened at 2 makes 7 rows, moving the source
    // row from 4 to 5 and "under" from 5 to 6.
    EXPECT_EQ(left->RowCount(), 7);
    EXPECT_EQ(Row(left, 2), (std::vector<std::string>{"x", "y", "", ""}));
    EXPECT_EQ(Row(left, 5), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Row(left, 6), (std::vector<std::string>{"under", "", "", ""}));
}

// A grid that takes no paste (it does not edit, and its clipboard does not write always)
// refuses a dropped text whole: it opens no row for it, and a move leaves the dragged cells
// in their grid. Before, the target opened an empty row and the move emptied the source.
TEST_F(GridDropTest, AGridThatTakesNoPasteRefusesTheDropAndAMoveKeepsItsCells)
{
    for (const bool insert : {false, true})
        for (const DWORD how : {DWORD(0), DWORD(MK_CONTROL)}) {
            // Each of the four cases rebuilds the form so no case sees what an earlier one did.
            SCOPED_TRACE(std::string(insert ? "rows opened" : "cells written over") + (how ? ", a copy" : ", a move"));
            form.DestroyComponents();
            SetUp();
            Fill(left, {{"n1", "91"}}, 1, 1);
            Fill(right, {{"t1", "1"}, {"t2", "2"}}, 1, 1);
            right->Navigation()->AllowClipboardAlways = false;
            right->DragDropSettings()->OleInsertRows = insert;
            // With row removal on, a move that went through would take the source row away; the
            // row count staying 6 shows it did not.
            left->DragDropSettings()->OleRemoveRows = true;
            keys = how;
            DragBlock(left, {1, 1, 2, 1}, right, Centre(right, 1, 2));
            EXPECT_EQ(right->RowCount(), 6);
            EXPECT_EQ(Row(right, 1), (std::vector<std::string>{"t1", "1", "", ""}));
            EXPECT_EQ(Row(right, 2), (std::vector<std::string>{"t2", "2", "", ""}));
            EXPECT_EQ(left->RowCount(), 6);
            EXPECT_EQ(Row(left, 1), (std::vector<std::string>{"n1", "91", "", ""}));
        }
}

TEST_F(GridDropTest, ADropBelowTheLastRowAppendsWholeRows)
{
    Fill(left, {{"p", "q"}}, 2, 1);
    right->DragDropSettings()->OleEntireRows = true;
    right->DragDropSettings()->OleAppendRows = true;
    Fill(right, {{"last"}}, 1, 5);
    keys = MK_CONTROL;
    const TRect last = right->CellRect(1, 5);
    // The point lies 20 pixels below the last row, which appends row 6; with entire rows the cells
    // start at column 1, not under the pointer.
    DragBlock(left, {2, 1, 3, 1}, right, {last.Left + 5, last.Bottom + 20});
    EXPECT_EQ(right->RowCount(), 7);
    EXPECT_EQ(Row(right, 5), (std::vector<std::string>{"last", "", "", ""}));
    EXPECT_EQ(Row(right, 6), (std::vector<std::string>{"p", "q", "", ""}));
}

TEST_F(GridDropTest, AFixedRowRefusesTheDropUnlessItIsTheGridsOnlyRow)
{
    Fill(left, {{"a"}}, 1, 1);
    bool asked = false;
    // The handler is asked for row 0 and receives Allow already false.
    right->OnOleDragOver = [&](TObject*, int ARow, int, bool& Allow) {
        asked = true;
        EXPECT_EQ(ARow, 0);
        EXPECT_FALSE(Allow);
    };
    // keys is 0 here, so this is a refused move.
    DragBlock(left, {1, 1, 1, 1}, right, Centre(right, 2, 0));
    EXPECT_TRUE(asked);
    EXPECT_EQ(right->Cells(2, 0), "");
    EXPECT_EQ(left->Cells(1, 1), "a") << "a refused move leaves the source";

    right->OnOleDragOver = nullptr;
    right->FixedRowAlways = true;
    // With FixedRowAlways the grid keeps a single, fixed row; a drop on it opens row 1 for the
    // text.
    right->SetRowCount(1);
    ASSERT_EQ(right->RowCount(), 1);
    right->DragDropSettings()->OleInsertRows = true;
    keys = MK_CONTROL;
    DragBlock(left, {1, 1, 1, 1}, right, Centre(right, 2, 0));
    EXPECT_EQ(right->Cells(2, 1), "a");
}

TEST_F(GridDropTest, AHeaderDragMovesTheColumnWhereColumnsReorder)
{
    Fill(left, {{"h1", "h2", "h3"}}, 1, 0);
    left->EnhRowColMove = false;
    left->DragDropSettings()->OleColumnDragDrop = true;
    std::vector<int> droppedCols;
    // ACol * 10 + Col packs both numbers, so 31 means a drop at column 3 of column 1.
    left->OnOleDropCol = [&](TObject*, int, int ACol, int Col) { droppedCols.push_back(ACol * 10 + Col); };
    // Refused on entry while the grid does not reorder its columns.
    dropOn = left;
    dropAt = Centre(left, 3, 0);
    const TPoint press = left->ClientToScreen(Centre(left, 1, 0));
    const auto drag = [&] {
        ScreenMouse(smPress, press);
        ScreenMouse(smMove, {press.X + 6, press.Y});
        ScreenMouse(smRelease, {press.X + 6, press.Y});
    };
    drag();
    // Before reordering is switched on the drag changes nothing.
    EXPECT_EQ(Row(left, 0), (std::vector<std::string>{"h1", "h2", "h3", ""}));
    left->DragDropSettings()->OleColumnReorder = true;
    drag();
    // Column 1's header moves behind h3, and the callback fires only for this drag.
    EXPECT_EQ(Row(left, 0), (std::vector<std::string>{"h2", "h3", "h1", ""}));
    EXPECT_EQ(droppedCols, std::vector<int>{31});
}

// Dropped files, with 8-bit names.
TForeignData DroppedFiles(const std::vector<std::string>& Names)
{
    // The header goes first, then each name with a closing null, then one more null ending the
    // list.
    std::string bytes = "\x14\0\0\0"s + std::string(16, '\0');
    for (const std::string& name : Names)
        bytes += name + '\0';
    return TForeignData({{CF_HDROP, bytes + '\0'}});
}

TEST_F(GridDropTest, HoveringMarksTheDropAndScrollsSidewaysOnceATick)
{
    TForeignData text({{CF_TEXT, "x\0"s}});
    TGridDropTarget target(right);
    DWORD effect = DROPEFFECT_COPY;
    // Only text is offered here, so the drop target sees a plain text drag.
    target.DragEnter(&text, 0, right->ClientToScreen(Centre(right, 2, 2)), effect);
    const auto hover = [&](TPoint ClientPt) {
        DWORD granted = DROPEFFECT_COPY;
        target.DragOver(0, right->ClientToScreen(ClientPt), granted);
        return granted;
    };
    EXPECT_EQ(hover(Centre(right, 2, 2)), DROPEFFECT_COPY);
    const TRect cell = right->CellRect(2, 2);
    EXPECT_TRUE(right->MoveMarkers().Showing());
    // The marker's left arrow stands 10 pixels left of the hovered cell's top-left corner.
    EXPECT_EQ(right->MoveMarkers().LeftArrowPos(), (TPoint{cell.Left - 10, cell.Top}));
    // The fixed row takes no drop and hides the markers.
    EXPECT_EQ(hover(Centre(right, 2, 0)), DROPEFFECT_NONE);
    EXPECT_FALSE(right->MoveMarkers().Showing());

    right->SetColCount(30);
    const TPoint edge{right->ClientWidth() - 2, Centre(right, 1, 2).Y};
    // This local left shadows the fixture's grid of that name.
    const int left = right->LeftCol();
    // An odd tick count is made even first, so the three hovers below fall in one tick and scroll
    // just one column; after one more timer message a hover scrolls again.
    if (right->TimerTicks() % 2 != 0) right->Perform(WM_TIMER, TExtStringGrid::GridTimerID);
    hover(edge);
    hover(edge);
    hover(edge);
    EXPECT_EQ(right->LeftCol(), left + 1);
    right->Perform(WM_TIMER, TExtStringGrid::GridTimerID);
    hover(edge);
    EXPECT_EQ(right->LeftCol(), left + 2);
    target.DragLeave();
}

TEST_F(GridDropTest, AnAnnouncedHiddenColumnComesBackWhereItIsDropped)
{
    Fill(right, {{"h1", "h2", "h3", "h4"}}, 1, 0);
    right->HideColumn(3);
    TListBox list(&form);
    list.SetParent(&form);
    list.Items()->Add("h3");
    list.Items()->Add("other");
    std::vector<int> dropped;
    right->OnOleDropCol = [&](TObject*, int ARow, int ACol, int Col) { dropped = {ARow, ACol, Col}; };
    // Column 3 is hidden and announced from the list box as the column to come back.
    right->OleColumnDragStart(3, 0, &list);
    dropOn = right;
    dropAt = Centre(right, 1, 0);
    DWORD effect = DROPEFFECT_NONE;
    EXPECT_EQ(BeginColumnDragDrop(std::make_shared<TESGDropSource>(), 3, DROPEFFECT_MOVE, effect), DRAGDROP_S_DROP);
    // Dropped on column 1, the hidden h3 shows again in front of h1.
    EXPECT_EQ(Row(right, 0), (std::vector<std::string>{"h3", "h1", "h2", "h4"}));
    // The list gives up the entry for the column that came back.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items()->Strings(0), "other");
    // The callback gets row 0, the drop column 1 and the column 3 that was dragged.
    EXPECT_EQ(dropped, (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(right->OleColumnPending());

    // Nothing pending and no reordering: a column is refused on entry.
    EXPECT_EQ(BeginColumnDragDrop(std::make_shared<TESGDropSource>(), 2, DROPEFFECT_MOVE, effect),
              DRAGDROP_S_CANCEL);
    EXPECT_EQ(Row(right, 0), (std::vector<std::string>{"h3", "h1", "h2", "h4"}));
}

TEST_F(GridDropTest, RichTextAndUrlsBecomeTheWholeTextOfOneCell)
{
    RegisterDragDropFormats();
    const TDragDropFormatIds& ids = DragDropFormatIds();
    // The state read by DragDropActive is saved and put back at the end, so the switch used below
    // does not outlast the test.
    const bool rtfWas = DragDropActive();
    TGridDropTarget target(right);
    const auto drop = [&](TForeignData Data, TPoint Cell) {
        const TPoint at = right->ClientToScreen(Centre(right, Cell.X, Cell.Y));
        DWORD effect = DROPEFFECT_COPY;
        target.DragEnter(&Data, 0, at, effect);
        target.DragOver(0, at, effect);
        target.Drop(&Data, 0, at, effect);
    };
    std::vector<std::string> urls;
    right->OnOleDropURL = [&](TObject*, int, int, const std::string& URL, bool&) { urls.push_back(URL); };
    // Text offered with the URL format goes whole into one cell, and OnOleDropURL reports it.
    drop(TForeignData({{CF_TEXT, "http://example.org\0"s}, {ids.URL, ""}}), {2, 2});
    EXPECT_EQ(right->Cells(2, 2), "http://example.org");
    EXPECT_EQ(urls, std::vector<std::string>{"http://example.org"});

    // Rich text is plain text while the switch is off, and one cell's text while it is on.
    const std::vector<std::pair<TClipFormat, std::string>> rich = {{CF_TEXT, "plain\tnext\0"s},
                                                                   {ids.RTF, "{\\rtf1 x}\0"s}};
    right->DragDropSettings()->SetOleDropRTF(false);
    drop(TForeignData(rich), {1, 3});
    // With rich text off, the plain text is pasted and its tab splits it into two cells.
    EXPECT_EQ(Row(right, 3), (std::vector<std::string>{"plain", "next", "", ""}));
    right->DragDropSettings()->SetOleDropRTF(true);
    drop(TForeignData(rich), {1, 4});
    // With rich text on, the rich text itself becomes one cell's text.
    EXPECT_EQ(Row(right, 4), (std::vector<std::string>{"{\\rtf1 x}", "", "", ""}));
    SetDragDropActive(rtfWas);
}

TEST_F(GridDropTest, OneDroppedCsvFileLoadsAndNothingElseDoes)
{
    TempDir dir;
    const std::string csv = dir.File("data.CSV"), other = dir.File("notes.txt");
    WriteTestFile(csv, "x,y\r\n1,2\r\n");
    WriteTestFile(other, "x,y\r\n");
    Fill(right, {{"before"}}, 1, 1);
    std::vector<std::string> asked;
    right->OnOleDrop = [&](TObject*, int ARow, int ACol, const std::string& Data, bool&) {
        asked.push_back(std::to_string(ARow) + std::to_string(ACol) + Data);
    };
    TGridDropTarget target(right);
    const auto drop = [&](const std::vector<std::string>& Names) {
        TForeignData files = DroppedFiles(Names);
        const TPoint at = right->ClientToScreen(Centre(right, 1, 1));
        DWORD effect = DROPEFFECT_COPY;
        target.DragEnter(&files, 0, at, effect);
        EXPECT_EQ(effect, DROPEFFECT_COPY);
        target.DragOver(0, at, effect);
        target.Drop(&files, 0, at, effect);
    };
    // Two files at once are refused, as is a single file that is not CSV; neither reaches
    // OnOleDrop nor changes a cell.
    drop({csv, other});
    drop({other});
    EXPECT_EQ(right->Cells(1, 1), "before");
    EXPECT_TRUE(asked.empty());
    drop({csv});
    // A loaded file is reported with -1 for row and column and its full name, and the upper-case
    // extension is accepted.
    EXPECT_EQ(asked, std::vector<std::string>{"-1-1" + csv});
    // The file replaces the grid's cells starting at column 0 and row 0.
    EXPECT_EQ(right->Cells(0, 0), "x");
    EXPECT_EQ(right->Cells(1, 1), "2");

    // A workbook loads the same way.
    const std::string book = dir.File("book.xlsx");
    left->SetCells(1, 1, "from the book");
    left->SaveToXLS(book, true);
    asked.clear();
    drop({book});
    EXPECT_EQ(asked, std::vector<std::string>{"-1-1" + book});
    bool found = false;
    // The workbook's cell is searched for anywhere, since only its arrival is checked.
    for (int r = 0; r < right->RowCount(); ++r)
        for (int c = 0; c < right->ColCount(); ++c)
            found = found || right->Cells(c, r) == "from the book";
    EXPECT_TRUE(found);
}

} // namespace
