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
    FILE* printed = popen((Command + " 2>/dev/null").c_str(), "r");
    if (!printed) return numbers;
    for (double number = 0; std::fscanf(printed, "%lf", &number) == 1;)
        numbers.push_back(number);
    if (pclose(printed) != 0) numbers.clear();
    return numbers;
}

double MillisecondsPrintedBy(const std::string& Command)
{
    const std::vector<double> printed = NumbersPrintedBy(Command);
    return printed.empty() ? -1 : printed.front();
}
