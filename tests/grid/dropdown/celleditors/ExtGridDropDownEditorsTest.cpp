/*
 * Tests the drop-down cell editors of a shaped grid, once for each grid shape in AllGridShapes.
 * Each case opens an editor of a given kind on the home cell through the fixture's Open, then
 * leaves it with real key or click events. Then it checks the stored text, the edit mode, the
 * current row, the undo history or the editor's style. DropDownCellEditors(*grid) reaches the
 * editor instances, which the grid keeps from one opening to the next; so a picker's ItemIndex
 * reflects the last value that went through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "grid/ColourImageList.h"
#include "grid/EditingShapedGrid.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/dropdown/celleditors/DropDownCellEditors.h"
#include "grid/dropdown/celleditors/GridDropDownEditors.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// The drop-down cell editors on the cell showing "2,5" of a shaped grid, driven by real key
// events.
class ExtGridDropDownEditorsTest : public EditingShapedGridTest {
protected:
    // Adds one item per text, each with that text as its single line.
    static void AddItems(TDropDownItems& Items, std::initializer_list<const char*> Texts)
    {
        for (const char* Text : Texts)
            Items.Add()->Text().Add(Text);
    }
};

TEST_P(ExtGridDropDownEditorsTest, TheValueGoesInAndComesBackByKind)
{
    struct Case {
        TEditorType Kind;
        std::string CellText;
        std::string Stored;
    };
    // Each case gives the editor kind, the cell's starting text and the text expected after Enter.
    const Case Cases[] = {
        {edTrackbarDropDown, "7", "7"},
        // Left without a change, the cell keeps a text the editor shows its own way.
        {edTrackbarDropDown, "seven", "seven"},
        {edMemoDropDown, "a\r\nb", "a\r\nb"},
        {edTimePickerDropDown, "12:34:56", "12:34:56"},
        {edDetailDropDown, "Ohm", "Ohm"},
        {edGridDropDown, "Banana", "Banana"},
        {edExtGridDropDown, "Bravo", "Bravo"},
    };
    // The detail picker gets one item, "Ohm", at index 0.
    DropDownCellEditors(*grid).DetailPicker()->Items()->Add()->Caption = "Ohm";
    // The application fills the list in its props, before the cell's value goes in.
    grid->OnGetEditorPropInt = [this](TObject*, int, int) {
        TGridGridDropDown& List = *DropDownCellEditors(*grid).GridPicker();
        // This handler runs at each opening, and the early return adds the column and items only
        // once.
        if (List.Items()->Count() > 0) return;
        List.Columns()->Add();
        AddItems(*List.Items(), {"Apple", "Banana"});
    };
    DropDownCellEditors(*grid).ExtGridPicker()->Columns()->Add();
    AddItems(*DropDownCellEditors(*grid).ExtGridPicker()->Items(), {"Alpha", "Bravo"});
    for (const Case& C : Cases) {
        Open(C.CellText, C.Kind);
        // Enter stores the editor's value and ends editing; GoHome then returns to the cell for
        // the next case.
        SendKey(VK_RETURN);
        EXPECT_FALSE(grid->IsEditMode()) << C.CellText;
        EXPECT_EQ(HomeText(), C.Stored) << C.CellText;
        GoHome();
    }
    // Each picker's index follows the value that went through it: Ohm is item 0, Banana item 1 and
    // Bravo item 1.
    EXPECT_EQ(DropDownCellEditors(*grid).DetailPicker()->ItemIndex(), 0);
    EXPECT_EQ(DropDownCellEditors(*grid).GridPicker()->ItemIndex(), 1);
    EXPECT_EQ(DropDownCellEditors(*grid).ExtGridPicker()->ItemIndex(), 1);
}

TEST_P(ExtGridDropDownEditorsTest, EscapeClosesWithoutStoring)
{
    Open("a\r\nb", edMemoDropDown);
    TStringList Lines;
    Lines.SetText("changed");
    // Changes the memo's text in place, then Escape must close the editor without storing it and
    // give the keyboard back to the grid.
    DropDownCellEditors(*grid).Memo()->SetMemoText(Lines);
    SendKey(VK_ESCAPE);
    EXPECT_FALSE(grid->IsEditMode());
    EXPECT_EQ(HomeText(), "a\r\nb");
    EXPECT_EQ(FocusedControl(), grid);
}

TEST_P(ExtGridDropDownEditorsTest, DownValidatesAndARefusedValueKeepsTheEditor)
{
    grid->OnCellValidate = [](TObject*, int, int, std::string& Value, bool& Valid) {
        // Refuses 9 and changes the value to 3. The test shows that the editor shows the old "5"
        // rather than the 3.
        Valid = Value != "9";
        if (!Valid) Value = "3";
    };
    Open("5", edTrackbarDropDown);
    DropDownCellEditors(*grid).TrackBar()->SetPosition(9);
    SendKey(VK_DOWN);
    EXPECT_TRUE(grid->IsEditMode()) << "a refused value keeps the editor open";
    EXPECT_EQ(grid->Row(), home.Y);
    EXPECT_EQ(DropDownCellEditors(*grid).TrackBar()->Text(), "5") << "a value the handler changed is refused with the old text";
    DropDownCellEditors(*grid).TrackBar()->SetPosition(4);
    SendKey(VK_DOWN);
    EXPECT_FALSE(grid->IsEditMode());
    EXPECT_EQ(HomeText(), "4");
    // An accepted Down stores 4 and moves to the row below.
    EXPECT_EQ(grid->Row(), home.Y + 1) << "an accepted Down moves on";
}

TEST_P(ExtGridDropDownEditorsTest, EnterStoresTheCalculatorsPendingResult)
{
    Open("2", edCalculatorDropDown);
    // "+3" on 2 leaves the addition pending; Enter computes 5.
    SendText("+3");
    SendKey(VK_RETURN);
    EXPECT_FALSE(grid->IsEditMode());
    double Value = 0;
    // Compared as a number, so the test holds however the result is formatted.
    ASSERT_TRUE(TryStrToFloat(HomeText(), Value)) << HomeText();
    EXPECT_EQ(Value, 5);
}

// However the calculator is left, the cell takes the result of the calculation, not the
// number typed last; a calculation that failed leaves the cell's number as it was.
TEST_P(ExtGridDropDownEditorsTest, TheCalculatorStoresItsResultHoweverItIsLeft)
{
    // goTabs makes Tab leave the cell. The second edit gives the focus somewhere to go outside the
    // grid.
    grid->SetOptions(grid->Options() + goTabs);
    auto* Other = new TEdit(&form);
    Other->SetParent(&form);
    Other->SetBounds(0, 290, 100, 10);
    const struct {
        const char* Way;
        std::function<void()> Leave;
    } Ways[] = {
        {"Enter", [] { SendKey(VK_RETURN); }},
        {"Tab", [] { SendKey(VK_TAB); }},
        {"Down", [] { SendKey(VK_DOWN); }},
        {"a click on another cell",
         [this] {
             const TRect Below = grid->CellRect(home.X, home.Y + 1);
             SendClick(grid, Below.Left + 3, Below.Top + 3);
         }},
        {"the focus leaving the grid", [Other] { Other->SetFocus(); }},
    };
    for (const auto& W : Ways) {
        SCOPED_TRACE(W.Way);
        GoHome();
        grid->SetFocus();
        Open("2", edCalculatorDropDown);
        SendText("+3");
        W.Leave();
        // Tab opens the editor of the next cell.
        if (grid->IsEditMode()) SendKey(VK_ESCAPE);
        double Value = 0;
        EXPECT_TRUE(TryStrToFloat(HomeText(), Value)) << HomeText();
        EXPECT_EQ(Value, 5) << HomeText();

        GoHome();
        grid->SetFocus();
        Open("2", edCalculatorDropDown);
        // A division by zero fails, so each way of leaving must keep "2".
        SendText("/0");
        W.Leave();
        if (grid->IsEditMode()) SendKey(VK_ESCAPE);
        EXPECT_EQ(HomeText(), "2") << "a division by zero leaves the cell's number";
    }
}

// Escape ends the calculation whole, whether it closes the open keypad or the editor: the
// operation it left pending is no part of the next calculation.
TEST_P(ExtGridDropDownEditorsTest, EscapeEndsTheCalculationWhole)
{
    const struct {
        const char* escaped;
        bool keypadOpen;
    } cases[] = {{"the editor", false}, {"the open keypad", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        GoHome();
        Open("2", edCalculatorDropDown);
        TGridCalculatorDropDown& Calculator = *DropDownCellEditors(*grid).Calculator();
        if (c.keypadOpen) {
            // Alt+Down opens the keypad. Escape then closes only the keypad and the editor stays,
            // which the assert below relies on; without the keypad, F2 opens the editor again.
            SendKey(VK_DOWN, {ssAlt});
            ASSERT_TRUE(Calculator.DroppedDown());
        }
        SendText("+3");
        SendKey(VK_ESCAPE);
        EXPECT_EQ(HomeText(), "2");
        if (!c.keypadOpen) {
            EXPECT_FALSE(grid->IsEditMode());
            SendKey(VK_F2);
        }
        ASSERT_TRUE(grid->IsEditMode());
        SendText("+3");
        // The result must be 2 + 3 = 5, with no part of the escaped "+3".
        SendKey(VK_RETURN);
        double Value = 0;
        ASSERT_TRUE(TryStrToFloat(HomeText(), Value)) << HomeText();
        EXPECT_EQ(Value, 5);
    }
}

// Whatever value a drop-down editor leaves in its cell, one Ctrl+Z takes it back, and with
// it nothing else.
TEST_P(ExtGridDropDownEditorsTest, AStoredValueIsOneUndoStep)
{
    // The history belongs to the form. BindUndoKeys lets the Ctrl+Z sent below reach it.
    auto* History = new TExtGridUndoRedo(&form);
    grid->SetUndoRedo(History);
    BindUndoKeys(form, History);
    DropDownCellEditors(*grid).ColorPicker()->AddDefaultColors();
    const struct {
        const char* what;
        const char* text;
        TEditorType kind;
        std::function<void()> change;
    } cases[] = {
        {"a colour into an empty cell", "", edColorPickerDropDown,
         [this] { DropDownCellEditors(*grid).ColorPicker()->SetSelectedColor(0x000080); }},
        {"a colour over a colour", "Maroon", edColorPickerDropDown,
         [this] { DropDownCellEditors(*grid).ColorPicker()->SetSelectedColor(0x008000); }},
        {"a calculated number", "2", edCalculatorDropDown, [] { SendText("+3"); }},
        {"a track bar position", "5", edTrackbarDropDown,
         [this] { DropDownCellEditors(*grid).TrackBar()->SetPosition(9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoHome();
        // Reset empties the history each case, so CanUndo being false after one undo shows the
        // value was a single step.
        History->Reset();
        Open(c.text, c.kind);
        // The snapshot is taken after opening and before the change, so the undo must return the
        // cells to it exactly.
        const TStoredCells before = StoredCellsOf(*grid);
        c.change();
        SendKey(VK_RETURN);
        EXPECT_FALSE(grid->IsEditMode());
        ASSERT_NE(HomeText(), c.text) << "the editor stored a value";
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "one undo");
        EXPECT_FALSE(History->CanUndo()) << "the value was one step";
    }
}

TEST_P(ExtGridDropDownEditorsTest, TheColourPickerStoresTextAndColour)
{
    DropDownCellEditors(*grid).ColorPicker()->AddDefaultColors();
    // The cell's colour preselects the picker. Enter stores the colour's name as text and the
    // colour as the cell colour.
    grid->SetColors(2, home.Y, 0x008080);
    Open("", edColorPickerDropDown);
    EXPECT_EQ(DropDownCellEditors(*grid).ColorPicker()->SelectedColor(), TColor(0x008080));
    DropDownCellEditors(*grid).ColorPicker()->SetSelectedColor(0x000080);
    SendKey(VK_RETURN);
    EXPECT_EQ(HomeText(), "Maroon");
    EXPECT_EQ(grid->Colors(2, home.Y), TColor(0x000080));

    // The handler may replace both the colour and the text that are stored.
    grid->OnColorSelected = [](TObject*, int, int, TColor& Color, std::string& Value) {
        Color = 0x00FF00;
        Value = "lime";
    };
    GoHome();
    Open("", edColorPickerDropDown);
    DropDownCellEditors(*grid).ColorPicker()->SetSelectedColor(0x008000);
    SendKey(VK_RETURN);
    EXPECT_EQ(HomeText(), "lime");
    EXPECT_EQ(grid->Colors(2, home.Y), TColor(0x00FF00));
}

TEST_P(ExtGridDropDownEditorsTest, AltDownOpensTheDropDownAndTheOpenPopupKeepsTheArrows)
{
    DropDownCellEditors(*grid).ColorPicker()->AddDefaultColors();
    grid->SetColors(2, home.Y, 0x008080);
    Open("", edColorPickerDropDown);
    TGridColorDropDown& Picker = *DropDownCellEditors(*grid).ColorPicker();
    SendKey(VK_DOWN, {ssAlt});
    ASSERT_TRUE(Picker.DroppedDown());
    // With the panel open, Down stays inside it: the editor stays open and the row does not
    // change.
    SendKey(VK_DOWN);
    EXPECT_TRUE(grid->IsEditMode()) << "Down moves within the open panel";
    EXPECT_EQ(grid->Row(), home.Y);
}

TEST_P(ExtGridDropDownEditorsTest, LooksWithoutAStyleOfTheirOwnGiveTheEditorsTheXPStyle)
{
    TGridMemoDropDown& Memo = *DropDownCellEditors(*grid).Memo();
    for (TGridLook Look : {glStandard, glSoft, glClassic, glSuite, glXP, glListView}) {
        // Before each look, the Office 2007 look and style are set, so each look below must change
        // the memo's style to tsWindowsXP.
        grid->SetLook(glOffice2007);
        Memo.SetComponentStyle(tsOffice2007Luna);
        grid->SetLook(Look);
        EXPECT_EQ(Memo.GetComponentStyle(), tsWindowsXP) << Look;
    }
}

// An opening editor takes the style of the grid's last look or style: a look without a style
// of its own shows the editors in the XP style, also those made or opened after it.
TEST_P(ExtGridDropDownEditorsTest, AnOpeningEditorTakesTheStyleOfTheLastLookOrStyle)
{
    struct Case {
        const char* What;
        std::function<void(TExtStringGrid&)> Set; // after the Office 2007 look, but for the new grid
        TSuiteStyle Opens;
    };
    // Returns a setter that applies the given look to the grid.
    const auto Look = [](TGridLook Look) { return [Look](TExtStringGrid& Grid) { Grid.SetLook(Look); }; };
    const Case Cases[] = {
        {"a new grid", nullptr, tsWindowsXP},
        {"the standard look", Look(glStandard), tsWindowsXP},
        {"the list-view look", Look(glListView), tsWindowsXP},
        {"the XP look", Look(glXP), tsWindowsXP},
        {"the Vista look", Look(glVista), tsWindowsVista},
        {"a style after the standard look",
         [](TExtStringGrid& Grid) {
             Grid.SetLook(glStandard);
             Grid.SetComponentStyle(tsOffice2007Obsidian);
         },
         tsOffice2007Obsidian},
    };
    TDropDownCellEditors& Editors = DropDownCellEditors(*grid);
    const std::pair<TEditorType, std::function<TExtCustomDropDown*()>> Kinds[] = {
        {edMemoDropDown, [&] { return Editors.Memo(); }},
        {edExtGridDropDown, [&] { return Editors.ExtGridPicker(); }},
    };
    // The cases run in order on the same grid. The first, with no setter, sees the grid as the
    // fixture made it.
    for (const Case& C : Cases) {
        if (C.Set) {
            // The Office 2007 look is set first, so each case changes the look away from it.
            grid->SetLook(glOffice2007);
            C.Set(*grid);
        }
        for (const auto& [Kind, Editor] : Kinds) {
            Open("1", Kind);
            EXPECT_EQ(Editor()->GetComponentStyle(), C.Opens) << C.What << ", kind " << Kind;
            SendKey(VK_ESCAPE);
            ASSERT_FALSE(grid->IsEditMode()) << C.What;
        }
    }
}

// A style set on the grid reaches the editors it has made at once, not only at their next opening.
TEST_P(ExtGridDropDownEditorsTest, AStyleReachesTheEditorsAlreadyMade)
{
    // Opening and closing once makes the memo editor, so the style is checked on an editor that
    // already exists.
    Open("1", edMemoDropDown);
    SendKey(VK_ESCAPE);
    ASSERT_FALSE(grid->IsEditMode());
    grid->SetComponentStyle(tsWindows7);
    EXPECT_EQ(DropDownCellEditors(*grid).Memo()->GetComponentStyle(), tsWindows7);
    grid->SetLook(glStandard);
    EXPECT_EQ(DropDownCellEditors(*grid).Memo()->GetComponentStyle(), tsWindowsXP);
}

// The image editor offers the grid's images with the cell's own selected: leaving it without
// a pick keeps the cell's image and text, a pick in the popup stores the picked one.
TEST_P(ExtGridDropDownEditorsTest, TheImagePickerOffersTheGridsImagesWithTheCellsOwnSelected)
{
    // The grid's image list; the picker is expected to offer three images from it.
    grid->SetGridImages(NewColourImageList(&form));
    struct Case {
        const char* What;
        TCellType Type;
        std::function<void()> Leave;
        int Stored;
    };
    const auto enter = [] { SendKey(VK_RETURN); };
    const auto pickLast = [] {
        // Alt+Down opens the popup and End goes to the last image, index 2. The first Enter picks
        // it in the popup and the second stores it and closes the editor.
        SendKey(VK_DOWN, {ssAlt});
        SendKey(VK_END);
        SendKey(VK_RETURN);
        SendKey(VK_RETURN);
    };
    const auto clickBelow = [this] {
        const TRect below = grid->CellRect(home.X, home.Y + 1);
        SendClick(grid, below.Left + 3, below.Top + 3);
    };
    const Case Cases[] = {
        {"Enter", ctImageList, enter, 1},
        {"Enter", ctDataImage, enter, 1},
        {"a click on another cell", ctImageList, clickBelow, 1},
        {"a click on another cell", ctDataImage, clickBelow, 1},
        {"the last image picked in the popup", ctImageList, pickLast, 2},
        {"the last image picked in the popup", ctDataImage, pickLast, 2},
    };
    TGridImageDropDown& Picker = *DropDownCellEditors(*grid).ImagePicker();
    for (const Case& C : Cases) {
        const std::string What = std::string(C.What) + (C.Type == ctImageList ? ", image cell" : ", data image cell");
        GoHome();
        // Removes any image the last case left, so each case starts from the same cell.
        grid->RemoveImageIdx(2, home.Y);
        grid->RemoveDataImage(2, home.Y);
        const std::string Text = C.Type == ctImageList ? "Sensor" : "1";
        grid->SetCells(2, home.Y, Text);
        if (C.Type == ctImageList)
            grid->AddImageIdx(2, home.Y, 1, haLeft, vaTop);
        else
            grid->AddDataImage(2, home.Y, 1, haLeft, vaTop);
        // Forces the image picker for this cell; F2 then opens it with the cell's image, index 1,
        // selected.
        grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edImagePickerDropDown; };
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode()) << What;
        EXPECT_EQ(Picker.Items()->Count(), 3) << What;
        EXPECT_EQ(Picker.ImageIndex(), 1) << What;
        C.Leave();
        EXPECT_FALSE(grid->IsEditMode()) << What;
        // An image cell keeps its text and stores the index as its image. A data-image cell stores
        // the index as its text.
        if (C.Type == ctImageList) {
            int Index = -1;
            EXPECT_TRUE(grid->GetImageIdx(2, home.Y, Index)) << What;
            EXPECT_EQ(Index, C.Stored) << What;
            EXPECT_EQ(HomeText(), "Sensor") << What;
        } else {
            EXPECT_EQ(HomeText(), std::to_string(C.Stored)) << What;
        }
    }
}

// Each drop-down kind opens in the grid's editor property of that name, and SetDropDownStyles
// hands a style to the editors made so far.
TEST_P(ExtGridDropDownEditorsTest, EachKindOpensInTheGridsEditorOfThatName)
{
    const std::pair<TEditorType, std::function<TExtCustomDropDown*()>> Kinds[] = {
        {edTrackbarDropDown, [this] { return grid->TrackbarDropDown(); }},
        {edMemoDropDown, [this] { return grid->MemoDropDown(); }},
        {edCalculatorDropDown, [this] { return grid->CalculatorDropDown(); }},
        {edTimePickerDropDown, [this] { return grid->TimePickerDropDown(); }},
        {edDetailDropDown, [this] { return grid->DetailPickerDropDown(); }},
        {edGridDropDown, [this] { return grid->GridDropDown(); }},
        {edColorPickerDropDown, [this] { return grid->ColorPickerDropDown(); }},
        {edImagePickerDropDown, [this] { return grid->ImagePickerDropDown(); }},
        {edExtGridDropDown, [this] { return grid->ExtGridDropDown(); }},
    };
    // Each kind must show its editor while open and hide it after Escape.
    for (const auto& [Kind, Editor] : Kinds) {
        Open("1", Kind);
        EXPECT_TRUE(Editor()->Visible()) << "kind " << Kind;
        SendKey(VK_ESCAPE);
        ASSERT_FALSE(grid->IsEditMode()) << "kind " << Kind;
        EXPECT_FALSE(Editor()->Visible()) << "kind " << Kind;
    }
    // The style must reach editors already made by the openings above.
    grid->SetDropDownStyles(tsOffice2010Silver);
    EXPECT_EQ(grid->MemoDropDown()->GetComponentStyle(), tsOffice2010Silver);
    EXPECT_EQ(grid->ColorPickerDropDown()->GetComponentStyle(), tsOffice2010Silver);
    EXPECT_EQ(grid->GridDropDown()->GetComponentStyle(), tsOffice2010Silver);
}

// Runs every test once per grid shape, named by GridShapeParamName.
INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridDropDownEditorsTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
