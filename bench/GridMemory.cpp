#include "GridMemory.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Forms.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kWidths = 12;

// The process's resident bytes as the system counts them: all of them (VmRSS), or only
// the memory it took (RssAnon), without the pages of its code, which the first load
// brings in.
double StatusBytes(const std::string& Field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(Field, 0) == 0) return std::atof(line.c_str() + Field.size()) * 1024.0;
    return 0;
}
double ResidentBytes() { return StatusBytes("VmRSS:"); }
double TakenBytes() { return StatusBytes("RssAnon:"); }

// The bench table at any width, written row by row: a measuring process that writes it holds
// no more of it than a line.
void WriteCsv(const std::string& File, int Rows, int Cols, unsigned Seed)
{
    std::ofstream out(File, std::ios::binary);
    std::string line;
    for (int r = 0; r < Rows; ++r) {
        line.clear();
        for (int c = 0; c < Cols; ++c) {
            if (c > 0) line += ',';
            line += TableCell(c, Seed);
        }
        line += "\r\n";
        out << line;
    }
}

// The peer: every line a row of QString, each field a QString of its own, as a plain reader
// of the file makes them.
using TPlainRows = std::vector<QStringList>;

TPlainRows LoadPlainly(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPlainRows rows;
    rows.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        QStringList row;
        row.reserve(std::count(line.begin(), line.end(), ',') + 1);
        for (;;) {
            const size_t comma = line.find(',');
            const std::string_view field = line.substr(0, comma);
            row.append(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The cells of the measured side, the grid or rows of QString, kept until they are freed.
class TMeasuredCells {
public:
    // A file loaded into it.
    static TMeasuredCells Loaded(bool Grid, TForm& Form, const std::string& File)
    {
        TMeasuredCells cells;
        if (Grid) {
            cells.FGrid = std::make_unique<TExtStringGrid>(&Form);
            cells.FGrid->LoadFromCSV(File, 0);
        } else {
            cells.FPlain = LoadPlainly(File);
        }
        return cells;
    }

    // The bench table written cell by cell, as a program fills a grid from its own data,
    // without telling the size first: the grid through SetCells after setting its counts,
    // the peer appending each row's texts to it.
    static TMeasuredCells Filled(bool Grid, TForm& Form, const TTable& Table)
    {
        TMeasuredCells cells;
        if (Grid) {
            cells.FGrid = std::make_unique<TExtStringGrid>(&Form);
            FillGrid(*cells.FGrid, Table);
            return cells;
        }
        for (const auto& texts : Table) {
            QStringList row;
            for (const std::string& text : texts)
                row.append(QString::fromStdString(text));
            cells.FPlain.push_back(std::move(row));
        }
        return cells;
    }

private:
    std::unique_ptr<TExtStringGrid> FGrid;
    TPlainRows FPlain;
};

// Runs Self --resident-of ARGS and reads the numbers it prints; empty when it fails.
std::vector<double> ResidentPrintedBy(const std::string& Self, const std::string& Args)
{
    return NumbersPrintedBy(Self + " --resident-of " + Args);
}

const char* const kMeasure = "memory";

} // namespace

void TableMemoryPerCell(int Rows, const std::string& Self)
{
    const std::string file = (ScratchDir(kMeasure) / "cells.csv").string();
    std::vector<int> sizes;
    for (const int rows : {10000, 100000})
        if (rows < Rows) sizes.push_back(rows);
    sizes.push_back(Rows);
    TFigureTable table("Memory per cell of 10 columns beside rows of QString holding the same cells",
                       "each figure one run in a fresh process of its own: the bytes the process took for the cells, "
                       "over the cells; ratio: grid / rows of QString",
                       "B");
    for (const int rows : sizes) {
        WriteCsv(file, rows, kTableCols, 31u);
        const double cells = static_cast<double>(rows) * kTableCols;
        const struct {
            std::string Args, What, Peer;
        } ways[] = {{"load " + file, "CSV loaded into a grid", "rows of QString read from it"},
                    {"fill " + std::to_string(rows), "set cell by cell", "rows of QString appended text by text"}};
        // One run per figure, a failed one negative.
        const auto perCell = [&](const std::vector<double>& Taken) {
            return TRuns{Taken.size() == 1 ? Taken[0] / cells : -1};
        };
        for (const auto& way : ways)
            table.Beside(way.What, rows, perCell(ResidentPrintedBy(Self, "grid " + way.Args)), way.Peer,
                         perCell(ResidentPrintedBy(Self, "plain " + way.Args)));
    }
    std::filesystem::remove_all(ScratchDir(kMeasure));
}

void TableMemoryOverWidths(int Rows, const std::string& Self)
{
    const int rows = Rows / 2;
    const std::string dir = ScratchDir(kMeasure).string();
    const std::vector<double> grid = ResidentPrintedBy(Self, "grid widths " + std::to_string(rows) + " " + dir);
    const std::vector<double> plain = ResidentPrintedBy(Self, "plain widths " + std::to_string(rows) + " " + dir);
    std::filesystem::remove_all(dir);
    if (grid.size() != 2 * kWidths || plain.size() != 2 * kWidths) {
        std::printf("memory over widths: a measuring process failed\n");
        return;
    }
    const std::string each = Thousands(rows) + " rows";
    PrintNote("CSV files of 1 to 12 columns, " + each + " each, loaded one after another into new grids and freed,");
    PrintNote("a small grid alive all the while; resident memory with each file loaded / after it is freed:");
    for (int w = 0; w < kWidths; ++w) {
        const size_t at = static_cast<size_t>(2 * w);
        std::printf("    width %2d: grid %7.1f / %7.1f MiB | rows of QString %7.1f / %7.1f MiB\n", w + 1,
                    grid[at] / kMiB, grid[at + 1] / kMiB, plain[at] / kMiB, plain[at + 1] / kMiB);
    }
    // The highest of the figures with the files loaded (0) or freed (1), among the widths
    // from First to Last.
    const auto highest = [](const std::vector<double>& Figures, size_t Freed, int First, int Last) {
        double most = 0;
        for (int w = First; w <= Last; ++w)
            most = std::max(most, Figures[static_cast<size_t>(2 * (w - 1)) + Freed]);
        return most / kMiB;
    };
    TFigureTable table("Resident memory over the loads of widths 1-12", "one run each, a fresh process per side",
                       "MiB");
    const std::string peer = "the same loads into rows of QString";
    table.Beside("highest resident, loaded", rows, {highest(grid, 0, 1, kWidths)}, peer, {highest(plain, 0, 1, kWidths)});
    table.Beside("highest resident, freed", rows, {highest(grid, 1, 1, kWidths)}, peer, {highest(plain, 1, 1, kWidths)});
    table.Beside("  freed, the grid after widths 7-12", rows, {highest(grid, 1, 7, kWidths)}, "the grid after widths 1-6",
                 {highest(grid, 1, 1, 6)});
}

int PrintResidentOf(const std::vector<std::string>& Args)
{
    if (Args.size() != 3 && Args.size() != 4) return 2;
    const bool grid = Args[0] == "grid";
    TForm form(nullptr);
    if (Args[1] == "load") {
        const double before = TakenBytes();
        const TMeasuredCells loaded = TMeasuredCells::Loaded(grid, form, Args[2]);
        std::printf("%.0f\n", TakenBytes() - before);
        return 0;
    }
    if (Args[1] == "fill") {
        const TTable table = MakeTable(std::atoi(Args[2].c_str()), 5u);
        const double before = TakenBytes();
        const TMeasuredCells filled = TMeasuredCells::Filled(grid, form, table);
        std::printf("%.0f\n", TakenBytes() - before);
        return 0;
    }
    if (Args[1] != "widths" || Args.size() != 4) return 2;
    // The window that stays open while the files come and go.
    auto* small = new TExtStringGrid(&form);
    small->SetColCount(5);
    small->SetRowCount(20);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 5; ++c)
            small->SetCells(c, r, "kept " + std::to_string(r * 5 + c));
    const int rows = std::atoi(Args[2].c_str());
    const std::string file = (std::filesystem::path(Args[3]) / "width.csv").string();
    for (int width = 1; width <= kWidths; ++width) {
        WriteCsv(file, rows, width, 77u + static_cast<unsigned>(width));
        {
            const TMeasuredCells loaded = TMeasuredCells::Loaded(grid, form, file);
            std::printf("%.0f\n", ResidentBytes());
        }
        std::printf("%.0f\n", ResidentBytes());
    }
    return 0;
}
