#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../../GridOnForm.h"
#include "support/PythonReader.h"
#include "ZipRecords.h"
#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/XlsxWorkbook.h"
#include "platform/rtl/Classes.h"
#include "platform/ui/Forms.h"
#include "platform/zip/ZipArchive.h"
#include "support/BoundedChild.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

namespace {

class WorkbookExchangeTest : public GridOnForm {
protected:
    void Fill(TExtStringGrid& Grid, const std::vector<std::vector<std::string>>& Rows)
    {
        Grid.SetRowCount(static_cast<int>(Rows.size()));
        Grid.SetColCount(static_cast<int>(Rows.front().size()));
        for (int r = 0; r < Grid.RowCount(); ++r)
            for (int c = 0; c < Grid.ColCount(); ++c)
                Grid.SetCells(c, r, Rows[r][c]);
    }
    std::vector<std::string> SheetNames(const std::string& File)
    {
        const auto list = grid->GetXLSSheets(File);
        std::vector<std::string> names;
        for (int i = 0; i < list->Count(); ++i)
            names.push_back((*list)[i]);
        return names;
    }

    // A workbook saved by openpyxl after Body, which works on wb and may use datetime.
    std::string MadeByOpenpyxl(const std::string& Name, const std::string& Body)
    {
        const std::string file = dir.File(Name);
        const std::string script =
            "import sys, openpyxl, datetime\nwb = openpyxl.Workbook()\n" + Body + "wb.save(sys.argv[1])\n";
        EXPECT_EQ(RunPython(script, file), "");
        return file;
    }

    // A workbook of one sheet "S" that holds Rows as its sheet data, the shared strings
    // Strings when there are any, and the dimension Dimension when there is one; gives the
    // sheet's part.
    std::string WorkbookOfRows(const std::string& File, const std::string& Rows, const std::string& Strings = "",
                               const std::string& Dimension = "")
    {
        TXlsxWorkbook made;
        made.AddSheet("S");
        made.SaveToFile(File);
        TZipArchive zip = TZipArchive::LoadFromFile(File);
        std::string sheetPart;
        for (const std::string& name : zip.Names())
            if (name.find("worksheets/sheet") != std::string::npos) sheetPart = name;
        EXPECT_FALSE(sheetPart.empty());
        const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
        const std::string dimension = Dimension.empty() ? "" : "<dimension ref=\"" + Dimension + "\"/>";
        zip.Write(sheetPart, "<worksheet " + ns + ">" + dimension + "<sheetData>" + Rows + "</sheetData></worksheet>");
        if (!Strings.empty()) {
            zip.Write("xl/sharedStrings.xml", "<sst " + ns + ">" + Strings + "</sst>");
            std::string rels = zip.Read("xl/_rels/workbook.xml.rels");
            rels.insert(rels.rfind("</Relationships>"),
                        "<Relationship Id=\"rIdStrings\" Target=\"sharedStrings.xml\" Type=\"http://schemas."
                        "openxmlformats.org/officeDocument/2006/relationships/sharedStrings\"/>");
            zip.Write("xl/_rels/workbook.xml.rels", rels);
        }
        zip.SaveToFile(File);
        return sheetPart;
    }

    // Loads the workbook as a user does, in a child bounded in memory and time, and gives the
    // messages shown and the grid's cells after.
    std::string LoadedAsShown(const std::string& File)
    {
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                TFakeDialogs dialogs;
                try {
                    grid->LoadFromXLS(File);
                } catch (...) {
                    Application->HandleException(nullptr);
                }
                std::string shown;
                for (const auto& message : dialogs.Messages())
                    shown += message.Text;
                shown += ":";
                for (const auto& row : CellsOf(*grid))
                    for (const std::string& cell : row)
                        shown += " " + cell;
                return shown;
            },
            size_t{1} << 30, 120);
        EXPECT_TRUE(outcome.Finished) << outcome.Failure;
        return outcome.Result;
    }

    TempDir dir;
    const std::vector<std::vector<std::string>> sample{
        {"Name", "Größe", " lead"}, {"1.5", "a & <b>", "x\r\ny"}, {"007", "", "last"}};
};

