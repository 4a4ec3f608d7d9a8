/*
 * Checks that Escape drops whatever the user did in an in-place editor, for every editor kind and
 * every grid shape in AllGridShapes. SetUp installs an OnGetEditorProp handler that gives the
 * combo and unit editors their contents before an editor opens. The first test runs one table row
 * at a time through the same steps: open the cell with the row's text and kind, type, maybe press
 * a key, then press Escape. It then checks edit mode, the cell text, the current column and
 * Modified. The second test has the program write a cell while the editor is open, and compares
 * the whole stored grid with a snapshot patched by that write.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../EditingShapedGrid.h"
#include "../../MixedGridShapes.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/editors/GridUnitEditBtn.h"
#include "platform/rtl/Classes.h"

namespace {

// Every editor kind, opened by F2 on the cell that shows "2,5" of a shaped grid, given a
// text of its own and maybe typed in, then left by Escape.
class ExtGridEditorEscapeTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        // The combo items are cleared before they are added, so the list holds exactly "A" and "B"
        // however often the handler runs. The unit editor gets the single unit "mm", which matches
        // the unit edit case's "12mm".
        grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) {
            grid->EditCombo()->Items()->Clear();
            grid->EditCombo()->Items()->Add("A");
            grid->EditCombo()->Items()->Add("B");
            TStringList units;
            units.Add("mm");
            grid->UnitEditBtn()->SetUnits(&units);
        };
    }
};

TEST_P(ExtGridEditorEscapeTest, EscapeLeavesTheCellAsItWasInEveryEditorKind)
{
    // If an ellipsis click ever reached the cell, it would leave "changed" there, and the text
    // checks below would catch it.
    grid->OnEllipsClick = [](TObject*, int, int, std::string& S) { S = "changed"; };
    const struct {
        const char* what;
        TEditorType kind;
        const char* cell;
        const char* typed;
        Word key; // pressed after typing, 0 for none
    } cases[] = {
        {"text", edNormal, "1,234.50", "9", 0},
        {"numeric text", edNumeric, "abc", "5", 0},
        {"spin, a grouped number", edFloatSpinEdit, "1,234.50", "", 0},
        {"spin, a short float", edFloatSpinEdit, "7.5", "", 0},
        {"spin, no number", edSpinEdit, "abc", "", 0},
        {"spin, empty", edSpinEdit, "", "", 0},
        {"spin, typed in", edSpinEdit, "42", "7", 0},
        {"spin, paged up", edSpinEdit, "42", "", VK_PRIOR},
        {"time spin", edTimeSpinEdit, "soon", "", 0},
        {"date spin", edDateSpinEdit, "someday", "", 0},
        {"editable combo", edComboEdit, "X", "q", 0},
        {"list combo", edComboList, "X", "", VK_DOWN},
        {"edit with button", edEditBtn, "abc", "z", 0},
        {"unit edit", edUnitEditBtn, "12mm", "5", 0},
        {"check box", edCheckBox, "Y", " ", 0},
        {"push button clicked", edButton, "Press", " ", 0},
        {"date picker", edDateEdit, "not a date", "", 0},
        {"date and time picker", edDateTimeEdit, "not a time", "", VK_UP},
        {"rich text", edRichEdit, "plain", "z", 0},
        {"track bar", edTrackbarDropDown, "abc", "", VK_RIGHT},
        {"memo", edMemoDropDown, "abc", "z", 0},
        {"calculator", edCalculatorDropDown, "abc", "7", 0},
        {"time picker", edTimePickerDropDown, "abc", "", 0},
        {"detail list", edDetailDropDown, "abc", "", 0},
        {"multi-column list", edGridDropDown, "abc", "", 0},
        {"colour picker", edColorPickerDropDown, "abc", "", 0},
        {"image picker", edImagePickerDropDown, "abc", "", 0},
        {"grid drop-down", edExtGridDropDown, "abc", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.cell, c.kind);
        SendText(c.typed);
        if (c.key != 0) SendKey(c.key);
        SendKey(VK_ESCAPE);
        EXPECT_FALSE(grid->IsEditMode());
        // Both the grid's current text and the stored column 2 of the current row must equal the
        // case's starting text, even when typing or a key changed the editor.
        EXPECT_EQ(CurrentText(), c.cell);
        EXPECT_EQ(grid->Cells(2, grid->Row()), c.cell);
        // Escape must leave the current column where DisplColIndex(2) puts it, so leaving the
        // editor moves no focus.
        EXPECT_EQ(grid->Col(), grid->DisplColIndex(2));
        // This holds even for rows that typed something, because Escape must not count as a
        // modification.
        EXPECT_FALSE(grid->Modified());
    }
}

// The program writes a cell while the editor is open, as a timer or an event of its own
// does; Escape then gives up the user's typing only, and the program's text stays.
TEST_P(ExtGridEditorEscapeTest, EscapeKeepsWhatTheProgramWroteMeanwhile)
{
    const struct {
        const char* what;
        TEditorType kind;
        const char* cell;
        const char* typedBefore; // typed before the program writes
        Word keyBefore;          // pressed before the program writes, 0 for none
        const char* typedAfter;  // typed after it
        bool intoEditedCell;     // the program writes the edited cell, else the one to its right
    } cases[] = {
        {"text, typed before", edNormal, "abc", "9", 0, "", true},
        {"text, typed after", edNormal, "abc", "", 0, "9", true},
        {"text, typed before and after", edNormal, "abc", "9", 0, "8", true},
        {"text, nothing typed", edNormal, "abc", "", 0, "", true},
        {"text, another cell written", edNormal, "abc", "9", 0, "8", false},
        {"spin, typed before", edSpinEdit, "42", "7", 0, "", true},
        {"spin, typed after", edSpinEdit, "42", "", 0, "7", true},
        {"spin, paged up", edSpinEdit, "42", "", VK_PRIOR, "", true},
        {"spin, another cell written", edSpinEdit, "42", "7", 0, "", false},
        {"editable combo, typed before", edComboEdit, "X", "q", 0, "", true},
        {"editable combo, typed after", edComboEdit, "X", "", 0, "q", true},
        {"list combo, item picked", edComboList, "X", "", VK_DOWN, "", true},
        {"editable combo, another cell written", edComboEdit, "X", "q", 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Column 2 is reset to the case's text before the snapshot, so the previous case's state
        // never leaks into `expected`.
        grid->SetCells(2, grid->Row(), c.cell);
        TStoredCells expected = StoredCellsOf(*grid);
        const int written = c.intoEditedCell ? 2 : 3;
        // Example: with intoEditedCell false, written is 3. The snapshot's column 3 becomes "B"
        // and column 2 keeps c.cell, so Escape must drop the typing but keep the program's write
        // to the neighbour.
        expected[static_cast<size_t>(grid->RealRowIndex(grid->Row()))][static_cast<size_t>(written)] = "B";
        Open(c.cell, c.kind);
        SendText(c.typedBefore);
        if (c.keyBefore != 0) SendKey(c.keyBefore);
        // The program writes between the two rounds of typing, and both rounds must be discarded
        // by Escape.
        grid->SetCells(written, grid->Row(), "B");
        SendText(c.typedAfter);
        SendKey(VK_ESCAPE);
        EXPECT_FALSE(grid->IsEditMode());
        ExpectStoredCellsAre(*grid, expected, "after Escape");
        EXPECT_EQ(grid->Col(), grid->DisplColIndex(2));
        // Column 3 is put back to its shaped text, so a case that wrote "B" there does not alter
        // the next case's snapshot. Column 2 is already reset at the top of the loop.
        grid->SetCells(3, grid->Row(), ShapedCellText(3, grid->RealRowIndex(grid->Row())));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridEditorEscapeTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
