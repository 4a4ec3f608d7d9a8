/*
 * Tests how the CANopen EDS generator reads its two rule files into the shared tables
 * EDS_RPDO_Table, EDS_TPDO_Table and SDO_Indexes. The PDO file has receive and transmit sections;
 * the SDO server file has read and write sections. The string helpers compose rule files row by
 * row, and Generate_From writes both files, runs Create_EDS_File and checks the output. Cases
 * cover lenient parsing of PDO values, the 30-PDO and 500-row caps with the notes that report
 * dropped rows, and merging of repeated index and sub-index pairs. They also cover rows that stop
 * generation with a message naming the section and row, leaving the previous output untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EdsProject.h"
#include "artefacts/descriptions/UEds.h"
#include "artefacts/descriptions/UEdsRules.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "support/EdsChecker.h"
#include "support/HostileFiles.h"
#include "workspace/ULanguage.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
std::string Pdo_Row(const std::string& cobId, const std::string& dimension)
{
    return "<row COB-ID=\"" + cobId + "\" Dimension=\"" + dimension + "\"/>";
}

std::string Pdo_File(const std::string& receiveRows, const std::string& transmitRows)
{
    return "<PDO_CANopen><Receive_PDO>" + receiveRows + "</Receive_PDO><Transmit_PDO>" + transmitRows +
           "</Transmit_PDO></PDO_CANopen><!--SW_VERSION = 1.002-->";
}

std::string Sdo_Row(const std::string& index, const std::string& sub, const std::string& nbyte)
{
    return "<row Index=\"" + index + "\" SubIndex=\"" + sub + "\" NByte=\"" + nbyte + "\"/>";
}

std::string Sdo_File(const std::string& readRows, const std::string& writeRows)
{
    return "<SDO_Server_CANopen><SDO_Read>" + readRows + "</SDO_Read><SDO_Write>" + writeRows +
           "</SDO_Write></SDO_Server_CANopen><!--SW_VERSION = 1.002-->";
}

// Concatenates row(i) for i from 0 to count-1; a count of 0 gives an empty section.
std::string Rows(int count, const std::function<std::string(int)>& row)
{
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += row(i);
    return rows;
}

class EdsRules : public EdsProject {
protected:
    void Generate_From(const std::string& pdo, const std::string& sdo)
    {
        WriteTestFile(File_PDO_CANopen, pdo);
        WriteTestFile(File_SDO_Server_CANopen, sdo);
        Create_EDS_File(output);
        // Every generation that succeeds here is also checked with Expect_Clean_CANopen_EDS.
        Expect_Clean_CANopen_EDS(output);
    }
};

TEST_F(EdsRules, PdoValuesReadLeniently)
{
    // COB-ID and Dimension as typed, missing, no number, or a size no PDO has.
    WriteTestFile(File_PDO_CANopen,
                  Pdo_File(Pdo_Row("0x201", "2") + Pdo_Row("$1FF", "") + Pdo_Row("385", "x") + "<row/>" +
                               Pdo_Row(" 0x7FF", "0") + Pdo_Row("-", "9") + Pdo_Row("1", "2000000000"),
                           Pdo_Row("0x181", " 8")));
    TRuleFileNotes pdoNotes;
    Read_PDO_Rules(pdoNotes);
    // A COB-ID may be written with 0x, with $ or in decimal, and may have a leading space; a
    // missing attribute or "-" reads as 0.
    const uint32_t cobIds[] = {0x201, 0x1FF, 385, 0, 0x7FF, 0, 1};
    // A Dimension that is empty, no number, absent, 0, 9 or 2000000000 reads as 8, while 2 is
    // kept.
    const int32_t dimensions[] = {2, 8, 8, 8, 8, 8, 8};
    ASSERT_EQ(EDS_RPDO_Count, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(EDS_RPDO_Table[i].COB_ID, cobIds[i]) << i;
        EXPECT_EQ(EDS_RPDO_Table[i].Dimension, dimensions[i]) << i;
    }
    ASSERT_EQ(EDS_TPDO_Count, 1);
    EXPECT_EQ(EDS_TPDO_Table[0].Dimension, 8);
}

TEST_F(EdsRules, RowsPastThirtyAreLeftOut)
{
    // Row i has COB-ID 0x200+i written in decimal and a size cycling from 1 to 8, so row 9 has
    // COB-ID 521 and size 2.
    const auto row = [](int i) { return Pdo_Row(IntToStr(0x200 + i), IntToStr(i % 8 + 1)); };
    Generate_From(Pdo_File(Rows(30, row), Rows(30, row)), Sdo_File("", ""));
    const std::string thirty = ReadTestFile(output);

    Generate_From(Pdo_File(Rows(45, row), Rows(31, row)), Sdo_File("", ""));
    EXPECT_EQ(EDS_RPDO_Count, 30);
    EXPECT_EQ(EDS_TPDO_Count, 30);
    // Rows past the thirtieth leave no trace: the output matches the 30-row file byte for byte.
    EXPECT_EQ(ReadTestFile(output), thirty);
}

TEST_F(EdsRules, RootIsTheFirstElementAndOnlyElementsAreRows)
{
    // The declaration and comments before the root, and comments or text inside a section, are
    // skipped; only element children count as rows.
    Generate_From("<?xml version=\"1.0\"?><!-- edited by hand -->" +
                      Pdo_File("<!-- spare -->" + Pdo_Row("0x201", "1"), "text" + Pdo_Row("0x181", "1")),
                  "<!-- edited by hand -->" + Sdo_File("<!-- spare -->" + Sdo_Row("0x2000", "1", "1"), ""));
    EXPECT_EQ(EDS_RPDO_Count, 1);
    EXPECT_EQ(EDS_TPDO_Count, 1);
    ASSERT_EQ(SDO_Indexes.size(), 1u);
    EXPECT_EQ(SDO_Indexes[0].Sub_Indexs.size(), 1u);
}

TEST_F(EdsRules, MissingFilesAndSectionsGiveNoObjects)
{
    // With no rule files written, generation still succeeds and the tables stay empty.
    Create_EDS_File(output);
    Expect_Clean_CANopen_EDS(output);
    EXPECT_EQ(EDS_RPDO_Count, 0);
    EXPECT_TRUE(SDO_Indexes.empty());

    // An empty root and a section with no rows also give no objects.
    Generate_From("<PDO_CANopen/>", "<SDO_Server_CANopen><SDO_Write/></SDO_Server_CANopen>");
    EXPECT_EQ(EDS_RPDO_Count + EDS_TPDO_Count, 0);
    EXPECT_TRUE(SDO_Indexes.empty());
}

TEST_F(EdsRules, FindSdoIndexSearchesTheWholeNumber)
{
    WriteTestFile(File_SDO_Server_CANopen, Sdo_File(Sdo_Row("0x2100", "1", "1") + Sdo_Row("0x2000", "1", "1"),
                                                    Sdo_Row("0x5FFF", "0", "4")));
    SDO_Indexes.clear();
    TRuleFileNotes sdoNotes;
    Read_SDO_Server_Rules(sdoNotes);
    // Positions follow first appearance, with read rows before write rows.
    EXPECT_EQ(Find_SDO_Index(0x2100), 0);
    EXPECT_EQ(Find_SDO_Index(0x2000), 1);
    EXPECT_EQ(Find_SDO_Index(0x5FFF), 2);
    EXPECT_EQ(Find_SDO_Index(0x2001), -1);
    // 0x12000 is not found even though its low 16 bits equal 0x2000.
    EXPECT_EQ(Find_SDO_Index(0x12000), -1);
}

TEST_F(EdsRules, ReadsTwentyThousandRowsWithoutRescanning)
{
    // Finding each row by its index in the child list, and each object index by a scan of
    // the objects read so far, made this take seconds.
    // Every index from 0x2000 to 0x5FFF at sub-index 1, then the first ones again at sub-index 2.
    const auto sdoRow = [](int i) {
        // Row i has index 0x2000 + i mod 0x4000 and sub-index 1 + i div 0x4000, so row i = 16384
        // is 0x2000 sub-index 2.
        return Sdo_Row(IntToStr(0x2000 + i % 0x4000), IntToStr(1 + i / 0x4000), "1");
    };
    WriteTestFile(File_SDO_Server_CANopen, Sdo_File(Rows(20000, sdoRow), Rows(20000, sdoRow)));
    WriteTestFile(File_PDO_CANopen,
                  Pdo_File(Rows(20000, [](int i) { return Pdo_Row(IntToStr(i), "1"); }), ""));
    SDO_Indexes.clear();
    TRuleFileNotes sdoNotes;
    Read_SDO_Server_Rules(sdoNotes);
    TRuleFileNotes pdoNotes;
    Read_PDO_Rules(pdoNotes);
    // The window shows 500 rows of each table and 30 PDOs, and so does the EDS.
    ASSERT_EQ(SDO_Indexes.size(), 500u);
    // Only rows 1 to 500 of each table are read, giving indexes 0x2000 to 0x21F3.
    EXPECT_EQ(SDO_Indexes[499].Index, 0x2000 + 499);
    // The sub-index 2 rows start at i = 16384, far past the cap, so each kept index has only
    // sub-index 1.
    ASSERT_EQ(SDO_Indexes[499].Sub_Indexs.size(), 1u);
    EXPECT_FALSE(SDO_Indexes[499].Sub_Indexs[0].Readonly); // its write row came last
    EXPECT_EQ(Find_SDO_Index(0x2000 + 500), -1);
    EXPECT_EQ(EDS_RPDO_Count, 30);
    EXPECT_EQ(EDS_RPDO_Table[29].COB_ID, 29u);
    // Dropped rows are reported in one note per file, which lists each section's dropped range
    // counted from 1.
    ASSERT_EQ(sdoNotes.size(), 1u);
    EXPECT_NE(sdoNotes[0].find("SDO_Read 501 to 20000; SDO_Write 501 to 20000"), std::string::npos) << sdoNotes[0];
    ASSERT_EQ(pdoNotes.size(), 1u);
    EXPECT_NE(pdoNotes[0].find("Receive_PDO 31 to 20000"), std::string::npos) << pdoNotes[0];
}

TEST_F(EdsRules, RepeatedPairIsWrittenOnceFromItsFirstRow)
{
    // Index 0x3000 sub 1: twice read, then written with the same size; sub 2: written twice.
    Generate_From(Pdo_File("", ""), Sdo_File(Sdo_Row("0x3000", "1", "2") + Sdo_Row("0x3000", "1", "2"),
                                             Sdo_Row("0x3000", "2", "1") + Sdo_Row("12288", "0x01", "2") +
                                                 Sdo_Row("0x3000", "2", "1")));
    ASSERT_EQ(SDO_Indexes.size(), 1u);
    const std::vector<SDO_Sub_Type>& subs = SDO_Indexes[0].Sub_Indexs;
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].Sub, 1);
    // The pair keeps the size of its first row, and the later write row makes it read-write.
    EXPECT_EQ(subs[0].Quantity, 2);
    EXPECT_FALSE(subs[0].Readonly);
    EXPECT_EQ(subs[1].Sub, 2);
    EXPECT_EQ(subs[1].Quantity, 1);

    const std::string written = ReadTestFile(output);
    // The index section gives SubNumber 3 for its two sub-indexes.
    EXPECT_THAT(written, HasSubstr("[3000]\r\nSubNumber=3\r\n"));
    // The two-byte entry is written with limits 0x0000 to 0xFFFF and access rw, matching Readonly
    // false above.
    EXPECT_THAT(written, HasSubstr("[3000sub1]\r\nParameterName=Application Variable\r\nObjectType=0x7\r\n"
                                   "DataType=0x0006\r\nLowLimit=0x0000\r\nHighLimit=0xFFFF\r\n"
                                   "DefaultValue=0x0000\r\nAccessType=rw\r\n"));
}

TEST_F(EdsRules, EachGenerationStartsAfresh)
{
    Generate_From(Pdo_File(Pdo_Row("0x201", "1"), ""), Sdo_File(Sdo_Row("0x2000", "1", "1"), ""));
    const std::string first = ReadTestFile(output);
    Create_EDS_File(output);
    // The second run rereads the unchanged rule files and rebuilds the tables, so the output
    // repeats and SDO_Indexes holds one index rather than two.
    EXPECT_EQ(ReadTestFile(output), first);
    EXPECT_EQ(SDO_Indexes.size(), 1u);
}

// An entry has one size: the first row of an index and sub-index, the read table before the
// write table, gives it, and the first row in either table that moves another number of bytes
// stops the generation, named by its section and row.
TEST_F(EdsRules, AnEntryWithTwoSizesIsRefusedAtItsFirstRowOfAnotherSize)
{
    // text is the Lang_Table entry that opens the expected message; section and row name the
    // faulty row, counted from 1.
    struct Case {
        std::string reads, writes;
        int text;
        const char* section;
        int row;
    };
    // In the first case, 8192 is 0x2000 and "0x01" is sub-index 1, so write row 3 gives 2 bytes to
    // a pair that write row 1 gave 1 byte. In the third case, the read row gave 0x2000 sub-index 1
    // four bytes, so write row 2 with 2 bytes is refused.
    const Case cases[] = {
        {"", Sdo_Row("0x2000", "1", "1") + Sdo_Row("0x2001", "1", "2") + Sdo_Row("8192", "0x01", "2"), 2294,
         "SDO_Write", 3},
        // The write row matches the first read row: the second read row is the one at fault.
        {Sdo_Row("0x2000", "1", "1") + Sdo_Row("0x2000", "1", "2"), Sdo_Row("0x2000", "1", "1"), 2293,
         "SDO_Read", 2},
        {Sdo_Row("0x2000", "1", "4"), Sdo_Row("0x2001", "0", "1") + Sdo_Row("8192", "1", "2"), 2294,
         "SDO_Write", 2},
    };
    for (const Case& c : cases) {
        // Seeding the output with "old" shows that a refused generation leaves the previous file
        // as it was.
        WriteTestFile(output, "old");
        WriteTestFile(File_SDO_Server_CANopen, Sdo_File(c.reads, c.writes));
        // The message is the Lang_Table text followed by the file path, section and row; here
        // conflicts found in the read table use entry 2293 and those in the write table use 2294.
        EXPECT_EQ(Read_Refusal([&] { Create_EDS_File(output); }),
                  Lang_Table[c.text] + " in \"" + File_SDO_Server_CANopen + "\", section \"" + c.section +
                      "\", row " + std::to_string(c.row))
            << c.section << " " << c.row;
        EXPECT_EQ(ReadTestFile(output), "old");
    }
}

struct BadSdoRow {
    const char* name;
    std::string row;
};

// Lets gtest print a case by its name in failure output.
std::ostream& operator<<(std::ostream& out, const BadSdoRow& c) { return out << c.name; }

class EdsBadSdoRow : public EdsRules, public ::testing::WithParamInterface<BadSdoRow> {};

// A value that is no number, an index or sub-index that would land in another object's
// section, or the reserved sub-index 255, which no tool reads as an entry, stops the
// generation before anything is written.
TEST_P(EdsBadSdoRow, RaisesAndLeavesTheOldFile)
{
    WriteTestFile(output, "old");
    WriteTestFile(File_PDO_CANopen, Pdo_File(Pdo_Row("0x201", "1"), ""));
    // The read row is valid, so the bad row is always row 1 of SDO_Write.
    WriteTestFile(File_SDO_Server_CANopen, Sdo_File(Sdo_Row("0x2000", "1", "1"), GetParam().row));
    EXPECT_THAT(Read_Refusal([&] { Create_EDS_File(output); }),
                testing::EndsWith(" in \"" + File_SDO_Server_CANopen + "\", section \"SDO_Write\", row 1"));
    EXPECT_EQ(ReadTestFile(output), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdsBadSdoRow,
    ::testing::Values(BadSdoRow{"IndexNoNumber", Sdo_Row("abc", "1", "1")},
                      BadSdoRow{"IndexEmpty", Sdo_Row("", "1", "1")},
                      BadSdoRow{"IndexTooLarge", Sdo_Row("0x12000", "1", "1")},
                      BadSdoRow{"IndexBelowTheApplicationArea", Sdo_Row("0x1FFF", "1", "1")},
                      BadSdoRow{"IndexAboveTheApplicationArea", Sdo_Row("0x6000", "1", "1")},
                      BadSdoRow{"NByteNoSize", Sdo_Row("0x2000", "2", "3")},
                      BadSdoRow{"IndexNegative", Sdo_Row("-1", "1", "1")},
                      BadSdoRow{"SubIndexTooLarge", Sdo_Row("0x2000", "256", "1")},
                      BadSdoRow{"SubIndexReserved", Sdo_Row("0x2000", "0xFF", "1")},
                      BadSdoRow{"NByteMissing", "<row Index=\"0x2000\" SubIndex=\"2\"/>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged file is read as its window shows it and noted in the window's words; one too
// large to be a rule file is refused, naming it, before anything is written.
TEST_F(EdsRules, DamagedFilesAreNotedAndTooLargeOnesRefusedBeforeWriting)
{
    WriteTestFile(output, "old");
    WriteTestFile(File_PDO_CANopen, "<PDO_CANopen><Receive_PDO>");
    // A damaged file does not stop generation; it comes back as a note that starts with the file's
    // name.
    TRuleFileNotes notes = Create_EDS_File(output);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("PDO_CANopen.xml: the file is damaged", 0), 0u) << notes[0];
    WriteTestFile(File_PDO_CANopen, Pdo_File("", ""));
    WriteTestFile(File_SDO_Server_CANopen, "<SDO_Server_CANopen><SDO_Read><row Index=\"1\"</SDO_Read>");
    notes = Create_EDS_File(output);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("SDO_Server_CANopen.xml: the file is damaged", 0), 0u) << notes[0];

    WriteTestFile(output, "old");
    // Padding with Rule_File_Max_Bytes spaces makes the file larger than the limit by the length
    // of its XML.
    WriteTestFile(File_SDO_Server_CANopen, Sdo_File("", "") + std::string(Rule_File_Max_Bytes, ' '));
    // The size check runs before writing, so the output still holds "old".
    EXPECT_THAT(Read_Refusal([&] { Create_EDS_File(output); }), testing::StartsWith("SDO_Server_CANopen.xml: "));
    EXPECT_EQ(ReadTestFile(output), "old");

    WriteTestFile(File_SDO_Server_CANopen, Sdo_File("", ""));
    // An output path in a folder that does not exist raises EFCreateError.
    EXPECT_THROW(Create_EDS_File(dir.File("missing/out.eds")), EFCreateError);
}
TEST_F(EdsRules, TheFormsWithoutNotesReadTheRules)
{
    WriteTestFile(File_PDO_CANopen, Pdo_File(Pdo_Row("0x201", "2"), Pdo_Row("0x181", "4") + Pdo_Row("0x182", "1")));
    WriteTestFile(File_SDO_Server_CANopen, Sdo_File(Sdo_Row("0x2100", "1", "1"), Sdo_Row("0x2200", "0", "4")));
    SDO_Indexes.clear();
    // The overloads without arguments fill the same tables as the ones that collect notes.
    Read_PDO_Rules();
    Read_SDO_Server_Rules();
    ASSERT_EQ(EDS_RPDO_Count, 1);
    EXPECT_EQ(EDS_RPDO_Table[0].COB_ID, 0x201u);
    EXPECT_EQ(EDS_RPDO_Table[0].Dimension, 2);
    ASSERT_EQ(EDS_TPDO_Count, 2);
    EXPECT_EQ(EDS_TPDO_Table[1].COB_ID, 0x182u);
    ASSERT_EQ(SDO_Indexes.size(), 2u);
    EXPECT_EQ(SDO_Indexes[0].Index, 0x2100);
    EXPECT_EQ(SDO_Indexes[1].Index, 0x2200);
}

} // namespace
