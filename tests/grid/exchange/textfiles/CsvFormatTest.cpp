/*
 * Tests the CSV layer under the grid: quoting one field under the TCsvCoding options, guessing the
 * delimiter, cutting text into records and records into fields, and the grid's load, save, append
 * and insert of CSV files. The free functions are checked on their own first, then through a grid
 * that GridOnForm provides, with files kept in a TempDir. The Python cases run Python's csv module
 * against the same files, each way, and are skipped when it is not there. Each grid test writes or
 * fills first and reads back after.
 */
#include <gtest/gtest.h>

#include <random>

#include "../../GridOnForm.h"
#include "grid/control/settings/FloatingFooter.h"
#include "support/PythonReader.h"
#include "grid/exchange/textfiles/CsvFormat.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Streams.h"
#include "support/TestFiles.h"

TEST(CsvField, QuotesWhatWouldOtherwiseBreakTheLine)
{
    // Each case pairs an input text and a coding with the exact field text expected back.
    struct Case {
        std::string Text;
        TCsvCoding Coding;
        std::string Field;
    };
    // The default coding quotes an empty cell, as the case giving two quotes for "" shows; each of
    // the other three codings changes one option.
    TCsvCoding plain;
    TCsvCoding noEmptyQuotes;
    noEmptyQuotes.QuoteEmptyCells = false;
    TCsvCoding java;
    java.JavaCSV = true;
    TCsvCoding always;
    always.AlwaysQuotes = true;
    // Quoting is forced by the delimiter, a quote, CR or LF, or a blank at either end, while an
    // inner blank stays plain; the Java coding writes ^ for empty and ~ for a line break instead
    // of quoting, yet still quotes a comma.
    for (const Case& c : std::vector<Case>{
             {"a,b", plain, "\"a,b\""},
             {"5", plain, "5"},
             {"say \"hi\"", plain, "\"say \"\"hi\"\"\""},
             {"", plain, "\"\""},
             {"", noEmptyQuotes, ""},
             {"", java, "^"},
             {"a\r\nb", plain, "\"a\r\nb\""},
             {"a\rb\nc", plain, "\"a\rb\nc\""},
             {"\"q\"\r\nb", plain, "\"\"\"q\"\"\r\nb\""},
             {"a\r\nb", java, "a~b"},
             {"a,b", java, "\"a,b\""},
             {"x", always, "\"x\""},
             {" lead", plain, "\" lead\""},
             {"trail ", plain, "\"trail \""},
             {"in side", plain, "in side"},
             {"say \"hi\", ok", java, "\"say \"\"hi\"\", ok\""},
             {"a\"b", always, "\"a\"\"b\""},
             {"\"", plain, "\"\"\"\""},
         }) {
        // The input text is streamed into the failure message so a failing case can be told apart.
        EXPECT_EQ(CsvField(c.Text, c.Coding), c.Field) << c.Text;
        // The writer appends the same field after what the record holds.
        std::string record = "x,";
        AppendCsvField(record, c.Text, c.Coding);
        EXPECT_EQ(record, "x," + c.Field) << c.Text;
    }
}

TEST(CsvLine, DetectsTheDelimiterBothLinesAgreeOn)
{
    // With two lines, a candidate must stand in both; in the second call comma and semicolon each
    // stand once per line and the comma wins.
    EXPECT_EQ(DetectCsvDelimiter("x;y;z", "1;2;3"), ';');
    EXPECT_EQ(DetectCsvDelimiter("a,b;c", "1,2;3"), ',');
    // An empty second line does not stop the tab from being found in the first.
    EXPECT_EQ(DetectCsvDelimiter("a\tb\tc", ""), '\t');
    EXPECT_EQ(DetectCsvDelimiter("abc", "def"), 0);
    // What stands inside quoted fields does not count.
    EXPECT_EQ(DetectCsvDelimiter("2024-03-15,12.25,\"Sonne, klar\"", "2024-03-16,8.5,Regen"), ',');
    // The first line has only semicolons; the second has a comma in "-3,5" and a semicolon inside
    // quotes, which is not counted, so ';' is chosen.
    EXPECT_EQ(DetectCsvDelimiter("Datum;Au\xC3\x9F" "en-Temp;Wetter", "15.03.2024;-3,5;\"Sonne; klar\""), ';');
    // Blanks between a closing quote and the comma do not hide the comma.
    EXPECT_EQ(DetectCsvDelimiter("\"a;b\" ,c", "\"x;y\",z"), ',');
}

