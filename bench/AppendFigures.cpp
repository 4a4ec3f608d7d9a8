#include "AppendFigures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Forms.h"

namespace {

constexpr int kAppendedRows = 10000;
constexpr double kMiB = 1024.0 * 1024.0;

// The fields of the appended rows, which no CSV writer quotes: both sides write the same bytes.
std::string AppendedCell(int Row, int Col)
{
    // Appended piece by piece: "r" + a number makes GCC see an overlapping copy that is none.
    std::string cell(1, 'r');
    cell += std::to_string(Row);
    cell += 'c';
    cell += std::to_string(Col);
    return cell;
}

// Python's csv appending the rows it made untimed; the memory as the grid's side counts it.
const char* const kPythonAppend = "import csv, os, sys, time\n"
                                  "dst, size, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])\n"
                                  "cells = [[\"r%dc%d\" % (r, c) for c in range(10)] for r in range(rows)]\n"
                                  "os.truncate(dst, size)\n"
                                  "def kib(field):\n"
                                  "    for line in open(\"/proc/self/status\"):\n"
                                  "        if line.startswith(field): return int(line.split()[1])\n"
                                  "open(\"/proc/self/clear_refs\", \"w\").write(\"5\")\n"
                                  "before = kib(\"VmRSS:\")\n"
                                  "t = time.perf_counter()\n"
                                  "with open(dst, \"a\", newline=\"\", encoding=\"cp1252\") as f: csv.writer(f).writerows(cells)\n"
                                  "took = (time.perf_counter() - t) * 1000\n"
                                  "print(\"%f %f\" % (took, (kib(\"VmHWM:\") - before) / 1024.0))\n";

// The process's resident memory as /proc/self/status counts it (VmRSS, or VmHWM for its peak).
double StatusKiB(const std::string& Field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(Field, 0) == 0) return std::atof(line.c_str() + Field.size());
    return 0;
}

// A CSV file of rows of 10 fields, at least Size bytes of whole rows; its size.
size_t WriteBaseFile(const std::string& File, size_t Size)
{
    std::ofstream out(File, std::ios::binary);
    size_t written = 0;
    for (int r = 0; written < Size; ++r) {
        std::string line = "base " + std::to_string(r);
        for (int c = 1; c < 10; ++c) line += ",field " + std::to_string(c);
        line += "\r\n";
        out << line;
        written += line.size();
    }
    return written;
}

struct TAppendRuns {
    TRuns Times, Memory;
};

// Runs Command once in a fresh process, which prints its milliseconds and MiB.
void AddRun(const std::string& Command, TAppendRuns& Runs)
{
    const std::vector<double> printed = NumbersPrintedBy(Command);
    Runs.Times.push_back(printed.size() == 2 ? printed[0] : -1);
    Runs.Memory.push_back(printed.size() == 2 ? printed[1] : -1);
}

} // namespace

void TimeCsvAppend(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir("append");
    const std::string file = (dir / "bench.csv").string(), script = (dir / "append_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonAppend;
    const int sizes[] = {1, 100};
    TAppendRuns grid[2], python[2];
    for (size_t s = 0; s < std::size(sizes); ++s) {
        const std::string size = std::to_string(WriteBaseFile(file, static_cast<size_t>(sizes[s]) * 1000 * 1000));
        // The base file on the disk first: the first append would flush it with its rows.
        std::system("sync");
        for (int run = 0; run < RoundsFor(kAppendedRows); ++run) {
            AddRun(Self + " --append-once " + file + " " + size, grid[s]);
            AddRun("python3 " + script + " " + file + " " + size + " " + std::to_string(kAppendedRows), python[s]);
        }
    }
    std::filesystem::remove_all(dir);

    TFigureTable times("CSV append of 10,000 rows of 10 fields to a file, beside python3's csv appending the same rows",
                       "every run of either side in a fresh process of its own, " + RoundsNote() +
                           ", the two sides in turn, the file cut back to its size before each; python makes its "
                           "rows untimed; ratio: figure / peer",
                       "ms", "MB");
    for (size_t s = 0; s < std::size(sizes); ++s)
        times.Beside("grid AppendToCSV", sizes[s], grid[s].Times, "python csv appending the same rows",
                     python[s].Times);
    TFigureTable memory("The memory each append took beyond what its process held when it began (its peak less that)",
                        "the same runs", "MiB", "MB");
    for (size_t s = 0; s < std::size(sizes); ++s) {
        memory.Alone("grid AppendToCSV", sizes[s], grid[s].Memory);
        memory.Alone("python csv appending the same rows", sizes[s], python[s].Memory);
    }
}

void AppendCsvOnce(const std::string& File, size_t Size)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(10);
    grid->SetRowCount(kAppendedRows);
    for (int r = 0; r < kAppendedRows; ++r)
        for (int c = 0; c < 10; ++c)
            grid->SetCells(c, r, AppendedCell(r, c));
    std::filesystem::resize_file(File, Size);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusKiB("VmRSS:");
    const double took = MillisecondsOf([&] { grid->AppendToCSV(File, false); });
    std::printf("%f %f\n", took, (StatusKiB("VmHWM:") - before) / 1024.0);
}
