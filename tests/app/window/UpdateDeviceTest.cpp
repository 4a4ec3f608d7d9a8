/*
 * Drives the device update step from the main window's Create Bin button, through the update
 * window, to the external updater. SetUp installs an echo hook, creates the windows in a temporary
 * program folder, writes the firmware file into MASTER and creates project Plant1. Each update
 * writes a job file, Ethernet_Update.xml, and then starts the Ethernet_Update program beside it.
 * The tests read the job to see which files it names, and read a runs file that the script appends
 * to, to count how often it ran.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/window/UCreate_Windows.h"
#include "app/window/UVantrelFirmWare.h"
#include "artefacts/descriptions/UDescriptionFiles.h"
#include "artefacts/update/UBoot.h"
#include "platform/net/IcmpEcho.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"
#include "workspace/UNew_Project.h"

namespace {
// The configurator in a temporary program folder, with the firmware file it ships in MASTER,
// and one project open; only the loopback address answers echo requests.
class UpdateDevice : public testing::Test {
protected:
    void SetUp() override
    {
        SetIcmpEcho([](const TEchoRequest& request) {
            return TEchoReply{request.Host == "127.0.0.1" ? 8 + request.PayloadSize : 0};
        });
        Create_Windows(&owner, exe.Path());
        WriteTestFile(exe.File("MASTER/Sim30605.sim"), "firmware");
        dialogs.OnModal([](TCustomForm&) {
            FNew_Project->E_New_Proj->SetText("Plant1");
            FNew_Project->Btn_OKClick(FNew_Project->Btn_OK);
        });
        FVantrelFirmWare->Btn_New->Click();
    }
    void TearDown() override { Free_Windows(); }

    // A stand-in for the updater that notes each run beside the job and ends with the code.
    void Install_Updater(int exitCode = 0)
    {
        const std::string path = exe.File("Ethernet_Update");
        // The script appends one line to a runs file beside itself and exits with the given code,
        // letting the tests count runs and see failures.
        WriteTestFile(path, "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nexit " +
                                std::to_string(exitCode) + "\n");
        // The file is made executable, since the step starts it as a program.
        chmod(path.c_str(), 0755);
    }

    // Step 8: the user types the address into the first edit, picks the option, presses
    // Update and then Cancel.
    void Update_Through_Step(int option)
    {
        dialogs.OnModal([option](TCustomForm& form) {
            ASSERT_EQ(&form, FBoot);
            // The edits are cleared first so that the typed address is the only text; SendText
            // goes to whichever edit has focus.
            for (TEdit* edit : FBoot->E_IP)
                edit->SetText("");
            SendText("127.0.0.1");
            FBoot->CB_Update_Options->SetItemIndex(option);
            ClickAt(FBoot->Btn_Update, 10, 10);
            ClickAt(FBoot->Btn_Cancel, 10, 10);
        });
        FVantrelFirmWare->Btn_CreateBin->Click();
    }

    std::string Job() const { return ReadTestFile(exe.File("Ethernet_Update.xml")); }

    TempDir exe;
    TFakeDialogs dialogs;
    TComponent owner{nullptr};
};
} // namespace

TEST_F(UpdateDevice, UpdateWritesTheJobOfTheOptionAndRunsTheUpdaterOnce)
{
    Install_Updater();
    const struct {
        int option;
        bool firmware, configuration;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases) {
        // The runs file is removed before each case, so a single line proves a single run for that
        // option.
        std::remove(exe.File("runs").c_str());
        Update_Through_Step(c.option);
        const std::string job = Job();
        EXPECT_NE(job.find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"), std::string::npos);
        EXPECT_EQ(job.find(exe.File("MASTER/Sim30605.sim")) != std::string::npos, c.firmware) << c.option;
        EXPECT_EQ(job.find(exe.File("PROJECTS/Plant1/bin/bank.bin")) != std::string::npos, c.configuration)
            << c.option;
        EXPECT_EQ(ReadTestFile(exe.File("runs")), "run\n") << c.option;
    }
    EXPECT_TRUE(dialogs.Messages().empty());
    // The address and the last option used, 2, stay in globals after the window closes.
    EXPECT_EQ(Last_IP_Address, "127.0.0.1");
    EXPECT_EQ(Update_Option, 2);
}

TEST_F(UpdateDevice, WithoutTheUpdaterAnErrorBoxShows)
{
    Update_Through_Step(0);
    // The job is written even when the updater is absent; the single error message names the
    // updater's path.
    EXPECT_TRUE(FileExists(exe.File("Ethernet_Update.xml")));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Type, mtError);
    EXPECT_NE(dialogs.Messages()[0].Text.find(exe.File("Ethernet_Update")), std::string::npos);
}

TEST_F(UpdateDevice, AnUpdaterThatEndsWithAnErrorIsReported)
{
    Install_Updater(3);
    Update_Through_Step(2);
    EXPECT_EQ(ReadTestFile(exe.File("runs")), "run\n");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Type, mtError);
    // The message is a language-table text followed by the exit code, here 3.
    EXPECT_EQ(dialogs.Messages()[0].Text, Lang_Table[1097] + "3");
}

// A scan list that holds its root twice: the image is built from both, as the window shows
// them, and the user hears which file is damaged before the update window opens.
TEST_F(UpdateDevice, ADamagedRuleFileIsToldBeforeTheUpdateWindowOpens)
{
    // Each of the two roots holds one enabled row with a different address.
    WriteTestFile(File_EtherNetIP_Master_Rules,
                  R"(<EtherNetIP_Master_Access><row Enable="Y" IP_Address="10.0.0.1"/></EtherNetIP_Master_Access>)"
                  R"(<EtherNetIP_Master_Access><row Enable="Y" IP_Address="10.0.0.2"/></EtherNetIP_Master_Access>)");
    size_t messagesWhenShown = 0;
    dialogs.OnModal([&](TCustomForm& form) {
        ASSERT_EQ(&form, FBoot);
        // The messages are counted when the update window appears, so the warning must already
        // have been shown by then.
        messagesWhenShown = dialogs.Messages().size();
        ClickAt(FBoot->Btn_Cancel, 10, 10);
    });
    FVantrelFirmWare->Btn_CreateBin->Click();
    ASSERT_EQ(messagesWhenShown, 1u);
    EXPECT_EQ(dialogs.Messages()[0].Type, mtWarning);
    // The warning must begin with the damaged-files text, a blank line and the file name followed
    // by its reason.
    EXPECT_EQ(dialogs.Messages()[0].Text.rfind(Lang_Table[Txt_Built_From_Damaged_Rule_Files] + "\n\nEtherNetIP_Master_Rules.xml: the file is damaged (", 0), 0u)
        << dialogs.Messages()[0].Text;
    const std::string image = ReadTestFile(Project_Dir + "/bin/bank.bin");
    // The built image must hold 2 at this offset, one for each of the two addresses.
    EXPECT_EQ(static_cast<uint8_t>(image.at(0xE000 + 0x278)), 2u) << "both targets";
}