TEST_F(WorkbookExchangeTest, AWrittenWorkbookReadsBackTheSameCells)
{
    Fill(*grid, sample);
    grid->SaveToXLS(dir.File("t.xlsx"), true);
    TExtStringGrid other(&form);
    other.LoadFromXLS(dir.File("t.xlsx"));
    EXPECT_EQ(CellsOf(other), sample);
}

// The workbook keeps a two-line cell whole; the grid's own text format must carry it, and
// every cell after it, as well.
TEST_F(WorkbookExchangeTest, AReadWorkbookReopensFromTheGridTextFormat)
{
    Fill(*grid, sample);
    grid->SaveToXLS(dir.File("t.xlsx"), true);
    TExtStringGrid loaded(&form);
    loaded.LoadFromXLS(dir.File("t.xlsx"));
    loaded.SaveToFile(dir.File("t.txt"), false);
    TExtStringGrid reopened(&form);
    reopened.LoadFromFile(dir.File("t.txt"));
    EXPECT_EQ(CellsOf(reopened), sample);
}

// Characters XML cannot carry, and texts that look like their escapes, come back unchanged.
TEST_F(WorkbookExchangeTest, ControlCharactersAndEscapeLookalikesRoundTrip)
{
    const std::vector<std::vector<std::string>> texts{{"bell\a", "_x0041_", "tab\tand_x00e4_"}};
    Fill(*grid, texts);
    grid->SaveToXLS(dir.File("t.xlsx"), true);
    TExtStringGrid other(&form);
    other.LoadFromXLS(dir.File("t.xlsx"));
    EXPECT_EQ(CellsOf(other), texts);
    // Raw, the bell would make the sheet XML that other readers refuse.
    if (!PythonModuleAvailable("openpyxl")) return;
    const std::string script = "import sys, openpyxl\n"
                               "print(openpyxl.load_workbook(sys.argv[1]).active.cell(1, 1).value[:4])\n";
    EXPECT_EQ(RunPython(script, dir.File("t.xlsx")), "bell\n");
}

// The spreadsheet programs escape UTF-16 units: a pair of them is one character, a lone one
// is replaced, and the workbook the grid writes of them is well-formed UTF-8.
TEST_F(WorkbookExchangeTest, EscapedUtf16UnitsFromAFileReadAsCharacters)
{
    const auto cell = [](const std::string& Ref, const std::string& Text) {
        return "<c r=\"" + Ref + "\" t=\"inlineStr\"><is><t>" + Text + "</t></is></c>";
    };
    WorkbookOfRows(dir.File("u.xlsx"), "<row r=\"1\">" + cell("A1", "_xD83D__xDE00_") + cell("B1", "a_xD800_b") +
                                           cell("C1", "_xDE00_") + "</row>");
    grid->LoadFromXLS(dir.File("u.xlsx"));
    const std::vector<std::vector<std::string>> read{
        {"\xF0\x9F\x98\x80", "a\xEF\xBF\xBD" "b", "\xEF\xBF\xBD"}};
    EXPECT_EQ(CellsOf(*grid), read);
    grid->SaveToXLS(dir.File("w.xlsx"), true);
    TExtStringGrid other(&form);
    other.LoadFromXLS(dir.File("w.xlsx"));
    EXPECT_EQ(CellsOf(other), read);
    if (!PythonModuleAvailable("openpyxl")) return;
    const std::string script = "import sys, openpyxl\n"
                               "print(ascii([c.value for c in openpyxl.load_workbook(sys.argv[1]).active[1]]))\n";
    EXPECT_EQ(RunPython(script, dir.File("w.xlsx")), "['\\U0001f600', 'a\\ufffdb', '\\ufffd']\n");
}

