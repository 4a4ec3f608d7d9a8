#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../GridOnForm.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/CodePage.h"
#include "support/BoundedChild.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// The terms an append takes from the file it adds to (its coding, its separator), judged from
// all of the file that decides them, not only from the parts of it read first.
class TextFileAppendTermsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillPlain({{"Zo\xC3\xAB", "5"}});
    }
    TempDir dir;
};

// A line of ASCII that fills many times what an append reads of a file's head or end.
std::string AsciiLines(size_t Count)
{
    std::string lines;
    for (size_t n = 0; n < Count; ++n)
        lines += "plain line " + std::to_string(n) + ",ok\r\n";
    return lines;
}

// At least Bytes of lines of two-byte characters; the lines are of an even length, so that
// when they start at an odd offset every character does too, and a part of the file read from
// an even offset cuts through a character wherever it ends among them.
std::string AccentLines(size_t Bytes)
{
    std::string line;
    for (int n = 0; n < 40; ++n)
        line += "\xC3\xB6";
    line += "\r\n";
    std::string lines;
    while (lines.size() < Bytes)
        lines += line;
    return lines;
}

// A file whose head and end are ASCII, or UTF-8, holds the text that decides its coding in its
// middle only; the rows that are not ASCII go in that coding, and Python reads the file whole
// in it. Rows of ASCII alone need no look at the middle.
TEST_F(TextFileAppendTermsTest, TheCodingOfRowsThatAreNotAsciiIsJudgedFromTheWholeFile)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::string ascii = AsciiLines(20000);
    // Ends at an odd offset, where the accents after it start.
    const std::string oddAscii = ascii.size() % 2 != 0 ? ascii : ascii + "x";
    const struct {
        const char* Name;
        std::string Bytes;
        const char* PythonCoding;
        bool Unicode;
    } files[] = {
        {"UTF-8 accents in the middle, ANSI append", ascii + "Zo\xC3\xAB,K\xC3\xB6ln\r\n" + ascii, "utf-8", false},
        {"UTF-8 accents in the middle, Unicode append", ascii + "Zo\xC3\xAB,K\xC3\xB6ln\r\n" + ascii, "utf-8", true},
        {"Windows-1252 in the middle, UTF-8 at both ends",
         "K\xC3\xB6ln,1\r\n" + ascii + "Zo\xEB,2\r\n" + ascii + "K\xC3\xB6ln,3\r\n", "cp1252", true},
        // Megabytes of accents, which the parts the file is read in cut through.
        {"UTF-8 accents over megabytes in the middle", oddAscii + AccentLines(3u << 20) + ascii, "utf-8", false},
        {"Windows-1252 after megabytes of UTF-8 in the middle",
         oddAscii + AccentLines(3u << 20) + ascii + "Zo\xEB,2\r\n" + ascii, "cp1252", false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        const std::string file = dir.File("middle.csv");
        WriteTestFile(file, f.Bytes);
        grid->AppendToCSV(file, f.Unicode);
        EXPECT_EQ(ReadTestFile(file).substr(0, f.Bytes.size()), f.Bytes);
        EXPECT_EQ(RunPython(std::string("import csv, sys\n"
                                        "rows = list(csv.reader(open(sys.argv[1], encoding=\"") +
                                f.PythonCoding +
                                "\", newline=\"\")))\n"
                                "print(\"|\".join(rows[-1]))\n",
                            file),
                  "Zo\xC3\xAB|5\n");
        grid->LoadFromCSV(file, 0);
        EXPECT_EQ(CellsOf(*grid).back().front(), "Zo\xC3\xAB");
        FillPlain({{"Zo\xC3\xAB", "5"}});
    }
}

