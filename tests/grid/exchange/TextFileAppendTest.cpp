#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../GridOnForm.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"
#include "support/BoundedChild.h"
#include "support/PythonReader.h"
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
    // How the file's last ended line ends, and so every line the grid adds.
    std::string LineEnd = "\r\n";
};

std::vector<TForeignFile> ForeignFiles()
{
    return {
        {"UTF-8 without mark, LF, a lone LF in a quoted field",
         "name,note\n\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\",\"line1\nline2\"\nZo\xC3\xAB,\xE2\x82\xAC\n", AsUtf8, false, "\n"},
        {"UTF-8 with mark, CR LF", "\xEF\xBB\xBFZo\xC3\xAB,\xE2\x82\xAC\r\n\xE6\x97\xA5\xE6\x9C\xAC,ok\r\n", AsUtf8},
        {"UTF-16LE with mark", "\xFF\xFE" + AsUtf16Le("\xE6\x97\xA5\xE6\x9C\xAC,ok\r\nx,\"a\nb\"\r\n"), AsUtf16Le},
        {"UTF-16BE with mark", "\xFE\xFF" + AsUtf16Be("\xE6\x97\xA5\xE6\x9C\xAC,ok\r\n"), AsUtf16Be},
        {"Windows-1252, CR LF", "Zo\xEB,\x80\r\n\"caf\xE9\",\"a\nb\"\r\n", AsWin1252},
        {"UTF-8 without mark, last line open", "a,b\r\nZo\xC3\xAB,d", AsUtf8, true},
        {"Windows-1252, last line open", "a,b\nZo\xEB", AsWin1252, true, "\n"},
        {"Windows-1252, CR only", "a,b\rZo\xEB,\x80\r", AsWin1252, false, "\r"},
        {"UTF-16LE, LF, last line open", "\xFF\xFE" + AsUtf16Le("a,b\nc,d"), AsUtf16Le, true, "\n"},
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
// writes its own part after them, in the file's coding, its lines ended as the file's are.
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
            const std::string lineEnd = foreign.LineOpen ? foreign.LineEnd : "";
            if (appender.Exact) {
                EXPECT_EQ(added, foreign.Coding(lineEnd + StringReplace(appender.Part, "\r\n", foreign.LineEnd,
                                                                        rfReplaceAll)));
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
        {[this](const std::string& F) { grid->AppendToCSV(F, false); }, "Zo\xEB,5\n"},
        {[this](const std::string& F) { grid->AppendToCSV(F, true); }, "Zo\xC3\xAB,5\n"},
        {[this](const std::string& F) { grid->AppendToASCII(F, false); }, "Zo\xEB 5 \n"},
        {[this](const std::string& F) { grid->AppendToASCII(F, true); }, "Zo\xC3\xAB 5 \n"},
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
    // A refusal after the first rows went to the file takes them back.
    std::vector<std::vector<std::string>> rows(20000, {"Zo\xC3\xAB", "5"});
    rows.back().front() = "\xE6\x97\xA5";
    FillPlain(rows);
    const std::string longFile = dir.File("long.csv");
    WriteTestFile(longFile, ansi);
    EXPECT_THROW(grid->AppendToCSV(longFile, false), EExtGridError);
    EXPECT_EQ(ReadTestFile(longFile), ansi);
    FillPlain({{"\xE6\x97\xA5\xE6\x9C\xAC", "5"}});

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

// With OemConvert a file that is UTF-8 gets UTF-8: code page 850 bytes among its text would
// leave a file that no reader takes whole in either coding.
TEST_F(TextFileAppendTest, AnOemAppendOntoAUtf8FileWritesUtf8)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::string file = dir.File("utf8.csv");
    WriteTestFile(file, "Name,Ort\r\nZo\xC3\xAB,K\xC3\xB6ln\r\n");
    grid->OemConvert = true;
    grid->AppendToCSV(file, false);
    EXPECT_EQ(RunPython("import csv, sys\n"
                        "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8\", newline=\"\")):\n"
                        "    print(\"|\".join(row))\n",
                        file),
              "Name|Ort\nZo\xC3\xAB|K\xC3\xB6ln\nZo\xC3\xAB|5\n");
}

// Two programs adding to a file that is not there yet both keep their rows, behind one
// byte-order mark: neither creates the file over the other's, and neither takes the file the
// other has just created for an empty one.
TEST_F(TextFileAppendTest, TwoAppendsToAMissingFileBothKeepTheirRows)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::string file = dir.File("new.txt");
    constexpr int rows = 2000;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (const std::string who : {"a", "b"}) {
        std::vector<std::vector<std::string>> cells;
        for (int r = 0; r < rows; ++r)
            cells.push_back({who + std::to_string(r)});
        FillPlain(cells);
        const pid_t child = fork();
        if (child == 0) {
            // Both wait until the test closes the pipe, so that they append at once.
            close(start[1]);
            char none;
            const ssize_t got = read(start[0], &none, 1);
            static_cast<void>(got);
            try {
                grid->AppendToASCII(file, true);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an append failed";
    }
    EXPECT_EQ(RunPython("import sys\n"
                        "lines = [l.rstrip() for l in open(sys.argv[1], encoding=\"utf-16\", newline=\"\").read().splitlines()]\n"
                        "print(sum(l.startswith(\"a\") for l in lines), sum(l.startswith(\"b\") for l in lines),\n"
                        "      sum(chr(0xFEFF) in l for l in lines), len(lines))\n",
                        file),
              "2000 2000 0 4000\n");
}

// A file another program replaces while the grid makes its rows is refused: what was read of
// the old file (here its coding, UTF-16) says nothing of the new one, whose bytes stay as they
// are.
class TRowsWatchedGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    std::function<void()> RowsBegin;
    void ExportNotification(int State, int) const override
    {
        if (State == 0 && RowsBegin) RowsBegin();
    }
};

using ReplacedFileAppendTest = GridOnFormOf<TRowsWatchedGrid>;

TEST_F(ReplacedFileAppendTest, AFileReplacedWhileTheRowsAreMadeIsRefused)
{
    const TempDir dir;
    FillPlain({{"Zo\xC3\xAB", "5"}});
    const std::string old = "\xFF\xFE" + Utf8ToUtf16Le("a,b\r\n"), now = "x,y\r\n";
    const std::function<void(const std::string&)> appends[] = {
        [this](const std::string& F) { grid->AppendToCSV(F, false); },
        [this](const std::string& F) { grid->AppendToASCII(F, false); },
        [this](const std::string& F) { grid->AppendToHTML(F, false, false); },
    };
    for (const auto& append : appends) {
        const std::string file = dir.File("list.txt"), replacement = dir.File("replacement.txt");
        WriteTestFile(file, old);
        WriteTestFile(replacement, now);
        grid->RowsBegin = [&] { std::rename(replacement.c_str(), file.c_str()); };
        EXPECT_THROW(append(file), EFCreateError);
        grid->RowsBegin = nullptr;
        EXPECT_EQ(ReadTestFile(file), now);
    }
}

// A file another program rewrites in place keeps its inode, so the path still leads to it: its
// new mark (here UTF-16) is seen before the first row goes, and its bytes stay as they are.
TEST_F(ReplacedFileAppendTest, AFileRewrittenInPlaceWhileTheRowsAreMadeIsRefused)
{
    const TempDir dir;
    FillPlain({{"Zo\xC3\xAB", "5"}});
    const std::string old = "a,b\r\nc,d\r\n", now = "\xFF\xFE" + Utf8ToUtf16Le("x,y\r\nz,w\r\n");
    const std::function<void(const std::string&)> appends[] = {
        [this](const std::string& F) { grid->AppendToCSV(F, false); },
        [this](const std::string& F) { grid->AppendToASCII(F, false); },
        [this](const std::string& F) { grid->AppendToHTML(F, false, false); },
    };
    for (const auto& append : appends) {
        const std::string file = dir.File("list.txt");
        WriteTestFile(file, old);
        grid->RowsBegin = [&] {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << now;
        };
        EXPECT_THROW(append(file), EFCreateError);
        grid->RowsBegin = nullptr;
        EXPECT_EQ(ReadTestFile(file), now);
    }
}

// A UTF-16 file of an odd length is damaged: text added after its half character would stand
// at odd offsets, where no reader finds it. It is refused and stays as it was.
TEST_F(TextFileAppendTest, AUtf16FileOfAnOddLengthIsRefused)
{
    const std::string damaged = "\xFF\xFE" + Utf8ToUtf16Le("a,b\r\n") + "c";
    for (const TAppender& appender : Appenders()) {
        SCOPED_TRACE(appender.Name);
        const std::string file = dir.File("damaged.txt");
        WriteTestFile(file, damaged);
        EXPECT_THROW(appender.Append(*grid, file), EExtGridError);
        EXPECT_EQ(ReadTestFile(file), damaged);
    }
}

// The rows reach the file in pieces that each end at a row's end, so that a writer killed
// between two of them leaves whole rows: after every piece Python's csv reads the file as the
// user's row and whole rows of the grid's, in order.
TEST_F(TextFileAppendTest, TheRowsReachTheFileInPiecesOfWholeRows)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < 8000; ++r)
        cells.push_back({"row " + std::to_string(r), std::string(static_cast<size_t>(r % 50), 'x')});
    FillPlain(cells);
    const std::string file = dir.File("list.csv");
    WriteTestFile(file, "name,note\r\n");
    std::string sizes;
    int pieces = 0;
    {
        const TFileWriteOverride recorder([&](int fd, const void* data, size_t count) -> long {
            const long written = ::write(fd, data, count);
            struct stat st {};
            fstat(fd, &st);
            sizes += std::to_string(st.st_size) + "\n";
            ++pieces;
            return written;
        });
        grid->AppendToCSV(file, false);
    }
    EXPECT_GT(pieces, 1) << "the rows went in one piece, which a kill cuts anywhere";
    WriteTestFile(file + ".sizes", sizes);
    EXPECT_EQ(RunPython("import csv, io, sys\n"
                        "data = open(sys.argv[1], \"rb\").read()\n"
                        "whole = 0\n"
                        "for size in open(sys.argv[1] + \".sizes\").read().split():\n"
                        "    rows = list(csv.reader(io.StringIO(data[:int(size)].decode(\"cp1252\"), newline=\"\")))\n"
                        "    expected = [[\"name\", \"note\"]] + [[\"row %d\" % r, \"x\" * (r % 50)] for r in range(len(rows) - 1)]\n"
                        "    whole += data[:int(size)].endswith(b\"\\r\\n\") and rows == expected\n"
                        "print(whole, len(rows))\n",
                        file),
              std::to_string(pieces) + " 8001\n");
}

