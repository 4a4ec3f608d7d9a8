#include <gtest/gtest.h>

#include <algorithm>

#include "support/ScanListHarness.h"
#include "editors/frame/RuleWindowGoldens.h"
#include "platform/ui/Input.h"
#include "platform/xml/XMLDoc.h"

// OK refused: once the user has closed the message, the focus is on the cell it names, so the
// keys the user goes on typing edit the table. Left on OK, Right and Return reached Cancel and
// dropped every row typed.
namespace {

void Click(TControl& Control, int X = 5, int Y = 5) { SendClick(&Control, X, Y); }

// Types the row from its first cell on, as a user does: each text ended by Return, then Right.
void Type_Row(TExtColumnGrid& Grid, int Row, const std::vector<std::string>& Cells)
{
    Click_Cell(Grid, 1, Row);
    for (const std::string& text : Cells) {
        if (!text.empty()) {
            SendText(text);
            SendKey(VK_RETURN);
        }
        SendKey(VK_RIGHT);
    }
}

TEST(RefusedOkFocus, AfterARowMessageRightAndReturnEditTheTypedRowsInsteadOfCancelling)
{
    TRuleWindowHarness<TFSet_SDO_Client_Access> h{File_SDO_Client_CANopen, "SDO_Client_CANopen.xml"};
    const std::vector<std::vector<std::string>> rows{
        {"5", "0x1000", "1", "1", "100", "0", "", "", "", "a"},
        {"5", "0x1000", "300", "1", "100", "1", "", "", "", "b"},
        {"5", "0x1001", "1", "1", "100", "2", "", "", "", "c"},
    };
    const TModalResult result = h.Show([&](TFSet_SDO_Client_Access& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        for (size_t r = 0; r < rows.size(); ++r)
            Type_Row(grid, static_cast<int>(r) + 1, rows[r]);
        Click(*w.Btn_OK);
        ASSERT_EQ(w.ModalResult(), mrNone);
        // The message names SubIndex of row 2.
        EXPECT_EQ(w.ActiveControl(), &grid);
        EXPECT_EQ(grid.Col(), 3);
        EXPECT_EQ(grid.Row(), 2);
        SendKey(VK_RIGHT);
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrNone);
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(Row_Cells(grid, static_cast<int>(r) + 1), rows[r]) << "row " << r + 1;
        // The user mends the cell and OK takes the rows.
        Click_Cell(grid, 3, 2);
        SendText("2");
        SendKey(VK_RETURN);
        ASSERT_EQ(grid.Cells(3, 2), "2");
        Click(*w.Btn_OK);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Error row 2" + Lang_Table[2163]});
    TXMLDocument xml;
    xml.LoadFromFile(h.File);
    EXPECT_EQ(xml.DocumentElement().FindNode("SDO_Read").ChildNodes().Count(), 3);
}

// A cell of a golden file: the element of the table (the root's Table-th child where the file
// has sections), its Row-th row and the attribute that stores the cell.
struct TCell {
    int Table;
    int Row;
    const char* Attribute;
};

// The column that stores the attribute: the writer sets the attributes in column order.
int Column_Of(const std::string& Golden, const TCell& Cell)
{
    TXMLDocument xml;
    xml.LoadFromXML(Golden);
    TXMLNode table = xml.DocumentElement();
    if (table.FirstChild().NodeName() != "row") table = table.ChildNodes()[Cell.Table];
    const auto attributes = table.ChildNodes()[Cell.Row - 1].Attributes();
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const auto& attribute) { return attribute.first == Cell.Attribute; });
    return found == attributes.end() ? -1 : static_cast<int>(found - attributes.begin()) + 1;
}

struct TRefusalCase {
    const char* Golden;
    TCell Bad;
    const char* Text;
    // The attribute of the cell of the same row that the message names; nullptr for a total
    // over the rows, which names none.
    const char* Named;
};

