/*
 * Tests the grid drop-down by building a two-column list on a form and driving it with synthesized
 * keys, text, clicks, wheel and mouse moves. Each test checks what the user would see: the item
 * index and edit text, the popup grid's rows and filter level, the events passed on to handlers,
 * and the pixels the popup paints. Every test builds its own form, so no state carries from one
 * test to the next. Most tests open the popup with ShowDropDown before they reach it through
 * Form.Grid().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "grid/control/settings/BalloonSettings.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/DropDownStringGrid.h"
#include "grid/dropdown/ExtGridDropDown.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {
// A grid drop-down with items whose lookup texts begin with A, B and C, and a fourth item
// that has no text in the lookup column.
class TGridDropDownForm : public TForm {
public:
    // With ItemCount 0 the list gets the four fixed items; any other count gives that many items,
    // coded "0", "1" and so on and named "Item 0", "Item 1" and so on. LookupColumn 1 makes typing
    // and lookups match the Name column, the second line of each item.
    explicit TGridDropDownForm(TComponent* owner, int ItemCount = 0) : TForm(owner)
    {
        SetBounds(100, 100, 360, 300);
        List = new TCustomExtGridDropDown(this);
        List->SetParent(this);
        List->SetBounds(10, 10, 160, 21);
        List->Columns()->Add()->Header = "Code";
        List->Columns()->Add()->Header = "Name";
        List->LookupColumn = 1;
        if (ItemCount == 0) {
            Add({"1", "Alpha"});
            Add({"2", "Bravo"});
            Add({"3", "Charlie"});
            // Only one line is given, so this item's Name cell, the lookup column, stays empty.
            Add({"4"});
        }
        for (int I = 0; I < ItemCount; ++I)
            Add({std::to_string(I), "Item " + std::to_string(I)});
        // Runs after all items are added; a test that adds more items afterwards calls EndUpdate
        // again.
        List->EndUpdate();
        // Showing the form and focusing the list lets the key and text events the tests send,
        // which name no target, reach the drop-down's edit.
        Show();
        List->SetFocus();
    }
    // Each line becomes one column's text in order: the first goes to Code and the second to Name.
    void Add(std::initializer_list<const char*> Lines)
    {
        TDropDownItem* Item = List->Items()->Add();
        for (const char* Line : Lines)
            Item->Text().Add(Line);
    }
    // This overload takes the lines built with std::to_string for the numbered items.
    void Add(std::initializer_list<std::string> Lines)
    {
        TDropDownItem* Item = List->Items()->Add();
        for (const std::string& Line : Lines)
            Item->Text().Add(Line);
    }
    // The static_cast relies on GetGrid returning the drop-down's TDropDownStringGrid.
    TDropDownStringGrid& Grid() const { return *static_cast<TDropDownStringGrid*>(List->GetGrid()); }
    TCustomExtGridDropDown* List;
};
} // namespace

// Typing "b" completes to "Bravo". The typed letter stays unselected (SelStart 1) and the
// completed "ravo" is selected (SelLength 4), so the next letter replaces the completion.
TEST(GridDropDown, TypingLooksUpAndCompletesTheLookupColumn)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    SendText("b");
    EXPECT_EQ(List.Text(), "Bravo");
    EXPECT_EQ(List.SelStart(), 1);
    EXPECT_EQ(List.SelLength(), 4);
    EXPECT_EQ(List.ItemIndex(), 1);
    SendText("x");
    EXPECT_EQ(List.Text(), "Bx") << "a letter no lookup text continues leaves the typed letters";
}

// In the pick-only style each letter starts a new search instead of extending "b" to "bc", so "c"
// lands on Charlie.
TEST(GridDropDown, APickOnlyListStartsTheSearchAgainWithTheLastLetter)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    List.SetStyle(dsDropDownList);
    EXPECT_FALSE(List.EditorEnabled());
    SendText("b");
    EXPECT_EQ(List.ItemIndex(), 1);
    SendText("c");
    EXPECT_EQ(List.ItemIndex(), 2);
    EXPECT_EQ(List.Text(), "Charlie");
}

TEST(GridDropDown, StepsThroughTheValuesWhileClosed)
{
    struct Case {
        TDropDownStyle Style;
        int From;
        Word Key;
        int To;
    };
    // Each case gives the style, the starting index, the key and the expected index. With 100
    // items, Page Down from 50 reaches 60, a page of ten. From 95 it stops at the last index, 99,
    // and Page Up from 5 stops at 0. Down at 99 and Up at 0 stay where they are. Home and End move
    // only in dsDropDownList; in dsDropDown they leave the index at 50.
    const Case Cases[] = {
        {dsDropDown, -1, VK_NEXT, 0},   {dsDropDown, 95, VK_NEXT, 99},     {dsDropDown, 50, VK_NEXT, 60},
        {dsDropDown, 5, VK_PRIOR, 0},   {dsDropDown, -1, VK_DOWN, 0},      {dsDropDown, 99, VK_DOWN, 99},
        {dsDropDown, 0, VK_UP, 0},      {dsDropDown, 50, VK_END, 50},      {dsDropDownList, 50, VK_END, 99},
        {dsDropDownList, 50, VK_HOME, 0}, {dsDropDown, 50, VK_HOME, 50},
    };
    // One hundred items, so a page step from the middle can land short of either end.
    TGridDropDownForm Form(nullptr, 100);
    TCustomExtGridDropDown& List = *Form.List;
    for (const Case& C : Cases) {
        List.SetStyle(C.Style);
        List.SetItemIndex(C.From);
        SendKey(C.Key);
        EXPECT_EQ(List.ItemIndex(), C.To) << "from " << C.From << " key " << C.Key;
    }
}

TEST(GridDropDown, AnItemWithoutALookupTextShowsEmptyAndFindsNothing)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    // Item 3 is the one with no Name line, so the edit shows empty text.
    List.SetItemIndex(3);
    EXPECT_EQ(List.Text(), "");
    List.SetItemIndex(4);
    EXPECT_EQ(List.ItemIndex(), 3) << "an index beyond the items changes nothing";
    std::string Found;
    // Row starts at 0 so that the -1 below shows LookupText writing it on a failed search.
    int Row = 0;
    EXPECT_FALSE(List.LookupText("", Found, Row));
    EXPECT_EQ(Row, -1);
    // The match ignores case by default, so "ch" finds "Charlie" at item index 2.
    EXPECT_TRUE(List.LookupText("ch", Found, Row));
    EXPECT_EQ(Found, "Charlie");
    EXPECT_EQ(Row, 2);
    List.CaseSensitive = true;
    EXPECT_FALSE(List.LookupText("ch", Found, Row));
}

// The popup shows a header row plus one row per item: 1 + 4 = 5 rows. Row 4 belongs to the item
// that has no Name line.
TEST(GridDropDown, ThePopupHeightShowsWholeRows)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    List.ShowDropDown();
    ASSERT_TRUE(List.DroppedDown());
    EXPECT_EQ(List.DropDownForm()->Height(), 185);
    TDropDownStringGrid& Grid = Form.Grid();
    EXPECT_EQ(Grid.RowCount(), 5);
    EXPECT_EQ(Grid.Cells(1, 0), "Name");
    EXPECT_EQ(Grid.Cells(1, 4), "") << "an item with fewer lines shows empty cells";
    List.SetDropDownRowHeight(0);
    // A row height of 0 is stored as 1.
    EXPECT_EQ(List.DropDownRowHeight(), 1);
}

TEST(GridDropDown, EnterKeepsTheItemAndEscapeRestoresTheOpeningsItem)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    List.SetItemIndex(1);
    List.ShowDropDown();
    SendKey(VK_RETURN);
    EXPECT_FALSE(List.DroppedDown());
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.Text(), "Bravo");

    List.ShowDropDown();
    // While open, Down moves the item index at once. Escape then goes back to the index the list
    // had when it opened (1), not to the 2 or 3 reached by the arrows.
    SendKey(VK_DOWN);
    EXPECT_EQ(List.ItemIndex(), 2) << "moving in the open grid picks live";
    SendKey(VK_DOWN);
    SendKey(VK_ESCAPE);
    EXPECT_FALSE(List.DroppedDown());
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.Text(), "Bravo");
}

// The wheel over the open popup scrolls the list and picks nothing; Enter then takes the row
// the wheel moved to.
TEST(GridDropDown, TheWheelOverTheOpenPopupScrollsWithoutPicking)
{
    // Twenty items, so the popup has rows left to scroll to.
    TGridDropDownForm Form(nullptr, 20);
    TCustomExtGridDropDown& List = *Form.List;
    List.SetItemIndex(0);
    int Changes = 0;
    List.OnChange = [&](TObject*) { ++Changes; };
    List.ShowDropDown();
    ASSERT_TRUE(List.DroppedDown());
    TDropDownStringGrid& Grid = Form.Grid();
    // The wheel event is aimed inside the first data cell, so it goes over the popup grid. A delta
    // of -120 is one notch toward the user.
    const TRect First = Grid.CellRect(0, Grid.FixedRows());
    SendWheel(&Grid, First.Left + 5, First.Top + 5, -120);
    // The grid's current row minus its fixed rows gives the data index the wheel reached.
    const int Moved = Grid.Row() - Grid.FixedRows();
    EXPECT_GT(Moved, 0) << "the wheel moves the list";
    EXPECT_EQ(List.ItemIndex(), 0) << "the wheel picks nothing";
    EXPECT_EQ(Changes, 0);
    SendKey(VK_RETURN);
    EXPECT_FALSE(List.DroppedDown());
    EXPECT_EQ(List.ItemIndex(), Moved);
    EXPECT_EQ(List.Text(), "Item " + std::to_string(Moved));
}

TEST(GridDropDown, ASortedPopupStillPicksTheRightItem)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    // Sorting the popup by Name, descending, puts Charlie in grid row 1, Bravo in row 2 and Alpha
    // in row 3. The item index still follows each item to its new row: grid row 2 gives item 1 and
    // row 1 gives item 2.
    Grid.SortSettings()->Column = 1;
    Grid.SortSettings()->Direction = sdDescending;
    Grid.QSort();
    ASSERT_EQ(Grid.Cells(1, 1), "Charlie");
    Grid.SetRow(2);
    EXPECT_EQ(List.ItemIndex(), 1);
    Grid.SetRow(1);
    EXPECT_EQ(List.ItemIndex(), 2);
    EXPECT_EQ(List.Text(), "Charlie");
    // Typing "a" finds Alpha at its sorted row, FixedRows + 2. Enter then stores its own item
    // index, 0.
    SendText("a");
    EXPECT_EQ(Grid.Row(), Grid.FixedRows() + 2) << "the search finds Alpha where the sort put it";
    SendKey(VK_RETURN);
    EXPECT_EQ(List.ItemIndex(), 0);
    EXPECT_EQ(List.Text(), "Alpha");
}

TEST(GridDropDown, NarrowingDownLeavesTheMatchingRows)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    // A fifth item, so "br" matches two items, and EndUpdate runs again after it is added.
    Form.Add({"5", "Bravissimo"});
    List.EndUpdate();
    List.LookupMethod = lmNarrowDown;
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    // "br" leaves a header plus Bravo and Bravissimo, 3 rows, with filter level 2 for the two
    // letters; Bravo, the first match, is completed.
    SendText("br");
    EXPECT_EQ(Grid.RowCount(), 3);
    EXPECT_EQ(Grid.FilterLevel(), 2) << "the grid's own narrowing keeps one level per letter";
    EXPECT_EQ(Grid.Row(), 1);
    EXPECT_EQ(List.Text(), "Bravo");
    // Backspace first removes the completed "avo", which leaves the rows as they were. Then it
    // removes one typed letter at a time. The last one empties the search, which shows 1 + 5 = 6
    // rows at level 0.
    SendKey(VK_BACK);
    EXPECT_EQ(List.Text(), "Br") << "the first Backspace takes back the completed part";
    EXPECT_EQ(Grid.RowCount(), 3);
    SendKey(VK_BACK);
    EXPECT_EQ(List.Text(), "b");
    EXPECT_EQ(Grid.RowCount(), 3) << "b is in Bravo and Bravissimo only";
    SendKey(VK_BACK);
    EXPECT_EQ(Grid.RowCount(), 6) << "an empty search shows every row again";
    EXPECT_EQ(Grid.FilterLevel(), 0);
}

TEST(GridDropDown, NarrowingStartsAfreshAfterReopeningOrEnteringAgain)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    auto* Other = new TEdit(&Form);
    Other->SetParent(&Form);
    Other->SetBounds(10, 60, 100, 21);
    List.LookupMethod = lmNarrowDown;
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    SendText("br");
    // With the four fixed items, "br" keeps the header plus Bravo alone.
    ASSERT_EQ(Grid.RowCount(), 2);
    SendKey(VK_ESCAPE);
    // Reopening after Escape refills the popup to all five rows instead of keeping the old filter.
    List.ShowDropDown();
    EXPECT_EQ(Grid.RowCount(), 5) << "the refilled popup holds every item once";
    EXPECT_EQ(Grid.FilterLevel(), 0);
    SendText("br");
    ASSERT_EQ(Grid.RowCount(), 2);
    SendKey(VK_ESCAPE);
    // Moving the focus away and back also drops the filter. The next "b" then filters from all
    // rows rather than undoing one level.
    Other->SetFocus();
    List.SetFocus();
    EXPECT_EQ(Grid.RowCount(), 5);
    SendText("b");
    EXPECT_EQ(Grid.RowCount(), 2) << "one letter after entering again narrows anew, not a level back";
    EXPECT_EQ(Grid.Cells(1, 1), "Bravo");
}

TEST(GridDropDown, GridModeLooksUpTheGridsOwnRows)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    // With UseItems false the drop-down reads its values from the grid's own cells; LookupColumn 0
    // makes column 0 the one looked up.
    List.UseItems = false;
    List.LookupColumn = 0;
    TExtStringGrid& Grid = *List.GetGrid();
    Grid.SetColCount(2);
    // Row 0 is the header, so the three names fill rows 1 to 3 and the list counts 3 data rows.
    Grid.SetRowCount(4);
    const char* Names[] = {"Oslo", "Bergen", "Bodø"};
    for (int I = 0; I < 3; ++I)
        Grid.SetCells(0, I + 1, Names[I]);
    EXPECT_EQ(List.RowCount(), 3);
    // Item index 2 is grid row 3, "Bodø". Index 3 would be a fourth data row, which does not
    // exist, so the index stays 2.
    List.SetItemIndex(2);
    EXPECT_EQ(List.Text(), "Bodø");
    List.SetItemIndex(3);
    EXPECT_EQ(List.ItemIndex(), 2) << "no data row there";
    List.ShowDropDown();
    // Opening puts the grid row at ItemIndex + 1, past the header. Up then Enter picks row 2, item
    // 1.
    EXPECT_EQ(Grid.Row(), 3);
    SendKey(VK_UP);
    SendKey(VK_RETURN);
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.Text(), "Bergen");
}

TEST(GridDropDown, ColourStylesSetTheListColours)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    // The colours are compared as the hex values written here, first the defaults and then after
    // each style.
    EXPECT_EQ(List.HeaderColor, TColor(0xFFEFE3));
    EXPECT_EQ(List.LineColor, TColor(0xFFD2AF));
    List.SetComponentStyle(tsWindowsXP);
    EXPECT_EQ(List.HeaderColor, clBtnFace);
    EXPECT_EQ(List.LineColor, TColor(0xC0C0C0));
    EXPECT_EQ(List.FixedLineColor, TColor(0x000000));
    EXPECT_EQ(List.SelectionTextColor, clHighlightText);
    EXPECT_EQ(List.SelectionColor(), clHighlight);
    List.SetComponentStyle(tsOffice2010Blue);
    EXPECT_EQ(List.HeaderColor, clBtnFace) << "the Office 2010 styles leave the list alone";
    // The selection colour style changes the line colour even where the component style before it
    // left the list alone.
    List.SetSelectionColorStyle(scWindows7);
    EXPECT_EQ(List.LineColor, TColor(0xECECF0));
}

namespace {
TPoint CellCentre(const TExtStringGrid& Grid, int ACol, int ARow)
{
    // The cell's centre point, with halves rounded down by integer division. For example, Left 10
    // and Right 31 give X 20.
    const TRect R = Grid.CellRect(ACol, ARow);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}
} // namespace

TEST(GridDropDown, PassesThePopupGridsMouseEventsOnWithTheGridAsSender)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    std::vector<std::string> Log;
    TObject* Grid = nullptr;
    // Every forwarded mouse event must name the popup grid as sender. A value equal to the last
    // entry is not logged again, so several move events leave a single "move".
    const auto Note = [&](TObject* Sender, const std::string& What) {
        EXPECT_EQ(Sender, Grid) << What;
        if (Log.empty() || Log.back() != What) Log.push_back(What);
    };
    List.OnGridMouseMove = [&](TObject* Sender, TShiftState, int, int) { Note(Sender, "move"); };
    List.OnGridMouseDown = [&](TObject* Sender, TMouseButton, TShiftState, int, int) { Note(Sender, "down"); };
    List.OnGridMouseUp = [&](TObject* Sender, TMouseButton, TShiftState, int, int) { Note(Sender, "up"); };
    // The handler receives the row before the column.
    List.OnGridRightClickCell = [&](TObject* Sender, int ARow, int ACol) {
        Note(Sender, "right click row " + std::to_string(ARow) + " col " + std::to_string(ACol));
    };
    List.ShowDropDown();
    TDropDownStringGrid& Popup = Form.Grid();
    // The popup grid is known only once the list has opened, so the expected sender is set here.
    Grid = &Popup;
    const TPoint P = CellCentre(Popup, 1, 2);
    SendMouseMove(&Popup, P.X, P.Y);
    SendClick(&Popup, P.X, P.Y, mbRight);
    // One right click gives down, the right-click cell event for row 2 and column 1, then up, in
    // that order.
    EXPECT_EQ(Log, (std::vector<std::string>{"move", "down", "right click row 2 col 1", "up"}));
}

// The popup grid asks its row-size question of the drop-down's handler, which may refuse.
TEST(GridDropDown, PassesTheRowSizeQuestionOnAndTakesItsAnswer)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    int Asked = -1;
    List.OnGridRowSize = [&](TObject*, int ARow, bool& Allow) {
        Asked = ARow;
        Allow = false;
    };
    List.ShowDropDown();
    TDropDownStringGrid& Popup = Form.Grid();
    // Opening must have connected the popup's row-size event. The test calls it directly with
    // Allow true, and the drop-down's handler turns that to false.
    ASSERT_TRUE(Popup.OnRowSize);
    bool Allow = true;
    Popup.OnRowSize(&Popup, 3, Allow);
    EXPECT_EQ(Asked, 3);
    EXPECT_FALSE(Allow);
}

TEST(GridDropDown, PassesTheKeysOfTheOpenPopupOnWithTheDropDownAsSender)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    std::vector<std::string> Log;
    List.OnGridKeyDown = [&](TObject* Sender, Word& Key, TShiftState) {
        // Unlike mouse events, keys are passed on with the drop-down, not the popup grid, as
        // sender.
        EXPECT_EQ(Sender, &List);
        Log.push_back("down " + std::to_string(Key));
    };
    List.OnGridKeyUp = [&](TObject* Sender, Word& Key, TShiftState) {
        EXPECT_EQ(Sender, &List);
        Log.push_back("up " + std::to_string(Key));
    };
    List.OnGridKeyPress = [&](TObject* Sender, char32_t& Key) {
        EXPECT_EQ(Sender, &List);
        Log.push_back(std::string("press ") + static_cast<char>(Key));
    };
    // While closed, Down belongs to the edit and reaches none of these handlers.
    SendKey(VK_DOWN);
    EXPECT_TRUE(Log.empty()) << "the closed edit's keys are its own";
    List.ShowDropDown();
    SendKey(VK_DOWN);
    // Typing "c" gives a key down and key up with the virtual key code 'C' and a key press with
    // the character 'c'.
    SendText("c");
    EXPECT_EQ(Log, (std::vector<std::string>{"down " + std::to_string(VK_DOWN), "up " + std::to_string(VK_DOWN),
                                             "down " + std::to_string('C'), "press c", "up " + std::to_string('C')}));
    EXPECT_EQ(List.Text(), "Charlie") << "the search still runs";
}

TEST(GridDropDown, TellsOfTheScrolledPopupWithTheDropDownAsSender)
{
    // Forty items, so Page Down can move the popup's top row.
    TGridDropDownForm Form(nullptr, 40);
    TCustomExtGridDropDown& List = *Form.List;
    std::vector<TObject*> Senders;
    List.OnGridTopLeftChanged = [&](TObject* Sender) { Senders.push_back(Sender); };
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    const int Top = Grid.TopRow();
    SendKey(VK_NEXT);
    ASSERT_GT(Grid.TopRow(), Top);
    ASSERT_FALSE(Senders.empty());
    EXPECT_EQ(Senders.back(), &List);
}

namespace {
// Notes each check-box click the drop-down passes on as "column,row on|off".
void RecordCheckBoxClicks(TCustomExtGridDropDown& List, std::vector<std::string>& Clicks)
{
    // The check-box event names the popup grid as sender. Each click is logged as "column,row"
    // plus on or off.
    List.OnGridCheckBoxClick = [&List, &Clicks](TObject* Sender, int ACol, int ARow, bool State) {
        EXPECT_EQ(Sender, List.GetGrid());
        Clicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + (State ? " on" : " off"));
    };
}
} // namespace

TEST(GridDropDown, ACheckBoxClickIsPassedOnThroughGridCheckBoxClick)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    std::vector<std::string> Clicks;
    RecordCheckBoxClicks(List, Clicks);
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    ASSERT_TRUE(Grid.OnCheckBoxClick);
    // Calls the grid's check-box event directly with column 0, row 2 and state on; the drop-down's
    // handler logs it once.
    Grid.OnCheckBoxClick(&Grid, 0, 2, true);
    EXPECT_EQ(Clicks, std::vector<std::string>{"0,2 on"});
}

// The popup never takes the keyboard from the edit, so the focus the grid asks for on the
// press must not fail; the click toggles the box, tells of it and picks no row (the popup
// stays open), also where the box's column is not its display column.
TEST(GridDropDown, AClickOnACheckBoxInTheOpenPopupTogglesItWithoutPickingTheRow)
{
    struct Case {
        const char* Shape;
        bool HideFirstColumn;
    };
    for (const Case& C : {Case{"all columns", false}, Case{"first column hidden", true}}) {
        TGridDropDownForm Form(nullptr);
        TCustomExtGridDropDown& List = *Form.List;
        // Adds a third column, index 2, that holds the check box in row 2.
        List.Columns()->Add()->Header = "On";
        std::vector<std::string> Clicks;
        RecordCheckBoxClicks(List, Clicks);
        List.ShowDropDown();
        TDropDownStringGrid& Grid = Form.Grid();
        Grid.ControlLook()->CheckAlwaysActive = true;
        Grid.AddCheckBox(2, 2, false, false);
        // Hiding column 0 shifts column 2 to an earlier display column. Shown holds that display
        // column, and the click is aimed there.
        if (C.HideFirstColumn) Grid.HideColumn(0);
        int Selected = 0;
        List.OnSelect = [&](TObject*) { ++Selected; };
        const int Shown = Grid.DisplColIndex(2);
        const TPoint P = CellCentre(Grid, Shown, 2);
        ASSERT_TRUE(Grid.IsInCheckBox(2, 2, P.X, P.Y)) << C.Shape;
        SendClick(&Grid, P.X, P.Y);
        EXPECT_TRUE(Grid.IsChecked(2, 2)) << C.Shape;
        // The column reported to the handler is the display column Shown, not the real column 2.
        EXPECT_EQ(Clicks, std::vector<std::string>{std::to_string(Shown) + ",2 on"}) << C.Shape;
        EXPECT_TRUE(List.DroppedDown()) << C.Shape;
        EXPECT_EQ(Selected, 0) << C.Shape;
        EXPECT_TRUE(List.Focused()) << C.Shape << ": the keyboard stays with the edit";
    }
}

TEST(GridDropDown, PassesThePaintingQuestionsOnAndConnectsCustomDrawingAtTheOpening)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    std::set<std::string> Asked;
    // The colour and display-text questions are passed on with the popup grid as sender. The text
    // handler can replace a cell's shown value.
    List.OnGridGetCellColor = [&](TObject* Sender, int, int, TGridDrawState, TBrush*, TFont*) {
        EXPECT_EQ(Sender, List.GetGrid());
        Asked.insert("colour");
    };
    List.OnGridGetDiplText = [&](TObject* Sender, int ACol, int ARow, std::string& Value) {
        EXPECT_EQ(Sender, List.GetGrid());
        if (ACol == 1 && ARow == 1) Value = "Shown";
        Asked.insert("text");
    };
    int Drawn = 0;
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    TBitmap Shot;
    Shot.SetSize(Grid.Width(), Grid.Height());
    // Assigned after the popup has opened, so this paint does not call it; only the next opening
    // connects it.
    List.OnGridCustomCellDraw = [&](TObject*, TCanvas*, int, int, TGridDrawState, const TRect&, bool) { ++Drawn; };
    // Painting the whole grid into a bitmap the grid's size is what raises the colour and text
    // questions.
    Grid.PaintTo(Shot.Canvas(), 0, 0);
    EXPECT_EQ(Asked, (std::set<std::string>{"colour", "text"}));
    EXPECT_EQ(Drawn, 0) << "custom drawing assigned after the opening is not connected";
    SendKey(VK_ESCAPE);
    List.ShowDropDown();
    Grid.PaintTo(Shot.Canvas(), 0, 0);
    EXPECT_GT(Drawn, 0);
}

TEST(GridDropDown, ThePopupGridPaintsTheListsColoursAndItemImages)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    // A one-image list of 12 by 12 pixels, all red, so any sampled pixel of the image is clRed.
    TCustomImageList Images(nullptr, 12, 12);
    TBitmap Red;
    Red.SetSize(12, 12);
    Red.Canvas()->Brush()->SetColor(clRed);
    Red.Canvas()->FillRect(TRect{0, 0, 12, 12});
    Images.Add(Red);
    List.SetImages(&Images);
    List.Items()->Items(0)->ImageIndex = 0;
    List.Columns()->Items(0)->ColumnType = ctImage;
    List.Columns()->Items(1)->Color = 0xCCFFCC;
    // Both header gradient colours are the same, so the sampled header pixel is that colour
    // wherever it falls in the gradient.
    List.HeaderColor = List.HeaderColorTo = 0x40C0F0;
    List.LineColor = clBlue;
    // Item 2 is selected, so its row, grid row 3, is not among the rows sampled below.
    List.SetItemIndex(2);
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    TBitmap Shot;
    Shot.SetSize(Grid.Width(), Grid.Height());
    Grid.PaintTo(Shot.Canvas(), 0, 0);
    // Setting GRID_DROPDOWN_SHOT to a path saves the painted popup there.
    if (const char* Path = std::getenv("GRID_DROPDOWN_SHOT")) Shot.SaveToFile(Path);
    const TRect Header = Grid.CellRect(1, 0);
    EXPECT_EQ(Shot.Canvas()->Pixels(Header.Right - 4, (Header.Top + Header.Bottom) / 2), TColor(0x40C0F0));
    // Row 4's Name cell is empty, so a pixel inside it shows the column colour, and its bottom
    // pixel row shows the line colour.
    const TRect Fourth = Grid.CellRect(1, 4);
    EXPECT_EQ(Shot.Canvas()->Pixels(Fourth.Left + 4, (Fourth.Top + Fourth.Bottom) / 2), TColor(0xCCFFCC))
        << "the column's colour";
    EXPECT_EQ(Shot.Canvas()->Pixels(Fourth.Left + 4, Fourth.Bottom - 1), clBlue) << "the line colour";
    const TRect First = Grid.CellRect(0, 1);
    EXPECT_EQ(Shot.Canvas()->Pixels(First.Left + 6, (First.Top + First.Bottom) / 2), clRed) << "the item's image";
    const TRect Second = Grid.CellRect(0, 2);
    EXPECT_NE(Shot.Canvas()->Pixels(Second.Left + 6, (Second.Top + Second.Bottom) / 2), clRed)
        << "an item without an image shows none";
    EXPECT_EQ(Grid.Cells(0, 1), "1");
    // Column 0 is an image column, yet the cell keeps its code text and row 1 still maps to item
    // 0.
    EXPECT_EQ(Grid.ItemIndexOfCell(1), 0) << "the image leaves the row's item index";
}

namespace {
// The pixels of one cell of the popup grid as it paints now.
std::vector<TColor> CellPixels(TDropDownStringGrid& Grid, int ACol, int ARow)
{
    // Paints the whole grid, then reads one cell's pixels row by row. Two equal vectors mean the
    // cell looks exactly the same.
    TBitmap Shot;
    Shot.SetSize(Grid.Width(), Grid.Height());
    Grid.PaintTo(Shot.Canvas(), 0, 0);
    const TRect R = Grid.CellRect(ACol, ARow);
    std::vector<TColor> Pixels;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            Pixels.push_back(Shot.Canvas()->Pixels(X, Y));
    return Pixels;
}
} // namespace

// A column with Ellipsis shows a text too long for it as its longest beginning that fits
// with "..." after it; a text that fits is shown whole, and other columns cut theirs off.
TEST(GridDropDown, AColumnWithEllipsisEndsATextThatDoesNotFitInDots)
{
    const std::string Long = "Charlie Delta Echo Foxtrot Golf";
    for (const bool HideFirstColumn : {false, true}) {
        const std::string Shape = HideFirstColumn ? "first column hidden" : "all columns";
        TGridDropDownForm Form(nullptr);
        TCustomExtGridDropDown& List = *Form.List;
        List.Columns()->Items(1)->Ellipsis = true;
        // Item 3 is selected, so row 1, where the long text is set, paints without selection
        // colours.
        List.SetItemIndex(3);
        List.ShowDropDown();
        TDropDownStringGrid& Grid = Form.Grid();
        if (HideFirstColumn) Grid.HideColumn(0);
        const int Shown = Grid.DisplColIndex(1);
        Grid.SetCells(1, 1, Long);
        const std::vector<TColor> Ellipsis = CellPixels(Grid, Shown, 1);
        TDropDownColumn& Column = *Grid.Columns()->Items(1);
        // This changes the popup grid's own column, so the next paint uses it directly.
        Column.Ellipsis = false;
        EXPECT_NE(CellPixels(Grid, Shown, 1), Ellipsis) << Shape << ": the text is cut off without the dots";
        int Fits = -1;
        // With the dots off, the test paints each beginning of the text followed by "..." and
        // stops at the first whose pixels equal the ellipsis rendering. For example, if "Charlie
        // De..." matches, Fits is 10.
        for (int Length = 0; Length < static_cast<int>(Long.size()) && Fits < 0; ++Length) {
            Grid.SetCells(1, 1, Long.substr(0, Length) + "...");
            if (CellPixels(Grid, Shown, 1) == Ellipsis) Fits = Length;
        }
        EXPECT_GT(Fits, 0) << Shape << ": some beginning of the text and the dots";
        // "Charlie" fits, so with Ellipsis on it must paint the same as with Ellipsis off.
        Grid.SetCells(1, 1, "Charlie");
        const std::vector<TColor> Short = CellPixels(Grid, Shown, 1);
        Column.Ellipsis = true;
        EXPECT_EQ(CellPixels(Grid, Shown, 1), Short) << Shape << ": a text that fits is shown whole";
    }
}

TEST(GridDropDown, TheFirstMouseMoveOfEachOpeningRestartsTheBalloonHints)
{
    TGridDropDownForm Form(nullptr);
    TCustomExtGridDropDown& List = *Form.List;
    int Moves = 0;
    List.OnGridMouseMove = [&](TObject*, TShiftState, int, int) { ++Moves; };
    List.ShowDropDown();
    TDropDownStringGrid& Grid = Form.Grid();
    std::vector<bool> Switched;
    Grid.Balloon()->SetEnable(true);
    Grid.Balloon()->OnEnableChange = [&](TObject*) { Switched.push_back(Grid.Balloon()->Enable()); };
    const TPoint P = CellCentre(Grid, 1, 2);
    // The first move of an opening switches the balloon hints off and on again, and the second
    // move switches nothing.
    SendMouseMove(&Grid, P.X, P.Y);
    SendMouseMove(&Grid, P.X + 3, P.Y);
    EXPECT_EQ(Switched, (std::vector<bool>{false, true})) << "once, off and on again";
    SendKey(VK_ESCAPE);
    List.ShowDropDown();
    SendMouseMove(&Grid, P.X, P.Y);
    EXPECT_EQ(Switched, (std::vector<bool>{false, true, false, true}));
    // All three moves are passed on to the handler.
    EXPECT_GE(Moves, 3);
}
