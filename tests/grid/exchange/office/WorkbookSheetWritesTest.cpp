#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "../../GridOnForm.h"
#include "OfficePeers.h"
#include "support/BoundedChild.h"
#include "support/PythonReader.h"
#include "grid/exchange/office/XlsxWorkbook.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/zip/ZipArchive.h"
#include "support/TestFiles.h"

namespace {

const char* const kSheetNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

class WorkbookSheetWritesTest : public GridOnForm {
protected:
    // A workbook of one worksheet "S" whose sheet data is Rows.
    void WorkbookOfRows(const std::string& File, const std::string& Rows)
    {
        WorkbookOfParts(File, std::string("<worksheet ") + kSheetNs + "><sheetData>" + Rows + "</sheetData></worksheet>");
    }
    // A workbook of one worksheet "S" whose part is Sheet, with the shared strings part
    // Strings when there is one.
    void WorkbookOfParts(const std::string& File, const std::string& Sheet, const std::string& Strings = "")
    {
        TXlsxWorkbook made;
        made.AddSheet("S");
        made.SaveToFile(File);
        TZipArchive zip = TZipArchive::LoadFromFile(File);
        zip.Write("xl/worksheets/sheet1.xml", Sheet);
        if (!Strings.empty()) {
            zip.Write("xl/sharedStrings.xml", Strings);
            std::string rels = zip.Read("xl/_rels/workbook.xml.rels");
            rels.insert(rels.rfind("</Relationships>"),
                        "<Relationship Id=\"rIdStrings\" Target=\"sharedStrings.xml\" Type=\"http://schemas."
                        "openxmlformats.org/officeDocument/2006/relationships/sharedStrings\"/>");
            zip.Write("xl/_rels/workbook.xml.rels", rels);
        }
        zip.SaveToFile(File);
    }
    // The cells A1:D4 of the sheet as openpyxl reads them, one row a line.
    std::string ReadByOpenpyxl(const std::string& File, const std::string& Sheet)
    {
        const std::string script = "import sys, openpyxl\n"
                                   "ws = openpyxl.load_workbook(sys.argv[1])[\"" + Sheet + "\"]\n"
                                   "for r in ws.iter_rows(min_row=1, max_row=4, max_col=4, values_only=True):\n"
                                   "    print(\"|\".join(\"\" if v is None else str(v) for v in r))\n";
        return RunPython(script, File);
    }
    // The grid's cells of the first four rows and columns, one row a line.
    static std::string FirstCells(TExtStringGrid& Grid)
    {
        std::string all;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                all += (r < Grid.RowCount() && c < Grid.ColCount() ? Grid.Cells(c, r) : "") + (c < 3 ? "|" : "\n");
        return all;
    }
    TempDir dir;
};

std::string Cell(const std::string& Ref, const std::string& Text)
{
    return (Ref.empty() ? std::string("<c") : "<c r=\"" + Ref + "\"") + " t=\"inlineStr\"><is><t>" + Text +
           "</t></is></c>";
}

std::string Row(const std::string& Number, const std::string& Cells)
{
    return (Number.empty() ? std::string("<row>") : "<row r=\"" + Number + "\">") + Cells + "</row>";
}

// The sheet's old cells of row N, columns A to D, each with its address or without.
std::string OldRow(int N, bool Addressed = true)
{
    std::string cells;
    for (const char* column : {"A", "B", "C", "D"}) {
        const std::string ref = std::string(column) + std::to_string(N);
        cells += Cell(Addressed ? ref : "", "old-" + ref);
    }
    return cells;
}

// A grid of three columns and rows written over a sheet that holds A1:D4, whose rows and cells
// come in other orders, twice, or without their addresses: the grid's nine addresses hold
// the grid's cells (C1 emptied), the seven others keep theirs, as openpyxl and the grid read
// the file back.
TEST_F(WorkbookSheetWritesTest, EveryAddressTheGridWritesIsReplacedWhateverOrderTheSheetKeeps)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const auto cells = [](int N, const std::vector<std::string>& Columns) {
        std::string all;
        for (const std::string& column : Columns)
            all += Cell(column + std::to_string(N), "old-" + column + std::to_string(N));
        return all;
    };
    const struct {
        const char* Name;
        std::string Rows;
    } cases[] = {
        {"rows 3, 1, 2, 4", Row("3", OldRow(3)) + Row("1", OldRow(1)) + Row("2", OldRow(2)) + Row("4", OldRow(4))},
        {"row 1 twice", Row("1", cells(1, {"A", "B"})) + Row("2", OldRow(2)) + Row("1", cells(1, {"C", "D"})) +
                            Row("3", OldRow(3)) + Row("4", OldRow(4))},
        {"row 2 twice, the same cells", Row("1", OldRow(1)) + Row("2", OldRow(2)) + Row("2", OldRow(2)) +
                                            Row("3", OldRow(3)) + Row("4", OldRow(4))},
        {"cells C then A then B and D", Row("1", cells(1, {"C", "A", "B", "D"})) + Row("2", cells(2, {"D", "C", "B", "A"})) +
                                            Row("3", OldRow(3)) + Row("4", OldRow(4))},
        {"A1 twice", Row("1", Cell("A1", "older") + OldRow(1) + Cell("A1", "old-A1")) + Row("2", OldRow(2)) +
                         Row("3", OldRow(3)) + Row("4", OldRow(4))},
        {"rows and cells without addresses", Row("", OldRow(1, false)) + Row("", OldRow(2, false)) +
                                                 Row("", OldRow(3, false)) + Row("", OldRow(4, false))},
        {"only row 4 ahead of the rest", Row("4", OldRow(4)) + Row("1", OldRow(1)) + Row("2", OldRow(2)) +
                                             Row("3", OldRow(3))},
    };
    const std::string expected = "new-0,0|new-1,0||old-D1\n"
                                 "new-0,1|new-1,1|new-2,1|old-D2\n"
                                 "new-0,2|new-1,2|new-2,2|old-D3\n"
                                 "old-A4|old-B4|old-C4|old-D4\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("order.xlsx");
        WorkbookOfRows(file, c.Rows);
        grid->SetColCount(3);
        grid->SetRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                grid->SetCells(col, r, r == 0 && col == 2 ? "" : "new-" + std::to_string(col) + "," + std::to_string(r));
        grid->SaveToXLSSheet(file, "S");
        EXPECT_EQ(ReadByOpenpyxl(file, "S"), expected);
        TExtStringGrid read(&form);
        read.LoadFromXLSSheet(file, "S");
        EXPECT_EQ(FirstCells(read), expected);
    }
}

