/*
 * Rule editor window for BACnet objects mapped onto a 1550-byte exchange array, with a read table
 * and a write table. BACnet_Window describes both grids to TRuleEditorForm, and this class adds
 * combo lists, per-type length and end checks, a total row limit, unit picking and write-type
 * length presets. The 1000 or 2000 rows per grid come from BACnet_Desc_Chars_Limit in the
 * parameter file. BACnet_File_Shape and FormShow use that limit, and Check_Across_Rows applies it
 * to both grids together.
 */
#include "editors/bacnet/UBACnetSlaveSetAccess.h"

#include <algorithm>

#include "editors/bacnet/UBACnet_Eng_Unit.h"
#include "editors/frame/ComboColumn.h"
#include "editors/frame/RuleFile.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

TFBACnetSlaveSetAccess* FBACnetSlaveSetAccess = nullptr;

namespace {
// Column numbers follow the order of the columns BACnet_Table lists, counting Data_Type as 1.
enum {
    Object_Type = 1,
    Object_Eng_Unit,
    Object_Position,
    Object_Bit,
    Object_Length,
    Object_Swap,
    Object_Mnemonic
};
// Indexes Grids, Sheets and Hints as well as every per-table array below.
enum { Read_Objects = 0, Write_Objects = 1 };

// Valid positions are 0 to 1549; an object's last byte must stay below this.
constexpr int BACnet_Array_Size = 1550;

TRuleColumn BACnet_Column(const char* Attribute, int Width) { return {Attribute, Width, clWhite}; }

// The texts of one table: Eng. Unit, Position, Bit and End follow from First.
TRuleTable BACnet_Table(const char* Grid, const char* Sheet, const char* Section, int FirstHeader,
                        int EngUnitText, int PositionText)
{
    // The engineering unit code is range-checked up to 65535.
    TRuleColumn engUnit = BACnet_Column("Eng_Unit", 100);
    engUnit.Check = TRuleCheck::Range;
    engUnit.Max = 65535;
    engUnit.Message = EngUnitText;
    TRuleColumn position = BACnet_Column("Position", 64);
    position.Check = TRuleCheck::Position;
    position.Message = PositionText;
    position.NeededBytes = 0; // every object has a position
    TRuleColumn swap = BACnet_Column("Swap", 40);
    swap.CheckBox = true;
    swap.Default = "N";
    return {Grid,
            Sheet,
            Section,
            2000,
            FirstHeader,
            0,
            0,
            BACnet_Array_Size,
            false,
            {BACnet_Column("Data_Type", 150), engUnit, position, BACnet_Column("Bit", 64),
             BACnet_Column("Length", 64), swap, BACnet_Column("Mnemonic", 250)}};
}

const TRuleWindow BACnet_Window{
    1500,
    764,
    &File_BACnet_Slave_SetAccess,
    "BACnet_to_Modbus",
    "1.002",
    1532,
    1560,
    1599,
    {BACnet_Table("ECG_BACnet_in_Read", "TS_BACnet_in_Read", "BACnet_in_Read", 1516, 1533, 1534),
     BACnet_Table("ECG_BACnet_in_Write", "TS_BACnet_in_Write", "BACnet_in_Write", 1524, 1547, 1548)}};

const std::vector<std::string> Read_Types{
    "Analog Input",       "Analog Value",  "Binary Input",      "Binary Value",      "Positive Integer Value",
    "Large Analog Value", "Integer Value", "Multi State Input", "Multi State Value", "Life Safety Point",
    "Life Safety Zone",   "Access Door",   "Accumulator"};
const std::vector<std::string> Write_Types{"Analog Out",    "Analog Value",           "Binary Out",
                                           "Binary Value",  "Positive Integer Value", "Large Analog Value",
                                           "Integer Value", "Multi State Output",     "Multi State Value",
                                           "Access Door"};

// Min and Max are inclusive; Message indexes Lang_Table.
struct TLengthRule {
    const char* Type;
    int Min;
    int Max;
    int Message;
};

// Per table; a type without a rule has any length.
const std::vector<TLengthRule> Length_Rules[] = {
    {{"Analog Input", 1, 4, 1535},
     {"Positive Integer Value", 1, 4, 1536},
     {"Large Analog Value", 1, 8, 1537},
     {"Analog Value", 1, 4, 1538},
     {"Multi State Input", 1, 4, 1539},
     {"Multi State Value", 1, 4, 1540},
     {"Life Safety Point", 1, 2, 1541},
     {"Life Safety Zone", 1, 2, 1542},
     {"Access Door", 1, 1, 1543},
     {"Accumulator", 1, 4, 1544}},
    {{"Analog Out", 1, 4, 1549},
     {"Analog Value", 1, 4, 1550},
     {"Positive Integer Value", 1, 4, 1551},
     {"Large Analog Value", 1, 8, 1552},
     {"Integer Value", 1, 4, 1553},
     {"Multi State Output", 1, 4, 1554},
     {"Multi State Value", 1, 4, 1555},
     {"Access Door", 1, 1, 1556}},
};

// A binary object takes one bit of its byte instead of a length.
const char* const Binary_Types[][2] = {{"Binary Input", "Binary Value"}, {"Binary Out", "Binary Value"}};
constexpr int Binary_Bit_Text[] = {1545, 1557};
constexpr int Object_End_Text[] = {1546, 1558};

// The Length a type chosen in the write grid starts with.
const std::pair<const char*, const char*> Length_Presets[] = {
    {"ANALOG OUT", "4"},    {"ANALOG VALUE", "4"},           {"BINARY OUT", "1"},
    {"BINARY VALUE", "1"},  {"POSITIVE INTEGER VALUE", "4"}, {"LARGE ANALOG VALUE", "8"},
    {"INTEGER VALUE", "4"}, {"MULTI STATE OUTPUT", "4"},     {"MULTI STATE VALUE", "4"},
    {"ACCESS DOOR", "1"}};

int Objects_Per_Grid(bool DescCharsLimit) { return DescCharsLimit ? 1000 : 2000; }

int Length_Of(const std::string& Text)
{
    // An empty or non-numeric length counts as 0, which fails every rule with Min 1; for a type
    // without a rule, the end then becomes the position minus one.
    int32_t value = 0;
    return TryStrToInt(Text, value) ? value : 0;
}
} // namespace

