/*
 * Tests of per-cell operations on the extended grid: the grid-wide combo item list and its
 * objects, how the combo editor shows that list, combo indexes read from and written to cell text,
 * rotated-cell angles, tagging that leaves stored texts alone, SaveCell and LoadCell with their
 * events, password cells named by an event, and focus moving through inline cell controls. Each
 * test changes the grid only through its public setters, events, keys and wheel messages. It then
 * checks the result through getters or the pixels of a painting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../painting/DrawnMarkup.h"
#include "grid/control/cellcontrols/CellFormControls.h"
#include "grid/control/editors/GridCombo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

using ExtGridCellOperationsTest = GridOnForm;

TEST_F(ExtGridCellOperationsTest, TheComboItemListIsOneListForTheGrid)
{
    // The leftover "old" item proves that ClearComboString empties the list, so the count that
    // follows starts from the three colours alone.
    grid->AddComboString("old");
    grid->ClearComboString();
    for (const char* item : {"red", "green", "blue"})
        grid->AddComboString(item);
    EXPECT_EQ(grid->GetComboCount(), 3);
    // Removing an item that is not in the list returns false and leaves the list as it was.
    // Removing a present item shifts the later items down, so "blue" moves from index 2 to index
    // 1.
    EXPECT_FALSE(grid->RemoveComboString("black"));
    EXPECT_TRUE(grid->RemoveComboString("green"));
    EXPECT_EQ(grid->GetComboCount(), 2);
    EXPECT_EQ(grid->ComboItems().Strings(1), "blue");

    // ComboIdx is -1 while nothing is selected, and a failed SetComboSelectionString leaves it
    // there. A match stores the item's position in the shrunk list, here 1 for "blue".
    EXPECT_EQ(grid->ComboIdx, -1);
    EXPECT_FALSE(grid->SetComboSelectionString("green"));
    EXPECT_EQ(grid->ComboIdx, -1);
    EXPECT_TRUE(grid->SetComboSelectionString("blue"));
    EXPECT_EQ(grid->ComboIdx, 1);

    TObject tag;
    // The object is stored beside its text at the new index 2, while items added by AddComboString
    // carry a null object.
    grid->AddComboStringObject("white", &tag);
    EXPECT_EQ(grid->ComboItems().Objects(2), &tag);
    EXPECT_EQ(grid->ComboItems().Objects(0), nullptr);
}

// What the grid's list holds is what its combo editor offers, objects included.
TEST_F(ExtGridCellOperationsTest, TheComboEditorOffersTheGridsItems)
{
    TObject tag;
    grid->AddComboString("red");
    grid->AddComboString("green");
    grid->AddComboStringObject("blue", &tag);
    std::vector<TObject*> objects;
    grid->OnComboObjectChange = [&](TObject*, int, int, int, const std::string&, TObject* AObject) {
        objects.push_back(AObject);
    };
    // Editing must be on and OnGetEditorType must answer edComboList; only then does F2 open the
    // combo editor on the current cell (1,1).
    grid->SetOptions(grid->Options() + goEditing);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edComboList; };
    grid->SetFocus();
    grid->MoveCurrentCell(1, 1);
    SendKey(VK_F2);
    TGridCombo* combo = grid->EditCombo();
    ASSERT_EQ(grid->ActiveEditControl(), combo);
    ASSERT_EQ(combo->Items()->Count(), 3);
    EXPECT_EQ(combo->Items()->Strings(2), "blue");
    // Each wheel notch of -120 selects the next item and fires OnComboObjectChange with that
    // item's object. The three events end on the tag stored with "blue".
    for (int notch = 0; notch < 3; ++notch)
        SendWheel(combo, 5, 5, -120);
    EXPECT_EQ(objects, (std::vector<TObject*>{nullptr, nullptr, &tag}));
    // Return commits the editor's selection into the cell.
    SendKey(VK_RETURN);
    EXPECT_EQ(grid->Cells(1, 1), "blue");
    // The open editor's items follow the grid's list, so clearing the grid's list leaves the
    // editor empty as well.
    grid->ClearComboString();
    EXPECT_EQ(combo->Items()->Count(), 0);
}

// ComboIndex looks the cell text up in the list and gives -1 for unknown or empty text.
// SetComboIndex writes the item's text into the cell.
TEST_F(ExtGridCellOperationsTest, ComboIndexReadsAndWritesTheCellText)
{
    for (const char* item : {"red", "green", "blue"})
        grid->AddComboString(item);
    const struct {
        const char* text;
        int index;
    } cases[] = {{"green", 1}, {"red", 0}, {"purple", -1}, {"", -1}};
    for (const auto& c : cases) {
        grid->SetCells(1, 1, c.text);
        EXPECT_EQ(grid->ComboIndex(1, 1), c.index) << c.text;
    }
    grid->SetComboIndex(1, 1, 2);
    EXPECT_EQ(grid->Cells(1, 1), "blue");
    // With three items, 3 is one past the last index and -1 is below the first. Both throw, and
    // the cell keeps "blue".
    for (int outside : {3, -1}) {
        EXPECT_THROW(grid->SetComboIndex(1, 1, outside), Exception);
        EXPECT_EQ(grid->Cells(1, 1), "blue");
    }
}

// AddRotated sets the text and the angle together, and IsRotated reports the angle through its out
// parameter. RemoveRotated returns false for a cell that was never rotated.
TEST_F(ExtGridCellOperationsTest, RotatedCellsKeepTheirAngle)
{
    int angle = -1;
    EXPECT_FALSE(grid->IsRotated(1, 1, angle));
    grid->AddRotated(1, 1, 90, "x");
    EXPECT_TRUE(grid->IsRotated(1, 1, angle));
    EXPECT_EQ(angle, 90);
    EXPECT_EQ(grid->Cells(1, 1), "x");
    grid->SetRotated(1, 1, -45);
    EXPECT_TRUE(grid->IsRotated(1, 1, angle));
    // A negative angle is stored normalised: -45 + 360 gives 315.
    EXPECT_EQ(angle, 315);
    EXPECT_FALSE(grid->RemoveRotated(1, 2));
    EXPECT_TRUE(grid->RemoveRotated(1, 1));
    EXPECT_FALSE(grid->IsRotated(1, 1, angle));
    // SetRotated on a cell without rotation makes it rotated, just as AddRotated does.
    grid->SetRotated(2, 2, 30);
    EXPECT_TRUE(grid->IsRotated(2, 2, angle));
    EXPECT_EQ(angle, 30);
}

// Tags are drawn over the cells, never written: the stored texts stay, display hook or not,
// and a merged block is drawn tagged through its base cell.
TEST_F(ExtGridCellOperationsTest, TaggingLeavesTheStoredTexts)
{
    // The display hook prefixes "shown ". GridCells reads the stored text, so the checks show that
    // neither tagging nor untagging writes into the cell.
    grid->OnGetDisplText = [](TObject*, int, int, std::string& Value) { Value = "shown " + Value; };
    for (const char* text : {"an Apple", "<b>apple</b> pie", "pear"}) {
        grid->SetCells(1, 1, text);
        grid->TagTextInRange("apple", "hi", {1, 1, 2, 2}, false);
        EXPECT_EQ(grid->GridCells(1, 1), text);
        // The untag range is wider than the tag range and includes fixed cells, and it still
        // changes no stored text.
        grid->UnTagTextInRange("hi", {0, 0, 3, 3});
        EXPECT_EQ(grid->GridCells(1, 1), text);
    }
    grid->OnGetDisplText = nullptr;
    grid->SetCells(1, 1, "apple");
    // Columns 1 and 2 of row 1 are merged. The covered cell (2,1) is written through SetGridCells,
    // so it holds its own stored text.
    grid->MergeCells(1, 1, 2, 1);
    grid->SetGridCells(2, 1, "apple");
    grid->TagTextInRange("apple", "e", {1, 1, 2, 1}, false);
    EXPECT_EQ(grid->GridCells(1, 1), "apple");
    EXPECT_EQ(grid->GridCells(2, 1), "apple");
    // The tag's mark colour shows up in the base cell (1,1), the cell through which the merged
    // block is drawn.
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnMarkColor).count({1, 1}));
}

TEST_F(ExtGridCellOperationsTest, SaveCellGivesCheckTextsMarkupAndTheEventsSay)
{
    // SaveCell of a check-box cell returns the box's state as "Y" or "N". The stored text is
    // emptied first to show that the value does not come from the text.
    grid->AddCheckBox(1, 1, true, false);
    grid->SetGridCells(1, 1, "");
    std::string value;
    grid->SaveCell(1, 1, value);
    EXPECT_EQ(value, "Y");
    grid->AddCheckBox(1, 2, cbGrayed);
    grid->SaveCell(1, 2, value);
    EXPECT_EQ(value, "N");

    grid->SetCells(2, 1, "<B>bold</B>");
    grid->SaveCell(2, 1, value);
    EXPECT_EQ(value, "<B>bold</B>");
    // With SaveWithHTML off, SaveCell strips the markup and keeps only the visible text.
    grid->SaveWithHTML = false;
    grid->SaveCell(2, 1, value);
    EXPECT_EQ(value, "bold");

    // OnSaveCell runs after the stripping. It gets the column and row and may rewrite the value,
    // giving "bold@2,1".
    grid->OnSaveCell = [](TObject*, int ACol, int ARow, std::string& Value) {
        Value += "@" + std::to_string(ACol) + "," + std::to_string(ARow);
    };
    grid->SaveCell(2, 1, value);
    EXPECT_EQ(value, "bold@2,1");
}

TEST_F(ExtGridCellOperationsTest, LoadCellStoresWhatTheEventMakesOfTheText)
{
    // Without an OnLoadCell handler, LoadCell stores the text unchanged. With one, the handler's
    // result is what gets stored.
    grid->LoadCell(1, 1, "plain");
    EXPECT_EQ(grid->Cells(1, 1), "plain");
    grid->OnLoadCell = [](TObject*, int, int, std::string& Value) { Value = "[" + Value + "]"; };
    grid->LoadCell(1, 2, "loaded");
    EXPECT_EQ(grid->Cells(1, 2), "[loaded]");
}

TEST_F(ExtGridCellOperationsTest, PasswordCellsAreThoseTheEventNames)
{
    // Without an OnIsPasswordCell handler, no cell counts as a password cell. With one, only the
    // cell it names does, and swapping the two coordinates gives false.
    EXPECT_FALSE(grid->IsPasswordCellFlag(1, 1));
    grid->OnIsPasswordCell = [](TObject*, int ARow, int ACol, bool& IsPassword) {
        IsPassword = ACol == 2 && ARow == 3;
    };
    EXPECT_TRUE(grid->IsPasswordCellFlag(2, 3));
    EXPECT_FALSE(grid->IsPasswordCellFlag(3, 2));
}

TEST_F(ExtGridCellOperationsTest, StepsThroughTheEditableInlineControlsThenTheGridTakesTheFocus)
{
    // Focus starts on another control of the form, so the grid must take it over when the inline
    // edit is focused.
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    // The wider column and taller row give the two inline controls room inside cell (1,1). The
    // cell text declares an EDIT with ID "n" and value "x", followed by a CHECK.
    grid->SetColWidths(1, 200);
    grid->SetRowHeights(1, 40);
    grid->SetCells(1, 1,
                   "Name <CONTROL TYPE=\"EDIT\" ID=\"n\" VALUE=\"x\" WIDTH=\"40\"> "
                   "<CONTROL TYPE=\"CHECK\" ID=\"c\" WIDTH=\"16\">");
    other->SetFocus();
    grid->FocusNextCellControl(1, 1, ""); // the edit "n" is next
    ASSERT_TRUE(grid->ControlEditing());
    EXPECT_TRUE(grid->EditControlBox()->Focused());
    EXPECT_EQ(grid->EditControlBox()->Text(), "x");
    grid->FocusNextCellControl(1, 1, "n"); // a check box is no editable control
    // Once there is no further editable control in the cell, the grid itself gets focus and inline
    // control editing ends.
    EXPECT_TRUE(grid->Focused());
    EXPECT_FALSE(grid->ControlEditing());
}

} // namespace
