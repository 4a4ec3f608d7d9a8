/*
 * Describes the KNX send-rule window to the shared rule editor frame and adds the checks the frame
 * cannot do alone. KNX_Table and KNX_Window set out one grid of 1024 rules under the KNX_in_Write
 * section, with columns from the Enable box to the mnemonic. The constructor gives the grid its
 * pick lists. FormShow fixes the array size and fills the position list before the frame's own
 * show runs. Loaded_Row repairs priorities as rows come from the file. Check_Row tries the
 * address, service, priority, format, timer and data rules in turn and returns the first fault it
 * finds.
 */
#include "editors/knx/UKNXAccess.h"

#include <algorithm>

#include "editors/frame/RuleColumnLists.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

TFKNXAccess* FKNXAccess = nullptr;

namespace {
// Grid column numbers. Each one is one more than the index of its column in KNX_Table's vector,
// because Columns starts at column 1. Change both together.
enum {
    KNX_Col_Source = 2,
    KNX_Col_Destination = 3,
    KNX_Col_APCI = 4,
    KNX_Col_Priority = 5,
    KNX_Col_Format = 6,
    KNX_Col_Extended = 7,
    KNX_Col_OnTimer = 11,
    KNX_Col_Poll_Time = 12,
    KNX_Col_Position = 13,
    KNX_Col_Bit_Mode = 14,
    KNX_Col_Length = 15
};

constexpr TColor KNX_Enable_Color = 11589887, KNX_Address_Color = 16710368, KNX_Sending_Color = 11075496,
                 KNX_Data_Color = 16045820;
const std::vector<std::string> KNX_Priorities{"System", "Urgent", "Normal", "Low"};

// Attributes without a default are required: a file without them is reported.
TRuleColumn KNX_Column(const char* Attribute, int Width, TColor Color, const char* Default = nullptr,
                       bool CheckBox = false)
{
    // Aggregate order sets Attribute, Width, Color and CheckBox. Every other member keeps its
    // default, so these columns have no frame check (None) and take the header and hint texts in
    // the run.
    TRuleColumn column{Attribute, Width, Color, CheckBox};
    column.Default = Default;
    return column;
}

// Check boxes carry the sending colour. Without a Default they are required attributes.
TRuleColumn KNX_Check_Box(const char* Attribute, int Width, const char* Default = nullptr)
{
    return KNX_Column(Attribute, Width, KNX_Sending_Color, Default, true);
}

TRuleTable KNX_Table()
{
    std::vector<TRuleColumn> columns{KNX_Column("Enable", 50, KNX_Enable_Color, "Y", true),
                                     KNX_Column("Source_Address", 70, KNX_Address_Color),
                                     KNX_Column("Destination_Address", 80, KNX_Address_Color),
                                     KNX_Column("APCI", 60, KNX_Address_Color),
                                     KNX_Column("Priority", 75, KNX_Address_Color, "Normal"),
                                     KNX_Column("Format", 110, KNX_Address_Color, "None"),
                                     KNX_Check_Box("Extended", 68),
                                     KNX_Check_Box("ReTest", 50),
                                     KNX_Check_Box("On_Command", 52, "N"),
                                     KNX_Check_Box("On_Change", 71),
                                     KNX_Check_Box("On_Timer", 62, "N"),
                                     KNX_Column("Poll_Time", 67, KNX_Sending_Color),
                                     KNX_Column("Position", 55, KNX_Data_Color),
                                     KNX_Column("Bit_Mode", 55, KNX_Data_Color),
                                     KNX_Column("Length", 55, KNX_Data_Color),
                                     KNX_Column("Mnemonic", 96, clWindow)};
    // The block keeps one unused text among the hints.
    columns[8].Hint = 1740;
    // Fields in order: one grid with no tab sheet, 1024 rules (1025 grid rows), headers from text
    // 1714, hints from 1731, no byte count gating, and an exchange array of 1560 bytes.
    // EnableColumn makes column 2, Source_Address, the key that ends the table when blank.
    return {"ECG_KNX_in_Write", nullptr, "KNX_in_Write", 1024, 1714, 1731, 0, 1560, true, columns};
}

// Texts start at 1700. The error prefix is 1748, the delete question 1760 and the blank key rule
// 1799. Version "1.000" is written after the root.
const TRuleWindow KNX_Window{1700, 1141, &File_KNX_SetAccess, "BACnet_to_KNX", "1.000",
                             1748, 1760, 1799, {KNX_Table()}};

bool KNX_Is_Priority(const std::string& Text)
{
    // The match is exact and case-sensitive, so "normal" or " Normal" is not a priority.
    return std::find(KNX_Priorities.begin(), KNX_Priorities.end(), Text) != KNX_Priorities.end();
}

// The longest data a message carries: bytes, or bits from a start bit; an extended
// message carries more.
int KNX_Length_Limit(bool BitMode, bool Extended)
{
    // In bit mode the limits are counted in bits: 2040 = 255 × 8 and 112 = 14 × 8, the byte limits
    // below expressed as bits.
    if (BitMode) return Extended ? 2040 : 112;
    return Extended ? 255 : 14;
}
} // namespace

