#include <gtest/gtest.h>

#include <cstdio>

#include "editors/ethernetip/ScanListHarness.h"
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

} // namespace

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
