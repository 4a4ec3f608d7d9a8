/*
 * Fills and saves each CANopen rule window through TRuleWindowHarness, then reads the saved files
 * three ways: with Read_CANopen_Rules into the image tables, through Build_Bank_Image, and with
 * the EDS readers Read_SDO_Server_Rules and Read_PDO_Rules that feed Create_EDS_File. A number
 * typed as 0x or $ hex, as decimal or with blanks around it must come out the same in each reader.
 * SDO_Indexes and the EDS PDO tables are shared state, so they are cleared or refilled before they
 * are checked.
 */
#include <gtest/gtest.h>

#include "artefacts/descriptions/UEds.h"
#include "artefacts/descriptions/UEdsRules.h"
#include "artefacts/image/UBankImage.h"
#include "support/RuleWindowHarness.h"
#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Client_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "support/EdsChecker.h"
#include "workspace/UComon.h"

// What the three CANopen windows write is what the image builder and the EDS generator read.
namespace {
template <class TWindow>
void Save_Window(TRuleWindowHarness<TWindow>& h, const std::vector<std::string>& First,
                 const std::vector<std::string>& Second)
{
    TModalResult result = mrNone;
    // Fills row 1 of the first two grids and presses OK; any message shown means the window
    // refused a row.
    const auto shown = h.Ok_Messages(
        [&](TWindow& w) {
            Fill_Row(*w.Grids[0], 1, First);
            Fill_Row(*w.Grids[1], 1, Second);
        },
        &result);
    // front() is streamed only when the expectation fails, that is, only when shown is not empty.
    EXPECT_TRUE(shown.empty()) << shown.front();
    ASSERT_EQ(result, mrOk);
}
} // namespace

