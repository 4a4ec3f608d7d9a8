/*
 * Builds a rule editor window from its TRuleWindow description and runs it. The constructor lays
 * out six buttons and one grid per table, on tab sheets when there are several, and keeps Grids,
 * Sheets, Hints and Do_Copy in the order of Window.Tables. On show, FormShow clears the grids and
 * loads the rule file, and then the cursor goes to the first editable cell. OK runs the per-row
 * checks, the cross-row check and the blank-key check in that order, and only then saves and
 * closes. Derived editors override steps such as Check_Row, Rule_Rows and Save_Rules.
 */
#include "editors/frame/RuleEditorForm.h"

#include <algorithm>

#include "editors/frame/CellReturn.h"
#include "editors/frame/GridRowHelpers.h"
#include "editors/frame/OneLineCells.h"
#include "editors/frame/RefusalFocus.h"
#include "editors/frame/RuleFile.h"
#include "grid/control/ExtColumnGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "workspace/ULanguage.h"

namespace {
constexpr int Window_Height = 337;
constexpr int Button_Step = 118;

// Tests one parsed cell value against its column's check; the -1 of unreadable text fails Position
// and ByteCount, and fails Range whenever Min is above -1. ArraySize 1438 allows positions 0 to
// 1437.
bool Passes(const TRuleColumn& Column, int Value, int ArraySize)
{
    switch (Column.Check) {
    case TRuleCheck::Range:
        return Value >= Column.Min && Value <= Column.Max;
    case TRuleCheck::ByteCount:
        return Value == 1 || Value == 2 || Value == 4;
    case TRuleCheck::Position:
        return Value >= 0 && Value <= ArraySize - 1;
    case TRuleCheck::None:
        break;
    }
    return true;
}
} // namespace

// Blanks after a number are read as the blanks before it are: both are invisible in a cell,
// and a number that reads with a blank typed before it must not be refused with one typed
// after it. The cell keeps the text as typed.
int Rule_Number(const std::string& text)
{
    // Text that is no integer gives -1, the value every check treats as the unreadable case.
    int32_t value = 0;
    return TryStrToInt(Trim(text), value) ? value : -1;
}

bool Rule_In_Range(const std::string& text, int Min, int Max)
{
    const int value = Rule_Number(text);
    return value >= Min && value <= Max;
}

TRuleEditorForm::TRuleEditorForm(TComponent* owner, const TRuleWindow& window)
    : TTitledForm(owner, window.FirstText, window.FirstText + 1), Window(window)
{
    SetClientWidth(Window.ClientWidth);
    SetClientHeight(Window_Height);

    P_Button = Add_Button_Panel();
    // OK has no modal result of its own: Btn_OK_Click sets mrOk only after the checks pass, while
    // Cancel closes directly.
    Btn_OK = Add_Button(P_Button, "Btn_OK", 16, mrNone);
    Btn_Cancel = Add_Button(P_Button, "Btn_Cancel", 16 + Button_Step, mrCancel);
    // Buttons sit 118 pixels apart from x = 16: 16, 134, 252, 370, 488, 606.
    Btn_DelRow = Add_Button(P_Button, "Btn_DelRow", 16 + 2 * Button_Step, mrNone);
    Btn_InsRow = Add_Button(P_Button, "Btn_InsRow", 16 + 3 * Button_Step, mrNone);
    Btn_CopyRow = Add_Button(P_Button, "Btn_CopyRow", 16 + 4 * Button_Step, mrNone);
    Btn_PasteRow = Add_Button(P_Button, "Btn_PasteRow", 16 + 5 * Button_Step, mrNone);
    // Escape closes the window as Cancel does, once no cell editor is open to take it; Return
    // presses OK from any control that has no use for it. The grids keep Return for their
    // cells (Keep_Return_For_Cells), so that the first Return after the window opens, or after
    // OK was refused, edits a cell instead of saving and closing.
    Btn_OK->SetDefault(true);
    Btn_Cancel->SetCancel(true);
    Btn_OK->OnClick = [this](TObject*) { Btn_OK_Click(); };
    Btn_DelRow->OnClick = [this](TObject*) { Btn_DelRow_Click(); };
    Btn_InsRow->OnClick = [this](TObject*) { Btn_InsRowClick(); };
    Btn_CopyRow->OnClick = [this](TObject*) { Btn_CopyRowClick(); };
    Btn_PasteRow->OnClick = [this](TObject*) { Btn_PasteRowClick(); };

    // A single table gets its grid straight on the form; only several tables need pages.
    if (Window.Tables.size() > 1) {
        PageControl1 = Add_Control<TPageControl>(this, this, "PageControl1");
        PageControl1->SetAlign(alClient);
    }
    for (const TRuleTable& table : Window.Tables) {
        TWinControl* parent = this;
        if (PageControl1) {
            TTabSheet* sheet = new TTabSheet(this);
            sheet->SetName(table.Sheet);
            sheet->SetPageControl(PageControl1);
            Sheets.push_back(sheet);
            parent = sheet;
        }
        Build_Grid(table, parent);
        // One hint list and one copy flag per table, pushed in the same order as Grids, so index t
        // names the same table in each vector.
        Hints.push_back(std::make_unique<TStringList>());
        Do_Copy.push_back(false);
    }
    if (PageControl1) PageControl1->SetActivePageIndex(0);
}

