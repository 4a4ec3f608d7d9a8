/*
 * Tests the SNMP trap editor window. It covers the character check for names and descriptions, the
 * row checks OK runs on the read and write tables, description uniqueness across both tables,
 * writing a golden file and reading it back, the numbering of enabled rows, and the header texts
 * and hints. Each test builds its own harness on TFSNMP_Trap_Access and SNMP_Trap.xml. Rows start
 * from the two valid rows below and change one cell at a time with With_Cell, whose column counts
 * from 1 because column 0 of each grid holds the row number: With_Cell(Read_Trap, 7, "0") sets
 * Time, the seventh entry.
 */
#include <gtest/gtest.h>

#include "editors/RuleWindowCases.h"
#include "editors/snmp/USNMP_Trap_Access.h"
#include "platform/ui/Input.h"
#include "workspace/UComon.h"

namespace {
using SNMP_Harness = TRuleWindowHarness<TFSNMP_Trap_Access>;

// Enable, Community Name, Type, On Change, On CMD, On Timer, Time, Position, Start Bit,
// Num Bits/Bytes, Description, IP Address, Conversion, Mnemonic.
const std::vector<std::string> Read_Trap{
    "Y", "Public", "Int", "N", "N", "Y", "1000", "10", "3", "64", "temp1", "192.168.1.125", "None", "Boiler"};
// Enable, Community Name, Type, Position, Start Bit, Num Bits/Bytes, Description,
// Conversion, Mnemonic.
const std::vector<std::string> Write_Value{"Y",  "Private", "String", "20", "0",
                                           "16", "name1",   "Float",  "Set"};

// Prefixes of a row's message; the bracketed name tells the table, and row 1 is the first filled
// row.
const std::string Read_Error = "Error row 1!! [SNMP Read] ";
const std::string Write_Error = "Error row 1!! [SNMP Write] ";
// Follows the field name when a text holds anything but ASCII letters and digits.
const std::string Allowed =
    " is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" and \"0\"..\"9\")";
// Added only for descriptions, whose check also wants a lowercase letter first.
const std::string Lower_First = ". First character must be a letter and must be lowercase";
} // namespace

