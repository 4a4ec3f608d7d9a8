#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "platform/rtl/CodePage.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

// A 5 x 5 grid of the default layout whose first two rows hold a text with a character the
// delimiter detection weighs, one of them ending in two empty cells.
TRows GridWithMarkedTexts(const std::string& Marked)
{
    TRows rows(5, std::vector<std::string>(5, "x"));
    rows[0][2] = rows[1][2] = Marked;
    rows[0][3] = rows[0][4] = "";
    rows[3][1] = "a-b;c";
    return rows;
}

void Fill(TExtStringGrid& Grid, const TRows& Rows)
{
    Grid.SetColCount(static_cast<int>(Rows.front().size()));
    Grid.SetRowCount(static_cast<int>(Rows.size()));
    for (size_t r = 0; r < Rows.size(); ++r)
        for (size_t c = 0; c < Rows[r].size(); ++c)
            Grid.SetCells(static_cast<int>(c), static_cast<int>(r), Rows[r][c]);
}

// Two columns whose second holds lists parted by ";" on every row: saved again by a program
// that quotes only what holds its separator, every record holds more ";" than commas.
struct TSemicolonListsCase {
    const char* Name;
    TRows Rows;
};

const TSemicolonListsCase kSemicolonLists[] = {
    {"as many in every row", {{"k", "a;b;c"}, {"l", "x;y;z"}, {"m", "p;q;r"}, {"n", "1;2;3"}, {"o", "u;v;w"}}},
    {"fewer after the first two rows", {{"k", "a;b;c"}, {"l", "x;y;z"}, {"m", "p;q"}, {"n", "1;2;3;4"}, {"o", "u"}}},
};

// Texts of every character 0-31 and of every kind of line break, one a cell.
std::vector<std::string> ControlAndLineBreakTexts()
{
    std::string controls;
    for (char c = 0; c < 32; ++c)
        controls += c;
    return {"a" + controls + "z", "l1\r\nl2", "l3\nl4", "l5\rl6", "\r\n", "end\n", "v\vt",
            "two\r\n\r\nbreaks"};
}

// Each record's fields in hex, a blank between, a line a record.
std::string HexRows(const TRows& Rows)
{
    std::string hex;
    for (const auto& row : Rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) hex += ' ';
            for (const char c : row[i]) {
                char digits[3];
                std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
                hex += digits;
            }
        }
        hex += '\n';
    }
    return hex;
}

// What Python's csv reads of a UTF-8 file (a byte-order mark or none), as HexRows shows it.
std::string PythonFieldsInHex(const std::string& File)
{
    return RunPython("import csv, sys\n"
                     "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\")):\n"
                     "    print(\" \".join(f.encode(\"utf-8\").hex() for f in row))\n",
                     File);
}

bool HaveLibreOffice() { return std::system("soffice --version > /dev/null 2>&1") == 0; }

// LibreOffice headless reads each CSV file and saves it again as CSV (comma, double quotes,
// UTF-8), in a profile of its own, all files in one run; the files keep their names in Out.
void ResaveWithLibreOffice(const std::vector<std::string>& Files, const std::string& Out, const std::string& Profile)
{
    std::string command = "soffice -env:UserInstallation=file://" + Profile +
                          " --headless --infilter='CSV:44,34,76,1' --convert-to "
                          "'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" + Out + "'";
    for (const std::string& file : Files)
        command += " '" + file + "'";
    ASSERT_EQ(std::system((command + " > '" + Out + "/soffice.log' 2>&1").c_str()), 0)
        << ReadTestFile(Out + "/soffice.log");
}

class OwnCsvFileTest : public GridOnForm {
protected:
    TempDir dir;
};

// The grid reads its own CSV back cell for cell, whatever a text holds of the characters
// that the delimiter detection weighs, in both codings of the file.
TEST_F(OwnCsvFileTest, TextsWithDelimiterCandidatesReadBackInPlace)
{
    for (const std::string marked : {"Note; see the manual", "Part-No", "a|b", "#1", "x@y", "2*3", "1+1", "R&D", "tab\there"})
        for (const bool unicode : {true, false}) {
            SCOPED_TRACE(marked + (unicode ? ", UTF-8" : ", ANSI"));
            const TRows rows = GridWithMarkedTexts(marked);
            Fill(*grid, rows);
            const std::string file = dir.File("own.csv");
            grid->SaveToCSV(file, unicode);
            TExtStringGrid other(&form);
            other.LoadFromCSV(file, 0);
            EXPECT_EQ(CellsOf(other), rows);
        }
}

