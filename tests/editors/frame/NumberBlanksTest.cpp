#include <gtest/gtest.h>

#include "editors/canopen/USet_PDO_Access.h"
#include "support/RuleWindowHarness.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/ui/Input.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"

// A number with blanks around it, typed with real keys: blanks before and after it are read
// alike, and the file keeps the cell as it was typed.
namespace {

// Types the texts into the cells of the row from its first cell on, each ended by Return.
void Type_Each_Cell(TExtColumnGrid& Grid, int Row, const std::vector<std::string>& Cells)
{
    for (size_t c = 0; c < Cells.size(); ++c) {
        if (Cells[c].empty()) continue;
        const TRect cell = Grid.CellRect(static_cast<int>(c) + 1, Row);
        SendClick(&Grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        SendText(Cells[c]);
        SendKey(VK_RETURN);
    }
}

TEST(NumberBlanks, BlanksBeforeAndAfterANumberAreReadAlike)
{
    const struct {
        const char* CobId;
        const char* Dimension;
        const char* TimeOut;
    } cases[] = {
        {" 0x182", "1", "0"},
        {"0x182 ", "1 ", "  65535  "},
        {" 386 ", " 1", "100 "},
    };
    TRuleWindowHarness<TFSet_PDO_Access> h{File_PDO_CANopen, "PDO_CANopen.xml"};
    for (const auto& c : cases) {
        const std::vector<std::string> typed{c.CobId, c.Dimension, "0", "", "", "", "", "", "", "", c.TimeOut, "In"};
        TModalResult result = mrNone;
        const auto shown = h.Ok_Messages(
            [&](TFSet_PDO_Access& w) {
                Type_Each_Cell(*w.Grids[0], 1, typed);
                EXPECT_EQ(Row_Cells(*w.Grids[0], 1), typed) << c.CobId;
            },
            &result);
        EXPECT_TRUE(shown.empty()) << (shown.empty() ? "" : shown[0]);
        EXPECT_EQ(result, mrOk) << c.CobId;
        TXMLDocument xml;
        xml.LoadFromFile(h.File);
        const TXMLNode row = xml.DocumentElement().FindNode("Receive_PDO").FirstChild();
        EXPECT_EQ(row.Attribute("COB-ID"), c.CobId);
        EXPECT_EQ(row.Attribute("Dimension"), c.Dimension);
        EXPECT_EQ(row.Attribute("TimeOut"), c.TimeOut);
    }
}

// Blanks do not make a number out of range pass, nor a blank cell a number.
TEST(NumberBlanks, ABlankNumberOrOneOutOfRangeIsStillRefused)
{
    const struct {
        const char* Dimension;
        const char* TimeOut;
        std::string Expected;
    } cases[] = {
        {"9 ", "0", "Error row 1!! [Receive PDO] Dimension must be between 1 and 8"},
        {"  ", "0", "Error row 1!! [Receive PDO] Dimension must be between 1 and 8"},
        {"1", " 65536 ", "Error row 1!! [Receive PDO] TimeOut must be between 0 and 65535"},
        {"1", "1 0", "Error row 1!! [Receive PDO] TimeOut must be between 0 and 65535"},
    };
    TRuleWindowHarness<TFSet_PDO_Access> h{File_PDO_CANopen, "PDO_CANopen.xml"};
    for (const auto& c : cases) {
        TModalResult result = mrNone;
        const auto shown = h.Ok_Messages(
            [&](TFSet_PDO_Access& w) {
                Type_Each_Cell(*w.Grids[0], 1, {"0x182", c.Dimension, "0", "", "", "", "", "", "", "", c.TimeOut});
            },
            &result);
        EXPECT_EQ(shown, std::vector<std::string>{c.Expected}) << c.Dimension << "/" << c.TimeOut;
        EXPECT_EQ(result, mrCancel);
    }
}

} // namespace