TEST(SNMPTrapWindow, NamesAndDescriptionsTakeDigitsAndAsciiLettersOnly)
{
    // Check_Type 0 takes letters and digits in any order; 1 also wants a lowercase letter first,
    // so "2public" gives 0 with type 0 and 1 with type 1. Expected is 1 for a refused text; an
    // empty text passes type 1, and bytes above ASCII are refused.
    const struct {
        const char* Text;
        int Check_Type;
        int Expected;
    } cases[] = {
        {"", 1, 0},       {"Public2", 0, 0}, {"2public", 0, 0}, {"2public", 1, 1},     {"Public", 1, 1},
        {"public", 1, 0}, {"pub lic", 0, 1}, {"pub_lic", 0, 1}, {"caf\xC3\xA9", 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Error_CommName_Desc(c.Text, c.Check_Type), c.Expected)
            << c.Text << " " << c.Check_Type;
}

// Read rows check Time only while On Timer is "Y", so a blank Time passes with On Timer "N". For
// Type "String", Start Bit must be 0 and Num Bits/Bytes runs 1 to 16 bytes; "Int", even written
// "int", runs 1 to 64 bits. The descriptions "countin", "trapval2", "data" and "hellostring" are
// refused with a Lang_Table text after "Error row 1", while "trapvalue" passes.
TEST(SNMPTrapWindow, ChecksTheRowsOfBothTables)
{
    SNMP_Harness h{File_SNMP_Trap, "SNMP_Trap.xml"};
    // Each case gives the table index (0 read, 1 write), the rows filled into it from row 1, and
    // the message OK must give, empty for none.
    Expect_Rule_Checks(
        h,
        {
            {0, {Read_Trap}, ""},
            {0, {With_Cell(Read_Trap, 2, "Pub-lic")}, Read_Error + "Community Name" + Allowed},
            {0, {With_Cell(Read_Trap, 3, " ")}, Read_Error + "Type must be selected"},
            {0, {With_Cell(Read_Trap, 7, "0")}, Read_Error + "Time must be between 1 and 1000000000 ms"},
            {0, {With_Cell(With_Cell(Read_Trap, 6, "N"), 7, "")}, ""},
            {0, {With_Cell(Read_Trap, 8, "")}, Read_Error + "Position must be selected"},
            {0, {With_Cell(Read_Trap, 9, "")}, Read_Error + "Start Bit must be selected"},
            {0,
             {With_Cell(With_Cell(Read_Trap, 3, "String"), 10, "16")},
             Read_Error + "Start Bit must be 0 if Type is String"},
            {0,
             {With_Cell(With_Cell(With_Cell(Read_Trap, 3, "String"), 9, "0"), 10, "17")},
             Read_Error + "Num Bits/Bytes must be between 1 and 16 bytes"},
            {0,
             {With_Cell(Read_Trap, 10, "65")},
             Read_Error + "Num Bits/Bytes must be between 1 and 64 bits"},
            {0,
             {With_Cell(With_Cell(Read_Trap, 3, "int"), 10, "0")},
             Read_Error + "Num Bits/Bytes must be between 1 and 64 bits"},
            {0, {With_Cell(Read_Trap, 11, "Temp1")}, Read_Error + "Description" + Allowed + Lower_First},
            {0, {With_Cell(Read_Trap, 11, "1temp")}, Read_Error + "Description" + Allowed + Lower_First},
            // A description names an object of the generated MIB, so it must not take one of
            // the MIB's own names.
            {0, {With_Cell(Read_Trap, 11, "countin")}, "Error row 1" + Lang_Table[1297]},
            {0, {With_Cell(Read_Trap, 11, "trapval2")}, "Error row 1" + Lang_Table[1297]},
            {0, {With_Cell(Read_Trap, 11, "trapvalue")}, ""},
            {0,
             {With_Cell(Read_Trap, 12, "192.168.1.256")},
             Read_Error + "IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
            {0, {With_Cell(Read_Trap, 13, "")}, Read_Error + "Conversion must be selected"},
            {1, {Write_Value}, ""},
            {1, {With_Cell(Write_Value, 2, "Priv ate")}, Write_Error + "Community Name" + Allowed},
            {1, {With_Cell(Write_Value, 3, "")}, Write_Error + "Type must be selected"},
            {1, {With_Cell(Write_Value, 4, "")}, Write_Error + "Position must be selected"},
            {1, {With_Cell(Write_Value, 5, "")}, Write_Error + "Start Bit must be selected"},
            {1, {With_Cell(Write_Value, 5, "1")}, Write_Error + "Start Bit must be 0 if Type is String"},
            {1,
             {With_Cell(Write_Value, 6, "17")},
             Write_Error + "Num Bits/Bytes must be between 1 and 16 bytes"},
            {1,
             {With_Cell(With_Cell(Write_Value, 3, "Int"), 6, "65")},
             Write_Error + "Num Bits/Bytes must be between 1 and 64 bits"},
            {1, {With_Cell(Write_Value, 7, "Name1")}, Write_Error + "Descrtiption" + Allowed + Lower_First},
            {1, {With_Cell(Write_Value, 8, " ")}, Write_Error + "Conversion must be selected"},
            {1, {With_Cell(Write_Value, 7, "data")}, "Error row 1" + Lang_Table[1298]},
            {1, {With_Cell(Write_Value, 7, "hellostring")}, "Error row 1" + Lang_Table[1298]},
            // A disabled row is saved unchecked, and a blank name ends the table even
            // when its row is disabled, so OK refuses the rows it would drop.
            {0,
             {With_Cell(With_Cell(Read_Trap, 1, "N"), 3, ""), With_Cell(With_Cell(Read_Trap, 1, "N"), 2, ""),
              With_Cell(Read_Trap, 3, "")},
             "Error row 2" + Lang_Table[1299]},
        });
}

TEST(SNMPTrapWindow, DescriptionsAreUniqueOverBothTables)
{
    SNMP_Harness h{File_SNMP_Trap, "SNMP_Trap.xml"};
    // Read rows 1 and 2 get the description Read, with row 2 disabled, and write row 1 gets Write;
    // Ok_Messages returns every message OK gives.
    const auto both = [&](const std::string& Read, const std::string& Write) {
        return h.Ok_Messages([&](TFSNMP_Trap_Access& w) {
            Fill_Row(*w.Grids[0], 1, With_Cell(Read_Trap, 11, Read));
            Fill_Row(*w.Grids[0], 2, With_Cell(With_Cell(Read_Trap, 11, Read), 1, "N"));
            Fill_Row(*w.Grids[1], 1, With_Cell(Write_Value, 7, Write));
        });
    };
    // A clash gives this one message for the window, with no row number.
    const std::vector<std::string> duplicate{"Error!! The Descriptions must be all differents"};
    EXPECT_EQ(both("temp1", "temp1"), duplicate);
    // An empty read row 1 and an empty write row 1 clash as well, and nothing but the duplicate
    // message comes back.
    EXPECT_EQ(both("", ""), duplicate);
    // Letter case counts, and a disabled row names nothing.
    EXPECT_EQ(both("tempA", "tempa"), std::vector<std::string>{});
}

TEST(SNMPTrapWindow, WritesTheGoldenFileAndReadsItBack)
{
    SNMP_Harness h{File_SNMP_Trap, "SNMP_Trap.xml"};
    // The second read row repeats "temp1" but is disabled, so the descriptions stay unique across
    // the five rows.
    Expect_Golden_And_Reload(
        h,
        {{Read_Trap,
          With_Cell(With_Cell(With_Cell(With_Cell(Read_Trap, 1, "N"), 4, "Y"), 13, "Float * 10"), 14,
                    "Chaudière"),
          With_Cell(With_Cell(Read_Trap, 11, "temp2"), 5, "Y")},
         {Write_Value, With_Cell(With_Cell(With_Cell(Write_Value, 2, "Public"), 3, "Int"), 7, "name2")}},
        "snmp/golden/SNMP_Trap.xml");
}

TEST(SNMPTrapWindow, NumbersTheEnabledRowsAtShowAndWhenAnEnableBoxIsClicked)
{
    SNMP_Harness h{File_SNMP_Trap, "SNMP_Trap.xml"};
    const std::string row = R"(<row Community_Name="Public"/>)";
    const auto shown = Show_File<TFSNMP_Trap_Access>(
        h,
        R"(<SNMP_Trap><SNMP_Trap_Read>)" + row + R"(<row Community_Name="Public" Enable="N"/>)" + row + row +
            R"(</SNMP_Trap_Read><SNMP_Trap_Write>)" + row + R"(</SNMP_Trap_Write></SNMP_Trap>)",
        [](TFSNMP_Trap_Access& w) {
            TExtColumnGrid& grid = *w.Grids[0];
            const auto numbers = [&grid] {
                return std::vector<std::string>{grid.Cells(0, 1), grid.Cells(0, 2), grid.Cells(0, 3),
                                                grid.Cells(0, 4), grid.Cells(0, 5)};
            };
            // The enabled rows 1, 3 and 4 are numbered 1 to 3 and the disabled row 2 gets none;
            // grid row 5, past the file's four rows, is numbered 4.
            EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "", "2", "3", "4"}));
            // A missing Conversion shows "None" and a missing On Change shows "N".
            EXPECT_EQ(grid.Cells(13, 1), "None");
            EXPECT_EQ(grid.Cells(4, 1), "N");
            EXPECT_EQ(w.Grids[1]->Cells(0, 1), "1");
            // Clicks the middle of row 3's Enable box, as a user would.
            const TRect box = grid.CellRect(1, 3);
            SendClick(&grid, (box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            EXPECT_EQ(grid.Cells(1, 3), "N");
            // The enabled rows 1, 4 and 5 are renumbered 1, 2 and 3.
            EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "", "", "2", "3"}));
        });
    // Any message the show gave fails the test, and the first one is printed.
    EXPECT_TRUE(shown.empty()) << shown[0];
}

