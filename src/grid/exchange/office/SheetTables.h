#pragma once
#include <string>
#include <vector>

class TOfficePackage;
class TSheetLineMoves;

// The parts of the tables a sheet's part holds (its lists formatted as tables), as the sheet's
// relations name them.
std::vector<std::string> SheetTableParts(const TOfficePackage& Package, const std::string& SheetPart);

// The table's part after a write moved the lines of its sheet (Moves): the table and its
// filter span the lines of theirs that stay, the inserted ones among them, as a range a
// formula reads does, so that no record falls out of the table and its totals. The table's
// own formulas (a calculated column's, a total's) name its columns, not cells, and stay as
// they are. A part whose ranges stay is kept as it was stored. Raises EXMLDocError as the
// package's readers do.
void MoveTableLines(TOfficePackage& Package, const std::string& TablePart, const TSheetLineMoves& Moves);

// The name the formulas use for the table ("Items" of "Items[total]"); "" for a part that
// gives none.
std::string TableName(const TOfficePackage& Package, const std::string& TablePart);