// The active cell near the sheet's end: the rows that would reach past its last row are
// refused before the file is written, as the spreadsheet programs would drop them.
TEST_F(WorkbookSheetWritesTest, ATableReachingPastTheSheetsLastRowIsRefused)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("end.xlsx");
    const std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active; ws[\"A1\"] = \"top\"\n"
                             "ws.sheet_view.selection[0].activeCell = \"A1048575\"\n"
                             "ws.sheet_view.selection[0].sqref = \"A1048575\"\nwb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    const std::string before = ReadTestFile(file);
    grid->SetColCount(2);
    for (const int rows : {6, 2}) {
        SCOPED_TRACE(rows);
        grid->SetRowCount(rows);
        for (int r = 0; r < rows; ++r)
            grid->SetCells(0, r, "r" + std::to_string(r));
        if (rows == 2) {
            grid->SaveToXLS(file, false);
            const std::string script = "import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                       "print(ws[\"A1\"].value, ws[\"A1048575\"].value, ws[\"A1048576\"].value)\n";
            EXPECT_EQ(RunPython(script, file), "top r0 r1\n");
            continue;
        }
        try {
            grid->SaveToXLS(file, false);
            ADD_FAILURE() << "written";
        } catch (const EExtGridError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("The grid's 6 rows written from row 1048575 would end at row 1048580", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(ReadTestFile(file), before);
    }
}

// A chart sheet holds no cells: a read or a write of it is refused, saying so, and the grid
// and the file keep what they held.
TEST_F(WorkbookSheetWritesTest, AChartSheetIsNeitherReadNorWritten)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("chart.xlsx");
    const std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); wb.active.title = \"Data\"\n"
                             "wb.active[\"A1\"] = \"kept\"; wb.create_chartsheet(\"Chart\"); wb.active = 1\n"
                             "wb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    const std::string before = ReadTestFile(file);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetCells(1, 1, "grid");
    const std::string refusal = "The sheet \"Chart\" of the workbook is a chart sheet, which holds no cells";
    const std::function<void()> operations[] = {
        [&] { grid->LoadFromXLS(file); },
        [&] { grid->LoadFromXLSSheet(file, "Chart"); },
        [&] { grid->SaveToXLS(file, false); },
        [&] { grid->SaveToXLSSheet(file, "Chart"); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "done";
        } catch (const EExtGridError& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
        EXPECT_EQ(ReadTestFile(file), before);
        EXPECT_EQ(grid->ColCount(), 2);
        EXPECT_EQ(grid->Cells(1, 1), "grid");
    }
}

// A name in another case finds the sheet, as the spreadsheet programs find it, rather than
// adding a second one that they would rename.
TEST_F(WorkbookSheetWritesTest, SheetsAreFoundWithoutRegardToCase)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("case.xlsx");
    const std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); wb.active.title = \"Data\"\n"
                             "wb.active[\"B1\"] = \"kept\"; wb.create_sheet(\"\\u00c4rger\")\nwb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    grid->SetColCount(1);
    grid->SetRowCount(1);
    grid->SetCells(0, 0, "grid");
    grid->SaveToXLSSheet(file, "data");
    grid->SaveToXLSSheet(file, "\xC3\xA4RGER");
    const std::string script = "import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\n"
                               "print(wb.sheetnames == [\"Data\", \"\\u00c4rger\"], wb[\"Data\"][\"A1\"].value, "
                               "wb[\"Data\"][\"B1\"].value, wb[\"\\u00c4rger\"][\"A1\"].value)\n";
    EXPECT_EQ(RunPython(script, file), "True grid kept grid\n");
    TExtStringGrid read(&form);
    read.LoadFromXLSSheet(file, "DATA");
    EXPECT_EQ(read.Cells(1, 0), "kept");
}

// A workbook of the 1904 date system counts its dates from 1 January 1904.
TEST_F(WorkbookSheetWritesTest, DatesOfA1904WorkbookReadAsTheirDays)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("1904.xlsx");
    const std::string make = "import sys, openpyxl, datetime\nfrom openpyxl.utils.datetime import CALENDAR_MAC_1904\n"
                             "wb = openpyxl.Workbook(); wb.epoch = CALENDAR_MAC_1904\n"
                             "wb.active.append([datetime.date(2024, 3, 15), datetime.datetime(1904, 1, 2, 6, 0), 7])\n"
                             "wb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    grid->LoadFromXLS(file);
    EXPECT_EQ(grid->Cells(0, 0), "15/03/2024");
    EXPECT_EQ(grid->Cells(1, 0), "02/01/1904 06:00:00");
    EXPECT_EQ(grid->Cells(2, 0), "7");
}