TEST_F(WorkbookExchangeTest, AnIndependentReaderSeesTheSameCells)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    Fill(*grid, sample);
    grid->SaveToXLS(dir.File("t.xlsx"), true);
    // openpyxl hands the spreadsheet programs' _xHHHH_ escapes on as they stand; the
    // script undoes them as those programs do.
    const std::string script =
        "import sys, re, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(min_row=1, max_row=3, max_col=3, values_only=True):\n"
        "    t = \"|\".join(\"\" if v is None else str(v) for v in row)\n"
        "    t = re.sub(r\"_x([0-9A-F]{4})_\", lambda m: chr(int(m.group(1), 16)), t)\n"
        "    print(t.replace(\"\\r\\n\", \"~\"))\n";
    EXPECT_EQ(RunPython(script, dir.File("t.xlsx")), "Name|Größe| lead\n1.5|a & <b>|x~y\n007||last\n");
}

// An ordinary grid with an empty header row, a first column not filled in yet and empty last
// rows comes back with every cell at its address and the grid's counts; without the
// dimension and the name of the area the grid wrote, as a sheet made elsewhere, its cells
// still stand at their addresses, A1 at the grid's origin, and the grid reaches its last value.
TEST_F(WorkbookExchangeTest, ASparseGridComesBackAtItsAddresses)
{
    grid->SetColCount(6);
    grid->SetRowCount(12);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetFixedFooters(1);
    for (int r = 1; r < 9; ++r)
        for (int c = 1; c < 5; ++c)
            grid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    const std::string file = dir.File("t.xlsx");
    grid->SaveToXLS(file, true);
    TExtStringGrid other(&form);
    other.SetFixedFooters(1);
    other.LoadFromXLS(file);
    EXPECT_EQ(other.ColCount(), 6);
    EXPECT_EQ(other.RowCount(), 12);
    EXPECT_EQ(CellsOf(other), CellsOf(*grid));

    const std::string withoutDimension =
        "import sys, re, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1]); parts = {n: z.read(n) for n in z.namelist()}; z.close()\n"
        "z = zipfile.ZipFile(sys.argv[1], \"w\")\n"
        "for n, b in parts.items(): z.writestr(n, re.sub(rb\"<dimension[^>]*/>|<definedName [^>]*>[^<]*</definedName>\", b\"\", b))\n"
        "z.close()\n";
    ASSERT_EQ(RunPython(withoutDimension, file), "");
    TExtStringGrid foreign(&form);
    foreign.LoadFromXLS(file);
    EXPECT_EQ(foreign.ColCount(), 5);
    EXPECT_EQ(foreign.RowCount(), 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(foreign.Cells(c, r), grid->Cells(c, r)) << c << "," << r;
}

TEST_F(WorkbookExchangeTest, WritingANamedSheetKeepsTheOtherSheets)
{
    Fill(*grid, {{"one"}});
    grid->SaveToXLSSheet(dir.File("t.xlsx"), "First");
    TExtStringGrid second(&form);
    Fill(second, {{"two", "2"}});
    second.SaveToXLSSheet(dir.File("t.xlsx"), "Second");
    // A grid that neither read nor wrote the sheet holds none of its lines.
    TExtStringGrid third(&form);
    Fill(third, {{"again"}});
    third.SaveToXLSSheet(dir.File("t.xlsx"), "Second");

    EXPECT_EQ(SheetNames(dir.File("t.xlsx")), (std::vector<std::string>{"First", "Second"}));
    grid->LoadFromXLSSheet(dir.File("t.xlsx"), "First");
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"one"}}));
    // Cells outside the written range keep their values.
    grid->LoadFromXLSSheet(dir.File("t.xlsx"), "Second");
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"again", "2"}}));
}