TFKNXAccess::TFKNXAccess(TComponent* owner) : TRuleEditorForm(owner, KNX_Window)
{
    // The window declares one table, so Grids holds only index 0.
    TExtColumnGrid& grid = *Grids[0];
    // APCI is an editable combo, so a number can be typed as well as Read or Write. Check_Row
    // accepts 0 to 1023.
    Set_Column_List(grid, KNX_Col_APCI, edComboEdit, {"Read", "Write"});
    Set_Column_List(grid, KNX_Col_Priority, edComboList, KNX_Priorities);
    Set_Column_List(grid, KNX_Col_Format, edComboList,
                    {"None", "Swap16", "Swap32", "Swap All", "Int to Float", "Float to Int",
                     "Float16 to Float32", "Float16 to Int", "Float16 to Int * 10", "Float16 to Int * 100"});
    Set_Column_List(grid, KNX_Col_Bit_Mode, edComboList, {"No", "0", "1", "2", "3", "4", "5", "6", "7"});
    // The position column gets a list editor here. Its items come in FormShow, once the array size
    // is known.
    grid.Columns()->Items(KNX_Col_Position)->SetEditor(edComboList);
}

void TFKNXAccess::FormShow()
{
    // Data_Rule checks against Max_Num_Byte. Resetting it on each show keeps those checks and the
    // position list built from it on the same size.
    Max_Num_Byte = 1560;
    Fill_Position_List(*Grids[0], KNX_Col_Position, Max_Num_Byte, false);
    TRuleEditorForm::FormShow();
}

// Only an exact "Y" after trimming counts as enabled. Check_Row, by contrast, reads On_Timer and
// Extended case-insensitively.
bool TFKNXAccess::Is_Enabled(int Table, int Row) const { return Trim(Cell(Table, 1, Row)) == "Y"; }

void TFKNXAccess::Loaded_Row(int Table, int Row, const std::vector<bool>& /*Present*/)
{
    // After a load the priority rule in Check_Row holds for every row. For example, "urgent" read
    // from the file becomes "Normal".
    if (!KNX_Is_Priority(Cell(Table, KNX_Col_Priority, Row)))
        Grids[Table]->SetCells(KNX_Col_Priority, Row, "Normal");
}

TRowFault TFKNXAccess::Check_Row(int /*Table*/, int Row) const
{
    // The Table argument is ignored: every cell is read from table 0, the only one.
    if (TRowFault fault = Address_Rule(Row); fault.Broken()) return fault;
    const std::string apci = UpperCase(Cell(0, KNX_Col_APCI, Row));
    // The text is upper-cased, so "read" and "Write" both pass. Any other text must read as a
    // number from 0 to 1023: "1023" passes, "1024" fails.
    if (apci != "READ" && apci != "WRITE" && !Rule_In_Range(apci, 0, 1023))
        return {Lang_Table[1752], KNX_Col_APCI};
    if (!KNX_Is_Priority(Cell(0, KNX_Col_Priority, Row))) return {Lang_Table[1753], KNX_Col_Priority};
    if (Trim(Cell(0, KNX_Col_Format, Row)).empty()) return {Lang_Table[1754], KNX_Col_Format};
    // Poll_Time is checked only when On_Timer reads "Y" in any case. It must then lie between 1
    // and 100000000.
    if (UpperCase(Cell(0, KNX_Col_OnTimer, Row)) == "Y" &&
        !Rule_In_Range(Cell(0, KNX_Col_Poll_Time, Row), 1, 100000000))
        return {Lang_Table[1755], KNX_Col_Poll_Time};
    return Data_Rule(Row);
}

// Both addresses may be 0.0.0; an individual address always has three parts.
TRowFault TFKNXAccess::Address_Rule(int Row) const
{
    // A nonzero result from Check_KNX_Address is a fault. The source is always checked as an
    // individual address.
    if (Check_KNX_Address(Trim(Cell(0, KNX_Col_Source, Row)), false, true) != 0)
        return {Lang_Table[1749], KNX_Col_Source};
    const std::string destination = Trim(Cell(0, KNX_Col_Destination, Row));
    const bool group = Is_Group_Address(destination);
    // Whether the destination looks like a group address decides both how it is checked and which
    // message is given (1751 for group, 1750 otherwise).
    if (Check_KNX_Address(destination, group, true) != 0)
        return {Lang_Table[group ? 1751 : 1750], KNX_Col_Destination};
    return {};
}

// Where the data lies in the exchange array, and that it ends inside it.
TRowFault TFKNXAccess::Data_Rule(int Row) const
{
    const int position = Rule_Number(Cell(0, KNX_Col_Position, Row));
    // Rule_Number gives -1 for text that does not read, so such a value fails the lower bound. The
    // message ends with the highest position, for example 1559.
    if (position < 0 || position > Max_Num_Byte - 1)
        return {Lang_Table[1756] + std::to_string(Max_Num_Byte - 1), KNX_Col_Position};
    const std::string bitMode = UpperCase(Cell(0, KNX_Col_Bit_Mode, Row));
    // Any Bit_Mode other than "No" must be a start bit from 0 to 7.
    const bool inBits = bitMode != "NO";
    const int startBit = inBits ? Rule_Number(bitMode) : 0;
    if (inBits && (startBit < 0 || startBit > 7)) return {Lang_Table[1757], KNX_Col_Bit_Mode};
    const int limit = KNX_Length_Limit(inBits, UpperCase(Cell(0, KNX_Col_Extended, Row)) == "Y");
    const int length = Rule_Number(Cell(0, KNX_Col_Length, Row));
    if (length < 1 || length > limit) return {Lang_Table[1758] + std::to_string(limit), KNX_Col_Length};
    // Bits are rounded up to whole bytes. Start bit 5 with 12 bits gives (5+12+7)/8 = 3 bytes. At
    // position 1558 that ends at 1561 > 1560 and is refused; at position 1557 it fits exactly.
    const int bytes = inBits ? (startBit + length + 7) / 8 : length;
    if (position + bytes > Max_Num_Byte) return {Lang_Table[1759] + std::to_string(Max_Num_Byte), KNX_Col_Length};
    return {};
}