// A candidate that gives every record the same field count beats one that stands more
// often; among several such, the comma comes first.
TEST(CsvLine, DetectsTheDelimiterThatGivesEveryRecordAsManyFields)
{
    using Records = std::vector<std::string_view>;
    const struct {
        Records Lines;
        char Expected;
    } cases[] = {
        {{"k,a;b;c", "l,x;y;z", "m,p;q;r"}, ','},
        {{"k,a;b;c", "l,x;y;z", "m,p;q", "n,1;2;3;4"}, ','},
        {{"k;a,b,c", "l;x,y,z", "m;p,q"}, ';'},
        {{"a\tb-c", "d\te-f-g", "h\ti"}, '\t'},
        // Numbers with decimal commas in a tab-separated table.
        {{"1,5\t2,25", "3,5\t4,75", "0,1\t9,9"}, '\t'},
        {{"a;b", "", "c;d"}, ';'},
        {{"2024-03-15,12.25,\"Sonne, klar\"", "2024-03-16,8.5,Regen"}, ','},
        // No candidate fits every record: the first two records decide.
        {{"a;b;c", "d;e;f", "g"}, ';'},
        // Title lines above the table hold none of its separator, or another one.
        {{"Sales report", "March 2024", "Name;Qty", "Tea;1", "Coffee;3"}, ';'},
        {{"Sales, by region, 2024", "Name;Qty", "Tea;1", "Coffee;3"}, ';'},
        {{"Sales, by region", "Name\tQty", "Tea\t1,5", "Coffee\t3"}, '\t'},
        {{"Report", "Name,Qty", "Tea,1,x", "Coffee"}, ','},
        // A candidate in the last values of one column makes no table of them.
        {{"Tea", "Coffee", "Milk", "1,5"}, 0},
        {{"Tea", "Coffee", "1,5", "2,5"}, ','},
        {{"abc", "def"}, 0},
        {{}, 0},
    };
    // For the second case, ';' gives 4, 4, 3 and 5 fields while ',' gives 2 in every record, so
    // the comma wins; in the first case both are even and the comma is preferred.
    for (const auto& test : cases) {
        // The lines are joined with "/" into the trace so a failure names its case.
        std::string shown;
        for (const std::string_view line : test.Lines)
            shown += std::string(line) + "/";
        SCOPED_TRACE(shown);
        EXPECT_EQ(DetectCsvDelimiter(test.Lines), test.Expected);
    }
}

TEST(CsvRecords, LineBreaksInsideQuotedFieldsStayInTheirRecord)
{
    using Records = std::vector<std::string_view>;
    const struct {
        std::string Text;
        char Delimiter;
        Records Expected;
    } cases[] = {
        {"a,\"x\r\ny\",b\r\nc,d\r\n", ',', {"a,\"x\r\ny\",b", "c,d"}},
        {"a;\"x\ny\"\"\nz\"\rc", ';', {"a;\"x\ny\"\"\nz\"", "c"}},
        // A quote inside a plain field opens nothing.
        {"5\" screen,x\r\n7,y", ',', {"5\" screen,x", "7,y"}},
        // A quote that never closes: the text reads line by line.
        {"\"open,x\r\ny,z", ',', {"\"open,x", "y,z"}},
        {"\r\n\r\nlast", ',', {"", "", "last"}},
        // Without a known delimiter any candidate starts a field.
        {"x|\"a\nb\"\ny", 0, {"x|\"a\nb\"", "y"}},
    };
    // The result holds views into c.Text, which lives in the cases array for the whole loop.
    for (const auto& c : cases)
        EXPECT_EQ(SplitCsvRecords(c.Text, c.Delimiter), c.Expected) << c.Text;
    // The third argument caps how many records are returned: with 2, the third line is never
    // reached.
    EXPECT_EQ(SplitCsvRecords("1\n2\n3\n", ',', 2), (Records{"1", "2"}));
}