// An append reads the head and the end of the file it adds to, never all of it: adding a row
// to a file larger than the memory the append may take needs no memory of the file's size.
TEST_F(TextFileAppendTest, AnAppendToALargeFileNeedsNoMemoryOfItsSize)
{
    const std::string file = dir.File("large.txt");
    {
        std::ofstream out(file, std::ios::binary);
        const std::string lines(1u << 20, 'a');
        for (int part = 0; part < 32; ++part)
            out << lines << "\r\n";
    }
    // One writer of each kind: all read the file alike.
    for (const TAppender& appender : Appenders()) {
        if (std::string(appender.Name).find("Unicode") == std::string::npos) continue;
        SCOPED_TRACE(appender.Name);
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                appender.Append(*grid, file);
                return std::string("appended");
            },
            size_t{16} << 20, 20 * kSanitizerSlowdown);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result, "appended");
    }
}

// The rows of the kill tests: many parts of the CSV writer, each one write.
std::vector<std::vector<std::string>> NumberedRows()
{
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < 8000; ++r)
        cells.push_back({"row " + std::to_string(r), std::string(static_cast<size_t>(r % 50), 'x')});
    return cells;
}

// Python's csv reads the file as the header, whole numbered rows from the first on, and the
// rows Last: what it prints for a file of no other rows.
const char* const kWholeRowsScript =
    "import csv, sys\n"
    "rows = list(csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")))\n"
    "middle = rows[1:-1]\n"
    "expected = [[\"row %d\" % r, \"x\" * (r % 50)] for r in range(len(middle))]\n"
    "print(rows[0] == [\"name\", \"note\"], middle == expected, rows[-1])\n";

