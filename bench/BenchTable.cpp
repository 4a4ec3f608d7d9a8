#include "BenchTable.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "grid/control/ExtStringGrid.h"

TTable MakeTable(int Rows, unsigned Seed)
{
    TTable rows(static_cast<size_t>(Rows), std::vector<std::string>(kTableCols));
    for (auto& row : rows)
        for (int c = 0; c < kTableCols; ++c)
            row[c] = TableCell(c, Seed);
    return rows;
}

std::string TableCell(int Col, unsigned& Seed)
{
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
    Grid.SetRowCount(static_cast<int>(Table.size()) + 1);
    for (size_t r = 0; r < Table.size(); ++r)
        for (int c = 0; c < kTableCols; ++c)
            Grid.SetCells(c, static_cast<int>(r) + 1, Table[r][c]);
}

double NumberOf(const std::string& Text)
{
    double value = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), value);
    return value;
}

int RoundsFor(int Rows) { return Rows >= 1000000 ? 3 : 5; }

double MillisecondsOf(const std::function<void()>& Work)
{
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> Times)
{
    std::sort(Times.begin(), Times.end());
    return Times[Times.size() / 2];
}

std::string Thousands(int Value)
{
    const std::string digits = std::to_string(Value);
    std::string grouped;
    for (size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

void PrintBeside(const std::string& What, double Value, const std::string& Peer, double PeerValue,
                 const char* Unit)
{
    std::printf("%-52s %9.1f %-2s | %-58s %9.1f %-2s | %6.2f x\n", What.c_str(), Value, Unit, Peer.c_str(),
                PeerValue, Unit, Value / std::max(PeerValue, 0.001));
    std::fflush(stdout);
}

void PrintAlone(const std::string& What, double Milliseconds)
{
    std::printf("%-52s %9.1f ms\n", What.c_str(), Milliseconds);
    std::fflush(stdout);
}

void PrintNote(const std::string& Note)
{
    std::printf("    %s\n", Note.c_str());
    std::fflush(stdout);
}
