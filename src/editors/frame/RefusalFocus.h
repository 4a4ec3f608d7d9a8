#pragma once
#include <string>

class TCustomForm;
class TExtStringGrid;

// Shows why OK is refused and leaves the focus in Grid on the cell the message names (real
// column Col of row Row; where Row is 0 it names none and the current cell stays): never on
// OK, where the keys a user goes on typing would reach Cancel and drop every edit.
void Refuse_At_Cell(TCustomForm& Window, TExtStringGrid& Grid, int Col, int Row, const std::string& Message);
