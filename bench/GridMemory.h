#pragma once
#include <string>
#include <vector>

// The grid's resident memory beside plain rows of QString holding the same cells, each side
// measured in a fresh process of its own (Self --resident-of ...), so that neither finds
// memory the other freed.
//
// Memory per cell of a table of 10 columns, loaded from a CSV file into a new grid and
// filled into one cell by cell, at 10,000 rows, 100,000 rows and Rows rows.
void TableMemoryPerCell(int Rows, const std::string& Self);
// CSV files of 12 widths, Rows / 2 rows each, loaded one after another into fresh grids
// and freed, while a small grid stays alive: the resident memory with each file loaded and
// after each is freed.
void TableMemoryOverWidths(int Rows, const std::string& Self);
// What one fresh process does for the two measures above: Args are grid|plain, then
// "load FILE", "fill ROWS" or "widths ROWS DIR"; it prints the resident bytes it finds, one line each.
int PrintResidentOf(const std::vector<std::string>& Args);
