/*
 * Reads, writes and checks the ParGen file of TParGen_Data. Loading resets the data to its
 * defaults, then takes each element it finds by name under the document's root, so missing or
 * unusable elements keep their defaults. Saving writes every element afresh in a fixed order. The
 * check runs range tests in a fixed order and returns the text-table index of the first failure,
 * then tests mask contiguity. Check_And_Save_ParGen saves only when nothing fails.
 */
#include "workspace/UParGenFile.h"

#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLDoc.h"

const std::string ParGen_Root_Name = "Par_Gen";
const std::string ParGen_Version_Comment = "SW_VERSION = 1.002";
const std::string EtherNetIP_Master_Port_Const = "44818";
const std::array<std::string, 9> CANopen_Baudrate_Items = {"10K",  "20K",  "50K",  "100K", "125K",
                                                           "250K", "500K", "800K", "1000K"};

namespace {
const std::string IP_Prefix = "EtherNetIP_Master_IP";
const std::string SM_Prefix = "EtherNetIP_Master_SM";
const std::string GAT_Prefix = "EtherNetIP_Master_GAT";

// Element names count octets from 1: prefix "EtherNetIP_Master_SM" with index 2 gives
// "EtherNetIP_Master_SM3".
std::string Octet_Element(const std::string& prefix, size_t index) { return prefix + IntToStr(index + 1); }

// Each element is looked up on its own: a missing one leaves its field as it is.
void Read_Text(const TXMLNode& root, const std::string& name, std::string& field)
{
    const TXMLNode element = root.FindNode(name);
    if (element) field = element.Text();
}

void Read_Octets(const TXMLNode& root, const std::string& prefix, TOctet_Texts& octets)
{
    for (size_t i = 0; i < octets.size(); ++i)
        Read_Text(root, Octet_Element(prefix, i), octets[i]);
}

bool Read_Flag(const TXMLNode& root, const std::string& name)
{
    const TXMLNode element = root.FindNode(name);
    // Only the text "1" is true; a missing element, "0" or any other text reads as false.
    return element && element.Text() == "1";
}

// A position outside the list keeps the default, so that a later save never writes a
// bit rate nobody chose.
int Read_Baudrate(const TXMLNode& root)
{
    // A non-number or a position outside 0 to 8 falls back to CANopen_Baudrate_Default.
    int32_t position = -1;
    const TXMLNode element = root.FindNode("CANopen_BAUDRATE");
    if (element && TryStrToInt(element.Text(), position) && position >= 0 &&
        position < static_cast<int32_t>(CANopen_Baudrate_Items.size()))
        return position;
    return CANopen_Baudrate_Default;
}

void Add_Element(TXMLNode& root, const std::string& name, const std::string& text)
{
    root.AddChild(name).SetText(text);
}

void Add_Octets(TXMLNode& root, const std::string& prefix, const TOctet_Texts& octets)
{
    for (size_t i = 0; i < octets.size(); ++i)
        Add_Element(root, Octet_Element(prefix, i), octets[i]);
}

std::string Flag_Text(bool on) { return on ? "1" : "0"; }

// The text is held by reference, so the data must outlive the list of checks, as it does within
// ParGen_Check_Error.
struct TRange_Check {
    const std::string& text;
    int32_t min;
    int32_t max;
    int error;
};

void Add_Octet_Checks(std::vector<TRange_Check>& checks, const TOctet_Texts& octets, int firstError)
{
    // The error of octet i is firstError + i, e.g. the fourth gateway octet fails with 458 + 3 =
    // 461.
    for (size_t i = 0; i < octets.size(); ++i)
        checks.push_back({octets[i], 0, 255, firstError + static_cast<int>(i)});
}

// Whether the four octet texts (each from 0 to 255) make a subnet mask: its ones lead, with
// no zero between them.
bool Is_Contiguous_Mask(const TOctet_Texts& octets)
{
    uint32_t mask = 0;
    for (const std::string& octet : octets)
        mask = mask << 8 | static_cast<uint32_t>(StrToIntDef(octet, 0));
    const uint32_t hosts = ~mask;
    return (hosts & (hosts + 1)) == 0;
}
} // namespace