// A file's line end is how its first record ends: a line break inside a quoted field, as
// spreadsheets write a cell's lines (LF in records that end CR LF), is the field's own.
TEST(CsvRecords, TheFirstRecordEndIsTheFilesLineEnd)
{
    const struct {
        std::string Text;
        char Delimiter;
        std::string End;
    } cases[] = {
        {"a,b\r\nc,d\n", ',', "\r\n"},  {"a,\"x\ny\",b\r\nc,d\r\n", ',', "\r\n"},
        {"a;\"x\r\ny\"\nc", ';', "\n"}, {"a\rb\r", ',', "\r"},
        {"x|\"a\r\nb\"\ny", 0, "\n"},   {"\n\r\nlast", ',', "\n"},
        {"one record", ',', ""},
    };
    // An empty string comes back when the text has no line end at all.
    for (const auto& c : cases)
        EXPECT_EQ(FirstRecordEnd(c.Text, c.Delimiter), c.End) << c.Text;
}

TEST(CsvLine, SplitsQuotedAndPlainFields)
{
    using Fields = std::vector<std::string>;
    // The third argument to SplitCsvLine selects the Java coding, as the ^ and ~ case below shows.
    EXPECT_EQ(SplitCsvLine("\"a,b\",5", ',', false), (Fields{"a,b", "5"}));
    EXPECT_EQ(SplitCsvLine("\"say \"\"hi\"\"\",x", ',', false), (Fields{"say \"hi\"", "x"}));
    // Blanks a field begins with are its own; before a quote they belong to no field.
    EXPECT_EQ(SplitCsvLine(" ,a, ", ',', false), (Fields{" ", "a", " "}));
    EXPECT_EQ(SplitCsvLine(" lead,  both  ,x", ',', false), (Fields{" lead", "  both  ", "x"}));
    EXPECT_EQ(SplitCsvLine("  \"a,b\",  \"c\"", ',', false), (Fields{"a,b", "c"}));
    // With a blank as the delimiter, two blanks before a quoted field give an empty field between
    // "a" and "b".
    EXPECT_EQ(SplitCsvLine("a  \"b\"", ' ', false), (Fields{"a", "", "b"}));
    // A \x0B inside a quoted field reads back as CR LF.
    EXPECT_EQ(SplitCsvLine("\"a\x0B" "b\"", ',', false), (Fields{"a\r\nb"}));
    EXPECT_EQ(SplitCsvLine("^,a~b", ',', true), (Fields{"", "a\r\nb"}));
    // What follows a closing quote up to the delimiter is the field's, as Python's csv and
    // the spreadsheet programs read it.
    EXPECT_EQ(SplitCsvLine("\"x\"y,2", ',', false), (Fields{"xy", "2"}));
    // After the doubled quote gives one quote, the y that follows the closing quote is appended:
    // x"y.
    EXPECT_EQ(SplitCsvLine("a,\"x\"\"\"y", ',', false), (Fields{"a", "x\"y"}));
    // A quote that never closes gives an empty field; the rest reads on.
    EXPECT_EQ(SplitCsvLine("\"abc,d,e", ',', false), (Fields{"", "d", "e"}));
    // With no delimiter (0), the whole line is one field.
    EXPECT_EQ(SplitCsvLine("one", 0, false), (Fields{"one"}));
}

TEST(CsvLine, EveryWrittenFieldReadsBack)
{
    // The texts cover an empty cell, the delimiter, quotes, CR LF, and a trailing blank: each case
    // that forces quoting.
    const std::vector<std::string> texts = {"", "plain", "a,b", "say \"hi\"", "a\r\nb", "\"q\"\r\nline", "trail "};
    for (bool java : {false, true}) {
        TCsvCoding coding;
        coding.JavaCSV = java;
        std::string line;
        for (const std::string& text : texts)
            line += (line.empty() ? "" : ",") + CsvField(text, coding);
        // The embedded CR LF must stay inside quotes or the joined line would split into more than
        // one record.
        ASSERT_EQ(SplitCsvRecords(line + "\r\n", ',').size(), 1u) << line;
        EXPECT_EQ(SplitCsvLine(line, ',', java), texts) << line;
    }
}

