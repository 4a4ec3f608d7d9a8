#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/os/FileSystem.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Named, not anonymous: the unity build joins this file with others.
namespace csv_file_terms {

using TRows = std::vector<std::vector<std::string>>;

// How another program writes a CSV text, and how Python reads the file back: in the Python
// codec, behind a byte-order mark or not, with its lines ending so.
struct TFileForm {
    const char* Encoding;
    bool Marked;
    const char* LineEnd;
};

const TFileForm kUtf8 = {"utf-8", false, "\n"}, kUtf8Marked = {"utf-8", true, "\r\n"},
                kUtf16Le = {"utf-16-le", true, "\r\n"}, kUtf16Be = {"utf-16-be", true, "\n"},
                kWindows1252 = {"cp1252", false, "\r\n"}, kCodePage850 = {"cp850", false, "\r\n"};

// The form a save of Unicode gives a file of the grid's own: UTF-8 with a byte-order mark,
// else the 8-bit code page, lines ending CR LF.
TFileForm OwnForm(bool Unicode, bool OemConvert)
{
    if (Unicode) return {"utf-8", true, "\r\n"};
    return {OemConvert ? "cp850" : "cp1252", false, "\r\n"};
}

const TRows kNames = {{"Name", "City"}, {"M\xC3\xBCller", "K\xC3\xB6ln"}, {"Wei\xC3\x9F", "Graz"}};
const TRows kAsciiNames = {{"Name", "City"}, {"Miller", "Cologne"}, {"White", "Graz"}};
// What another program writes over them: more records, in its own coding.
const TRows kMoreNames = {
    {"Name", "City"}, {"M\xC3\xBCller", "K\xC3\xB6ln"}, {"L\xC3\xB8kke", "Oslo"}, {"Wei\xC3\x9F", "Graz"}};
// What the user types over the last record's first field: a text every coding of the table holds.
const std::string kTyped = "Zo\xC3\xAB";

// The bytes in hex, as Python's bytes.fromhex takes them and prints a line end.
std::string Hex(const std::string& Bytes)
{
    std::string hex;
    for (const unsigned char c : Bytes)
        hex += {"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
    return hex;
}

TRows Typed(TRows Rows)
{
    Rows.back().front() = kTyped;
    return Rows;
}

// A save takes its terms from the file it replaces, and refuses what its coding cannot hold.
class CsvFileTermsTest : public GridOnForm {
protected:
    // A grid of one cell with no fixed cells, which a load sizes to the file.
    void MakeEmpty(TExtStringGrid& Grid)
    {
        Grid.SetFixedRows(0);
        Grid.SetFixedCols(0);
        Grid.SetColCount(1);
        Grid.SetRowCount(1);
    }

    // The cells of a file read into a fresh grid without a delimiter set.
    TRows Read(const std::string& File)
    {
        TExtStringGrid reader(&form);
        MakeEmpty(reader);
        reader.LoadFromCSV(File, 0);
        return CellsOf(reader);
    }

    // What Python's csv reads of a UTF-8 or ANSI file split at Separator, a field each
    // between "|", a line a record.
    static std::string PythonRows(const std::string& File, char Separator)
    {
        return RunPython(
            "import csv, sys\n"
            "for row in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\"), delimiter=chr(" +
                std::to_string(static_cast<int>(Separator)) +
                ")):\n"
                "    print(\"|\".join(row))\n",
            File);
    }

    static std::string Joined(const TRows& Rows)
    {
        std::string text;
        for (const auto& row : Rows) {
            for (size_t i = 0; i < row.size(); ++i)
                text += (i ? "|" : "") + row[i];
            text += "\n";
        }
        return text;
    }

    // The rows as another program writes them into File: Python, in the form's coding.
    static void PythonWrite(const std::string& File, const TRows& Rows, char Separator, const TFileForm& Form)
    {
        std::string text = Form.Marked ? "\xEF\xBB\xBF" : "";
        for (const auto& row : Rows) {
            for (size_t i = 0; i < row.size(); ++i)
                text += (i ? std::string(1, Separator) : "") + row[i];
            text += Form.LineEnd;
        }
        RunPython("import sys\n"
                  "open(sys.argv[1], \"w\", encoding=\"" +
                      std::string(Form.Encoding) + "\", newline=\"\").write(bytes.fromhex(\"" + Hex(text) +
                      "\").decode(\"utf-8\"))\n",
                  File);
    }

    // What Python's csv reads of the file opened in the form's codec, which fails on bytes
    // that are not of it, with the separator: the fields of a record between "|", a byte-order
    // mark as the first field's first character; then the line ends it finds, in hex.
    static std::string PythonRead(const std::string& File, char Separator, const char* Encoding)
    {
        return RunPython("import csv, io, re, sys\n"
                         "sys.stdout.reconfigure(encoding=\"utf-8\")\n"
                         "text = open(sys.argv[1], encoding=\"" +
                             std::string(Encoding) +
                             "\", newline=\"\").read()\n"
                             "for row in csv.reader(io.StringIO(text, newline=\"\"), delimiter=chr(" +
                             std::to_string(static_cast<int>(Separator)) +
                             ")):\n"
                             "    print(\"|\".join(row))\n"
                             "print(\" \".join(sorted({e.encode().hex() for e in "
                             "re.findall(\"\\r\\n|\\r|\\n\", text)})))\n",
                         File);
    }

    // What PythonRead gives of a file that holds Rows in the form.
    static std::string Expected(const TRows& Rows, const TFileForm& Form)
    {
        std::string lines = Joined(Rows);
        if (Form.Marked) lines.insert(0, "\xEF\xBB\xBF");
        return lines + Hex(Form.LineEnd) + "\n";
    }

    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    }

    TempDir dir;
};

// A file the grid read and saves again keeps the separator its records have; a Delimiter
// the program sets wins, and a new file, or one whose records have no separator, gets the
// comma. Python's csv, told the separator, reads the saved file as the grid holds it, and
// the grid reads it back so.
TEST_F(CsvFileTermsTest, ASaveOfAFileTheGridReadKeepsItsSeparator)
{
    const struct {
        const char* Name;
        // Empty: no file there before the save.
        std::string Before;
        char Delimiter;
        TRows Cells;
        char Saved;
    } cases[] = {
        {"semicolons and decimal commas",
         "Name;Price\r\nTea;1,5\r\nCoffee;2,25\r\n",
         0,
         {{"Name", "Price"}, {"Tea", "1,5"}, {"Coffee", "2,25"}},
         ';'},
        {"tabs, LF lines",
         "Name\tPrice\nTea\t1,5\nCoffee\t2,25\n",
         0,
         {{"Name", "Price"}, {"Tea", "1,5"}, {"Coffee", "2,25"}},
         '\t'},
        {"pipes",
         "Name|Price\r\nTea|1.5\r\nCoffee|2.25\r\n",
         0,
         {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}},
         '|'},
        {"semicolons, a delimiter set",
         "Name;Price\r\nTea;1.5\r\nCoffee;2.25\r\n",
         ',',
         {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}},
         ','},
        {"one column", "Name\r\nTea\r\nCoffee\r\n", 0, {{"Name"}, {"Tea"}, {"Coffee"}}, ','},
        {"no file", "", 0, {{"Name", "Price"}, {"Tea", "1.5"}, {"Coffee", "2.25"}}, ','},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("prices.csv");
        std::remove(file.c_str());
        TExtStringGrid user(&form);
        MakeEmpty(user);
        if (c.Before.empty()) {
            user.SetColCount(static_cast<int>(c.Cells.front().size()));
            user.SetRowCount(static_cast<int>(c.Cells.size()));
            for (size_t r = 0; r < c.Cells.size(); ++r)
                for (size_t col = 0; col < c.Cells[r].size(); ++col)
                    user.SetCells(static_cast<int>(col), static_cast<int>(r), c.Cells[r][col]);
        } else {
            WriteTestFile(file, c.Before);
            user.LoadFromCSV(file, 0);
            ASSERT_EQ(CellsOf(user), c.Cells);
        }
        TRows edited = c.Cells;
        edited.back().front() = "Milk";
        user.SetCells(0, user.RowCount() - 1, "Milk");
        user.Delimiter = c.Delimiter;
        user.SaveToCSV(file, false);
        EXPECT_EQ(PythonRows(file, c.Saved), Joined(edited)) << ReadTestFile(file);
        EXPECT_EQ(Read(file), edited);
    }
}

