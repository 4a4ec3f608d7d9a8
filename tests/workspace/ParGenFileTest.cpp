/*
 * Tests the loading, checking and saving of the ParGen file. Each load starts from Scrambled_Data,
 * so a field the load leaves alone differs from what the test expects. Saves are compared byte for
 * byte with a golden file. The read cases start from the defaults and change only what the XML
 * should set. The check cases expect the number of the first failure, or none, and a file written
 * only when nothing failed.
 */
#include <gtest/gtest.h>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"
#include "workspace/UParGenFile.h"

namespace {
// TEST_DATA_DIR must be defined when this is compiled; the golden files lie under it.
const std::string Golden_Dir = std::string(TEST_DATA_DIR) + "/pargen/";

// Values that differ from every default, so that a field a load leaves alone shows.
TParGen_Data Scrambled_Data()
{
    TParGen_Data data;
    data.EtherNetIP_Master_IP = {"1", "2", "3", "4"};
    data.EtherNetIP_Master_SM = {"5", "6", "7", "8"};
    data.EtherNetIP_Master_GAT = {"9", "10", "11", "12"};
    data.EtherNetIP_Master_EN_GAT = true;
    data.CANopen_IDDevice = "99";
    data.CANopen_Baudrate = 2;
    data.CANopen_SetOpe = data.CANopen_NetOpe = true;
    data.CANopen_NetOpe_Delay = "77";
    data.CANopen_SDO_Timeout = "5";
    return data;
}

// Starting from scrambled values makes any field that the text does not set show up, unless the
// load puts its default back. The file lives as long as dir, which outlasts the load.
TParGen_Data Load_Text(const std::string& xml)
{
    TempDir dir;
    WriteTestFile(dir.File("ParGen.xml"), xml);
    TParGen_Data data = Scrambled_Data();
    Load_ParGen_File(dir.File("ParGen.xml"), data);
    return data;
}
} // namespace

TEST(ParGenFile, OkOnANewProjectWritesTheDefaults)
{
    TempDir dir;
    TParGen_Data data = Scrambled_Data();
    Load_ParGen_File(dir.File("ParGen.xml"), data);
    // A file that does not exist yet loads as the defaults, with none of the scrambled values
    // left.
    EXPECT_EQ(data, TParGen_Data{});
    EXPECT_EQ(Check_And_Save_ParGen(dir.File("ParGen.xml"), data), std::nullopt);
    EXPECT_EQ(ReadTestFile(dir.File("ParGen.xml")), ReadTestFile(Golden_Dir + "new_project/ParGen.xml"));
}

// Another port, elements of other models, unknown elements and a bit rate beyond the list
// are all forgotten: the next save writes exactly what a new project writes.
TEST(ParGenFile, SaveRewritesTheWholeDocument)
{
    TempDir dir;
    // The port, the PROFINET and BACnet elements, the unknown element and the bit rate 12 must all
    // be dropped for the save to match the new project's file.
    WriteTestFile(dir.File("ParGen.xml"),
                  "<Par_Gen><EtherNetIP_Master_Port>502</EtherNetIP_Master_Port>"
                  "<PROFINET_NAME_STA>station</PROFINET_NAME_STA><BACnet_Type>1</BACnet_Type>"
                  "<Unknown a=\"1\"><Inner/></Unknown><CANopen_BAUDRATE>12</CANopen_BAUDRATE></Par_Gen>");
    TParGen_Data data;
    Load_ParGen_File(dir.File("ParGen.xml"), data);
    Save_ParGen_File(dir.File("ParGen.xml"), data);
    EXPECT_EQ(ReadTestFile(dir.File("ParGen.xml")), ReadTestFile(Golden_Dir + "new_project/ParGen.xml"));
}