bool BACnet_Desc_Chars_Limit(const std::string& ParGen)
{
    // With no parameter file the larger 2000-row mode holds.
    if (!PathExists(ParGen)) return false;
    try {
        TXMLDocument xml;
        xml.LoadFromFile(ParGen);
        const TXMLNode root = xml.DocumentElement();
        const TXMLNode limit = root ? root.FindNode("BACnet_Desc_Chars_Limit") : TXMLNode();
        // Only a node whose text is exactly "1" turns the smaller mode on; a missing root or node
        // leaves it off.
        return limit && limit.Text() == "1";
    } catch (const Exception&) {
        // Damaged parameters leave the larger mode; their own window reports them.
        return false;
    }
}

TRuleFileShape BACnet_File_Shape(const std::string& ParGen)
{
    TRuleFileShape shape = Rule_File_Shape(BACnet_Window);
    // The parameter file is read anew on each call, and both tables get the same row count.
    for (TRuleFileTable& table : shape.Tables)
        table.Rows = Objects_Per_Grid(BACnet_Desc_Chars_Limit(ParGen));
    return shape;
}

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(TComponent* owner)
    : TRuleEditorForm(owner, BACnet_Window), ECG_BACnet_in_Read(Grids[Read_Objects]),
      ECG_BACnet_in_Write(Grids[Write_Objects])
{
    const std::vector<std::string>* types[] = {&Read_Types, &Write_Types};
    for (int t = Read_Objects; t <= Write_Objects; ++t) {
        TExtColumnGrid& grid = *Grids[t];
        // Swap stays part of each table with default "N" but is never shown.
        grid.HideColumn(Object_Swap);
        Set_Combo_Column(grid, Object_Type, edComboList, *types[t]);
        Set_Combo_Column(grid, Object_Position, edComboList, Number_Items(BACnet_Array_Size - 1));
        Set_Combo_Column(grid, Object_Bit, edComboList, Number_Items(7));
    }
    // The window shows no header hints.
    ECG_BACnet_in_Read->OnGridHint = [](TObject*, int, int, std::string&) {};
    ECG_BACnet_in_Write->OnGridHint = nullptr;
    // Only the write grid fills in a length when the type changes.
    ECG_BACnet_in_Write->OnComboChange = [this](TObject* s, int c, int r, int i, const std::string& text) {
        ECG_BACnet_in_WriteComboChange(s, c, r, i, text);
    };
}

