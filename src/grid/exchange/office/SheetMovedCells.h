#pragma once
#include <map>
#include <string>
#include <utility>

#include "grid/exchange/office/PartXmlText.h"

class TSheetLineMoves;

// The cells and rows of a sheet's part whose lines a write puts at other places: a row or
// column the user removed or inserted before them moves them, and a cell the user did not
// change goes to its new place as the sheet held it, its kind, value, style and formula,
// rather than being written from its text; a row takes what it carries (hidden, height,
// style, outline level) with it. They are taken from the part before the write passes it,
// since a line may move up as well as down.
class TSheetMovedCells {
public:
    // A cell as the sheet held it, as its element is written at its new place.
    struct TCell {
        std::string Name;            // the element's name as written, prefix and all
        TPartAttributes Attributes;  // without its address
        std::string Body;            // its content as written
        std::string Style, Type;     // of its "s" and "t"
    };

    TSheetMovedCells() = default;
    // Takes the cells that Moves puts at other places, a formula that names a filled-down one
    // written out in full as the cell read it, a filled-down or array formula kept to the cell
    // alone, each formula's references following the cells they name, and without the results
    // formulas were last calculated to. Raises EXMLDocError as the sheet's readers do.
    TSheetMovedCells(const std::string& Part, const std::string& Subject, const TSheetLineMoves& Moves);

    // The cell the sheet held at (Row, Column) that moves; none for any other.
    const TCell* Find(int Row, int Column) const;
    // The attributes of the sheet's row element at Row that moves, without its number and the
    // cells it spans; none for a row that stays, that carries nothing else, or that the sheet
    // holds no element of.
    const TPartAttributes* FindRow(int Row) const;
    // Appends the cell's element at its new address.
    static void Append(std::string& Out, const TCell& Cell, const std::string& Address);

private:
    std::map<std::pair<int, int>, TCell> FCells; // by (row, column) as the sheet held them
    std::map<int, TPartAttributes> FRows;        // by the row the sheet held them at
};
