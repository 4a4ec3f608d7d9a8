#include <gtest/gtest.h>

#include <string>

#include "artefacts/descriptions/UEds.h"
#include "artefacts/image/USaveBincc.h"
#include "BankProject.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "support/EdsChecker.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

// What Steps 7 and 8 build from a rule file is what its window shows: a file that holds a
// section or its root twice, or more rows than the window, gives the image and the EDS of
// the same project written cleanly by the windows, and the step is told which file is damaged.
namespace {
std::string Repeat_Rows(std::string (*row)(int), int from, int to)
{
    std::string rows;
    for (int i = from; i <= to; ++i)
        rows += row(i);
    return rows;
}

std::string Sdo_Read_Row(int i)
{
    return R"(<row Index=")" + std::to_string(0x2000 + i) + R"(" SubIndex="1" NByte="2" Address_B1=")" +
          std::to_string(2 * i) + R"(" Address_B2=")" + std::to_string(2 * i + 1) +
          R"(" Address_B3="" Address_B4="" Mnemonic="r"/>)";
}

std::string Sdo_Write_Row(int i)
{
    return R"(<row Index=")" + std::to_string(0x4000 + i) + R"(" SubIndex="2" NByte="1" Address_B1=")" +
          std::to_string(i) + R"(" Address_B2="" Address_B3="" Address_B4="" Mnemonic="w"/>)";
}

std::string Receive_Row(int i)
{
    return R"(<row COB-ID=")" + std::to_string(0x180 + i) + R"(" Dimension="1" Address_B1=")" + std::to_string(i) +
          R"(" Address_B2="" Address_B3="" Address_B4="" Address_B5="" Address_B6="" Address_B7="" Address_B8="")"
          R"( TimeOut="100" Mnemonic="in"/>)";
}

std::string Target_Row(int i)
{
    return R"(<row Enable="Y" IP_Address="10.0.0.)" + std::to_string(i) + R"(" Start_Input="0" Num_Input="2")"
          R"( Start_Output="0" Num_Output="1" Time_Poll="100"/>)";
}

// The three CANopen files and the scan list; each table's rows 1 to Rows[t], cut where the
// layout says.
struct TProjectFiles {
    std::string SdoServer, Pdo, ScanList;
};

TProjectFiles Clean_Files(int sdoRows, int pdoRows, int targets)
{
    return {"<SDO_Server_CANopen><SDO_Read>" + Repeat_Rows(Sdo_Read_Row, 1, sdoRows) + "</SDO_Read><SDO_Write>" +
                Repeat_Rows(Sdo_Write_Row, 1, 3) + "</SDO_Write></SDO_Server_CANopen><!--SW_VERSION = 1.002-->",
            "<PDO_CANopen><Receive_PDO>" + Repeat_Rows(Receive_Row, 1, pdoRows) +
                "</Receive_PDO><Transmit_PDO/></PDO_CANopen><!--SW_VERSION = 1.002-->",
            "<EtherNetIP_Master_Access>" + Repeat_Rows(Target_Row, 1, targets) +
                "</EtherNetIP_Master_Access><!--SW_VERSION = 1.012-->"};
}

class RuleFileDamageOutputs : public BankProject {
protected:
    void SetUp() override
    {
        BankProject::SetUp();
        Load_Default_Texts();
        SetClock([] { return EncodeDate(2024, 3, 7) + EncodeTime(9, 30, 0, 0); });
    }
    void TearDown() override { SetClock({}); }

    struct TOutputs {
        std::string Bank, Eds;
        TRuleFileNotes BankNotes, EdsNotes;
    };

    TOutputs Build_From(const TProjectFiles& files)
    {
        Write("SDO_Server_CANopen.xml", files.SdoServer);
        Write("PDO_CANopen.xml", files.Pdo);
        Write("EtherNetIP_Master_Rules.xml", files.ScanList);
        TOutputs outputs;
        outputs.BankNotes = Compile_Bank();
        Save_Bank();
        outputs.Bank = ReadTestFile(Bank_Path());
        const std::string eds = dir.File("out.eds");
        outputs.EdsNotes = Create_EDS_File(eds);
        outputs.Eds = ReadTestFile(eds);
        return outputs;
    }

