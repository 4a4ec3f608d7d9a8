#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../GridOnForm.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/CodePage.h"
#include "support/TestFiles.h"

namespace {

// UTF-8 text in the coding of a file the grid did not make.
using TEncoder = std::function<std::string(const std::string&)>;

std::string AsUtf8(const std::string& Text) { return Text; }
std::string AsUtf16Le(const std::string& Text) { return Utf8ToUtf16Le(Text); }
std::string AsUtf16Be(const std::string& Text)
{
    std::string bytes = Utf8ToUtf16Le(Text);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}
std::string AsWin1252(const std::string& Text) { return Utf8ToWin1252(Text); }

// Files as other programs write them: the bytes, and the coding their text is in.
struct TForeignFile {
    const char* Name;
    std::string Bytes;
    TEncoder Coding;
    // The last line is left open: the grid's part starts on a line of its own.
    bool LineOpen = false;
};

std::vector<TForeignFile> ForeignFiles()
{
    return {
        {"UTF-8 without mark, LF, a lone LF in a quoted field",
         "name,note\n\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\",\"line1\nline2\"\nZo\xC3\xAB,\xE2\x82\xAC\n", AsUtf8},
        {"UTF-8 with mark, CR LF", "\xEF\xBB\xBFZo\xC3\xAB,\xE2\x82\xAC\r\n\xE6\x97\xA5\xE6\x9C\xAC,ok\r\n", AsUtf8},
        {"UTF-16LE with mark", "\xFF\xFE" + AsUtf16Le("\xE6\x97\xA5\xE6\x9C\xAC,ok\r\nx,\"a\nb\"\r\n"), AsUtf16Le},
        {"UTF-16BE with mark", "\xFE\xFF" + AsUtf16Be("\xE6\x97\xA5\xE6\x9C\xAC,ok\r\n"), AsUtf16Be},
        {"Windows-1252, CR LF", "Zo\xEB,\x80\r\n\"caf\xE9\",\"a\nb\"\r\n", AsWin1252},
        {"UTF-8 without mark, last line open", "a,b\r\nZo\xC3\xAB,d", AsUtf8, true},
        {"Windows-1252, last line open", "a,b\nZo\xEB", AsWin1252, true},
        {"UTF-16LE, nothing after the mark", "\xFF\xFE", AsUtf16Le},
        {"UTF-8, nothing after the mark", "\xEF\xBB\xBF", AsUtf8},
    };
}

// A writer that adds the grid's cells to a file, and what it adds for the grid of one row
// "Zoë" | "5" (UTF-8). A writer whose part is not known to the byte names a text its part
// holds (Exact false).
struct TAppender {
    const char* Name;
    std::function<void(TExtStringGrid&, const std::string&)> Append;
    std::string Part;
    bool Exact = true;
};

std::vector<TAppender> Appenders()
{
    return {
        {"AppendToCSV ANSI", [](TExtStringGrid& G, const std::string& F) { G.AppendToCSV(F, false); },
         "Zo\xC3\xAB,5\r\n"},
        {"AppendToCSV Unicode", [](TExtStringGrid& G, const std::string& F) { G.AppendToCSV(F, true); },
         "Zo\xC3\xAB,5\r\n"},
        {"AppendToASCII ANSI", [](TExtStringGrid& G, const std::string& F) { G.AppendToASCII(F, false); },
         "Zo\xC3\xAB 5 \r\n"},
        {"AppendToASCII Unicode", [](TExtStringGrid& G, const std::string& F) { G.AppendToASCII(F, true); },
         "Zo\xC3\xAB 5 \r\n"},
        {"AppendToHTML ASCII", [](TExtStringGrid& G, const std::string& F) { G.AppendToHTML(F, false, false); },
         ">Zo&#235;</td>", false},
        {"AppendToHTML Unicode", [](TExtStringGrid& G, const std::string& F) { G.AppendToHTML(F, false, true); },
         ">Zo\xC3\xAB</td>", false},
    };
}

class TextFileAppendTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillPlain({{"Zo\xC3\xAB", "5"}});
    }
    TempDir dir;
};

