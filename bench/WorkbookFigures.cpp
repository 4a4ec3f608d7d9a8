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

// openpyxl: "make FILE CELLS" writes, untimed, a colleague's workbook of CELLS cells on its
// sheet "Data" (a heading row, then rows of whole numbers, decimals, texts, a date in every
// tenth row and a formula in every thousandth, its result stored as a spreadsheet program
// stores it, which openpyxl does not) and a second sheet "Notes"; "round-trip FILE ORIGINAL"
// copies ORIGINAL to FILE untimed, then loads the workbook, changes the cell the grid's side
// changes and saves it, and prints the milliseconds of the load and of the change and save;
// "check FILE" prints the sheets' names, the changed cell and the first formula's cell.
const char* const kPythonSheetRoundTrip =
    "import datetime, re, shutil, sys, time, zipfile, openpyxl\n"
    "mode, path = sys.argv[1], sys.argv[2]\n"
    "if mode == 'make':\n"
    "    rows = int(sys.argv[3]) // 10\n"
    "    wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'Data'\n"
    "    ws.append(['id', 'amount', 'name', 'city', 'when', 'count', 'ratio', 'code', 'note', 'total'])\n"
    "    results = {}\n"
    "    for r in range(2, rows + 1):\n"
    "        when = datetime.date(2020, 1, 1) + datetime.timedelta(days=r % 3000) if r % 10 == 0 else r % 1000\n"
    "        total = r * 3\n"
    "        if r % 1000 == 0: results['J%d' % r] = total; total = '=A%d*3' % r\n"
    "        ws.append([r, r * 1.25, 'name %d' % r, 'city %d' % (r % 97), when, r % 7, (r % 100) / 8,\n"
    "                   'C%06d' % r, 'note %d' % (r % 13), total])\n"
    "    notes = wb.create_sheet('Notes')\n"
    "    for r in range(100): notes.append(['remark %d' % r, r])\n"
    "    wb.save(path)\n"
    "    z = zipfile.ZipFile(path); parts = {n: z.read(n) for n in z.namelist()}; z.close()\n"
    "    stored = lambda m: m.group(1) + b'<v>%d</v>' % results[m.group(2).decode()]\n"
    "    sheet = 'xl/worksheets/sheet1.xml'\n"
    "    parts[sheet] = re.sub(rb'(<c r=\"(J\\d+)\"><f>[^<]*</f>)<v></v>', stored, parts[sheet])\n"
    "    z = zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED)\n"
    "    for n, b in parts.items(): z.writestr(n, b)\n"
    "    z.close()\n"
    "elif mode == 'round-trip':\n"
    "    shutil.copyfile(sys.argv[3], path)\n"
    "    t = time.perf_counter(); wb = openpyxl.load_workbook(path); loaded = time.perf_counter()\n"
    "    ws = wb['Data']; ws.cell(row=ws.max_row // 2 + 1, column=3).value = 'changed'\n"
    "    wb.save(path)\n"
    "    print((loaded - t) * 1000, (time.perf_counter() - loaded) * 1000)\n"
    "else:\n"
    "    wb = openpyxl.load_workbook(path, read_only=True); ws = wb['Data']\n"
    "    cell = lambda r, c: [row[c] for row in ws.iter_rows(min_row=r, max_row=r, values_only=True)][0]\n"
    "    print(wb.sheetnames, cell(ws.max_row // 2 + 1, 2), cell(1000, 9))\n";

// Debian's interpreter, which sees the modules the set-up installs, before any other.
std::string PythonInterpreter() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3 " : "python3 "; }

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
    const std::string python = PythonInterpreter() + (Dir / "workbook.py").string() + " ";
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
// The sheet the colleague's workbook holds the cells in, which the grid's save writes into.
const char* const kRoundTripSheet = "Data";

// What openpyxl reads of a workbook after a round trip, as a line under the figures.
void NoteRoundTripResult(const std::string& Command)
{
    char line[256] = "";
    FILE* printed = popen((Command + " 2>&1").c_str(), "r");
    if (!printed) return;
    const bool read = std::fgets(line, sizeof line, printed) != nullptr;
    pclose(printed);
    std::string text = read ? line : "nothing";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    PrintNote("openpyxl reads the grid's file: sheets, the changed cell, J1000: " + text);
}

