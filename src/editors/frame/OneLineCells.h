#pragma once
#include <string>

class TExtStringGrid;

// A rule cell holds one line: no rule reads a second one, and the rule file keeps a cell in
// one attribute.

// Whether a pasted text would put more than one line into a cell; a single line break at its
// very end, with which spreadsheets end a copied cell, does not count.
bool Holds_Line_Break(const std::string& Text);
// Makes the grid refuse such a paste, into a cell's editor or onto the cells.
void Keep_Cells_One_Line(TExtStringGrid& Grid);