TEST_F(WorkbookExchangeTest, ASheetMadeElsewhereKeepsItsNeighbourAndIsReadWithSharedStrings)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file =
        MadeByOpenpyxl("o.xlsx", "a = wb.active; a.title = \"Alpha\"\na[\"B2\"] = \"keep\"; a[\"D5\"] = 2.5; "
                                 "a[\"C3\"] = True\nwb.create_sheet(\"Beta\")[\"A1\"] = \"old\"\n");
    Fill(*grid, {{"new", "cell"}});
    grid->SaveToXLSSheet(file, "Beta");

    const std::string read = "import sys, openpyxl\n"
                             "wb = openpyxl.load_workbook(sys.argv[1])\n"
                             "print(wb.sheetnames, wb[\"Alpha\"][\"B2\"].value, wb[\"Beta\"][\"A1\"].value, "
                             "wb[\"Beta\"][\"B1\"].value)\n";
    EXPECT_EQ(RunPython(read, file), "['Alpha', 'Beta'] keep new cell\n");
    // The used range B2:D5 reads at its addresses, from A1 on.
    grid->LoadFromXLSSheet(file, "Alpha");
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"", "", "", ""},
                                                                     {"", "keep", "", ""},
                                                                     {"", "", "True", ""},
                                                                     {"", "", "", ""},
                                                                     {"", "", "", "2.5"}}));
}

TEST_F(WorkbookExchangeTest, DateCellsReadAsTheGridShowsDates)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file =
        MadeByOpenpyxl("d.xlsx", "ws = wb.active\nws.append([datetime.date(2024, 3, 15), "
                                 "datetime.datetime(2024, 3, 15, 12, 30), datetime.time(6, 45), 45366])\n");
    grid->LoadFromXLS(file);
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{
                                  {"15/03/2024", "15/03/2024 12:30:00", "06:45:00", "45366"}}));
}

TEST_F(WorkbookExchangeTest, ChartSheetsAreNoWorksheets)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file =
        MadeByOpenpyxl("c.xlsx", "wb.active.title = \"Data\"; wb.create_chartsheet(\"Chart\")\n");
    EXPECT_EQ(SheetNames(file), (std::vector<std::string>{"Data"}));
}

TEST_F(WorkbookExchangeTest, FixedCellsAreLeftOutWhenTheyAreNotSaved)
{
    TMemoryCellTable cells({{"a", "b"}, {"c", "d"}});
    TXlsxWorkbook book;
    book.WriteCells(book.AddSheet("S"), 1, cells);
    book.SaveToFile(dir.File("t.xlsx"));
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SaveFixedCells = false;
    grid->LoadFromXLS(dir.File("t.xlsx"));
    EXPECT_EQ(CellsOf(*grid),
              (std::vector<std::vector<std::string>>{{"", "", ""}, {"", "a", "b"}, {"", "c", "d"}}));
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
}

TEST_F(WorkbookExchangeTest, ThirtyColumnsReachColumnAD)
{
    grid->SetColCount(30);
    grid->SetRowCount(1);
    for (int c = 0; c < 30; ++c)
        grid->SetCells(c, 0, std::to_string(c + 1));
    grid->SaveToXLS(dir.File("t.xlsx"), true);
    const TSheetValues values = TXlsxWorkbook::LoadFromFile(dir.File("t.xlsx")).ReadSheet(0);
    EXPECT_EQ(values.Right, 30);
    EXPECT_EQ(values.Cells.at({1, 30}), "30");
}

// A sheet whose elements carry a namespace prefix, as some writers make them: the rows and
// cells the grid writes into it take the prefix, so that a reader finds them in the sheet's
// namespace beside the cells that were there.
TEST_F(WorkbookExchangeTest, CellsWrittenIntoAPrefixedSheetStandInItsNamespace)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("prefixed.xlsx");
    const std::string sheetPart = WorkbookOfRows(file, "");
    TZipArchive zip = TZipArchive::LoadFromFile(file);
    zip.Write(sheetPart,
              "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<x:sheetData><x:row r=\"3\"><x:c r=\"A3\" t=\"inlineStr\"><x:is><x:t>kept</x:t></x:is>"
              "</x:c></x:row></x:sheetData></x:worksheet>");
    zip.SaveToFile(file);
    Fill(*grid, {{"a", "b"}});
    grid->SaveToXLSSheet(file, "S");
    const std::string script = "import sys, openpyxl\n"
                               "ws = openpyxl.load_workbook(sys.argv[1])[\"S\"]\n"
                               "print([[c.value for c in row] for row in ws.iter_rows()])\n";
    EXPECT_EQ(RunPython(script, file), "[['a', 'b'], [None, None], ['kept', None]]\n");
}