// Rows of ASCII alone read alike in every coding: their append reads of the file its head and
// its end only, however large the file and whatever its middle may hold. A file of a quarter
// of a terabyte, a hole between its head and its end, would take minutes to read whole.
TEST_F(TextFileAppendTermsTest, RowsOfAsciiAloneReadOfTheFileItsHeadAndEndOnly)
{
    const std::string file = dir.File("huge.csv"), end = "c,d\r\n";
    const std::uintmax_t size = std::uintmax_t{1} << 38;
    std::ofstream(file, std::ios::binary) << "K\xC3\xB6ln,b\r\n1,2\r\n";
    std::filesystem::resize_file(file, size);
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(size - end.size()) << end;
    FillPlain({{"plain", "5"}});
    const std::function<void()> appends[] = {
        [&] { grid->AppendToCSV(file, false); },
        [&] { grid->AppendToCSV(file, true); },
        [&] { grid->AppendToASCII(file, false); },
        [&] { grid->AppendToASCII(file, true); },
    };
    for (const auto& append : appends) {
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                append();
                return std::string("appended");
            },
            size_t{64} << 20, 10 * kSanitizerSlowdown);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result, "appended");
    }
    std::ifstream added(file, std::ios::binary);
    added.seekg(static_cast<std::streamoff>(size));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(added), {}), "plain,5\r\nplain,5\r\nplain 5 \r\nplain 5 \r\n");
}

// The rows of an append to a large file are made while the file is read for its coding, and
// wait for it: they reach the file in order, in the coding the whole file has; a row that this
// coding cannot hold is refused, naming its cell, before the file is touched.
TEST_F(TextFileAppendTermsTest, RowsMadeWhileALargeFileIsReadWaitForItsCoding)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::string ascii = AsciiLines(500000), japanese = "\xE6\x97\xA5\xE6\x9C\xAC";
    constexpr int kRows = 20000;
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < kRows; ++r)
        rows.push_back({"Zo\xC3\xAB " + std::to_string(r), "K\xC3\xB6ln"});
    // Whether Python reads the added rows, their last cell Last (a Python literal), in Coding.
    const auto pythonReadsRows = [&](const std::string& File, const std::string& Coding, const std::string& Last) {
        return RunPython("import csv, sys\n"
                         "rows = list(csv.reader(open(sys.argv[1], encoding=\"" + Coding + "\", newline=\"\")))\n"
                         "added = [[\"Zo\\u00eb %d\" % r, \"K\\u00f6ln\"] for r in range(" + std::to_string(kRows) + ")]\n"
                         "added[-1][1] = \"" + Last + "\"\n"
                         "print(rows[-len(added):] == added)\n",
                         File);
    };
    const struct {
        const char* Name;
        const char* Middle;
        const char* PythonCoding;
        bool HoldsEveryText;
    } files[] = {
        {"UTF-8 in the middle", "Zo\xC3\xAB,1\r\n", "utf-8", true},
        {"Windows-1252 in the middle", "Zo\xEB,1\r\n", "cp1252", false},
    };
    const std::string file = dir.File("large.csv");
    for (const auto& f : files)
        for (const std::string& last : {rows.back().back(), japanese}) {
            SCOPED_TRACE(std::string(f.Name) + ", last cell " + last);
            const std::string bytes = ascii + f.Middle + ascii;
            WriteTestFile(file, bytes);
            rows.back().back() = last;
            FillPlain(rows);
            if (last == japanese && !f.HoldsEveryText) {
                try {
                    grid->AppendToCSV(file, false);
                    ADD_FAILURE() << "the append wrote what its coding cannot hold";
                } catch (const EExtGridError& e) {
                    EXPECT_NE(std::string(e.what()).find("cell [1, " + std::to_string(kRows - 1) + "]"),
                              std::string::npos)
                        << e.what();
                }
                EXPECT_EQ(ReadTestFile(file), bytes);
                continue;
            }
            grid->AppendToCSV(file, false);
            EXPECT_EQ(ReadTestFile(file).substr(0, bytes.size()), bytes);
            EXPECT_EQ(pythonReadsRows(file, f.PythonCoding, last == japanese ? "\\u65e5\\u672c" : "K\\u00f6ln"),
                      "True\n");
        }
}

