#pragma once
#include <string>

// Workbook loads and saves at 100,000 and 1,000,000 cells beside openpyxl's, every run of
// either side in a fresh process: the grid's save (Self --save-once xlsx ROWS FILE) beside
// openpyxl's write-only save of the same cells; the workbooks the grid, openpyxl and
// LibreOffice made, each loaded into a new grid (Self --workbook-load FILE) beside openpyxl
// loading it read-only.
void TimeWorkbooks(const std::string& Self);
// What one fresh process does: loads the workbook into a new grid and prints the milliseconds.
void LoadWorkbookOnce(const std::string& File);