// A grid of one fixed row and a footer, whose save area ends in empty rows, with its fixed
// cells saved or not: read back from its own workbook, and from the same saved again by
// openpyxl and by LibreOffice (which drop the empty rows and write the dimension of the
// values), it has its rows and its footer where they were.
TEST_F(WorkbookSheetWritesTest, FootersFollowTheRowsReadAfterAPeerSavedTheWorkbook)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const auto shape = [](TExtStringGrid& Grid, bool SaveFixedCells) {
        Grid.SetColCount(3);
        Grid.SetRowCount(7);
        Grid.SetFixedCols(0);
        Grid.SetFixedRows(1);
        Grid.SetFixedFooters(1);
        Grid.SaveFixedCells = SaveFixedCells;
    };
    const std::string resaved = dir.File("resaved"), converted = dir.File("converted");
    WriteTestFile(resaved + "/.keep", "");
    // The grid's own workbooks, by whether they hold the fixed cells.
    std::vector<std::pair<std::string, bool>> own;
    for (const bool saveFixedCells : {false, true}) {
        shape(*grid, saveFixedCells);
        for (int c = 0; c < 3; ++c) {
            grid->SetCells(c, 0, "title" + std::to_string(c));
            for (int r = 1; r <= 3; ++r)
                grid->SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
        }
        own.emplace_back(dir.File(saveFixedCells ? "fixed.xlsx" : "unfixed.xlsx"), saveFixedCells);
        grid->SaveToXLS(own.back().first, true);
    }
    const std::vector<std::string> ownFiles{own[0].first, own[1].first};
    ResavedByOpenpyxl(ownFiles, resaved);
    std::vector<std::string> folders{dir.Path(), resaved};
    if (SofficeAvailable()) {
        ConvertedBySoffice(ownFiles, "xlsx", converted);
        folders.push_back(converted);
    }
    for (const auto& [name, saveFixedCells] : own) {
        for (const std::string& folder : folders) {
            const std::string file = folder + "/" + std::filesystem::path(name).filename().string();
            SCOPED_TRACE(file);
            TExtStringGrid read(&form);
            shape(read, saveFixedCells);
            read.LoadFromXLS(file);
            ASSERT_EQ(read.RowCount(), 7);
            EXPECT_EQ(read.FixedFooters, 1);
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(read.Cells(c, 0), saveFixedCells ? "title" + std::to_string(c) : "");
                EXPECT_EQ(read.Cells(c, 3), "r3c" + std::to_string(c));
                EXPECT_EQ(read.Cells(c, 6), "");
            }
        }
    }
}