// Every writer that appends leaves the bytes of a file it did not make as they were and
// writes its own part after them, in the file's coding.
TEST_F(TextFileAppendTest, EveryAppendKeepsTheFilesBytesAndWritesInItsCoding)
{
    int n = 0;
    for (const TAppender& appender : Appenders())
        for (const TForeignFile& foreign : ForeignFiles()) {
            SCOPED_TRACE(std::string(appender.Name) + " onto " + foreign.Name);
            const std::string file = dir.File("f" + std::to_string(++n) + ".txt");
            WriteTestFile(file, foreign.Bytes);
            appender.Append(*grid, file);
            const std::string bytes = ReadTestFile(file);
            ASSERT_GE(bytes.size(), foreign.Bytes.size());
            EXPECT_EQ(bytes.substr(0, foreign.Bytes.size()), foreign.Bytes);
            const std::string added = bytes.substr(foreign.Bytes.size());
            const std::string lineEnd = foreign.LineOpen ? "\r\n" : "";
            if (appender.Exact) {
                EXPECT_EQ(added, foreign.Coding(lineEnd + appender.Part));
            } else {
                EXPECT_EQ(added.substr(0, foreign.Coding(lineEnd).size()), foreign.Coding(lineEnd));
                EXPECT_NE(added.find(foreign.Coding(appender.Part)), std::string::npos);
            }
        }
}

// A file of ASCII alone may be in any coding: the writer's own goes on, without a
// byte-order mark before the user's text. So a file the grid wrote ANSI stays ANSI.
TEST_F(TextFileAppendTest, AFileOfAsciiTakesTheWritersCodingWithoutAMark)
{
    const std::string ascii = "a,b\nc,d\n";
    const struct {
        std::function<void(const std::string&)> Append;
        std::string Added;
    } cases[] = {
        {[this](const std::string& F) { grid->AppendToCSV(F, false); }, "Zo\xEB,5\r\n"},
        {[this](const std::string& F) { grid->AppendToCSV(F, true); }, "Zo\xC3\xAB,5\r\n"},
        {[this](const std::string& F) { grid->AppendToASCII(F, false); }, "Zo\xEB 5 \r\n"},
        {[this](const std::string& F) { grid->AppendToASCII(F, true); }, "Zo\xC3\xAB 5 \r\n"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.File("ascii.csv");
        WriteTestFile(file, ascii);
        c.Append(file);
        EXPECT_EQ(ReadTestFile(file), ascii + c.Added);
    }
    // The grid's own ANSI file, appended to twice, reads back in the grid.
    const std::string own = dir.File("own.csv");
    grid->SaveToCSV(own, false);
    grid->AppendToCSV(own, false);
    EXPECT_EQ(ReadTestFile(own), "Zo\xEB,5\r\nZo\xEB,5\r\n");
    grid->LoadFromCSV(own, 0);
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"Zo\xC3\xAB", "5"}, {"Zo\xC3\xAB", "5"}}));
}

// Text the file's coding cannot hold is refused, and the file stays as it was: it is not
// made to fit by writing the user's text again in another coding.
TEST_F(TextFileAppendTest, TextTheFilesCodingCannotHoldIsRefused)
{
    grid->SetCells(0, 0, "\xE6\x97\xA5\xE6\x9C\xAC");
    const std::string ansi = "Zo\xEB,\x80\r\n";
    const std::function<void(const std::string&)> appends[] = {
        [this](const std::string& F) { grid->AppendToCSV(F, false); },
        [this](const std::string& F) { grid->AppendToCSV(F, true); },
        [this](const std::string& F) { grid->AppendToASCII(F, true); },
        [this](const std::string& F) { grid->AppendToHTML(F, false, true); },
    };
    for (const auto& append : appends) {
        const std::string file = dir.File("ansi.txt");
        WriteTestFile(file, ansi);
        EXPECT_THROW(append(file), EExtGridError);
        EXPECT_EQ(ReadTestFile(file), ansi);
    }
    // Character references are ASCII, which every coding holds.
    const std::string file = dir.File("ansi.html");
    WriteTestFile(file, ansi);
    grid->AppendToHTML(file, false, false);
    EXPECT_EQ(ReadTestFile(file).rfind(ansi, 0), 0u);
    EXPECT_NE(ReadTestFile(file).find(">&#26085;&#26412;</td>"), std::string::npos);
}

// With OemConvert the grid reads a file without a byte-order mark in the OEM code page, so an
// append writes there too, and the file reads back whole.
TEST_F(TextFileAppendTest, AnOemFileTakesOemRecords)
{
    const std::string file = dir.File("oem.csv");
    const std::string oem = "Zo\x89,1\r\n";
    WriteTestFile(file, oem);
    grid->OemConvert = true;
    grid->AppendToCSV(file, false);
    EXPECT_EQ(ReadTestFile(file), oem + "Zo\x89,5\r\n");
    grid->LoadFromCSV(file, 0);
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"Zo\xC3\xAB", "1"}, {"Zo\xC3\xAB", "5"}}));
}

} // namespace
