#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/IniFiles.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "support/DiskFull.h"
#include "support/HostileFiles.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Reads see the values written at once; the file gets them all when it is updated.
TEST(IniFilesTest, ValuesAreWrittenByTheUpdateAndFoundWithoutRegardToLetterCase)
{
    TempDir dir;
    const std::string path = dir.File("settings.ini");
    {
        TIniFile ini(path);
        ini.WriteInteger("Columns", "CP0", 3);
        ini.WriteString("Columns", "Title", " Größe ");
        ini.WriteInteger("columns", "cp0", 4);
        EXPECT_EQ(ini.ReadInteger("COLUMNS", "Cp0", -1), 4);
        EXPECT_EQ(ini.ReadString("Columns", "title", ""), "Größe");
        EXPECT_FALSE(FileExists(path));
        ini.UpdateFile();
    }
    EXPECT_EQ(ReadTestFile(path), "[Columns]\r\nCP0=4\r\nTitle= Größe \r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("COLUMNS", "Cp0", -1), 4);
    EXPECT_EQ(ini.ReadString("Columns", "title", ""), "Größe");
}

TEST(IniFilesTest, MissingFilesValuesAndNumbersGiveTheDefault)
{
    TempDir dir;
    WriteTestFile(dir.File("a.ini"), "stray=1\n; comment\n[S]\nText=abc\n  Number = 12 \nnoequals\n");
    const TIniFile ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadInteger("S", "Number", -1), 12);
    EXPECT_EQ(ini.ReadInteger("S", "Text", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "stray", -1), -1);
    EXPECT_FALSE(ini.ValueExists("S", "noequals"));
    EXPECT_EQ(TIniFile(dir.File("missing.ini")).ReadString("S", "Text", "none"), "none");
}

// However far a write got when the disk filled up, the earlier file stays whole and the
// error names the file.
TEST(IniFilesTest, FullDiskKeepsTheEarlierFileWhole)
{
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    const std::string earlier = "[Columns]\r\nCP0=3\r\nCP1=1\r\n[Print]\r\nOrientation=1\r\nTitle=Plant1\r\n";
    for (const size_t room : {size_t{0}, size_t{40}, size_t{4096}}) {
        WriteTestFile(path, earlier);
        TIniFile ini(path);
        {
            TDiskFull disk(room);
            try {
                ini.WriteString("Print", "Footer", std::string(5000, 'f'));
                ini.UpdateFile();
                ADD_FAILURE() << "no error with room for " << room << " bytes";
            } catch (const EFCreateError& e) {
                EXPECT_EQ(e.Message(), "Cannot write file \"" + path + "\". No space left on device") << room;
            }
        }
        EXPECT_EQ(ReadTestFile(path), earlier) << room;
    }
}

TEST(IniFilesTest, ReadsOnlyARegularFileAndNamesWhatElseStandsThere)
{
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    for (const THostileEntry& entry : Hostile_Entries()) {
        entry.Place(path);
        EXPECT_EQ(Read_Refusal([&] { TIniFile ini(path); }), Refusal_Text(path, entry)) << entry.Name;
    }
}

