/*
 * Describes the SDO server window and adds its entry rules. Check_Row leaves the ranges to the
 * frame, then applies SDO_Row_Fault. Check_Across_Rows walks the read table and then the write
 * table, and reports the first row that mixes sub-index 0 with other sub-indexes under one index,
 * or that changes an entry's size. Both read the cells through Table_Row, and the rule texts start
 * where SdoServerRows.cpp expects them (2251 and 2258), so the window and the file readers report
 * faults alike.
 */
#include "editors/canopen/USet_SDO_Server_Access.h"

#include <map>

#include "editors/canopen/CANopenRuleColumns.h"
#include "editors/canopen/SdoServerRows.h"
#include "editors/frame/RuleFile.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

TFSet_SDO_Server_Access* FSet_SDO_Server_Access = nullptr;

namespace {
enum { Col_Index = 1, Col_SubIndex = 2, Col_NByte = 3 };

// The texts of one table start at First: index, sub-index, byte count, four positions.
TRuleTable SDO_Table(const char* Grid, const char* Sheet, const char* Section, int FirstHeader, int FirstHint,
                     int First)
{
    // The Index and SubIndex ranges come from SdoServerRows.h, so these columns accept what
    // SDO_Row_Fault accepts.
    return {Grid,
            Sheet,
            Section,
            500,
            FirstHeader,
            FirstHint,
            3,
            CANopen_Array_Size,
            false,
            {Ranged_Column("Index", 65, Identity_Color, SDO_Lowest_Index, SDO_Highest_Index, First),
             Ranged_Column("SubIndex", 61, Identity_Color, 0, SDO_Highest_SubIndex, First + 1),
             Byte_Count_Column("NByte", 55, First + 2), Position_Column(1, 80, First + 3, 1),
             Position_Column(2, 80, First + 4, 2), Position_Column(3, 80, First + 5, 3),
             Position_Column(4, 80, First + 6, 4), Text_Column("Mnemonic", 170)}};
}

const TRuleWindow SDO_Server_Window{2200,
                              749,
                              &File_SDO_Server_CANopen,
                              "SDO_Server_CANopen",
                              "1.002",
                              2250,
                              2265,
                              2299,
                              {SDO_Table("sga", "TS_SDO_Read", "SDO_Read", 2216, 2234, 2251),
                               SDO_Table("sgb", "TS_SDO_Write", "SDO_Write", 2225, 2242, 2258)}};

// Texts of the rule, per table: read, then write.
constexpr int Mixed_SubIndex_Texts[] = {2297, 2298};
} // namespace

TRuleFileShape SDO_Server_File_Shape() { return Rule_File_Shape(SDO_Server_Window); }

TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(TComponent* owner) : TRuleEditorForm(owner, SDO_Server_Window) {}

// The ranges of the cells are the frame's; what is left to the entry's own rules is the
// reserved sub-index.
TRowFault TFSet_SDO_Server_Access::Check_Row(int Table, int Row) const
{
    if (TRowFault fault = TRuleEditorForm::Check_Row(Table, Row); fault.Broken()) return fault;
    // This runs only when the frame's checks pass, and the fault is placed on the sub-index
    // column, the cell of the reserved-sub-index rule.
    return {SDO_Row_Fault(static_cast<TSDO_Table>(Table), Table_Row(Table, Row)), Col_SubIndex};
}

TRuleFault TFSet_SDO_Server_Access::Check_Across_Rows() const
{
    // Per index: whether sub-index 0, and whether any other sub-index, was seen so far.
    std::map<int, std::pair<bool, bool>> subIndexes;
    // One TSDO_Server_Rows serves both tables, so a write row is held to the size the read table
    // first gave its entry.
    TSDO_Server_Rows entries;
    for (int t = 0; t < static_cast<int>(Grids.size()); ++t) {
        const int rows = Rule_Row_Count(*Grids[t]);
        for (int r = 1; r <= rows; ++r) {
            const TSDO_Row row = Table_Row(t, r);
            auto& [zero, others] = subIndexes[row.Index];
            (row.SubIndex == 0 ? zero : others) = true;
            // Example: index 0x2000 at sub-index 0 in the read table and at sub-index 1 in the
            // write table sets both flags at the write row, which gets the write table's text
            // 2298.
            if (zero && others) return {Row_Error(r, Lang_Table[Mixed_SubIndex_Texts[t]]), t, r, Col_SubIndex};
            if (const std::string rule = entries.Take(static_cast<TSDO_Table>(t), row); !rule.empty())
                return {Row_Error(r, rule), t, r, Col_NByte};
        }
    }
    return {};
}

TSDO_Row TFSet_SDO_Server_Access::Table_Row(int Table, int Row) const
{
    return {Rule_Number(Cell(Table, Col_Index, Row)), Rule_Number(Cell(Table, Col_SubIndex, Row)),
            Rule_Number(Cell(Table, Col_NByte, Row))};
}