void TimeSheetRoundTripOf(int Cells, const std::string& Self, const std::filesystem::path& Dir, TFigureTable& Table)
{
    const std::string python = PythonInterpreter() + (Dir / "sheet-round-trip.py").string() + " ";
    const std::string original = (Dir / "colleague.xlsx").string(), file = (Dir / "round-trip.xlsx").string();
    if (std::system((python + "make " + original + " " + std::to_string(Cells)).c_str()) != 0) {
        PrintNote("openpyxl could not make the workbook of " + Thousands(Cells) + " cells");
        return;
    }
    // Each side's read, then its change and save; openpyxl's run first, so that the grid's
    // file is the one left to check.
    std::vector<TRuns> grid(2), peer(2);
    for (int run = 0; run < RoundsFor(Cells); ++run) {
        AddFreshRun(python + "round-trip " + file + " " + original, peer);
        AddFreshRun(Self + " --sheet-round-trip-once " + original + " " + file, grid);
    }
    const auto whole = [](const std::vector<TRuns>& Side) {
        TRuns sums;
        for (size_t run = 0; run < Side[0].size(); ++run)
            sums.push_back(Side[0][run] < 0 || Side[1][run] < 0 ? -1 : Side[0][run] + Side[1][run]);
        return sums;
    };
    Table.Beside("read, one cell changed, saved into its sheet", Cells, whole(grid),
                 "openpyxl: load_workbook, the same change, save", whole(peer));
    Table.Beside("  its read (LoadFromXLS)", Cells, grid[0], "openpyxl load_workbook", peer[0]);
    Table.Beside("  the change and SaveToXLSSheet", Cells, grid[1], "openpyxl: the change and save", peer[1]);
    NoteRoundTripResult(python + "check " + file);
}
// A workbook measure's table at 100,000 and 1,000,000 cells, with its Python script in the
// measure's scratch folder; How follows what every such table shares.
void TimeAtWorkbookSizes(const std::string& Measure, const char* Script, const std::string& Title,
                         const std::string& How, void (*TimeOf)(int, const std::string&, const std::filesystem::path&,
                                                               TFigureTable&),
                         const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(Measure);
    std::ofstream(dir / (Measure + ".py"), std::ios::binary) << Script;
    TFigureTable table(Title,
                       "every run of either side in a fresh process of its own, " + RoundsNote() +
                           ", the two sides in turn; " + How + "; ratio: figure / peer",
                       "ms", "cells");
    for (const int cells : {100000, 1000000})
        TimeOf(cells, Self, dir, table);
    std::filesystem::remove_all(dir);
}
} // namespace

void TimeSheetRoundTrip(const std::string& Self)
{
    TimeAtWorkbookSizes("sheet-round-trip", kPythonSheetRoundTrip,
                        "A colleague's workbook read, one cell changed and saved into its sheet, beside openpyxl",
                        "each on a copy, made untimed, of a workbook openpyxl made (numbers, decimals, texts, dates, "
                        "formulas with their results, a second sheet)",
                        TimeSheetRoundTripOf, Self);
    PrintNote("goal: the round trip at most 1x openpyxl");
}

void RoundTripSheetOnce(const std::string& Original, const std::string& File)
{
    std::filesystem::copy_file(Original, File, std::filesystem::copy_options::overwrite_existing);
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    const double read = MillisecondsOf([&] { grid->LoadFromXLS(File); });
    // The cell openpyxl's side changes: the third of the middle row.
    const double save = MillisecondsOf([&] {
        grid->SetCells(2, grid->RowCount() / 2, "changed");
        grid->SaveToXLSSheet(File, kRoundTripSheet);
    });
    std::printf("%f %f\n", read, save);
}

void TimeWorkbooks(const std::string& Self)
{
    TimeAtWorkbookSizes("workbook", kPythonWorkbook, "Workbook save and load beside openpyxl",
                        "the grid's save fills its grid untimed, openpyxl reads the same cells untimed", TimeWorkbooksOf,
                        Self);
}

void LoadWorkbookOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromXLS(File); }));
}
