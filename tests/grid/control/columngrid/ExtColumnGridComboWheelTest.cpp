/*
 * Checks that turning the mouse wheel over an open list combo steps its selection. The fixture
 * builds a four-column grid whose column 3 edits through a combo of Read, Write and ReadWrite,
 * then hides column 2. Every OnComboChange call is recorded as "column:index:selection", and the
 * current cell is placed on row 2 of that column. The test opens the editor with F2, scrolls once
 * and commits with Enter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ColumnGridOnForm.h"
#include "grid/control/editors/GridCombo.h"
#include "platform/ui/Input.h"

namespace {

// A column grid shaped like a rule editor's list: a name column, an access column whose
// editor is a list combo of its column's items, and a hidden column between them.
class ExtColumnGridComboWheelTest : public ColumnGridOnForm {
protected:
    void SetUp() override
    {
        ColumnGridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(4);
        TStringList access;
        for (const char* item : {"Read", "Write", "ReadWrite"})
            access.Add(item);
        grid->Columns()->Items(3)->SetEditor(edComboList);
        grid->Columns()->Items(3)->SetComboItems(access);
        for (int r = 1; r < 4; ++r) {
            grid->SetCells(1, r, "Item " + std::to_string(r));
            grid->SetCells(3, r, "Read");
        }
        // Hiding column 2 shifts where column 3 is shown, so the current cell is reached through
        // DisplColIndex(3) rather than index 3.
        grid->HideColumn(2);
        grid->SetOptions(grid->Options() + goEditing);
        grid->OnComboChange = [this](TObject*, int ACol, int, int AIndex, const std::string& ASelection) {
            changes.push_back(std::to_string(ACol) + ":" + std::to_string(AIndex) + ":" + ASelection);
        };
        grid->SetFocus();
        grid->MoveCurrentCell(grid->DisplColIndex(3), 2);
    }
    std::vector<std::string> changes;
};

TEST_F(ExtColumnGridComboWheelTest, TheWheelOverTheAccessComboPicksTheNextAccess)
{
    SendKey(VK_F2);
    TGridCombo* combo = grid->EditCombo();
    ASSERT_EQ(grid->ActiveEditControl(), combo);
    EXPECT_EQ(combo->Text(), "Read");
    // A wheel delta of -120 is one notch toward the user. It moves the selection from index 0
    // (Read) to index 1 (Write), while the combo stays open and the row stays 2.
    SendWheel(combo, combo->Width() / 2, combo->Height() / 2, -120);
    EXPECT_TRUE(combo->Visible());
    EXPECT_EQ(combo->Text(), "Write");
    EXPECT_EQ(grid->Row(), 2);
    // The event reports the real column 3, not its shown position.
    EXPECT_EQ(changes, std::vector<std::string>{"3:1:Write"});
    SendKey(VK_RETURN);
    // Enter writes only the edited cell, so rows 1 and 3 keep Read.
    EXPECT_EQ(grid->Cells(3, 2), "Write");
    EXPECT_EQ(grid->Cells(3, 1), "Read");
    EXPECT_EQ(grid->Cells(3, 3), "Read");
}

} // namespace