TEST_F(WorkbookExchangeTest, WritingIntoTheActiveSheetStartsAtItsActiveRow)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = MadeByOpenpyxl(
        "a.xlsx", "ws = wb.active; ws[\"A1\"] = \"top\"\nws.sheet_view.selection[0].activeCell = \"C5\"; "
                  "ws.sheet_view.selection[0].sqref = \"C5\"\n");
    Fill(*grid, {{"r5"}, {"r6"}});
    grid->SaveToXLS(file, false);
    const TSheetValues values = TXlsxWorkbook::LoadFromFile(file).ReadSheet(0);
    EXPECT_EQ(values.Cells.at({1, 1}), "top");
    EXPECT_EQ(values.Cells.at({5, 1}), "r5");
    EXPECT_EQ(values.Cells.at({6, 1}), "r6");
}

// A workbook of a few hundred bytes whose sheet names cells far apart, or whose part claims
// gigabytes, is read into a grid in a child process bounded in memory and time: a reader
// that sizes the grid to the span, loads every cell between or takes the claimed size up
// front fails there, not the test run.
TEST_F(WorkbookExchangeTest, HostileWorkbooksAreRefusedOrLoadOnlyTheirCells)
{
    const auto cell = [](const std::string& Ref, const std::string& Text) {
        return "<c r=\"" + Ref + "\" t=\"inlineStr\"><is><t>" + Text + "</t></is></c>";
    };
    const auto row = [](const std::string& Number, const std::string& Cells) {
        return (Number.empty() ? std::string("<row>") : "<row r=\"" + Number + "\">") + Cells + "</row>";
    };
    struct TCase {
        const char* Name;
        std::string Rows;
        bool ClaimGigabytes;
        std::string Expected;
        std::string Dimension = "";
    };
    std::string denseRows;
    for (int r = 2; r <= 4000; ++r)
        denseRows += row(std::to_string(r), "<c r=\"XFD" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c>");
    const std::string refused = "Incorrect XLS file";
    const TCase cases[] = {
        {"row 999999999", row("1", cell("A1", "a")) + row("999999999", cell("A999999999", "z")), false, refused},
        {"column ZZZZZZ", row("1", cell("A1", "a") + cell("ZZZZZZ1", "z")), false, refused},
        {"row counted past the largest number",
         row("1", cell("A1", "a")) + row("2147483647", cell("A2147483647", "y")) + row("", cell("A1", "z")), false,
         refused},
        {"row counted past the sheet", row("1048576", cell("A1048576", "a")) + row("", cell("A1", "z")), false,
         refused},
        {"column counted past the sheet", row("1", cell("XFD1", "a") + "<c t=\"inlineStr\"><is><t>z</t></is></c>"),
         false, refused},
        {"the largest sheet", row("1", cell("A1", "a")) + row("1048576", cell("XFD1048576", "z")), false,
         "16384 x 1048576: a z []"},
        {"a part claiming 3.75 GB", row("1", cell("A1", "a")), true, "The workbook is too large to read"},
        // The dimension is a hint: the grid takes the cells at their addresses.
        {"a dimension claiming the whole sheet for two cells", row("1", cell("A1", "a")) + row("2", cell("B2", "b")),
         false, "2 x 2: a b [b]", "A1:XFD1048576"},
        {"a dimension short of the cells", row("1", cell("A1", "a")) + row("3", cell("C3", "z")), false,
         "3 x 3: a z []", "A1:B2"},
        // Each row is kept up to its last cell: 4,000 rows of 16,384 cells would take 2.5 GiB.
        {"rows 2 to 4000 each holding a number in column XFD", denseRows, false,
         "The workbook is too large to read: its sheet would take"},
    };
    Fill(*grid, {{"old", "old"}, {"old", "old"}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("hostile.xlsx");
        const std::string sheetPart = WorkbookOfRows(file, c.Rows, "", c.Dimension);
        if (c.ClaimGigabytes) {
            // The central directory's uncompressed size of the sheet: 0xF0000000 bytes.
            std::string bytes = ReadTestFile(file);
            size_t at = bytes.find("PK\x01\x02");
            for (; at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4)) {
                const size_t nameLength = static_cast<unsigned char>(bytes[at + 28]) |
                                          static_cast<unsigned char>(bytes[at + 29]) << 8;
                if (bytes.compare(at + 46, nameLength, sheetPart) == 0) break;
            }
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at + 24, 4, std::string("\x00\x00\x00\xF0", 4));
            WriteTestFile(file, bytes);
        }
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                try {
                    grid->LoadFromXLS(file);
                } catch (const Exception& e) {
                    return std::string(e.what());
                }
                // The earlier cells that the sheet leaves empty are emptied.
                return std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) + ": " +
                       grid->Cells(0, 0) + " " + grid->Cells(grid->ColCount() - 1, grid->RowCount() - 1) + " [" +
                       grid->Cells(1, 0) + grid->Cells(0, 1) + grid->Cells(1, 1) + "]";
            },
            size_t{1} << 30, 120);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result.substr(0, c.Expected.size()), c.Expected) << outcome.Result;
    }
}

