/*
 * Tests the inline editors the grid opens for CONTROL tags inside cell text: password and plain
 * edits, combos, and presses on check, radio and edit controls. StartControlEdit opens an editor
 * for one tag. EndControlEdit writes the edited value back into that tag's VALUE and fires
 * OnControlEditDone, and ControlValue reads a VALUE back by ID. FormControlClickTest drives the
 * same paths with real clicks and keys, reporting each press through OnControlClick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FormControlPoint.h"
#include "../../GridOnForm.h"
#include "grid/control/cellcontrols/CellFormControls.h"
#include "grid/foundation/markup/HtmlControlTags.h"
#include "platform/ui/Input.h"

namespace {

using ExtGridFormControlsTest = GridOnForm;

// The editor is placed within this rectangle, which gives the bounds (11, 18, 87, 32) checked
// below.
const TRect kControlRect{10, 10, 90, 35};

std::string ControlValue(const std::string& text, const std::string& id)
{
    // The found flag is ignored; the result is whatever FindControlValue leaves in value, which
    // starts empty.
    std::string value;
    FindControlValue(text, id, value);
    return value;
}

TEST_F(ExtGridFormControlsTest, APasswordEditsWithStarsAndWritesThePlainTextBack)
{
    const std::string text =
        "Key <CONTROL TYPE=\"PASSWORD\" ID=\"pw\" VALUE=\"old\" WIDTH=\"60\" MAXLEN=\"6\">";
    grid->SetCells(1, 1, text);
    std::vector<std::string> done;
    grid->OnControlEditDone = [&](TObject*, int ARow, int ACol, const std::string& ID,
                                  const std::string& Type, const std::string& Value) {
        done.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + ID + " " + Type + " " +
                       Value);
    };
    grid->StartControlEdit(text, "PASSWORD", 1, 1, 1, kControlRect, "old", "pw");
    TControlEdit* edit = grid->EditControlBox();
    ASSERT_TRUE(edit->Visible());
    // A PASSWORD control masks with '*' and takes MAXLEN 6 as the editor's maximum length.
    EXPECT_EQ(edit->PasswordChar(), U'*');
    EXPECT_EQ(edit->MaxLength(), 6);
    EXPECT_EQ(edit->BoundsRect(), (TRect{11, 18, 87, 32}));
    // Non-ASCII UTF-8 bytes must reach the cell and the event unchanged.
    edit->SetText("s3cr\xC3\xA9t");
    grid->EndControlEdit();
    EXPECT_FALSE(edit->Visible());
    EXPECT_EQ(ControlValue(grid->Cells(1, 1), "pw"), "s3cr\xC3\xA9t");
    // The event reports column, row, ID, type and the plain, unmasked value.
    EXPECT_EQ(done, (std::vector<std::string>{"1,1 pw PASSWORD s3cr\xC3\xA9t"}));
    // Closed once, the editor is not closed again.
    grid->EndControlEdit();
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(ExtGridFormControlsTest, EnterClosesTheEditAndLeavesTheFocusWithTheGrid)
{
    const std::string text = "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"a\" WIDTH=\"60\">";
    grid->SetCells(2, 1, text);
    grid->StartControlEdit(text, "EDIT", 1, 2, 2, kControlRect, "a", "e");
    EXPECT_EQ(grid->EditControlBox()->PasswordChar(), 0u);
    // The caret sits after "a", so typing "b" gives "ab" before Enter closes the editor.
    grid->EditControlBox()->SetSelStart(1);
    SendText("b", grid->EditControlBox());
    SendKey(VK_RETURN, {}, grid->EditControlBox());
    EXPECT_FALSE(grid->ControlEditing());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(ControlValue(grid->Cells(2, 1), "e"), "ab");
}

TEST_F(ExtGridFormControlsTest, AComboShowsAValueOutsideItsItemsAsTextWithNoItemChosen)
{
    const std::string text = "<CONTROL TYPE=\"COMBO\" ID=\"c\" VALUE=\"violet\" WIDTH=\"80\">";
    grid->SetCells(1, 2, text);
    // The handler fills the items and sets Edit true, which makes the combo a typable csDropDown;
    // DropCount sets the number of drop-down rows.
    grid->OnControlComboList = [](TObject*, int, int, const std::string& ID, const std::string&,
                                  const std::string&, TItemStrings* Values, bool& Edit, int& DropCount) {
        EXPECT_EQ(ID, "c");
        Values->Add("red");
        Values->Add("green");
        Edit = true;
        DropCount = 4;
    };
    grid->StartControlEdit(text, "COMBO", 2, 1, 1, kControlRect, "violet", "c");
    TControlCombo* combo = grid->ComboControlBox();
    ASSERT_TRUE(combo->Visible());
    EXPECT_EQ(combo->Style(), csDropDown);
    // "violet" is not among the items, so no item is chosen and the text is kept.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "violet");
    EXPECT_EQ(combo->DropDownCount(), 4);

    std::vector<std::string> picked;
    grid->OnControlComboSelect = [&](TObject*, int, int, int ItemIndex, const std::string& ID,
                                     const std::string& Value) {
        picked.push_back(ID + std::to_string(ItemIndex) + Value);
    };
    // Choosing item 1 reports index 1 with "green", and closing the editor writes "green" into the
    // tag.
    combo->SetItemIndex(1);
    grid->ControlComboSelect(combo);
    EXPECT_EQ(picked, (std::vector<std::string>{"c1green"}));
    grid->EndControlEdit();
    EXPECT_EQ(ControlValue(grid->Cells(1, 2), "c"), "green");
}

TEST_F(ExtGridFormControlsTest, AComboWithItsValueAmongTheItemsChoosesIt)
{
    const std::string text = "<CONTROL TYPE=\"COMBO\" ID=\"c\" VALUE=\"green\" WIDTH=\"80\">";
    grid->OnControlComboList = [](TObject*, int, int, const std::string&, const std::string&,
                                  const std::string&, TItemStrings* Values, bool& Edit, int&) {
        Values->Add("red");
        Values->Add("green");
        // Edit false gives a csDropDownList, and the value "green" chooses item 1.
        Edit = false;
    };
    grid->StartControlEdit(text, "COMBO", 2, 1, 1, kControlRect, "green", "c");
    EXPECT_EQ(grid->ComboControlBox()->Style(), csDropDownList);
    EXPECT_EQ(grid->ComboControlBox()->ItemIndex(), 1);
}

TEST_F(ExtGridFormControlsTest, ControlsOfOtherTypesOpenNothing)
{
    // Type names are matched case-sensitively: "edit" opens nothing, while "EDIT" does in the test
    // above.
    for (const char* type : {"CHECK", "RADIO", "BUTTON", "edit", ""}) {
        grid->StartControlEdit("", type, 1, 1, 1, kControlRect, "v", "x");
        EXPECT_FALSE(grid->ControlEditing()) << type;
    }
}

// A cell with a check box, two radio buttons and an edit control, pressed with real clicks.
class FormControlClickTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // Wide and tall enough for all four controls to fit in cell (1, 1); goEditing lets presses
        // change them.
        grid->SetColWidths(1, 400);
        grid->SetRowHeights(1, 40);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing});
        grid->SetCells(1, 1, kText);
        grid->OnControlClick = [this](TObject*, int ARow, int ACol, const std::string& ID, const std::string& Type,
                                      const std::string& Value) {
            clicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + ID + " " + Type + " " + Value);
        };
    }
    // A point on a control of cell (1, 1).
    TPoint ControlCentre(const std::string& ID) { return FormControlCentre(*grid, {1, 1}, ID); }
    void Press(const std::string& ID)
    {
        const TPoint at = ControlCentre(ID);
        SendClick(grid, at.X, at.Y);
    }
    std::string Value(const std::string& ID) { return ControlValue(grid->Cells(1, 1), ID); }

    // The check box starts FALSE, radio r1 TRUE and r2 FALSE, and the edit holds "abc".
    static constexpr const char* kText =
        "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\" WIDTH=\"20\"> "
        "<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"TRUE\" WIDTH=\"20\"> "
        "<CONTROL TYPE=\"RADIO\" ID=\"r2\" VALUE=\"FALSE\" WIDTH=\"20\"> "
        "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"abc\" WIDTH=\"80\">";
    std::vector<std::string> clicks;
};

TEST_F(FormControlClickTest, PressesChangeTheControlsAndReportTheValueBefore)
{
    // Each press flips the check box.
    Press("c");
    EXPECT_EQ(Value("c"), "TRUE");
    Press("c");
    EXPECT_EQ(Value("c"), "FALSE");
    // Pressing r2 clears r1 in the same cell.
    Press("r2");
    EXPECT_EQ(Value("r1"), "FALSE");
    EXPECT_EQ(Value("r2"), "TRUE");
    EXPECT_FALSE(grid->ControlEditing());
    // Pressing the edit control opens the control editor with "abc", not the cell's own text
    // editor.
    Press("e");
    EXPECT_TRUE(grid->ControlEditing());
    EXPECT_TRUE(grid->EditControlBox()->Visible());
    EXPECT_EQ(grid->EditControlBox()->Text(), "abc");
    EXPECT_FALSE(grid->EditorMode());
    // Each click reports the value before the press, so c appears first as FALSE and then as TRUE.
    EXPECT_EQ(clicks, (std::vector<std::string>{"1,1 c CHECK FALSE", "1,1 c CHECK TRUE", "1,1 r2 RADIO FALSE",
                                                "1,1 e EDIT abc"}));
}

// Without editing, or in a read-only cell, a press changes nothing and only selects the
// cell; a press beside the controls selects it too, without opening the text editor.
TEST_F(FormControlClickTest, ACellThatMayNotBeEditedKeepsItsControls)
{
    const struct {
        const char* what;
        bool editing, readOnly;
        bool beside;
    } cases[] = {
        {"no editing", false, false, false},
        {"read-only", true, true, false},
        {"beside the controls", true, false, true},
    };
    for (const auto& c : cases) {
        grid->SetOptions(c.editing ? grid->Options() + TGridOptions{goEditing}
                                   : grid->Options() - TGridOptions{goEditing});
        grid->SetReadOnly(1, 1, c.readOnly);
        // Focus moves away first, so a column and row of 1 afterwards prove the press selected the
        // cell.
        grid->FocusCell(2, 2);
        clicks.clear();
        int cellClicks = 0;
        grid->OnClickCell = [&](TObject*, int ARow, int ACol) {
            EXPECT_EQ(ARow, 1);
            EXPECT_EQ(ACol, 1);
            ++cellClicks;
        };
        const TRect cell = grid->CellRect(1, 1);
        // Near the cell's bottom-left corner, below the controls.
        const TPoint at = c.beside ? TPoint{cell.Left + 5, cell.Bottom - 3} : ControlCentre("c");
        SendClick(grid, at.X, at.Y);
        EXPECT_EQ(Value("c"), "FALSE") << c.what;
        EXPECT_TRUE(clicks.empty()) << c.what;
        // At least one click is required, since a single press may report the cell more than once.
        EXPECT_GE(cellClicks, 1) << c.what;
        EXPECT_EQ(grid->Col(), 1) << c.what;
        EXPECT_EQ(grid->Row(), 1) << c.what;
        EXPECT_FALSE(grid->EditorMode()) << c.what;
        EXPECT_FALSE(grid->ControlEditing()) << c.what;
    }
}

// Enter or F2 on a cell with form controls opens its first editable control.
TEST_F(FormControlClickTest, EnterAndF2OpenTheFirstEditableControl)
{
    // Editing is switched off, yet both keys still open the control editor.
    grid->SetOptions(grid->Options() - TGridOptions{goEditing});
    for (const Word key : {Word(VK_RETURN), Word(VK_F2)}) {
        grid->FocusCell(1, 1);
        grid->SetFocus();
        SendKey(key, {}, grid);
        EXPECT_TRUE(grid->ControlEditing()) << key;
        EXPECT_EQ(grid->EditControlBox()->Text(), "abc") << key;
        grid->EndControlEdit();
    }
    // Cell (2, 1) has no controls, so Enter opens nothing there.
    grid->FocusCell(2, 1);
    SendKey(VK_RETURN, {}, grid);
    EXPECT_FALSE(grid->ControlEditing());
}

} // namespace