std::string Load_ParGen_File(const std::string& path, TParGen_Data& data)
{
    // The reset comes first, so nothing of the caller's data survives, even when the load stops
    // early or raises.
    data = TParGen_Data{};
    // No file at the path is no damage: the defaults stand and no message is returned.
    if (!PathExists(path)) return "";
    TXMLDocument doc;
    const std::string damage = doc.LoadReadablePart(path);
    const TXMLNode root = doc.DocumentElement();
    // Without a root element only the damage message is returned, every field at its default.
    if (!root) return damage;
    Read_Octets(root, IP_Prefix, data.EtherNetIP_Master_IP);
    Read_Octets(root, SM_Prefix, data.EtherNetIP_Master_SM);
    Read_Octets(root, GAT_Prefix, data.EtherNetIP_Master_GAT);
    data.EtherNetIP_Master_EN_GAT = Read_Flag(root, "EtherNetIP_Master_EN_GAT");
    Read_Text(root, "CANopen_IDDev", data.CANopen_IDDevice);
    data.CANopen_Baudrate = Read_Baudrate(root);
    data.CANopen_SetOpe = Read_Flag(root, "CANopen_Set_Operational");
    data.CANopen_NetOpe = Read_Flag(root, "CANopen_Network_Start");
    Read_Text(root, "CANopen_Delay", data.CANopen_NetOpe_Delay);
    Read_Text(root, "CANopen_SDO_TimeOut", data.CANopen_SDO_Timeout);
    return damage;
}

void Save_ParGen_File(const std::string& path, const TParGen_Data& data)
{
    TXMLDocument doc;
    TXMLNode root = doc.AddChild(ParGen_Root_Name);
    doc.AddComment(ParGen_Version_Comment);
    Add_Octets(root, IP_Prefix, data.EtherNetIP_Master_IP);
    Add_Octets(root, SM_Prefix, data.EtherNetIP_Master_SM);
    Add_Octets(root, GAT_Prefix, data.EtherNetIP_Master_GAT);
    Add_Element(root, "EtherNetIP_Master_EN_GAT", Flag_Text(data.EtherNetIP_Master_EN_GAT));
    // The port is always written as the fixed constant.
    Add_Element(root, "EtherNetIP_Master_Port", EtherNetIP_Master_Port_Const);
    Add_Element(root, "CANopen_IDDev", data.CANopen_IDDevice);
    // The bit rate is stored as its list position, e.g. 5 for the default.
    Add_Element(root, "CANopen_BAUDRATE", IntToStr(data.CANopen_Baudrate));
    Add_Element(root, "CANopen_Set_Operational", Flag_Text(data.CANopen_SetOpe));
    Add_Element(root, "CANopen_Network_Start", Flag_Text(data.CANopen_NetOpe));
    Add_Element(root, "CANopen_Delay", data.CANopen_NetOpe_Delay);
    Add_Element(root, "CANopen_SDO_TimeOut", data.CANopen_SDO_Timeout);
    doc.SaveToFile(path);
}

std::optional<int> ParGen_Check_Error(const TParGen_Data& data)
{
    std::vector<TRange_Check> checks;
    Add_Octet_Checks(checks, data.EtherNetIP_Master_IP, Txt_IP_Octet_Range);
    Add_Octet_Checks(checks, data.EtherNetIP_Master_SM, Txt_SM_Octet_Range);
    // Gateway octets are checked only when the gateway is enabled, and the start delay only when
    // network start is on.
    if (data.EtherNetIP_Master_EN_GAT) Add_Octet_Checks(checks, data.EtherNetIP_Master_GAT, Txt_GAT_Octet_Range);
    checks.push_back({data.CANopen_IDDevice, 1, 127, Txt_Node_Id_Range});
    if (data.CANopen_NetOpe) checks.push_back({data.CANopen_NetOpe_Delay, 0, 255, Txt_Delay_Range});
    checks.push_back({data.CANopen_SDO_Timeout, 0, 100000, Txt_SDO_Timeout_Range});
    // Checks run in the order added, so a bad address octet is reported before a bad node id. The
    // mask test follows only when all pass, so each mask octet parses as 0 to 255.
    for (const TRange_Check& check : checks) {
        // A text that is not a number reads as -1, below every minimum here, so it fails its
        // range.
        const int32_t value = StrToIntDef(check.text, -1);
        if (value < check.min || value > check.max) return check.error;
    }
    // Beyond the documented range checks: a mask such as 255.0.255.0 is no subnet, and the
    // device would take it into its image all the same.
    if (!Is_Contiguous_Mask(data.EtherNetIP_Master_SM)) return Txt_Mask_Not_Contiguous;
    return std::nullopt;
}

std::optional<int> Check_And_Save_ParGen(const std::string& path, const TParGen_Data& data)
{
    const std::optional<int> error = ParGen_Check_Error(data);
    // A failing check writes nothing, so an earlier file stays as it is.
    if (!error) Save_ParGen_File(path, data);
    return error;
}
