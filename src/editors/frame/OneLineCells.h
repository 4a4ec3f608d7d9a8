#pragma once

class TExtStringGrid;

// A rule cell holds one line: no rule reads a second one, and the rule file keeps a cell in
// one attribute. The cells' editors then take no line break, neither by Ctrl+Enter nor by a
// paste (a block copied from a spreadsheet is refused; a single cell copied from one, its
// text ended by a line break, is taken).
void Keep_Cells_One_Line(TExtStringGrid& Grid);
