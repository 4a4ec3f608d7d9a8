/*
 * Drives the communication-parameters window through a fixture that builds a fresh TFParGen over a
 * ParGen.xml in a temporary directory and fake dialogs, then checks its layout, what it loads and
 * saves, and how it refuses bad input. Show installs an OnModal hook on the fake dialogs, so each
 * test's action runs while ShowModal is in progress; tests expect mrCancel whenever the action
 * leaves the window open. Results are checked against a golden file, by reloading with
 * Load_ParGen_File, or through the messages the fake dialogs collected. Default texts are loaded
 * on construction and again on teardown, so a test that edits Lang_Table leaves the next one
 * unaffected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mouse.h"
#include "support/DiskFull.h"
#include "support/FakeDialogs.h"
#include "support/Pictures.h"
#include "support/TestFiles.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"
#include "workspace/UParGen.h"
#include "workspace/UParGenFile.h"

namespace {
// Byte-exact ParGen.xml expected after OK on a project that had no file yet, located through the
// build's TEST_DATA_DIR.
const std::string Golden_New_Project = std::string(TEST_DATA_DIR) + "/pargen/new_project/ParGen.xml";

class ParGenWindow : public testing::Test {
protected:
    ParGenWindow()
    {
        // Loaded before the form is built, so its captions and hints come from the default table
        // whatever an earlier test put there.
        Load_Default_Texts();
        // File_ParGen is the global path the window reads and writes; pointing it into the
        // temporary directory keeps every test on its own file.
        File_ParGen = dir.File("ParGen.xml");
        // The form is owned by owner, and the fixture never deletes it itself.
        form = new TFParGen(&owner);
        // Called by hand right after new, so construction is complete before any test touches the
        // form.
        form->AfterConstruction();
    }
    ~ParGenWindow() override { Load_Default_Texts(); }

    // Shows the window modally, runs the action on it and returns the modal result.
    TModalResult Show(std::function<void(TFParGen&)> action)
    {
        // The action is captured by value because the hook only runs later, inside ShowModal; the
        // cast relies on the shown form being this TFParGen.
        dialogs.OnModal([action](TCustomForm& shown) { action(static_cast<TFParGen&>(shown)); });
        return form->ShowModal();
    }

    std::string Octets(const std::string& prefix) const
    {
        std::string text;
        for (int i = 1; i <= 4; ++i)
            text += (i > 1 ? "." : "") + form->Edit_Named(prefix + std::to_string(i))->Text();
        return text;
    }

    // Declared first so it is destroyed last, after the dialogs and the owner that holds the form.
    TempDir dir;
    TFakeDialogs dialogs;
    TComponent owner{nullptr};
    TFParGen* form;
};

// Clicks the button directly, so the checks and the save run synchronously inside the action.
void Press_OK(TFParGen& window) { window.Btn_OK->Click(); }
} // namespace

TEST_F(ParGenWindow, ShowsTheTwoPanelsOfTheModel)
{
    // The group holds exactly these two panels, CANopen first.
    EXPECT_EQ(form->CPG->Panels(),
              (std::vector<TCategoryPanel*>{form->Panel(TComm_Panel::CANopen),
                                            form->Panel(TComm_Panel::EtherNetIP_Master)}));
    EXPECT_EQ(form->Panel(TComm_Panel::CANopen)->Caption(), "1. CANopen");
    EXPECT_EQ(form->Panel(TComm_Panel::EtherNetIP_Master)->Caption(), "2. EtherNet/IP Master");
    const int header = form->CPG->HeaderHeight();
    EXPECT_EQ(form->Panel(TComm_Panel::CANopen)->Height(), 121 + 21 + header + 12);
    EXPECT_EQ(form->Panel(TComm_Panel::EtherNetIP_Master)->Height(), 93 + 21 + header + 12);
    EXPECT_EQ(form->ClientWidth(), 460);
    EXPECT_EQ(form->ClientHeight(), 700);

    EXPECT_EQ(form->Caption(), "Set Communication");
    EXPECT_EQ(form->Edit_Named("E_CANopen_SDO_Timeout")->BoundsRect(), Rect(252, 121, 429, 142));
    EXPECT_EQ(form->Edit_Named("E_EtherNetIP_Master_IP1")->Hint(), "Insert First byte of IP Address");
    EXPECT_EQ(form->Check_Named("CB_EtherNetIP_Master_GAT")->Caption(), "Gateway");
    EXPECT_EQ(form->Check_Named("CB_EtherNetIP_Master_GAT")->Hint(), "Enable/disable the Default Gateway");
    EXPECT_EQ(form->Edit_Named("E_EtherNetIP_Master_GAT4")->Hint(), "Insert Fourth byte of Default Gateway");
    EXPECT_EQ(form->Edit_Named("E_CANopen_NetOpe_Delay")->Hint(), Lang_Table[762]);
    // The port field is disabled, and the next test shows it ignores the port stored in the file.
    EXPECT_FALSE(form->Edit_Named("E_EtherNetIP_Master_Port")->Enabled());
    EXPECT_EQ(form->List_Named("CB_CANopen_Baudrate")->Items()->Count(), 9);
}

TEST_F(ParGenWindow, OkOnANewProjectWritesTheDefaults)
{
    EXPECT_EQ(Show(Press_OK), mrOk);
    EXPECT_EQ(ReadTestFile(File_ParGen), ReadTestFile(Golden_New_Project));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ParGenWindow, ShowsTheFileAndSavesTheFieldsAsTyped)
{
    // Written before Show because each opening reads the file; only some tags are present, so the
    // other fields keep their defaults.
    WriteTestFile(File_ParGen,
                  "<Par_Gen><EtherNetIP_Master_IP1>010</EtherNetIP_Master_IP1>"
                  "<EtherNetIP_Master_EN_GAT>1</EtherNetIP_Master_EN_GAT>"
                  "<EtherNetIP_Master_Port>502</EtherNetIP_Master_Port>"
                  "<CANopen_BAUDRATE>8</CANopen_BAUDRATE><CANopen_Delay>999</CANopen_Delay></Par_Gen>");
    const TModalResult result = Show([this](TFParGen& window) {
        // IP1 keeps the leading zero exactly as stored, and the other octets show their defaults.
        EXPECT_EQ(Octets("E_EtherNetIP_Master_IP"), "010.168.0.5");
        EXPECT_TRUE(window.Check_Named("CB_EtherNetIP_Master_GAT")->Checked());
        // The file says 502, but the field shows 44818, and the expected saved data below keeps
        // the default port too.
        EXPECT_EQ(window.Edit_Named("E_EtherNetIP_Master_Port")->Text(), "44818");
        // Stored baud-rate index 8 selects the "1000K" entry of the list.
        EXPECT_EQ(window.List_Named("CB_CANopen_Baudrate")->Text(), "1000K");
        window.Edit_Named("E_CANopen_IDDevice")->SetText("12");
        Press_OK(window);
    });
    ASSERT_EQ(result, mrOk);
    // Starts from the defaults and sets only what the file held or the action typed, so anything
    // else differing in the saved file fails the comparison.
    TParGen_Data expected;
    expected.EtherNetIP_Master_IP[0] = "010";
    expected.EtherNetIP_Master_EN_GAT = true;
    expected.CANopen_Baudrate = 8;
    expected.CANopen_NetOpe_Delay = "999"; // not checked while network start is off
    expected.CANopen_IDDevice = "12";
    TParGen_Data saved;
    Load_ParGen_File(File_ParGen, saved);
    EXPECT_EQ(saved, expected);
}

TEST_F(ParGenWindow, FailedCheckShowsTheFirstErrorAndWritesNothing)
{
    // Two bad values are typed, but only the IP one is reported, so the EtherNet/IP check runs
    // before the node-id check and stops at the first refusal.
    const TModalResult result = Show([](TFParGen& window) {
        window.Edit_Named("E_CANopen_IDDevice")->SetText("0");
        window.Edit_Named("E_EtherNetIP_Master_IP1")->SetText("300");
        Press_OK(window);
        // A refusal leaves ModalResult at mrNone, so the window stays open and Show ends with
        // mrCancel.
        EXPECT_EQ(window.ModalResult(), mrNone);
    });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text,
              "Error EtherNet/IP Master!! IP Address 1 must be between 0 and 255");
    EXPECT_EQ(dialogs.Messages()[0].Type, mtError);
    // No file existed before the refusal, and none is created.
    EXPECT_FALSE(FileExists(File_ParGen));
}

// After a refusal the keys go to the field the message names, its text selected, as the rule
// windows put them on the cell: typed on, they mend the value and never reach OK.
TEST_F(ParGenWindow, TheKeysAfterARefusalGoToTheFieldItNames)
{
    // Each case names the field, the text typed over it, the Lang_Table index of the expected
    // refusal, and the text typed afterwards to mend it.
    const struct {
        const char* Field;
        const char* Typed; // into the field, before OK
        int Refusal;
        const char* Mended;
    } cases[] = {
        {"E_EtherNetIP_Master_IP3", "300", Txt_IP_Octet_Range + 2, "7"},
        {"E_EtherNetIP_Master_SM2", "0", Txt_Mask_Not_Contiguous, ""},
        {"E_CANopen_IDDevice", "0", Txt_Node_Id_Range, "5"},
        {"E_CANopen_SDO_Timeout", "100001", Txt_SDO_Timeout_Range, "100"},
    };
    for (const auto& c : cases) {
        // Each case must start from the defaults, but the previous case may have saved the file
        // with OK.
        std::remove(File_ParGen.c_str());
        const size_t before = dialogs.Messages().size();
        const TModalResult result = Show([&](TFParGen& window) {
            // Lets the window become the active one before focus is set inside it.
            Application->ProcessMessages();
            TEdit* field = window.Edit_Named(c.Field);
            field->SetFocus();
            field->SelectAll();
            // With the whole text selected, typing replaces it instead of appending.
            TypeText(c.Typed);
            window.Btn_OK->SetFocus();
            // Enter on the focused OK button goes through the keyboard path, unlike Press_OK.
            SendKey(VK_RETURN);
            Application->ProcessMessages();
            ASSERT_EQ(dialogs.Messages().size(), before + 1) << c.Field;
            EXPECT_EQ(dialogs.Messages().back().Text, Lang_Table[c.Refusal]) << c.Field;
            // A non-contiguous mask is blamed on SM1, not on the SM2 edit that was typed into;
            // that case stops here with the window still open, hence mrCancel.
            const std::string refused = c.Refusal == Txt_Mask_Not_Contiguous ? "E_EtherNetIP_Master_SM1" : c.Field;
            EXPECT_TRUE(window.Edit_Named(refused)->Focused()) << c.Field;
            if (refused != c.Field) return;
            // The refused text is still selected, so the mended value replaces it and the second
            // Enter passes the check and closes with mrOk.
            TypeText(c.Mended);
            EXPECT_EQ(field->Text(), c.Mended) << c.Field;
            window.Btn_OK->SetFocus();
            SendKey(VK_RETURN);
        });
        if (c.Refusal == Txt_Mask_Not_Contiguous) {
            EXPECT_EQ(result, mrCancel);
            continue;
        }
        EXPECT_EQ(result, mrOk) << c.Field;
    }
}

TEST_F(ParGenWindow, EachOpeningStartsFromTheFile)
{
    Show([](TFParGen& window) { window.Edit_Named("E_EtherNetIP_Master_IP1")->SetText("1"); });
    Show([this](TFParGen&) { EXPECT_EQ(Octets("E_EtherNetIP_Master_IP"), "192.168.0.5"); });

    // The CANopen_IDDev tag feeds the E_CANopen_IDDevice edit.
    WriteTestFile(File_ParGen, "<Par_Gen><CANopen_IDDev>99</CANopen_IDDev></Par_Gen>");
    Show([](TFParGen& window) { EXPECT_EQ(window.Edit_Named("E_CANopen_IDDevice")->Text(), "99"); });
    // A broken file is reported, and what the window shows is no longer the other values.
    WriteTestFile(File_ParGen, "<Par_Gen><CANopen_IDDev>");
    // The 99 from the previous opening is gone and every field is at its default; the single
    // message is the report of the broken file.
    Show([](TFParGen& window) { EXPECT_EQ(window.Field_Data(), TParGen_Data{}); });
    EXPECT_EQ(dialogs.Messages().size(), 1u);
}

// The user learns which file is broken and how, and may still set the parameters: the
// window opens with what could be read and the defaults for the rest, and only OK replaces
// the broken file.
TEST_F(ParGenWindow, MalformedFileIsReportedAndReplacedOnlyByOk)
{
    // The third line closes CANopen_Delay with the wrong tag; the node id before it is still
    // readable, the delay is not.
    const std::string broken =
        "<Par_Gen>\n<CANopen_IDDev>5</CANopen_IDDev>\n<CANopen_Delay>3</CANopen_IDDev>";
    WriteTestFile(File_ParGen, broken);
    TParGen_Data readable;
    readable.CANopen_IDDevice = "5";
    // Closing without OK leaves the broken file byte for byte as it was.
    EXPECT_EQ(Show([&](TFParGen& window) { EXPECT_EQ(window.Field_Data(), readable); }), mrCancel);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text,
              "ParGen.xml: the file is damaged (line 3: start and end tags do not match). The values that "
              "could be read are shown; the others are at their defaults");
    EXPECT_EQ(dialogs.Messages()[0].Type, mtError);
    EXPECT_EQ(ReadTestFile(File_ParGen), broken);

    // The second opening reports the damage again, hence two messages, and OK writes a file that
    // reloads without error and holds the readable values.
    EXPECT_EQ(Show(Press_OK), mrOk);
    EXPECT_EQ(dialogs.Messages().size(), 2u);
    TParGen_Data saved;
    EXPECT_EQ(Load_ParGen_File(File_ParGen, saved), "");
    EXPECT_EQ(saved, readable);
}

// A file cut short (a full disk elsewhere, a copy broken off) still holds the user's
// addresses and CANopen settings: the window shows them, and OK keeps them.
TEST_F(ParGenWindow, FileCutShortKeepsTheValuesItStillHolds)
{
    TParGen_Data data;
    data.EtherNetIP_Master_IP = {"10", "0", "0", "50"};
    data.EtherNetIP_Master_SM = {"255", "255", "0", "0"};
    data.EtherNetIP_Master_GAT = {"10", "0", "0", "1"};
    data.EtherNetIP_Master_EN_GAT = true;
    data.CANopen_IDDevice = "5";
    data.CANopen_Baudrate = 6; // 500K
    Save_ParGen_File(File_ParGen, data);
    const std::string whole = ReadTestFile(File_ParGen);
    // Keeps the first 90% of the bytes, e.g. 1000 bytes become 900; the test relies on every value
    // set above lying in the kept part.
    WriteTestFile(File_ParGen, whole.substr(0, whole.size() * 9 / 10));

    Show([&](TFParGen& window) {
        EXPECT_EQ(window.Field_Data(), data);
        EXPECT_EQ(Octets("E_EtherNetIP_Master_IP"), "10.0.0.50");
        EXPECT_EQ(window.List_Named("CB_CANopen_Baudrate")->Text(), "500K");
        Press_OK(window);
    });
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].Text.find("ParGen.xml: the file is damaged"), std::string::npos);
    EXPECT_NE(dialogs.Messages()[0].Text.find(Lang_Table[Txt_ParGen_Readable_Part_Kept]), std::string::npos);
    // Rewriting the readable values reproduces exactly the bytes of the uncut file.
    EXPECT_EQ(ReadTestFile(File_ParGen), whole);
}

TEST_F(ParGenWindow, OkOnAFullDiskKeepsTheFileAndTheWindowOpen)
{
    const std::string good = "<Par_Gen><CANopen_IDDev>5</CANopen_IDDev></Par_Gen>";
    WriteTestFile(File_ParGen, good);
    const TModalResult result = Show([](TFParGen& window) {
        // While disk lives, file writes fail with the no-space error whose text is checked below.
        TDiskFull disk;
        try { // where the click comes from the event loop, the error report takes over
            Press_OK(window);
        } catch (...) {
            // Reports the pending exception through the fake dialogs, as the event loop would for
            // a real click, giving the single message.
            Application->HandleException(nullptr);
        }
        EXPECT_EQ(window.ModalResult(), mrNone);
    });
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text,
              "Cannot write file \"" + File_ParGen + "\". No space left on device");
    // The earlier good file survives the failed save unchanged.
    EXPECT_EQ(ReadTestFile(File_ParGen), good);
}

TEST_F(ParGenWindow, DotMovesAlongTheMasterOctets)
{
    Show([this](TFParGen& window) {
        window.Edit_Named("E_EtherNetIP_Master_IP1")->SetFocus();
        // Twelve octets and a trailing dot: each dot moves the focus to the next octet edit across
        // IP, mask and gateway, and the last dot leaves it on GAT4.
        TypeText("10.1.2.3.255.255.0.0.172.16.0.254.");
        EXPECT_EQ(Octets("E_EtherNetIP_Master_IP"), "10.1.2.3");
        EXPECT_EQ(Octets("E_EtherNetIP_Master_SM"), "255.255.0.0");
        EXPECT_EQ(Octets("E_EtherNetIP_Master_GAT"), "172.16.0.254");
        EXPECT_TRUE(window.Edit_Named("E_EtherNetIP_Master_GAT4")->Focused());
    });
}

// A keyboard user sees where typing goes: Tab visits every control of the window, and each
// one looks different while it has the focus from how it looks once Tab has moved on.
TEST_F(ParGenWindow, EveryControlTabReachesShowsTheFocus)
{
    Show([](TFParGen& window) {
        Application->ProcessMessages(); // the window system makes the shown window the active one
        window.Edit_Named("E_CANopen_IDDevice")->SetFocus();
        std::vector<std::string> visited;
        // Stops when Tab brings the focus back to a control already visited, or when nothing has
        // the focus.
        for (TWinControl* focused = FocusedControl();
             focused && std::find(visited.begin(), visited.end(), focused->Name()) == visited.end();
             focused = FocusedControl()) {
            visited.push_back(focused->Name());
            Application->ProcessMessages();
            const std::vector<TColor> with_focus = Picture_Of(focused);
            SendKey(VK_TAB);
            Application->ProcessMessages();
            // The same control is pictured with the focus and again after Tab has moved it on;
            // identical pixels mean the focus is not shown.
            EXPECT_TRUE(Picture_Of(focused) != with_focus) << focused->Name();
        }
        EXPECT_NE(std::find(visited.begin(), visited.end(), "CB_CANopen_Baudrate"), visited.end());
        EXPECT_NE(std::find(visited.begin(), visited.end(), "CB_CANopen_SetOpe"), visited.end());
    });
}

TEST_F(ParGenWindow, KeepsItsWidth)
{
    // The width stays at 460 whatever is asked, while the height follows the request.
    form->SetClientSize(600, 400);
    EXPECT_EQ(form->ClientWidth(), 460);
    EXPECT_EQ(form->ClientHeight(), 400);
}

TEST_F(ParGenWindow, WheelScrollsThePanelsOnlyOverThem)
{
    // Set before Show so the panels overflow and the group has room to scroll.
    form->SetClientHeight(250); // the panels no longer fit
    Show([](TFParGen& window) {
        const auto wheel = [](TControl* control, int delta) {
            const TPoint at = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
            // The delta goes in the high word of WPARAM; casting through Word keeps the 16 bits of
            // a negative value such as -120.
            control->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<Word>(delta)) << 16,
                             PointToLParam(at));
        };
        wheel(window.Edit_Named("E_CANopen_IDDevice"), -120);
        const int lines = Mouse->WheelScrollLines();
        // One notch down over a panel control scrolls WheelScrollLines lines of Scroll_Line each,
        // e.g. 3 lines give 3 * Scroll_Line.
        EXPECT_EQ(window.CPG->ScrollPos(), lines * TCategoryPanelGroup::Scroll_Line);
        wheel(window.P_Title, -120);
        wheel(window.P_Button, -120);
        EXPECT_EQ(window.CPG->ScrollPos(), lines * TCategoryPanelGroup::Scroll_Line);
        // Over the group itself a notch up scrolls back to the top.
        wheel(window.CPG, 120);
        EXPECT_EQ(window.CPG->ScrollPos(), 0);
    });
}

TEST_F(ParGenWindow, LanguageChangeKeepsThePanelTitles)
{
    // The entries are changed in place; Set_Lang must re-read them, but the numbered panel
    // captions stay fixed.
    Lang_Table.Put(753, "CANopen (new)");
    Lang_Table.Put(754, "Node");
    form->Set_Lang();
    EXPECT_EQ(form->Panel(TComm_Panel::CANopen)->Caption(), "1. CANopen");
    const auto* label = dynamic_cast<TLabel*>(form->FindComponent("L_CANopen_IDDevice"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Node");
}