TEST(CsvLine, MutatedLinesNeverCrash)
{
    // The seed holds every character the coding treats specially, so mutations hit quotes,
    // delimiters and Java escapes.
    const std::string seed = "\"a,b\",\"say \"\"hi\"\"\",^,x~y,\"\x0B\",;|#\t";
    // A fixed seed makes every run mutate the same way, so a failure can be repeated.
    std::mt19937 random(126);
    for (int i = 0; i < 2000; ++i) {
        // The prefix length runs from 0 to the full seed, so empty lines are tried too.
        std::string line = seed.substr(0, random() % (seed.size() + 1));
        for (int k = 0; k < 3 && !line.empty(); ++k)
            line[random() % line.size()] = "\",; ^~\x0B\n"[random() % 9];
        // The detected delimiter can be 0, which sends the splitters down their no-delimiter path.
        const char delimiter = DetectCsvDelimiter(line, seed);
        // Even and odd iterations alternate the Java flag.
        EXPECT_NO_THROW(SplitCsvLine(line, delimiter, i % 2 == 0));
        EXPECT_NO_THROW(SplitCsvRecords(line, delimiter));
    }
}

// Each test gets its own TempDir, so file names can repeat across tests.
class CsvFileTest : public GridOnForm {
protected:
    TempDir dir;
};

TEST_F(CsvFileTest, MultiLineCellsRoundTrip)
{
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetCells(0, 0, "a,b");
    grid->SetCells(1, 0, "two\r\nlines");
    grid->SetCells(2, 0, "\"quoted\"\r\ntoo");
    grid->SetCells(0, 1, "5");
    const std::string file = dir.File("cells.csv");
    // false writes without the byte-order mark, as the UTF-8 test shows true adds it.
    grid->SaveToCSV(file, false);
    EXPECT_EQ(ReadTestFile(file), ReadTestFile(std::string(TEST_DATA_DIR) + "/exchange/textfiles/golden/cells_3x2.csv"));

    grid->ClearNormalCells();
    // A second argument of 0 reads every line, as the 2500-line test confirms.
    grid->LoadFromCSV(file, 0);
    EXPECT_EQ(grid->Cells(0, 0), "a,b");
    EXPECT_EQ(grid->Cells(1, 0), "two\r\nlines");
    EXPECT_EQ(grid->Cells(2, 0), "\"quoted\"\r\ntoo");
    EXPECT_EQ(grid->Cells(0, 1), "5");
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(CsvFileTest, GrowsInStepsAndEndsAtTheLastLine)
{
    // The grid starts at 10 rows, so the load must grow it far past that.
    grid->SetRowCount(10);
    grid->SetColCount(2);
    std::string text;
    for (int i = 0; i < 2500; ++i)
        text += std::to_string(i) + ";x\r\n";
    WriteTestFile(dir.File("long.csv"), text);
    std::vector<int> counts;
    // The handler records each progress value; the last must be 100 and the values never go back.
    grid->OnFileProgress = [&](TObject*, int16_t p) { counts.push_back(p); };
    grid->LoadFromCSV(dir.File("long.csv"), 0);
    // The rows read start at SaveStartRow(), so the count is that offset plus 2500.
    EXPECT_EQ(grid->RowCount(), grid->SaveStartRow() + 2500);
    EXPECT_EQ(grid->Cells(0, grid->SaveStartRow() + 2499), "2499");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 100);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
}

