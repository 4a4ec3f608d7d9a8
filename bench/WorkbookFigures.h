#pragma once
#include <string>

// Workbook loads and saves at 100,000 and 1,000,000 cells beside openpyxl's: the grid's save
// in this process beside openpyxl's write-only save of the same cells in a fresh process;
// the workbooks the grid, openpyxl and LibreOffice made, each loaded by fresh processes
// (Self --workbook-load FILE) beside openpyxl loading it read-only in fresh processes. Every
// figure prints its first run beside its median.
void TimeWorkbooks(const std::string& Self);
// What one fresh process does: loads the workbook into a new grid and prints the milliseconds.
void LoadWorkbookOnce(const std::string& File);
