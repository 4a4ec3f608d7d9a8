#include <gtest/gtest.h>

#include "editors/frame/RuleFileContent.h"
#include "editors/mqtt/UMQTT_Set_Topic.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Input.h"
#include "support/EventLoop.h"
#include "support/RuleWindowHarness.h"
#include "workspace/UComon.h"

namespace {
using Rule_Row = std::vector<std::string>;

// Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, InputTemplate, Template,
// OnChange, Mnemonic.
Rule_Row Large_Pub_Row(const std::string& Mnemonic)
{
    return {"plant/temp", "Y", "1", "Float", "4", "0", "", "", "$VALUE$", "N", Mnemonic};
}
// Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, Port, EthType,
// InputTemplate, Template, Mnemonic.
Rule_Row Large_Sub_Row(const std::string& Mnemonic)
{
    return {"plant/set", "N", "2", "Int", "2", "10", "", "", "", "", "", Mnemonic};
}

const std::string Small_Old_File = "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"old\" Retained=\"N\" QoS=\"0\" "
                             "Mnemonic=\"kept\"/></MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic>";

// Every row of both grids (1,024 each) filled with rules whose mnemonics are Length
// characters long.
void Fill_Both_Grids(TFMQTT_Set_Topic& w, size_t Length)
{
    const std::string mnemonic(Length, 'm');
    for (TExtColumnGrid* grid : {w.ECG_Pub, w.ECG_Sub})
        for (int r = 1; r < grid->RowCount(); ++r)
            Fill_Row(*grid, r, grid == w.ECG_Pub ? Large_Pub_Row(mnemonic) : Large_Sub_Row(mnemonic));
}

// Whether every row of both grids holds the rule Fill_Both_Grids wrote.
bool Holds_Every_Rule(const TFMQTT_Set_Topic& w, size_t Length)
{
    const std::string mnemonic(Length, 'm');
    for (TExtColumnGrid* grid : {w.ECG_Pub, w.ECG_Sub}) {
        if (grid->RowCount() != 1025) return false;
        for (int r = 1; r < grid->RowCount(); ++r)
            if (All_Cells(*grid, r) != (grid == w.ECG_Pub ? Large_Pub_Row(mnemonic) : Large_Sub_Row(mnemonic))) return false;
    }
    return true;
}

// A window never writes a file it would then refuse to read: rules that would make one larger
// than a window reads are refused at OK, which writes nothing and keeps the window open with
// every rule; smaller ones are written, and the window shows them all again.
TEST(MQTTLargeRules, OkWritesOnlyAFileTheWindowReadsBack)
{
    const struct {
        size_t Mnemonic;
        bool Written;
    } cases[] = {{4100, false}, {3000, true}};
    for (const auto& c : cases) {
        TRuleWindowHarness<TFMQTT_Set_Topic> h{File_MQTT_Set_Topic, "MQTT_Set_Topic.xml"};
        WriteTestFile(h.File, Small_Old_File);
        bool keptAfterOk = false;
        const TModalResult result = h.Show([&](TFMQTT_Set_Topic& w) {
            Fill_Both_Grids(w, c.Mnemonic);
            SendClick(w.Btn_OK, 5, 5);
            if (w.ModalResult() == mrOk) return;
            // The refusal's box comes from the event loop, as every error of a click does.
            Run_Loop_Until([&] { return !h.dialogs.Messages().empty(); });
            keptAfterOk = Holds_Every_Rule(w, c.Mnemonic);
            w.SetModalResult(mrCancel);
        });
        const std::vector<std::string> messages = h.Messages();
        EXPECT_FALSE(PathExists(h.File + ".damaged")) << c.Mnemonic;
        if (!c.Written) {
            EXPECT_EQ(result, mrCancel) << c.Mnemonic;
            EXPECT_TRUE(keptAfterOk) << c.Mnemonic;
            EXPECT_EQ(messages,
                      std::vector<std::string>{"MQTT_Set_Topic.xml: " + Lang_Table[Txt_Rules_Too_Large_To_Write]})
                << c.Mnemonic;
            EXPECT_TRUE(ReadTestFile(h.File) == Small_Old_File) << c.Mnemonic;
            continue;
        }
        EXPECT_EQ(result, mrOk) << c.Mnemonic;
        EXPECT_TRUE(messages.empty()) << c.Mnemonic << ": " << messages.front();
        bool shownAgain = false;
        h.Show([&](TFMQTT_Set_Topic& w) {
            shownAgain = Holds_Every_Rule(w, c.Mnemonic);
            w.SetModalResult(mrCancel);
        });
        EXPECT_TRUE(shownAgain) << c.Mnemonic;
        EXPECT_EQ(h.Messages().size(), messages.size()) << c.Mnemonic << ": " << h.Messages().back();
    }
}

} // namespace
