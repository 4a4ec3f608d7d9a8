/*
 * Checks how a column grid answers questions about a cell from the item of that cell's column:
 * whether it may be edited, whether it is fixed, which editor, check text, colours, alignment,
 * float format, edit limit, filter and print look it has. Each test sets properties on the item
 * for a real column, then queries the grid for a normal cell in that column and, where it matters,
 * for the header row 0 or a fixed column, which keep the grid's own answers. The three groups
 * share the ColumnGridOnForm fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "../ColumnGridOnForm.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/foundation/model/CellProperties.h"

namespace {

using ExtColumnGridCellsTest = ColumnGridOnForm;

TEST_F(ExtColumnGridCellsTest, ReadOnlyAndFixedColumnsRefuseEditingWhateverTheCellSays)
{
    grid->SetOptions(grid->Options() + goEditing);
    // Every case writes all three flags on the same item and cell, so each undoes whatever the
    // case before it left; only a plain column with an editable cell may be edited.
    const struct {
        const char* name;
        bool readOnly;
        bool fixed;
        bool cellReadOnly;
        bool expected;
    } cases[] = {
        {"plain column", false, false, false, true},
        {"read-only column, editable cell", true, false, false, false},
        {"fixed column, editable cell", false, true, false, false},
        {"plain column, read-only cell", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGridColumnItem* item = grid->Columns()->Items(2);
        item->ReadOnly = c.readOnly;
        item->SetFixed(c.fixed);
        grid->GetCellProperties(2, 3)->ReadOnly = c.cellReadOnly;
        EXPECT_EQ(grid->CanEdit(2, 3), c.expected);
    }
    // These hold whatever the loop left behind: the header row and the fixed column 0 refuse
    // editing on their own account.
    EXPECT_FALSE(grid->CanEdit(2, 0)) << "header row";
    EXPECT_FALSE(grid->CanEdit(0, 3)) << "fixed column";
}

TEST_F(ExtColumnGridCellsTest, OnCanEditCellHasTheLastWord)
{
    grid->Columns()->Items(2)->ReadOnly = true;
    int seenRow = -1, seenCol = -1;
    // The handler is called with row before column, so CanEdit(2, 3) must show up as seenRow 3 and
    // seenCol 2; it sets CanEdit to true over the read-only column.
    grid->OnCanEditCell = [&](TObject*, int ARow, int ACol, bool& CanEdit) {
        seenRow = ARow;
        seenCol = ACol;
        CanEdit = true;
    };
    EXPECT_TRUE(grid->CanEdit(2, 3));
    EXPECT_EQ(seenRow, 3);
    EXPECT_EQ(seenCol, 2);
}

TEST_F(ExtColumnGridCellsTest, AFixedColumnIsAFixedCell)
{
    grid->Columns()->Items(3)->SetFixed(true);
    bool fixed = false;
    // IsFixedCell answers only through its out parameter, so the flag is reset to false before the
    // second call to keep the first answer from passing it.
    grid->IsFixedCell(3, 2, fixed);
    EXPECT_TRUE(fixed);
    fixed = false;
    grid->IsFixedCell(2, 2, fixed);
    EXPECT_FALSE(fixed);
}

TEST_F(ExtColumnGridCellsTest, CombosComeFromTheColumnEditorOutsideTheHeaders)
{
    // Column 0 gets a combo too, yet HasCombo(0, 1) stays false because that column is fixed; the
    // data check box column has no combo, though GetCellEditor still reports its editor.
    grid->Columns()->Items(0)->SetEditor(edComboList);
    grid->Columns()->Items(2)->SetEditor(edComboList);
    grid->Columns()->Items(3)->SetEditor(edComboEdit);
    grid->Columns()->Items(4)->SetEditor(edDataCheckBox);
    EXPECT_TRUE(grid->HasCombo(2, 1));
    EXPECT_TRUE(grid->HasCombo(3, 1));
    EXPECT_FALSE(grid->HasCombo(4, 1));
    EXPECT_FALSE(grid->HasCombo(2, 0)) << "header row";
    EXPECT_FALSE(grid->HasCombo(0, 1)) << "fixed column";
    TEditorType editor = edNormal;
    grid->GetCellEditor(4, 1, editor);
    EXPECT_EQ(editor, edDataCheckBox);
}

TEST_F(ExtColumnGridCellsTest, TheColumnCheckTextsWinOverTheGridsEvents)
{
    grid->Columns()->Items(2)->CheckTrue = "Ja";
    grid->OnGetCheckTrue = [](TObject*, int, int, std::string& Value) { Value = "X"; };
    std::string normal, header, otherColumn;
    grid->GetCheckTrue(2, 1, normal);
    grid->GetCheckTrue(2, 0, header);
    // Column 6 has no item, so like the header row it falls back to the OnGetCheckTrue value "X";
    // the column's own text wins only in its normal cells.
    grid->GetCheckTrue(6, 1, otherColumn);
    EXPECT_EQ(normal, "Ja");
    EXPECT_EQ(header, "X");
    EXPECT_EQ(otherColumn, "X") << "a column without an item";
}

TEST_F(ExtColumnGridCellsTest, ColoursAndAlignmentComeFromTheColumnThenTheCell)
{
    TGridColumnItem* item = grid->Columns()->Items(2);
    item->SetColor(clYellow);
    item->SetAlignment(taRightJustify);
    item->SetHeaderAlignment(taCenter);
    item->Font()->SetColor(clBlue);
    item->HeaderFont()->SetColor(clMaroon);

    // Returns the brush and font colour the grid gives column 2 at the row, with an empty draw
    // state.
    const auto colours = [&](int row) {
        TBrush brush;
        TFont font;
        grid->GetCellColor(2, row, {}, &brush, &font);
        return std::make_pair(brush.Color(), font.Color());
    };
    EXPECT_EQ(colours(1), std::make_pair(clYellow, clBlue));
    EXPECT_EQ(colours(0).second, clMaroon);
    // Fixing the column replaces its yellow with the grid's FixedColor; once unfixed, a brush
    // colour set on the cell itself wins over the column's.
    item->SetFixed(true);
    EXPECT_EQ(colours(1).first, grid->FixedColor());
    item->SetFixed(false);
    grid->GetCellProperties(2, 1)->SetBrushColor(clLime);
    EXPECT_EQ(colours(1).first, clLime);

    TAlignment align = taLeftJustify;
    TVAlignment valign = vtaTop;
    grid->GetCellAlignment(2, 0, align, valign);
    EXPECT_EQ(align, taCenter);
    grid->GetCellAlignment(2, 2, align, valign);
    EXPECT_EQ(align, taRightJustify);
}

TEST_F(ExtColumnGridCellsTest, AnEmptyColumnFloatFormatKeepsTheGridsOne)
{
    // While the column's format is empty the grid's FloatFormat is used; a set format replaces it.
    EXPECT_EQ(grid->GetFloatFormat(2, 1), grid->FloatFormat);
    grid->Columns()->Items(2)->SetFloatFormat("%.3f");
    EXPECT_EQ(grid->GetFloatFormat(2, 1), "%.3f");
}

TEST_F(ExtColumnGridCellsTest, TheEditLimitIsTheColumnsEditLengthUnderHiddenColumns)
{
    grid->SetOptions(grid->Options() + goEditing);
    grid->Columns()->Items(3)->EditLength = 4;
    // Hiding column 1 shifts the later columns one place left on screen, so the limit must come
    // from item 3, not item 2.
    grid->HideColumn(1);
    grid->SetCol(2); // real column 3
    EXPECT_EQ(grid->GetEditLimit(), 4);
}

TEST_F(ExtColumnGridCellsTest, AColumnFilterListsTheDisplayNamesOfItsLines)
{
    TStringList lines;
    lines.Add("Small=<10");
    lines.Add("Large=>100");
    lines.Add("Any");
    // A line's display name is its text before '='; a line without '=' is shown whole, so the list
    // reads Small, Large, Any.
    grid->Columns()->Items(2)->SetFilter(lines);
    ASSERT_TRUE(grid->GetColumnFilter(2));
    EXPECT_EQ(grid->FilterEntries()->Text(), "Small\r\nLarge\r\nAny\r\n");
    EXPECT_FALSE(grid->GetColumnFilter(3));
}

TEST_F(ExtColumnGridCellsTest, DataCheckBoxColumnsShowAVirtualCheckBoxInNormalCells)
{
    grid->Columns()->Items(2)->SetEditor(edDataCheckBox);
    const TCellGraphic* graphic = grid->GetCellGraphic(2, 1);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->CellType, ctVirtCheckBox);
    EXPECT_EQ(grid->GetCellType(2, 1), ctDataCheckBox);
    EXPECT_TRUE(grid->HasCheckBox(2, 1));
    // The header row and column 3, whose editor stays normal, get no graphic from the column.
    EXPECT_EQ(grid->GetCellGraphic(2, 0), nullptr);
    EXPECT_EQ(grid->GetCellGraphic(3, 1), nullptr);
    EXPECT_EQ(grid->GetCellType(3, 1), ctEmpty);

    // A graphic of the cell's own wins over the column's box.
    grid->AddCheckBox(2, 2, true, false);
    EXPECT_EQ(grid->GetCellType(2, 2), ctCheckBox);

    // The cell's text carries the state: "Y" reads as checked and a toggle writes "N" back.
    grid->SetCells(2, 3, "Y");
    bool state = false;
    ASSERT_TRUE(grid->GetCheckBoxState(2, 3, state));
    EXPECT_TRUE(state);
    ASSERT_TRUE(grid->ToggleCheckBox(2, 3));
    EXPECT_EQ(grid->Cells(2, 3), "N");
}

} // namespace

namespace {

using ExtColumnGridPrintTest = ColumnGridOnForm;

TEST_F(ExtColumnGridPrintTest, PrintedCellsUseTheColumnsPrintSettings)
{
    TGridColumnItem* item = grid->Columns()->Items(2);
    item->PrintColor = clAqua;
    item->PrintFont()->SetColor(clRed);
    item->PrintBorders = {cbLeft};
    item->PrintBorderPen()->SetWidth(3);
    // Returns the print brush colour, font colour, whether the borders are exactly the left one,
    // and the pen width for a cell.
    const auto print = [&](int col, int row) {
        TBrush brush;
        TFont font;
        TPen pen;
        TCellBorders borders;
        grid->GetCellPrintColor(col, row, {}, &brush, &font);
        grid->GetCellPrintBorder(col, row, &pen, borders);
        return std::make_tuple(brush.Color(), font.Color(), borders == TCellBorders{cbLeft}, pen.Width());
    };
    EXPECT_EQ(print(2, 1), std::make_tuple(clAqua, clRed, true, 3));
    EXPECT_EQ(std::get<1>(print(2, 0)), grid->PrintSettings()->FixedFont()->Color()) << "header row";
    // With the custom flags off, the column's print font and borders no longer apply and the
    // grid's print settings take over.
    item->PrintFontCustom = false;
    item->PrintBorderCustom = false;
    const auto plain = print(2, 1);
    EXPECT_EQ(std::get<1>(plain), grid->PrintSettings()->Font()->Color());
    EXPECT_FALSE(std::get<2>(plain));
}

TEST_F(ExtColumnGridPrintTest, ScalingScalesTheColumnFonts)
{
    grid->Columns()->Items(1)->Font()->SetSize(9);
    grid->Columns()->Items(1)->HeaderFont()->SetSize(10);
    // Scaling by 3/2 turns size 9 into 13.5, read back as 14, and size 10 into 15.
    grid->ChangeScale(3, 2);
    EXPECT_EQ(grid->Columns()->Items(1)->Font()->Size(), 14);
    EXPECT_EQ(grid->Columns()->Items(1)->HeaderFont()->Size(), 15);
}

TEST_F(ExtColumnGridPrintTest, AssigningColumnsCopiesEveryItem)
{
    auto* other = new TProbeColumnGrid(&form);
    other->SetColCount(3);
    other->Columns()->Items(1)->Name = "Copied";
    other->Columns()->Items(1)->SetEditor(edComboList);
    // Assigning the other grid's three items also sets this grid's ColCount to 3, along with each
    // item's name and editor.
    grid->SetColumns(*other->Columns());
    ASSERT_EQ(grid->Columns()->Count(), 3);
    EXPECT_EQ(grid->Columns()->Items(1)->Name, "Copied");
    EXPECT_EQ(grid->Columns()->Items(1)->Editor(), edComboList);
    EXPECT_EQ(grid->ColCount(), 3);
}

} // namespace

namespace {

using ExtColumnGridCellPropertiesTest = ColumnGridOnForm;

TEST_F(ExtColumnGridCellPropertiesTest, NewCellPropertiesStartFromTheColumn)
{
    TGridColumnItem* item = grid->Columns()->Items(2);
    item->SetColor(clYellow);
    item->SetAlignment(taRightJustify);
    item->SetHeaderAlignment(taCenter);
    item->Font()->SetName("Courier New");
    // The cell's properties are seeded from the column when asked for: brush colour and alignment
    // from the column, the header row's alignment from HeaderAlignment.
    const TCellProperties* normal = grid->GetCellProperties(2, 3);
    EXPECT_EQ(normal->BrushColor(), clYellow);
    EXPECT_EQ(normal->Alignment, taRightJustify);
    EXPECT_EQ(grid->GetCellProperties(2, 0)->Alignment, taCenter);

    grid->Columns()->Items(3)->SetFixed(true);
    EXPECT_EQ(grid->GetCellProperties(3, 3)->BrushColor(), clNone) << "a fixed cell keeps no colour";
}

} // namespace