    // The outputs of the damaged files are those of the clean ones, and each damaged file
    // is named once, at each step that reads it.
    void Expect_Built_As_Clean(const TProjectFiles& damaged, const TProjectFiles& clean, const char* what)
    {
        const TOutputs expected = Build_From(clean);
        EXPECT_TRUE(expected.BankNotes.empty()) << what;
        EXPECT_TRUE(expected.EdsNotes.empty()) << what;
        const TOutputs built = Build_From(damaged);
        EXPECT_TRUE(built.Bank == expected.Bank) << what << ": bank.bin differs from the clean project's";
        EXPECT_EQ(built.Eds, expected.Eds) << what;
        ASSERT_EQ(built.BankNotes.size(), 3u) << what;
        EXPECT_EQ(built.BankNotes[0].rfind("EtherNetIP_Master_Rules.xml: the file is damaged", 0), 0u) << what;
        EXPECT_EQ(built.BankNotes[1].rfind("SDO_Server_CANopen.xml: the file is damaged", 0), 0u) << what;
        EXPECT_EQ(built.BankNotes[2].rfind("PDO_CANopen.xml: the file is damaged", 0), 0u) << what;
        ASSERT_EQ(built.EdsNotes.size(), 2u) << what;
        EXPECT_EQ(built.EdsNotes[0].rfind("PDO_CANopen.xml: the file is damaged", 0), 0u) << what;
        EXPECT_EQ(built.EdsNotes[1].rfind("SDO_Server_CANopen.xml: the file is damaged", 0), 0u) << what;
        Expect_Clean_CANopen_EDS(dir.File("out.eds"));
    }
};

TEST_F(RuleFileDamageOutputs, ARepeatedSectionOrRootGivesEveryRow)
{
    const TProjectFiles damaged{
        "<SDO_Server_CANopen><SDO_Read>" + Sdo_Read_Row(1) + "</SDO_Read><SDO_Write>" +
            Repeat_Rows(Sdo_Write_Row, 1, 3) + "</SDO_Write><SDO_Read>" + Repeat_Rows(Sdo_Read_Row, 2, 3) +
            "</SDO_Read></SDO_Server_CANopen>",
        "<PDO_CANopen><Receive_PDO>" + Receive_Row(1) + "</Receive_PDO><Transmit_PDO/><Receive_PDO>" +
            Repeat_Rows(Receive_Row, 2, 3) + "</Receive_PDO></PDO_CANopen>",
        "<EtherNetIP_Master_Access>" + Repeat_Rows(Target_Row, 1, 2) +
            "</EtherNetIP_Master_Access><EtherNetIP_Master_Access>" + Target_Row(3) +
            "</EtherNetIP_Master_Access>"};
    Expect_Built_As_Clean(damaged, Clean_Files(3, 3, 3), "repeated");
}

TEST_F(RuleFileDamageOutputs, RowsPastAWindowAreLeftOutAsTheWindowLeavesThem)
{
    Expect_Built_As_Clean(Clean_Files(503, 33, 14), Clean_Files(500, 30, 10), "too many rows");
}

// A rule file far larger than any window writes is not read: Step 8 stops, naming it, and
// leaves no image to send.
TEST_F(RuleFileDamageOutputs, ARuleFileTooLargeToReadStopsTheBuildNamingIt)
{
    const TProjectFiles clean = Clean_Files(3, 3, 3);
    Write("SDO_Server_CANopen.xml", clean.SdoServer);
    Write("EtherNetIP_Master_Rules.xml", clean.ScanList);
    Write("PDO_CANopen.xml", clean.Pdo + std::string(Rule_File_Max_Bytes, ' '));
    try {
        Compile_Bank();
        ADD_FAILURE() << "the build went on";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message().rfind("PDO_CANopen.xml: ", 0), 0u) << e.Message();
    }
    EXPECT_TRUE(Bank_Image.empty());
}
} // namespace
