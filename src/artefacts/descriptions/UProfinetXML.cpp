/*
 * Builds a PROFINET GSDML device description from project settings and writes it as UTF-8 XML.
 * Read_PROFINET_Par resets the shared globals and refills them: station name and single-module
 * flag from the ParGen file, then per-target byte sizes from the EtherNet/IP master rule file.
 * Write_GSDML_File runs that read, then feeds one TXmlLines through the header, the access point,
 * the module, value and category lists and the text list, and saves it. The module count read here
 * drives three loops: the usable-module references, the ModuleItems and the per-module texts.
 * Their IDT_/IDM_ identifiers must stay in step.
 */
#include "artefacts/descriptions/UProfinetXML.h"

#include <algorithm>
#include <limits>

#include "artefacts/descriptions/UDescriptionFiles.h"
#include "artefacts/descriptions/UXmlLines.h"
#include "editors/ethernetip/ScanListFile.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"
#include "workspace/UFileNames.h"

// Empty after the reset in Read_PROFINET_Par, and set to "SERIAL" there when the files leave it
// blank.
std::string PROFINET_Station_Name;
// When true, Read_Targets sums every target into slot 0 and produces at most one module.
bool PROFINET_Single_Module = false;
// Number of leading entries of PROFINET_Module_Sizes that the writers emit, counted from 1 as
// IDM_1 to IDM_n.
int PROFINET_Module_Count = 0;
// Indexed from 0, while module numbers start at 1: module j uses entry j-1.
std::array<std::pair<int32_t, int32_t>, PROFINET_Max_Modules> PROFINET_Module_Sizes{};

