#pragma once
#include <functional>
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
double NumberOf(const std::string& Text);

// Single runs on a shared machine swing up to twice their time: every figure is the median
// of a few rounds, fewer on the largest tables, and a ratio is taken of medians from the
// same process.
int RoundsFor(int Rows);
double MillisecondsOf(const std::function<void()>& Work);
double Median(std::vector<double> Times);
// "1,000,000"
std::string Thousands(int Value);

// One figure with its peer beside it, both in Unit, and the ratio of the two.
void PrintBeside(const std::string& What, double Value, const std::string& Peer, double PeerValue,
                 const char* Unit = "ms");
// A figure that stands for itself, and a line of explanation under a figure.
void PrintAlone(const std::string& What, double Milliseconds);
void PrintNote(const std::string& Note);
