#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The folder of one measure's files under the system's temporary folder, made if need be:
// the files its fresh processes read. The measure removes it when it is done.
std::filesystem::path ScratchDir(const std::string& Measure);

// Runs Command in a fresh process and reads the numbers it prints; empty when it fails.
std::vector<double> NumbersPrintedBy(const std::string& Command);
// Runs a command whose only output is a number of milliseconds; -1 when it fails.
double MillisecondsPrintedBy(const std::string& Command);