namespace {
using A = TXmlLines::Attributes;

// Used twice: as the default namespace and as the first half of the schemaLocation pair.
const std::string GSDML_Namespace = "http://www.profibus.com/GSDML/2003/11/DeviceProfile";
const std::string Schema_Instance_Namespace = "http://www.w3.org/2001/XMLSchema-instance";

// Ten targets of up to a few thousand bytes each cannot reach the limits, but a damaged rule
// file can: the sum stops at the limit instead of wrapping.
int32_t Add_Clamped(int32_t sum, int32_t value)
{
    // Widening to 64 bits first means the true sum always fits, so the clamp sees the real value.
    // For example, 2147483000 + 1000 gives 2147484000, which is clamped to 2147483647.
    const int64_t wide = static_cast<int64_t>(sum) + value;
    return static_cast<int32_t>(
        std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Throws if the document can't be parsed, and leaves the globals as they were set before the call.
void Read_Station(const std::string& path)
{
    TXMLDocument xml;
    xml.LoadFromFile(path);
    const TXMLNode root = xml.DocumentElement();
    // Defaults to the current name, which the caller has just cleared, so a missing element leaves
    // it empty for the "SERIAL" fallback.
    PROFINET_Station_Name = Element_Text(root, "PROFINET_NAME_STA", PROFINET_Station_Name);
    // Only the exact text "1" enables single-module mode; "true", " 1" or a missing element all
    // leave it off.
    PROFINET_Single_Module = Element_Text(root, "PROFINET_Create_Single_Module") == "1";
}

// Ties the scan list's row count to the size of PROFINET_Module_Sizes, since Read_Targets indexes
// that array by row count when not in single-module mode.
static_assert(Scan_List_Targets <= PROFINET_Max_Modules, "every row of the scan list has its module");

// Depends on PROFINET_Single_Module already being read, so Read_Station must run first.
void Read_Targets(const std::string& path, TRuleFileNotes& notes)
{
    const TRuleFileContent content(path, Scan_List_Shape);
    content.Note_For_Output(notes);
    int targets = 0;
    for (const TXMLNode& row : content.Table(0).Nodes) {
        // Null rows are skipped without counting, so the remaining targets get consecutive slots
        // with no gaps.
        if (!row) continue;
        // Blank or non-numeric counts become 0; a target with both counts at 0 still becomes a
        // module, with bare IOData.
        const int32_t in = StrToIntDef(Trim(row.Attribute("Num_Input")), 0);
        const int32_t out = StrToIntDef(Trim(row.Attribute("Num_Output")), 0);
        // In single-module mode every row lands on slot 0; otherwise the row's position among
        // non-null rows picks the slot.
        auto& sizes = PROFINET_Module_Sizes[PROFINET_Single_Module ? 0 : targets];
        // Summing relies on slot 0 having been zeroed by the caller's fill. With rows (4,2), (8,0)
        // and (0,6), single mode yields (12,8); per-target mode yields three pairs unchanged.
        sizes = PROFINET_Single_Module
                    ? std::pair{Add_Clamped(sizes.first, in), Add_Clamped(sizes.second, out)}
                    : std::pair{in, out};
        ++targets;
    }
    // Single mode gives one module when at least one row was read and none when the table was
    // empty, so no empty summed module is written.
    PROFINET_Module_Count = PROFINET_Single_Module ? std::min(targets, 1) : targets;
}

void Write_Header(TXmlLines& xml)
{
    // The bytes are UTF-8, and the declaration says so: a station name with a non-ASCII
    // character must read back as written.
    xml.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Emitted as an XML comment node, not as an element or attribute.
    xml.Comment("A fieldbus integration example.");
    // The schemaLocation value pairs the namespace with a relative path to the schema file,
    // separated by a space.
    xml.Open("ISO15745Profile",
             {{"xmlns", GSDML_Namespace},
              {"xmlns:xsi", Schema_Instance_Namespace},
              {"xsi:schemaLocation", GSDML_Namespace + " ..\\xsd\\GSDML-DeviceProfile-v2.31.xsd"}});
    xml.Open("ProfileHeader");
    xml.Text("ProfileIdentification", "PROFINET Device Profile");
    xml.Text("ProfileRevision", "1.00");
    xml.Text("ProfileName", "Device Profile for PROFINET Devices");
    xml.Text("ProfileSource", "PROFIBUS Nutzerorganisation e. V. (PNO)");
    xml.Text("ProfileClassID", "Device");
    xml.Open("ISO15745Reference");
    xml.Text("ISO15745Part", "4");
    xml.Text("ISO15745Edition", "1");
    xml.Text("ProfileTechnology", "GSDML");
    xml.Close("ISO15745Reference");
    xml.Close("ProfileHeader");
}

// Name and info texts of a ModuleInfo.
void Module_Info(TXmlLines& xml, const std::string& name, const std::string& info)
{
    xml.Open("ModuleInfo");
    xml.Empty("Name", {{"TextId", name}});
    xml.Empty("InfoText", {{"TextId", info}});
    xml.Close("ModuleInfo");
}

// The fixed device access point. Its only variable parts are the station name and the
// UseableModules list, whose references must match the IDM_ IDs that Write_Module produces.
void Write_Access_Point(TXmlLines& xml)
{
    // The same name goes into both ImplementationType and DNS_CompatibleName.
    const std::string& station = PROFINET_Station_Name;
    xml.Open("DeviceAccessPointList");
    xml.Open("DeviceAccessPointItem", {{"PNIO_Version", "V2.3"},
                                       {"RequiredSchemaVersion", "V2.25"},
                                       {"ID", "IDD_1"},
                                       {"PhysicalSlots", "0..127"},
                                       {"ModuleIdentNumber", "0x00000001"},
                                       {"MinDeviceInterval", "64"},
                                       {"ImplementationType", station},
                                       {"DNS_CompatibleName", station},
                                       {"FixedInSlots", "0"},
                                       {"ObjectUUID_LocalIndex", "1"},
                                       {"MultipleWriteSupported", "true"},
                                       {"MaxSupportedRecordSize", "8192"},
                                       {"ParameterizationSpeedupSupported", "true"},
                                       {"PowerOnToCommReady", "350"},
                                       {"DeviceAccessSupported", "true"},
                                       {"CheckDeviceID_Allowed", "false"},
                                       {"NameOfStationNotTransferable", "true"}});
    xml.Open("ModuleInfo");
    xml.Empty("Name", {{"TextId", "IDT_NAME_DAP1"}});
    xml.Empty("InfoText", {{"TextId", "IDT_INFO_DAP1"}});
    xml.Empty("VendorName", {{"Value", "Quorvane"}});
    xml.Empty("OrderNumber", {{"Value", "GW30628-Q1"}});
    xml.Close("ModuleInfo");
    xml.Open("SubslotList");
    // These subslot numbers and text IDs must match the interface and port submodules written
    // below and the entries in Write_Texts.
    for (const auto& [number, text] : {std::pair{"1", "IDT_SUBSLOT_1"},
                                       {"32768", "IDT_SUBSLOT_Interface"},
                                       {"32769", "IDT_SUBSLOT_Port1"},
                                       {"32770", "IDT_SUBSLOT_Port2"}})
        xml.Empty("SubslotItem", {{"SubslotNumber", number}, {"TextId", text}});
    xml.Close("SubslotList");
    xml.Empty("IOConfigData",
              {{"MaxInputLength", "1440"}, {"MaxOutputLength", "1440"}, {"MaxDataLength", "2880"}});
    xml.Open("UseableModules");
    // Module k is fixed in slot k. With three modules this gives IDM_1 in slot 1 through IDM_3 in
    // slot 3; with zero modules the list is empty.
    for (int k = 1; k <= PROFINET_Module_Count; ++k)
        xml.Empty("ModuleItemRef",
                  {{"ModuleItemTarget", "IDM_" + IntToStr(k)}, {"FixedInSlots", IntToStr(k)}});
    xml.Close("UseableModules");
    xml.Open("VirtualSubmoduleList");
    xml.Open("VirtualSubmoduleItem", {{"ID", "IDS_V1"}, {"SubmoduleIdentNumber", "0x00000000"}});
    xml.Empty("IOData", {{"IOPS_Length", "1"}, {"IOCS_Length", "1"}});
    Module_Info(xml, "IDT_NAME_VS1", "IDT_INFO_VS1");
    xml.Close("VirtualSubmoduleItem");
    xml.Close("VirtualSubmoduleList");
    xml.Open("SystemDefinedSubmoduleList");
    xml.Open("InterfaceSubmoduleItem", {{"ID", "IDS_I"},
                                        {"SubmoduleIdentNumber", "0x00000001"},
                                        {"SubslotNumber", "32768"},
                                        {"TextId", "IDT_NAME_IS"},
                                        {"SupportedRT_Classes", "RT_CLASS_1"},
                                        {"SupportedProtocols", "SNMP;LLDP"},
                                        {"SupportedMibs", "MIB2"}});
    xml.Open("ApplicationRelations");
    xml.Empty("TimingProperties", {{"SendClock", "32"}, {"ReductionRatio", "1 2 4 8 16 32 64 128 256 512"}});
    xml.Close("ApplicationRelations");
    xml.Close("InterfaceSubmoduleItem");
    // The port subslot is 32768 plus the port number: "1" gives 32769 and "2" gives 32770,
    // matching the Port1 and Port2 entries of the SubslotList.
    for (const char* port : {"1", "2"})
        xml.Empty("PortSubmoduleItem", {{"ID", std::string("IDS_P") + port},
                                        {"SubmoduleIdentNumber", "0x00000002"},
                                        {"SubslotNumber", IntToStr(32768 + StrToInt(port))},
                                        {"TextId", std::string("IDT_NAME_PS") + port},
                                        {"MaxPortRxDelay", "350"},
                                        {"MaxPortTxDelay", "160"}});
    xml.Close("SystemDefinedSubmoduleList");
    xml.Comment("This element tells the engineering tool that the DAP supports fieldbus integration (slot "
                "clusters).");
    // Written as an XML comment, so the element appears as text only and is not part of the
    // document tree.
    xml.Comment("<FieldbusIntegrationSlots MaxSupported=\"127\" Range=\"100..9999\"/>");
    xml.Close("DeviceAccessPointItem");
    xml.Close("DeviceAccessPointList");
}

// One direction's data of a module, present only when it has bytes.
void Data_Item(TXmlLines& xml, const std::string& direction, int32_t length, const std::string& text)
{
    // A zero or negative length writes nothing, not even the direction element. For example, (0,4)
    // produces only an Output block.
    if (length <= 0) return;
    xml.Open(direction);
    xml.Empty("DataItem", {{"DataType", "OctetString"}, {"Length", IntToStr(length)}, {"TextId", text}});
    xml.Close(direction);
}

// Writes one parameter record whose menu and name IDs are built from the module's name ID. The
// reaction parameter refers to the ValueItem that Write_Lists defines.
void Write_Record(TXmlLines& xml, const std::string& module)
{
    // For module 2 these become "IDT_NAME_M2_IDT_REF_channel" and "IDT_NAME_M2_Base_Parameters".
    // Write_Texts builds the same strings, so both sides must change together.
    const std::string channel = module + "_IDT_REF_channel";
    const std::string base = module + "_Base_Parameters";
    xml.Open("RecordDataList");
    xml.Open("ParameterRecordDataItem", {{"Index", "128"}, {"Length", "2"}});
    xml.Empty("Name", {{"TextId", channel}});
    xml.Empty("Const", {{"ByteOffset", "0"}, {"Data", "0x00,0x00"}});
    // The 2-bit field holds the range 0..2, whose values match the three Assign contents in
    // Write_Lists.
    xml.Empty("Ref", {{"TextId", "IDT_REF_reaction_to_cpu_stop"},
                      {"Visible", "true"},
                      {"DataType", "BitArea"},
                      {"ByteOffset", "0"},
                      {"BitOffset", "0"},
                      {"BitLength", "2"},
                      {"DefaultValue", "2"},
                      {"AllowedValues", "0..2"},
                      {"ValueItemTarget", "IDV_reaction_to_cpu_stop"},
                      {"ID", "IDT_REF_reaction_to_cpu_stop"}});
    xml.Open("MenuList");
    xml.Open("MenuItem", {{"ID", channel}});
    xml.Empty("Name", {{"TextId", channel}});
    xml.Empty("MenuRef", {{"MenuTarget", base}});
    xml.Close("MenuItem");
    xml.Open("MenuItem", {{"ID", base}});
    xml.Empty("Name", {{"TextId", base}});
    xml.Empty("ParameterRef", {{"ParameterTarget", "IDT_REF_reaction_to_cpu_stop"}});
    xml.Close("MenuItem");
    xml.Close("MenuList");
    xml.Close("ParameterRecordDataItem");
    xml.Close("RecordDataList");
}

// j counts from 1 and must not exceed PROFINET_Module_Count, because sizes are read at index j-1.
void Write_Module(TXmlLines& xml, int j)
{
    const std::string number = IntToStr(j);
    const std::string id = "IDM_" + number;
    const std::string name = "IDT_NAME_M" + number;
    const std::string info = "IDT_INFO_M" + number;
    const auto& [in, out] = PROFINET_Module_Sizes[j - 1];
    xml.Open("ModuleItem", {{"ID", id}, {"ModuleIdentNumber", "0x00000002"}});
    xml.Open("ModuleInfo");
    xml.Empty("Name", {{"TextId", name}});
    xml.Empty("InfoText", {{"TextId", info}});
    xml.Empty("OrderNumber", {{"Value", "12345-0040-M"}});
    xml.Close("ModuleInfo");
    xml.Open("VirtualSubmoduleList");
    // The submodule shares the module's ID string. Its ident number is j in hex, padded to 8
    // digits: j=3 gives "0x00000003".
    xml.Open("VirtualSubmoduleItem", {{"ID", id}, {"SubmoduleIdentNumber", "0x" + IntToHex(j, 8)}});
    const A ioData{{"IOPS_Length", "1"}, {"IOCS_Length", "1"}};
    // A module with no input or output bytes gets a self-closing IOData, so no empty element is
    // opened and closed.
    if (in <= 0 && out <= 0) {
        xml.Empty("IOData", ioData);
    } else {
        xml.Open("IOData", ioData);
        Data_Item(xml, "Input", in, "IDT_Input_1");
        Data_Item(xml, "Output", out, "IDT_Output_1");
        xml.Close("IOData");
    }
    // The record is keyed on the name ID rather than the IDM_ ID, because the per-module text
    // entries use that prefix.
    Write_Record(xml, name);
    Module_Info(xml, name, info);
    xml.Close("VirtualSubmoduleItem");
    xml.Close("VirtualSubmoduleList");
    xml.Close("ModuleItem");
}

void Write_Lists(TXmlLines& xml)
{
    xml.Open("ModuleList");
    xml.Comment("The \"normal\" module carrying the FAP.");
    // Uses the same count as UseableModules and the per-module texts, so every reference has a
    // target and a text.
    for (int j = 1; j <= PROFINET_Module_Count; ++j)
        Write_Module(xml, j);
    xml.Close("ModuleList");
    xml.Open("ValueList");
    // The target of the Ref written by Write_Record. Its contents 0 to 2 are the values that the
    // Ref's AllowedValues permit.
    xml.Open("ValueItem", {{"ID", "IDV_reaction_to_cpu_stop"}});
    xml.Open("Assignments");
    xml.Empty("Assign", {{"TextId", "IDT_ASSIGN_do_set_substitude_values"}, {"Content", "0"}});
    xml.Empty("Assign", {{"TextId", "IDT_ASSIGN_do_values_will_hold"}, {"Content", "1"}});
    xml.Empty("Assign", {{"TextId", "IDT_ASSIGN_do_continue_counting"}, {"Content", "2"}});
    xml.Close("Assignments");
    xml.Close("ValueItem");
    xml.Close("ValueList");
    xml.Open("CategoryList");
    // Builds IDC_DI/IDT_CATEGORY_DI and IDC_DO/IDT_CATEGORY_DO. Their texts are among the fixed
    // rows in Write_Texts.
    for (const char* kind : {"DI", "DO"}) {
        const std::string k = kind;
        xml.Open("CategoryItem", {{"ID", "IDC_" + k}, {"TextId", "IDT_CATEGORY_" + k}});
        xml.Empty("InfoText", {{"TextId", "IDT_INFO_" + k}});
        xml.Close("CategoryItem");
    }
    xml.Close("CategoryList");
}

// Writes one self-closing Text element per pair, in the order given.
void Texts(TXmlLines& xml, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    for (const auto& [id, value] : rows)
        xml.Empty("Text", {{"TextId", id}, {"Value", value}});
}

void Write_Texts(TXmlLines& xml)
{
    xml.Open("ExternalTextList");
    xml.Open("PrimaryLanguage");
    Texts(xml, {{"IDT_INFO_Device", "Quorvane Gateways"},
                {"IDT_NAME_DAP1", "EthernetIPMaster"},
                {"IDT_INFO_DAP1", "EthernetIP Adapter"},
                {"IDT_SUBSLOT_1", "Subslot 1"},
                {"IDT_SUBSLOT_Interface", "Interface"},
                {"IDT_SUBSLOT_Port1", "Port 1"},
                {"IDT_SUBSLOT_Port2", "Port 2"},
                {"IDT_RECORD_NAME_Head", "Parameters of head module"},
                {"IDT_REF_Power", "Percent power"},
                {"IDT_NAME_VS1", "Submodule V1"},
                {"IDT_INFO_VS1", "Description of submodule V1"},
                {"IDT_NAME_IS", "I"},
                {"IDT_NAME_PS1", "P1"},
                {"IDT_NAME_PS2", "P2"}});
    // Four texts per module, named exactly as Write_Module and Write_Record refer to them. For
    // k=1: IDT_NAME_M1, IDT_INFO_M1, IDT_NAME_M1_IDT_REF_channel and IDT_NAME_M1_Base_Parameters.
    for (int k = 1; k <= PROFINET_Module_Count; ++k) {
        const std::string name = "IDT_NAME_M" + IntToStr(k);
        xml.Empty("Text", {{"TextId", name}, {"Value", "Module"}});
        xml.Empty("Text", {{"TextId", "IDT_INFO_M" + IntToStr(k)},
                           {"Value", "device EthernetIPSlave" + IntToStr(k)}});
        xml.Empty("Text", {{"TextId", name + "_IDT_REF_channel"}, {"Value", "Canale x"}});
        xml.Empty("Text", {{"TextId", name + "_Base_Parameters"}, {"Value", "Base Parameters"}});
    }
    Texts(xml, {{"IDT_NAME_FAP", "FAP for EthernetIPMaster"},
                {"IDT_INFO_FAP", "Description of FAP for EthernetIPMaster"},
                {"IDT_RECORD_NAME_SlotCluster", "Parameters of the FAP"},
                {"IDT_REF_SlotClusterBegin", "Beginning of slot cluster"},
                {"IDT_NAME_M_PB1", "EthernetIPMaster "},
                {"IDT_INFO_M_PB1", "Description of EthernetIPMaster"},
                {"IDT_NAME_S_PB1", "Module of a EthernetIPMaster"},
                {"IDT_INFO_S_PB1", "Description of module of a EthernetIPMaster"},
                {"IDT_PB_Input", "Digital input EthernetIPMaster"},
                {"IDT_PB_InputBit0", "Digital input bit EthernetIPMaster"},
                {"IDT_NAME_S1", "Submodule 1"},
                {"IDT_INFO_S1", "Description of submodule 1"},
                {"IDT_Input_1", "Input byte"},
                {"IDT_Output_1", "Output word"},
                {"IDT_CATEGORY_DI", "Digital Input"},
                {"IDT_INFO_DI", "Description of digital input"},
                {"IDT_CATEGORY_DO", "Digital output"},
                {"IDT_INFO_DO", "Description of digital output"},
                {"IDT_REF_reaction_to_cpu_stop", "Reaction to CPU STOP"}});
    // Texts for the three Assign entries of the ValueList. The TextIds must match those written in
    // Write_Lists.
    for (const auto& [id, value] :
         {std::pair{"IDT_ASSIGN_do_set_substitude_values", "Output substitute value"},
          {"IDT_ASSIGN_do_values_will_hold", "Keep last value"},
          {"IDT_ASSIGN_do_continue_counting", "Continue operation"}})
        xml.Empty("Text", {{"Value", value}, {"TextId", id}});
    xml.Close("PrimaryLanguage");
    xml.Close("ExternalTextList");
}
} // namespace

// The reset comes first, so a missing file leaves defaults instead of values from an earlier read.
// The station is read before the targets because the targets read the single-module flag.
void Read_PROFINET_Par(TRuleFileNotes& notes)
{
    PROFINET_Station_Name.clear();
    PROFINET_Single_Module = false;
    PROFINET_Module_Count = 0;
    PROFINET_Module_Sizes.fill({0, 0});
    if (PathExists(File_ParGen)) Read_Station(File_ParGen);
    if (PathExists(File_EtherNetIP_Master_Rules)) Read_Targets(File_EtherNetIP_Master_Rules, notes);
    // A name that is empty or only whitespace falls back to "SERIAL".
    if (Trim(PROFINET_Station_Name).empty()) PROFINET_Station_Name = "SERIAL";
}

TRuleFileNotes Write_GSDML_File(const std::string& path)
{
    // Filled by the rule-file read and handed back unchanged, so the caller decides how to report
    // damage.
    TRuleFileNotes notes;
    Read_PROFINET_Par(notes);
    // The whole document is built in memory and saved in a single step at the end. An exception
    // raised while reading or building leaves the file on disk untouched.
    TStringList lines;
    TXmlLines xml(lines);
    Write_Header(xml);
    xml.Open("ProfileBody");
    // Opened after Write_Header, which leaves ISO15745Profile open; it is closed last.
    xml.Open("DeviceIdentity", {{"VendorID", "0x2D6B"}, {"DeviceID", "0x0372"}});
    xml.Empty("InfoText", {{"TextId", "IDT_INFO_Device"}});
    xml.Empty("VendorName", {{"Value", "Quorvane"}});
    xml.Close("DeviceIdentity");
    xml.Open("DeviceFunction");
    xml.Empty("Family", {{"MainFamily", "Gateway"}, {"ProductFamily", "GW30628"}});
    xml.Close("DeviceFunction");
    xml.Open("ApplicationProcess");
    Write_Access_Point(xml);
    Write_Lists(xml);
    Write_Texts(xml);
    xml.Close("ApplicationProcess");
    xml.Close("ProfileBody");
    xml.Close("ISO15745Profile");
    lines.SaveToFile(path, TTextEncoding::UTF8);
    return notes;
}

void Create_PROFINET_XML(const std::string& fileName)
{
    // Returns without doing anything when the dialog is cancelled.
    const std::optional<std::string> chosen = Ask_Save_Path("PROFINET XML (*.xml)|" + fileName, fileName);
    if (!chosen) return;
    // Only the folder counts: the name follows the GSDML naming rule, whatever was typed.
    const size_t slash = chosen->rfind('/');
    // Keeps everything up to and including the last '/'. For example, "/home/u/x.xml" with
    // fileName "G.xml" gives "/home/u/G.xml". A chosen path without a slash falls back to the bare
    // fileName.
    const std::string path = slash == std::string::npos ? fileName : chosen->substr(0, slash + 1) + fileName;
    // The user part is taken as typed; a name the desktop's file system refuses (a separator,
    // a reserved character) must fail here as it would there, not reach another folder.
    if (!Is_Plain_File_Name(fileName))
        throw EFCreateError("Cannot create file \"" + path + "\". The file name is not valid.");
    // Returns without writing when the user declines to replace an existing file.
    if (!May_Replace_File(path, 911)) return;
    // Damage is reported only after the file has been written.
    Tell_Rule_File_Damage(Write_GSDML_File(path));
}

// Runs the full read and discards the rule-file notes.
void Read_PROFINET_Par()
{
    TRuleFileNotes notes;
    Read_PROFINET_Par(notes);
}
