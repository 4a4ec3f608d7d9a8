/*
 * Turns the three CANopen rule files into the six fixed-size rule tables of the image.
 * Read_CANopen_Rules walks Rule_Files, opens each existing file with its window's shape and reads
 * its two sections in order; each row becomes the next record of its TRule_Table and raises that
 * table's count. Copy_CANopen_Tables then writes every slot of every table in table order, filled
 * or not. Rule_Table_Address derives each table's device address from the same Table_Sizes, so
 * sizes, order and record size must agree with what Copy_CANopen_Tables writes.
 */
#include "artefacts/image/UCANopenRules.h"

#include "artefacts/descriptions/UDescriptionFiles.h"
#include "editors/canopen/SdoServerRows.h"
#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Client_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {
// Records per table in TRule_Table order; the tables lie back to back, so changing one size moves
// every later table, e.g. Receive_PDO starts after 512+512+256+256 = 1536 records.
constexpr std::array<uint32_t, Rule_Table_Count> Table_Sizes = {512, 512, 256, 256, 128, 128};

enum class TRule_Layout { SDO_Server, SDO_Client, PDO };

// How a section's rows become records.
struct TRule_Section {
    const char* Name;
    TRule_Table Table;
    TRule_Layout Layout;
    const char* Time_Attribute; // nullptr when the record has no time
    int Mode;                   // -1: 3 when sent on change, else 1
};

constexpr int Mode_On_Change = -1;

// The sections in the order of the file's tables.
struct TRule_File {
    // Member pointer into TCANopen_Rule_Files, so one loop reads all three files from their own
    // path fields.
    std::string TCANopen_Rule_Files::*Path;
    TRuleFileShape (*Shape)();
    TRule_Section Sections[2];
};

// Sections[0] and Sections[1] are read from the file's tables 0 and 1, so their order has to
// follow the shape's table order.
const TRule_File Rule_Files[] = {
    {&TCANopen_Rule_Files::SDO_Server,
     SDO_Server_File_Shape,
     {{"SDO_Read", SDO_Server_Read, TRule_Layout::SDO_Server, nullptr, 0},
      {"SDO_Write", SDO_Server_Write, TRule_Layout::SDO_Server, nullptr, 1}}},
    {&TCANopen_Rule_Files::SDO_Client,
     SDO_Client_File_Shape,
     {{"SDO_Read", SDO_Client_Read, TRule_Layout::SDO_Client, "Poll_Time", 0},
      {"SDO_Write", SDO_Client_Write, TRule_Layout::SDO_Client, "Poll_Time", Mode_On_Change}}},
    {&TCANopen_Rule_Files::PDO,
     PDO_File_Shape,
     {{"Receive_PDO", Receive_PDO, TRule_Layout::PDO, "TimeOut", 0},
      {"Transmit_PDO", Transmit_PDO, TRule_Layout::PDO, "Send_Time", Mode_On_Change}}},
};

// Blanks around a number are read as the windows read them.
uint32_t Required_Int(const TXMLNode& row, const std::string& name)
{
    // There is no default here: a missing or non-numeric attribute raises and stops the build; a
    // negative number wraps in the cast, e.g. -1 becomes 0xFFFFFFFF.
    return static_cast<uint32_t>(StrToInt(Trim(row.Attribute(name))));
}

uint16_t Address_Of_Byte(const TXMLNode& row, int byte)
{
    // Reads Address_B1 to Address_B8 and keeps only the low 16 bits of the number.
    return static_cast<uint16_t>(Required_Int(row, "Address_B" + std::to_string(byte)));
}

// SDO data bytes 1, 2 and 3-4 go to position words 4 to 7, each only as far as the size reaches.
void Read_SDO_Addresses(const TXMLNode& row, CANopen_Rule_Rec& rec)
{
    // Byte 1 is read whatever the size; NByte 1 fills word 4, NByte 2 words 4 and 5, NByte 3 also
    // only words 4 and 5, and NByte 4 or more words 4 to 7. Words 0 to 3 keep the fresh record's
    // zero.
    rec.Address[4] = Address_Of_Byte(row, 1);
    if (rec.NByte >= 2) rec.Address[5] = Address_Of_Byte(row, 2);
    if (rec.NByte >= 4) {
        rec.Address[6] = Address_Of_Byte(row, 3);
        rec.Address[7] = Address_Of_Byte(row, 4);
    }
}

void Read_PDO_Addresses(const TXMLNode& row, CANopen_Rule_Rec& rec)
{
    // Data bytes 1 to NByte go to words 0 to NByte-1, capped at eight; Dimension 3 fills words 0,
    // 1 and 2, and byte 1 is read even when Dimension is 0.
    rec.Address[0] = Address_Of_Byte(row, 1);
    for (int byte = 2; byte <= 8 && byte <= rec.NByte; ++byte)
        rec.Address[byte - 1] = Address_Of_Byte(row, byte);
}

