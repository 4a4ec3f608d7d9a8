/*
 * Carries out the row functions of the fixed-size rule grids by moving cell texts instead of rows.
 * Delete copies each lower row up. Insert copies rows down from the bottom once the last row is
 * free. Copy and paste go through the program-wide Copy_Row_Buffer. Each function spans columns 1
 * up to the visible plus hidden count, so hidden data travels with its row.
 */
#include "editors/frame/GridRowHelpers.h"

#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

namespace {
// One past the last column a row function touches.
int Span_End(const TExtColumnGrid& Grid) { return Grid.ColCount() + Grid.NumHiddenColumns(); }

void Copy_Row_Cells(TExtColumnGrid& Grid, int From, int To)
{
    for (int c = 1; c < Span_End(Grid); ++c)
        Grid.SetCells(c, To, Grid.Cells(c, From));
}

void Clear_Row_Cells(TExtColumnGrid& Grid, int Row, const std::string& FirstCell)
{
    for (int c = 1; c < Span_End(Grid); ++c)
        Grid.SetCells(c, Row, c == 1 ? FirstCell : std::string());
}

bool Refused(const std::string& Text)
{
    MessageDlg(Text, mtError, {mbOK}, 0);
    return false;
}
} // namespace

bool Row_In_Use(TExtColumnGrid& Grid, int Row)
{
    for (int c = 1; c < Span_End(Grid); ++c) {
        const TGridColumnItem* item = c < Grid.Columns()->Count() ? Grid.Columns()->Items(c) : nullptr;
        // Check boxes always hold Y or N, so counting them would make every row look in use.
        if (item && item->Editor() == edDataCheckBox) continue;
        if (!Trim(Grid.Cells(c, Row)).empty()) return true;
    }
    return false;
}

void Delete_Grid_Row(int Row, TExtColumnGrid& Grid)
{
    // Runs top-down so each row is read before it is overwritten; a Row equal to the last row
    // copies nothing and is only cleared.
    for (int r = Row; r <= Grid.RowCount() - 2; ++r)
        Copy_Row_Cells(Grid, r + 1, r);
    Clear_Row_Cells(Grid, Grid.RowCount() - 1, "");
}

// Moving the rows down would overwrite the last one: on a full table the user is told,
// and deletes the row he can spare, rather than losing the last one without a word.
bool Insert_Grid_Row(int Row, TExtColumnGrid& Grid, bool SetEnable)
{
    const int last = Grid.RowCount() - 1;
    // With 11 grid rows, last is 10, the number of rule rows the message names.
    if (Row_In_Use(Grid, last)) return Refused(Format(Lang_Table[Txt_Table_Full], {last}));
    for (int r = Grid.RowCount() - 2; r >= Row; --r)
        Copy_Row_Cells(Grid, r, r + 1);
    Clear_Row_Cells(Grid, Row, SetEnable ? "Y" : "");
    return true;
}

void Copy_Grid_Row(TExtColumnGrid& Grid, int Row)
{
    Copy_Row_Buffer.Clear();
    for (int c = 1; c < Span_End(Grid); ++c)
        Copy_Row_Buffer.Add(Grid.Cells(c, Row));
}

bool Paste_Grid_Row(TExtColumnGrid& Grid, int Row, bool Copied)
{
    if (!Copied) return Refused(Lang_Table[1102]);
    // The buffer holds one text per column from 1: a span ending at 8 needs 7 texts, so a row
    // copied from a grid of another shape is refused.
    if (Span_End(Grid) != Copy_Row_Buffer.Count() + 1) return Refused(Lang_Table[1101]);
    if (Row_In_Use(Grid, Row) && MessageDlg(Lang_Table[1100], mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return false;
    for (int c = 1; c < Span_End(Grid); ++c)
        Grid.SetCells(c, Row, Copy_Row_Buffer[c - 1]);
    return true;
}

void Grid_Auto_Size_Col(TExtColumnGrid& Grid, int Row, int Col)
{
    if (Opt_Double_Click_Auto_Size && Row == 0) Grid.AutoSizeCol(Col, 0);
}

void Grid_Enter_Key_Jump(TExtColumnGrid& Grid, char32_t& Key)
{
    if (!Opt_Jump_Field_Tables || Key != 13) return;
    if (Grid.Col() > 0 && Grid.Row() > 0) {
        if (Grid.Col() < Grid.ColCount() - 1) {
            Grid.SetCol(Grid.Col() + 1);
        } else {
            Grid.SetCol(1);
            Grid.SetRow(Grid.Row() < Grid.RowCount() - 1 ? Grid.Row() + 1 : 1);
        }
    }
    // With the option on, Return is consumed even when the current cell is a fixed one.
    Key = 0;
}