// The system stops a write whose writer is killed at a page boundary of the file, in the middle
// of a row: the next append takes that part out again, and Python's csv then reads whole rows
// only. The kill comes inside the n-th write, after a number of whole pages.
TEST_F(TextFileAppendTest, AKillInsideAWriteLeavesNoHalfRowAfterTheNextAppend)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const struct {
        int Write;
        int Pages;
    } kills[] = {{1, 0}, {1, 3}, {2, 1}, {4, 5}, {6, 2}};
    for (const auto& kill : kills) {
        SCOPED_TRACE("killed in write " + std::to_string(kill.Write) + " after " + std::to_string(kill.Pages) +
                     " pages");
        const std::string file = dir.File("list.csv");
        WriteTestFile(file, "name,note\r\n");
        FillPlain(NumberedRows());
        const pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            const TFileWriteOverride killed([&](int fd, const void* data, size_t count) -> long {
                if (++writes < kill.Write) return ::write(fd, data, count);
                struct stat st {};
                fstat(fd, &st);
                const size_t done = 4096 - static_cast<size_t>(st.st_size) % 4096 + 4096u * static_cast<size_t>(kill.Pages);
                if (done < count && ::write(fd, data, done) < 0) _exit(2);
                raise(SIGKILL);
                return -1;
            });
            try {
                grid->AppendToCSV(file, false);
            } catch (...) {
            }
            _exit(3);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        FillPlain({{"last", "1"}});
        grid->AppendToCSV(file, false);
        EXPECT_EQ(RunPython(kWholeRowsScript, file), "True True ['last', '1']\n");
    }
}

