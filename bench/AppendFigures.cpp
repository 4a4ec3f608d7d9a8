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

// The files appended to: plain ones, ASCII as the rows added to them; and a UTF-8 one whose
// accents lie in its middle alone, to which rows with accents are added: its head and end
// leave its coding open, so the append judges it from the whole file.
// The grid must judge that coding from the whole file; Python is told it, or, as a peer doing
// the same work, judges it too: it decodes the whole file as UTF-8 first, and would take
// Windows-1252 where that fails.
struct TAppendedFile {
    const char* Figure;
    const char* Peer;
    int Megabytes;
    bool Accented;
    bool PeerJudges = false;
};
const TAppendedFile kAppendedFiles[] = {
    {"grid AppendToCSV", "python csv appending the same rows", 1, false},
    {"grid AppendToCSV", "python csv appending the same rows", 100, false},
    {"grid AppendToCSV, accents mid-file and in the rows", "python csv appending the same rows, told UTF-8", 100, true},
    {"grid AppendToCSV, accents mid-file and in the rows", "python judging the coding from the file, then appending",
     100, true, true},
};

// How the grid's side and Python's are told the file's kind.
const char* KindWord(bool Accented) { return Accented ? "accented" : "plain"; }

// The fields of the appended rows, which no CSV writer quotes: both sides write the same bytes.
std::string AppendedCell(int Row, int Col, bool Accented)
{
    // Appended piece by piece: "r" + a number makes GCC see an overlapping copy that is none.
    std::string cell(1, 'r');
    if (Accented) cell += "\xC3\xA9";
    cell += std::to_string(Row);
    cell += 'c';
    cell += std::to_string(Col);
    return cell;
}

// Python's csv appending the rows it made untimed; the memory as the grid's side counts it.
const char* const kPythonAppend = "import codecs, csv, os, sys, time\n"
                                  "dst, size, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])\n"
                                  "accented = sys.argv[4] == \"accented\"\n"
                                  "judges = sys.argv[5] == \"judges\"\n"
                                  "coding, first = (\"utf-8\", \"r\\u00e9\") if accented else (\"cp1252\", \"r\")\n"
                                  "cells = [[first + \"%dc%d\" % (r, c) for c in range(10)] for r in range(rows)]\n"
                                  "os.truncate(dst, size)\n"
                                  "def kib(field):\n"
                                  "    for line in open(\"/proc/self/status\"):\n"
                                  "        if line.startswith(field): return int(line.split()[1])\n"
                                  "open(\"/proc/self/clear_refs\", \"w\").write(\"5\")\n"
                                  "before = kib(\"VmRSS:\")\n"
                                  "t = time.perf_counter()\n"
                                  "if judges:\n"
                                  "    coding, decoder = \"utf-8\", codecs.getincrementaldecoder(\"utf-8\")()\n"
                                  "    try:\n"
                                  "        with open(dst, \"rb\") as f:\n"
                                  "            while part := f.read(1 << 20): decoder.decode(part)\n"
                                  "        decoder.decode(b\"\", True)\n"
                                  "    except UnicodeDecodeError:\n"
                                  "        coding = \"cp1252\"\n"
                                  "with open(dst, \"a\", newline=\"\", encoding=coding) as f: csv.writer(f).writerows(cells)\n"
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

// A CSV file of rows of 10 fields, at least Size bytes of whole rows, with an accent in the
// rows of its middle tenth when Accented; its size.
size_t WriteBaseFile(const std::string& File, size_t Size, bool Accented)
{
    std::ofstream out(File, std::ios::binary);
    size_t written = 0;
    for (int r = 0; written < Size; ++r) {
        const bool accent = Accented && written >= Size / 20 * 9 && written < Size / 20 * 11;
        std::string line = (accent ? "b\xC3\xA4se " : "base ") + std::to_string(r);
        for (int c = 1; c < 10; ++c) line += ",field " + std::to_string(c);
        line += "\r\n";
        out << line;
        written += line.size();
    }
    return written;
}

// Each side's runs of a file: its milliseconds, then its MiB.
using TAppendRuns = std::vector<TRuns>;

} // namespace

void TimeCsvAppend(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir("append");
    const std::string file = (dir / "bench.csv").string(), script = (dir / "append_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonAppend;
    constexpr size_t files = std::size(kAppendedFiles);
    std::vector<TAppendRuns> grid(files, TAppendRuns(2)), python(files, TAppendRuns(2));
    for (size_t f = 0; f < files; ++f) {
        const TAppendedFile& kind = kAppendedFiles[f];
        const std::string size = std::to_string(
            WriteBaseFile(file, static_cast<size_t>(kind.Megabytes) * 1000 * 1000, kind.Accented));
        const std::string sizeAndKind = size + " " + KindWord(kind.Accented);
        // The base file on the disk first: the first append would flush it with its rows.
        std::system("sync");
        for (int run = 0; run < RoundsFor(kAppendedRows); ++run) {
            AddFreshRun(Self + " --append-once " + file + " " + sizeAndKind, grid[f]);
            AddFreshRun("python3 " + script + " " + file + " " + size + " " + std::to_string(kAppendedRows) + " " +
                            KindWord(kind.Accented) + (kind.PeerJudges ? " judges" : " told"),
                        python[f]);
        }
    }
    std::filesystem::remove_all(dir);

    TFigureTable times("CSV append of 10,000 rows of 10 fields to a file, beside python3's csv appending the same rows",
                       "every run of either side in a fresh process of its own, " + RoundsNote() +
                           ", the two sides in turn, the file cut back to its size before each; python makes its "
                           "rows untimed; ratio: figure / peer",
                       "ms", "MB");
    for (size_t f = 0; f < files; ++f)
        times.Beside(kAppendedFiles[f].Figure, kAppendedFiles[f].Megabytes, grid[f][0], kAppendedFiles[f].Peer,
                     python[f][0]);
    PrintNote("goal: at most 2x python, also where the file's coding is judged from all of it");
    TFigureTable memory("The memory each append took beyond what its process held when it began (its peak less that)",
                        "the same runs", "MiB", "MB");
    for (size_t f = 0; f < files; ++f) {
        memory.Alone(kAppendedFiles[f].Figure, kAppendedFiles[f].Megabytes, grid[f][1]);
        memory.Alone(kAppendedFiles[f].Peer, kAppendedFiles[f].Megabytes, python[f][1]);
    }
}

void AppendCsvOnce(const std::string& File, size_t Size, const std::string& Kind)
{
    const bool accented = Kind == KindWord(true);
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(10);
    grid->SetRowCount(kAppendedRows);
    for (int r = 0; r < kAppendedRows; ++r)
        for (int c = 0; c < 10; ++c)
            grid->SetCells(c, r, AppendedCell(r, c, accented));
    std::filesystem::resize_file(File, Size);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusKiB("VmRSS:");
    const double took = MillisecondsOf([&] { grid->AppendToCSV(File, false); });
    std::printf("%f %f\n", took, (StatusKiB("VmHWM:") - before) / 1024.0);
}
