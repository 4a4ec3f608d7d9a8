/*
 * Builds the benchmark table of texts and fills grids from it, times work, reduces each figure's
 * runs to a first run, a median, a ratio to its peer and a growth per tenfold size, and prints
 * them as aligned table lines. TableCell advances one shared seed, and MakeTable and the seeded
 * FillGrid both ask for cells row by row, column by column, so the same seed gives the same cells.
 * A TFigureTable prints its header when built. Each later Beside or Alone line compares with the
 * last line printed under the same figure and peer to print growth.
 */
#include "BenchTable.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "grid/control/ExtStringGrid.h"

TTable MakeTable(int Rows, unsigned Seed)
{
    // Every row starts as kTableCols empty texts and is then filled in row-major order, so the
    // seed runs on through the whole table.
    TTable rows(static_cast<size_t>(Rows), std::vector<std::string>(kTableCols));
    for (auto& row : rows)
        for (int c = 0; c < kTableCols; ++c)
            row[c] = TableCell(c, Seed);
    return rows;
}

std::string TableCell(int Col, unsigned& Seed)
{
    // A linear congruential step; unsigned arithmetic wraps modulo 2^32. Only columns 1 and 2 draw
    // from it: column 1 gives 0..999999 and column 2 gives 0..99999, so "item" texts tie more
    // often as the table grows.
    const auto next = [&Seed] { return Seed = Seed * 1103515245u + 12345u; };
    switch (Col) {
    case 0:
        return "row";
    case 1:
        return std::to_string(next() % 1000000);
    case 2:
        return "item " + std::to_string(next() % 100000);
    default:
        return 'c' + std::to_string(Col);
    }
}

void FillGrid(TExtStringGrid& Grid, const TTable& Table)
{
    Grid.SetColCount(kTableCols);
    // One row more than the table: grid row 0 is left for the fixed row, and table row r goes to
    // grid row r + 1.
    Grid.SetRowCount(static_cast<int>(Table.size()) + 1);
    for (size_t r = 0; r < Table.size(); ++r)
        for (int c = 0; c < kTableCols; ++c)
            Grid.SetCells(c, static_cast<int>(r) + 1, Table[r][c]);
}

void FillGrid(TExtStringGrid& Grid, int Rows, unsigned Seed)
{
    Grid.SetColCount(kTableCols);
    Grid.SetRowCount(Rows + 1);
    // Same cell order as MakeTable, so the seed passes through the same states.
    for (int r = 1; r <= Rows; ++r)
        for (int c = 0; c < kTableCols; ++c)
            Grid.SetCells(c, r, TableCell(c, Seed));
}

double NumberOf(const std::string& Text)
{
    double value = 0;
    // The parse result is ignored. Text that does not begin with a number leaves 0 (empty, "n/a",
    // a leading blank or "+"), and "12 pcs" reads as 12.
    std::from_chars(Text.data(), Text.data() + Text.size(), value);
    return value;
}

constexpr int kLargeTable = 1000000;

// For example, 1,000,000 rows get 3 runs and 999,999 rows get 5.
int RoundsFor(int Rows) { return Rows >= kLargeTable ? 3 : 5; }

std::string RoundsNote() { return "5 runs (3 from " + Thousands(kLargeTable) + " rows or cells on)"; }

