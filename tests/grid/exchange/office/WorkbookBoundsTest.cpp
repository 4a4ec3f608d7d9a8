#include <gtest/gtest.h>

#include <filesystem>

#include "../../control/GridOnForm.h"
#include "OfficePeers.h"
#include "PythonReader.h"
#include "support/BoundedChild.h"
#include "support/TestFiles.h"

namespace {

// 200,000 rows of five ordinary cells: texts and numbers.
const char* const kMillionCellsScript =
    "import sys, openpyxl\n"
    "wb = openpyxl.Workbook(write_only=True); ws = wb.create_sheet(\"Data\")\n"
    "for r in range(1, 200001):\n"
    "    ws.append([\"row%d\" % r, r, r * 1.5, \"name%d\" % (r % 1000), \"text %d here\" % r])\n"
    "wb.save(sys.argv[1])\n";

// Made once in the build tree: the writers take a minute for them.
std::string CachedWorkbook(const std::string& Name, const std::function<void(const std::string&)>& Make)
{
    const std::string file = BuildTreeCache("million") + "/" + Name;
    if (!std::filesystem::exists(file)) Make(file);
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
            ASSERT_EQ(RunPython(kMillionCellsScript, File + ".part"), "");
            std::filesystem::rename(File + ".part", File);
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
            grid->SetCells(c, r, c % 2 ? std::to_string(r * 10 + c) : "cell " + std::to_string(r) + "," + std::to_string(c));
    grid->SaveToXLS(dir.File("own.xlsx"), true);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    EXPECT_EQ(LoadedWithinAGibibyte(dir.File("own.xlsx")), "10 x 70000: cell 0,0 | 11 | 699999");
}

} // namespace
