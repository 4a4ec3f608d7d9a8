/*
 * Builds the EDE list. Build_EDE_File empties the shared object list and resets the per-type
 * instance counters. It then reads the device instance and the name limit from the parameter file,
 * appends one object per row of both sections of the BACnet slave rule file, writes the
 * semicolon-separated lines, and empties the list again. EDE_Object_List, EDE_Device_Instance,
 * EDE_Desc_Chars_Limit and the counters are globals shared by these steps. Read_BACnet_Par must
 * therefore run before the rows are read, because each object copies the device instance and the
 * name length. Create_BACnet_EDE does the same build and then shows the warning about rule-file
 * damage.
 */
#include "artefacts/descriptions/UBACnet_EDE_File.h"

#include <array>

#include "artefacts/descriptions/UDescriptionFiles.h"
#include "editors/bacnet/UBACnetSlaveSetAccess.h"
#include "grid/foundation/text/CsvText.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"

// Filled by Read_Object_Section and emptied by Build_EDE_File both before reading and after
// writing, so between builds it holds objects only after a bare Read_BACnet_Objects call.
std::vector<TBACnet_EDE_Obj> EDE_Object_List;
std::string EDE_Device_Instance;
bool EDE_Desc_Chars_Limit = false;

namespace {
struct TObject_Type_Name {
    const char* Name;
    int Type;
};

// The data types of the BACnet editor; each type listed here has an instance counter.
const TObject_Type_Name Object_Types[] = {
    {"ANALOG INPUT", 0},        {"ANALOG OUT", 1},
    {"ANALOG VALUE", 2},        {"BINARY INPUT", 3},
    {"BINARY OUT", 4},          {"BINARY VALUE", 5},
    {"MULTI STATE INPUT", 13},  {"MULTI STATE OUTPUT", 14},
    {"MULTI STATE VALUE", 19},  {"LIFE SAFETY POINT", 21},
    {"LIFE SAFETY ZONE", 22},   {"ACCUMULATOR", 23},
    {"ACCESS DOOR", 30},        {"CHARACTERSTRING VALUE", 40},
    {"DATETIME VALUE", 44},     {"INTEGER VALUE", 45},
    {"LARGE ANALOG VALUE", 46}, {"POSITIVE INTEGER VALUE", 48},
};
// One counter per entry of Object_Types, matched by position; the counters start at 0 and
// Reset_Instance_Counters sets them back to 0.
constexpr size_t Counter_Count = std::size(Object_Types);
std::array<int, Counter_Count> EDE_Instance_Counters{};

// A text that holds the separator, a quote or a line break is quoted, so that a mnemonic
// never shifts the columns of its line.
std::string Safe_Field(const std::string& text)
{
    // Plain text passes unchanged; a mnemonic such as a;b is written inside quotes, with its inner
    // quotes passed through DoubleQuoteChars.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    return "\"" + DoubleQuoteChars(text) + "\"";
}

void Read_Object_Section(const TRuleFileContent::TTable& rows)
{
    // The limit is read once per section, so Read_BACnet_Par must already have set
    // EDE_Desc_Chars_Limit.
    const int nameLength = EDE_Desc_Chars_Limit ? 32 : 16;
    For_Each_Row(File_BACnet_Slave_SetAccess, rows, [&](const TXMLNode& row) {
        // An unknown data type text gives type 0, which finds the counter of the first table
        // entry, so such rows are numbered together with the rows of type 0.
        const int type = Get_Object_Type(UpperCase(Trim(row.Attribute("Data_Type"))));
        const std::string mnemonic = row.Attribute("Mnemonic");
        TBACnet_EDE_Obj object;
        object.DevObjInstance = EDE_Device_Instance;
        object.ObjectName = Copy(mnemonic, 1, nameLength);
        object.ObjectType = IntToStr(type);
        // Instances rise per type in row order: the first row of a type gets 0 and the next row of
        // the same type gets 1.
        object.ObjectInstance = IntToStr(Next_Object_Instance(type));
        // The key uses the full mnemonic, not the cut name; for example, device 100, mnemonic T1
        // and instance 0 give 100_T1_0.
        object.Keyname = EDE_Device_Instance + "_" + mnemonic + "_" + object.ObjectInstance;
        object.Description = object.ObjectName;
        object.UnitCode = row.Attribute("Eng_Unit");
        EDE_Object_List.push_back(std::move(object));
    });
}
} // namespace

