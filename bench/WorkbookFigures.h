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
// A colleague's workbook of 100,000 and 1,000,000 cells that openpyxl made untimed, read into
// a grid (LoadFromXLS), one cell changed and saved into its sheet (SaveToXLSSheet), beside
// openpyxl loading it, changing the same cell and saving it; every run of either side a fresh
// process working on a copy of the workbook made untimed.
void TimeSheetRoundTrip(const std::string& Self);
// What one fresh process does: copies Original to File untimed, then reads File into a new
// grid, changes a cell and saves it into its sheet, and prints the milliseconds of the read
// and of the change and save.
void RoundTripSheetOnce(const std::string& Original, const std::string& File);
