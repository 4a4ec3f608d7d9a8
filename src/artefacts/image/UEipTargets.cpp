/*
 * Reads the EtherNet/IP scan list into fixed target records with variable key and segment blocks,
 * and writes them into the image. Read_EtherNetIP_Slaves takes enabled rows in file order and
 * gives each running input and output offsets. It hands its key and segment blocks device
 * addresses behind all records and a two-byte empty block. Copy_EtherNetIP_Slaves must write
 * exactly that layout for those addresses to hold. Totals and the target count go to the general
 * block.
 */
#include "artefacts/image/UEipTargets.h"

#include "artefacts/image/UValueBlock.h"
#include "editors/ethernetip/ScanListFile.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/SysUtils.h"
#include "workspace/UComon.h"

// Keeps targets[count++] inside the array for every row the window can show.
static_assert(Scan_List_Targets <= Max_EIP_Targets, "every row of the scan list has its record");

namespace {
bool Is_Yes(const TXMLNode& row, const std::string& name)
{
    // Blanks and case are ignored, so " y " counts as yes.
    return UpperCase(Trim(row.Attribute(name))) == "Y";
}

uint32_t Attribute_Int(const TXMLNode& row, const std::string& name, int32_t def)
{
    // A missing or non-numeric attribute gives def; a negative number wraps in the cast.
    return static_cast<uint32_t>(StrToIntDef(Trim(row.Attribute(name)), def));
}

TOctets Target_Address(const TXMLNode& row)
{
    // Without an IP_Address attribute the target gets 255.255.255.255.
    TOctets octets{255, 255, 255, 255};
    if (row.HasAttribute("IP_Address"))
        IP_To_Bytes(row.Attribute("IP_Address"), octets[0], octets[1], octets[2], octets[3]);
    return octets;
}

// "Default", or a missing attribute, gives the default size; so does a text that is no number.
uint32_t Header_Size(const TXMLNode& row, const std::string& name, int32_t def)
{
    const std::string text = row.HasAttribute(name) ? row.Attribute(name) : "Default";
    if (UpperCase(text) == "DEFAULT") return static_cast<uint32_t>(def);
    // Only three bits are kept, so 9 gives 1; with text "Default" the default passes unmasked.
    return static_cast<uint32_t>(StrToIntDef(Trim(text), def)) & 7u;
}

struct TBlock_Addresses {
    // Next is the first free device address for a block; Empty is the shared two-byte empty block.
    uint32_t Next;
    uint32_t Empty;
};

// An enabled block with a non-empty list is placed at the next free address; any other
// points at the empty block.
uint32_t Place_Block(const TXMLNode& row, const std::string& enable, const std::string& list,
                     std::vector<uint8_t> (*parse)(const std::string&), std::vector<uint8_t>& block,
                     TBlock_Addresses& addresses)
{
    const std::string text = row.Attribute(list);
    // A disabled block, or an enabled one with an empty list, uses no space and points at the
    // empty block.
    if (!Is_Yes(row, enable) || text.empty()) return addresses.Empty;
    block = parse(text);
    const uint32_t address = addresses.Next;
    // E.g. with Next at A, a 6-byte key goes to A and a following 4-byte segment to A+6, leaving
    // Next at A+10.
    addresses.Next += static_cast<uint32_t>(block.size());
    return address;
}
} // namespace