// The grid's CSV, saved again by LibreOffice, which leaves out the quotes that only the grid
// writes, reads back cell for cell: LibreOffice writes the blanks a text begins with without
// quotes, and they come back with the text.
TEST_F(OwnCsvFileTest, ReadsBackAfterLibreOfficeSavedItAgain)
{
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed";
    const std::vector<std::string> marks = {"Note; see the manual", "Part-No", " lead", "  both  "};
    std::vector<std::string> files;
    for (size_t i = 0; i < marks.size(); ++i) {
        Fill(*grid, GridWithMarkedTexts(marks[i]));
        files.push_back(dir.File("own" + std::to_string(i) + ".csv"));
        grid->SaveToCSV(files.back(), true);
    }
    const std::string out = dir.File("resaved");
    ASSERT_EQ(std::system(("mkdir -p '" + out + "'").c_str()), 0);
    ResaveWithLibreOffice(files, out, dir.File("profile"));
    EXPECT_NE(ReadTestFile(out + "/own2.csv").find("x,x, lead,,"), std::string::npos) << ReadTestFile(out + "/own2.csv");
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(marks[i]);
        TExtStringGrid other(&form);
        other.LoadFromCSV(out + "/own" + std::to_string(i) + ".csv", 0);
        EXPECT_EQ(CellsOf(other), GridWithMarkedTexts(marks[i]));
    }
}

// The delimiter detection takes the comma that gives every record two fields, not the ";"
// that stands more often once LibreOffice has dropped the grid's quotes.
TEST_F(OwnCsvFileTest, SemicolonListsReadBackAfterLibreOfficeSavedThemAgain)
{
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed";
    std::vector<std::string> files;
    for (size_t i = 0; i < std::size(kSemicolonLists); ++i) {
        Fill(*grid, kSemicolonLists[i].Rows);
        files.push_back(dir.File("lists" + std::to_string(i) + ".csv"));
        grid->SaveToCSV(files.back(), true);
    }
    const std::string out = dir.File("resaved");
    ASSERT_EQ(std::system(("mkdir -p '" + out + "'").c_str()), 0);
    ResaveWithLibreOffice(files, out, dir.File("profile"));
    for (size_t i = 0; i < std::size(kSemicolonLists); ++i) {
        SCOPED_TRACE(kSemicolonLists[i].Name);
        const std::string resaved = out + "/lists" + std::to_string(i) + ".csv";
        // What LibreOffice wrote: the lists without quotes.
        EXPECT_NE(ReadTestFile(resaved).find("k,a;b;c"), std::string::npos) << ReadTestFile(resaved);
        TExtStringGrid other(&form);
        other.SetColCount(2);
        other.LoadFromCSV(resaved, 0);
        EXPECT_EQ(CellsOf(other), kSemicolonLists[i].Rows);
    }
}

// Python's csv reads the grid's file of such lists into two fields a record.
TEST_F(OwnCsvFileTest, PythonReadsSemicolonListsAsOneField)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    Fill(*grid, kSemicolonLists[1].Rows);
    const std::string file = dir.File("lists.csv");
    grid->SaveToCSV(file, false);
    const std::string fields = RunPython(
        "import csv, sys\n"
        "for row in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")):\n"
        "    print(\"|\".join(row))\n",
        file);
    EXPECT_EQ(fields, "k|a;b;c\nl|x;y;z\nm|p;q\nn|1;2;3;4\no|u\n");
    TExtStringGrid other(&form);
    other.SetColCount(2);
    other.LoadFromCSV(file, 0);
    EXPECT_EQ(CellsOf(other), kSemicolonLists[1].Rows);
}