// Workbooks of a few megabytes whose entries unpack to gigabytes: many entries of 250 MiB
// each, or a thousand directory records pointing at one. Read into a grid in a child process
// bounded in memory and time, as a user's load would be, they are refused with the message
// of a workbook too large to read and the grid keeps its cells; entries the reader has no use for
// are never unpacked, so the workbook beside them loads.
TEST_F(WorkbookExchangeTest, WorkbookBombsAreRefusedAndTheGridKeepsItsCells)
{
    TXlsxWorkbook made;
    made.WriteCells(made.AddSheet("S"), 1, TMemoryCellTable({{"a", "b"}, {"c", "d"}}));
    made.SaveToFile(dir.File("base.xlsx"));
    const TZipRecords base(ReadTestFile(dir.File("base.xlsx")));
    const TZipRecords bulk = BulkArchive(size_t{250} << 20, dir.File("bulk.zip"));
    const auto names = [](const std::vector<std::string>& First, size_t Count) {
        std::vector<std::string> all = First;
        while (all.size() < Count)
            all.push_back("xl/media/image" + std::to_string(all.size()) + ".bin");
        return all;
    };
    const std::vector<std::string> readParts{"xl/worksheets/sheet1.xml", "xl/styles.xml"};
    struct TCase {
        const char* Name;
        std::vector<std::string> BulkNames;
        bool ShareOneCopy;
        std::string Expected;
    };
    const std::string refused = "The workbook is too large to read";
    const TCase cases[] = {
        {"1,000 directory records of one entry, the sheet among them", names(readParts, 1000), true, refused},
        {"eight entries, the sheet among them", names(readParts, 8), false, refused},
        {"twenty entries, the sheet among them", names(readParts, 20), false, refused},
        {"twenty entries beside the workbook's parts", names({}, 20), false, ": a b c d"},
    };
    Fill(*grid, {{"old", "old"}, {"old", "old"}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TZipRecords bomb = base;
        for (const std::string& name : c.BulkNames)
            bomb.Remove(name);
        bomb.AddCopies(bulk, "bulk", c.BulkNames, c.ShareOneCopy);
        const std::string file = dir.File("bomb.xlsx");
        WriteTestFile(file, bomb.Bytes());
        ASSERT_LT(ReadTestFile(file).size(), size_t{6} << 20);
        const std::string shown = LoadedAsShown(file);
        EXPECT_EQ(shown.substr(0, c.Expected.size()), c.Expected) << shown;
        if (c.Expected == refused) {
            EXPECT_EQ(shown.substr(shown.rfind(':')), ": old old old old") << shown;
        }
    }
}

// Workbooks of a few hundred kilobytes that stay inside the unpacking bound but whose trees
// or values would take gigabytes: cells of a few bytes each by the million, or one long
// shared string named by thousands of cells. Read in a child bounded in memory and time,
// they are refused as too large to read and the grid keeps its cells; a large sheet of real size
// still loads.
TEST_F(WorkbookExchangeTest, SheetsThatWouldTakeGigabytesToReadAreRefused)
{
    const auto repeated = [](const std::string& Text, size_t Count) {
        std::string all;
        all.reserve(Text.size() * Count);
        for (size_t i = 0; i < Count; ++i)
            all += Text;
        return all;
    };
    const std::string hundredCells = "<row>" + repeated("<c><v>1</v></c>", 100) + "</row>";
    const std::string tenCells = "<row>" + repeated("<c><v>7</v></c>", 10) + "</row>";
    struct TCase {
        const char* Name;
        std::string Rows, Strings;
        std::string Expected;
    };
    const std::string refused = "The workbook is too large to read";
    const TCase cases[] = {
        {"ten million cells of fifteen bytes", repeated(hundredCells, 100000), "", refused},
        {"a shared string of a megabyte named by 3,000 cells", repeated("<row><c t=\"s\"><v>0</v></c></row>", 3000),
         "<si><t>" + std::string(size_t{1} << 20, 'x') + "</t></si>", refused},
        {"a sheet of 200,000 cells", repeated(tenCells, 20000), "", ": 7 7 7 7"},
    };
    Fill(*grid, {{"old", "old"}, {"old", "old"}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("costly.xlsx");
        WorkbookOfRows(file, c.Rows, c.Strings);
        ASSERT_LT(ReadTestFile(file).size(), size_t{1} << 20);
        const std::string shown = LoadedAsShown(file);
        EXPECT_EQ(shown.substr(0, c.Expected.size()), c.Expected);
        if (c.Expected[0] == ':') {
            EXPECT_EQ(shown.size(), size_t{200000} * 2 + 1);
        } else {
            EXPECT_EQ(shown.substr(shown.rfind(':')), ": old old old old") << shown.substr(0, 300);
        }
    }
}

// A filled-down formula is stored in its first cell; the cells below only name it. The grid
// writing over that first cell leaves the others their formulas, as the spreadsheet reader
// sees them, and the cells it does not write keep their values.
TEST_F(WorkbookExchangeTest, CellsThatSharedAFormulaWithAWrittenCellKeepIt)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const auto value = [](const std::string& Ref, const std::string& Value) {
        return "<c r=\"" + Ref + "\"><v>" + Value + "</v></c>";
    };
    const std::string rows =
        "<row r=\"1\">" + value("A1", "1") + "<c r=\"C1\" t=\"inlineStr\"><is><t>head</t></is></c></row>"
        "<row r=\"2\">" + value("A2", "2") + "<c r=\"B2\"><f t=\"shared\" ref=\"B2:B4\" si=\"0\">A2*10+$A$1</f><v>21</v></c>"
        "<c r=\"C2\"><f t=\"shared\" ref=\"C2:D2\" si=\"1\">A2</f><v>2</v></c><c r=\"D2\"><f t=\"shared\" si=\"1\"/><v>21</v></c></row>"
        "<row r=\"3\">" + value("A3", "3") + "<c r=\"B3\"><f t=\"shared\" si=\"0\"/><v>31</v></c></row>"
        "<row r=\"4\">" + value("A4", "4") + "<c r=\"B4\"><f t=\"shared\" si=\"0\"/><v>41</v></c></row>";
    const std::string read = "import sys, openpyxl\n"
                             "ws = openpyxl.load_workbook(sys.argv[1])[\"S\"]\n"
                             "for r in ws.iter_rows(min_row=1, max_row=4, max_col=4, values_only=True):\n"
                             "    print(\"|\".join(\"\" if v is None else str(v) for v in r))\n";
    const struct {
        std::vector<std::vector<std::string>> Grid;
        const char* Read;
    } cases[] = {
        {{{"g", "h", "i"}, {"g2", "h2", "i2"}}, "g|h|i|\ng2|h2|i2|=B2\n3|=A3*10+$A$1||\n4|=A4*10+$A$1||\n"},
        {{{"g", ""}, {"g2", ""}, {"g3", ""}}, "g||head|\ng2||=A2|=B2\ng3|||\n4|=A4*10+$A$1||\n"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.File("shared.xlsx");
        WorkbookOfRows(file, rows);
        Fill(*grid, c.Grid);
        grid->SaveToXLSSheet(file, "S");
        EXPECT_EQ(RunPython(read, file), c.Read);
    }
}

// The spreadsheet programs keep 32,767 UTF-16 units of a cell and cut the rest when they open
// the file: a longer text is refused, naming its cell, and no workbook is written.
TEST_F(WorkbookExchangeTest, TextsLongerThanAWorkbookCellHoldsAreRefusedNamingTheCell)
{
    const auto repeated = [](const std::string& Text, size_t Count) {
        std::string all;
        for (size_t i = 0; i < Count; ++i)
            all += Text;
        return all;
    };
    const std::string umlaut = "\xC3\xA4", smiley = "\xF0\x9F\x98\x80";
    const struct {
        std::string Text;
        const char* Refusal;
    } cases[] = {
        {repeated(umlaut, 32767), nullptr},
        {repeated(umlaut, 32768), "The text of cell B3 has 32768 characters, more than the 32767"},
        {repeated(smiley, 16383) + "x", nullptr},
        {repeated(smiley, 16384), "The text of cell B3 has 32768 characters, more than the 32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal ? c.Refusal : "kept");
        Fill(*grid, {{"a", "b"}, {"c", "d"}, {"e", c.Text}});
        const std::string file = dir.File("long.xlsx");
        std::remove(file.c_str());
        if (!c.Refusal) {
            grid->SaveToXLS(file, true);
            TExtStringGrid other(&form);
            other.LoadFromXLS(file);
            EXPECT_EQ(other.Cells(1, 2), c.Text);
            continue;
        }
        try {
            grid->SaveToXLS(file, true);
            ADD_FAILURE() << "written";
        } catch (const EExtGridError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.Refusal, 0), 0u) << e.what();
        }
        EXPECT_FALSE(std::ifstream(file).good());
    }
}

TEST_F(WorkbookExchangeTest, FailuresAreReportedAndLeaveFilesAlone)
{
    Fill(*grid, {{"x"}});
    grid->SaveToXLSSheet(dir.File("t.xlsx"), "S");
    EXPECT_THROW(
        {
            try {
                grid->LoadFromXLSSheet(dir.File("t.xlsx"), "Nope");
            } catch (const EExtGridError& e) {
                EXPECT_STREQ(e.what(), "Excel worksheet Nope not found");
                throw;
            }
        },
        EExtGridError);

    WriteTestFile(dir.File("old.xls"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 13));
    EXPECT_THROW(grid->LoadFromXLS(dir.File("old.xls")), EExtGridError);
    EXPECT_THROW(grid->SaveToXLSSheet(dir.File("old.xls"), "S"), EExtGridError);
    WriteTestFile(dir.File("broken.xlsx"), "not a zip");
    EXPECT_THROW(grid->SaveToXLSSheet(dir.File("broken.xlsx"), "S"), Exception);
    EXPECT_EQ(ReadTestFile(dir.File("broken.xlsx")), "not a zip");
    EXPECT_THROW(grid->SaveToXLS(dir.File("no/such/dir/t.xlsx"), true), Exception);
    EXPECT_THROW(grid->SaveToXLSSheet(dir.File("t.xlsx"), "a/b"), EExtGridError);
    EXPECT_THROW(grid->GetXLSSheets(dir.File("missing.xlsx")), Exception);
}

} // namespace