// Workbooks the grid did not make (openpyxl's, LibreOffice's, and one whose sheet keeps its
// rows and cells in other orders) take the grid's cells over A1:C3 of their sheet "Data":
// every other part is as it was, byte for byte, and every cell of every sheet outside those
// addresses keeps its value and formula, as openpyxl reads them.
TEST_F(WorkbookSheetWritesTest, AWriteIntoAPeersWorkbookChangesOnlyTheGridsAddresses)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string made = dir.File("peer.xlsx");
    const std::string make =
        "import sys, openpyxl\nfrom openpyxl.styles import Font\nwb = openpyxl.Workbook(); ws = wb.active\n"
        "ws.title = \"Data\"\n"
        "for r in range(1, 9):\n"
        "    for c in range(1, 7):\n"
        "        ws.cell(r, c, \"t%d,%d\" % (r, c) if (r + c) % 3 else r * 10 + c)\n"
        "ws[\"F8\"] = \"=SUM(A1:A7)\"; ws[\"C3\"].font = Font(bold=True); ws.freeze_panes = \"B2\"\n"
        "other = wb.create_sheet(\"Other\"); other[\"A1\"] = \"other\"; other[\"B2\"] = 2.5\n"
        "wb.active = 1\nwb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, made), "");
    std::vector<std::string> files{made};
    if (SofficeAvailable()) {
        const std::string out = dir.File("converted");
        WriteTestFile(out + "/.keep", "");
        std::filesystem::copy_file(made, out + "/source.xlsx");
        ConvertedBySoffice({out + "/source.xlsx"}, "xlsx", dir.File("lo"));
        files.push_back(dir.File("lo") + "/source.xlsx");
    }
    {
        // The sheet of openpyxl's workbook with its rows backwards and each row's cells backwards.
        TZipArchive zip = TZipArchive::LoadFromFile(made);
        std::string sheet = zip.Read("xl/worksheets/sheet1.xml");
        const size_t start = sheet.find("<sheetData>") + 11, end = sheet.find("</sheetData>");
        std::vector<std::string> rows;
        for (size_t at = start; at < end;) {
            const size_t close = sheet.find("</row>", at) + 6;
            const std::string row = sheet.substr(at, close - at);
            const size_t cellsAt = row.find('>') + 1;
            std::vector<std::string> cells;
            for (size_t c = cellsAt; c < row.size() - 6;) {
                const size_t cellEnd = row.compare(c, 2, "<c") == 0 && row.find("/>", c) < row.find('>', c)
                                           ? row.find("/>", c) + 2
                                           : row.find("</c>", c) + 4;
                cells.insert(cells.begin(), row.substr(c, cellEnd - c));
                c = cellEnd;
            }
            std::string backwards = row.substr(0, cellsAt);
            for (const std::string& cell : cells)
                backwards += cell;
            rows.insert(rows.begin(), backwards + "</row>");
            at = close;
        }
        std::string all;
        for (const std::string& row : rows)
            all += row;
        sheet.replace(start, end - start, all);
        zip.Write("xl/worksheets/sheet1.xml", sheet);
        zip.SaveToFile(dir.File("backwards.xlsx"));
        files.push_back(dir.File("backwards.xlsx"));
    }
    const std::string cellsOf = "import sys, openpyxl\n"
                                "for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
                                "    for row in ws.iter_rows():\n"
                                "        for c in row:\n"
                                "            if c.value is not None: print(ws.title, c.coordinate, repr(c.value))\n";
    const auto outsideTheGrid = [](const std::string& Cells) {
        std::string kept;
        std::istringstream lines(Cells);
        for (std::string line; std::getline(lines, line);) {
            const std::string place = line.substr(0, line.find(' ', 5));
            static const std::set<std::string> grid{"Data A1", "Data B1", "Data C1", "Data A2", "Data B2",
                                                    "Data C2", "Data A3", "Data B3", "Data C3"};
            if (!grid.count(place)) kept += line + "\n";
        }
        return kept;
    };
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SaveFixedCells = false;
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 4; ++c)
            grid->SetCells(c, r, r == 2 && c == 2 ? "" : "g" + std::to_string(c) + std::to_string(r));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string before = RunPython(cellsOf, file);
        ASSERT_NE(before.find("Data F8 '=SUM(A1:A7)'"), std::string::npos) << before;
        const TZipArchive original = TZipArchive::LoadFromFile(file);
        const std::string written = file + ".written.xlsx";
        std::filesystem::copy_file(file, written);
        grid->SaveToXLSSheet(written, "Data");
        const std::string after = RunPython(cellsOf, written);
        EXPECT_EQ(outsideTheGrid(after), outsideTheGrid(before));
        for (const char* value : {"Data A1 'g11'", "Data B1 'g21'", "Data C1 'g31'", "Data A2 'g12'",
                                  "Data C2 'g32'", "Data A3 'g13'", "Data B3 'g23'", "Data C3 'g33'"})
            EXPECT_NE(after.find(value), std::string::npos) << value;
        EXPECT_EQ(after.find("Data B2 "), std::string::npos);
        const TZipArchive changed = TZipArchive::LoadFromFile(written);
        EXPECT_EQ(changed.Names().size(), original.Names().size());
        for (const std::string& name : original.Names()) {
            SCOPED_TRACE(name);
            // The workbook asks its readers to calculate it again (see
            // FormulasOverTheGridsCellsAreCalculatedAgain); openpyxl read it above.
            if (name.find("worksheets/sheet1.xml") != std::string::npos || name == "xl/workbook.xml") continue;
            ASSERT_TRUE(changed.Contains(name));
            EXPECT_TRUE(changed.Read(name) == original.Read(name));
        }
    }
}