// Fields that are not checked (gateway off, network start off) are stored and restored as
// typed, and so are leading zeros and blanks of the checked ones.
TEST(ParGenFile, TextsComeBackAsTyped)
{
    TempDir dir;
    TParGen_Data data;
    // Leading zeros, a blank, a $ and a 0x prefix all pass the check and are kept as text, not
    // rewritten as numbers.
    data.EtherNetIP_Master_IP = {"010", " 1", "$FF", "0x0"};
    // With the gateway off, these are never checked.
    data.EtherNetIP_Master_GAT = {"300", "word", "", "é"};
    // Network start is off, so this delay is not checked either.
    data.CANopen_NetOpe_Delay = "999";
    data.CANopen_SetOpe = true;
    // A read keeps 8; it does not keep 9.
    data.CANopen_Baudrate = 8;
    ASSERT_EQ(Check_And_Save_ParGen(dir.File("ParGen.xml"), data), std::nullopt);
    // Because loading starts from scrambled values, equality shows that every field came back from
    // the file.
    TParGen_Data loaded = Scrambled_Data();
    Load_ParGen_File(dir.File("ParGen.xml"), loaded);
    EXPECT_EQ(loaded, data);
}

// A damaged file keeps every value read whole before the damage; the others, and nothing of
// what the data held before, take their defaults. The message names the file and the damage.
TEST(ParGenFile, DamagedFileKeepsWhatCanBeRead)
{
    TempDir dir;
    // The text ends inside CANopen_Delay: CANopen_IDDev is whole and kept, and the delay is not.
    WriteTestFile(dir.File("ParGen.xml"), "<Par_Gen><CANopen_IDDev>7</CANopen_IDDev><CANopen_Delay>3");
    TParGen_Data data = Scrambled_Data();
    EXPECT_EQ(Load_ParGen_File(dir.File("ParGen.xml"), data),
              "ParGen.xml: the file is damaged (line 1: the file ends too early)");
    TParGen_Data expected;
    expected.CANopen_IDDevice = "7";
    EXPECT_EQ(data, expected);
}

// Anything but a regular file cannot be read at all: the error names it, and every field
// is at its default.
TEST(ParGenFile, UnreadableFileLeavesOnlyDefaultsBehind)
{
    TempDir dir;
    const std::string path = dir.File("ParGen.xml");
    // Each hostile entry is placed at the same path in turn and loaded into fresh scrambled data.
    for (const THostileEntry& entry : Hostile_Entries()) {
        entry.Place(path);
        TParGen_Data data = Scrambled_Data();
        // The load must refuse the entry with the text that Refusal_Text gives for it, and the
        // entry's name labels any failure.
        EXPECT_EQ(Read_Refusal([&] { Load_ParGen_File(path, data); }), Refusal_Text(path, entry))
            << entry.Name;
        EXPECT_EQ(data, TParGen_Data{}) << entry.Name;
    }
}

// One read case: name becomes the test's suffix, xml is the whole file, and expect edits the
// defaults into the result.
struct ParGenReadCase {
    const char* name;
    const char* xml;
    void (*expect)(TParGen_Data&); // turns the defaults into the expected values
};

class ParGenRead : public testing::TestWithParam<ParGenReadCase> {};

TEST_P(ParGenRead, EachFieldFallsBackAlone)
{
    // Built from the defaults, so a case lists only the fields its XML should change.
    TParGen_Data expected;
    GetParam().expect(expected);
    EXPECT_EQ(Load_Text(GetParam().xml), expected);
}