// A text the file's code page cannot hold refuses an ANSI save, and an append, naming the
// cell, before the file is touched: written as "?", it would be lost for every reader. The
// same text goes into a UTF-8 file.
TEST_F(CsvFileTermsTest, AnAnsiWriteRefusesACellItsCodePageCannotHold)
{
    const struct {
        const char* Name;
        bool OemConvert;
        std::string Text;
        const char* Coding;
    } cases[] = {
        {"Windows-1252", false, "\xE6\x97\xA5\xE6\x9C\xAC", "Windows-1252"},
        {"code page 850", true, "\xE2\x82\xAC 5", "code page 850"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPlain({{"a", "b"}, {"c", "d"}, {"e", "f"}});
        grid->SetCells(1, 2, c.Text);
        grid->OemConvert = c.OemConvert;
        const std::string file = dir.File("old.csv");
        const std::string old = "x,y\r\n";
        const auto refusedNamingTheCell = [&](const std::function<void()>& Write) {
            try {
                Write();
                ADD_FAILURE() << "not refused";
            } catch (const EExtGridError& e) {
                EXPECT_NE(std::string(e.what()).find("cell [1, 2]"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.Coding), std::string::npos) << e.what();
            }
        };
        WriteTestFile(file, old);
        refusedNamingTheCell([&] { grid->SaveToCSV(file, false); });
        EXPECT_EQ(ReadTestFile(file), old);
        refusedNamingTheCell([&] { grid->AppendToCSV(file, false); });
        EXPECT_EQ(ReadTestFile(file), old);
        EXPECT_EQ(FindFiles(dir.Path(), "*").size(), 1u) << "no temporary file left";
        const std::string missing = dir.File("new.csv");
        refusedNamingTheCell([&] { grid->SaveToCSV(missing, false); });
        EXPECT_FALSE(FileExists(missing));

        grid->SaveToCSV(file, true);
        EXPECT_EQ(Read(file), (TRows{{"a", "b"}, {"c", "d"}, {"e", c.Text}}));
    }
}

// A report's title lines above its table neither hide the table's separator from a load
// nor make a save quote each record whole: the title lands in the first column, the records
// in theirs, and the file saved again reads in Python's csv as it did before, each line with
// its own fields.
TEST_F(CsvFileTermsTest, TitleLinesAboveTheRecordsLeaveTheSeparatorToThem)
{
    const struct {
        const char* Name;
        std::string Text;
        char Separator;
        TRows Cells;
    } cases[] = {
        {"two title lines",
         "Sales report\r\nMarch 2024\r\nName;Qty\r\nTea;1\r\nCoffee;3\r\n",
         ';',
         {{"Sales report", ""}, {"March 2024", ""}, {"Name", "Qty"}, {"Tea", "1"}, {"Coffee", "3"}}},
        {"a title with commas and a blank line",
         "Sales, by region, 2024\r\n\r\nName;Qty;Price\r\nTea;1;2,5\r\nCoffee;3;4\r\n",
         ';',
         {{"Sales, by region, 2024", "", ""},
          {"", "", ""},
          {"Name", "Qty", "Price"},
          {"Tea", "1", "2,5"},
          {"Coffee", "3", "4"}}},
        {"tabs below a title",
         "Stock\nName\tQty\nTea\t1\nCoffee\t3\n",
         '\t',
         {{"Stock", ""}, {"Name", "Qty"}, {"Tea", "1"}, {"Coffee", "3"}}},
        {"rows as long as their data below titles",
         "Log\r\nMarch\r\n2024-03-01,start\r\n2024-03-02,a,b\r\n",
         ',',
         {{"Log", "", ""}, {"March", "", ""}, {"2024-03-01", "start", ""}, {"2024-03-02", "a", "b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("report.csv");
        WriteTestFile(file, c.Text);
        EXPECT_EQ(Read(file), c.Cells);
        const std::string written = PythonRows(file, c.Separator);
        TExtStringGrid user(&form);
        MakeEmpty(user);
        user.LoadFromCSV(file, 0);
        user.SaveToCSV(file, false);
        EXPECT_EQ(PythonRows(file, c.Separator), written) << ReadTestFile(file);
    }
}

// A save into the file the grid read keeps the file's coding, byte-order mark and line end,
// whatever Unicode says; Python reads it in that coding, which a byte of another would fail.
// A save of the same contents to another file takes Unicode's coding and CR LF. A file whose
// bytes read alike in every coding (ASCII) takes Unicode's coding, and keeps its line end.
TEST_F(CsvFileTermsTest, ASaveIntoTheFileReadKeepsItsCodingAndLineEnd)
{
    const struct {
        const char* Name;
        bool OemConvert;
        TRows Rows;
        TFileForm Written;
        // What a save into it of Unicode false and true leaves.
        TFileForm Saved[2];
    } cases[] = {
        {"UTF-8 without a mark, LF", false, kNames, kUtf8, {kUtf8, kUtf8}},
        {"UTF-8 with a mark", false, kNames, kUtf8Marked, {kUtf8Marked, kUtf8Marked}},
        {"UTF-16LE", false, kNames, kUtf16Le, {kUtf16Le, kUtf16Le}},
        {"UTF-16BE, LF", false, kNames, kUtf16Be, {kUtf16Be, kUtf16Be}},
        {"Windows-1252", false, kNames, kWindows1252, {kWindows1252, kWindows1252}},
        {"code page 850 read with OemConvert", true, kNames, kCodePage850, {kCodePage850, kCodePage850}},
        {"ASCII, LF",
         false,
         kAsciiNames,
         {"ascii", false, "\n"},
         {{"cp1252", false, "\n"}, {"utf-8", true, "\n"}}},
    };
    for (const auto& c : cases)
        for (const bool unicode : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (unicode ? ", Unicode" : ", not Unicode"));
            const std::string file = dir.File("names.csv"), other = dir.File("other.csv");
            PythonWrite(file, c.Rows, ',', c.Written);
            TExtStringGrid user(&form);
            MakeEmpty(user);
            user.OemConvert = c.OemConvert;
            user.LoadFromCSV(file, 0);
            ASSERT_EQ(CellsOf(user), c.Rows);
            user.SetCells(0, user.RowCount() - 1, kTyped);

            user.SaveToCSV(other, unicode);
            const TFileForm own = OwnForm(unicode, c.OemConvert);
            EXPECT_EQ(PythonRead(other, ',', own.Encoding), Expected(Typed(c.Rows), own))
                << ReadTestFile(other);

            user.SaveToCSV(file, unicode);
            const TFileForm& saved = c.Saved[unicode];
            EXPECT_EQ(PythonRead(file, ',', saved.Encoding), Expected(Typed(c.Rows), saved))
                << ReadTestFile(file);
        }
}

// A file the grid read stays 8-bit under a save of Unicode too, so a text its code page cannot
// hold is refused, naming the cell, and the file stays as it was.
TEST_F(CsvFileTermsTest, AnEightBitFileReadRefusesWhatItsCodePageCannotHoldWhateverUnicodeSays)
{
    const struct {
        const char* Name;
        bool OemConvert;
        TFileForm Written;
        const char* Coding;
    } cases[] = {
        {"Windows-1252", false, kWindows1252, "Windows-1252"},
        {"code page 850", true, kCodePage850, "code page 850"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("names.csv");
        PythonWrite(file, kNames, ',', c.Written);
        const std::string before = ReadTestFile(file);
        TExtStringGrid user(&form);
        MakeEmpty(user);
        user.OemConvert = c.OemConvert;
        user.LoadFromCSV(file, 0);
        user.SetCells(1, 2, "\xE6\x97\xA5\xE6\x9C\xAC");
        try {
            user.SaveToCSV(file, true);
            ADD_FAILURE() << "not refused";
        } catch (const EExtGridError& e) {
            EXPECT_NE(std::string(e.what()).find("cell [1, 2]"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.Coding), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadTestFile(file), before);
    }
}

// Another program that writes the file after the grid read it sets the terms the save keeps,
// as it sets the separator: those the file holds when the grid saves into it.
TEST_F(CsvFileTermsTest, AFileRewrittenSinceTheReadKeepsTheTermsItHoldsNow)
{
    const struct {
        const char* Name;
        TFileForm Read;
        TFileForm Rewritten;
        char Separator;
    } cases[] = {
        {"UTF-8 without a mark, then UTF-16LE with semicolons", kUtf8, kUtf16Le, ';'},
        {"UTF-16BE, then Windows-1252", kUtf16Be, kWindows1252, ','},
        {"Windows-1252, then UTF-8 with LF and tabs", kWindows1252, kUtf8, '\t'},
    };
    for (const auto& c : cases)
        for (const bool unicode : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (unicode ? ", Unicode" : ", not Unicode"));
            const std::string file = dir.File("names.csv");
            PythonWrite(file, kNames, ',', c.Read);
            TExtStringGrid user(&form);
            MakeEmpty(user);
            user.LoadFromCSV(file, 0);
            user.SetCells(0, user.RowCount() - 1, kTyped);
            PythonWrite(file, kMoreNames, c.Separator, c.Rewritten);

            user.SaveToCSV(file, unicode);
            EXPECT_EQ(PythonRead(file, c.Separator, c.Rewritten.Encoding),
                      Expected(Typed(kNames), c.Rewritten))
                << ReadTestFile(file);
        }
}

// A file the grid read that another program removed since is a new file to the save, which
// takes Unicode's coding.
TEST_F(CsvFileTermsTest, AFileRemovedSinceTheReadIsSavedAsANewOne)
{
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "Unicode" : "not Unicode");
        const std::string file = dir.File("names.csv");
        PythonWrite(file, kNames, ',', kUtf16Be);
        TExtStringGrid user(&form);
        MakeEmpty(user);
        user.LoadFromCSV(file, 0);
        std::remove(file.c_str());

        user.SaveToCSV(file, unicode);
        const TFileForm own = OwnForm(unicode, false);
        EXPECT_EQ(PythonRead(file, ',', own.Encoding), Expected(kNames, own)) << ReadTestFile(file);
    }
}

} // namespace csv_file_terms
