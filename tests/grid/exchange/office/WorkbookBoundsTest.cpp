#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "../../GridOnForm.h"
#include "OfficePeers.h"
#include "support/PythonReader.h"
#include "support/BoundedChild.h"
#include "support/TestFiles.h"
#include "grid/exchange/office/XlsxWorkbook.h"
#include "platform/zip/ZipArchive.h"

namespace {

// 200,000 rows of five ordinary cells: texts and numbers.
const char* const kMillionCellsScript =
    "import sys, openpyxl\n"
    "wb = openpyxl.Workbook(write_only=True); ws = wb.create_sheet(\"Data\")\n"
    "for r in range(1, 200001):\n"
    "    ws.append([\"row%d\" % r, r, r * 1.5, \"name%d\" % (r % 1000), \"text %d here\" % r])\n"
    "wb.save(sys.argv[1])\n";

// Made once in the build tree: the writers take a minute for them. The test shards run at
// once and may both make a file, so each makes its own copy under a name of its process and
// renames it into place whole.
std::string CachedWorkbook(const std::string& Name, const std::function<void(const std::string&)>& Make)
{
    const std::string file = BuildTreeCache("million") + "/" + Name;
    if (std::filesystem::exists(file)) return file;
    const std::string part = file + "." + std::to_string(::getpid()) + ".part.xlsx";
    Make(part);
    if (std::filesystem::exists(part)) std::filesystem::rename(part, file);
    return file;
}

class WorkbookBoundsTest : public GridOnForm {
protected:
    // Loads the workbook in a child bounded to a gibibyte and gives the grid's counts and its
    // first and last cells, or the message of the refusal.
    std::string LoadedWithinAGibibyte(const std::string& File)
    {
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                try {
                    grid->LoadFromXLS(File);
                } catch (const Exception& e) {
                    return std::string(e.what());
                }
                return std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) + ": " +
                       grid->Cells(0, 0) + " | " + grid->Cells(1, 1) + " | " +
                       grid->Cells(grid->ColCount() - 1, grid->RowCount() - 1);
            },
            size_t{1} << 30, 300);
        EXPECT_TRUE(outcome.Finished) << outcome.Failure;
        return outcome.Result;
    }
    TempDir dir;
};

// A million ordinary cells, written by openpyxl (inline strings), by LibreOffice (shared
// strings) or by the grid itself, open within a gibibyte.
TEST_F(WorkbookBoundsTest, OrdinaryMillionCellWorkbooksOpenWithinAGibibyte)
{
    const std::string expected = "5 x 200000: row1 | 2 | text 200000 here";
    if (PythonModuleAvailable("openpyxl")) {
        const std::string made = CachedWorkbook("openpyxl.xlsx", [](const std::string& File) {
            ASSERT_EQ(RunPython(kMillionCellsScript, File), "");
        });
        EXPECT_EQ(LoadedWithinAGibibyte(made), expected);
        if (SofficeAvailable()) {
            const std::string converted = CachedWorkbook("libreoffice.xlsx", [&](const std::string& File) {
                const std::string out = dir.File("converted");
                WriteTestFile(out + "/.keep", "");
                ConvertedBySoffice({made}, "xlsx", out);
                std::filesystem::copy_file(out + "/openpyxl.xlsx", File);
            });
            EXPECT_EQ(LoadedWithinAGibibyte(converted), expected);
        }
    }
    grid->SetColCount(10);
    grid->SetRowCount(70000);
    for (int r = 0; r < 70000; ++r)
        for (int c = 0; c < 10; ++c)
            grid->SetCells(c, r,
                           c % 2 ? std::to_string(r * 10 + c)
                                 : "cell " + std::to_string(r) + "," + std::to_string(c));
    // The grid's own save is bounded as its load is.
    const TChildOutcome saved = RunInBoundedChild(
        [&] {
            grid->SaveToXLS(dir.File("own.xlsx"), true);
            return std::string("saved");
        },
        size_t{1} << 30, 300);
    ASSERT_TRUE(saved.Finished) << saved.Failure;
    grid->SetColCount(2);
    grid->SetRowCount(2);
    EXPECT_EQ(LoadedWithinAGibibyte(dir.File("own.xlsx")), "10 x 70000: cell 0,0 | 11 | 699999");
}

