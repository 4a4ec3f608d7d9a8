/*
 * Edits the EtherNet/IP scan list: ECG holds one target per row, with the range checks taken from
 * Rule_Window and further checks in Check_Row. ArrTargetConf runs parallel to the grid rows, so
 * slot row-1 holds the decoded target configuration of row row, or nothing. Insert, delete, copy
 * and paste shift or copy that array along with the rows so the two stay aligned. An EDS import
 * fills a free row and its configuration, and the data segment editor changes the configuration's
 * values and rewrites the row's segment text. Controllo_dati checks the enabled rows and their
 * input and output totals, and Save_Rules writes the rows given by Scan_List_Rows.
 */
#include "editors/ethernetip/UEtherNetIP_Master_Access.h"

#include <algorithm>

#include "editors/ethernetip/ScanListRules.h"
#include "editors/ethernetip/UEtherNetIP_Data_Seg.h"
#include "editors/ethernetip/UEtherNetIP_EDS.h"
#include "editors/frame/GridRowHelpers.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

TFEtherNetIP_Master_Access* FEtherNetIP_Master_Access = nullptr;

namespace {
// The Lang_Table indices of one column's header text and its hint.
struct TColumnTexts {
    int Header;
    int Hint;
};

// Columns 1 to 18.
const TColumnTexts Column_Texts[] = {{815, 823}, {816, 824}, {817, 825}, {818, 826}, {819, 827}, {820, 828},
                                     {821, 829}, {841, 843}, {847, 849}, {842, 844}, {848, 850}, {853, 855},
                                     {854, 856}, {861, 863}, {862, 864}, {865, 867}, {866, 868}, {822, 830}};

constexpr TColor Enable_Color = 11589887;

// Every rule column takes its attribute from Scan_List_Attribute for its scan list column.
TRuleColumn Column(int Col, int Width, TColor Color) { return {Scan_List_Attribute(Col), Width, Color}; }

TRuleColumn Check_Box(int Col, int Width, TColor Color)
{
    TRuleColumn column = Column(Col, Width, Color);
    column.CheckBox = true;
    return column;
}

// Min defaults to 0. Only the poll time passes 1, so a poll time of 0 is refused.
TRuleColumn Ranged(int Col, int Width, TColor Color, int Max, int Message, int Min = 0)
{
    TRuleColumn column = Column(Col, Width, Color);
    column.Check = TRuleCheck::Range;
    column.Min = Min;
    column.Max = Max;
    column.Message = Message;
    return column;
}

constexpr TColor Inputs = 11075583, Outputs = 16045820, Path = 16766421, Headers = 16768657, Key = 13559807,
                 Segment = 15531685;

// A single grid named "ECG" with Scan_List_Targets rows, its columns listed in grid order. The IP
// address, header, key, segment and mnemonic columns have no range here; Check_Row checks the IP
// address, headers, key and segment itself.
const TRuleWindow Rule_Window{
    800,
    1180,
    &File_EtherNetIP_Master_Rules,
    "EtherNetIP_Master_Access",
    "1.012",
    831,
    840,
    899,
    {{"ECG",
      nullptr,
      nullptr,
      Scan_List_Targets,
      814,
      823,
      0,
      1438,
      true,
      {Check_Box(Col_Enable, 50, Enable_Color), Column(Col_IP_Address, 110, 16710368),
       Ranged(Col_Start_Input, 70, Inputs, 65535, 833), Ranged(Col_Num_Input, 70, Inputs, 65535, 834),
       Ranged(Col_Start_Output, 85, Outputs, 65535, 835), Ranged(Col_Num_Output, 85, Outputs, 65535, 836),
       Ranged(Col_Time_Poll, 70, 11075496, 100000000, 837, 1), Ranged(Col_Instance_T_O, 90, Path, 65535, 845),
       Ranged(Col_Conn_Point_T_O, 105, Path, 65535, 851), Ranged(Col_Instance_O_T, 95, Path, 65535, 846),
       Ranged(Col_Conn_Point_O_T, 105, Path, 65535, 852), Column(Col_Dim_Header_T_O, 110, Headers),
       Column(Col_Dim_Header_O_T, 110, Headers), Check_Box(Col_Enable_Key, 45, Key),
       Column(Col_Electronic_Key, 100, Key), Check_Box(Col_Enable_Segment, 45, Segment),
       Column(Col_Data_Segment, 100, Segment), Column(Col_Mnemonic, 95, clWhite)}}}};

// Each pair copies one chooser cell into the scan list row. The chooser's label, name and help
// columns are not copied.
constexpr int Chooser_Row_Columns[][2] = {
    // chooser column, scan list column
    {3, Col_Instance_O_T},   {4, Col_Conn_Point_O_T}, {5, Col_Instance_T_O},
    {6, Col_Conn_Point_T_O}, {8, Col_Dim_Header_T_O}, {7, Col_Dim_Header_O_T},
};

// The message of a byte list check that failed; "" when it passed.
std::string Byte_List_Rule(int Result, int WrongByte, int WrongCount)
{
    // Any other result, including Byte_List_Good, gives "".
    if (Result == Byte_List_Wrong_Byte) return Lang_Table[WrongByte];
    if (Result == Byte_List_Wrong_Count) return Lang_Table[WrongCount];
    return "";
}
} // namespace

