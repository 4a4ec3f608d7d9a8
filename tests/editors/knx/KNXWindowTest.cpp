/*
 * Tests the KNX rule window through the shared rule-window harness: the checks OK runs on each
 * enabled message, where the data may lie in the array, the golden file and its reload, how a file
 * with missing attributes is shown, row deletion and the header hints. Each rule row starts from
 * KNX_Message, and With_Cell swaps single cells by their 1-based grid column, so column 2 is
 * Source and column 15 is Length. In the check tests each case pairs a table, the rows filled from
 * row 1 and the one message OK should show, or "" when OK passes.
 */
#include <gtest/gtest.h>

#include "editors/RuleWindowCases.h"
#include "editors/knx/UKNXAccess.h"
#include "workspace/UComon.h"

namespace {
using KNX_Harness = TRuleWindowHarness<TFKNXAccess>;

// Enable, Source, Destination, APCI, Priority, Format, Extended, ReTest, OnCMD, OnChange,
// OnTimer, Poll Time, Position, Bit Mode, Length, Mnemonic.
const std::vector<std::string> KNX_Message{"Y", "1.1.20", "1/2/3", "Write", "Normal", "None", "N",  "N",
                                           "N", "Y",      "Y",     "1000",  "10",     "No",   "14", "Lamp"};

// Swaps Position (column 13), Bit Mode (14, filled from StartBit), Length (15) and Extended (7) in
// KNX_Message; for example, Bits(1558, 7, 2) gives a row with position "1558", bit mode "7",
// length "2" and extended "N".
std::vector<std::string> Bits(int Position, int StartBit, int Length, const char* Extended = "N")
{
    return With_Cell(With_Cell(With_Cell(With_Cell(KNX_Message, 13, std::to_string(Position)), 14,
                                         std::to_string(StartBit)),
                               15, std::to_string(Length)),
                     7, Extended);
}

// Every message of these tests concerns row 1 of the KNX in Write table, so all of them share this
// prefix.
const std::string KNX_Error = "Error row 1!! [KNX in Write] ";
const std::string Source_Error = KNX_Error + "Source Address must be a valid KNX Address (Ex. 1.1.20)";
// The cases below show which destination message appears: the dotted "1.1" draws this one, while
// "0/0" and an empty cell draw the group one.
const std::string Individual_Error =
    KNX_Error + "Destination Address must be a valid KNX Address (Ex. 1.1.20)";
const std::string Group_Error = KNX_Error + "Destination Address must be a valid KNX Address (Ex. 230.240)";
} // namespace

// The source is trimmed (" 15.15.255 " passes) and must be a dotted address, so "1/2/3" is
// refused. APCI takes "read" in any case, or a number from 0 to 1023. Priority must match exactly
// ("normal" fails). Poll Time is checked only while OnTimer (column 11) is "Y": with "N",
// "letters" passes.
TEST(KNXWindow, ChecksAddressesAndServiceOfEnabledMessages)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    Expect_Rule_Checks(
        h,
        {
            {0, {KNX_Message}, ""},
            {0, {With_Cell(KNX_Message, 2, "0.0.0")}, ""},
            {0, {With_Cell(KNX_Message, 2, " 15.15.255 ")}, ""},
            {0, {With_Cell(KNX_Message, 2, "1/2/3")}, Source_Error},
            // An individual address has three parts: two are refused.
            {0, {With_Cell(KNX_Message, 2, "1.1")}, Source_Error},
            {0, {With_Cell(KNX_Message, 3, "1.1")}, Individual_Error},
            {0, {With_Cell(KNX_Message, 3, "1.1.20")}, ""},
            {0, {With_Cell(KNX_Message, 3, "0.0.0")}, ""},
            {0, {With_Cell(KNX_Message, 3, "0/0")}, Group_Error},
            {0, {With_Cell(KNX_Message, 3, "")}, Group_Error},
            {0, {With_Cell(KNX_Message, 4, "read")}, ""},
            {0, {With_Cell(KNX_Message, 4, "1023")}, ""},
            {0,
             {With_Cell(KNX_Message, 4, "1024")},
             KNX_Error + "APCI must be between 0 and 1023 or use the value Read or Write"},
            {0,
             {With_Cell(KNX_Message, 4, "-1")},
             KNX_Error + "APCI must be between 0 and 1023 or use the value Read or Write"},
            {0,
             {With_Cell(KNX_Message, 5, "normal")},
             KNX_Error + "Priority must be System or Urgent or Normal or Low"},
            {0, {With_Cell(KNX_Message, 6, " ")}, KNX_Error + "Format is not correct"},
            {0, {With_Cell(KNX_Message, 12, "0")}, KNX_Error + "Poll Time must be between 1 and 100000000"},
            {0, {With_Cell(With_Cell(KNX_Message, 11, "N"), 12, "letters")}, ""},
            // A disabled message is saved unchecked; a blank source would end the table and
            // drop the rows after it, so OK refuses it.
            {0,
             {With_Cell(With_Cell(KNX_Message, 1, "N"), 2, "bad"), With_Cell(KNX_Message, 2, " "),
              With_Cell(KNX_Message, 2, "bad")},
             "Error row 2" + Lang_Table[1799]},
        });
}

