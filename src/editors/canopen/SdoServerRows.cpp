/*
 * Applies the SDO server entry rules to one row, and through TSDO_Server_Rows against the rows
 * taken before it, so the window and the file readers refuse the same entries with the same texts.
 */
#include "editors/canopen/SdoServerRows.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/ULanguage.h"

namespace {
// The texts of each rule: for the read table, then for the write table.
struct TSDO_Rule_Texts {
    int Index, SubIndex, NByte, Reserved_SubIndex, Resized_Entry;
};
// Read's texts start at 2251 and Write's at 2258, the numbers the SDO server window gives its
// index, sub-index and byte-count columns.
constexpr TSDO_Rule_Texts Rule_Texts[] = {{2251, 2252, 2253, 2295, 2293}, {2258, 2259, 2260, 2296, 2294}};

const TSDO_Rule_Texts& Texts_Of(TSDO_Table Table) { return Rule_Texts[static_cast<int>(Table)]; }

bool Is_Byte_Count(int NByte) { return NByte == 1 || NByte == 2 || NByte == 4; }
} // namespace

std::string SDO_Row_Fault(TSDO_Table Table, const TSDO_Row& Row)
{
    const TSDO_Rule_Texts& texts = Texts_Of(Table);
    if (Row.Index < SDO_Lowest_Index || Row.Index > SDO_Highest_Index) return Lang_Table[texts.Index];
    if (Row.SubIndex < 0 || Row.SubIndex > SDO_Highest_SubIndex) return Lang_Table[texts.SubIndex];
    if (!Is_Byte_Count(Row.NByte)) return Lang_Table[texts.NByte];
    // Sub-index 255 passes the range check above and is refused here with its own text.
    if (Row.SubIndex == SDO_Highest_SubIndex) return Lang_Table[texts.Reserved_SubIndex];
    return "";
}

std::string TSDO_Server_Rows::Take(TSDO_Table Table, const TSDO_Row& Row)
{
    if (std::string fault = SDO_Row_Fault(Table, Row); !fault.empty()) return fault;
    // try_emplace keeps an entry's first size: a later row of the same entry and size passes, but
    // one of another size (read table 2 bytes, write table 4) gets the Resized_Entry text of its
    // own table.
    const auto [entry, first] = sizes_.try_emplace({Row.Index, Row.SubIndex}, Row.NByte);
    return first || entry->second == Row.NByte ? "" : Lang_Table[Texts_Of(Table).Resized_Entry];
}

// Blanks around a number are read as the window reads them.
TSDO_Row Read_SDO_Server_Row(const TXMLNode& Row, TSDO_Table Table, TSDO_Server_Rows& Rows)
{
    const TSDO_Row row{StrToInt(Trim(Row.Attribute("Index"))), StrToInt(Trim(Row.Attribute("SubIndex"))),
                       StrToInt(Trim(Row.Attribute("NByte")))};
    if (const std::string fault = Rows.Take(Table, row); !fault.empty()) throw EConvertError(fault);
    return row;
}
