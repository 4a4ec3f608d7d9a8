#include "WorkbookFigures.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Forms.h"

namespace {
// openpyxl: "save FILE CELLS" writes, in write-only mode, an empty row (the grid's fixed one)
// and the rows of the tab-separated CELLS, and prints the milliseconds from the new workbook
// to the saved file; "load FILE" prints those of loading every cell in read-only mode.
const char* const kPythonWorkbook =
    "import sys, time, openpyxl\n"
    "mode, path = sys.argv[1], sys.argv[2]\n"
    "if mode == 'save':\n"
    "    with open(sys.argv[3], encoding='utf-8') as f:\n"
    "        rows = [line.rstrip('\\n').split('\\t') for line in f]\n"
    "    t = time.perf_counter()\n"
    "    wb = openpyxl.Workbook(write_only=True); ws = wb.create_sheet('Sheet1')\n"
    "    ws.append([])\n"
    "    for row in rows: ws.append(row)\n"
    "    wb.save(path)\n"
    "else:\n"
    "    t = time.perf_counter(); wb = openpyxl.load_workbook(path, read_only=True)\n"
    "    for row in wb.active.iter_rows(values_only=True): pass\n"
    "print((time.perf_counter() - t) * 1000)\n";

// The table's cells for the peer to write, a row a line, tab between.
void WriteTableCells(const TTable& Table, const std::filesystem::path& File)
{
    std::ofstream out(File, std::ios::binary);
    for (const auto& row : Table) {
        for (size_t c = 0; c < row.size(); ++c)
            out << (c ? "\t" : "") << row[c];
        out << '\n';
    }
}

void TimeWorkbooksOf(int Cells, const std::string& Self, const std::filesystem::path& Dir, TFigureTable& Table)
{
    const int rows = Cells / kTableCols, rounds = RoundsFor(Cells);
    const std::string own = (Dir / "grid.xlsx").string(), made = (Dir / "openpyxl.xlsx").string();
    // Debian's interpreter, which sees the modules the set-up installs, before any other.
    const std::string interpreter = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3 " : "python3 ";
    const std::string python = interpreter + (Dir / "workbook_bench.py").string() + " ";
    // The cells SaveOnce gives the grid under its fixed row, for openpyxl to write.
    const std::string cells = (Dir / "cells.tsv").string();
    WriteTableCells(MakeTable(rows - 1, 7), cells);
    const std::vector<TRuns> saves = RunsInFreshProcesses(
        {Self + " --save-once xlsx " + std::to_string(rows) + " " + own, python + "save " + made + " " + cells}, rounds);
    Table.Beside("workbook save", Cells, saves[0], "openpyxl write-only save", saves[1]);

    const bool openpyxl = !Failed(saves[1]);
    std::vector<std::pair<std::string, std::string>> files{{"the grid's", own}};
    if (openpyxl) files.emplace_back("openpyxl's", made);
    const std::filesystem::path converted = Dir / "libreoffice";
    std::filesystem::create_directories(converted);
    const std::string soffice = "soffice -env:UserInstallation=file://" + (Dir / "profile").string() +
                                " --headless --convert-to xlsx --outdir " + converted.string() + " " + made +
                                " >/dev/null 2>&1";
    if (openpyxl && std::system(soffice.c_str()) == 0)
        files.emplace_back("LibreOffice's", (converted / "openpyxl.xlsx").string());
    else
        PrintNote("LibreOffice: not available");
    for (const auto& [maker, file] : files) {
        const std::vector<TRuns> loads =
            RunsInFreshProcesses({Self + " --workbook-load " + file, python + "load " + file}, rounds);
        Table.Beside("load " + maker + " workbook", Cells, loads[0], "openpyxl read-only load", loads[1]);
    }
}
} // namespace

void TimeWorkbooks(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir("workbook");
    std::ofstream(dir / "workbook_bench.py", std::ios::binary) << kPythonWorkbook;
    TFigureTable table("Workbook save and load beside openpyxl",
                       "every run of either side in a fresh process of its own, " + RoundsNote() +
                           ", the two sides in turn; the grid's save fills its grid untimed, openpyxl reads the same "
                           "cells untimed; ratio: figure / peer",
                       "ms", "cells");
    for (const int cells : {100000, 1000000})
        TimeWorkbooksOf(cells, Self, dir, table);
    std::filesystem::remove_all(dir);
}

void LoadWorkbookOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromXLS(File); }));
}