// The cases show the read's rules. An element that is absent, not a direct child of the root, or
// ignored leaves the default. A flag is on only for the exact text 1, not for " 1" or yes. Bit
// rate 8 is kept, while 9, -1 and 1M fall back. Of two CANopen_IDDev elements, the first counts.
// The root's name does not matter, and a declaration or comment before it is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParGenRead,
    testing::Values(
        ParGenReadCase{"EmptyRoot", "<Par_Gen/>", [](TParGen_Data&) {}},
        ParGenReadCase{"MissingElements",
                       "<Par_Gen><EtherNetIP_Master_IP3>7</EtherNetIP_Master_IP3>"
                       "<CANopen_SDO_TimeOut>20</CANopen_SDO_TimeOut></Par_Gen>",
                       [](TParGen_Data& d) {
                           // The octets are numbered from 1 in the file and from 0 in the array,
                           // so IP3 fills index 2.
                           d.EtherNetIP_Master_IP[2] = "7";
                           d.CANopen_SDO_Timeout = "20";
                       }},
        ParGenReadCase{"OnlyTheExactOneIsOn",
                       "<Par_Gen><EtherNetIP_Master_EN_GAT> 1</EtherNetIP_Master_EN_GAT>"
                       "<CANopen_Set_Operational>yes</CANopen_Set_Operational>"
                       "<CANopen_Network_Start>1</CANopen_Network_Start></Par_Gen>",
                       [](TParGen_Data& d) { d.CANopen_NetOpe = true; }},
        ParGenReadCase{"BitRateInTheList", "<Par_Gen><CANopen_BAUDRATE>8</CANopen_BAUDRATE></Par_Gen>",
                       [](TParGen_Data& d) { d.CANopen_Baudrate = 8; }},
        ParGenReadCase{"BitRateBeyondTheList", "<Par_Gen><CANopen_BAUDRATE>9</CANopen_BAUDRATE></Par_Gen>",
                       [](TParGen_Data&) {}},
        ParGenReadCase{"BitRateNegative", "<Par_Gen><CANopen_BAUDRATE>-1</CANopen_BAUDRATE></Par_Gen>",
                       [](TParGen_Data&) {}},
        ParGenReadCase{"BitRateNotANumber", "<Par_Gen><CANopen_BAUDRATE>1M</CANopen_BAUDRATE></Par_Gen>",
                       [](TParGen_Data&) {}},
        ParGenReadCase{"FirstOfTwoCounts",
                       "<Par_Gen><CANopen_IDDev>5</CANopen_IDDev><CANopen_IDDev>6</CANopen_IDDev></Par_Gen>",
                       [](TParGen_Data& d) { d.CANopen_IDDevice = "5"; }},
        ParGenReadCase{"OnlyChildrenOfTheRoot",
                       "<Par_Gen><Group><CANopen_IDDev>5</CANopen_IDDev></Group></Par_Gen>",
                       [](TParGen_Data&) {}},
        ParGenReadCase{"RootOfAnyName", "<Other><CANopen_IDDev>5</CANopen_IDDev></Other>",
                       [](TParGen_Data& d) { d.CANopen_IDDevice = "5"; }},
        ParGenReadCase{
            "RootAfterDeclarationAndComment",
            "<?xml version=\"1.0\"?><!--note--><Par_Gen><CANopen_IDDev>5</CANopen_IDDev></Par_Gen>",
            [](TParGen_Data& d) { d.CANopen_IDDevice = "5"; }},
        ParGenReadCase{"PortIsIgnored",
                       "<Par_Gen><EtherNetIP_Master_Port>502</EtherNetIP_Master_Port></Par_Gen>",
                       [](TParGen_Data&) {}}),
    [](const testing::TestParamInfo<ParGenReadCase>& info) { return std::string(info.param.name); });

// error is the number the check should report first, or nullopt when the data passes.
struct ParGenCheckCase {
    const char* name;
    void (*change)(TParGen_Data&);
    std::optional<int> error;
};

class ParGenCheck : public testing::TestWithParam<ParGenCheckCase> {};

TEST_P(ParGenCheck, FirstFailureIsReportedAndNothingWritten)
{
    TempDir dir;
    TParGen_Data data;
    GetParam().change(data);
    EXPECT_EQ(Check_And_Save_ParGen(dir.File("ParGen.xml"), data), GetParam().error);
    // A check that fails writes nothing; one that passes writes the file.
    EXPECT_EQ(FileExists(dir.File("ParGen.xml")), !GetParam().error.has_value());
}

