#pragma once
#include <cstddef>
#include <string>

// An append of 10,000 rows of 10 fields to a CSV file of 1 MB and of 100 MB, and of rows with
// accents to a UTF-8 file of 100 MB whose accents lie in its middle alone, beside python3 csv
// appending the same rows, every run of either side a fresh process: the time of the append
// and the memory it took beyond what its process held before (the process's peak while it
// appends, less what it held when it began). An append costs what it adds: neither may grow
// with the file.
void TimeCsvAppend(const std::string& Self);
// What one fresh process of the grid does: fills a grid untimed, with accents when Kind is
// "accented", cuts File back to Size bytes, appends the grid to it and prints the
// milliseconds and the MiB the append took.
void AppendCsvOnce(const std::string& File, size_t Size, const std::string& Kind);
