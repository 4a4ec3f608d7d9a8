/*
 * Shows the parameters of the target configuration TC as grid rows and lets the user change their
 * values. FormShow fills row r from TC->ListParamObject[r-1], and Row_Param maps a grid row back
 * to that same index for the editor and combo handlers. Only the value column can be edited:
 * enumerated parameters get a pick list of their entry descriptions, and the others take typed
 * numbers. Btn_OKClick closes the form only when Check_Value passes. Check_Value first checks
 * every row and only then writes the values into TC, so a refused OK leaves TC as it was.
 */
#include "editors/ethernetip/UEtherNetIP_Data_Seg.h"

#include <optional>

#include "editors/frame/CellReturn.h"
#include "editors/frame/HeaderWidths.h"
#include "editors/frame/RefusalFocus.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/GridCombo.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/ULanguage.h"

TFEtherNetIP_Data_Seg* FEtherNetIP_Data_Seg = nullptr;

namespace {
// Column 4 holds what the user edits: the entry description for an enumerated parameter, or the
// number for any other. Column 8 shows the number of enumerated rows only. Columns sizes the
// header loop and both per-row arrays.
enum { Col_Value = 4, Col_Value_Int = 8, Columns = 9 };
constexpr int Column_Widths[Columns] = {45, 100, 60, 60, 200, 60, 60, 60, 60};
// Column c takes its header text from Lang_Table[First_Header + c].
constexpr int First_Header = 2406;
constexpr TColor Editable_Color = 16710368;

// A value cell as a number; nothing where the text is no number. Blanks around the number
// are read as every rule window reads them: "16 " is 16.
std::optional<int64_t> Cell_Value(const std::string& Text)
{
    int64_t value = 0;
    // The text is trimmed before parsing, so " 16 " gives 16, while "" and "1a" give nothing.
    if (TryStrToInt64(Trim(Text), value)) return value;
    return std::nullopt;
}

// The value of the entry a cell names; nothing where it names none, so a value that no
// entry describes (shown as an empty cell) is kept.
std::optional<int64_t> Entry_Value(const TTC_ParamObj& Param, const std::string& Text)
{
    // Descriptions are compared exactly, and when two entries share a description the first one
    // wins.
    for (const TTC_EnumObj& entry : Param.ListEnum)
        if (entry.Description == Text) return static_cast<int64_t>(entry.Value);
    return std::nullopt;
}
} // namespace

TFEtherNetIP_Data_Seg::TFEtherNetIP_Data_Seg(TComponent* owner) : TOkCancelForm(owner, 2400, 800, mrNone)
{
    // OK goes through Btn_OKClick, so the modal result is set only after the values pass their
    // checks.
    Btn_OK->OnClick = [this](TObject*) { Btn_OKClick(); };
    ESG_DataSeg = Add_Control<TExtStringGrid>(this, this, "ESG_DataSeg");
    ESG_DataSeg->SetAlign(alClient);
    ESG_DataSeg->SetOptions(
        {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing, goEditing});
    Keep_Return_For_Cells(*ESG_DataSeg);
    ESG_DataSeg->OnGetEditorType = [this](TObject* s, int c, int r, TEditorType& e) {
        ESG_DataSegGetEditorType(s, c, r, e);
    };
    ESG_DataSeg->OnGetEditorProp = [this](TObject* s, int c, int r, TEditLink*) {
        ESG_DataSegGetEditorProp(s, c, r);
    };
    ESG_DataSeg->OnComboChange = [this](TObject* s, int c, int r, int i, const std::string& t) {
        ESG_DataSegComboChange(s, c, r, i, t);
    };
    // Only the value column is edited; it shows so by its colour.
    ESG_DataSeg->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) {
        // Any refusal the grid already made is kept; this only narrows editing further to the
        // value column.
        CanEdit = CanEdit && ACol == Col_Value;
    };
    ESG_DataSeg->OnGetCellColor = [](TObject*, int ARow, int ACol, TGridDrawState, TBrush* ABrush, TFont*) {
        // ARow > 0 keeps the header row in its normal colour.
        if (ARow > 0 && ACol == Col_Value) ABrush->SetColor(Editable_Color);
    };
    Init_Table();
}

void TFEtherNetIP_Data_Seg::Set_Headers()
{
    for (int c = 0; c < Columns; ++c)
        ESG_DataSeg->SetCells(c, 0, Lang_Table[First_Header + c]);
    Fit_Columns_To_Headers(*ESG_DataSeg, Column_Widths);
}

void TFEtherNetIP_Data_Seg::Set_Lang()
{
    TOkCancelForm::Set_Lang();
    Set_Headers();
}

void TFEtherNetIP_Data_Seg::Init_Table()
{
    ESG_DataSeg->SetColCount(Columns);
    // One fixed header row plus one empty body row, the same shape FormShow uses when there are no
    // parameters.
    ESG_DataSeg->SetRowCount(2);
    ESG_DataSeg->SetFixedRows(1);
    Set_Headers();
}

