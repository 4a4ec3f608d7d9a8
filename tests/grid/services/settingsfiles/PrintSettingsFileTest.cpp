/*
 * Checks that a grid's print settings go to and come back from an ini section. The cases cover the
 * exact bytes written, defaults for a missing section, and values out of range. They also cover
 * text escaping, reading files written before escaping, refusing a save the file's coding cannot
 * hold, and a save that stays whole when the process is killed partway. Each test saves or loads
 * through the fixture's grid, and usually loads into a second grid to see what the file alone
 * carries.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/PrintSettings.h"
#include "platform/os/FileSystem.h"
#include "platform/os/IniFiles.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "support/TestFiles.h"

namespace {

// Each test gets its own temporary directory, so print.ini starts out absent.
class PrintSettingsFileTest : public GridOnForm {
protected:
    TPrintSettings& Settings() { return *grid->PrintSettings(); }
    TempDir dir;
    const std::string file = dir.File("print.ini");
};

// Every setting is moved off its default so that each key's value shows in the file. The byte
// comparison with the golden file then fixes key order and format as well as values.
TEST_F(PrintSettingsFileTest, EveryKeyIsWrittenInItsOrderAndReadBack)
{
    TPrintSettings& p = Settings();
    p.ColumnSpacing = 5;
    p.RowSpacing = 6;
    p.TitleSpacing = 7;
    p.FixedHeight = 8;
    p.FixedWidth = 9;
    p.Centered = false;
    p.UseFixedWidth = true;
    p.Borders = pbAroundVertical;
    p.BorderColor = clRed;
    p.BorderStyle = psDashDot;
    p.Date = ppTopLeft;
    p.PageNr = ppBottomCenter;
    p.Title = ppTopCenter;
    p.Time = ppBottomRight;
    p.DateFormat = "yyyy-mm-dd";
    p.TitleText = "Rules";
    p.FooterSize = 150;
    p.HeaderSize = 160;
    p.LeftSize = 170;
    p.RightSize = 180;
    p.FitToPage = fpShrink;
    p.Font()->SetName("Courier New");
    p.Font()->SetSize(12);
    p.Font()->SetStyle({fsBold, fsUnderline});
    p.Font()->SetColor(clBlue);
    p.HeaderFont()->SetName("Arial");
    p.HeaderFont()->SetSize(14);
    p.HeaderFont()->SetStyle({fsItalic});
    p.HeaderFont()->SetColor(static_cast<TColor>(0xFF000008));
    p.FooterFont()->SetName("Arial");
    p.FooterFont()->SetSize(8);
    p.FooterFont()->SetStyle({fsStrikeOut});
    p.FooterFont()->SetColor(clBlack);
    p.PageNumSep = "of";
    p.PageSuffix = "]";
    p.PagePrefix = "[";
    p.Orientation = poLandscape;
    // The trailing line break must not add an empty third title line when read back.
    p.TitleLines()->SetText("line1\r\nline2\r\n");
    p.PrintGraphics = true;
    grid->SavePrintSettings(file, "Print");
    EXPECT_EQ(ReadTestFile(file),
              ReadTestFile(std::string(TEST_DATA_DIR) + "/services/settingsfiles/golden/print_settings.ini"));

    auto* other = new TExtStringGrid(&form);
    other->LoadPrintSettings(file, "Print");
    // Saving the loaded settings again must reproduce the file byte for byte, so nothing is lost
    // or reformatted in a load.
    other->SavePrintSettings(dir.File("again.ini"), "Print");
    EXPECT_EQ(ReadTestFile(dir.File("again.ini")), ReadTestFile(file));
    EXPECT_EQ(other->PrintSettings()->TitleLines()->Items(), (std::vector<std::string>{"line1", "line2"}));
    EXPECT_EQ(other->PrintSettings()->BorderStyle, psDashDot);
}

// The settings are first changed, so a load that merely kept the old values would fail. The file
// is never created here, so the section is both empty and missing.
TEST_F(PrintSettingsFileTest, AnEmptySectionLoadsTheDefaultsAndWritesNothing)
{
    Settings().TitleLines()->SetText("old\r\n");
    Settings().Font()->SetStyle({fsBold});
    Settings().Borders = pbDouble;
    grid->LoadPrintSettings(file, "Empty");
    const TPrintSettings& p = Settings();
    EXPECT_EQ((std::vector<int>{p.ColumnSpacing, p.RowSpacing, p.TitleSpacing}), (std::vector<int>{20, 20, 20}));
    EXPECT_EQ((std::vector<int>{p.FooterSize, p.HeaderSize, p.LeftSize, p.RightSize}),
              (std::vector<int>{100, 100, 100, 100}));
    EXPECT_TRUE(p.Centered);
    EXPECT_FALSE(p.UseDisplayFont);
    EXPECT_EQ(p.Borders, pbNoborder);
    EXPECT_EQ(p.PageNumSep, "");
    for (const TFont* font : {p.Font(), p.HeaderFont(), p.FooterFont()}) {
        EXPECT_EQ(font->Name(), "Arial");
        EXPECT_EQ(font->Size(), 10);
        EXPECT_EQ(font->Style(), TFontStyles{}) << "the saved style exactly, not added to the old one";
        EXPECT_EQ(font->Color(), clBlack);
    }
    EXPECT_EQ(p.TitleLines()->Count(), 0);
    EXPECT_FALSE(FileExists(file)) << "a read makes no file";
}

// Every value lies outside its type's range or is not a number. Borders, BorderStyle, FitToPage
// and Orientation keep their earlier settings, Date and Time fall back to ppNone, and "y" reads as
// false. The expected style shows FontStyle 5 read as a set of styles rather than rejected.
TEST_F(PrintSettingsFileTest, OutOfRangeNumbersFallBackOrKeepTheSetting)
{
    const struct {
        const char* key;
        const char* value;
    } lines[] = {{"Borders", "9"}, {"BorderStyle", "7"}, {"FitToPage", "-1"}, {"Orientation", "2"},
                 {"Date", "7"},    {"Time", "abc"},     {"Centered", "y"},   {"FontStyle", "5"}};
    TIniFile ini(file);
    for (const auto& line : lines)
        ini.WriteString("P", line.key, line.value);
    ini.UpdateFile();
    // These start off their defaults, so keeping a value can be told apart from resetting it.
    Settings().Borders = pbDouble;
    Settings().BorderStyle = psDot;
    Settings().FitToPage = fpAlways;
    Settings().Orientation = poLandscape;
    Settings().Date = ppTopLeft;
    Settings().Time = ppTopLeft;
    grid->LoadPrintSettings(file, "P");
    const TPrintSettings& p = Settings();
    EXPECT_EQ(p.Borders, pbDouble);
    EXPECT_EQ(p.BorderStyle, psDot);
    EXPECT_EQ(p.FitToPage, fpAlways);
    EXPECT_EQ(p.Orientation, poLandscape);
    EXPECT_EQ(p.Date, ppNone);
    EXPECT_EQ(p.Time, ppNone);
    EXPECT_FALSE(p.Centered);
    EXPECT_EQ(p.Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
}

TEST_F(PrintSettingsFileTest, EveryBorderStyleLoadsBack)
{
    // Runs through every pen style from psSolid to psInsideFrame.
    for (int style = psSolid; style <= psInsideFrame; ++style) {
        Settings().BorderStyle = static_cast<TPenStyle>(style);
        grid->SavePrintSettings(file, "S");
        // Switching to a different style before the load makes a load that changes nothing fail.
        Settings().BorderStyle = style == psSolid ? psDot : psSolid;
        grid->LoadPrintSettings(file, "S");
        EXPECT_EQ(Settings().BorderStyle, style);
    }
}


TEST_F(PrintSettingsFileTest, EveryTextComesBackAsItWas)
{
    // Leading and trailing blanks, lone blanks, backslashes, escape-like sequences, control
    // characters, non-ASCII bytes and the empty text.
    const std::vector<std::string> texts = {"  Page ", " ", "C:\\new\\table.txt", "a\\", "\\n",
                                            "\\x20", "tab\there", "\x1b[1m", "Seite ä ", ""};
    // Each text in each single-text key over two saves; all of them as title lines.
    std::string TPrintSettingsValues::*const fields[] = {&TPrintSettingsValues::PagePrefix, &TPrintSettingsValues::PageSuffix,
                                                         &TPrintSettingsValues::PageNumSep, &TPrintSettingsValues::TitleText,
                                                         &TPrintSettingsValues::DateFormat};
    for (size_t save = 0; save < 2; ++save) {
        // Rotates the ten texts through the five keys. In save 0, key f gets texts[f]; in save 1,
        // it gets texts[5 + f]. Over the two saves, every text goes through some single-text key
        // once.
        const auto textOf = [&](size_t Field) { return texts[(save * 5 + Field) % texts.size()]; };
        for (size_t f = 0; f < 5; ++f)
            Settings().*fields[f] = textOf(f);
        Settings().TitleLines()->Clear();
        for (const std::string& text : texts)
            Settings().TitleLines()->Add(text);
        grid->SavePrintSettings(file, "Texts");

        auto* other = new TExtStringGrid(&form);
        other->LoadPrintSettings(file, "Texts");
        for (size_t f = 0; f < 5; ++f)
            EXPECT_EQ(other->PrintSettings()->*fields[f], textOf(f)) << "save " << save << ", key " << f;
        EXPECT_EQ(other->PrintSettings()->TitleLines()->Items(), texts);
        delete other;
    }
}

TEST_F(PrintSettingsFileTest, AFileWrittenBeforeTextsWereEscapedReadsAsBefore)
{
    TIniFile ini(file);
    // Shows how older files are read. In TitleLines, "\n" separates lines and any other backslash
    // stays as it is. Here "C:\new\n\\server\n" gives "C:", "ew" and "\\server" with both
    // backslashes kept. PagePrefix is taken verbatim, escapes included.
    ini.WriteString("Old", "TitleLines", "C:\\new\\n\\\\server\\n");
    ini.WriteString("Old", "PagePrefix", "C:\\x20\\\\");
    ini.UpdateFile();
    grid->LoadPrintSettings(file, "Old");
    EXPECT_EQ(Settings().TitleLines()->Items(), (std::vector<std::string>{"C:", "ew", "\\\\server"}));
    EXPECT_EQ(Settings().PagePrefix, "C:\\x20\\\\");
}

// Texts with backslashes, which are written escaped, and title lines that a Windows-1252
// file cannot hold, which come later in the file's order.
void SetTextsAWindowsFileCannotHold(TPrintSettings& Settings)
{
    Settings.ColumnSpacing = 5;
    Settings.TitleText = "C:\\dir\\title";
    Settings.TitleLines()->SetText("\xE6\x97\xA5\xE6\x9C\xAC\r\n");
}

// A single-byte file whose comment and TitleText hold non-ASCII bytes, with a second section that
// must also survive.
const std::string kWindowsFile = "; Einstellungen f\xFCr den Druck\r\n[Print]\r\nColumnSpacing=33\r\nTitleText=Gr\xF6\xDF"
                                 "e\r\n[Other]\r\nkeep=1\r\n";

// The save is refused before anything is written: the file keeps its old settings, and reads
// back as it did.
TEST_F(PrintSettingsFileTest, ASaveTheFilesCodingCannotHoldWritesNothing)
{
    WriteTestFile(file, kWindowsFile);
    SetTextsAWindowsFileCannotHold(Settings());
    // The refusal throws, and the file keeps exactly its old bytes, comment and [Other] section
    // included.
    EXPECT_THROW(grid->SavePrintSettings(file, "Print"), EFCreateError);
    EXPECT_EQ(ReadTestFile(file), kWindowsFile);

    auto* other = new TExtStringGrid(&form);
    other->LoadPrintSettings(file, "Print");
    EXPECT_EQ(other->PrintSettings()->ColumnSpacing, 33);
    // The file's single-byte TitleText is read back as the same word in UTF-8.
    EXPECT_EQ(other->PrintSettings()->TitleText, "Gr\xC3\xB6\xC3\x9F" "e");
    delete other;

    // Title lines the file can hold save, and the title comes back as it was.
    Settings().TitleLines()->SetText("Gr\xC3\xBC\xC3\x9F" "e\r\n");
    // Once the title lines fit the file's coding, the save goes through and the escaped
    // backslashes of TitleText read back unchanged.
    grid->SavePrintSettings(file, "Print");
    other = new TExtStringGrid(&form);
    other->LoadPrintSettings(file, "Print");
    EXPECT_EQ(other->PrintSettings()->TitleText, "C:\\dir\\title");
    EXPECT_EQ(other->PrintSettings()->TitleLines()->Items(), std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F" "e"});
    delete other;
}

// Whenever the process is killed inside the save, the file is the old one or the new one,
// whole. The kill comes in the save's first, second, ... write to the disk.
TEST_F(PrintSettingsFileTest, AKillInsideTheSaveLeavesTheOldFileWhole)
{
    const std::string old = "[Print]\r\nColumnSpacing=33\r\nTitleText=Plant\r\n[Other]\r\nkeep=1\r\n";
    Settings().TitleText = "C:\\dir\\title";
    Settings().ColumnSpacing = 5;
    const std::string whole = dir.File("whole.ini");
    WriteTestFile(whole, old);
    // Saving into a copy of the old file gives the exact bytes a finished save produces, to
    // compare against after each kill.
    grid->SavePrintSettings(whole, "Print");
    const std::string saved = ReadTestFile(whole);
    // Kills at the first few writes and at later ones. A count beyond the save's last write lets
    // the save finish.
    for (const int killedAt : {1, 2, 3, 20, 45}) {
        WriteTestFile(file, old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Limits the child's CPU time so a child caught in a loop still ends.
            const rlimit seconds{20, 20};
            setrlimit(RLIMIT_CPU, &seconds);
            int writes = 0;
            // Every write the save makes passes through this override, which counts writes and
            // kills the process at the chosen one before that write happens.
            const TFileWriteOverride killing([&](int fd, const void* data, size_t count) -> long {
                if (++writes == killedAt) raise(SIGKILL);
                return ::write(fd, data, count);
            });
            // Swallows any exception so the child ends the same way whether the save finished or
            // threw.
            try {
                grid->SavePrintSettings(file, "Print");
            } catch (...) {
            }
            // Leaves without running exit handlers or destructors in the forked copy of the test
            // process.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string now = ReadTestFile(file);
        // The file is either untouched or the finished save; a partly written file fails here.
        EXPECT_TRUE(now == old || now == saved) << "killed at write " << killedAt << ":\n" << now;
        // Only the first write is certain to occur, so only that count is sure to end in SIGKILL.
        if (killedAt == 1) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
    }
}

} // namespace