TEST(CANopenRulesRoundTrip, WindowsToImageTablesAndEds)
{
    TRuleWindowHarness<TFSet_SDO_Server_Access> server{File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"};
    TRuleWindowHarness<TFSet_SDO_Client_Access> client{File_SDO_Client_CANopen, "SDO_Client_CANopen.xml"};
    TRuleWindowHarness<TFSet_PDO_Access> pdo{File_PDO_CANopen, "PDO_CANopen.xml"};
    // The write row's index uses $ hex and must read back as 0x2001.
    Save_Window(server, {"0x2000", "1", "4", "0", "1", "2", "3", "Speed"},
                {"$2001", "2", "2", "10", "11", "", "", ""});
    // The client write row has "Y" for on change, which becomes Mode 3.
    Save_Window(client, {"5", "0x1000", "1", "1", "100", "7", "", "", "", "Temp"},
                {"6", "0x6000", "2", "2", "0", "Y", "20", "21", "", "", "Set"});
    Save_Window(pdo, {"0x181", "2", "30", "31", "", "", "", "", "", "", "250", "In"},
                {"0x201", "1", "40", "", "", "", "", "", "", "", "10", "Y", "Out"});

    TCANopen_Tables tables;
    TRuleFileNotes notes;
    // Paths go in the order server, client, PDO.
    Read_CANopen_Rules({server.File, client.File, pdo.File}, tables, notes);
    EXPECT_TRUE(notes.empty());
    // One record in each of the six tables.
    EXPECT_EQ(tables.Counts, (std::array<uint32_t, Rule_Table_Count>{1, 1, 1, 1, 1, 1}));
    const CANopen_Rule_Rec& read = tables.Records[SDO_Server_Read][0];
    EXPECT_EQ(read.Index, 0x2000);
    EXPECT_EQ(read.NByte, 4);
    EXPECT_EQ(read.Address[7], 3);
    EXPECT_EQ(tables.Records[SDO_Server_Write][0].Index, 0x2001);
    const CANopen_Rule_Rec& clientWrite = tables.Records[SDO_Client_Write][0];
    EXPECT_EQ(clientWrite.Device_ID, 6);
    EXPECT_EQ(clientWrite.Mode, 3); // sent on change
    EXPECT_EQ(clientWrite.Address[5], 21);
    EXPECT_EQ(tables.Records[Receive_PDO][0].Time, 250u);
    EXPECT_EQ(tables.Records[Receive_PDO][0].Address[1], 31);
    EXPECT_EQ(tables.Records[Transmit_PDO][0].COB_ID, 0x201u);
    // The whole image build from the three saved files must not throw.
    EXPECT_NO_THROW(Build_Bank_Image({"", "", {server.File, client.File, pdo.File}}, notes));

    // Cleared first so entries from earlier readings don't count.
    SDO_Indexes.clear();
    TRuleFileNotes sdoNotes;
    Read_SDO_Server_Rules(sdoNotes);
    TRuleFileNotes pdoNotes;
    Read_PDO_Rules(pdoNotes);
    // Two indexes, 0x2000 and 0x2001; the write row's subentry is not read-only.
    ASSERT_EQ(SDO_Indexes.size(), 2u);
    EXPECT_EQ(SDO_Indexes[1].Index, 0x2001);
    EXPECT_FALSE(SDO_Indexes[1].Sub_Indexs.at(0).Readonly);
    EXPECT_EQ(EDS_RPDO_Count, 1);
    EXPECT_EQ(EDS_RPDO_Table[0].COB_ID, 0x181u);
    EXPECT_EQ(EDS_TPDO_Table[0].Dimension, 1);

    // The EDS is written into the harness folder, checked by Expect_Clean_CANopen_EDS and must
    // hold sections for both subentries.
    const std::string eds = server.dir.File("out.eds");
    Create_EDS_File(eds);
    Expect_Clean_CANopen_EDS(eds);
    const std::string text = ReadTestFile(eds);
    EXPECT_NE(text.find("[2000sub1]"), std::string::npos);
    EXPECT_NE(text.find("[2001sub2]"), std::string::npos);
}

// The windows read a number with blanks around it, and keep the cell as typed: the image
// builder and the EDS generator read the same number.
TEST(CANopenRulesRoundTrip, NumbersWithBlanksAroundThemReadAsTheWindowReadsThem)
{
    TRuleWindowHarness<TFSet_SDO_Server_Access> server{File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"};
    // " 8193 " is decimal for 0x2001, so both readers must give the same index as the hex forms
    // above.
    Save_Window(server, {"0x2000 ", "1 ", "2 ", "5 ", " 6 ", "", "", "Speed"}, {" 8193 ", " 3", "1 ", "7 ", "", "", "", ""});
    TRuleWindowHarness<TFSet_PDO_Access> pdo{File_PDO_CANopen, "PDO_CANopen.xml"};
    Save_Window(pdo, {"0x181 ", "2 ", "30 ", " 31 ", "", "", "", "", "", "", "250 ", "In"},
                {" 0x201 ", "1 ", "40 ", "", "", "", "", "", "", "", " 10", "Y", "Out"});

    TCANopen_Tables tables;
    TRuleFileNotes notes;
    // The client path is empty, so only the server and PDO files are read.
    Read_CANopen_Rules({server.File, "", pdo.File}, tables, notes);
    EXPECT_TRUE(notes.empty());
    const CANopen_Rule_Rec& read = tables.Records[SDO_Server_Read][0];
    EXPECT_EQ(read.Index, 0x2000);
    EXPECT_EQ(read.SubIndex, 1);
    EXPECT_EQ(read.NByte, 2);
    EXPECT_EQ(read.Address[5], 6);
    EXPECT_EQ(tables.Records[SDO_Server_Write][0].Index, 0x2001);
    const CANopen_Rule_Rec& received = tables.Records[Receive_PDO][0];
    EXPECT_EQ(received.COB_ID, 0x181u);
    // The dimension "2 " must give NByte 2 in the image and Dimension 2 in the EDS table.
    EXPECT_EQ(received.NByte, 2);
    EXPECT_EQ(received.Address[0], 30);
    EXPECT_EQ(received.Address[1], 31);
    EXPECT_EQ(received.Time, 250u);
    EXPECT_EQ(tables.Records[Transmit_PDO][0].COB_ID, 0x201u);
    EXPECT_EQ(tables.Records[Transmit_PDO][0].Time, 10u);

    SDO_Indexes.clear();
    TRuleFileNotes sdoNotes;
    Read_SDO_Server_Rules(sdoNotes);
    EXPECT_TRUE(sdoNotes.empty());
    ASSERT_EQ(SDO_Indexes.size(), 2u);
    EXPECT_EQ(SDO_Indexes[1].Index, 0x2001);
    TRuleFileNotes pdoNotes;
    Read_PDO_Rules(pdoNotes);
    EXPECT_EQ(EDS_RPDO_Table[0].COB_ID, 0x181u);
    EXPECT_EQ(EDS_RPDO_Table[0].Dimension, 2);
    EXPECT_EQ(EDS_TPDO_Table[0].COB_ID, 0x201u);
}