// A workbook LibreOffice saved whose other sheet, and a cell beside the grid's, sum B1:B3 of the
// sheet the grid writes (their stored results 6): once the grid has written a, b and c there,
// openpyxl's reader of stored results finds no stale 6, and LibreOffice shows the new sums.
TEST_F(WorkbookSheetWritesTest, FormulasOverTheGridsCellsAreCalculatedAgain)
{
    if (!SofficeAvailable() || !PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "LibreOffice or openpyxl is missing";
    const std::string made = dir.File("made.xlsx");
    const std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active; ws.title = \"Grid\"\n"
                             "for r in range(1, 4): ws.cell(r, 2, r)\n"
                             "ws[\"E1\"] = \"=SUM(B1:B3)\"; wb.create_sheet(\"Other\")[\"A1\"] = \"=SUM(Grid!B1:B3)\"\n"
                             "wb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, made), "");
    const std::string saved = dir.File("saved"), shown = dir.File("shown");
    ConvertedBySoffice({made}, "xlsx", saved);
    const std::string file = saved + "/made.xlsx";
    const std::string results = "import sys, openpyxl\n"
                                "wb = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                                "print(wb[\"Grid\"][\"E1\"].value, wb[\"Other\"][\"A1\"].value)\n";
    ASSERT_EQ(RunPython(results, file), "6 6\n");
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(2);
    grid->SetRowCount(3);
    for (int r = 0; r < 3; ++r)
        grid->SetCells(1, r, std::string(1, static_cast<char>('a' + r)));
    grid->SaveToXLSSheet(file, "Grid");
    EXPECT_EQ(RunPython(results, file), "None None\n");
    ConvertedBySoffice({file}, "xlsx", shown);
    EXPECT_EQ(RunPython(results, shown + "/made.xlsx"), "0 0\n");
    EXPECT_EQ(ReadByOpenpyxl(shown + "/made.xlsx", "Grid"), "|a||\n|b||\n|c||\n|||\n");
}

std::string Repeated(const std::string& Text, size_t Count)
{
    std::string all;
    all.reserve(Text.size() * Count);
    for (size_t i = 0; i < Count; ++i)
        all += Text;
    return all;
}

// Workbooks of a few kilobytes made to cost a reader gigabytes: entities declared once and
// named a hundred thousand times, elements nested ten million deep, a shared string's index
// past the largest number. Each load and each save into the sheet ends within a gibibyte and
// ten seconds, refused: the grid keeps its cells and the file stays as it was.
TEST_F(WorkbookSheetWritesTest, HostilePartsAreRefusedOnLoadAndSaveWithinBounds)
{
    const std::string sheetStart = std::string("<worksheet ") + kSheetNs + "><sheetData>";
    const std::string sheetEnd = "</sheetData></worksheet>";
    const std::string entity = "<!DOCTYPE worksheet [<!ENTITY e \"" + std::string(4000, 'x') + "\">]>";
    const std::string named = Repeated("&e;", 150000);
    const std::string strings = std::string("<sst ") + kSheetNs + "><si><t>first</t></si><si><t>wrong</t></si></sst>";
    const struct {
        const char* Name;
        std::string Sheet, Strings;
        bool SaveRefused;
    } cases[] = {
        {"an entity named 150,000 times in the sheet",
         entity + sheetStart + Row("1", Cell("A1", named)) + sheetEnd, "", true},
        {"an entity named 150,000 times in the shared strings",
         sheetStart + Row("1", "<c r=\"A1\" t=\"s\"><v>0</v></c>") + sheetEnd,
         "<!DOCTYPE sst [<!ENTITY e \"" + std::string(4000, 'x') + "\">]><sst " + kSheetNs + "><si><t>" + named +
             "</t></si></sst>",
         false},
        {"a sheet nested 10,000,000 elements deep",
         sheetStart + Row("1", Cell("A1", "a")) + Repeated("<x>", 10000000) + Repeated("</x>", 10000000) + sheetEnd,
         "", true},
        {"a shared string numbered 4294967297", sheetStart + Row("1", "<c r=\"A1\" t=\"s\"><v>4294967297</v></c>") + sheetEnd,
         strings, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("hostile.xlsx");
        WorkbookOfParts(file, c.Sheet, c.Strings);
        const std::string before = ReadTestFile(file);
        ASSERT_LT(before.size(), size_t{100} << 10);
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                grid->SetColCount(2);
                grid->SetRowCount(2);
                grid->SetCells(1, 1, "kept");
                std::string ended;
                try {
                    grid->LoadFromXLS(file);
                    ended = "loaded " + grid->Cells(0, 0);
                } catch (const Exception& e) {
                    ended = std::string(e.what()) + ", " + grid->Cells(1, 1);
                }
                try {
                    grid->SaveToXLSSheet(file, "S");
                    ended += "; saved";
                } catch (const Exception& e) {
                    ended += "; refused";
                }
                return ended;
            },
            size_t{1} << 30, kTenSecondsHere);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result, std::string("Incorrect XLS file, kept; ") + (c.SaveRefused ? "refused" : "saved"));
        if (c.SaveRefused) {
            EXPECT_TRUE(ReadTestFile(file) == before) << "the refused workbook changed";
        }
    }
}

} // namespace