TEST_F(CsvFileTest, MaxRowsAndHeaderLine)
{
    grid->SetColCount(2);
    WriteTestFile(dir.File("h.csv"), "name,value\r\na,1\r\nb,2\r\nc,3\r\n");
    // LoadFirstRow false drops the header line, and a maximum of 2 then reads only "a" and "b".
    grid->LoadFirstRow = false;
    grid->LoadFromCSV(dir.File("h.csv"), 2);
    const int first = grid->SaveStartRow();
    EXPECT_EQ(grid->Cells(0, first), "a");
    EXPECT_EQ(grid->Cells(0, first + 1), "b");
    EXPECT_EQ(grid->RowCount(), first + 2);
    // Detecting the delimiter for a load leaves the grid's Delimiter property at 0.
    EXPECT_EQ(grid->Delimiter, 0);
}

TEST_F(CsvFileTest, EmptyTextsAndMissingFiles)
{
    grid->SetCells(1, 1, "kept");
    WriteTestFile(dir.File("empty.csv"), "");
    // An empty file is read without error and leaves the cells as they were.
    grid->LoadFromCSV(dir.File("empty.csv"), 0);
    EXPECT_EQ(grid->Cells(1, 1), "kept");

    TMemoryStream bom(std::string("\xEF\xBB\xBF"));
    // try with FAIL is used so the message text can be compared, which EXPECT_THROW does not
    // allow.
    try {
        grid->LoadFromCSVStream(bom, 0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "File is empty");
    }
    // A missing file throws EFOpenError both for loading and for appending, and the cells stay
    // unchanged.
    EXPECT_THROW(grid->LoadFromCSV(dir.File("missing.csv"), 0), EFOpenError);
    EXPECT_THROW(grid->AppendToCSV(dir.File("missing.csv"), false), EFOpenError);
    EXPECT_EQ(grid->Cells(1, 1), "kept");
}

TEST_F(CsvFileTest, UnicodeFilesAndAppending)
{
    grid->SetColCount(1);
    grid->SetRowCount(1);
    grid->SetCells(0, 0, "\xE2\x82\xAC");
    const std::string file = dir.File("u.csv");
    // true writes the byte-order mark, then the cell and CR LF.
    grid->SaveToCSV(file, true);
    EXPECT_EQ(ReadTestFile(file), "\xEF\xBB\xBF\xE2\x82\xAC\r\n");
    // The file stays in its own coding: the appended record too is UTF-8.
    grid->AppendToCSV(file, false);
    EXPECT_EQ(ReadTestFile(file), "\xEF\xBB\xBF\xE2\x82\xAC\r\n\xE2\x82\xAC\r\n");
    // With one row left, inserting the file's two records gives three rows, the last holding the
    // cell.
    grid->SetRowCount(1);
    grid->InsertFromCSV(file, 0);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 2), "\xE2\x82\xAC");
}