// Length limits follow Extended and Bit Mode: 1 to 14 with no bit mode, 1 to 255 when Extended is
// "Y" or "y", 1 to 112 with a bit mode, and 1 to 2040 with both. The bit-mode limits are eight
// times 14 and 255. Position plus Length may reach 1560: position 1559 with length 1 passes, but
// with length 2 the sum is 1561 and fails.
TEST(KNXWindow, ChecksWhereTheDataLiesInTheArray)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    const std::string ends = KNX_Error + "Position plus Length must be minor or equal to 1560";
    Expect_Rule_Checks(
        h,
        {
            {0, {With_Cell(KNX_Message, 13, "1560")}, KNX_Error + "Position must be between 0 and 1559"},
            {0, {With_Cell(KNX_Message, 14, "8")}, KNX_Error + "Bit Mode must be \"No\" or between 0 and 7"},
            {0, {With_Cell(KNX_Message, 14, "nO")}, ""},
            {0, {With_Cell(KNX_Message, 15, "15")}, KNX_Error + "Length must be between 1 and 14"},
            {0, {With_Cell(KNX_Message, 15, "0")}, KNX_Error + "Length must be between 1 and 14"},
            {0, {With_Cell(With_Cell(KNX_Message, 15, "255"), 7, "y")}, ""},
            {0,
             {With_Cell(With_Cell(KNX_Message, 15, "256"), 7, "Y")},
             KNX_Error + "Length must be between 1 and 255"},
            {0, {Bits(0, 0, 112)}, ""},
            {0, {Bits(0, 0, 113)}, KNX_Error + "Length must be between 1 and 112"},
            {0, {Bits(0, 0, 2041, "Y")}, KNX_Error + "Length must be between 1 and 2040"},
            {0, {Bits(1558, 7, 2)}, ""},
            {0, {Bits(1559, 7, 2)}, ends},
            {0, {With_Cell(With_Cell(KNX_Message, 13, "1559"), 15, "1")}, ""},
            {0, {With_Cell(With_Cell(KNX_Message, 13, "1559"), 15, "2")}, ends},
        });
}

// The three rows cover a plain message, a Read message using bit mode and Extended with a
// non-ASCII mnemonic, and a disabled Urgent message with another Format.
TEST(KNXWindow, WritesTheGoldenFileAndReadsItBack)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    Expect_Golden_And_Reload(
        h,
        {{KNX_Message, With_Cell(With_Cell(Bits(100, 3, 20, "Y"), 4, "Read"), 16, "Lumière salon"),
          With_Cell(With_Cell(With_Cell(KNX_Message, 1, "N"), 5, "Urgent"), 6, "Float16 to Int * 10")}},
        "knx/golden/KNX_SetAccess.xml");
}