int Get_Object_Type(const std::string& dataType)
{
    // Exact comparison, so the caller must trim and upper-case the text first.
    for (const TObject_Type_Name& entry : Object_Types)
        if (dataType == entry.Name) return entry.Type;
    return 0;
}

int Next_Object_Instance(int objectType)
{
    // Position k of Object_Types is also the position of its counter; the post-increment returns
    // the current number and leaves the next one.
    for (size_t k = 0; k < Counter_Count; ++k)
        if (Object_Types[k].Type == objectType) return EDE_Instance_Counters[k]++;
    return 0;
}

void Reset_Instance_Counters() { EDE_Instance_Counters.fill(0); }

// %.2d pads to two digits, so 9:05:03 on the 4th of March gives 09:05:03 04/03/ followed by the
// year.
std::string Get_Time_Stamp(TDateTime value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
    return Format("%.2d:%.2d:%.2d %.2d/%.2d/%d", {hour, minute, second, day, month, year});
}

void Read_BACnet_Par()
{
    EDE_Device_Instance.clear();
    EDE_Desc_Chars_Limit = false;
    // Without the parameter file, the device instance stays empty and names are cut to 16
    // characters.
    if (!PathExists(File_ParGen)) return;
    TXMLDocument xml;
    xml.LoadFromFile(File_ParGen);
    const TXMLNode root = xml.DocumentElement();
    // Only a BACnet_Type of 1 selects the serial device element; a missing or non-numeric value
    // reads as 0 and selects BACnet_DEV_IDE.
    const bool serial = StrToIntDef(Element_Text(root, "BACnet_Type"), 0) == 1;
    EDE_Device_Instance = Element_Text(root, serial ? "BACnet_Ser_DEV_IDE" : "BACnet_DEV_IDE");
    // Only the exact text 1 sets the 32-character limit.
    EDE_Desc_Chars_Limit = Element_Text(root, "BACnet_Desc_Chars_Limit") == "1";
}

void Read_BACnet_Objects(TRuleFileNotes& notes)
{
    // Without the rule file, no objects are added and no notes are taken.
    if (!PathExists(File_BACnet_Slave_SetAccess)) return;
    const TRuleFileContent content(File_BACnet_Slave_SetAccess, BACnet_File_Shape(File_ParGen));
    content.Note_For_Output(notes);
    // Table 0 is read before table 1, so the per-type instance numbers continue from the first
    // section into the second.
    Read_Object_Section(content.Table(0));
    Read_Object_Section(content.Table(1));
}

void Write_EDE_File(const std::string& fileName)
{
    TStringList lines;
    // Every header line is padded with empty fields, giving it the separators of the seven-column
    // object lines.
    lines.Add("PROJECT_NAME;" + Safe_Field(" Quorvane--" + Project_Name) + ";;;;;;");
    lines.Add("VERSION_OF_REFERENCEFILE;1.0;;;;;;");
    lines.Add("TIMESTAMP_OF_LAST_CHANGE;" + Get_Time_Stamp(Now()) + ";;;;;;");
    lines.Add("AUTHOR_OF_LAST_CHANGE;Quorvane;;;;;;");
    lines.Add("VERSION_OF_LAYOUT;2;;;;;;");
    lines.Add("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;");
    lines.Add(
        "# keyname;device obj.-instance;object-name;object-type;object-instance;description;unit-code;");
    // Fields go in the column order of the second comment line, each one followed by a separator.
    for (const TBACnet_EDE_Obj& object : EDE_Object_List) {
        std::string line;
        for (const std::string* field :
             {&object.Keyname, &object.DevObjInstance, &object.ObjectName, &object.ObjectType,
              &object.ObjectInstance, &object.Description, &object.UnitCode})
            line += Safe_Field(*field) + ";";
        lines.Add(line);
    }
    lines.SaveToFile(fileName, TTextEncoding::ANSI);
}

TRuleFileNotes Build_EDE_File(const std::string& fileName)
{
    // Clearing and resetting first keeps an earlier build or read from adding objects or shifting
    // the instance numbers.
    EDE_Object_List.clear();
    Reset_Instance_Counters();
    Read_BACnet_Par();
    TRuleFileNotes notes;
    Read_BACnet_Objects(notes);
    Write_EDE_File(fileName);
    EDE_Object_List.clear();
    return notes;
}

void Create_BACnet_EDE(const std::string& fileName) { Tell_Rule_File_Damage(Build_EDE_File(fileName)); }

// Appends to the current list without clearing it or resetting the counters.
void Read_BACnet_Objects()
{
    TRuleFileNotes notes;
    Read_BACnet_Objects(notes);
}