TRuleEditorForm::~TRuleEditorForm() = default;

void TRuleEditorForm::Build_Grid(const TRuleTable& Table, TWinControl* Parent)
{
    auto* grid = Add_Control<TExtColumnGrid>(this, Parent, Table.Grid);
    grid->SetAlign(alClient);
    // Column 0 holds row numbers and row 0 the headers, so table column c sits at grid column c +
    // 1 and rule r at row r.
    grid->SetColCount(static_cast<int>(Table.Columns.size()) + 1);
    grid->SetRowCount(Table.Rules + 1);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetDefaultRowHeight(21);
    grid->SetRowHeights(0, 22);
    grid->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing,
                      goDrawFocusSelected, goTabs});
    // Tab moves from cell to cell, so that what is typed after it goes to the next cell and not
    // to a button; only past the last cell does it go on to the buttons.
    grid->Navigation()->TabToNextAtEnd = true;
    Keep_Cells_One_Line(*grid);
    Keep_Return_For_Cells(*grid);
    grid->SetShowHint(true);
    grid->SetColWidths(0, 40);
    for (size_t c = 0; c < Table.Columns.size(); ++c) {
        const TRuleColumn& column = Table.Columns[c];
        TGridColumnItem* item = grid->Columns()->Items(static_cast<int>(c) + 1);
        item->SetWidth(column.Width);
        item->SetColor(column.Color);
        if (column.CheckBox) {
            item->SetEditor(edDataCheckBox);
            item->SetAlignment(taCenter);
        }
    }
    grid->OnGridHint = [this](TObject* s, int r, int c, std::string& h) { GridHint(s, r, c, h); };
    grid->OnClickCell = [this](TObject* s, int r, int c) { ClickCell(s, r, c); };
    grid->OnDblClickCell = [this](TObject* s, int r, int c) { DblClickCell(s, r, c); };
    grid->OnKeyPress = [this](TObject* s, char32_t& k) { Grid_KeyPress(s, k); };
    Grids.push_back(grid);
}

