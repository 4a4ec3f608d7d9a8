#pragma once
#include <map>
#include <string>

// The formula as a cell Rows below and Columns right of its own reads it: relative cell
// references move, the parts marked with "$" stay, texts and sheet names are kept, and a
// reference moved off the sheet becomes #REF!.
std::string ShiftedFormula(const std::string& Formula, int Rows, int Columns);

// A filled-down formula is stored once, in its first cell, and the other cells of its range
// only name it. When a write takes that first cell away, or moves the lines the formula
// reads, the cells that named its formula get it written out in full, moved to their place,
// so that they keep computing what they did.
class TSharedFormulaHandoff {
public:
    // Notes the shared formula Formula (index SharedIndex) stored in the cell at (Row,
    // Column), which holds it for the others no more: the cell is taken away, or the lines
    // the formula reads move.
    void Note(const std::string& SharedIndex, const std::string& Formula, int Row, int Column);
    bool Empty() const { return FFormulas.empty(); }
    // The formula, moved to (Row, Column), of a cell that names the shared formula SharedIndex
    // whose cell was taken away; "" when its cell stays.
    std::string WrittenOut(const std::string& SharedIndex, int Row, int Column) const;

private:
    struct TFormula {
        std::string Text;
        int Row = 0, Column = 0;
    };
    std::map<std::string, TFormula> FFormulas; // by their shared index
};