TFEtherNetIP_Master_Access::TFEtherNetIP_Master_Access(TComponent* owner)
    : TRuleEditorForm(owner, Rule_Window), ECG(Grids[0])
{
    ECG->Columns()->Items(0)->SetColor(Enable_Color);
    // The header columns offer "Default" in their list but still accept a typed number.
    for (const int col : {Col_Dim_Header_T_O, Col_Dim_Header_O_T}) {
        TGridColumnItem* item = ECG->Columns()->Items(col);
        item->SetEditor(edComboEdit);
        item->ComboItems()->Add("Default");
    }
    // The cell length is capped at the widest text a valid list can have: 8 bytes give 48
    // characters, and 510 bytes give 3060.
    ECG->Columns()->Items(Col_Electronic_Key)->EditLength = Byte_List_Text_Length(Key_Bytes);
    ECG->Columns()->Items(Col_Data_Segment)->EditLength = Byte_List_Text_Length(Max_Segment_Bytes);
    Btn_Import_EDS = Add_Button(P_Button, "Btn_Import_EDS", 724, mrNone);
    Btn_Import_EDS->OnClick = [this](TObject*) { Btn_Import_EDSClick(); };
    OD_EDS = new TOpenDialog(this);
    OD_EDS->SetName("OD_EDS");
    OD_EDS->Filter = "EtherNet/IP EDS (*.eds)|*.eds";
}

void TFEtherNetIP_Master_Access::Set_Lang()
{
    TRuleEditorForm::Set_Lang();
    // Hints are rebuilt in column order, so hint k belongs to column k + 1.
    Hints[0]->Clear();
    for (int c = Col_Enable; c <= Col_Mnemonic; ++c) {
        // Column_Texts starts at column 1, hence c - 1.
        ECG->SetCells(c, 0, Lang_Table[Column_Texts[c - 1].Header]);
        Hints[0]->Add(Lang_Table[Column_Texts[c - 1].Hint]);
    }
    Btn_Import_EDS->SetCaption(Lang_Table[859]);
    Btn_Import_EDS->SetHint(Lang_Table[860]);
}

void TFEtherNetIP_Master_Access::FormShow()
{
    // The copy buffer, the grid and every configuration are cleared first, so nothing from an
    // earlier showing survives a load that fails partway.
    Do_Copy[0] = false;
    Copied_Config.reset();
    Clear_Grids();
    for (auto& config : ArrTargetConf)
        config.reset();
    // Total input and output limits that Controllo_dati checks the sums against.
    Num_Byte_In = 1438;
    Num_Byte_Out = 1438;
    // Fills the grid and ArrTargetConf together, so row r matches slot r - 1.
    const std::string problem = Load_Scan_List(File_EtherNetIP_Master_Rules, *ECG, ArrTargetConf);
    if (!problem.empty()) Show_Error(problem);
}

TRowFault TFEtherNetIP_Master_Access::Check_Row(int Table, int Row) const
{
    std::string parts[4];
    // The IP address is checked first, so its message comes before any range error on the same
    // row.
    if (!Check_IP_Address(Cell(Table, Col_IP_Address, Row), parts[0], parts[1], parts[2], parts[3]))
        return {Lang_Table[832], Col_IP_Address};
    if (TRowFault fault = TRuleEditorForm::Check_Row(Table, Row); fault.Broken()) return fault;
    if (!Is_Dim_Header(Cell(Table, Col_Dim_Header_T_O, Row))) return {Lang_Table[857], Col_Dim_Header_T_O};
    if (!Is_Dim_Header(Cell(Table, Col_Dim_Header_O_T, Row))) return {Lang_Table[858], Col_Dim_Header_O_T};
    // The key is checked only when its enable cell is "Y", in any letter case. An empty key has
    // its own message, separate from a wrong byte or a wrong count.
    if (UpperCase(Cell(Table, Col_Enable_Key, Row)) == "Y") {
        const std::string key = Trim(Cell(Table, Col_Electronic_Key, Row));
        if (key.empty()) return {Lang_Table[871], Col_Electronic_Key};
        if (std::string rule = Byte_List_Rule(CheckBytesElectronicKey(key), 869, 870); !rule.empty())
            return {rule, Col_Electronic_Key};
    }
    if (UpperCase(Cell(Table, Col_Enable_Segment, Row)) == "Y") {
        const std::string segment = Trim(Cell(Table, Col_Data_Segment, Row));
        if (segment.empty()) return {Lang_Table[874], Col_Data_Segment};
        // The segment is the last check, so its result is returned as it is; a passing list gives
        // an empty rule text.
        return {Byte_List_Rule(CheckBytesDataSegment(segment), 872, 873), Col_Data_Segment};
    }
    return {};
}

