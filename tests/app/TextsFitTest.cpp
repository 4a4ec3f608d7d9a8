#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/LbButton.h"
#include "controls/LbButtonLayout.h"
#include "editors/ethernetip/UEtherNetIP_Data_Seg.h"
#include "editors/ethernetip/UEtherNetIP_EDS.h"
#include "grid/control/ExtStringGrid.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "support/TestDisplay.h"
#include "support/TestFiles.h"
#include "workspace/ULanguage.h"

// Every label, button caption and column header of the data-segment editor and of the EDS
// connection chooser shows its whole text at the window's size, in English and in every
// language the build ships beside the program.
namespace {
int Text_Width(const TFont& Font, const std::string& Text)
{
    TBitmap bitmap(1, 1);
    bitmap.Canvas()->Font()->Assign(Font);
    return bitmap.Canvas()->TextWidth(Text);
}

void Each_Owned(TComponent& Owner, const std::function<void(TComponent&)>& Visit)
{
    for (int i = 0; i < Owner.ComponentCount(); ++i) {
        Visit(*Owner.Components(i));
        Each_Owned(*Owner.Components(i), Visit);
    }
}

// "control: text (needs n pixels, has m)" for each text that its control cuts off.
std::vector<std::string> Cut_Texts(TForm& Form)
{
    std::vector<std::string> cut;
    const auto check = [&cut](const TComponent& Control, const std::string& Text, int Needs, int Has) {
        if (Needs > Has)
            cut.push_back(Control.Name() + ": \"" + Text + "\" needs " + std::to_string(Needs) + " pixels, has " +
                          std::to_string(Has));
    };
    Each_Owned(Form, [&](TComponent& Component) {
        if (auto* label = dynamic_cast<TLabel*>(&Component)) {
            const int needs = Text_Width(*label->Font(), label->Caption());
            const int room = label->Parent() ? label->Parent()->ClientWidth() - label->Left() : label->Width();
            check(*label, label->Caption(), needs, label->AutoSize() ? room : std::min(room, label->Width()));
        } else if (auto* button = dynamic_cast<TLbButton*>(&Component)) {
            TLbFaceGeometry face;
            face.Width = button->Width();
            face.Height = button->Height();
            face.Style = button->Style();
            face.Layout = button->Layout();
            check(*button, button->Caption(), Text_Width(*button->Font(), button->Caption()),
                  LbTextWidthLimit(face));
        } else if (auto* grid = dynamic_cast<TExtStringGrid*>(&Component)) {
            // The grid's own measure: a column sized to its header by the grid itself.
            for (int c = 0; c < grid->ColCount(); ++c) {
                const int has = grid->ColWidths(c);
                grid->AutoSizeCol(c, 0);
                check(*grid, grid->Cells(c, 0), grid->ColWidths(c), has);
                grid->SetColWidths(c, has);
            }
        }
    });
    return cut;
}

template <class TWindow> std::unique_ptr<TWindow> Created_Window(TComponent& Owner)
{
    auto window = std::make_unique<TWindow>(&Owner);
    window->AfterConstruction();
    return window;
}

// English, built in, and then each language file of the folder the build ships beside the
// program.
std::vector<std::string> Shipped_Languages()
{
    std::vector<std::string> languages{""};
    const std::string folder = std::filesystem::path(ENGLISH_LNG).parent_path().string();
    for (const TSearchRec& file : FindFiles(folder, "*.lng"))
        languages.push_back(folder + "/" + file.Name);
    return languages;
}

void Load_Texts_Of(const std::string& Language)
{
    Load_Default_Texts();
    if (!Language.empty()) Read_Language_File(Language);
}

// The screenshots of the two windows, as a user's screen shows them, beside the test program.
std::string Artefacts_Folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/artefacts";
}

void Save_Screenshot(TForm& Form, const std::string& Name)
{
    Form.Show();
    Application->ProcessMessages();
    TBitmap bitmap(Form.ClientWidth(), Form.ClientHeight());
    Form.PaintTo(bitmap.Canvas(), 0, 0);
    bitmap.SaveToFile(Artefacts_Folder() + "/" + Name + ".bmp");
    Form.Hide();
}

constexpr const char* On_Display_Variable = "VANTREL_TEXTS_FIT_ON_DISPLAY";