// The window on its golden file with one cell made bad, OK clicked: the focus is on the named
// cell of the named page, and Right and Return keep the window open with the cell as it was.
template <class THarness> void Expect_Focus_After_Refusal(THarness& h, const TRefusalCase& Case)
{
    SCOPED_TRACE(Case.Golden);
    const std::string golden = ReadTestFile(std::string(TEST_DATA_DIR) + "/" + Case.Golden);
    WriteTestFile(h.File, golden);
    const int col = Column_Of(golden, Case.Bad);
    ASSERT_GT(col, 0);
    const int named = Case.Named ? Column_Of(golden, {Case.Bad.Table, Case.Bad.Row, Case.Named}) : 0;
    ASSERT_GE(named, 0);
    const size_t before = h.Messages().size();
    h.Show([&](auto& w) {
        TExtColumnGrid& grid = *w.Grids[Case.Bad.Table];
        grid.SetCells(col, Case.Bad.Row, Case.Text);
        if (w.PageControl1) w.PageControl1->SetActivePageIndex(1 - Case.Bad.Table);
        Click(*w.Btn_OK);
        ASSERT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(w.ActiveControl(), &grid);
        if (Case.Named) {
            EXPECT_EQ(grid.RealColIndex(grid.Col()), named);
            EXPECT_EQ(grid.Row(), Case.Bad.Row);
        }
        SendKey(VK_RIGHT);
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(grid.Cells(col, Case.Bad.Row), Case.Text);
        w.Btn_Cancel->Click();
    });
    EXPECT_EQ(h.dialogs.TextsSince(before).size(), 1u);
    EXPECT_EQ(ReadTestFile(h.File), golden);
}

template <class TWindow> void Expect_Focus_After_Refusal(std::string& FilePath, const TRefusalCase& Case)
{
    const std::string golden = Case.Golden;
    TRuleWindowHarness<TWindow> h{FilePath, golden.substr(golden.rfind('/') + 1)};
    Expect_Focus_After_Refusal(h, Case);
}
} // namespace

TEST(RefusedOkFocus, TheFocusGoesToTheCellTheMessageNames)
{
    // A range of the frame, on the page that was not shown.
    Expect_Focus_After_Refusal<TFSet_SDO_Client_Access>(
        File_SDO_Client_CANopen,
        {"canopen/golden/SDO_Client_CANopen.xml", {0, 2, "SubIndex"}, "300", "SubIndex"});
    // A rule over the rows of both tables: sub-index 0 of an index whose sub-index 1 is read.
    Expect_Focus_After_Refusal<TFSet_SDO_Server_Access>(
        File_SDO_Server_CANopen,
        {"canopen/golden/SDO_Server_CANopen.xml", {1, 1, "Index"}, "0x2000", "SubIndex"});
    // A rule of the window's own.
    Expect_Focus_After_Refusal<TFReceiveCAN>(
        File_CAN_Rec_Frames, {"can/golden/CAN_Rec_Frames.xml", {0, 1, "Byte3"}, "9999", "Byte3"});
    // Hidden columns before the cell.
    Expect_Focus_After_Refusal<TFMQTT_Set_Topic>(
        File_MQTT_Set_Topic, {"mqtt/golden/MQTT_Set_Topic.xml", {0, 1, "Template"}, "$VALUE", "Template"});
    // A blank key before rows that the file would drop.
    Expect_Focus_After_Refusal<TFSet_PDO_Access>(
        File_PDO_CANopen, {"canopen/golden/PDO_CANopen.xml", {1, 1, "COB-ID"}, "", "COB-ID"});
    // Two rows describing one MIB object.
    Expect_Focus_After_Refusal<TFSNMP_Trap_Access>(
        File_SNMP_Trap, {"snmp/golden/SNMP_Trap.xml", {0, 3, "Description"}, "temp1", "Description"});
}

TEST(RefusedOkFocus, TheScanListFocusesTheNamedCellOrItsGrid)
{
    TScanListHarness h;
    // Right of the window's edge.
    Expect_Focus_After_Refusal(h, {"ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml",
                                   {0, 1, "Dim_Header_T_O"},
                                   "9",
                                   "Dim_Header_T_O"});
    // The total of the inputs names no cell.
    Expect_Focus_After_Refusal(h, {"ethernetip/golden/scan_list_one_target/EtherNetIP_Master_Rules.xml",
                                   {0, 1, "Num_Input"},
                                   "1439",
                                   nullptr});
}
