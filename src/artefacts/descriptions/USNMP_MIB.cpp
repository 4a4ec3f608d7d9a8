/*
 * Builds an SNMP MIB text file from the enabled rows of the SNMP trap rule file.
 * Read_SNMP_Trap_Rules clears, then refills, two shared description lists (read and write) and
 * MIB_Integer_Flags. The flags' first half belongs to the read list and the second half to the
 * write list. Write_MIB_File reads only those globals, so a read must come first. It writes the
 * fixed identity block, one buffer subtree per direction, and one notification per read entry.
 */
#include "artefacts/descriptions/USNMP_MIB.h"

#include "artefacts/descriptions/UDescriptionFiles.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "editors/snmp/USNMP_Trap_Access.h"
#include "workspace/UComon.h"

// Entry i of the read list uses flag i, and entry i of the write list uses flag MIB_Section_Size +
// i.
std::array<bool, 2 * MIB_Section_Size> MIB_Integer_Flags{};

namespace {
void Read_Trap_Section(const TRuleFileContent::TTable& rows, TStringList& descriptions, int firstFlag)
{
    For_Each_Row(File_SNMP_Trap, rows, [&](const TXMLNode& row) {
        // Rows past MIB_Section_Size accepted entries are ignored, which keeps the flag index
        // within its half.
        if (descriptions.Count() == MIB_Section_Size) return;
        if (UpperCase(row.Attribute("Enable")) != "Y") return;
        // The flag is set before Add, so its index equals the new entry's position. Type "int" in
        // any case selects INTEGER; any other type gives OCTET STRING.
        MIB_Integer_Flags[firstFlag + descriptions.Count()] = UpperCase(row.Attribute("Type")) == "INT";
        descriptions.Add(row.Attribute("Description"));
    });
}

void Write_Identity(TStringList& mib)
{
    mib.Add("GATEWAY DEFINITIONS ::= BEGIN");
    mib.Add("IMPORTS");
    // SMIv2 macros and enterprises all come from SNMPv2-SMI.
    mib.Add("       MODULE-IDENTITY,OBJECT-TYPE,NOTIFICATION-TYPE,");
    for (const char* line : {"enterprises", "FROM SNMPv2-SMI", "DisplayString, TimeStamp", "FROM SNMPv2-TC;"})
        mib.Add(std::string("         ") + line);
    mib.Add("");
    mib.Add("identity MODULE-IDENTITY");
    mib.Add("    LAST-UPDATED \"201701310000Z\"");
    mib.Add("    ORGANIZATION \"" + Maker_Contact.Organisation + "\"");
    mib.Add("    CONTACT-INFO");
    mib.Add("\t \"" + Maker_Contact.Street);
    mib.Add("    " + Maker_Contact.Postal_Town + " " + Maker_Contact.Province);
    mib.Add("    " + Maker_Contact.Country);
    mib.Add("    email: " + Maker_Contact.Mail + "\"");
    mib.Add("    DESCRIPTION");
    mib.Add("\t\"MIB objects for agent module \"");
    mib.Add("    REVISION     \"201701310000Z\"");
    mib.Add("    DESCRIPTION");
    mib.Add("\t\"Corrected notification \"");
    mib.Add("    REVISION     \"200202060000Z\"");
    mib.Add("    DESCRIPTION");
    mib.Add("\t\"First draft\"");
    // The identity hangs under the enterprise arc declared on the next line. The buffers and traps
    // below branch from data and application.
    mib.Add("    ::= { quorvane 2 }");
    mib.Add("quorvane          OBJECT IDENTIFIER ::= { enterprises 58207 }");
    mib.Add("gateway OBJECT IDENTIFIER::= { quorvane 1 }");
    mib.Add("application OBJECT IDENTIFIER::= { gateway 1 }");
    mib.Add("data OBJECT IDENTIFIER::= { application 1 }");
    mib.Add(
        "hellostring OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" "
        "::= { data 1}");
    mib.Add(
        "countin  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-only  STATUS current  DESCRIPTION \"\" "
        "::= { data 2}");
    mib.Add(
        "countout  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-write STATUS current  DESCRIPTION \"\" "
        "::= { data 3}");
}

// For example, ("bufferinblk1", false, "read-only", "data block n.1", "bufferin", 1) yields one
// OBJECT-TYPE line of OCTET STRING syntax ending "::= { bufferin 1 }".
std::string Object_Line(const std::string& name, bool integer, const std::string& access,
                        const std::string& description, const std::string& parent, int number)
{
    return name + " OBJECT-TYPE SYNTAX " + (integer ? "INTEGER" : "OCTET STRING") + " MAX-ACCESS " + access +
           " STATUS current DESCRIPTION \"" + description + "\" ::= { " + parent + " " + IntToStr(number) +
           " }";
}

// The object name of entry a of a buffer: its description, or the buffer's numbered name.
std::string Entry_Name(const TStringList& descriptions, const std::string& buffer, int a)
{
    const std::string& description = descriptions[a - 1];
    // For a=3 with an empty description in buffer "bufferin", the name is "bufferinval3".
    return description.empty() ? buffer + "val" + IntToStr(a) : description;
}

// One direction's buffer: the eight fixed data blocks, then one object per entry.
void Write_Buffer(TStringList& mib, const std::string& buffer, int dataNumber, const std::string& access,
                  const TStringList& descriptions, int firstFlag)
{
    mib.Add(buffer + " OBJECT IDENTIFIER::= { data " + IntToStr(dataNumber) + " }");
    // Arcs 1 to 8 of the buffer hold the fixed blocks, and arc 9 holds the val subtree, whose
    // entries are numbered from 1.
    for (int n = 1; n <= 8; ++n)
        mib.Add(Object_Line(buffer + "blk" + IntToStr(n), false, access, "data block n." + IntToStr(n),
                            buffer, n));
    mib.Add(" " + buffer + "val OBJECT IDENTIFIER::= { " + buffer + " 9 }");
    for (int a = 1; a <= descriptions.Count(); ++a)
        mib.Add(Object_Line(Entry_Name(descriptions, buffer, a), MIB_Integer_Flags[firstFlag + a - 1], access,
                            descriptions[a - 1], buffer + "val", a));
}
} // namespace