// A file's lines land where the data ends, above the footers, which stay the last rows, as a
// paste's lines do: the fixed footers, and the floating footer's row.
TEST_F(CsvFileTest, InsertedLinesGoAboveTheFooters)
{
    WriteTestFile(dir.File("more.csv"), "x,1\r\ny,2\r\n");
    using TRows = std::vector<std::vector<std::string>>;
    // Row 3 is an empty data row and row 4 the footer "sum", which must stay last.
    const TRows before = {{"h", "n"}, {"a", "1"}, {"b", "2"}, {"", ""}, {"sum", "3"}};
    const TRows after = {{"h", "n"}, {"a", "1"}, {"b", "2"}, {"", ""}, {"x", "1"}, {"y", "2"}, {"sum", "3"}};
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating footer" : "fixed footer");
        // A separate grid without fixed columns, so column 0 holds data.
        TExtStringGrid other(&form);
        other.SetParent(&form);
        other.SetFixedCols(0);
        other.SetColCount(2);
        other.SetRowCount(5);
        // Either the floating footer shows or one fixed footer row is set; both must keep "sum"
        // below the inserted lines.
        if (floating)
            other.FloatingFooter()->SetVisible(true);
        else
            other.SetFixedFooters(1);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                other.SetCells(c, r, before[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        other.InsertFromCSV(dir.File("more.csv"), 0);
        EXPECT_EQ(CellsOf(other), after);
    }
}

// A file far larger than the part the writer builds at a time holds what the text of the
// whole grid says, in its coding behind one byte-order mark; an error on the way leaves the
// old file as it was.
TEST_F(CsvFileTest, LargeFilesGoOutPartByPartAsOneText)
{
    // 20,000 rows of texts that need quoting, empty every seventh row, and non-ASCII bytes make
    // the file span several parts.
    grid->SetColCount(4);
    grid->SetRowCount(20000);
    for (int r = 0; r < grid->RowCount(); ++r) {
        grid->SetCells(0, r, std::to_string(r));
        grid->SetCells(1, r, "say \"" + std::to_string(r) + "\", ok");
        grid->SetCells(2, r, r % 7 == 0 ? "" : " \xE2\x82\xAC " + std::to_string(r % 13));
        grid->SetCells(3, r, "caf\xC3\xA9");
    }
    // The expected text comes from CsvField with the default coding, CR LF after each row.
    std::string text;
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c < grid->ColCount(); ++c)
            text += (c > 0 ? "," : "") + CsvField(grid->Cells(c, r), TCsvCoding{});
        text += "\r\n";
    }
    // The text must exceed 512 KiB for the save to be built in more than one part.
    ASSERT_GT(text.size(), 512u << 10) << "several parts";
    const std::string file = dir.File("large.csv");
    for (const bool unicode : {false, true}) {
        grid->SaveToCSV(file, unicode);
        // EncodeText gives the same text in ANSI, or in UTF-8 behind a byte-order mark.
        EXPECT_EQ(ReadTestFile(file), EncodeText(text, unicode ? TTextFileCoding::Utf8Bom : TTextFileCoding::Ansi))
            << (unicode ? "UTF-8" : "ANSI");
    }
    const std::string saved = ReadTestFile(file);
    // A handler that throws at row 15000 breaks the save halfway, after parts have already been
    // built.
    grid->OnSaveCell = [](TObject*, int, int ARow, std::string&) {
        if (ARow == 15000) throw Exception("cell refused");
    };
    EXPECT_THROW(grid->SaveToCSV(file, false), Exception);
    // The file still matches the last good save, and only that one file remains in the directory.
    EXPECT_EQ(ReadTestFile(file), saved);
    EXPECT_EQ(FindFiles(dir.Path(), "*").size(), 1u) << "no temporary file left";
}

// The files of the program people most often read and write CSV with beside the grid.
class CsvPythonTest : public CsvFileTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the grid exists; GTEST_SKIP in SetUp skips the test body.
        CsvFileTest::SetUp();
        if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    }
};

TEST_F(CsvPythonTest, ReadsWhatPythonWritesWithLineBreaksQuotesAndBlanks)
{
    const std::vector<std::vector<std::string>> rows = {
        {"date", "temp", "note"},
        {"2024-03-15", "12.25", "Sonne, klar"},
        {"2024-03-16", "-3,5", "two\r\nlines"},
        {"2024-03-17", " lead", "trail "},
        {"  both  ", "2024-03-18", "say \"hi\""},
        {"2024-03-18", "say \"hi\"", "a\nb\nc"},
        {"2024-03-19", "", "x"},
        {"2024-03-20", "\xE2\x82\xAC 5", "\"\r\n\""},
        {"2024-03-21", "last", "end"},
    };
    const std::string file = dir.File("python.csv");
    // newline="" lets the csv module write its own CR LF record ends and keep LF inside fields.
    const std::string script =
        "import csv, sys\n"
        "rows = [[\"date\", \"temp\", \"note\"], [\"2024-03-15\", \"12.25\", \"Sonne, klar\"],\n"
        " [\"2024-03-16\", \"-3,5\", \"two\\r\\nlines\"], [\"2024-03-17\", \" lead\", \"trail \"],\n"
        " [\"  both  \", \"2024-03-18\", \"say \\\"hi\\\"\"],\n"
        " [\"2024-03-18\", \"say \\\"hi\\\"\", \"a\\nb\\nc\"], [\"2024-03-19\", \"\", \"x\"],\n"
        " [\"2024-03-20\", \"\\u20ac 5\", \"\\\"\\r\\n\\\"\"], [\"2024-03-21\", \"last\", \"end\"]]\n"
        "with open(sys.argv[1], \"w\", newline=\"\", encoding=\"utf-8\") as f: csv.writer(f).writerows(rows)\n";
    // An empty result is expected from a script that prints nothing.
    ASSERT_EQ(RunPython(script, file), "");
    // With no fixed rows or columns, the header line lands at cell (0,0) and each record at its
    // own index.
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->LoadFromCSV(file, 0);
    ASSERT_EQ(grid->RowCount(), static_cast<int>(rows.size()));
    // Python leaves the blanks a field begins with unquoted: they are the field's.
    EXPECT_NE(ReadTestFile(file).find("2024-03-17, lead,trail \r\n  both  ,"), std::string::npos);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            EXPECT_EQ(grid->Cells(static_cast<int>(c), static_cast<int>(r)), rows[r][c]) << r << "," << c;
}

