/*
 * Checks that a column grid's items follow its columns. Inserting and removing columns moves the
 * items along with the cell text. Each column's size limits clamp both user and automatic widths,
 * and a column's float format changes only that column's numeric cells. The in-place combo and
 * spin editors take their list, drop-down count and limits from the item of the edited cell's
 * column. The fixture labels every item H0, H1 and so on, so positions can be read back through
 * ItemHeaders and through row 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../Locale.h"
#include "../ColumnGridOnForm.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/editors/GridSpin.h"
#include "grid/control/settings/ControlLook.h"

// The column items go where the string grid's column operations take the columns, and
// the grid's sizing, formatting and editors ask the item of the cell's column.

namespace {

class ExtColumnGridColumnsFollowTest : public ColumnGridOnForm {
protected:
    // Headers are set after the base setup, so each item's header also lands in row 0, which later
    // assertions read with Cells(c, 0).
    void SetUp() override
    {
        ColumnGridOnForm::SetUp();
        // The loop runs over the collection's count, which is five here, as the first ItemHeaders
        // assertion shows.
        for (int c = 0; c < grid->Columns()->Count(); ++c)
            grid->Columns()->Items(c)->SetHeader("H" + std::to_string(c));
    }
};

TEST_F(ExtColumnGridColumnsFollowTest, InsertedAndRemovedColumnsTakeTheirItemsAlong)
{
    const std::string before = grid->ItemHeaders();
    ASSERT_EQ(before, "H0|H1|H2|H3|H4");
    // Inserting two columns at index 2 adds two blank items there, so H2 moves to index 4 and its
    // row 0 text moves with it.
    grid->InsertCols(2, 2);
    EXPECT_EQ(grid->Columns()->Count(), grid->ColCount());
    EXPECT_EQ(grid->ItemHeaders(), "H0|H1|||H2|H3|H4");
    EXPECT_EQ(grid->Cells(4, 0), "H2");
    // Removing the same two columns brings both the count and the header order back to the
    // starting five.
    grid->RemoveCols(2, 2);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->ItemHeaders(), before);
    EXPECT_EQ(grid->Cells(2, 0), "H2");
}

// Limits of 0 are none; the user's sizing and the sizing to the contents have their own.
TEST_F(ExtColumnGridColumnsFollowTest, ColumnWidthsKeepWithinTheColumnsLimits)
{
    // Column 2 gets two separate ranges: 30 to 120 for the user's sizing, and 50 to 70 for sizing
    // to the contents.
    TGridColumnItem& item = *grid->Columns()->Items(2);
    item.MinSize = 30;
    item.MaxSize = 120;
    item.AutoMinSize = 50;
    item.AutoMaxSize = 70;
    // Each case traces one asked width through both clamps. For example, 10 becomes 30 under the
    // user limits and 50 under the automatic ones, while 200 becomes 120 and 70.
    const struct {
        int Asked;
        int User;
        int Auto;
    } cases[] = {{10, 30, 50}, {60, 60, 60}, {200, 120, 70}};
    for (const auto& c : cases) {
        int user = c.Asked, automatic = c.Asked;
        // Both calls adjust the width passed by reference instead of returning a value.
        grid->UpdateColumnSize(2, user);
        grid->UpdateAutoColumnSize(2, automatic);
        EXPECT_EQ(user, c.User) << c.Asked;
        EXPECT_EQ(automatic, c.Auto) << c.Asked;
    }
    // Text wider than 70 pixels drives AutoSizeCol to the automatic maximum, so the width stops at
    // 70.
    grid->SetCells(2, 1, "a text far wider than seventy pixels in any font");
    grid->AutoSizeCol(2);
    EXPECT_EQ(grid->ColWidths(2), 70);
}

TEST_F(ExtColumnGridColumnsFollowTest, AColumnsFloatFormatFormatsItsNumbersOnly)
{
    // The English locale fixes the decimal separator, so %.2f writes a point.
    LocaleScope english(kEnglish);
    grid->Columns()->Items(2)->SetFloatFormat("%.2f");
    // Numeric texts in column 2 are reformatted, and 12 becomes 12.00. A non-number such as abc is
    // shown unchanged, and column 3, which has no format, shows its raw text.
    const struct {
        int Col;
        const char* Text;
        const char* Shown;
    } cases[] = {{2, "3.14159", "3.14"}, {2, "12", "12.00"}, {2, "abc", "abc"}, {3, "3.14159", "3.14159"}};
    for (const auto& c : cases) {
        grid->SetCells(c.Col, 1, c.Text);
        EXPECT_EQ(grid->GetFormattedCell(c.Col, 1), c.Shown) << c.Text;
    }
}

TEST_F(ExtColumnGridColumnsFollowTest, TheInPlaceEditorsTakeTheColumnsItemsAndLimits)
{
    grid->SetOptions(grid->Options() + goEditing);
    TGridColumnItem& combo = *grid->Columns()->Items(2);
    combo.SetEditor(edComboList);
    TStringList items;
    for (const char* s : {"Read", "Write", "Read/Write"})
        items.Add(s);
    combo.SetComboItems(items);
    combo.DropDownCount = 3;
    TGridColumnItem& spin = *grid->Columns()->Items(3);
    spin.SetEditor(edSpinEdit);
    spin.SpinMin = 1;
    spin.SpinMax = 99;
    spin.SpinStep = 5;

    // The grid takes focus and the current cell is moved before ShowCellEdit, so the editor opens
    // on column 2, row 1.
    grid->SetFocus();
    grid->MoveCurrentCell(2, 1);
    grid->ShowCellEdit();
    // The three combo items, their order and the drop-down count of 3 all come from column 2's
    // item.
    ASSERT_EQ(grid->EditCombo()->Items()->Count(), 3);
    EXPECT_EQ(grid->EditCombo()->Items()->Strings(2), "Read/Write");
    EXPECT_EQ(grid->EditCombo()->DropDownCount(), 3);
    grid->HideCellEdit();

    // Moving to column 3 brings up the spin editor, whose minimum, maximum and increment mirror
    // SpinMin, SpinMax and SpinStep.
    grid->MoveCurrentCell(3, 1);
    grid->ShowCellEdit();
    EXPECT_EQ(grid->SpinEdit()->MinValue(), 1);
    EXPECT_EQ(grid->SpinEdit()->MaxValue(), 99);
    EXPECT_EQ(grid->SpinEdit()->Increment(), 5);
    grid->HideCellEdit();
}

} // namespace