// The rules of the SDO server window stand for the image too: a value narrowed into its
// field would move another entry than the EDS describes.
void Read_SDO_Server_Entry(const TXMLNode& row, TRule_Table table, TSDO_Server_Rows& serverRows,
                           CANopen_Rule_Rec& rec)
{
    // The same serverRows goes to both sections of one file, so the read and write rows of a
    // server file are checked against one another.
    const TSDO_Row entry =
        Read_SDO_Server_Row(row, table == SDO_Server_Read ? TSDO_Table::Read : TSDO_Table::Write, serverRows);
    rec.Index = static_cast<uint16_t>(entry.Index);
    rec.SubIndex = static_cast<uint8_t>(entry.SubIndex);
    rec.NByte = static_cast<uint8_t>(entry.NByte);
}

CANopen_Rule_Rec Read_Rule(const TXMLNode& row, const TRule_Section& section, TSDO_Server_Rows& serverRows)
{
    CANopen_Rule_Rec rec;
    // SDO server records have no time attribute and keep Time 0.
    if (section.Time_Attribute) rec.Time = Required_Int(row, section.Time_Attribute);
    // For a sent-on-change section, On_Change must be exactly "Y" for mode 3; "y" or a missing
    // attribute gives 1.
    rec.Mode = static_cast<uint8_t>(section.Mode != Mode_On_Change      ? section.Mode
                                    : row.Attribute("On_Change") == "Y" ? 3
                                                                        : 1);
    // Only PDO records carry a COB_ID, and they return here without SDO data positions.
    if (section.Layout == TRule_Layout::PDO) {
        rec.COB_ID = Required_Int(row, "COB-ID");
        rec.NByte = static_cast<uint8_t>(Required_Int(row, "Dimension"));
        Read_PDO_Addresses(row, rec);
        return rec;
    }
    if (section.Layout == TRule_Layout::SDO_Server) {
        Read_SDO_Server_Entry(row, section.Table, serverRows, rec);
    } else {
        rec.Index = static_cast<uint16_t>(Required_Int(row, "Index"));
        rec.SubIndex = static_cast<uint8_t>(Required_Int(row, "SubIndex"));
        rec.Device_ID = static_cast<uint8_t>(Required_Int(row, "Device_ID"));
        rec.NByte = static_cast<uint8_t>(Required_Int(row, "NByte"));
    }
    Read_SDO_Addresses(row, rec);
    return rec;
}

// The window holds fewer rows than the table: every row it shows has its record.
void Read_Section(const std::string& path, const TRuleFileContent::TTable& rows, const TRule_Section& section,
                  TSDO_Server_Rows& serverRows, TCANopen_Tables& tables)
{
    // An empty section is accepted, but a section the file lacks raises, naming the section and
    // the file.
    if (!rows.Found)
        throw EConvertError("Section \"" + std::string(section.Name) + "\" is missing in \"" + path + "\"");
    std::vector<CANopen_Rule_Rec>& records = tables.Records[section.Table];
    uint32_t& count = tables.Counts[section.Table];
    // The index is taken before the increment, so the first row fills record 0; counts start at
    // zero only in a freshly built TCANopen_Tables.
    For_Each_Row(path, rows, [&](const TXMLNode& row) { records[count++] = Read_Rule(row, section, serverRows); });
}
} // namespace

TCANopen_Tables::TCANopen_Tables()
{
    // Every slot starts as this record, so an unfilled slot is written as zeros with eight 0xFFFF
    // position words.
    CANopen_Rule_Rec unused;
    unused.Address.fill(0xFFFF);
    for (int table = 0; table < Rule_Table_Count; ++table)
        Records[table].assign(Table_Sizes[table], unused);
}

uint32_t Rule_Table_Address(TRule_Table table)
{
    // Sums the sizes of the tables before this one; Transmit_PDO lies at Bank_Base_Address plus
    // 1664 records of Rule_Rec_Size.
    uint32_t address = Bank_Base_Address;
    for (int t = 0; t < table; ++t)
        address += Table_Sizes[t] * Rule_Rec_Size;
    return address;
}

void Read_CANopen_Rules(const TCANopen_Rule_Files& files, TCANopen_Tables& tables, TRuleFileNotes& notes)
{
    for (const TRule_File& file : Rule_Files) {
        const std::string& path = files.*file.Path;
        // A file that does not exist leaves its two tables at their defaults with count 0.
        if (!PathExists(path)) continue;
        const TRuleFileContent content(path, file.Shape());
        content.Note_For_Output(notes);
        // Fresh for each file, so rows of different files are never compared.
        TSDO_Server_Rows serverRows;
        for (size_t t = 0; t < std::size(file.Sections); ++t)
            Read_Section(path, content.Table(t), file.Sections[t], serverRows, tables);
    }
}

void Copy_CANopen_Tables(const TCANopen_Tables& tables, TImageWriter& writer)
{
    // Every slot of every table is written, 1792 records in all, so the CANopen part keeps one
    // size whatever the row counts.
    for (const std::vector<CANopen_Rule_Rec>& table : tables.Records) {
        for (const CANopen_Rule_Rec& rec : table) {
            writer.U32(rec.COB_ID);
            writer.U16(rec.Index);
            writer.U8(rec.SubIndex);
            writer.U8(rec.Device_ID);
            writer.U32(rec.Time);
            for (uint16_t position : rec.Address)
                writer.U16(position);
            writer.U8(rec.NByte);
            writer.U8(rec.Mode);
            // Pads each record to 32 bytes; Rule_Rec_Size has to equal this for Rule_Table_Address
            // to point at the right records.
            writer.U16(0);
        }
    }
}
