/*
 * Runs benchmark commands in fresh processes through popen and reads the numbers they print, then
 * shapes those numbers into runs per figure. A failed process becomes -1 in each affected figure,
 * or empty runs.
 */
#include "FreshProcess.h"

#include <cstdio>

std::filesystem::path ScratchDir(const std::string& Measure)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vantrel-bench-" + Measure);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<double> NumbersPrintedBy(const std::string& Command)
{
    std::vector<double> numbers;
    // Error output is discarded, so only numbers printed on standard output are read.
    FILE* printed = popen((Command + " 2>/dev/null").c_str(), "r");
    if (!printed) return numbers;
    // Reading stops at end of output or at the first text that is not a number.
    for (double number = 0; std::fscanf(printed, "%lf", &number) == 1;)
        numbers.push_back(number);
    // A nonzero exit status drops everything read, even numbers printed before the failure.
    if (pclose(printed) != 0) numbers.clear();
    return numbers;
}

double MillisecondsPrintedBy(const std::string& Command)
{
    const std::vector<double> printed = NumbersPrintedBy(Command);
    return printed.empty() ? -1 : printed.front();
}

std::vector<TRuns> RunsInFreshProcesses(const std::vector<std::string>& Commands, int Runs)
{
    std::vector<TRuns> runs(Commands.size());
    // Rounds outer, commands inner: each command's first run, then each one's second, and so on.
    for (int run = 0; run < Runs; ++run)
        for (size_t c = 0; c < Commands.size(); ++c)
            runs[c].push_back(MillisecondsPrintedBy(Commands[c]));
    return runs;
}

void AddFreshRun(const std::string& Command, std::vector<TRuns>& Figures)
{
    const std::vector<double> printed = NumbersPrintedBy(Command);
    // A printed count other than the figure count adds -1 to every figure.
    const bool ran = printed.size() == Figures.size();
    for (size_t f = 0; f < Figures.size(); ++f)
        Figures[f].push_back(ran ? printed[f] : -1);
}

std::vector<TRuns> FiguresPrintedBy(const std::string& Command, int Figures, int Runs)
{
    const std::vector<double> printed = NumbersPrintedBy(Command);
    std::vector<TRuns> figures(static_cast<size_t>(Figures));
    if (printed.size() != static_cast<size_t>(Figures) * static_cast<size_t>(Runs)) return figures;
    for (size_t at = 0; at < printed.size(); ++at)
        figures[at / static_cast<size_t>(Runs)].push_back(printed[at]);
    return figures;
}