// An append that fails part-way takes back its own bytes and no others: the lines another
// program added between its writes, and after them, stay in their order.
TEST_F(TextFileAppendTest, AFailedAppendTakesBackOnlyItsOwnBytes)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    FillPlain(NumberedRows());
    const std::string file = dir.File("list.csv");
    WriteTestFile(file, "name,note\r\n");
    const int other = open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    int writes = 0;
    {
        // Another program adds a line before each write; the fifth write gets half its bytes to
        // the disk, which is full then.
        const TFileWriteOverride full([&](int fd, const void* data, size_t count) -> long {
            const std::string line = "other " + std::to_string(++writes) + ",o\r\n";
            if (::write(other, line.data(), line.size()) < 0) return -1;
            if (writes < 5) return ::write(fd, data, count);
            if (writes == 5) return ::write(fd, data, count / 2);
            errno = ENOSPC;
            return -1;
        });
        EXPECT_THROW(grid->AppendToCSV(file, false), EFCreateError);
    }
    close(other);
    EXPECT_EQ(RunPython("import csv, sys\n"
                        "rows = list(csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")))\n"
                        "print(rows == [[\"name\", \"note\"]] + [[\"other %d\" % n, \"o\"] for n in range(1, len(rows))], len(rows) - 1)\n",
                        file),
              "True " + std::to_string(writes) + "\n");
}

// A file that another program keeps locked is waited for a few seconds, then refused with a
// message, and stays as it was: the window does not freeze without end.
TEST_F(TextFileAppendTest, AFileAnotherProgramKeepsLockedIsRefusedAfterAWhile)
{
    const std::string file = dir.File("locked.csv");
    WriteTestFile(file, "a,b\r\n");
    const int holder = open(file.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            try {
                grid->AppendToCSV(file, false);
                return std::string("appended");
            } catch (const EFOpenError& e) {
                return "refused: " + e.Message();
            }
        },
        size_t{64} << 20, 2 * kSanitizerSlowdown);
    close(holder);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result.rfind("refused: Cannot open file \"" + file + "\". Another program", 0), 0u)
        << outcome.Result;
    EXPECT_EQ(ReadTestFile(file), "a,b\r\n");
}

} // namespace