void TRuleEditorForm::Set_Lang()
{
    Set_Title_Texts(Window.FirstText, Window.FirstText + 1);
    // Text numbers run on from FirstText: the title at FirstText and FirstText + 1, captions from
    // + 2, hints from + 8 and sheet captions from + 14, unless the window names its own starts.
    const int firstHint = Window.FirstButtonHint ? Window.FirstButtonHint : Window.FirstText + 8;
    TLbButton* buttons[] = {Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    for (int b = 0; b < 6; ++b) {
        buttons[b]->SetCaption(Lang_Table[Window.FirstText + 2 + b]);
        buttons[b]->SetHint(Lang_Table[firstHint + b]);
    }
    const int firstSheet = Window.FirstSheetCaption ? Window.FirstSheetCaption : Window.FirstText + 14;
    for (size_t t = 0; t < Window.Tables.size(); ++t) {
        const TRuleTable& table = Window.Tables[t];
        if (PageControl1) Sheets[t]->SetCaption(Lang_Table[firstSheet + static_cast<int>(t)]);
        Grids[t]->SetCells(0, 0, Lang_Table[table.FirstHeader]);
        Hints[t]->Clear();
        int header = table.FirstHeader;
        int hint = table.FirstHint - 1;
        for (size_t c = 0; c < table.Columns.size(); ++c) {
            const TRuleColumn& column = table.Columns[c];
            // A column with its own Header or Hint number restarts the run there: FirstHeader 500
            // and columns with Header 0, 0, 720, 0 give 501, 502, 720, 721.
            header = column.Header ? column.Header : header + 1;
            hint = column.Hint ? column.Hint : hint + 1;
            Grids[t]->SetCells(static_cast<int>(c) + 1, 0, Lang_Table[header]);
            Hints[t]->Add(Lang_Table[hint]);
        }
    }
}

void TRuleEditorForm::DoShow()
{
    // Loading comes first so the cursor is placed on the freshly loaded rows.
    FormShow();
    Ready_For_Keys();
    TTitledForm::DoShow();
}

void TRuleEditorForm::Ready_For_Keys()
{
    for (TExtColumnGrid* grid : Grids) {
        grid->SetTopRow(grid->FixedRows());
        grid->SetLeftCol(grid->FixedCols());
        int col = grid->FixedCols();
        // Skips read-only columns but stops at the last column even when it is read-only, so the
        // loop ends on a column of the grid.
        while (col < grid->ColCount() - 1 && grid->Columns()->Items(grid->RealColIndex(col))->ReadOnly)
            ++col;
        grid->MoveCurrentCell(col, 1);
    }
    Focus_Active_Grid();
}

void TRuleEditorForm::Focus_Active_Grid()
{
    if (Active_Grid()->CanFocus()) SetActiveControl(Active_Grid());
}

void TRuleEditorForm::Clear_Grids()
{
    for (size_t t = 0; t < Grids.size(); ++t) {
        TExtColumnGrid& grid = *Grids[t];
        // Empty rows of a table with an Enable column start enabled with Y, as Insert Row opens
        // them.
        const std::string first = Window.Tables[t].EnableColumn ? "Y" : "";
        // Every row, hidden columns included through TotalColCount, is reset before loading so
        // nothing from an earlier show survives.
        for (int r = 1; r < grid.RowCount(); ++r) {
            grid.SetCells(0, r, std::to_string(r));
            for (int c = 1; c < grid.TotalColCount(); ++c)
                grid.SetCells(c, r, c == 1 ? first : std::string());
        }
    }
}

void TRuleEditorForm::FormShow()
{
    // Cleared before loading: a flag left from an earlier show must never let Paste take
    // a row that another window copied, whatever happens while loading.
    std::fill(Do_Copy.begin(), Do_Copy.end(), false);
    Clear_Grids();
    if (PageControl1) PageControl1->SetActivePageIndex(0);
    // The loader returns an empty text on success and otherwise the problem to show; it calls
    // Loaded_Row for each row it fills, with the columns it found.
    const std::string problem =
        Load_Rule_File(Window, Grids, [this](int Table, int Row, const std::vector<bool>& Present) {
            Loaded_Row(Table, Row, Present);
        });
    if (!problem.empty()) Show_Error(problem);
}

bool TRuleEditorForm::Is_Enabled(int Table, int Row) const { return UpperCase(Cell(Table, 1, Row)) == "Y"; }

std::string TRuleEditorForm::Cell(int Table, int Col, int Row) const { return Grids[Table]->Cells(Col, Row); }

std::string TRuleEditorForm::Row_Error(int Row, const std::string& Rule) const
{
    return Lang_Table[Window.ErrorPrefix] + std::to_string(Row) + Rule;
}

void TRuleEditorForm::Show_Error(const std::string& Text) const { MessageDlg(Text, mtError, {mbOK}, 0); }

TRowFault TRuleEditorForm::Check_Row(int Table, int Row) const
{
    const TRuleTable& table = Window.Tables[Table];
    const int bytes = table.ByteCountColumn ? Rule_Number(Cell(Table, table.ByteCountColumn, Row)) : 0;
    for (size_t c = 0; c < table.Columns.size(); ++c) {
        const TRuleColumn& column = table.Columns[c];
        if (column.Check == TRuleCheck::None) continue;
        // A position matters only for as many bytes as the row moves: with NeededBytes 2 and a
        // byte count of 1, that column is not checked. A table without a byte-count column reads
        // as 0 bytes.
        if (column.Check == TRuleCheck::Position && bytes < column.NeededBytes) continue;
        if (Passes(column, Rule_Number(Cell(Table, static_cast<int>(c) + 1, Row)), table.ArraySize)) continue;
        const std::string rule = Lang_Table[column.Message];
        // Position refusals end with the highest allowed index, 1437 for ArraySize 1438; the fault
        // names grid column c + 1.
        return {column.Check == TRuleCheck::Position ? rule + std::to_string(table.ArraySize - 1) : rule,
                static_cast<int>(c) + 1};
    }
    return {};
}

void TRuleEditorForm::Refuse(const TRuleFault& Fault)
{
    // A fault on a row shows its table's page; row 0 names no cell and stays on the active grid.
    if (Fault.Row > 0 && PageControl1) PageControl1->SetActivePageIndex(Fault.Table);
    Refuse_At_Cell(*this, Fault.Row > 0 ? *Grids[Fault.Table] : *Active_Grid(), Fault.Col, Fault.Row,
                   Fault.Message);
}

bool TRuleEditorForm::Controllo_dati()
{
    for (size_t t = 0; t < Grids.size(); ++t) {
        const int rows = Rule_Rows(static_cast<int>(t));
        // Only rows up to Rule_Rows are checked here; the rows after them are left to
        // Keeps_Every_Row.
        for (int r = 1; r <= rows; ++r) {
            // Disabled rows are not checked, and only tables with an Enable column have such rows.
            if (Window.Tables[t].EnableColumn && !Is_Enabled(static_cast<int>(t), r)) continue;
            if (const TRowFault fault = Check_Row(static_cast<int>(t), r); fault.Broken()) {
                // The first fault found stops the check, so the user sees one message at a time.
                Refuse({Row_Error(r, fault.Rule), static_cast<int>(t), r, fault.Col});
                return false;
            }
        }
    }
    // Cross-row checks run only once every row passes on its own; an empty message means no fault.
    if (const TRuleFault fault = Check_Across_Rows(); !fault.Message.empty()) {
        Refuse(fault);
        return false;
    }
    return true;
}

int TRuleEditorForm::Rule_Rows(int Table) const
{
    return Rule_Row_Count(*Grids[Table], Key_Column(Window.Tables[Table]));
}

// The file keeps only the rows before the first blank key: without this check a row after
// it would be dropped without a word and be missing at the next show.
bool TRuleEditorForm::Keeps_Every_Row()
{
    for (size_t t = 0; t < Grids.size(); ++t) {
        TExtColumnGrid& grid = *Grids[t];
        // When Rule_Rows gives 3 and row 6 is in use, firstDropped is 4 and the message points at
        // the key cell of row 4.
        const int firstDropped = Rule_Rows(static_cast<int>(t)) + 1;
        for (int r = firstDropped; r < grid.RowCount(); ++r) {
            if (!Row_In_Use(grid, r)) continue;
            Refuse({Row_Error(firstDropped, Lang_Table[Window.BlankKeyMessage]), static_cast<int>(t),
                    firstDropped, Key_Column(Window.Tables[t])});
            return false;
        }
    }
    return true;
}

void TRuleEditorForm::Save_Rules() { Save_Rule_File(Window, Grids); }

void TRuleEditorForm::Btn_OK_Click()
{
    // The blank-key check runs after the value checks, so a value fault is reported before a
    // dropped row.
    if (!Controllo_dati() || !Keeps_Every_Row()) return;
    Save_Rules();
    SetModalResult(mrOk);
}

int TRuleEditorForm::Active_Table() const { return PageControl1 ? PageControl1->ActivePageIndex() : 0; }

TExtColumnGrid* TRuleEditorForm::Active_Grid() const { return Grids[Active_Table()]; }

void TRuleEditorForm::Btn_DelRow_Click()
{
    TExtColumnGrid& grid = *Active_Grid();
    const int row = grid.Row();
    // The question names the current row, the one deleted on Yes.
    if (MessageDlg(Lang_Table[Window.DeleteQuestion] + std::to_string(row), mtConfirmation, {mbYes, mbNo},
                   0) == mrYes)
        Delete_Grid_Row(row, grid);
}

void TRuleEditorForm::Btn_InsRowClick()
{
    // Inserts at the current row; a table with an Enable column opens it with Y.
    Insert_Grid_Row(Active_Grid()->Row(), *Active_Grid(), Window.Tables[Active_Table()].EnableColumn);
}

void TRuleEditorForm::Btn_CopyRowClick()
{
    Copy_Grid_Row(*Active_Grid(), Active_Grid()->Row());
    // Only the table copied from may paste: the buffer is shared by all tables and windows, and
    // tables differ in their columns.
    for (size_t t = 0; t < Do_Copy.size(); ++t)
        Do_Copy[t] = static_cast<int>(t) == Active_Table();
}

void TRuleEditorForm::Btn_PasteRowClick()
{
    Paste_Grid_Row(*Active_Grid(), Active_Grid()->Row(), Do_Copy[Active_Table()]);
}

int TRuleEditorForm::Table_Of(TObject* Sender) const
{
    // An event from anything but a grid of this window falls back to the active table.
    for (size_t t = 0; t < Grids.size(); ++t)
        if (Grids[t] == Sender) return static_cast<int>(t);
    return Active_Table();
}

void TRuleEditorForm::GridHint(TObject* Sender, int ARow, int ACol, std::string& hintstr)
{
    const int table = Table_Of(Sender);
    const TStringList& hints = *Hints[table];
    // The hints follow the real columns; a hidden column shifts the displayed ones.
    const int col = ACol > 0 ? Grids[table]->RealColIndex(ACol) : 0;
    // Only header cells of real columns 1 up to the hint count get a hint; hint 0 belongs to grid
    // column 1.
    hintstr = ARow == 0 && col > 0 && col <= hints.Count() ? hints[col - 1] : std::string();
}

void TRuleEditorForm::ClickCell(TObject* Sender, int ARow, int ACol)
{
    // The header row is no rule: a click on its number cell selects nothing.
    if (ACol == 0 && ARow > 0) Grids[Table_Of(Sender)]->SelectRows(ARow, 1);
}

void TRuleEditorForm::DblClickCell(TObject* Sender, int ARow, int ACol)
{
    Grid_Auto_Size_Col(*Grids[Table_Of(Sender)], ARow, ACol);
}

void TRuleEditorForm::Grid_KeyPress(TObject* Sender, char32_t& Key)
{
    Grid_Enter_Key_Jump(*Grids[Table_Of(Sender)], Key);
}