double MillisecondsOf(const std::function<void()>& Work)
{
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(TRuns Times)
{
    // Sorts the copy taken by value and picks index size / 2: 5 runs give the third, 4 runs the
    // upper middle. Print calls it only on runs that Failed rejects not, so never on empty runs.
    std::sort(Times.begin(), Times.end());
    return Times[Times.size() / 2];
}

bool Failed(const TRuns& Runs)
{
    // Empty runs also count as failed, like any negative run.
    return Runs.empty() || std::any_of(Runs.begin(), Runs.end(), [](double Time) { return Time < 0; });
}

double GrowthPer10x(int EarlierSize, double Earlier, int LaterSize, double Later)
{
    // Ratio raised to 1 / decades. For example, 5 ms at 10,000 rows and 500 ms at 1,000,000 rows
    // is a ratio of 100 over 2 decades, giving 10x. Print calls it only when the earlier size is
    // smaller, so the logarithm is never 0.
    return std::pow(RatioOf(Later, Earlier), 1 / std::log10(static_cast<double>(LaterSize) / EarlierSize));
}

// For example, 5 over a peer of 0 gives 5 / 0.001 = 5000.
double RatioOf(double Value, double PeerValue) { return Value / std::max(PeerValue, 0.001); }

std::vector<int> SizesFor(int AskedRows)
{
    if (AskedRows > 0) return {AskedRows};
    return {10000, 100000, 1000000};
}

std::string Thousands(int Value)
{
    const std::string digits = std::to_string(Value);
    std::string grouped;
    for (size_t at = 0; at < digits.size(); ++at) {
        // A comma goes before each digit whose count of digits still to come is a multiple of 3:
        // "1234567" becomes "1,234,567".
        if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

namespace {
std::string FigureText(double Value, const char* Format)
{
    char text[32];
    // Output longer than 31 characters is cut off by snprintf.
    std::snprintf(text, sizeof text, Format, Value);
    return text;
}

// "12.5", "0.42": a figure under 10 keeps a second decimal, so that the quick ones still differ.
std::string TimeText(double Value) { return FigureText(Value, Value < 10 ? "%.2f" : "%.1f"); }

void PrintTableLine(const std::string& What, const std::string& Size, const std::string& Runs, const std::string& First,
                    const std::string& Median, const std::string& Peer, const std::string& PeerFirst,
                    const std::string& PeerMedian, const std::string& RatioFirst, const std::string& RatioMedian,
                    const std::string& Growth, const std::string& PeerGrowth)
{
    // Widths keep the columns aligned; a longer text is not cut and shifts the rest of its line.
    std::printf("%-52s %11s %4s | %9s %9s | %-52s %9s %9s | %7s %7s | %7s %7s\n", What.c_str(), Size.c_str(), Runs.c_str(), First.c_str(),
                Median.c_str(), Peer.c_str(), PeerFirst.c_str(), PeerMedian.c_str(), RatioFirst.c_str(),
                RatioMedian.c_str(), Growth.c_str(), PeerGrowth.c_str());
}
} // namespace

TFigureTable::TFigureTable(const std::string& Title, const std::string& How, const char* Unit, const char* SizeName)
    : FUnit(Unit)
{
    std::printf("\n%s\n    %s\n", Title.c_str(), How.c_str());
    const std::string first = "first " + FUnit, median = "median " + FUnit;
    PrintTableLine("figure", SizeName, "runs", first, median, "peer", first, median, "ratio", "ratio", "per 10x", "per 10x");
    PrintTableLine("", "", "", "", "", "", "", "", "first", "median", "figure", "peer");
    std::fflush(stdout);
}

void TFigureTable::Beside(const std::string& What, int Size, const TRuns& Runs, const std::string& Peer,
                          const TRuns& PeerRuns)
{
    Print(What, Size, Runs, Peer, &PeerRuns);
}

void TFigureTable::Alone(const std::string& What, int Size, const TRuns& Runs) { Print(What, Size, Runs, "", nullptr); }

void TFigureTable::Print(const std::string& What, int Size, const TRuns& Runs, const std::string& Peer,
                         const TRuns* PeerRuns)
{
    // A side counts as made only when its runs are not failed; without PeerRuns the peer is never
    // made.
    const bool figure = !Failed(Runs), peer = PeerRuns && !Failed(*PeerRuns);
    const auto firstOf = [](bool Made, const TRuns& Of) { return Made ? TimeText(Of.front()) : "failed"; };
    const auto medianOf = [](bool Made, const TRuns& Of) { return Made ? TimeText(Median(Of)) : "failed"; };
    // The key joins figure and peer, so one figure printed beside two peers keeps two separate
    // growth histories.
    const std::string key = What + '|' + Peer;
    // A median of -1 marks a failed side; growthOf turns it into an empty growth.
    const TPrinted printed{Size, figure ? Median(Runs) : -1, peer ? Median(*PeerRuns) : -1};
    std::string growth, peerGrowth;
    // Growth is printed only for a nonzero size larger than the one stored for this key. An equal
    // or smaller size prints none but still replaces the stored entry below.
    if (const auto before = FPrinted.find(key); Size > 0 && before != FPrinted.end() && before->second.Size < Size) {
        const TPrinted& was = before->second;
        const auto growthOf = [&](double Before, double Now) {
            return Before > 0 && Now > 0 ? FigureText(GrowthPer10x(was.Size, Before, Size, Now), "%.1fx") : "";
        };
        growth = growthOf(was.Median, printed.Median);
        peerGrowth = growthOf(was.PeerMedian, printed.PeerMedian);
    }
    const bool both = figure && peer;
    // With no peer, the peer columns stay blank. Ratios are printed only when both sides were
    // made.
    PrintTableLine(What, Size > 0 ? Thousands(Size) : "", std::to_string(Runs.size()), firstOf(figure, Runs), medianOf(figure, Runs),
                   PeerRuns ? Peer : "", PeerRuns ? firstOf(peer, *PeerRuns) : "", PeerRuns ? medianOf(peer, *PeerRuns) : "",
                   both ? FigureText(RatioOf(Runs.front(), PeerRuns->front()), "%.2f") : "",
                   both ? FigureText(RatioOf(printed.Median, printed.PeerMedian), "%.2f") : "", growth, peerGrowth);
    std::fflush(stdout);
    // Stored after printing, so the next size of this key compares with this line.
    FPrinted[key] = printed;
}

void PrintNote(const std::string& Note)
{
    std::printf("    %s\n", Note.c_str());
    std::fflush(stdout);
}
