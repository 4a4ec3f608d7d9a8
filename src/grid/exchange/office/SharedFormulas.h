#pragma once
#include <map>
#include <string>

#include "platform/xml/XMLDoc.h"

// The formula as a cell Rows below and Columns right of its own reads it: relative cell
// references move, the parts marked with "$" stay, texts and sheet names are kept, and a
// reference moved off the sheet becomes #REF!.
std::string ShiftedFormula(const std::string& Formula, int Rows, int Columns);

// A filled-down formula is stored once, in its first cell, and the other cells of its range
// only name it. When a write takes that first cell away, the cells that named its formula
// get it written out in full, moved to their place, so that they keep computing what they
// did.
class TSharedFormulaHandoff {
public:
    // Notes the cell's formula when the cell holds a shared formula's text; call it before
    // the cell is taken away.
    void NoteRemoved(const TXMLNode& Cell, int Row, int Column);
    bool Empty() const { return FFormulas.empty(); }
    // Writes the formula out in the cell when it names one whose cell was taken away.
    void WriteOut(TXMLNode Cell, int Row, int Column) const;

private:
    struct TFormula {
        std::string Text;
        int Row = 0, Column = 0;
    };
    std::map<std::string, TFormula> FFormulas; // by their shared index
};
