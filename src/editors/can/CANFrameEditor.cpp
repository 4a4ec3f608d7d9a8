/*
 * Rule checks and grid set-up shared by the CAN frame windows, steered by a TCANFrameLayout that
 * names the columns and the texts of each rule. FormShow refills the byte position lists before
 * the frame shows the grid. Check_Row tests the identifier range first, then the frame's own
 * checks, then the timer and each byte the frame carries.
 */
#include "editors/can/CANFrameEditor.h"

#include "editors/frame/RuleColumnLists.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/ULanguage.h"

const char* const CAN_Type_11_Bits = "2.0A (11 bits)";

namespace {
constexpr int CAN_Bytes_Per_Frame = 8;
constexpr int CAN_Max_CobID_11 = 2047;
constexpr int CAN_Max_CobID_29 = 0x1FFFFFFF;
constexpr int CAN_Max_Time = 100000000;
} // namespace

TCANFrameEditor::TCANFrameEditor(TComponent* owner, const TRuleWindow& window, const TCANFrameLayout& layout)
    : TRuleEditorForm(owner, window), Layout(layout)
{
    Set_Column_List(*Grids[0], Layout.Type, edComboList, {CAN_Type_11_Bits, "2.0B (29 bits)"});
    for (int b = 0; b < CAN_Bytes_Per_Frame; ++b)
        Grids[0]->Columns()->Items(Layout.FirstByte + b)->SetEditor(edComboList);
}

void TCANFrameEditor::FormShow()
{
    // Reset at each show, so the byte lists and Byte_Rule's limit both allow positions 0 to 1499.
    MAX_Byte = 1500;
    for (int b = 0; b < CAN_Bytes_Per_Frame; ++b)
        Fill_Position_List(*Grids[0], Layout.FirstByte + b, MAX_Byte, true);
    TRuleEditorForm::FormShow();
    if (Grids[0]->CanFocus()) Grids[0]->SetFocus();
}

bool TCANFrameEditor::Is_Enabled(int Table, int Row) const
{
    return UpperCase(Trim(Cell(Table, 1, Row))) == "Y";
}

TRowFault TCANFrameEditor::Check_Row(int Table, int Row) const
{
    const bool bits11 = Trim(Cell(Table, Layout.Type, Row)) == CAN_Type_11_Bits;
    // An 11-bit frame allows 0 to 2047 and any other type up to 0x1FFFFFFF, so COB-ID 2048 fails
    // only as 11 bits, with Range_11_Text.
    if (!Rule_In_Range(Cell(Table, Layout.CobID, Row), 0, bits11 ? CAN_Max_CobID_11 : CAN_Max_CobID_29))
        return {Lang_Table[bits11 ? Layout.Range_11_Text : Layout.Range_29_Text], Layout.CobID};
    if (TRowFault fault = TRuleEditorForm::Check_Row(Table, Row); fault.Broken()) return fault;
    if (Layout.Timer && UpperCase(Trim(Cell(Table, Layout.Timer, Row))) == "Y" &&
        !Rule_In_Range(Cell(Table, Layout.Time, Row), 0, CAN_Max_Time))
        return {Lang_Table[Layout.Time_Text], Layout.Time};
    const int dimension = Rule_Number(Cell(Table, Layout.Dimension, Row));
    // Only the bytes the frame carries are checked, at most eight: dimension 3 checks Byte1 to
    // Byte3.
    for (int byte = 1; byte <= CAN_Bytes_Per_Frame && byte <= dimension; ++byte)
        if (TRowFault fault = Byte_Rule(Row, byte); fault.Broken()) return fault;
    return {};
}

// Bytes beyond the frame's dimension are not looked at: they are kept as they stand.
TRowFault TCANFrameEditor::Byte_Rule(int Row, int Byte) const
{
    const int col = Layout.FirstByte + Byte - 1;
    const std::string text = Trim(Cell(0, col, Row));
    if (text.empty() || text == "None" || Rule_In_Range(text, 0, MAX_Byte - 1)) return {};
    // Byte1_Text + 1 holds the " or None" tail, so byte n (n > 1) uses Byte1_Text + n: with 1352,
    // byte 3 reports text 1355.
    const int message = Byte == 1 ? Layout.Byte1_Text : Layout.Byte1_Text + Byte;
    return {Lang_Table[message] + std::to_string(MAX_Byte - 1) + Lang_Table[Layout.Byte1_Text + 1], col};
}