// The clearing comes first, so when the file is missing the MIB is written with empty buffer lists
// and no traps.
void Read_SNMP_Trap_Rules(TRuleFileNotes& notes)
{
    MIB_Read_Desc_List.Clear();
    MIB_Write_Desc_List.Clear();
    MIB_Integer_Flags.fill(false);
    if (!PathExists(File_SNMP_Trap)) return;
    const TRuleFileContent content(File_SNMP_Trap, SNMP_File_Shape());
    content.Note_For_Output(notes);
    Read_Trap_Section(content.Table(0), MIB_Read_Desc_List, 0);
    // Table 0 fills the read side and table 1 the write side, which starts at offset
    // MIB_Section_Size in the flags.
    Read_Trap_Section(content.Table(1), MIB_Write_Desc_List, MIB_Section_Size);
}

void Write_MIB_File(const std::string& path)
{
    TStringList mib;
    Write_Identity(mib);
    Write_Buffer(mib, "bufferin", 4, "read-only", MIB_Read_Desc_List, 0);
    Write_Buffer(mib, "bufferout", 5, "read-write", MIB_Write_Desc_List, MIB_Section_Size);
    mib.Add("traps OBJECT IDENTIFIER::= { application 2 }");
    mib.Add(" trapsval OBJECT IDENTIFIER::= { traps 1 }");
    // A notification carries the value of its read entry; SMIv2 gives it no syntax of its own.
    for (int a = 1; a <= MIB_Read_Desc_List.Count(); ++a)
        mib.Add("trapval" + IntToStr(a) + " NOTIFICATION-TYPE OBJECTS { " +
                Entry_Name(MIB_Read_Desc_List, "bufferin", a) + " } STATUS current DESCRIPTION \"" +
                MIB_Read_Desc_List[a - 1] + "\" ::= { trapsval " + IntToStr(a) + " }");
    mib.Add("END");
    // Saved as ANSI, unlike the UTF-8 GSDML file.
    mib.SaveToFile(path, TTextEncoding::ANSI);
}

void Create_SNMP_MIB()
{
    const std::optional<std::string> chosen =
        Ask_Save_Path("Management Information Base (*.mib)|*.mib", "", "mib");
    // Both the path choice and the replace check come before any reading, so cancelling at either
    // step leaves the globals untouched.
    if (!chosen || !May_Replace_File(*chosen, 1103)) return;
    TRuleFileNotes notes;
    Read_SNMP_Trap_Rules(notes);
    Write_MIB_File(*chosen);
    Tell_Rule_File_Damage(notes);
}

void Read_SNMP_Trap_Rules()
{
    TRuleFileNotes notes;
    Read_SNMP_Trap_Rules(notes);
}