// Python's csv reads the grid's file into the same fields.
TEST_F(OwnCsvFileTest, PythonReadsTheSameFields)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    Fill(*grid, GridWithMarkedTexts("Note; see the manual"));
    const std::string file = dir.File("own.csv");
    grid->SaveToCSV(file, true);
    const std::string fields = RunPython(
        "import csv, sys\n"
        "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\")):\n"
        "    print(\"|\".join(row))\n",
        file);
    EXPECT_EQ(fields, "x|x|Note; see the manual||\nx|x|Note; see the manual|x|x\nx|x|x|x|x\nx|a-b;c|x|x|x\nx|x|x|x|x\n");
}

// Files other programs wrote, one a coding, each with the rows a reader finds in it before
// and after the grid has appended "Zoë" | "a,b", line breaks inside fields shown as "/".
struct TForeignCsv {
    const char* Name;
    std::string Bytes;
    const char* PythonEncoding;
};

const TForeignCsv kForeignCsv[] = {
    {"utf8.csv", "name,note\n\"\xE6\x97\xA5\xE6\x9C\xAC\",\"line1\nline2\"\n", "utf-8"},
    {"utf8bom.csv", "\xEF\xBB\xBFname,note\r\n\xE6\x97\xA5\xE6\x9C\xAC,\"line1\nline2\"\r\n", "utf-8-sig"},
    {"utf16.csv", "\xFF\xFE" + Utf8ToUtf16Le("name,note\r\n\xE6\x97\xA5\xE6\x9C\xAC,\"l\nl\"\r\n"), "utf-16"},
    {"ansi.csv", "name,note\r\ncaf\xE9,\"line1\nline2\"", "cp1252"},
};

const char* const kForeignRows[] = {
    "name|note\n\xE6\x97\xA5\xE6\x9C\xAC|line1/line2\nZo\xC3\xAB|a,b\n",
    "name|note\n\xE6\x97\xA5\xE6\x9C\xAC|line1/line2\nZo\xC3\xAB|a,b\n",
    "name|note\n\xE6\x97\xA5\xE6\x9C\xAC|l/l\nZo\xC3\xAB|a,b\n",
    "name|note\ncaf\xC3\xA9|line1/line2\nZo\xC3\xAB|a,b\n",
};

std::string PythonCsvRows(const std::string& File, const std::string& Encoding)
{
    return RunPython("import csv, sys\n"
                     "for row in csv.reader(open(sys.argv[1], encoding=\"" + Encoding + "\", newline=\"\")):\n"
                     "    print(\"|\".join(f.replace(chr(10), \"/\") for f in row))\n",
                     File);
}

// Python's csv reads a file another program wrote, after the grid appended to it, as that
// file's rows and then the grid's, in the file's coding.
TEST_F(OwnCsvFileTest, PythonReadsAnAppendedFileOfAnotherProgram)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    FillPlain({{"Zo\xC3\xAB", "a,b"}});
    for (size_t i = 0; i < std::size(kForeignCsv); ++i)
        for (const bool unicode : {false, true}) {
            const TForeignCsv& foreign = kForeignCsv[i];
            SCOPED_TRACE(std::string(foreign.Name) + (unicode ? " Unicode" : " ANSI"));
            const std::string file = dir.File(foreign.Name);
            WriteTestFile(file, foreign.Bytes);
            grid->AppendToCSV(file, unicode);
            EXPECT_EQ(PythonCsvRows(file, foreign.PythonEncoding), kForeignRows[i]);
        }
}

// Without a delimiter set, an append takes the separator a load finds in the file's records,
// not ",": Python's csv, told the file's separator, reads the grid's rows as fields of their
// own, and the grid reads the file back in the same fields.
TEST_F(OwnCsvFileTest, AnAppendTakesTheSeparatorOfTheFilesRecords)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    FillPlain({{"new", "2,5"}});
    const struct {
        const char* Name;
        std::string Bytes;
        const char* PythonSeparator;
    } files[] = {
        {"semicolons.csv", "Name;Price\r\nZo\xC3\xAB;1,5\r\n", ";"},
        {"tabs.csv", "Name\tPrice\nZo\xC3\xAB\t1,5\n", "\\t"},
        {"bars.csv", "Name|Price\r\n\"Zo\xC3\xAB\"|1,5\r\n", "|"},
    };
    const std::vector<std::vector<std::string>> rows = {{"Name", "Price"}, {"Zo\xC3\xAB", "1,5"}, {"new", "2,5"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        const std::string file = dir.File(f.Name);
        WriteTestFile(file, f.Bytes);
        grid->AppendToCSV(file, false);
        EXPECT_EQ(RunPython(std::string("import csv, sys\n"
                                        "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8\", newline=\"\"),"
                                        " delimiter=\"") +
                                f.PythonSeparator +
                                "\"):\n"
                                "    print(\" / \".join(row))\n",
                            file),
                  "Name / Price\nZo\xC3\xAB / 1,5\nnew / 2,5\n");
        TExtStringGrid other(&form);
        other.SetColCount(2);
        other.LoadFromCSV(file, 0);
        EXPECT_EQ(CellsOf(other), rows);
    }
}