namespace {

std::string Utf16Be(const std::string& Text)
{
    std::string bytes = Utf8ToUtf16Le(Text);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// The codings editors and other programs write settings files in: a UTF-8 text in each.
const struct {
    const char* Name;
    std::function<std::string(const std::string&)> Encode;
} kIniCodings[] = {
    {"UTF-8 without mark", [](const std::string& T) { return T; }},
    {"UTF-8 with mark", [](const std::string& T) { return "\xEF\xBB\xBF" + T; }},
    {"UTF-16LE with mark", [](const std::string& T) { return "\xFF\xFE" + Utf8ToUtf16Le(T); }},
    {"UTF-16BE with mark", [](const std::string& T) { return "\xFE\xFF" + Utf16Be(T); }},
};

// A file whose first section is [S], with a comment, a blank line and another section.
const std::string kIniText = "[S]\r\n; kept\r\nWidth = 10\r\nName=Gr\xC3\xB6\xC3\x9F" "e\r\n\r\n[Other]\r\nk=v\r\n";
// The same in Windows-1252, and with LF lines, a comment first and the last line open.
const std::string kAnsiIni = "[S]\r\nWidth=10\r\nName=Gr\xF6\xDF" "e\r\n";
const std::string kLfIni = "; top\n[S]\nWidth=10\n[Other]\nk=v";

} // namespace

// A file another program wrote reads with its first section, whatever its byte-order mark,
// and a read leaves it as it was.
TEST(IniFilesTest, AByteOrderMarkIsReadPastAndAReadWritesNothing)
{
    TempDir dir;
    const std::string path = dir.File("foreign.ini");
    std::vector<std::string> files = {kAnsiIni, kLfIni};
    for (const auto& coding : kIniCodings)
        files.push_back(coding.Encode(kIniText));
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        WriteTestFile(path, bytes);
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("S", "Width", -1), 10);
        EXPECT_EQ(ini.ReadString("Other", "k", "-"), bytes == kAnsiIni ? "-" : "v");
        EXPECT_EQ(ReadTestFile(path), bytes);
    }
    for (const std::string& bytes : {kIniCodings[2].Encode(kIniText), kAnsiIni}) {
        WriteTestFile(path, bytes);
        EXPECT_EQ(TIniFile(path).ReadString("S", "Name", ""), "Gr\xC3\xB6\xC3\x9F" "e");
    }
}

// A value the file's coding cannot hold is refused, and the file stays as it was.
TEST(IniFilesTest, AValueTheFilesCodingCannotHoldIsRefused)
{
    TempDir dir;
    const std::string path = dir.File("ansi.ini");
    WriteTestFile(path, kAnsiIni);
    TIniFile ini(path);
    EXPECT_THROW(ini.WriteString("S", "Name", "\xE6\x97\xA5\xE6\x9C\xAC"), EFCreateError);
    EXPECT_THROW(ini.WriteString("\xE6\x97\xA5", "Name", "x"), EFCreateError);
    EXPECT_EQ(ReadTestFile(path), kAnsiIni);
}

// A write changes its value and nothing else: the byte-order mark, comments, blank lines,
// other sections and line endings stay, and an added line takes the file's line ending and
// coding.
TEST(IniFilesTest, AWriteChangesItsValueAndNothingElse)
{
    TempDir dir;
    const std::string path = dir.File("foreign.ini");
    const struct {
        const char* Name;
        std::string Text, Changed;
        std::function<void(TIniFile&)> Write;
        // Bytes that are no UTF-8 text: written as they are, without a mark.
        bool EightBit = false;
    } cases[] = {
        {"a value that is there", kIniText,
         "[S]\r\n; kept\r\nWidth = 120\r\nName=Gr\xC3\xB6\xC3\x9F" "e\r\n\r\n[Other]\r\nk=v\r\n",
         [](TIniFile& F) { F.WriteInteger("s", "WIDTH", 120); }},
        {"a value added to its section", kIniText,
         "[S]\r\n; kept\r\nWidth = 10\r\nName=Gr\xC3\xB6\xC3\x9F" "e\r\nCol0=64\r\n\r\n[Other]\r\nk=v\r\n",
         [](TIniFile& F) { F.WriteInteger("S", "Col0", 64); }},
        {"a section added at the end", kIniText, kIniText + "[Print]\r\nTitle=Plant\r\n",
         [](TIniFile& F) { F.WriteString("Print", "Title", "Plant"); }},
        {"LF lines, last line open", kLfIni, "; top\n[S]\nWidth=10\nCol0=64\n[Other]\nk=v\n[Print]\nTitle=Plant\n",
         [](TIniFile& F) {
             F.WriteInteger("S", "Col0", 64);
             F.WriteString("Print", "Title", "Plant");
         }},
        {"Windows-1252", kAnsiIni, "[S]\r\nWidth=7\r\nName=Gr\xF6\xDF" "e\r\nTitle=\x80 5\r\n",
         [](TIniFile& F) {
             F.WriteInteger("S", "Width", 7);
             F.WriteString("S", "Title", "\xE2\x82\xAC 5");
         },
         true},
    };
    for (const auto& c : cases)
        for (const auto& coding : kIniCodings) {
            if (c.EightBit && coding.Encode("") != "") continue;
            SCOPED_TRACE(std::string(c.Name) + ", " + coding.Name);
            WriteTestFile(path, c.EightBit ? c.Text : coding.Encode(c.Text));
            TIniFile ini(path);
            c.Write(ini);
            ini.UpdateFile();
            EXPECT_EQ(ReadTestFile(path), c.EightBit ? c.Changed : coding.Encode(c.Changed));
        }
}