// Run by the test below in a process of its own on the virtual display: the texts are
// measured as the display's fonts draw them, and the screenshots taken.
TEST(TextsFit, OnTheVirtualDisplay)
{
    if (!std::getenv(On_Display_Variable)) GTEST_SKIP() << "run on the virtual display by ShownOnAVirtualDisplay";
    ForceDirectories(Artefacts_Folder());
    Load_Default_Texts();
    TComponent owner(nullptr);
    const auto dataSeg = Created_Window<TFEtherNetIP_Data_Seg>(owner);
    const auto chooser = Created_Window<TFEtherNEtIP_EDS>(owner);
    // Told through a file, not the exit code, which a leak check of the display's libraries
    // may set.
    std::string cut;
    for (TForm* window : {static_cast<TForm*>(dataSeg.get()), static_cast<TForm*>(chooser.get())})
        for (const std::string& text : Cut_Texts(*window))
            cut += text + "\n";
    WriteTestFile(Artefacts_Folder() + "/cut_texts.txt", cut);

    // As the user meets them: the connections of a target's EDS file, and the configuration
    // values of the first one.
    TempDir dir;
    chooser->EDS_FileName = dir.File("target.eds");
    WriteTestFile(chooser->EDS_FileName,
                  "[Device]\nVendCode = 42;\n[Connection Manager]\n"
                  "Connection1 = 0x04010002, 0x44640405, ,,, ,,, ,, 1,Assem9,\n"
                  "   \"Exclusive Owner\", \"Data and configuration\", \"20 04 24 78 2C 96 2C 64\";\n"
                  "Connection2 = 0x04010002, 0x44640405, ,,, ,,, ,, ,,\n"
                  "   \"Listen Only\", \"\", \"20 04 24 79 2C 97 2C 65\";\n"
                  "[Params]\nParam1 = 0,,,0x0000,0xC6,1,\"Mode\",\"\",\"\",0,10,5;\n"
                  "Param2 = 0,,,0x0000,0xC7,2,\"Filter time\",\"ms\",\"\",0,1000,20;\n"
                  "[Assembly]\nAssem9 = \"Config\",\"\",3,0,,,8,Param1,16,Param2;\n");
    Save_Screenshot(*chooser, "connection_chooser");
    ASSERT_FALSE(chooser->List_Conn().empty());
    TTargetConfig config = chooser->TargetConfigOf(chooser->List_Conn().front());
    dataSeg->TC = &config;
    Save_Screenshot(*dataSeg, "data_segment_editor");
}

TEST(TextsFit, ShownOnAVirtualDisplay)
{
    const TTestDisplay display;
    if (!display.Available()) GTEST_SKIP() << "no X display for the windows: " << display.Missing();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=TextsFit.OnTheVirtualDisplay";
    std::vector<std::string> variables{"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb",
                                       std::string(On_Display_Variable) + "=1"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("DISPLAY=") && !text.starts_with("QT_QPA_PLATFORM=")) variables.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = self;
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    const std::string cut = Artefacts_Folder() + "/cut_texts.txt";
    std::remove(cut.c_str());
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(FileExists(cut)) << "the windows were not measured on the virtual display";
    EXPECT_EQ(ReadTestFile(cut), "");
    EXPECT_TRUE(FileExists(Artefacts_Folder() + "/data_segment_editor.bmp"));
    EXPECT_TRUE(FileExists(Artefacts_Folder() + "/connection_chooser.bmp"));
}

TEST(TextsFit, EveryLabelButtonAndHeaderShowsItsWholeText)
{
    EXPECT_GT(Shipped_Languages().size(), 1u) << "English.lng is not beside the program";
    for (const std::string& language : Shipped_Languages()) {
        Load_Texts_Of(language);
        TComponent owner(nullptr);
        const auto dataSeg = Created_Window<TFEtherNetIP_Data_Seg>(owner);
        const auto chooser = Created_Window<TFEtherNEtIP_EDS>(owner);
        EXPECT_EQ(Cut_Texts(*dataSeg), std::vector<std::string>{}) << "data segment editor " << language;
        EXPECT_EQ(Cut_Texts(*chooser), std::vector<std::string>{}) << "connection chooser " << language;
    }
    Load_Default_Texts();
}
} // namespace
