/*
 * Tests the BACnet EDE list, a semicolon-separated file that Create_BACnet_EDE writes from the
 * project's parameter file and the read section of the BACnet slave rule file. The Ede fixture
 * writes those inputs, runs the generator into the temporary folder and reads the result back as
 * lines. The tests check the seven header lines, the object fields and how instances are numbered,
 * the name length limit and the quoting of separators. They also check that the shared
 * EDE_Object_List is emptied by each run, so runs do not pile up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DescriptionProject.h"
#include "artefacts/descriptions/UBACnet_EDE_File.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Ede : public DescriptionProject {
protected:
    // The written file's lines, CR LF removed.
    std::vector<std::string> Generate()
    {
        Create_BACnet_EDE(dir.File("out.csv"));
        // The file is converted from Windows-1252 to UTF-8 before comparing, so the tests can
        // write accented mnemonics as plain literals.
        const std::string text = Win1252ToUtf8(ReadTestFile(dir.File("out.csv")));
        std::vector<std::string> lines;
        // Splits only on CR LF, so a bare line feed inside a quoted field stays within its line;
        // any text after the last CR LF is dropped.
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    // The object lines only (after the five header and two comment lines).
    std::vector<std::string> Object_Lines()
    {
        const std::vector<std::string> lines = Generate();
        // Relies on the seven header lines that every run writes, which the header-only test
        // checks.
        return {lines.begin() + 7, lines.end()};
    }

    // A rule file whose read section holds rows of these data types and mnemonics.
    void Write_Rows(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        std::string xml = "<BACnet_Slave_SetAccess><BACnet_in_Read>";
        // Each row gets the fixed unit 95, which becomes the last field of every object line;
        // mnemonics go in unescaped, so a test can pass XML entities.
        for (const auto& [type, mnemonic] : rows)
            xml += std::string("<row Data_Type=\"") + type + "\" Eng_Unit=\"95\" Mnemonic=\"" + mnemonic +
                   "\"/>";
        WriteTestFile(File_BACnet_Slave_SetAccess, xml + "</BACnet_in_Read></BACnet_Slave_SetAccess>");
    }
};

// Device 1234, three read rows and one write row, all analog inputs, in project Plant1.
TEST_F(Ede, WritesTheExpectedList)
{
    Write_ParGen("<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>1234</BACnet_DEV_IDE>"
                 "<BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE>");
    // Points the rule file at a checked-in sample instead of writing one.
    File_BACnet_Slave_SetAccess = std::string(TEST_DATA_DIR) + "/descriptions/ede/BACnet_Slave_SetAccess.xml";
    Create_BACnet_EDE(dir.File("out.csv"));
    // Compared byte for byte with the golden file, header and line ends included.
    EXPECT_EQ(ReadTestFile(dir.File("out.csv")), Golden_File("ede/expected.csv"));
}

TEST_F(Ede, NumbersInstancesPerObjectType)
{
    Write_ParGen("<BACnet_Type>1</BACnet_Type><BACnet_DEV_IDE>1234</BACnet_DEV_IDE>"
                 "<BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE>");
    // The padded lower-case " binary value " is expected to count as a Binary Value, the same as
    // "Binary Value".
    Write_Rows({{"Analog Input", "a"},
                {"Binary Value", "b"},
                {" binary value ", "c"},
                {"Multi State Value", "d"},
                {"Analog Output", "e"},
                {"Multi State Output", "f"}});
    // Fields are key, device, name, type, instance, description and unit. Instances count per
    // type: a and e both land on type 0 and take 0 and 1, and b and c share type 5. With
    // BACnet_Type 1 the device field is the serial device 77, not 1234.
    EXPECT_THAT(Object_Lines(),
                ElementsAre("77_a_0;77;a;0;0;a;95;", "77_b_0;77;b;5;0;b;95;", "77_c_1;77;c;5;1;c;95;",
                            "77_d_0;77;d;19;0;d;95;", "77_e_1;77;e;0;1;e;95;", "77_f_0;77;f;14;0;f;95;"));
}

TEST(EdeObjectType, MapsTheEditorsDataTypes)
{
    const std::pair<const char*, int> cases[] = {
        {"ANALOG INPUT", 0},
        {"ANALOG OUT", 1},
        {"ANALOG VALUE", 2},
        {"BINARY INPUT", 3},
        {"BINARY OUT", 4},
        {"BINARY VALUE", 5},
        {"MULTI STATE INPUT", 13},
        {"MULTI STATE OUTPUT", 14},
        {"MULTI STATE VALUE", 19},
        {"LIFE SAFETY POINT", 21},
        {"LIFE SAFETY ZONE", 22},
        {"ACCUMULATOR", 23},
        {"ACCESS DOOR", 30},
        {"CHARACTERSTRING VALUE", 40},
        {"DATETIME VALUE", 44},
        {"INTEGER VALUE", 45},
        {"LARGE ANALOG VALUE", 46},
        {"POSITIVE INTEGER VALUE", 48},
        {"ANALOG OUTPUT", 0},
        {"BINARY OUTPUT", 0},
        {"", 0},
    };
    // Only the listed spellings map to their numbers; ANALOG OUTPUT, BINARY OUTPUT and the empty
    // text all give 0, the same as ANALOG INPUT.
    for (const auto& [text, type] : cases)
        EXPECT_EQ(Get_Object_Type(text), type) << text;
}

TEST_F(Ede, NameLimitCountsCharacters)
{
    const std::string mnemonic = "Température_sonde_1"; // 19 characters, 20 bytes
    Write_Rows({{"Analog Input", "Température_sonde_1"}});
    Write_ParGen("<BACnet_DEV_IDE>9</BACnet_DEV_IDE>");
    // Without a limit setting both name fields stop at 16 characters, "Température_sond", keeping
    // é whole, while the key keeps the full mnemonic.
    EXPECT_THAT(Object_Lines(),
                ElementsAre("9_" + mnemonic + "_0;9;Température_sond;0;0;Température_sond;95;"));
    // With BACnet_Desc_Chars_Limit set to 1, the full 19-character mnemonic is written in both
    // fields.
    Write_ParGen("<BACnet_DEV_IDE>9</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>");
    EXPECT_THAT(Object_Lines(),
                ElementsAre("9_" + mnemonic + "_0;9;" + mnemonic + ";0;0;" + mnemonic + ";95;"));
}

TEST_F(Ede, WithoutProjectFilesWritesTheHeaderOnly)
{
    const std::vector<std::string> lines = Generate();
    // With no rule file and no parameter file, only the five header lines and two comment lines
    // are written.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "PROJECT_NAME; Quorvane--Plant1;;;;;;");
    EXPECT_EQ(lines[2], "TIMESTAMP_OF_LAST_CHANGE;09:05:30 07/03/2024;;;;;;");
}

TEST_F(Ede, SeparatorsQuotesAndLineBreaksStayInsideTheirField)
{
    Write_Rows({{"Analog Input", "a;b&#10;c&quot;d"}});
    Project_Name = "x;y";
    const std::vector<std::string> lines = Generate();
    // A field that holds the separator is wrapped in quotes.
    EXPECT_EQ(lines[0], "PROJECT_NAME;\" Quorvane--x;y\";;;;;;");
    ASSERT_EQ(lines.size(), 8u);
    // Inner quotes are doubled and the line feed from &#10; stays inside the quoted field; the
    // device part of the key is empty because no parameter file was written.
    EXPECT_EQ(lines[7], "\"_a;b\nc\"\"d_0\";;\"a;b\nc\"\"d\";0;0;\"a;b\nc\"\"d\";95;");
}

TEST_F(Ede, EachGenerationStartsAfresh)
{
    Write_Rows({{"Analog Input", "a"}});
    Generate();
    // The second run yields one object line, not two, so the list is rebuilt rather than added to.
    EXPECT_THAT(Object_Lines(), ElementsAre("_a_0;;a;0;0;a;95;"));
    EXPECT_TRUE(EDE_Object_List.empty());
}

// A damaged rule file is read as its window shows it, and the step says so in the window's words.
TEST_F(Ede, ADamagedFileIsWrittenAsItsWindowShowsItAndSaidSo)
{
    // Only the opening tag is written, so the file is not well-formed XML.
    WriteTestFile(File_BACnet_Slave_SetAccess, "<BACnet_Slave_SetAccess>");
    Create_BACnet_EDE(dir.File("out.csv"));
    // The output is still written, and a single message names the damaged rule file.
    EXPECT_TRUE(FileExists(dir.File("out.csv")));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_THAT(dialogs.Messages()[0].Text, testing::HasSubstr("BACnet_Slave_SetAccess.xml: the file is damaged"));
}
TEST_F(Ede, TheFormWithoutNotesReadsTheObjects)
{
    Write_Rows({{"Analog Input", "a"}, {"Binary Value", "b"}});
    // EDE_Object_List is shared state, so it is emptied before and after the read to keep the
    // result independent of other tests.
    EDE_Object_List.clear();
    Read_BACnet_Objects();
    ASSERT_EQ(EDE_Object_List.size(), 2u);
    EXPECT_EQ(EDE_Object_List[0].ObjectName, "a");
    EXPECT_EQ(EDE_Object_List[1].ObjectName, "b");
    EDE_Object_List.clear();
}

} // namespace
