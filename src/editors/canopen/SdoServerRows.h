#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/xml/XMLDoc.h"

// The rules on the entry a row of the SDO server tables names (index, sub-index and size),
// whoever reads them: the SDO server window at OK, the EDS generator and the image builder.
// An entry the window would refuse is refused by the steps that read the file as well, so
// neither the EDS nor the image describes an entry the user could not have typed, and no
// value is narrowed into the field of another entry.

enum class TSDO_Table { Read, Write };

struct TSDO_Row {
    int Index;
    int SubIndex;
    int NByte;
};

constexpr int SDO_Lowest_Index = 0x2000;
constexpr int SDO_Highest_Index = 0x5FFF;
constexpr int SDO_Highest_SubIndex = 255;

// The rule a row breaks on its own, as its text follows "Error row " and the row number;
// "" when it keeps them all. Sub-index 255 is reserved for the object's structure.
std::string SDO_Row_Fault(TSDO_Table Table, const TSDO_Row& Row);

// An entry of the converter's object dictionary has one size. Engineering tools learn it
// from the EDS, which describes the entry once, so two rows of the same index and
// sub-index that move different numbers of bytes, in one table or across both, would have
// a CANopen master read or write more or fewer bytes than the converter moves. The first
// row of an entry, the read table before the write table, gives the entry its size.
class TSDO_Server_Rows {
public:
    // The rule the next row breaks, on its own or against the rows taken before it, as its
    // text follows "Error row " and the row number; "" when it keeps them all.
    std::string Take(TSDO_Table Table, const TSDO_Row& Row);

private:
    std::map<std::pair<int, int>, int> sizes_;
};

// The row of a file, its values read as numbers; raises EConvertError with the rule the row
// breaks.
TSDO_Row Read_SDO_Server_Row(const TXMLNode& Row, TSDO_Table Table, TSDO_Server_Rows& Rows);