// Cells with lone line feeds, as Python's CSV gives them, survive the grid's own text format,
// file and stream, together with every cell after them.
TEST_F(CsvPythonTest, TwoLineFieldsReopenFromTheGridTextFormat)
{
    const std::string file = dir.File("python.csv");
    const std::string script =
        "import csv, sys\n"
        "rows = [[\"a\\nb\", \"after\"], [\"two\\r\\nlines\", \"x\\n\\ny\\n\"], [\"tab\\tonly\", \"last\"]]\n"
        "with open(sys.argv[1], \"w\", newline=\"\", encoding=\"utf-8\") as f: csv.writer(f).writerows(rows)\n";
    ASSERT_EQ(RunPython(script, file), "");
    const std::vector<std::vector<std::string>> expected = {
        {"a\nb", "after"}, {"two\r\nlines", "x\n\ny\n"}, {"tab\tonly", "last"}};
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(2);
    grid->LoadFromCSV(file, 0);
    // The loaded cells must match exactly before the text-format round trip is tried.
    ASSERT_EQ(CellsOf(*grid), expected);

    const std::string text = dir.File("grid.txt");
    // The grid is saved once to a file and once to a stream, so both readers see the same content.
    grid->SaveToFile(text, true);
    TMemoryStream stream;
    grid->SaveToStream(stream);
    for (const bool fromStream : {false, true}) {
        TExtStringGrid other(&form);
        other.SetFixedRows(0);
        other.SetFixedCols(0);
        // Multilinecells is set on the new grid so the cells with line feeds read back whole.
        other.Multilinecells = true;
        if (fromStream) {
            // The stream is rewound before reading, since saving left its position at the end.
            stream.SetPosition(0);
            other.LoadFromStream(stream);
        } else {
            other.LoadFromFile(text);
        }
        EXPECT_EQ(CellsOf(other), expected) << (fromStream ? "stream" : "file");
    }
}

TEST_F(CsvPythonTest, PythonReadsWhatTheGridWritesAndTheGridReadsItBack)
{
    const std::vector<std::vector<std::string>> rows = {
        {"2024-03-15", "12.25", "Sonne, klar"},
        {" lead", "trail ", "say \"hi\""},
        {"", "-3,5", "Au\xC3\x9F" "en-Temp"},
    };
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCells(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
    const std::string file = dir.File("grid.csv");
    // The grid writes UTF-8 with a byte-order mark, which Python's utf-8-sig encoding strips.
    grid->SaveToCSV(file, true);
    const std::string read = RunPython("import csv, sys\n"
                                       "for row in csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8-sig\")):\n"
                                       "    print(\"|\".join(row))\n",
                                       file);
    // Each record prints as its fields joined by "|", so the blanks, the quote and the empty first
    // field are all checked.
    EXPECT_EQ(read, "2024-03-15|12.25|Sonne, klar\n lead|trail |say \"hi\"\n|-3,5|Au\xC3\x9F" "en-Temp\n");
    grid->ClearNormalCells();
    // The file Python just read is loaded back into the cleared grid, closing the round trip.
    grid->LoadFromCSV(file, 0);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            EXPECT_EQ(grid->Cells(static_cast<int>(c), static_cast<int>(r)), rows[r][c]) << r << "," << c;
}
