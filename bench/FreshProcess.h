#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTable.h"

// The folder of one measure's files under the system's temporary folder, made if need be:
// the files its fresh processes read. The measure removes it when it is done.
std::filesystem::path ScratchDir(const std::string& Measure);

// Runs Command in a fresh process and reads the numbers it prints; empty when it fails.
std::vector<double> NumbersPrintedBy(const std::string& Command);
// Runs a command whose only output is a number of milliseconds; -1 when it fails.
double MillisecondsPrintedBy(const std::string& Command);
// Runs each of Commands Runs times, each run a fresh process that prints the milliseconds of
// its one run, the commands in turn so that a swing of the machine reaches all alike; the runs
// of each command.
std::vector<TRuns> RunsInFreshProcesses(const std::vector<std::string>& Commands, int Runs);
// Runs Command once in a fresh process that prints one number per figure of Figures, and adds
// each to its figure's runs; a failed run, or one that prints another count, adds -1 to all.
void AddFreshRun(const std::string& Command, std::vector<TRuns>& Figures);
// Runs Command in one fresh process that prints the runs of Figures figures, the runs of one
// figure after another, Runs each; every figure's runs empty when it fails or prints another
// count.
std::vector<TRuns> FiguresPrintedBy(const std::string& Command, int Figures, int Runs);
