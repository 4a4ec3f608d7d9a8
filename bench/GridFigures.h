#pragma once
#include <string>

// The grid's figures at Rows rows of 10 columns, each beside a peer doing the same work,
// each meant to run in a process of its own (vantrel_bench --exchange does so).
void TimeGrouping(int Rows);
void TimeUndoOfPaste(int Rows);
void TimeFilter(int Rows);
void TimeGridSort(int Rows);
// The file is written here, then loaded by fresh processes: Self --csv-load FILE, beside
// python3 reading it in fresh processes of its own.
void TimeCsv(int Rows, const std::string& Self);
// What one fresh process does: loads the file into a new grid and prints the milliseconds.
void LoadCsvOnce(const std::string& File);
// The grid's own text format beside its CSV of the same cells: both saved here, both loaded
// by fresh processes (Self --text-load FILE, Self --csv-load FILE).
void TimeGridTextFile(int Rows, const std::string& Self);
void LoadGridTextOnce(const std::string& File);
// Fixed-width save, each in a fresh process (Self --fixed-save ROWS FILE, which fills its own
// grid and times the save alone), beside python3 writing the same lines in fresh processes.
void TimeFixedWidth(int Rows, const std::string& Self);
void SaveFixedWidthOnce(int Rows, const std::string& File);
// A 100,000-cell paste beside splitting the same text into rows of QString.
void TimePasteBesideSplit(int Rows);
