#pragma once
#include <string>

class TSheetLineMoves;
class TXMLPullReader;

// What a sheet's lines carry beside their cells in the worksheet's own elements follows the
// lines a write moves, as the spreadsheet programs move it when lines are deleted, inserted or
// moved: a link, a merge, a conditional format, a validation and the sheet's filter apply to
// the cells they applied to wherever those go, a range keeping the lines of it that stay, and a
// column's width, style and hidden flag go with the column. What applies only to lines that are
// gone is left out. A write that moves no line leaves every element as it was written.
class TSheetCarriedElements {
public:
    explicit TSheetCarriedElements(const TSheetLineMoves& Moves) : FMoves(Moves) {}

    // Whether the worksheet's child of that name (without its prefix) names lines the write
    // moves.
    bool Follows(const std::string& Name) const;
    // Appends the worksheet's child the reader just started, one that Follows, with all it
    // holds: its references where their lines go.
    void Append(std::string& Out, TXMLPullReader& Reader) const;

private:
    // Appends the element the reader just started, its Attribute's areas where they go; false,
    // the element passed, when none stays (or, for a merge, when one cell is left of it).
    bool AppendAreaElement(std::string& Out, TXMLPullReader& Reader, const char* Attribute, bool Merge) const;
    void AppendColumns(std::string& Out, TXMLPullReader& Reader) const;

    const TSheetLineMoves& FMoves;
};