TEST(SNMPTrapWindow, TheConversionTextsComeFromTheEndOfTheBlock)
{
    SNMP_Harness h{File_SNMP_Trap, "SNMP_Trap.xml"};
    TFSNMP_Trap_Access& w = *h.window;
    // Each case gives a table, a column, the header text row 0 must show and the hint GridHint
    // must return; the read Conversion goes Float to Int and the write one goes Int to Float.
    const struct {
        int Table, Col;
        const char* Header;
        const char* Hint;
    } cases[] = {
        {0, 12, "IP Address", "Insert the IP Address destination of SNMP Trap"},
        {0, 13, "Conversion", "Select the Data Conversion from Float to Int"},
        {0, 14, "Mnemonic", "Insert a Description of SNMP Trap"},
        {1, 8, "Conversion", "Select the Data Conversion from Int to Float"},
        {1, 9, "Mnemonic", "Insert a Description of SNMP Trap"},
    };
    for (const auto& c : cases) {
        std::string hint;
        w.GridHint(w.Grids[c.Table], 0, c.Col, hint);
        EXPECT_EQ(hint, c.Hint) << c.Table << " " << c.Col;
        EXPECT_EQ(w.Grids[c.Table]->Cells(c.Col, 0), c.Header) << c.Table << " " << c.Col;
    }
    EXPECT_EQ(w.Sheets[1]->Caption(), "SNMP Write");
    EXPECT_EQ(w.Btn_PasteRow->Hint(), "Paste the Copied Fields in the Selected Row");
}