// The grid's own workbook of two million short cells opens as the same cells from its CSV do:
// it is bounded by what the grid will hold, not refused for its count of cells.
TEST_F(WorkbookBoundsTest, TheGridsOwnWorkbookOfTwoMillionShortCellsOpens)
{
    const std::string file = CachedWorkbook("grid-200000-by-10.xlsx", [&](const std::string& File) {
        grid->SetColCount(10);
        grid->SetRowCount(200000);
        for (int r = 0; r < 200000; ++r)
            for (int c = 0; c < 10; ++c)
                grid->SetCells(c, r, c % 2 ? std::to_string(r) : "r" + std::to_string(r) + "c" + std::to_string(c));
        grid->SaveToXLS(File, true);
    });
    grid->SetColCount(2);
    grid->SetRowCount(2);
    EXPECT_EQ(LoadedWithinAGibibyte(file), "10 x 200000: r0c0 | 1 | 199999");
}

// A grid saved into a workbook that already holds a million cells, made by openpyxl, in a
// child bounded to a gibibyte as a load is: into that big sheet itself, over its first cells,
// and as a sheet of its own beside it. The big sheet keeps every other cell, as openpyxl
// reads the file back.
TEST_F(WorkbookBoundsTest, SavesIntoAMillionCellWorkbookWithinAGibibyte)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "openpyxl is not installed";
    const std::string made = CachedWorkbook("openpyxl.xlsx", [](const std::string& File) {
        ASSERT_EQ(RunPython(kMillionCellsScript, File), "");
    });
    const std::string file = dir.File("big.xlsx");
    std::filesystem::copy_file(made, file);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetCells(0, 0, "grid a1");
    grid->SetCells(1, 0, "grid b1");
    grid->SetCells(0, 1, "grid a2");
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            try {
                grid->SaveToXLSSheet(file, "Data");
                grid->SaveToXLSSheet(file, "Grid");
            } catch (const Exception& e) {
                return std::string(e.what());
            }
            return std::string("saved");
        },
        size_t{1} << 30, 300);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    ASSERT_EQ(outcome.Result, "saved");
    // B2 was "2": the grid's empty cell clears it; C1 and the last row keep theirs.
    const char* const script = "import sys, openpyxl\n"
                               "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
                               "data = list(wb[\"Data\"].iter_rows(values_only=True))\n"
                               "grid = list(wb[\"Grid\"].iter_rows(values_only=True))\n"
                               "print(wb.sheetnames, len(data), data[0][:3], data[1][:3], data[-1], grid)\n";
    EXPECT_EQ(RunPython(script, file),
              "['Data', 'Grid'] 200000 ('grid a1', 'grid b1', 1.5) ('grid a2', None, 3) "
              "('row200000', 200000, 300000, 'name0', 'text 200000 here') "
              "[('grid a1', 'grid b1'), ('grid a2', None)]\n");
}

// A workbook of a few hundred kilobytes whose sheet holds 200 MB of blanks and line ends
// between its rows: the blanks are layout, passed over as they are read rather than built
// into a token, so that the load and a save into the sheet take little more than the
// unpacked part itself (they took 1.4 GiB while the blanks were a token). The time is
// generous: the part is unpacked twice, for the load and for the save, which a loaded
// machine stretches.
TEST_F(WorkbookBoundsTest, BlanksBetweenRowsAreReadAndWrittenWithoutTakingMemoryByTheBlank)
{
    const std::string made = CachedWorkbook("blanks.xlsx", [](const std::string& File) {
        TXlsxWorkbook book;
        book.AddSheet("S");
        book.SaveToFile(File);
        std::string blanks(size_t{100} << 20, ' ');
        for (size_t i = 0; i < blanks.size(); i += 4096)
            blanks[i] = '\n';
        TZipArchive zip = TZipArchive::LoadFromFile(File);
        zip.Write("xl/worksheets/sheet1.xml",
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                  "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>first</t></is></c></row>" +
                      blanks + "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>last</t></is></c></row>" + blanks +
                      "</sheetData></worksheet>");
        zip.SaveToFile(File);
    });
    const std::string file = dir.File("blanks.xlsx");
    std::filesystem::copy_file(made, file);
    ASSERT_LT(std::filesystem::file_size(file), size_t{300} << 10);
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            grid->LoadFromXLS(file);
            const std::string read = std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) +
                                     ": " + grid->Cells(0, 0) + " | " + grid->Cells(1, 1);
            grid->SetCells(1, 0, "grid");
            grid->SaveToXLSSheet(file, "S");
            return read + "; saved";
        },
        size_t{512} << 20, 3 * kTenSecondsHere);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result, "2 x 2: first | last; saved");
    if (PythonModuleAvailable("openpyxl")) {
        const char* const script = "import sys, openpyxl\n"
                                   "print(list(openpyxl.load_workbook(sys.argv[1])[\"S\"].iter_rows(values_only=True)))\n";
        EXPECT_EQ(RunPython(script, file), "[('first', 'grid'), (None, 'last')]\n");
    }
}

} // namespace