void Read_EtherNetIP_Slaves(const std::string& path, uint32_t recordsAddress, TEIP_Targets& targets,
                            TGen_Par_Block& block, TRuleFileNotes& notes)
{
    uint32_t inputTotal = 0;
    uint32_t outputTotal = 0;
    int count = 0;
    // Records take Max_EIP_Targets * EIP_Slave_Rec_Size bytes from recordsAddress, then the empty
    // block, then the blocks. Copy_EtherNetIP_Slaves writes each record as 40 bytes, so
    // EIP_Slave_Rec_Size must match.
    TBlock_Addresses addresses{recordsAddress + Max_EIP_Targets * EIP_Slave_Rec_Size + 2,
                               recordsAddress + Max_EIP_Targets * EIP_Slave_Rec_Size};
    if (PathExists(path)) {
        const TRuleFileContent content(path, Scan_List_Shape);
        content.Note_For_Output(notes);
        // The window shows ten rows at most, so there are never more enabled targets than records.
        for (const TXMLNode& row : content.Table(0).Nodes) {
            // Absent or disabled rows take neither a record nor a share of the offsets.
            if (!row || !Is_Yes(row, "Enable")) continue;
            TEIP_Target& target = targets[count++];
            EIP_Slave_Rec& rec = target.Rec;
            rec.IP_Address = Target_Address(row);
            rec.Start_Input = static_cast<uint16_t>(Attribute_Int(row, "Start_Input", 0));
            rec.Num_Input = static_cast<uint16_t>(Attribute_Int(row, "Num_Input", 0));
            // Offsets are running sums in file order: targets with Num_Input 10 and 6 get offsets
            // 0 and 10 and a total of 16.
            rec.Input_Offset = static_cast<uint16_t>(inputTotal);
            inputTotal += rec.Num_Input;
            rec.Start_Output = static_cast<uint16_t>(Attribute_Int(row, "Start_Output", 0));
            rec.Num_Output = static_cast<uint16_t>(Attribute_Int(row, "Num_Output", 0));
            rec.Output_Offset = static_cast<uint16_t>(outputTotal);
            outputTotal += rec.Num_Output;
            rec.Time_Poll = Attribute_Int(row, "Time_Poll", 1000);
            rec.Instance_T_O = static_cast<uint16_t>(Attribute_Int(row, "Instance_T_O", 1));
            rec.Connection_Point_T_O = static_cast<uint16_t>(Attribute_Int(row, "Connection_Point_T_O", 100));
            rec.Instance_O_T = static_cast<uint16_t>(Attribute_Int(row, "Instance_O_T", 1));
            rec.Connection_Point_O_T = static_cast<uint16_t>(Attribute_Int(row, "Connection_Point_O_T", 101));
            // T_O size in bits 0 to 2, O_T size in bits 3 to 5; with both at their defaults the
            // value is 0 | 4 << 3 = 32.
            rec.Header_Sizes =
                Header_Size(row, "Dim_Header_T_O", 0) | (Header_Size(row, "Dim_Header_O_T", 4) << 3);
            // The key is placed before the segment, which is the order Copy_EtherNetIP_Slaves
            // writes them in.
            rec.Key_Address = Place_Block(row, "EnableElectronicKey", "ElectronicKey", Parse_ElectronicKey,
                                          target.Key_Block, addresses);
            rec.Segment_Address = Place_Block(row, "EnableDataSegment", "DataSegment", Parse_DataSegment,
                                              target.Segment_Block, addresses);
        }
    }
    // Set even without a file, so the block then holds zero totals and a count of 0.
    block.Set_U32(GenPar::Input_Total, inputTotal);
    block.Set_U32(GenPar::Output_Total, outputTotal);
    block.Set_U32(GenPar::Target_Count, static_cast<uint32_t>(count));
}

void Copy_EtherNetIP_Slaves(const TEIP_Targets& targets, TImageWriter& writer)
{
    // All Max_EIP_Targets records are written; unused ones stay zero.
    for (const TEIP_Target& target : targets) {
        const EIP_Slave_Rec& rec = target.Rec;
        writer.Bytes(rec.IP_Address.data(), rec.IP_Address.size());
        for (uint16_t field : {rec.Start_Input, rec.Num_Input, rec.Input_Offset, rec.Start_Output,
                               rec.Num_Output, rec.Output_Offset, rec.Instance_T_O, rec.Connection_Point_T_O,
                               rec.Instance_O_T, rec.Connection_Point_O_T})
            writer.U16(field);
        for (uint32_t field : {rec.Time_Poll, rec.Header_Sizes, rec.Key_Address, rec.Segment_Address})
            writer.U32(field);
    }
    writer.Zeros(2); // the empty block that targets without a key or segment point at
    // Same target order and key-before-segment order as Place_Block handed out addresses; unused
    // targets add nothing.
    for (const TEIP_Target& target : targets) {
        writer.Bytes(target.Key_Block.data(), target.Key_Block.size());
        writer.Bytes(target.Segment_Block.data(), target.Segment_Block.size());
    }
}
