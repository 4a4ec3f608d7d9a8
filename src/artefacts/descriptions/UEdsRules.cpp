/*
 * Reads the PDO and SDO server rule files into the globals the EDS writer uses. PDO rows fill the
 * receive and transmit tables in row order with a COB-ID and a byte length, and the counts tell
 * how many slots are used. SDO server rows are merged per object index through
 * TSDO_Index_Positions, which finds an index's place in SDO_Indexes in one lookup. Read rows are
 * taken before write rows, and a sub-index seen again only decides whether the kept entry stays
 * read-only.
 */
#include "artefacts/descriptions/UEdsRules.h"

#include "artefacts/descriptions/UDescriptionFiles.h"
#include "editors/canopen/SdoServerRows.h"
#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"

#include <algorithm>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/UComon.h"

EDS_PDO_Table EDS_RPDO_Table;
EDS_PDO_Table EDS_TPDO_Table;
int EDS_RPDO_Count = 0;
int EDS_TPDO_Count = 0;
std::vector<SDO_Index> SDO_Indexes;

namespace {
// The PDO editor admits 1 to 8 bytes; anything else would describe an impossible PDO and is
// read like a missing value.
int32_t Read_Dimension(const TXMLNode& row)
{
    // A missing or non-numeric Dimension reads as 8, and so does any value outside 1 to 8; for
    // example, 0 or 12 gives 8.
    const int32_t dimension = StrToIntDef(Trim(row.Attribute("Dimension")), 8);
    return dimension >= 1 && dimension <= 8 ? dimension : 8;
}

// The window holds as many PDOs as the table.
void Read_PDO_Section(const TRuleFileContent::TTable& rows, EDS_PDO_Table& table, int& count)
{
    // count is the next free slot and ends as the number of rows read; the caller reset it to 0.
    For_Each_Row(File_PDO_CANopen, rows, [&](const TXMLNode& row) {
        // Non-numeric COB-ID text reads as 0.
        table[count].COB_ID = static_cast<uint32_t>(StrToIntDef(Trim(row.Attribute("COB-ID")), 0));
        table[count].Dimension = Read_Dimension(row);
        ++count;
    });
}

// Where each object index stands in SDO_Indexes, so that every row finds its entry in one
// step however many rows the file has.
class TSDO_Index_Positions {
public:
    // One slot per possible 16-bit index, -1 when the index is absent; filled from the entries
    // already in SDO_Indexes, keeping the first position of any repeated index.
    TSDO_Index_Positions() : positions_(0x10000, -1)
    {
        for (size_t i = 0; i < SDO_Indexes.size(); ++i)
            if (positions_[SDO_Indexes[i].Index] < 0) positions_[SDO_Indexes[i].Index] = static_cast<int>(i);
    }

    void Add(uint16_t index, const SDO_Sub_Type& entry)
    {
        int& position = positions_[index];
        // First row of this index: a new entry is appended holding just this sub, and the index
        // records its place.
        if (position < 0) {
            position = static_cast<int>(SDO_Indexes.size());
            SDO_Indexes.push_back({index, {entry}});
            return;
        }
        // At most 256 sub-indexes per index: a scan stays cheap.
        std::vector<SDO_Sub_Type>& subs = SDO_Indexes[position].Sub_Indexs;
        const auto same =
            std::find_if(subs.begin(), subs.end(), [&](const SDO_Sub_Type& s) { return s.Sub == entry.Sub; });
        if (same == subs.end())
            subs.push_back(entry);
        else
            same->Readonly = same->Readonly && entry.Readonly;
    }

private:
    std::vector<int> positions_;
};

void Read_SDO_Section(const TRuleFileContent::TTable& rows, TSDO_Table table, TSDO_Server_Rows& rules,
                      TSDO_Index_Positions& positions)
{
    For_Each_Row(File_SDO_Server_CANopen, rows, [&](const TXMLNode& row) {
        const TSDO_Row entry = Read_SDO_Server_Row(row, table, rules);
        positions.Add(static_cast<uint16_t>(entry.Index),
                      {static_cast<uint8_t>(entry.SubIndex), entry.NByte, table == TSDO_Table::Read});
    });
}
} // namespace

void Read_PDO_Rules(TRuleFileNotes& notes)
{
    // The counts are reset even when the file is missing, so the EDS then states no PDOs.
    EDS_RPDO_Count = 0;
    EDS_TPDO_Count = 0;
    if (!PathExists(File_PDO_CANopen)) return;
    const TRuleFileContent content(File_PDO_CANopen, PDO_File_Shape());
    content.Note_For_Output(notes);
    Read_PDO_Section(content.Table(0), EDS_RPDO_Table, EDS_RPDO_Count);
    Read_PDO_Section(content.Table(1), EDS_TPDO_Table, EDS_TPDO_Count);
}

void Read_SDO_Server_Rules(TRuleFileNotes& notes)
{
    if (!PathExists(File_SDO_Server_CANopen)) return;
    const TRuleFileContent content(File_SDO_Server_CANopen, SDO_Server_File_Shape());
    content.Note_For_Output(notes);
    // Built before any row is added, so it sees what SDO_Indexes already holds; one map and one
    // rules object serve both sections, so read and write rows of the same pair merge.
    TSDO_Index_Positions positions;
    TSDO_Server_Rows rules;
    Read_SDO_Section(content.Table(0), TSDO_Table::Read, rules, positions);
    Read_SDO_Section(content.Table(1), TSDO_Table::Write, rules, positions);
}

int Find_SDO_Index(int index)
{
    // Linear scan that returns the first match.
    for (size_t i = 0; i < SDO_Indexes.size(); ++i)
        if (SDO_Indexes[i].Index == index) return static_cast<int>(i);
    return -1;
}

void Sort_Sub_Indexs()
{
    // stable_sort keeps the row order of equal subs, although Add already keeps each sub only
    // once.
    for (SDO_Index& entry : SDO_Indexes)
        std::stable_sort(entry.Sub_Indexs.begin(), entry.Sub_Indexs.end(),
                         [](const SDO_Sub_Type& a, const SDO_Sub_Type& b) { return a.Sub < b.Sub; });
}

void Read_PDO_Rules()
{
    TRuleFileNotes notes;
    Read_PDO_Rules(notes);
}

void Read_SDO_Server_Rules()
{
    TRuleFileNotes notes;
    Read_SDO_Server_Rules(notes);
}
