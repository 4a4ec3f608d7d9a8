/*
 * Checks that the SNMP MIB writer turns the SNMP trap rule file into a module. The fixture's
 * Generate reads the rules, writes out.mib into the test folder and returns its text, and each
 * test first shapes the rule file through Write_Rules and Rows. The tests compare against a golden
 * module and look for substrings with CRLF line ends. They also cover the 256-entry limit on read
 * descriptions, the overwrite prompt and file filter of Create_SNMP_MIB, a smilint run where the
 * tool and base modules exist, and Is_MIB_Name refusing the names the module defines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "DescriptionProject.h"
#include "artefacts/descriptions/USNMP_MIB.h"
#include "editors/snmp/MibNames.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XMLDoc.h"

namespace {
using ::testing::HasSubstr;
using ::testing::Not;

class Mib : public DescriptionProject {
protected:
    // The notes are collected but never inspected, so a damaged rule file does not fail this
    // helper; the module text is read back from disk after it is written.
    std::string Generate()
    {
        TRuleFileNotes trapNotes;
        Read_SNMP_Trap_Rules(trapNotes);
        Write_MIB_File(dir.File("out.mib"));
        return ReadTestFile(dir.File("out.mib"));
    }

    // Rule file with these row elements (XML text) in the read and write sections.
    void Write_Rules(const std::string& readRows, const std::string& writeRows)
    {
        // Writes to File_SNMP_Trap, the file the reader takes, so it must run before Generate;
        // both sections are always written, so an empty argument gives an empty section, not a
        // missing one.
        WriteTestFile(File_SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>" + readRows +
                                          "</SNMP_Trap_Read><SNMP_Trap_Write>" + writeRows +
                                          "</SNMP_Trap_Write></SNMP_Trap>");
    }

    // Builds count enabled rows described as prefix plus 1 to count, e.g. Rows(2, "Int", "r")
    // gives descriptions r1 and r2; a count of 0 or less gives an empty string.
    static std::string Rows(int count, const std::string& type, const std::string& prefix)
    {
        std::string rows;
        for (int k = 1; k <= count; ++k)
            rows += "<row Enable=\"Y\" Type=\"" + type + "\" Description=\"" + prefix + std::to_string(k) +
                    "\"/>";
        return rows;
    }
};

// Enabled rows in any case, an empty description, "int" and "String" types, two write rows.
TEST_F(Mib, WritesTheExpectedModule)
{
    // Points the reader at a checked-in rule file instead of writing one, so the whole module is
    // compared byte for byte.
    File_SNMP_Trap = std::string(TEST_DATA_DIR) + "/descriptions/mib/SNMP_Trap.xml";
    EXPECT_EQ(Generate(), Golden_File("mib/expected.mib"));
}

TEST_F(Mib, WithoutRulesWritesTheFixedPartOnly)
{
    // No rule file is written here, yet the fixed object tree must still appear up to END; the
    // substrings also pin the CRLF ends and the one-space indent.
    const std::string text = Generate();
    EXPECT_THAT(text, HasSubstr("\r\n bufferinval OBJECT IDENTIFIER::= { bufferin 9 }\r\nbufferout "));
    EXPECT_THAT(text, HasSubstr("\r\n trapsval OBJECT IDENTIFIER::= { traps 1 }\r\nEND\r\n"));
}

TEST_F(Mib, WriteRowsAloneGiveNoNotification)
{
    // Only write rows: w2 lands under bufferoutval as entry 2 and "Int" becomes INTEGER, while the
    // absence of trapval1 shows that notifications come from read rows alone.
    Write_Rules("", Rows(2, "Int", "w"));
    const std::string text = Generate();
    EXPECT_THAT(text, HasSubstr("w2 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-write STATUS current "
                                "DESCRIPTION \"w2\" ::= { bufferoutval 2 }\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("trapval1")));
}

TEST_F(Mib, ExtraRowsAreLeftOutAndNeverChangeTheWriteEntries)
{
    // 300 read rows against the 256 limit: r256 is the last entry and r257 never appears, the
    // single write row still gets OCTET STRING, and the notifications follow the read rows up to
    // trapval256.
    Write_Rules(Rows(300, "Int", "r"), Rows(1, "String", "w"));
    const std::string text = Generate();
    EXPECT_EQ(MIB_Read_Desc_List.Count(), 256);
    EXPECT_THAT(text, HasSubstr("\"r256\" ::= { bufferinval 256 }\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("r257")));
    EXPECT_THAT(text, HasSubstr("w1 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-write"));
    EXPECT_THAT(text, HasSubstr("trapval256 NOTIFICATION-TYPE OBJECTS { r256 } STATUS current"));
}

// A damaged rule file is read as its window shows it, and the step says so in the window's words.
TEST_F(Mib, ADamagedFileIsWrittenAsItsWindowShowsItAndSaidSo)
{
    // The file is cut off after the read section's opening tag; the module must still be written,
    // with exactly one message naming the file as damaged.
    WriteTestFile(File_SNMP_Trap, "<SNMP_Trap><SNMP_Trap_Read>");
    const std::string path = dir.File("out.mib");
    // Supplies the answer to the save-file request, so Create_SNMP_MIB writes to this path without
    // a real dialog.
    dialogs.AnswerFile(path);
    Create_SNMP_MIB();
    EXPECT_TRUE(FileExists(path));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].Text.find("SNMP_Trap.xml: the file is damaged"), std::string::npos);
}

TEST_F(Mib, AsksBeforeReplacing)
{
    const std::string path = dir.File("out.mib");
    WriteTestFile(path, "old");
    dialogs.AnswerFile(path);
    // Answering No to the overwrite question must leave the old content in place.
    dialogs.AnswerMessage(mrNo);
    Create_SNMP_MIB();
    EXPECT_EQ(ReadTestFile(path), "old");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text, "File already exists! Do you want to overwrite the file?");
    // The file request carries its filter in "description|pattern" form.
    EXPECT_EQ(dialogs.FileRequests().at(0).Filter, "Management Information Base (*.mib)|*.mib");

    dialogs.AnswerFile(path);
    // Answering Yes this time replaces the old text with a full module.
    dialogs.AnswerMessage(mrYes);
    Create_SNMP_MIB();
    EXPECT_THAT(ReadTestFile(path), HasSubstr("\r\nEND\r\n"));
}
// What smilint says of a module at level 3 (errors and severe warnings), with the base
// modules of the shared fixtures on its path.
std::string Smilint(const std::string& Module, const std::string& Output)
{
    // The command runs through the shell, so each path is wrapped in single quotes; stdout and
    // stderr both go to Output, so an empty result means no diagnostics at level 3, and a non-zero
    // exit also fails the test with the command shown.
    const std::string command =
        "SMIPATH='" + FixturePath("snmp-mibs") + "' smilint -l 3 '" + Module + "' > '" + Output + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadTestFile(Output);
}

// SNMP tools compile the module: SMIv2 notifications with their imports, no name twice.
TEST_F(Mib, SmilintFindsNoErrorInTheGeneratedModules)
{
    // Skips rather than fails where the base modules or the smilint tool are absent.
    if (FixturePath("snmp-mibs").empty() || !DirectoryExists(FixturePath("snmp-mibs")))
        GTEST_SKIP() << "the base MIB modules of the shared fixtures (snmp-mibs) are missing";
    if (std::system("command -v smilint > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "smilint (smitools) is not installed";
    EXPECT_EQ(Smilint(std::string(TEST_DATA_DIR) + "/descriptions/mib/expected.mib", dir.File("golden.txt")),
              "");
    // The large case: 300 read rows plus one with an empty description, and three string write
    // rows.
    Write_Rules(Rows(300, "Int", "r") + "<row Enable=\"Y\" Type=\"String\" Description=\"\"/>",
                Rows(3, "String", "w"));
    Generate();
    EXPECT_EQ(Smilint(dir.File("out.mib"), dir.File("large.txt")), "");
}

// Every name the module defines or imports in lower case is one the SNMP editor refuses as a
// description, so no rule can define it a second time.
TEST_F(Mib, TheSnmpEditorRefusesEveryNameTheModuleDefines)
{
    Write_Rules(Rows(2, "Int", "r") + "<row Enable=\"Y\" Type=\"Int\" Description=\"\"/>",
                "<row Enable=\"Y\" Type=\"Int\" Description=\"\"/>");
    const std::string text = Generate();
    // Captures a name that starts in lower case at a line start, after optional spaces, followed
    // by OBJECT, NOTIFICATION-TYPE or MODULE-IDENTITY, so both "w2 OBJECT-TYPE" and "bufferinval
    // OBJECT IDENTIFIER" match.
    const std::regex defined(
        R"((?:^|\n) *([a-z][A-Za-z0-9]*) +(?:OBJECT|NOTIFICATION-TYPE|MODULE-IDENTITY))");
    // enterprises is imported, not defined, so no match finds it and it is added by hand.
    std::vector<std::string> names{"enterprises"};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), defined); it != std::sregex_iterator();
         ++it)
        names.push_back((*it)[1]);
    // 38 is the imported name plus every match; it changes with the fixed tree or the rows written
    // here.
    ASSERT_EQ(names.size(), 38u);
    for (const std::string& name : names) {
        // Is_MIB_Name must be true for every fixed name and false only for the two rule
        // descriptions r1 and r2.
        const bool ruleName = name == "r1" || name == "r2";
        EXPECT_EQ(Is_MIB_Name(name), !ruleName) << name;
    }
    // Near misses of defined names, such as trapval with no number, must stay free.
    for (const char* free : {"temp", "trapvalue", "bufferin2x", "datas", "trapval"})
        EXPECT_FALSE(Is_MIB_Name(free)) << free;
    // Names are refused in any letter case, and trapval300 and bufferoutblk9 do not occur in this
    // module's text, so the refusal does not depend on the rows written here.
    for (const char* taken : {"Data", "cOUNTIN", "trapval300", "bufferoutblk9"})
        EXPECT_TRUE(Is_MIB_Name(taken)) << taken;
}
TEST_F(Mib, TheFormWithoutNotesReadsTheRules)
{
    Write_Rules(Rows(2, "Int", "r"), Rows(1, "String", "w"));
    // The overload without a notes argument fills both description lists, read and write.
    Read_SNMP_Trap_Rules();
    ASSERT_EQ(MIB_Read_Desc_List.Count(), 2);
    EXPECT_EQ(MIB_Read_Desc_List[1], "r2");
    ASSERT_EQ(MIB_Write_Desc_List.Count(), 1);
    EXPECT_EQ(MIB_Write_Desc_List[0], "w1");
}

} // namespace