// The separator of the records added to a file comes from its first lines whole, however long
// its first line is.
TEST_F(TextFileAppendTermsTest, TheSeparatorComesFromFirstLinesLongerThanTheHead)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::string file = dir.File("wide.csv");
    const std::string first = "a;" + std::string(200000, 'x') + ";c\r\n";
    WriteTestFile(file, first + "1;2;3\r\n");
    grid->AppendToCSV(file, false);
    EXPECT_EQ(RunPython("import csv, sys\n"
                        "csv.field_size_limit(1 << 24)\n"
                        "rows = list(csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\"), delimiter=\";\"))\n"
                        "print(len(rows[0]), \"|\".join(rows[1]), \"|\".join(rows[2]))\n",
                        file),
              "3 1|2|3 Zo\xC3\xAB|5\n");
}

// An empty file is refused, as one with text is, what its coding cannot hold: written, the
// text would come back as "?".
TEST_F(TextFileAppendTermsTest, AnEmptyFileIsRefusedWhatItsCodingCannotHold)
{
    grid->SetCells(0, 0, "\xE6\x97\xA5\xE6\x9C\xAC");
    const std::function<void(const std::string&)> appends[] = {
        [this](const std::string& F) { grid->AppendToASCII(F, false); },
        [this](const std::string& F) { grid->AppendToCSV(F, false); },
    };
    for (const auto& append : appends) {
        const std::string file = dir.File("empty.txt");
        WriteTestFile(file, "");
        EXPECT_THROW(append(file), EExtGridError);
        EXPECT_EQ(ReadTestFile(file), "");
    }
    // A page's text in ANSI stands as character references, which every coding holds.
    const std::string page = dir.File("empty.html");
    WriteTestFile(page, "");
    grid->AppendToHTML(page, false, false);
    EXPECT_NE(ReadTestFile(page).find("&#26085;&#26412;"), std::string::npos);
}

} // namespace

// A large file's coding is the whole file's wherever the text that decides it lies: in either
// half alone, in a character the middle cuts through, or in a byte at the middle that continues
// no character. The added row's bytes tell.
TEST_F(TextFileAppendTermsTest, ALargeFileIsJudgedWholeWhereverItsMiddleFalls)
{
    const std::string ascii = AsciiLines(400000), utf8 = "K\xC3\xB6ln,1\r\n";
    // A file of lines whose middle byte is the first of After, which follows Before.
    const auto cutAt = [&](const std::string& Before, const std::string& After) {
        std::string head = utf8 + ascii + Before, tail = After + "\r\n" + ascii + utf8;
        if (head.size() < tail.size())
            head.insert(utf8.size(), std::string(tail.size() - head.size(), 'y'));
        else
            tail.insert(After.size() + 2, std::string(head.size() - tail.size(), 'y'));
        return head + tail;
    };
    const std::string asUtf8 = "Zo\xC3\xAB,5\r\n", asWin1252 = "Zo\xEB,5\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
        const std::string& Added;
    } files[] = {
        {"Windows-1252 in the first half", utf8 + "Zo\xEB,2\r\n" + ascii + ascii + utf8, asWin1252},
        {"Windows-1252 in the second half", utf8 + ascii + ascii + "Zo\xEB,2\r\n" + utf8, asWin1252},
        {"UTF-8 from the middle", cutAt("x", "\xC3\xB6"), asUtf8},
        {"UTF-8 cut by the middle", cutAt("x\xC3", "\xB6"), asUtf8},
        {"UTF-8 cut by the middle before its last three bytes", cutAt("x\xF0", "\x9F\x98\x80"), asUtf8},
        {"a byte at the middle that continues no character", cutAt("x", "\x80x"), asWin1252},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        const std::string file = dir.File("large.csv");
        WriteTestFile(file, f.Bytes);
        grid->AppendToCSV(file, false);
        EXPECT_EQ(ReadTestFile(file).substr(f.Bytes.size()), f.Added);
    }
}