void TFEtherNetIP_Data_Seg::FormShow()
{
    const std::vector<TTC_ParamObj> none;
    // Without a TC the local empty list stands in, so the form shows one blank row instead of
    // dereferencing null.
    const std::vector<TTC_ParamObj>& params = TC ? TC->ListParamObject : none;
    // One row per parameter plus the header, e.g. 5 parameters give 6 rows. With none, two rows
    // are kept and the body row is blanked so a previous target's values do not remain.
    ESG_DataSeg->SetRowCount(params.empty() ? 2 : static_cast<int>(params.size()) + 1);
    if (params.empty()) {
        for (int c = 0; c < ESG_DataSeg->TotalColCount(); ++c)
            ESG_DataSeg->SetCells(c, 1, "");
        return;
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const TTC_ParamObj& param = params[i];
        const int row = static_cast<int>(i) + 1;
        // For an enumerated parameter with Value 3 and entry {3, "Fast"}, column 4 shows "Fast"
        // and column 8 shows "3". A value with no matching entry leaves column 4 empty. A plain
        // parameter shows its number in column 4 and leaves column 8 empty.
        const std::string cells[Columns] = {std::to_string(row),
                                            param.Name,
                                            std::to_string(param.DataSizeByte),
                                            std::to_string(param.DataType),
                                            param.Enum ? param.GetEnumString() : std::to_string(param.Value),
                                            std::to_string(param.Default),
                                            std::to_string(param.Min),
                                            std::to_string(param.Max),
                                            param.Enum ? std::to_string(param.Value) : std::string()};
        for (int c = 0; c < Columns; ++c)
            ESG_DataSeg->SetCells(c, row, cells[c]);
    }
}

void TFEtherNetIP_Data_Seg::ESG_DataSegGetEditorType(TObject*, int ACol, int ARow, TEditorType& AEditor)
{
    const TTC_ParamObj* param = Row_Param(ARow);
    // The displayed column is mapped through RealColIndex before it is compared. Other columns,
    // and rows without a parameter, keep the editor the grid chose.
    if (ESG_DataSeg->RealColIndex(ACol) == Col_Value && param) AEditor = param->Enum ? edComboList : edNormal;
}

void TFEtherNetIP_Data_Seg::ESG_DataSegGetEditorProp(TObject*, int ACol, int ARow)
{
    const TTC_ParamObj* param = Row_Param(ARow);
    if (ACol != Col_Value || !param) return;
    // The grid has one combo editor for every row: the list of the parameter edited before
    // must not show under this one.
    TItemStrings& items = *ESG_DataSeg->EditCombo()->Items();
    items.Clear();
    if (param->Enum) items.Assign(param->EnumString);
}

void TFEtherNetIP_Data_Seg::ESG_DataSegComboChange(TObject*, int, int ARow, int,
                                                   const std::string& ASelection)
{
    // Header rows and rows past the parameters have no parameter, so they are ignored.
    TTC_ParamObj* param = Row_Param(ARow);
    if (!param) return;
    // The pick takes effect at once and is mirrored in column 8. A description that no entry has
    // gives the parameter's Default.
    param->Value = param->SetValueFromEnum(ASelection);
    ESG_DataSeg->SetCells(Col_Value_Int, ARow, std::to_string(param->Value));
}

TTC_ParamObj* TFEtherNetIP_Data_Seg::Row_Param(int ARow) const
{
    // Row 0 is the header, so valid rows are 1 to size, at index row - 1.
    if (!TC || ARow < 1 || ARow > static_cast<int>(TC->ListParamObject.size())) return nullptr;
    return &TC->ListParamObject[static_cast<size_t>(ARow - 1)];
}

void TFEtherNetIP_Data_Seg::Btn_OKClick()
{
    if (Check_Value()) SetModalResult(mrOk);
}

bool TFEtherNetIP_Data_Seg::Check_Value()
{
    // With no configuration there is nothing to check, so OK closes the form.
    if (!TC) return true;
    std::vector<TTC_ParamObj>& params = TC->ListParamObject;
    for (size_t i = 0; i < params.size(); ++i) {
        const TTC_ParamObj& param = params[i];
        // Enumerated values come from the pick list, so they skip the range check.
        if (param.Enum) continue;
        const std::optional<int64_t> value =
            Cell_Value(ESG_DataSeg->Cells(Col_Value, static_cast<int>(i) + 1));
        // With Min 0 and Max 100, " 16 " passes, while "150" and "abc" are refused on this row.
        if (!value || *value < param.Min || *value > param.Max) {
            Refuse_At_Cell(*this, *ESG_DataSeg, Col_Value, static_cast<int>(i) + 1,
                           Format(Lang_Table[2415], {static_cast<int>(i) + 1, param.Min, param.Max}));
            return false;
        }
    }
    // This pass runs only after every row passed, so a refusal never leaves TC half updated. An
    // enumerated cell whose text names no entry keeps its current Value.
    for (size_t i = 0; i < params.size(); ++i) {
        TTC_ParamObj& param = params[i];
        const std::string text = ESG_DataSeg->Cells(Col_Value, static_cast<int>(i) + 1);
        // A pick from the list is taken from the cell as well: not every way of picking
        // (arrow keys, the mouse in the opened list) reaches OnComboChange.
        param.Value = param.Enum ? Entry_Value(param, text).value_or(param.Value)
                                 : Cell_Value(text).value_or(param.Min);
    }
    return true;
}

std::unique_ptr<TTargetConfig> TFEtherNetIP_Data_Seg::CopyTargetConf(const TTargetConfig& Source)
{
    // The configuration holds its parameters and their entries by value.
    return std::make_unique<TTargetConfig>(Source);
}