// The numbers run one per octet: IP octets 1 and 4 give 450 and 453, mask octets 1 and 3 give 454
// and 456, and gateway octets 2 and 4 give 459 and 461. A mask passes when its ones run unbroken
// from the top: 255.255.0xE0.0 is 8 + 8 + 3 = 19 ones followed by zeros. Node ids 0 and 128 fail,
// while 127 passes, and 4294967296 fails with 767 just as 100001 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParGenCheck,
    testing::Values(
        ParGenCheckCase{"Defaults", [](TParGen_Data&) {}, std::nullopt},
        ParGenCheckCase{"IP1", [](TParGen_Data& d) { d.EtherNetIP_Master_IP[0] = "256"; }, 450},
        ParGenCheckCase{"IP4Empty", [](TParGen_Data& d) { d.EtherNetIP_Master_IP[3] = ""; }, 453},
        ParGenCheckCase{"SM1Negative", [](TParGen_Data& d) { d.EtherNetIP_Master_SM[0] = "-1"; }, 454},
        ParGenCheckCase{"SM3Trailing", [](TParGen_Data& d) { d.EtherNetIP_Master_SM[2] = "25 "; }, 456},
        ParGenCheckCase{"MaskWithAGap",
                        [](TParGen_Data& d) { d.EtherNetIP_Master_SM = {"255", "0", "255", "0"}; },
                        Txt_Mask_Not_Contiguous},
        ParGenCheckCase{"MaskEndingInAOne",
                        [](TParGen_Data& d) { d.EtherNetIP_Master_SM = {"255", "255", "255", "1"}; },
                        Txt_Mask_Not_Contiguous},
        ParGenCheckCase{"MaskOfNineteenBits",
                        [](TParGen_Data& d) { d.EtherNetIP_Master_SM = {"255", "255", "0xE0", "0"}; },
                        std::nullopt},
        ParGenCheckCase{"MaskOfAllBits",
                        [](TParGen_Data& d) { d.EtherNetIP_Master_SM = {"255", "255", "255", "255"}; },
                        std::nullopt},
        ParGenCheckCase{"NumberRule",
                        [](TParGen_Data& d) {
                            // A leading blank, a $ or 0x prefix and a plus sign are all accepted,
                            // and 100000 is the largest time-out that passes.
                            d.EtherNetIP_Master_IP = {" 10", "$FF", "0x1", "+4"};
                            d.CANopen_SDO_Timeout = "100000";
                        },
                        std::nullopt},
        ParGenCheckCase{"GatewayOffIsNotChecked",
                        [](TParGen_Data& d) {
                            // With the gateway off, even a word, an empty text and a negative
                            // number pass.
                            d.EtherNetIP_Master_GAT = {"300", "word", "", "-5"};
                        },
                        std::nullopt},
        ParGenCheckCase{"GatewayOn2",
                        [](TParGen_Data& d) {
                            d.EtherNetIP_Master_EN_GAT = true;
                            d.EtherNetIP_Master_GAT[1] = "word";
                        },
                        459},
        ParGenCheckCase{"GatewayOn4",
                        [](TParGen_Data& d) {
                            d.EtherNetIP_Master_EN_GAT = true;
                            d.EtherNetIP_Master_GAT[3] = "300";
                        },
                        461},
        ParGenCheckCase{"NodeIdZero", [](TParGen_Data& d) { d.CANopen_IDDevice = "0"; }, 765},
        ParGenCheckCase{"NodeId128", [](TParGen_Data& d) { d.CANopen_IDDevice = "128"; }, 765},
        ParGenCheckCase{"NodeId127", [](TParGen_Data& d) { d.CANopen_IDDevice = "127"; }, std::nullopt},
        ParGenCheckCase{"DelayOffIsNotChecked", [](TParGen_Data& d) { d.CANopen_NetOpe_Delay = "999"; },
                        std::nullopt},
        ParGenCheckCase{"DelayOn",
                        [](TParGen_Data& d) {
                            // With network start on, the delay is checked, and 256 fails.
                            d.CANopen_NetOpe = true;
                            d.CANopen_NetOpe_Delay = "256";
                        },
                        766},
        ParGenCheckCase{"TimeOut", [](TParGen_Data& d) { d.CANopen_SDO_Timeout = "100001"; }, 767},
        ParGenCheckCase{"TimeOutBeyond32Bits", [](TParGen_Data& d) { d.CANopen_SDO_Timeout = "4294967296"; },
                        767},
        ParGenCheckCase{"FirstFailureWins",
                        [](TParGen_Data& d) {
                            // Three fields fail, and the IP octet is the one reported, so the
                            // check looks at it before the CANopen fields.
                            d.CANopen_IDDevice = "0";
                            d.CANopen_SDO_Timeout = "";
                            d.EtherNetIP_Master_IP[0] = "x";
                        },
                        450}),
    [](const testing::TestParamInfo<ParGenCheckCase>& info) { return std::string(info.param.name); });