// Other programs put a comment after a section's header; its values are the section's, and
// values written into it stay under it.
TEST(IniFilesTest, AHeaderWithACommentAfterItIsTheSections)
{
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    for (const std::string header : {"[Grid]   ; widths", "[Grid]; widths", "  [ Grid ]\t# note"}) {
        SCOPED_TRACE(header);
        WriteTestFile(path, header + "\r\nCol0=10\r\n[Other]\r\nCol0=5\r\n");
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Grid", "Col0", -1), 10);
        ini.WriteInteger("Grid", "Col0", 20);
        ini.WriteInteger("Grid", "Col1", 30);
        ini.UpdateFile();
        EXPECT_EQ(ReadTestFile(path), header + "\r\nCol0=20\r\nCol1=30\r\n[Other]\r\nCol0=5\r\n");
    }
}

// However many values a save writes, the file is written once, and not before the update:
// the bytes that go to the disk are the new file's.
TEST(IniFilesTest, ManyValuesAreWrittenInOneWriteOfTheFile)
{
    TempDir dir;
    const std::string path = dir.File("big.ini");
    std::string text;
    for (int s = 0; s < 2000; ++s)
        text += "[Program" + std::to_string(s) + "]\r\nKey=" + std::string(40, 'v') + "\r\n";
    WriteTestFile(path, text + "[Grid]\r\nCol0=1\r\n");
    size_t bytes = 0;
    const TFileWriteOverride counting([&](int fd, const void* data, size_t count) -> long {
        const long written = ::write(fd, data, count);
        if (written > 0) bytes += static_cast<size_t>(written);
        return written;
    });
    TIniFile ini(path);
    for (int c = 0; c < 60; ++c)
        ini.WriteInteger("Grid", "Col" + std::to_string(c), 100 + c);
    EXPECT_EQ(bytes, 0u);
    ini.UpdateFile();
    const std::string written = ReadTestFile(path);
    EXPECT_EQ(bytes, written.size());
    std::string grid = "[Grid]\r\n";
    for (int c = 0; c < 60; ++c)
        grid += "Col" + std::to_string(c) + "=" + std::to_string(100 + c) + "\r\n";
    EXPECT_EQ(written, text + grid);
}

// A refused value keeps nothing, and the values written before it are still written by the
// update, all or none.
TEST(IniFilesTest, ARefusedValueLeavesTheOthersAsTheyWere)
{
    TempDir dir;
    const std::string path = dir.File("ansi.ini");
    WriteTestFile(path, kAnsiIni);
    TIniFile ini(path);
    ini.WriteInteger("S", "Width", 7);
    EXPECT_THROW(ini.WriteString("S", "Name", "\xE6\x97\xA5"), EFCreateError);
    EXPECT_THROW(ini.WriteString("New", "Name", "\xE6\x97\xA5"), EFCreateError);
    EXPECT_EQ(ini.ReadString("S", "Name", ""), "Gr\xC3\xB6\xC3\x9F" "e");
    EXPECT_FALSE(ini.ValueExists("New", "Name"));
    EXPECT_EQ(ReadTestFile(path), kAnsiIni);
    ini.UpdateFile();
    EXPECT_EQ(ReadTestFile(path), "[S]\r\nWidth=7\r\nName=Gr\xF6\xDF" "e\r\n");
}