bool TFEtherNetIP_Master_Access::Controllo_dati()
{
    int inputs = 0;
    int outputs = 0;
    const int rows = Rule_Rows(0);
    for (int r = 1; r <= rows; ++r) {
        // Disabled rows are neither checked nor counted.
        if (UpperCase(ECG->Cells(Col_Enable, r)) != "Y") continue;
        // The first faulty row is refused with the column of its fault.
        if (const TRowFault fault = Check_Row(0, r); fault.Broken()) {
            Refuse({Row_Error(r, fault.Rule), 0, r, fault.Col});
            return false;
        }
        // The totals run over all enabled rows, e.g. 1000 and 500 inputs make 1500, which is
        // refused against a limit of 1438.
        inputs += Rule_Number(ECG->Cells(Col_Num_Input, r));
        outputs += Rule_Number(ECG->Cells(Col_Num_Output, r));
    }
    if (inputs > Num_Byte_In) {
        Refuse({Lang_Table[838] + std::to_string(Num_Byte_In)});
        return false;
    }
    if (outputs > Num_Byte_Out) {
        Refuse({Lang_Table[839] + std::to_string(Num_Byte_Out)});
        return false;
    }
    return true;
}

int TFEtherNetIP_Master_Access::Rule_Rows(int /*Table*/) const { return Scan_List_Rows(*ECG); }

void TFEtherNetIP_Master_Access::Save_Rules()
{
    // Saves only the rows that validation walked. The configurations are dropped afterwards, and
    // FormShow loads them again.
    Save_Scan_List(File_EtherNetIP_Master_Rules, *ECG, ArrTargetConf, Rule_Rows(0));
    for (auto& config : ArrTargetConf)
        config.reset();
}

void TFEtherNetIP_Master_Access::Btn_DelRow_Click()
{
    const int row = ECG->Row();
    if (MessageDlg(Lang_Table[Window.DeleteQuestion] + std::to_string(row), mtConfirmation, {mbYes, mbNo},
                   0) != mrYes)
        return;
    // Deleting row 3 moves slots 3 and up down to 2 and up. The last slot is cleared so the array
    // stays aligned with the grid after the row is removed.
    std::move(ArrTargetConf.begin() + row, ArrTargetConf.end(), ArrTargetConf.begin() + row - 1);
    ArrTargetConf.back().reset();
    Delete_Grid_Row(row, *ECG);
}

void TFEtherNetIP_Master_Access::Btn_InsRowClick()
{
    const int row = ECG->Row();
    // When the grid refuses the insert, the array is left unchanged.
    if (!Insert_Grid_Row(row, *ECG, true)) return;
    // The last row was free, so a configuration left there belongs to no target.
    std::move_backward(ArrTargetConf.begin() + row - 1, ArrTargetConf.end() - 1, ArrTargetConf.end());
    ArrTargetConf[row - 1].reset();
}

// A pasted row is the copied target: its data segment text was built from the copied
// configuration, which is the one the data-segment editor must edit and the file must keep.
void TFEtherNetIP_Master_Access::Btn_CopyRowClick()
{
    TRuleEditorForm::Btn_CopyRowClick();
    // A separate copy is taken, so later edits to the source row do not change what gets pasted.
    const std::unique_ptr<TTargetConfig>& config = ArrTargetConf[ECG->Row() - 1];
    Copied_Config = config ? TFEtherNetIP_Data_Seg::CopyTargetConf(*config) : nullptr;
}