// LibreOffice opens a UTF-8 file the grid appended to with the file's rows and the grid's.
TEST_F(OwnCsvFileTest, LibreOfficeReadsAnAppendedFileOfAnotherProgram)
{
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed";
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    FillPlain({{"Zo\xC3\xAB", "a,b"}});
    const std::string file = dir.File(kForeignCsv[0].Name);
    WriteTestFile(file, kForeignCsv[0].Bytes);
    grid->AppendToCSV(file, false);
    const std::string out = dir.File("resaved");
    ASSERT_EQ(std::system(("mkdir -p '" + out + "'").c_str()), 0);
    ResaveWithLibreOffice({file}, out, dir.File("profile"));
    EXPECT_EQ(PythonCsvRows(out + "/" + kForeignCsv[0].Name, "utf-8"), kForeignRows[0]);
}

// Every character 0-31 and every kind of line break reach Python's csv as the cells hold
// them, from a save and from an append onto a file of LF lines, in both codings; the grid
// reads its own file back with them too, but for character 11, which it takes for a line
// break as its older files hold one.
TEST_F(OwnCsvFileTest, ControlCharactersAndLineBreaksReachPythonAsTheCellsHoldThem)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::vector<std::string> texts = ControlAndLineBreakTexts();
    std::vector<std::string> readBack;
    for (const std::string& text : texts) {
        readBack.emplace_back();
        for (const char c : text)
            readBack.back() += c == '\v' ? std::string("\r\n") : std::string(1, c);
    }
    FillPlain({texts});
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "UTF-8" : "ANSI");
        const std::string saved = dir.File("saved.csv");
        grid->SaveToCSV(saved, unicode);
        EXPECT_EQ(PythonFieldsInHex(saved), HexRows({texts}));
        const std::string added = dir.File("added.csv");
        WriteTestFile(added, "name,note\nx,y\n");
        grid->AppendToCSV(added, unicode);
        EXPECT_EQ(PythonFieldsInHex(added), HexRows({{"name", "note"}, {"x", "y"}, texts}));
        TExtStringGrid other(&form);
        other.SetFixedRows(0);
        other.SetFixedCols(0);
        other.SetColCount(1);
        other.SetRowCount(1);
        other.LoadFromCSV(saved, 0);
        EXPECT_EQ(CellsOf(other), TRows{readBack});
    }
}

// LibreOffice reads every line break of the grid's file as one (and writes each as a line
// feed), and the other control characters as the cells hold them, but for character 0, which
// it leaves out of any file it reads.
TEST_F(OwnCsvFileTest, LibreOfficeReadsTheLineBreaksOfTheGridsFile)
{
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed";
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    const std::vector<std::string> texts = ControlAndLineBreakTexts();
    std::vector<std::string> shown;
    for (const std::string& text : texts) {
        shown.emplace_back();
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\0') continue;
            const bool lineBreak = text[i] == '\r' || text[i] == '\n';
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            shown.back() += lineBreak ? '\n' : text[i];
        }
    }
    FillPlain({texts});
    const std::string file = dir.File("breaks.csv");
    grid->SaveToCSV(file, true);
    const std::string out = dir.File("resaved");
    ASSERT_EQ(std::system(("mkdir -p '" + out + "'").c_str()), 0);
    ResaveWithLibreOffice({file}, out, dir.File("profile"));
    EXPECT_EQ(PythonFieldsInHex(out + "/breaks.csv"), HexRows({shown}));
}

} // namespace
