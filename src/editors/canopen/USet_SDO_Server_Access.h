#pragma once
#include "editors/canopen/SdoServerRows.h"
#include "editors/frame/RuleEditorForm.h"
#include "editors/frame/RuleFile.h"

// The entries of the converter's object dictionary that CANopen clients read ("SDO in
// Read", grid sga) and write ("SDO in Write", grid sgb), each tied to byte positions of
// the exchange arrays; stored in SDO_Server_CANopen.xml.
class TFSet_SDO_Server_Access : public TRuleEditorForm {
public:
    explicit TFSet_SDO_Server_Access(TComponent* owner);

protected:
    // Sub-index 255 is reserved for the object's structure.
    TRowFault Check_Row(int Table, int Row) const override;
    // Sub-index 0 of an index holds the number of its entries, so an index is either one
    // value at sub-index 0 or a record of other sub-indexes, over both tables; and an entry
    // has one size wherever it stands.
    TRuleFault Check_Across_Rows() const override;

private:
    TSDO_Row Table_Row(int Table, int Row) const;
};

extern TFSet_SDO_Server_Access* FSet_SDO_Server_Access;

// How SDO_Server_CANopen.xml is read wherever it is read: as this window reads it.
TRuleFileShape SDO_Server_File_Shape();
