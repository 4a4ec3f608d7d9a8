/*
 * Exercises the edit-with-button, spin, unit, check box, button and date picker editors on the
 * home cell of a shaped grid, using real key events, clicks and direct calls. Each test runs once
 * for every grid shape. The fixture counts the grid's editing-done events, and its Open writes the
 * home cell, opens the given editor kind and requires that focus has left the grid. Checks compare
 * the home cell text, the editor's state and the events fired. Tests that change the format
 * settings or the clock restore them before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../EditingShapedGrid.h"
#include "grid/control/editors/GridCheckBox.h"
#include "grid/control/editors/GridDatePicker.h"
#include "grid/control/editors/GridEditBtn.h"
#include "grid/control/editors/GridSpin.h"
#include "grid/control/editors/GridUnitEditBtn.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"

namespace {

// The edit-with-button and spin editors on the cell showing "2,5" of a shaped grid, driven
// by real key events.
class ExtGridEditBtnSpinTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        // Counting each store lets tests check that Enter stored the value exactly once.
        grid->OnEditingDone = [this](TObject*) { ++editingDone; };
    }
    void Open(const std::string& Text, TEditorType Kind)
    {
        EditingShapedGridTest::Open(Text, Kind);
        // An ASSERT inside this void helper only returns from the helper, so the calling test
        // keeps running after a failure.
        ASSERT_NE(FocusedControl(), grid);
    }

    int editingDone = 0;
};

TEST_P(ExtGridEditBtnSpinTest, EllipsisButtonChangesTheTextAndEnterStoresIt)
{
    // The handler gets column 2 and the home row, and the text it changes through the reference is
    // what the editor then shows.
    grid->OnEllipsClick = [this](TObject*, int ACol, int ARow, std::string& S) {
        EXPECT_EQ(ACol, 2);
        EXPECT_EQ(ARow, home.Y);
        S += "!";
    };
    Open("abc", edEditBtn);
    TGridEditBtn* editor = grid->EditBtn();
    EXPECT_EQ(grid->ActiveEditControl(), editor);
    // The button's click handler is called directly here rather than through a mouse click.
    editor->ButtonClick(editor);
    EXPECT_EQ(editor->Text(), "abc!");
    SendKey(VK_RETURN);
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(HomeText(), "abc!");
    EXPECT_EQ(editingDone, 1);
    EXPECT_TRUE(grid->Modified());
}

// A dialog the application shows from the button takes the focus for a while only: it
// comes back to the editor, whose edit goes on with the text the dialog picked.
TEST_P(ExtGridEditBtnSpinTest, ADialogShownFromTheButtonKeepsTheEditOpen)
{
    TFakeDialogs dialogs;
    TForm dialog{nullptr};
    grid->OnEllipsClick = [&](TObject*, int, int, std::string& S) {
        // The fake dialogs answer the modal form with mrOk as soon as it is shown, so ShowModal
        // returns without any user input.
        dialogs.OnModal([](TCustomForm& shown) { shown.SetModalResult(mrOk); });
        if (dialog.ShowModal() == mrOk) S = "picked";
    };
    Open("abc", edEditBtn);
    TGridEditBtn* editor = grid->EditBtn();
    UserClick(*editor->Button(), editor->Button()->ClientRect());
    ASSERT_EQ(dialogs.ModalForms().size(), 1U);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(FocusedControl(), editor);
    EXPECT_EQ(editor->Text(), "picked");
    // The home cell already holds "picked" before Enter, because the cell follows the editor's
    // text.
    EXPECT_EQ(HomeText(), "picked");
    SendKey(VK_RETURN);
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(HomeText(), "picked");
}

TEST_P(ExtGridEditBtnSpinTest, TheCellFollowsTheTypingAndEscapeLeavesItAsItWas)
{
    const struct {
        const char* what;
        TEditorType kind;
        const char* typed;
    } cases[] = {{"edit with button", edEditBtn, "xyz"}, {"spin", edSpinEdit, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open("42", c.kind);
        SendText(c.typed);
        // Typing changes the cell while the editor is still open, and the cell always matches the
        // editor's text.
        EXPECT_NE(HomeText(), "42");
        EXPECT_EQ(HomeText(), grid->ActiveEditControl()->Text());
        // Escape must close the editor, put "42" back into the cell and leave Modified false.
        SendKey(VK_ESCAPE);
        EXPECT_FALSE(grid->IsEditMode());
        EXPECT_EQ(grid->ActiveEditControl()->Visible(), false);
        EXPECT_EQ(HomeText(), "42");
        EXPECT_FALSE(grid->Modified());
    }
}

TEST_P(ExtGridEditBtnSpinTest, LoadingASpinEditorWritesNothingBack)
{
    Open("007", edSpinEdit);
    // The spin reads "007" as 7 and shows "7", but opening the editor must not write "7" back over
    // the cell.
    EXPECT_EQ(grid->SpinEdit()->Text(), "7");
    EXPECT_EQ(HomeText(), "007");
}

TEST_P(ExtGridEditBtnSpinTest, NumericEditWithButtonFiltersTypedCharacters)
{
    Open("", edNumericEditBtn);
    SendText("-1-2a");
    // The second minus sign and the letter are rejected, which leaves "-12".
    EXPECT_EQ(grid->EditBtn()->Text(), "-12");
}

TEST_P(ExtGridEditBtnSpinTest, SpinKeysJumpWithinTheRangeAndEnterStores)
{
    std::vector<bool> clicks;
    grid->OnSpinClick = [&](TObject*, int, int, int, bool UpDown) { clicks.push_back(UpDown); };
    // This hook runs while the editor opens, so the range 0 to 100 with a step of 10 applies
    // before "95" is loaded.
    grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) {
        grid->SpinEdit()->SetMinValue(0);
        grid->SpinEdit()->SetMaxValue(100);
        grid->SpinEdit()->SetIncrement(10);
    };
    Open("95", edSpinEdit);
    TGridSpin* spin = grid->SpinEdit();
    const struct {
        Word key;
        int value;
    } steps[] = {{VK_PRIOR, 95}, {VK_NEXT, 85}, {VK_HOME, 100}, {VK_END, 0}};
    for (const auto& step : steps) {
        SendKey(step.key);
        EXPECT_EQ(spin->Value(), step.value) << "key " << step.key;
    }
    // Page Up and Home count as up clicks and Page Down and End as down clicks, including the Page
    // Up that left the value unchanged.
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true, false}));
    // From 0, Page Down stays at the minimum and Page Up gives 10, which Enter stores.
    SendKey(VK_NEXT);
    SendKey(VK_PRIOR);
    SendKey(VK_RETURN);
    EXPECT_FALSE(spin->Visible());
    EXPECT_EQ(HomeText(), "10");
    EXPECT_EQ(editingDone, 1);
}

// Each spin type reports a step with its own event and the value after the step.
TEST_P(ExtGridEditBtnSpinTest, SpinButtonStepsFireTheEventOfTheSpinType)
{
    std::vector<std::string> fired;
    // Each handler records its type, the value and the direction. The float value is scaled by 10
    // and truncated, so 1.6 gives "16". The time handler records only the direction.
    grid->OnSpinClick = [&](TObject*, int, int, int V, bool Up) {
        fired.push_back("int " + std::to_string(V) + (Up ? " up" : " down"));
    };
    grid->OnFloatSpinClick = [&](TObject*, int, int, double V, bool Up) {
        fired.push_back("float " + std::to_string(static_cast<int>(V * 10)) + (Up ? " up" : " down"));
    };
    grid->OnDateSpinClick = [&](TObject*, int, int, TDateTime V, bool Up) {
        fired.push_back("date " + std::to_string(static_cast<int>(V)) + (Up ? " up" : " down"));
    };
    grid->OnTimeSpinClick = [&](TObject*, int, int, TDateTime, bool Up) {
        fired.push_back(std::string("time") + (Up ? " up" : " down"));
    };
    const struct {
        TEditorType kind;
        const char* text;
        const char* up;
        const char* down;
    } cases[] = {
        {edSpinEdit, "5", "int 6 up", "int 5 down"},
        {edFloatSpinEdit, "1.5", "float 16 up", "float 15 down"},
        {edTimeSpinEdit, "10:00:00", "time up", "time down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fired.clear();
        Open(c.text, c.kind);
        grid->SpinEdit()->UpClick(nullptr);
        grid->SpinEdit()->DownClick(nullptr);
        EXPECT_EQ(fired, (std::vector<std::string>{c.up, c.down}));
        SendKey(VK_ESCAPE);
    }
    fired.clear();
    Open("", edDateSpinEdit);
    // The date the empty cell loads is read back rather than assumed, and one up step must report
    // the day after it.
    const TDateTime loaded = grid->SpinEdit()->DateValue();
    grid->SpinEdit()->UpClick(nullptr);
    EXPECT_EQ(fired, (std::vector<std::string>{"date " + std::to_string(static_cast<int>(loaded) + 1) + " up"}));
    SendKey(VK_ESCAPE);
}

} // namespace

namespace {

TEST_P(ExtGridEditBtnSpinTest, UnitEditorShowsTheNumberApartAndStoresItWithItsUnit)
{
    // The two units are offered each time a unit editor opens.
    grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) {
        TStringList units;
        units.Add("mm");
        units.Add("cm");
        grid->UnitEditBtn()->SetUnits(&units);
    };
    const struct {
        const char* cell;
        const char* shown;
        const char* unit;
    } cases[] = {{"12mm", "12", "mm"}, {"7 furlongs", "7 furlongs", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Open(c.cell, edUnitEditBtn);
        TGridUnitEditBtn* editor = grid->UnitEditBtn();
        EXPECT_EQ(editor->Text(), c.shown);
        EXPECT_EQ(editor->UnitID(), c.unit);
        SendKey(VK_RETURN);
        EXPECT_FALSE(editor->Visible());
        EXPECT_EQ(HomeText(), c.cell);
    }
    Open("12mm", edUnitEditBtn);
    // End followed by "5" appends to the number, and Enter stores it joined to its unit, giving
    // "125mm".
    SendKey(VK_END);
    SendText("5");
    SendKey(VK_RETURN);
    EXPECT_EQ(HomeText(), "125mm");
}

TEST_P(ExtGridEditBtnSpinTest, CheckBoxStoresNothingAndButtonStoresTheClickAnswer)
{
    // The check box shows but is not reported as the active edit control.
    Open("Y", edCheckBox);
    EXPECT_TRUE(grid->EditCheck()->Visible());
    EXPECT_EQ(grid->ActiveEditControl(), nullptr);
    SendKey(VK_SPACE);
    // Space toggles the box and Down leaves the cell; the cell keeps "Y" and the current row moves
    // down by one.
    SendKey(VK_DOWN);
    EXPECT_FALSE(grid->EditCheck()->Visible());
    EXPECT_EQ(HomeText(), "Y");
    EXPECT_EQ(grid->Row(), home.Y + 1);

    int buttonClicks = 0;
    grid->OnButtonClick = [&](TObject*, int, int) { ++buttonClicks; };
    grid->OnEllipsClick = [](TObject*, int, int, std::string& S) { S = "picked"; };
    // GoHome undoes the Down move so the button opens on the home cell.
    GoHome();
    Open("Press", edButton);
    EXPECT_EQ(grid->GridButton()->Caption(), "Press");
    // Space on the button fires OnButtonClick once, and the ellipsis handler's answer goes into
    // the cell.
    SendKey(VK_SPACE);
    EXPECT_EQ(HomeText(), "picked");
    EXPECT_EQ(buttonClicks, 1);
    SendKey(VK_ESCAPE);
    EXPECT_FALSE(grid->GridButton()->Visible());
}

} // namespace

namespace {

// Typed digits that complete a field move the picker on to its next field, except in the
// last field of a custom format or, without a format, the year.
TEST_P(ExtGridEditBtnSpinTest, DatePickerMovesToTheNextFieldOnceADigitChangedTheField)
{
    std::vector<char32_t> pressed;
    // Key presses must reach this handler with the grid, not the editor, as the sender, once for
    // each typed digit.
    grid->OnKeyPress = [&](TObject* Sender, char32_t& Key) {
        EXPECT_EQ(Sender, grid);
        pressed.push_back(Key);
    };
    const struct {
        const char* what;
        const char* format;
        int field;
        const char* typed;
        int fieldAfter;
    } cases[] = {
        {"day of dd/MM/yyyy", "dd/MM/yyyy", 0, "2", 1},
        {"year of dd/MM/yyyy, the last field", "dd/MM/yyyy", 2, "2031", 2},
        {"year without a format", "", 2, "2031", 2},
        {"month without a format", "", 1, "7", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The format is set when each editor opens. An empty format leaves the picker without a
        // custom format.
        grid->OnGetEditorProp = [&](TObject*, int, int, TEditLink*) { grid->DatePicker()->SetFormat(c.format); };
        Open("", edDateEdit);
        TGridDatePicker* picker = grid->DatePicker();
        picker->SetDateTime(EncodeDate(2024, 3, 15));
        // Field 0 is the day in "dd/MM/yyyy", field 1 the month and field 2 the year.
        picker->SetCurrentField(c.field);
        pressed.clear();
        for (const char* d = c.typed; *d; ++d) {
            SendKey(static_cast<Word>(*d));
            // Queued messages are processed after each digit so that any field move is done before
            // the next key or the check.
            Application->ProcessMessages();
            Application->ProcessMessages();
        }
        EXPECT_EQ(picker->CurrentField(), c.fieldAfter);
        EXPECT_EQ(pressed.size(), std::string(c.typed).size());
        SendKey(VK_ESCAPE);
    }
}

TEST_P(ExtGridEditBtnSpinTest, DatePickerShowsTheCellsDateAndStoresWhatItShows)
{
    const TFormatSettings saved = FormatSettings();
    // The picker reads and writes through the short date format, so the format is fixed here and
    // restored at the end.
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    FormatSettings().DateSeparator = '/';
    Open("05/03/2024", edDateEdit);
    TGridDatePicker* picker = grid->DatePicker();
    EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 5));
    SendKey(VK_RETURN);
    EXPECT_FALSE(picker->Visible());
    EXPECT_EQ(HomeText(), "05/03/2024");
    // Enter on an unchanged date stores the same text and leaves Modified false.
    EXPECT_FALSE(grid->Modified());

    Open("05/03/2024", edDateEdit);
    picker->SetDate(EncodeDate(2025, 12, 24));
    SendKey(VK_ESCAPE);
    EXPECT_EQ(HomeText(), "05/03/2024");

    // A cleared check box of the picker stands for no date.
    grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) {
        // From here on, each opened picker shows a check box.
        grid->DatePicker()->SetShowCheckbox(true);
    };
    Open("05/03/2024", edDateEdit);
    picker->SetChecked(false);
    // Closing the editor with the check box cleared must store an empty cell.
    grid->HideCellEdit();
    EXPECT_EQ(HomeText(), "");
    FormatSettings() = saved;
}

} // namespace

namespace {

TEST_P(ExtGridEditBtnSpinTest, DateSpinReadsTheCellsDateOrTodayAndStoresTheDate)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    FormatSettings().DateSeparator = '/';
    // With the clock fixed on 10 December 2026, stepping up from today gives 11/12/2026.
    SetClock([] { return EncodeDate(2026, 12, 10); });
    // A text that is no date shows today; left unchanged, the cell keeps its text.
    const struct {
        const char* cell;
        bool stepped;
        const char* stored;
    } cases[] = {{"05/03/2024", false, "05/03/2024"}, {"no date", false, "no date"}, {"no date", true, "11/12/2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Open(c.cell, edDateSpinEdit);
        if (c.stepped) grid->SpinEdit()->UpClick(grid->SpinEdit());
        SendKey(VK_RETURN);
        EXPECT_FALSE(grid->SpinEdit()->Visible());
        EXPECT_EQ(HomeText(), c.stored);
    }
    SetClock(nullptr);
    FormatSettings() = saved;
}

// Runs every test of the suite once for each shape in AllGridShapes, naming each run through
// GridShapeParamName.
INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridEditBtnSpinTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