void TFEtherNetIP_Master_Access::Btn_PasteRowClick()
{
    const int row = ECG->Row();
    if (!Paste_Grid_Row(*ECG, row, Do_Copy[0])) return;
    // Each paste gets its own copy, so two pasted rows never share one configuration. Pasting a
    // row that had no configuration clears the target's slot.
    ArrTargetConf[row - 1] = Copied_Config ? TFEtherNetIP_Data_Seg::CopyTargetConf(*Copied_Config) : nullptr;
}

void TFEtherNetIP_Master_Access::DblClickCell(TObject* Sender, int ARow, int ACol)
{
    TRuleEditorForm::DblClickCell(Sender, ARow, ACol);
    // Only rows with a configuration, from an import or a load, open the editor; a typed segment
    // has none.
    if (ARow > 0 && ACol == Col_Data_Segment && ArrTargetConf[ARow - 1]) Edit_Data_Segment(ARow);
}

void TFEtherNetIP_Master_Access::Edit_Data_Segment(int Row)
{
    TTargetConfig& config = *ArrTargetConf[Row - 1];
    // The editor works on a copy, so Cancel leaves config untouched.
    std::unique_ptr<TTargetConfig> copy = FEtherNetIP_Data_Seg->CopyTargetConf(config);
    FEtherNetIP_Data_Seg->TC = copy.get();
    const TModalResult result = FEtherNetIP_Data_Seg->ShowModal();
    FEtherNetIP_Data_Seg->TC = nullptr;
    if (result != mrOk) return;
    // Values are written back by index; the copy has the same parameters in the same order.
    for (size_t i = 0; i < config.ListParamObject.size(); ++i)
        config.ListParamObject[i].Value = copy->ListParamObject[i].Value;
    // The text is rebuilt from the values: an 8-bit parameter of 5 followed by a 16-bit one of
    // 0x1234 packs low bits first into bytes 05, 34 and 12, each written as "0x" and two hex
    // digits.
    ECG->SetCells(Col_Data_Segment, Row, config.GetConfigStrData());
}

int TFEtherNetIP_Master_Access::Free_Target_Row() const
{
    // A row is free when both its IP address and its T->O instance are blank. The function returns
    // 0 when every target row is in use.
    for (int r = 1; r <= Scan_List_Targets; ++r)
        if (Trim(ECG->Cells(Col_IP_Address, r)).empty() && Trim(ECG->Cells(Col_Instance_T_O, r)).empty())
            return r;
    return 0;
}

// A full list is told before the file dialog and the chooser: the user would otherwise pick
// a file and a connection only to learn that there is no row to put it in.
void TFEtherNetIP_Master_Access::Btn_Import_EDSClick()
{
    const int row = Free_Target_Row();
    if (row == 0) {
        Show_Error(Lang_Table[898]);
        return;
    }
    // Cancelling the file dialog changes nothing.
    if (!OD_EDS->Execute()) return;
    TFEtherNEtIP_EDS& chooser = *FEtherNEtIP_EDS;
    chooser.EDS_FileName = OD_EDS->FileName;
    // The row found before the dialogs is the one filled.
    if (chooser.ShowModal() == mrOk) Import_Connection(chooser, row);
}

void TFEtherNetIP_Master_Access::Import_Connection(const TFEtherNEtIP_EDS& Chooser, int Row)
{
    const int chosen = Chooser.ECG->Row();
    // OK pressed before the chooser closed itself over a file without connections.
    if (chosen < 1 || chosen > static_cast<int>(Chooser.List_Conn().size())) return;
    const TConnData& connection = Chooser.List_Conn()[static_cast<size_t>(chosen - 1)];
    // Everything is read and decoded before the row changes, so an import that fails
    // leaves the row as it was.
    std::unique_ptr<TTargetConfig> config;
    // A configuration is decoded only when the connection gives both a size and a format.
    if (!connection.TargetConfSize.empty() && !connection.TargetConfFormat.empty())
        config = std::make_unique<TTargetConfig>(Chooser.TargetConfigOf(connection));
    for (const auto& [from, to] : Chooser_Row_Columns)
        ECG->SetCells(to, Row, Chooser.ECG->Cells(from, chosen));
    // When the identity is unknown, the row's key cell is left as it was.
    if (Chooser.Identity().IsKnown())
        ECG->SetCells(Col_Electronic_Key, Row, Chooser.Identity().ElectronicKeyText());
    // Without a configuration the segment cell is cleared, so no text remains that belongs to no
    // configuration.
    ECG->SetCells(Col_Data_Segment, Row, config ? config->GetConfigStrData() : std::string());
    // The slot is set last, after every cell of the row has been written.
    ArrTargetConf[Row - 1] = std::move(config);
}
