#include <gtest/gtest.h>

#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "editors/ethernetip/ScanListColumns.h"
#include "editors/ethernetip/UEtherNetIP_Master_Access.h"
#include "grid/exchange/XmlLint.h"
#include "support/RuleWindowHarness.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"

// The keys of a rule window as a user presses them: Tab and Return stay with the cells, so
// that nothing typed goes elsewhere; Escape does what Cancel does; a cell takes one line.
namespace {

// Clicks the cell and types the text, which opens the cell's editor.
void Type_At(TExtColumnGrid& Grid, int Col, int Row, const std::string& Text)
{
    Click_Cell(Grid, Col, Row);
    SendText(Text);
}

const std::string Sdo_File = R"(<SDO_Server_CANopen><SDO_Read>)"
                             R"(<row Index="0x2000" SubIndex="0" NByte="1" Address_B1="0" Address_B2="1")"
                             R"( Address_B3="" Address_B4="" Mnemonic="Speed"/>)"
                             R"(</SDO_Read><SDO_Write/></SDO_Server_CANopen><!--SW_VERSION = 1.002-->)";

// The attribute of row 1 of the first section of the file written.
std::string Written(const std::string& File, const char* Attribute)
{
    TXMLDocument xml;
    xml.LoadFromFile(File);
    return xml.DocumentElement().FirstChild().FirstChild().Attribute(Attribute);
}

class RuleWindowKeys : public testing::Test {
protected:
    RuleWindowKeys() { WriteTestFile(h.File, Sdo_File); }
    TRuleWindowHarness<TFSet_SDO_Server_Access> h{File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"};
};
} // namespace

// "SubIndex 3, Tab, 2, Return": the 2 is the N Byte, and the window stays open until OK.
TEST_F(RuleWindowKeys, TabMovesToTheNextCellSoWhatFollowsIsTypedThere)
{
    const TModalResult result = h.Show([](TFSet_SDO_Server_Access& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        Type_At(grid, 2, 1, "3");
        SendKey(VK_TAB);
        SendText("2");
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(w.ActiveControl(), &grid);
        EXPECT_EQ(Row_Cells(grid, 1), (std::vector<std::string>{"0x2000", "3", "2", "0", "1", "", "", "Speed"}));
        // Shift+Tab goes back a cell.
        SendKey(VK_TAB, {ssShift});
        EXPECT_EQ(grid.Col(), 2);
        SendClick(w.Btn_OK, 5, 5);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(Written(h.File, "SubIndex"), "3");
    EXPECT_EQ(Written(h.File, "NByte"), "2");
}

// Escape in a cell's editor drops what it holds; Escape in the grid then closes the window as
// Cancel does, and the file stays as it was.
TEST_F(RuleWindowKeys, EscapeLeavesTheEditorAndThenTheWindow)
{
    const TModalResult result = h.Show([](TFSet_SDO_Server_Access& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        Type_At(grid, 3, 1, "4");
        SendKey(VK_ESCAPE);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(grid.Cells(3, 1), "1");
        SendText("2");
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrNone);
        EXPECT_EQ(grid.Cells(3, 1), "2");
        SendKey(VK_ESCAPE);
        EXPECT_EQ(w.ModalResult(), mrCancel);
        // The close box would close it all the same; a window still open here failed.
        if (w.ModalResult() != mrCancel) w.SetModalResult(mrOk);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(ReadTestFile(h.File), Sdo_File);
}

// Escape is the Cancel of every rule window, two-grid or not, on any page.
TEST(RuleWindowEscape, EveryRuleWindowClosesOnEscape)
{
    const auto expect_escape_cancels = [](auto& h, int Page) {
        h.Show([&](auto& w) {
            if (w.PageControl1) w.PageControl1->SetActivePageIndex(Page);
            Click_Cell(*w.Grids[Page], 2, 1);
            SendKey(VK_ESCAPE);
            EXPECT_EQ(w.ModalResult(), mrCancel) << w.Name() << " page " << Page;
            if (w.ModalResult() != mrCancel) w.SetModalResult(mrOk);
        });
    };
    TRuleWindowHarness<TFEtherNetIP_Master_Access> scanList{File_EtherNetIP_Master_Rules,
                                                            "EtherNetIP_Master_Rules.xml"};
    expect_escape_cancels(scanList, 0);
    TRuleWindowHarness<TFSet_PDO_Access> pdo{File_PDO_CANopen, "PDO_CANopen.xml"};
    expect_escape_cancels(pdo, 0);
    expect_escape_cancels(pdo, 1);
    EXPECT_FALSE(FileExists(scanList.File));
    EXPECT_FALSE(FileExists(pdo.File));
}

// Return presses OK from a control of the window that has no use for it, here the tabs of a
// two-grid window, while the grids keep it for their cells.
TEST(RuleWindowReturn, ReturnOutsideTheGridsPressesOk)
{
    TRuleWindowHarness<TFSet_PDO_Access> pdo{File_PDO_CANopen, "PDO_CANopen.xml"};
    const TModalResult result = pdo.Show([](TFSet_PDO_Access& w) {
        Click_Cell(*w.Grids[0], 2, 1);
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrNone) << "Return in a grid pressed OK";
        w.PageControl1->SetFocus();
        ASSERT_EQ(w.ActiveControl(), w.PageControl1);
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrOk);
        if (w.ModalResult() == mrNone) w.SetModalResult(mrCancel);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(FileExists(pdo.File));
}

// Ctrl+V in a cell's editor: a block copied from a spreadsheet is refused, and so is a text
// broken by any other line-break character; a single cell copied from one (its text ended by
// a line break) is taken. The file written stays well-formed XML.
TEST_F(RuleWindowKeys, APasteOfSeveralLinesIntoACellEditorIsRefused)
{
    const struct {
        const char* Clipboard;
        const char* Mnemonic; // what the cell holds after the paste and Return
    } cases[] = {
        {"Pump\t12\r\nValve\t13\r\n", "Speed"},
        {"Pump\nValve", "Speed"},
        {"Pump\vValve", "Speed"},
        {"Pump\fValve", "Speed"},
        {"Pump\u2028Valve", "Speed"},
        {"Pump\u2029Valve", "Speed"},
        {"Pump\r\n", "SpeedPump"},
        {"Pump", "SpeedPump"},
    };
    for (const auto& c : cases) {
        h.Show([&](TFSet_SDO_Server_Access& w) {
            TExtColumnGrid& grid = *w.Grids[0];
            Click_Cell(grid, 8, 1);
            SendKey(VK_F2);
            Clipboard()->SetAsText(c.Clipboard);
            SendKey('V', {ssCtrl});
            SendKey(VK_RETURN);
            EXPECT_EQ(grid.Cells(8, 1), c.Mnemonic) << c.Clipboard;
            SendClick(w.Btn_OK, 5, 5);
        });
        EXPECT_EQ(Written(h.File, "Mnemonic"), c.Mnemonic) << c.Clipboard;
        if (HaveXmlLint()) {
            EXPECT_EQ(XmlLintComplaint(h.File), "") << c.Clipboard;
        }
        WriteTestFile(h.File, Sdo_File);
    }
    EXPECT_TRUE(h.Messages().empty());
}

// Ctrl+Return in a cell's editor breaks no line: the name reaches the file on one line.
TEST_F(RuleWindowKeys, CtrlReturnPutsNoLineBreakIntoACell)
{
    const TModalResult result = h.Show([](TFSet_SDO_Server_Access& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        Type_At(grid, 8, 1, "Torque");
        SendKey(VK_RETURN, {ssCtrl});
        SendText("Limit");
        SendKey(VK_RETURN);
        EXPECT_EQ(grid.Cells(8, 1), "TorqueLimit");
        SendClick(w.Btn_OK, 5, 5);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Written(h.File, "Mnemonic"), "TorqueLimit");
}

// No line-break character typed into a cell's editor breaks its line: the name reaches the
// file on one line, and the file stays well-formed XML.
TEST_F(RuleWindowKeys, NoLineBreakCharacterTypedGetsIntoACell)
{
    const struct {
        const char* Name;
        const char* Char;
    } lineBreaks[] = {{"line feed", "\n"},
                      {"vertical tab", "\v"},
                      {"form feed", "\f"},
                      {"line separator", "\u2028"},
                      {"paragraph separator", "\u2029"}};
    for (const auto& lineBreak : lineBreaks) {
        SCOPED_TRACE(lineBreak.Name);
        h.Show([&](TFSet_SDO_Server_Access& w) {
            TExtColumnGrid& grid = *w.Grids[0];
            Type_At(grid, 8, 1, "Torque");
            SendText(lineBreak.Char);
            SendText("Limit");
            SendKey(VK_RETURN);
            EXPECT_EQ(grid.Cells(8, 1), "TorqueLimit");
            SendClick(w.Btn_OK, 5, 5);
        });
        EXPECT_EQ(Written(h.File, "Mnemonic"), "TorqueLimit");
        if (HaveXmlLint()) {
            EXPECT_EQ(XmlLintComplaint(h.File), "");
        }
        WriteTestFile(h.File, Sdo_File);
    }
}

// Tab keeps to the cells until the last one; from there it goes on to OK, which Return presses.
TEST(RuleWindowTab, PastTheLastCellTabGoesOnToOk)
{
    TRuleWindowHarness<TFEtherNetIP_Master_Access> h{File_EtherNetIP_Master_Rules, "EtherNetIP_Master_Rules.xml"};
    const TModalResult result = h.Show([](TFEtherNetIP_Master_Access& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        Click_Cell(grid, Col_IP_Address, 1);
        SendKey(VK_END, {ssCtrl});
        ASSERT_EQ(grid.Row(), grid.RowCount() - 1);
        ASSERT_EQ(grid.Col(), grid.ColCount() - 1);
        SendKey(VK_TAB);
        Application->ProcessMessages();
        EXPECT_EQ(w.ActiveControl(), w.Btn_OK);
        SendKey(VK_RETURN);
        EXPECT_EQ(w.ModalResult(), mrOk);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(h.Messages().empty());
}