void TFBACnetSlaveSetAccess::Set_Lang()
{
    TRuleEditorForm::Set_Lang();
    TLbButton* buttons[] = {Btn_OK, Btn_Cancel, Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    // The six buttons take texts 1510 to 1515 in this array's order.
    for (int b = 0; b < 6; ++b)
        buttons[b]->SetHint(Lang_Table[1510 + b]);
    for (int t = Read_Objects; t <= Write_Objects; ++t) {
        // The read sheet takes text 1508 and the write sheet 1509.
        Sheets[t]->SetCaption(Lang_Table[1508 + t]);
        Hints[t]->Clear();
    }
}

void TFBACnetSlaveSetAccess::FormShow()
{
    // Read at every showing, so a changed parameter file takes effect the next time the window
    // opens. The extra row is the header row.
    Desc_Lenght = BACnet_Desc_Chars_Limit(File_ParGen);
    for (TExtColumnGrid* grid : Grids)
        grid->SetRowCount(Objects_Per_Grid(Desc_Lenght) + 1);
    TRuleEditorForm::FormShow();
}

TRowFault TFBACnetSlaveSetAccess::Check_Row(int Table, int Row) const
{
    // A fault from the shared checks is returned before the BACnet rules are looked at.
    if (TRowFault fault = TRuleEditorForm::Check_Row(Table, Row); fault.Broken()) return fault;
    const std::string type = Cell(Table, Object_Type, Row);
    const int position = Rule_Number(Cell(Table, Object_Position, Row));
    int end = position;
    // A binary object needs a Bit; its Length is ignored, and it ends at its position.
    if (type == Binary_Types[Table][0] || type == Binary_Types[Table][1]) {
        if (Cell(Table, Object_Bit, Row).empty()) return {Lang_Table[Binary_Bit_Text[Table]], Object_Bit};
    } else {
        const int length = Length_Of(Cell(Table, Object_Length, Row));
        const auto& rules = Length_Rules[Table];
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const TLengthRule& r) { return type == r.Type; });
        // E.g. Analog Input with length 5 fails at the Length column.
        if (rule != rules.end() && (length < rule->Min || length > rule->Max))
            return {Lang_Table[rule->Message], Object_Length};
        // E.g. Large Analog Value at position 1545 with length 8 ends at 1552, past the array, and
        // fails at the Position column.
        end = position + length - 1;
    }
    if (end < BACnet_Array_Size) return {};
    return {Lang_Table[Object_End_Text[Table]], Object_Position};
}

TRuleFault TFBACnetSlaveSetAccess::Check_Across_Rows() const
{
    // The same bound as Objects_Per_Grid, but over both grids together. In the smaller mode, two
    // grids of 600 rows each fail, though each fits its own grid.
    const int limit = Desc_Lenght ? 1000 : 2000;
    int count = 0;
    for (const TExtColumnGrid* grid : Grids)
        count += Rule_Row_Count(*grid);
    if (count <= limit) return {};
    // The message is followed by the limit that was passed.
    return {Lang_Table[1559] + std::to_string(limit)};
}

void TFBACnetSlaveSetAccess::DblClickCell(TObject* Sender, int ARow, int ACol)
{
    auto* grid = static_cast<TExtColumnGrid*>(Sender);
    // The header row names the column; only a rule row has a unit to pick.
    if (ARow > 0 && grid->RealColIndex(ACol) == Object_Eng_Unit) Pick_Unit(*grid, ARow);
    // The shared double-click handling runs whether or not a unit was picked.
    TRuleEditorForm::DblClickCell(Sender, ARow, ACol);
}

void TFBACnetSlaveSetAccess::Pick_Unit(TExtColumnGrid& Grid, int Row)
{
    // The unit window is primed with the cell's code and its description; only OK writes the
    // chosen code back into the cell.
    TFBACnet_Eng_Unit& picker = *FBACnet_Eng_Unit;
    const std::string code = Grid.Cells(Object_Eng_Unit, Row);
    picker.E_Selected_EU->SetText(code);
    picker.Label5->SetCaption("-> " + TFBACnet_Eng_Unit::Desc_Unit(Rule_Number(code)));
    if (picker.ShowModal() == mrOk) Grid.SetCells(Object_Eng_Unit, Row, picker.E_Selected_EU->Text());
}

void TFBACnetSlaveSetAccess::ECG_BACnet_in_WriteComboChange(TObject* Sender, int ACol, int ARow, int,
                                                            const std::string& ASelection)
{
    auto* grid = static_cast<TExtColumnGrid*>(Sender);
    if (grid->RealColIndex(ACol) != Object_Type) return;
    const std::string type = UpperCase(ASelection);
    // A type without a preset leaves the Length cell as it was.
    for (const auto& [preset, length] : Length_Presets)
        if (type == preset) grid->SetCells(Object_Length, ARow, length);
}
