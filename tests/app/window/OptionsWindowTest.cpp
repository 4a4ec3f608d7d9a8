/*
 * Drives the Options window from the main window's Options button and checks two things: the
 * language choice and the options that run the update timer. The fixture writes an Italian
 * language file into a temporary program folder and then creates all the windows. Each test queues
 * the actions for the modal Options window on the fake dialogs before it clicks the button,
 * because the click only returns once that window closes. Restart frees every window and creates
 * them again from the same folder, which shows what was saved and what lived only in memory.
 */
#include <gtest/gtest.h>

#include "app/window/UCreate_Windows.h"
#include "app/window/UVantrelFirmWare.h"
#include "platform/net/HttpClient.h"
#include "support/EventLoop.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"
#include "workspace/UNew_Project.h"
#include "workspace/UParGen.h"
#include "workspace/USoftOptions.h"

namespace {
// The configurator beside a program folder that holds an Italian language file; the
// Options window is reached through the main window's Options button.
class OptionsWindow : public testing::Test {
protected:
    OptionsWindow()
    {
        // The file is written before Start, because the windows are created right after it; each
        // entry supplies a caption the tests check, such as Apri for the Open button.
        WriteTestFile(exe.File("LANGUAGE/Italiano.lng"),
                      "STR16 = Apri\nSTR100 = Nuova Configurazione\n"
                      "STR300 = Opzioni Software\nSTR400 = Comunicazione\n");
        Start();
    }
    ~OptionsWindow() override
    {
        // The HTTP hook is cleared along with the windows, so a reply set by one test cannot reach
        // the next.
        Free_Windows();
        SetHttpGet(nullptr);
    }

    void Start() { Create_Windows(&owner, exe.Path()); }
    void Restart()
    {
        // The main window is closed before everything is freed; the windows are then recreated
        // from the same folder and its saved settings.
        FVantrelFirmWare->Close();
        Free_Windows();
        Start();
    }

    // Opens the Options window, picks Italiano with Yes and closes the window with OK or Cancel.
    void Pick_Italiano(bool ok)
    {
        // The Yes answer is queued first because picking a language asks for confirmation while
        // the modal window is open.
        dialogs.AnswerMessage(mrYes);
        dialogs.OnModal([ok](TCustomForm&) {
            // Clicks the first entry of the language list, which these tests expect to be
            // Italiano.
            FSoftOptions->LangClick(FSoftOptions->L_L[0]);
            // Every window is relabelled at once, before the Options window closes.
            EXPECT_EQ(FVantrelFirmWare->Btn_Open->Caption(), "Apri");
            EXPECT_EQ(FNew_Project->Caption(), "Nuova Configurazione");
            EXPECT_EQ(FParGen->Caption(), "Comunicazione");
            EXPECT_EQ(FSoftOptions->Caption(), "Opzioni Software");
            EXPECT_EQ(FSoftOptions->L_Sel_Lang->Caption(), "Selected Language : Italiano");
            if (ok) FSoftOptions->Btn_OK->Click();
        });
        FVantrelFirmWare->Btn_Opz->Click();
    }

    TempDir exe;
    TFakeDialogs dialogs;
    TComponent owner{nullptr};
};
} // namespace

TEST_F(OptionsWindow, CancelKeepsTheLanguageForThisRunOnly)
{
    // The captions change at once, but Language_Name still reads English, so Cancel leaves the
    // stored choice untouched.
    Pick_Italiano(false);
    EXPECT_EQ(FVantrelFirmWare->Btn_Open->Caption(), "Apri");
    EXPECT_EQ(Language_Name, "English");
    // After the restart the English captions come back, which shows that Cancel wrote nothing to
    // the settings.
    Restart();
    EXPECT_EQ(FVantrelFirmWare->Btn_Open->Caption(), "Open Configuration");
    EXPECT_EQ(FNew_Project->Caption(), "Create New Configuration");
}

TEST_F(OptionsWindow, OkMakesTheLanguageSurviveARestart)
{
    Pick_Italiano(true);
    EXPECT_EQ(Language_Name, "Italiano");
    // The settings file in the program folder must name the language once OK has closed the
    // window.
    EXPECT_NE(ReadTestFile(exe.File("Vantrel.xml")).find("Italiano"), std::string::npos)
        << "written as the window closes with OK";
    Restart();
    EXPECT_EQ(FVantrelFirmWare->Btn_Open->Caption(), "Apri");
    EXPECT_EQ(FNew_Project->Caption(), "Nuova Configurazione");
}

TEST_F(OptionsWindow, TheTimerRunsOnlyWithBothConnectionOptions)
{
    // Each call sets both boxes as asked and closes with OK, so the timer state afterwards
    // reflects only what OK applied.
    const auto set_options = [this](bool internet, bool update) {
        dialogs.OnModal([internet, update](TCustomForm&) {
            FSoftOptions->CB_En_Con->SetChecked(internet);
            FSoftOptions->CB_Update->SetChecked(update);
            FSoftOptions->Btn_OK->Click();
        });
        FVantrelFirmWare->Btn_Opz->Click();
    };
    // Update is ticked but internet is off: the timer stays off, yet the update box's mark is
    // still stored as 1.
    set_options(false, true);
    EXPECT_FALSE(FVantrelFirmWare->Timer_Update->Enabled());
    EXPECT_EQ(Opt_Enable_Update, 1) << "the mark of the disabled box is saved";
    // The restart checks that the stopped timer and the stored mark both come back from the saved
    // settings.
    Restart();
    EXPECT_FALSE(FVantrelFirmWare->Timer_Update->Enabled());
    EXPECT_EQ(Opt_Enable_Update, 1);

    // The timer starts only when both boxes are ticked; clearing update again stops it.
    set_options(true, true);
    EXPECT_TRUE(FVantrelFirmWare->Timer_Update->Enabled());
    set_options(true, false);
    EXPECT_FALSE(FVantrelFirmWare->Timer_Update->Enabled());
}

// The main window's timer asks the version service beside the window; the answer comes
// through the event loop.
TEST_F(OptionsWindow, TheUpdateTimerAsksTheVersionService)
{
    std::string reply = "VER. 1.013";
    // The reply is captured by reference, so changing it later changes what the next request
    // receives.
    SetHttpGet([&reply](const THttpRequest&) { return THttpResponse{200, reply}; });
    const auto tick = [] {
        FVantrelFirmWare->Timer_UpdateTimer(FVantrelFirmWare->Timer_Update);
        // The tick only starts the request, and the answer arrives later through the event loop,
        // so the loop runs until the version check reports an answer.
        ASSERT_TRUE(Run_Loop_Until([] { return FVantrelFirmWare->Version_Check->Answered(); }));
    };
    tick();
    EXPECT_TRUE(FVantrelFirmWare->LL_Update->Visible());
    EXPECT_NE(FVantrelFirmWare->LL_Update->Caption().find("/Home/download/download.asp#GW30605\""),
              std::string::npos);
    // A second tick with another version shows that the link's visibility follows each answer, not
    // only the first one.
    reply = "VER. 1.012";
    tick();
    EXPECT_FALSE(FVantrelFirmWare->LL_Update->Visible());
}
