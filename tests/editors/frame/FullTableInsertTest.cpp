#include <gtest/gtest.h>

#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "editors/ethernetip/UEtherNetIP_Master_Access.h"
#include "editors/frame/GridRowHelpers.h"
#include "support/RuleWindowHarness.h"
#include "support/ScanListHarness.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Input.h"
#include "workspace/UComon.h"

// Insert Row on a table whose last row holds a rule would push that rule out of the table:
// every rule window refuses it with a message naming how many rows the table holds, and the
// rules and the file stay as they were. A table with a free last row takes the new row.
namespace {

using Rule_Of = std::vector<std::string> (*)(int Number);

std::vector<std::string> Target(int Number)
{
    return Target_With({{Col_IP_Address, "10.0.0." + std::to_string(Number)}});
}

std::vector<std::string> Sdo(int Number)
{
    return {std::to_string(0x2000 + Number), "1", "1", std::to_string(Number), "", "", "", "m"};
}

std::vector<std::string> Transmit_Pdo(int Number)
{
    return {std::to_string(0x180 + Number), "1", "0", "", "", "", "", "", "", "", "100", "N", "m"};
}

// The table of the window filled with Count rules and saved; then Insert Row clicked on row 2.
template <class TWindow>
void Expect_Insert(std::string& FilePath, const char* FileName, int Table, int Key, Rule_Of Rule, int Count)
{
    SCOPED_TRACE(FileName);
    TRuleWindowHarness<TWindow> h{FilePath, FileName};
    int rules = 0;
    TModalResult saved = mrNone;
    h.Ok_Messages(
        [&](TWindow& w) {
            rules = w.Grids[Table]->RowCount() - 1;
            for (int r = 1; r <= Count; ++r)
                Fill_Row(*w.Grids[Table], r, Rule(r));
        },
        &saved);
    ASSERT_EQ(saved, mrOk);
    const std::string file = ReadTestFile(h.File);
    const bool full = Count == rules;
    const size_t before = h.Messages().size();
    h.Show([&](TWindow& w) {
        if (w.PageControl1) w.PageControl1->SetActivePageIndex(Table);
        TExtColumnGrid& grid = *w.Grids[Table];
        Click_Cell(grid, 2, 2);
        SendClick(w.Btn_InsRow, 5, 5);
        for (int r = 1; r <= Count; ++r) {
            const int now = full || r < 2 ? r : r + 1;
            EXPECT_EQ(Row_Cells(grid, now), Rule(r)) << "rule " << r;
        }
        if (!full) {
            EXPECT_TRUE(Trim(grid.Cells(Key, 2)).empty());
        }
        w.Btn_Cancel->Click();
    });
    EXPECT_EQ(h.dialogs.TextsSince(before),
              full ? std::vector<std::string>{Format(Lang_Table[Txt_Table_Full], {rules})}
                   : std::vector<std::string>{});
    EXPECT_EQ(ReadTestFile(h.File), file);
}

TEST(FullTableInsert, IsRefusedWithTheNumberOfRowsTheTableHolds)
{
    for (const int count : {Scan_List_Targets, Scan_List_Targets - 1})
        Expect_Insert<TFEtherNetIP_Master_Access>(File_EtherNetIP_Master_Rules, "EtherNetIP_Master_Rules.xml", 0,
                                                  Col_IP_Address, Target, count);
    for (const int count : {30, 29})
        Expect_Insert<TFSet_PDO_Access>(File_PDO_CANopen, "PDO_CANopen.xml", 1, 1, Transmit_Pdo, count);
    for (const int count : {500, 3})
        Expect_Insert<TFSet_SDO_Server_Access>(File_SDO_Server_CANopen, "SDO_Server_CANopen.xml", 0, 1, Sdo, count);
}

} // namespace
