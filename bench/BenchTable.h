#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class TExtStringGrid;

// The table the grid figures work on, as plain rows of texts: column 1 holds numbers,
// column 2 texts of which many tie, the others one text each, so that ties reach every
// column.
constexpr int kTableCols = 10;
using TTable = std::vector<std::vector<std::string>>;
TTable MakeTable(int Rows, unsigned Seed);
// The text of column Col in a row of such a table, at any width; a row's columns are asked in
// order, with the same Seed, from the first row on.
std::string TableCell(int Col, unsigned& Seed);
// The grid gets one fixed row above the table.
void FillGrid(TExtStringGrid& Grid, const TTable& Table);
// The same cells as FillGrid(Grid, MakeTable(Rows, Seed)), without a table to free afterwards:
// a grid timed after it finds no memory freed that its peer would not find.
void FillGrid(TExtStringGrid& Grid, int Rows, unsigned Seed);
double NumberOf(const std::string& Text);

// Single runs on a shared machine swing up to twice their time: every figure is printed as
// its first run and the median of all its runs, the first counted like any other, fewer runs
// on the largest tables.
int RoundsFor(int Rows);
// How many runs RoundsFor gives, in words for the tables' titles.
std::string RoundsNote();
double MillisecondsOf(const std::function<void()>& Work);
// A figure's runs in the order they ran; a run that failed is negative.
using TRuns = std::vector<double>;
double Median(TRuns Times);
bool Failed(const TRuns& Runs);
// How much a figure grows per tenfold size between two sizes: the factor it grows by at 10
// times the size, were it to grow as it does between these two.
double GrowthPer10x(int EarlierSize, double Earlier, int LaterSize, double Later);
// A figure over its peer's; a peer too quick to measure counts as a thousandth.
double RatioOf(double Value, double PeerValue);
// The sizes a row measure prints at: 10,000, 100,000 and 1,000,000 rows, or the one asked.
std::vector<int> SizesFor(int AskedRows);
// "1,000,000"
std::string Thousands(int Value);

// The one table every measure prints: a title, a line on how its figures are made, then a
// line per figure and size with the first run and median of the figure and of its peer, the
// ratio of the two (figure / peer) for both, and the growth per 10x of the figure and of its
// peer since the same figure's line at the size printed before.
class TFigureTable {
public:
    TFigureTable(const std::string& Title, const std::string& How, const char* Unit = "ms",
                 const char* SizeName = "rows");
    // Size 0: a figure with no size.
    void Beside(const std::string& What, int Size, const TRuns& Runs, const std::string& Peer,
                const TRuns& PeerRuns);
    void Alone(const std::string& What, int Size, const TRuns& Runs);

private:
    struct TPrinted {
        int Size;
        double Median, PeerMedian;
    };
    void Print(const std::string& What, int Size, const TRuns& Runs, const std::string& Peer, const TRuns* PeerRuns);
    std::string FUnit;
    // Per figure and peer, the last size printed, for the growth.
    std::map<std::string, TPrinted> FPrinted;
};

// A line of explanation under a figure.
void PrintNote(const std::string& Note);
