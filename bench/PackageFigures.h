#pragma once
#include <string>

// Office packages built to cost what a hostile hand makes them cost (nesting millions deep,
// entities named again and again, small elements by the ten million, a long shared string
// named again and again, directory records that share one entry's bytes), each read or
// written as a user would in a fresh process limited to 3 GiB and 60 s: the time, the peak
// memory and how it ended.
void TimeHostilePackages(const std::string& Self);
// What one fresh process does: appends a grid's table to the document, loads the workbook
// into a grid or saves a grid into its sheet, and prints how it ended.
void ReadPackageOnce(const std::string& Kind, const std::string& File);