namespace {
// What Python's configparser reads of a settings file: every section's values, "S.name=value"
// separated by "|".
std::string ConfigParserValues(const std::string& Path, const std::string& Coding)
{
    return RunPython("import configparser, sys\n"
                     "p = configparser.ConfigParser(interpolation=None)\n"
                     "p.read(sys.argv[1], encoding=\"" +
                         Coding +
                         "\")\n"
                         "print(\"|\".join(s + \".\" + k + \"=\" + v for s in p.sections() for k, v in p[s].items()))\n",
                     Path);
}
} // namespace

// A save that finds the file changed since its read (by another instance of the program, or
// by another program) writes its values into the file as it stands: what the others wrote stays.
TEST(IniFilesTest, ASaveKeepsWhatOthersWroteSinceTheRead)
{
    if (!PythonModuleAvailable("configparser")) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    WriteTestFile(path, "[Columns]\r\nCol0=64\r\n");
    {
        TIniFile first(path), second(path);
        first.WriteInteger("Columns", "Col1", 80);
        second.WriteInteger("Columns", "Col2", 120);
        second.WriteString("Print", "Title", "Plant");
        first.UpdateFile();
        second.UpdateFile();
    }
    EXPECT_EQ(ConfigParserValues(path, "utf-8"), "Columns.col0=64|Columns.col1=80|Columns.col2=120|Print.title=Plant\n");

    TIniFile ini(path);
    ini.WriteInteger("Columns", "Col0", 70);
    WriteTestFile(path, "; another program\r\n[Other]\r\nx=1\r\n[Columns]\r\nCol0=64\r\nCol1=99\r\n");
    ini.UpdateFile();
    EXPECT_EQ(ConfigParserValues(path, "utf-8"), "Other.x=1|Columns.col0=70|Columns.col1=99\n");
}

// Of a UTF-16 file, what other programs wrote stays byte for byte, also a surrogate without its
// pair and a last byte that makes no code unit; the value written goes before that byte.
TEST(IniFilesTest, AUtf16FileKeepsOtherProgramsBytesAsTheyStand)
{
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    // A high surrogate, then "a", then a low one: neither has its pair.
    const std::string loneHigh("\x00\xD8", 2), loneLow("\x01\xDC", 2);
    const std::string before = "\xFF\xFE" + Utf8ToUtf16Le("[S]\r\nold=") + loneHigh + Utf8ToUtf16Le("a") + loneLow +
                               Utf8ToUtf16Le("\r\nkeep=1\r\n");
    WriteTestFile(path, before + "A");
    TIniFile ini(path);
    ini.WriteInteger("S", "new", 5);
    ini.UpdateFile();
    EXPECT_EQ(ReadTestFile(path), before + Utf8ToUtf16Le("new=5\r\n") + "A");
    EXPECT_EQ(TIniFile(path).ReadInteger("S", "keep", 0), 1);
}

// A section, name or value that holds a line break is refused: written, it would stand as
// lines of their own, another value or a section, and read back as something else.
TEST(IniFilesTest, ALineBreakInASectionNameOrValueIsRefused)
{
    if (!PythonModuleAvailable("configparser")) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    const std::string path = dir.File("grid.ini");
    WriteTestFile(path, "[S]\r\nkeep=1\r\n");
    TIniFile ini(path);
    const struct {
        std::string Section, Name, Value;
    } writes[] = {
        {"S", "Title", "line1\r\n[Evil]\r\nx=1"},
        {"S", "Title", "line1\nline2"},
        {"S", "Ti\rtle", "1"},
        {"New\nSection", "Title", "1"},
    };
    for (const auto& w : writes)
        EXPECT_THROW(ini.WriteString(w.Section, w.Name, w.Value), EFCreateError) << w.Value;
    EXPECT_EQ(ini.ReadString("S", "Title", "none"), "none");
    ini.UpdateFile();
    EXPECT_EQ(ConfigParserValues(path, "utf-8"), "S.keep=1\n");
}
