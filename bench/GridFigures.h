#pragma once
#include <string>
#include <vector>

// The grid's figures on tables of 10 columns, at each of Sizes rows, each beside a peer doing
// the same work. Each side of a session figure, the grid's and its peer's, runs in a fresh
// process of its own (Self --side MEASURE SIDE ROWS) that makes its table and then does all
// its runs one after another, so that neither finds memory the other freed and both first
// runs come first in their process.
void TimeGrouping(const std::vector<int>& Sizes, const std::string& Self);
void TimeUndoOfPaste(const std::vector<int>& Sizes, const std::string& Self);
void TimeFilter(const std::vector<int>& Sizes, const std::string& Self);
void TimeGridSort(const std::vector<int>& Sizes, const std::string& Self);
void TimePasteBesideSplit(const std::vector<int>& Sizes, const std::string& Self);
// Ctrl+V of more lines than the filtered grid shows rows below the current cell.
void TimeGrowingPaste(const std::vector<int>& Sizes, const std::string& Self);
// A numeric column with 1% empty cells, and with 1% empty and 1% text cells; numbers of both
// signs with 1% and with 10% empty and text cells.
void TimeSparseSort(const std::vector<int>& Sizes, const std::string& Self);
// A numeric column of whole numbers, decimals with a comma and counts with their unit.
void TimeUnitSort(const std::vector<int>& Sizes, const std::string& Self);
// A paste of 10,000 lines inserting rows beside the same paste writing over rows.
void TimeInsertingPaste(const std::vector<int>& Sizes, const std::string& Self);
// Whole rows moved between two grids, and each grid's undo, beside an inserting paste of the
// same lines plus a removal of the same rows, at 10,000 and 100,000 rows (RowMoveFigures.h).
void TimeRowMove(const std::vector<int>& Sizes, const std::string& Self);
// Whole rows dragged within one grid over other rows, and the undo, beside a paste of the same
// lines over those rows plus a removal of the moved rows, at 40,000 and 400,000 rows.
void TimeRowDrag(const std::vector<int>& Sizes, const std::string& Self);
// What one side's fresh process does: its runs of every figure, printed one figure after the
// other; non-zero, with the fault on the error output, when a run gives a wrong result.
int PrintSideRuns(const std::string& Measure, const std::string& Side, int Rows);

// The file figures: every run of the grid and of its peer in a fresh process of its own.
// CSV load into a new grid (Self --csv-load FILE) beside python3's csv reading it, and the
// grid's CSV save beside python3's csv writing the cells it read.
void TimeCsv(const std::vector<int>& Sizes, const std::string& Self);
// What one fresh process does: loads the file into a new grid and prints the milliseconds.
void LoadCsvOnce(const std::string& File);
// The grid's own text format beside its CSV of the same cells, saved and loaded
// (Self --text-load FILE, Self --csv-load FILE).
void TimeGridTextFile(const std::vector<int>& Sizes, const std::string& Self);
void LoadGridTextOnce(const std::string& File);
// Fixed-width save beside python3 writing the same lines.
void TimeFixedWidth(const std::vector<int>& Sizes, const std::string& Self);
// What one fresh process does for a save: fills a grid of Rows rows, the cells of the file
// figures for "csv", "text" and "fixed", the bench table under a fixed row for "xlsx", and
// prints the milliseconds of saving it to File in Format; false for an unknown format.
bool SaveOnce(const std::string& Format, int Rows, const std::string& File);
