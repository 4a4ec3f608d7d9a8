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

// "workbook save, 100,000 cells (first 812)": the first run of a measure stands beside the
// median of all, as a user meets the first.
std::string WithFirst(const std::string& What, const std::vector<double>& Times)
{
    char first[32];
    std::snprintf(first, sizeof first, " (first %.0f)", Times.front());
    return What + first;
}

void PrintTimesBeside(const std::string& What, const std::vector<double>& Times, const std::string& Peer,
                      const std::vector<double>& PeerTimes)
{
    if (PeerTimes.front() < 0)
        PrintAlone(WithFirst(What, Times), Median(Times));
    else
        PrintBeside(WithFirst(What, Times), Median(Times), WithFirst(Peer, PeerTimes), Median(PeerTimes));
}

void TimeWorkbooksOf(int Cells, const std::string& Self, const std::filesystem::path& Dir)
{
    const int rows = Cells / kTableCols, rounds = RoundsFor(Cells);
    const std::string own = (Dir / "grid.xlsx").string(), made = (Dir / "openpyxl.xlsx").string();
    // Debian's interpreter, which sees the modules the set-up installs, before any other.
    const std::string interpreter = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3 " : "python3 ";
    const std::string python = interpreter + (Dir / "workbook_bench.py").string() + " ";
    std::vector<double> saves, pythonSaves;
    {
        TForm form(nullptr);
        auto* grid = new TExtStringGrid(&form);
        const TTable table = MakeTable(rows - 1, 7);
        FillGrid(*grid, table);
        const std::string cells = (Dir / "cells.tsv").string();
        WriteTableCells(table, cells);
        for (int round = 0; round < rounds; ++round) {
            saves.push_back(MillisecondsOf([&] { grid->SaveToXLS(own, true); }));
            pythonSaves.push_back(MillisecondsPrintedBy(python + "save " + made + " " + cells));
        }
    }
    const std::string size = Thousands(Cells) + " cells";
    PrintTimesBeside("workbook save, " + size + ", warm", saves, "openpyxl write-only save, fresh process",
                     pythonSaves);

    std::vector<std::pair<std::string, std::string>> files{{"the grid's", own}};
    if (pythonSaves.front() >= 0) files.emplace_back("openpyxl's", made);
    const std::filesystem::path converted = Dir / "libreoffice";
    std::filesystem::create_directories(converted);
    const std::string soffice = "soffice -env:UserInstallation=file://" + (Dir / "profile").string() +
                                " --headless --convert-to xlsx --outdir " + converted.string() + " " + made +
                                " >/dev/null 2>&1";
    if (pythonSaves.front() >= 0 && std::system(soffice.c_str()) == 0)
        files.emplace_back("LibreOffice's", (converted / "openpyxl.xlsx").string());
    else
        PrintNote("LibreOffice: not available");
    for (const auto& [maker, file] : files) {
        std::vector<double> loads, pythonLoads;
        for (int round = 0; round < rounds; ++round) {
            loads.push_back(MillisecondsPrintedBy(Self + " --workbook-load " + file));
            pythonLoads.push_back(MillisecondsPrintedBy(python + "load " + file));
        }
        PrintTimesBeside("load " + maker + " workbook, " + size, loads,
                         "openpyxl read-only load, fresh process", pythonLoads);
    }
}
} // namespace

void TimeWorkbooks(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir("workbook");
    std::ofstream(dir / "workbook_bench.py", std::ios::binary) << kPythonWorkbook;
    for (const int cells : {100000, 1000000})
        TimeWorkbooksOf(cells, Self, dir);
    std::filesystem::remove_all(dir);
}

void LoadWorkbookOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromXLS(File); }));
}
