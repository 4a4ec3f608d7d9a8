#include <gtest/gtest.h>

#include <cstdio>

#include "support/ScanListHarness.h"
#include "editors/frame/RuleFileContent.h"
#include "editors/frame/RuleWindowGoldens.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Input.h"

// Every rule window on a file whose first row holds two zero bytes: it says which row could
// not be read, shows every other row, and OK never writes the file with fewer rows than the
// grid shows; once the user has dealt with the empty row, OK replaces the file and the damaged
// one is kept beside it.
namespace {
using Shown = std::vector<std::vector<std::string>>;

template <class THarness> Shown Rows_Shown(THarness& h, const std::string& Xml)
{
    if (Xml.empty())
        std::remove(h.File.c_str());
    else
        WriteTestFile(h.File, Xml);
    Shown rows;
    h.Show([&](auto& w) {
        for (TExtColumnGrid* grid : w.Grids)
            for (int r = 1; r <= 3; ++r)
                rows.push_back(All_Cells(*grid, r));
    });
    return rows;
}

void Click_Button(TControl& Button) { SendClick(&Button, 5, 5); }

template <class THarness> void Expect_Damaged_First_Row_Costs_That_Row(THarness& h, const std::string& Golden)
{
    SCOPED_TRACE(Golden);
    const std::string golden = ReadTestFile(std::string(TEST_DATA_DIR) + "/" + Golden);
    // The first row twice, the copy damaged in its first value.
    const size_t first = golden.find("<row");
    const size_t firstEnd = golden.find("/>", first) + 2;
    std::string damaged = golden;
    damaged.insert(first, golden.substr(first, firstEnd - first));
    const size_t value = damaged.find('"', first) + 1;
    damaged.replace(value, 2, std::string(2, '\0'));

    const Shown empty = Rows_Shown(h, "");
    Shown expected = Rows_Shown(h, golden);
    expected.insert(expected.begin(), empty.front());
    expected.erase(expected.begin() + 3);
    const size_t before = h.Messages().size();
    EXPECT_EQ(Rows_Shown(h, damaged), expected);

    // The section around the first row names it where the window has more than one table.
    const size_t section = golden.rfind('<', first - 1);
    const std::string table = golden.substr(section + 1, first - section - 2);
    const auto messages = h.dialogs.TextsSince(before);
    ASSERT_EQ(messages.size(), 1u);
    const std::string unread = h.window->Grids.size() > 1 ? table + " 1" : "1";
    EXPECT_NE(messages[0].find(": the file is damaged ("), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(Lang_Table[Txt_Rule_Rows_Not_Read] + " " + unread + ". "), std::string::npos)
        << messages[0];
    const std::string fileName = h.File.substr(h.File.rfind('/') + 1);
    EXPECT_TRUE(messages[0].ends_with(Lang_Table[Txt_Damaged_Rule_File_Kept] + " " + fileName + ".damaged"))
        << messages[0];

    // OK on the empty row is refused: the file would end there. Delete Row, then OK.
    const TModalResult result = h.Show([&](auto& w) {
        Click_Button(*w.Btn_OK);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(ReadTestFile(h.File), damaged);
        EXPECT_FALSE(PathExists(h.File + ".damaged"));
        Click_Button(*w.Btn_DelRow);
        Click_Button(*w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(ReadTestFile(h.File), golden);
    EXPECT_EQ(ReadTestFile(h.File + ".damaged"), damaged);
}

std::string Golden_Text(const std::string& Golden)
{
    return ReadTestFile(std::string(TEST_DATA_DIR) + "/" + Golden);
}

// The window on Damaged, a form of the golden file that the window must read as damaged:
// it shows the golden file's rows, says why in one message (Said is part of it) and names the
// copy it keeps; OK writes the golden file and keeps Damaged beside it.
template <class THarness>
void Expect_Golden_Rows_And_Copy(THarness& h, const std::string& Golden, const std::string& Damaged,
                                 const std::string& Said)
{
    SCOPED_TRACE(Said);
    const std::string golden = Golden_Text(Golden);
    const Shown expected = Rows_Shown(h, golden);
    const std::string copy = Damaged_Copy_Path(h.File);
    const size_t before = h.Messages().size();
    EXPECT_EQ(Rows_Shown(h, Damaged), expected);
    const auto messages = h.dialogs.TextsSince(before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(Said), std::string::npos) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(Lang_Table[Txt_Damaged_Rule_File_Kept] + " " +
                                      copy.substr(copy.rfind('/') + 1)))
        << messages[0];

    const TModalResult result = h.Show([](auto& w) { Click_Button(*w.Btn_OK); });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(ReadTestFile(h.File), golden);
    EXPECT_EQ(ReadTestFile(copy), Damaged);
}

// The first row written once more in a comment before it, and the file cut off before the
// root's end tag: the commented row stays a comment.
template <class THarness> void Expect_Commented_Row_Stays_Out(THarness& h, const std::string& Golden)
{
    SCOPED_TRACE(Golden);
    const std::string golden = Golden_Text(Golden);
    const std::string root = golden.substr(1, golden.find_first_of(" >", 1) - 1);
    const size_t first = golden.find("<row");
    std::string damaged = golden.substr(0, golden.rfind("</" + root));
    damaged.insert(first, "<!-- " + golden.substr(first, golden.find('>', first) + 1 - first) + " -->");
    Expect_Golden_Rows_And_Copy(h, Golden, damaged, ": the file is damaged (");
}

// The element around the first row (the root where the rows have no section) closed and
// opened again before the first row, and before the second where it holds one more: the file
// holds it twice, and each row is read where it stands.
template <class THarness> void Expect_Repeated_Section_Read_Whole(THarness& h, const std::string& Golden)
{
    SCOPED_TRACE(Golden);
    const std::string golden = Golden_Text(Golden);
    const size_t first = golden.find("<row");
    const size_t open = golden.rfind('<', first - 1);
    const std::string name = golden.substr(open + 1, first - open - 2);
    const std::string again = "</" + name + "><" + name + ">";
    std::vector<size_t> splits{first};
    if (const size_t second = golden.find("<row", first + 1); second < golden.find("</" + name, first))
        splits.push_back(second);
    for (const size_t split : splits) {
        std::string twice = golden;
        twice.insert(split, again);
        Expect_Golden_Rows_And_Copy(h, Golden, twice, "(" + name + " comes 2 times)");
    }
}

// Every cell of every row of every grid, as the window shows the file at the path.
template <class THarness> Shown Every_Row_Shown(THarness& h)
{
    Shown rows;
    h.Show([&](auto& w) {
        for (TExtColumnGrid* grid : w.Grids)
            for (int r = 1; r < grid->RowCount(); ++r)
                rows.push_back(All_Cells(*grid, r));
    });
    return rows;
}

// The first row written again until its table holds more rows than any window's grid: the
// window shows what its grid holds and says that OK leaves the others out; OK keeps the file
// as it was beside the one it writes, which shows the same rows and is whole.
template <class THarness> void Expect_Rows_Past_The_Grid_Kept_In_Copy(THarness& h, const std::string& Golden)
{
    SCOPED_TRACE(Golden);
    const std::string golden = Golden_Text(Golden);
    const size_t first = golden.find("<row");
    const size_t tagEnd = golden.find('>', first) + 1;
    const size_t rowEnd = golden[tagEnd - 2] == '/' ? tagEnd : golden.find("</row>", first) + 6;
    // A description must differ from row to row where the window has one.
    const std::string row = golden.substr(first, rowEnd - first);
    const size_t description = row.find(" Description=\"");
    std::string rows;
    for (int copy = 1; copy <= 2100; ++copy)
        rows += description == std::string::npos
                    ? row
                    : row.substr(0, description + 14) + "d" + std::to_string(copy) + row.substr(row.find('"', description + 14));
    std::string damaged = golden;
    damaged.insert(rowEnd, rows);
    WriteTestFile(h.File, damaged);
    const std::string copy = Damaged_Copy_Path(h.File);
    size_t before = h.Messages().size();
    const Shown shown = Every_Row_Shown(h);
    auto messages = h.dialogs.TextsSince(before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(Lang_Table[Txt_Rule_Rows_Left_Out]), std::string::npos) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(Lang_Table[Txt_Damaged_Rule_File_Kept] + " " +
                                      copy.substr(copy.rfind('/') + 1)))
        << messages[0];

    // A window whose own rules refuse so many rows (the BACnet objects of both grids together)
    // leaves the file as it was.
    if (h.Show([](auto& w) { Click_Button(*w.Btn_OK); }) != mrOk) {
        EXPECT_TRUE(ReadTestFile(h.File) == damaged);
        return;
    }
    EXPECT_TRUE(ReadTestFile(copy) == damaged) << "the kept copy differs from the damaged file";
    before = h.Messages().size();
    EXPECT_TRUE(Every_Row_Shown(h) == shown) << "the file OK wrote shows other rows";
    EXPECT_EQ(h.dialogs.TextsSince(before), std::vector<std::string>{});
}
} // namespace

TEST(DamagedRuleFile, ACommentedOutRowStaysOutInEveryRuleWindow)
{
    For_Each_Rule_Window_Golden(
        [](auto& h, const std::string& Golden) { Expect_Commented_Row_Stays_Out(h, Golden); });
    TScanListHarness h;
    Expect_Commented_Row_Stays_Out(h, "ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml");
}

// Whole as the parser reads it, yet the rows of a section that comes twice were lost at OK.
TEST(DamagedRuleFile, ASectionThatComesTwiceLosesNoRowInEveryRuleWindow)
{
    For_Each_Rule_Window_Golden(
        [](auto& h, const std::string& Golden) { Expect_Repeated_Section_Read_Whole(h, Golden); });
    TScanListHarness h;
    Expect_Repeated_Section_Read_Whole(h,
                                       "ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml");
}

TEST(DamagedRuleFile, EveryRuleWindowShowsTheRowsAfterADamagedFirstRow)
{
    For_Each_Rule_Window_Golden(
        [](auto& h, const std::string& Golden) { Expect_Damaged_First_Row_Costs_That_Row(h, Golden); });
}

TEST(DamagedRuleFile, TheScanListShowsTheTargetsAfterADamagedFirstRow)
{
    TScanListHarness h;
    Expect_Damaged_First_Row_Costs_That_Row(
        h, "ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml");
}

// Rows past a window's grid were deleted by OK, with no copy kept.
TEST(DamagedRuleFile, RowsPastTheGridAreKeptInTheCopyInEveryRuleWindow)
{
    For_Each_Rule_Window_Golden(
        [](auto& h, const std::string& Golden) { Expect_Rows_Past_The_Grid_Kept_In_Copy(h, Golden); });
    TScanListHarness h;
    Expect_Rows_Past_The_Grid_Kept_In_Copy(h, "ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml");
}