TEST(KNXWindow, NormalisesThePriorityAndReportsAMissingRequiredAttribute)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    // The shared attributes omit Enable, Format, On_CMD, On_Timer and Priority. The three rows
    // then add High, nothing, or Low as the priority, and only the first two add a Length.
    const std::string row = R"(Source_Address="1.1.1" Destination_Address="1/1" APCI="Write" Extended="N" )"
                            R"(ReTest="N" On_Change="Y" Poll_Time="" Position="0" Bit_Mode="No" Mnemonic="")";
    const auto shown = Show_File<TFKNXAccess>(
        h,
        "<BACnet_to_KNX><KNX_in_Write><row " + row + R"( Priority="High" Length="1"/><row )" + row +
            R"( Length="2"/><row )" + row + R"( Priority="Low"/></KNX_in_Write></BACnet_to_KNX>)",
        [](TFKNXAccess& w) {
            const TExtColumnGrid& grid = *w.Grids[0];
            // The attributes missing from the file show as Enable "Y", Format "None", OnCMD "N"
            // and OnTimer "N", and the unknown priority "High" shows as "Normal".
            EXPECT_EQ(All_Cells(grid, 1),
                      (std::vector<std::string>{"Y", "1.1.1", "1/1", "Write", "Normal", "None", "N", "N", "N",
                                                "Y", "N", "", "0", "No", "1", ""}));
            // Row 2 has no Priority attribute at all, yet it shows "Normal" and draws no message.
            EXPECT_EQ(grid.Cells(5, 2), "Normal");
            // The row without its length is shown, with the rest of its rule.
            EXPECT_EQ(grid.Cells(5, 3), "Low");
            EXPECT_EQ(grid.Cells(15, 3), "");
        });
    // Only the missing Length of row 3 is reported, prefixed by the file name; the missing
    // Priority of row 2 is not.
    EXPECT_EQ(shown, std::vector<std::string>{"KNX_SetAccess.xml: row 3 has no Length"});
}

TEST(KNXWindow, DeletingTheFirstRowLeavesTheLastEmptyAndNotEnabled)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    // Btn_DelRow_Click asks for confirmation, so the answer Yes must be set before the window
    // opens; the question is then recorded and checked at the end.
    h.dialogs.AnswerMessage(mrYes);
    h.Show([](TFKNXAccess& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        // The count includes the header row, which leaves 1024 rule rows.
        EXPECT_EQ(grid.RowCount(), 1025);
        Fill_Row(grid, 1, KNX_Message);
        Fill_Row(grid, 2, With_Cell(KNX_Message, 16, "second"));
        // The current row is the one Btn_DelRow_Click deletes.
        grid.SetRow(1);
        w.Btn_DelRow_Click();
        EXPECT_EQ(grid.Cells(16, 1), "second");
        // The rows below move up one, and the freed last row comes back blank in every cell,
        // Enable included.
        EXPECT_EQ(All_Cells(grid, 1024), std::vector<std::string>(16, ""));
    });
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Are you sure to delete the Row number 1"});
}

TEST(KNXWindow, HeaderHintsPassOverTheUnusedText)
{
    KNX_Harness h{File_KNX_SetAccess, "KNX_SetAccess.xml"};
    // The window is used as constructed, without Show, so its headers and hints already exist
    // before it is shown.
    TExtColumnGrid& grid = *h.window->Grids[0];
    const struct {
        int Col;
        const char* Header;
        const char* Hint;
    } cases[] = {
        {1, "Enable", "Enable/Disabel the KNX Rule"},
        {8, "ReTest", "Enable/Disable the ReTest of KNX Variable"},
        {9, "OnCMD", "Enable/Disable the Possibility to Send the KNX Message on Command"},
        {16, "Mnemonic", "Insert a description of the KNX Message"},
    };
    for (const auto& c : cases) {
        std::string hint;
        // The arguments are the header row 0 and then the column; the hint string is passed by
        // reference and filled in.
        h.window->GridHint(&grid, 0, c.Col, hint);
        EXPECT_EQ(hint, c.Hint) << c.Col;
        EXPECT_EQ(grid.Cells(c.Col, 0), c.Header) << c.Col;
    }
    EXPECT_EQ(h.window->Btn_OK->Hint(), "Confirm and save the KNX Set Access List");
}
