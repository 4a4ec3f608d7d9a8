#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/office/SheetAddress.h"

class TCellTable;

// Where a write into a sheet finds the table's lines and puts the sheet's rows and columns,
// its one record of both: each of the table's lines comes from the line the sheet held it in
// and goes where it stands in the table, a line of the sheet that the table held and holds no
// more is gone, and the others stay (those past the lines held are written over where they
// stand). The formulas that read the sheet follow the cells they name, in the sheet written,
// its other sheets and its names, so that each goes on computing from the values it did: a
// reference to a cell that is gone becomes #REF!, and a range takes in the lines of it that
// stay, as the spreadsheet programs do when lines are deleted. A sort is theirs too: it moves
// the cells and leaves every reference to them where it was, and a formula it moves reads
// from its new row as a formula copied there would.
class TSheetLineMoves {
public:
    TSheetLineMoves() = default; // moves none
    // The lines of Cells written from the sheet's row FirstRow, by the places it knows they
    // held in the sheet named SheetName.
    TSheetLineMoves(const TCellTable& Cells, int FirstRow, std::string SheetName);

    bool Any() const { return FRows.Moves() || NamedRows().Moves() || FCols.Moves(); }
    bool ColumnsMove() const { return FCols.Moves(); }
    // The row and column, from 1, a write puts the sheet's row or column at; 0 when it is gone.
    int RowOf(int Row) const { return FRows.Of(Row); }
    int ColumnOf(int Column) const { return FCols.Of(Column); }
    // The sheet's row and column, from 1, that the table's line written at Row or Column held;
    // 0 for one the sheet did not hold (inserted since). Of the table's lines only.
    int RowFrom(int Row) const { return FRows.HeldAt(Row); }
    int ColumnFrom(int Column) const { return FCols.HeldAt(Column); }
    // The formula of a cell of the sheet written (InWrittenSheet: a bare reference reads it)
    // or of another sheet or a name, its references to the sheet written following the cells.
    std::string Renumbered(const std::string& Formula, bool InWrittenSheet) const;
    // The formula of the written sheet's cell in its row Row, as written where the cell goes:
    // renumbered, and where a sort moved the cell, its relative references moved as far.
    std::string RenumberedFrom(const std::string& Formula, int Row) const;
    // A cell or range the sheet's own elements name ("B4", "C5:D5", without "$" or a sheet),
    // where its lines go: a range keeps the lines of it that stay; "" when none does. One
    // this cannot read is kept as it stands.
    std::string AreaOf(const std::string& Area) const;
    // A list of them separated by blanks, as a format or a validation applies to cells, each
    // taken where it goes and those gone left out; "" when none stays.
    std::string AreasOf(const std::string& Areas) const;

private:
    // One direction of lines. Each line the table held goes where the table writes it, or is
    // gone; the others stay.
    class TAxis {
    public:
        TAxis() = default; // every line stays
        // From: by the table's line, written from the sheet's line First on, the sheet's line
        // it held, 0 for none; the table held First to Last.
        TAxis(std::vector<int> From, int First, int Last);
        bool Moves() const { return FSpan > 0; }
        int HeldAt(int Line) const
        {
            return FFrom.empty() ? Line : FFrom[static_cast<size_t>(Line - FTableFirst)];
        }
        int Of(int Line) const;
        // The first and last lines the lines From to Through (From <= Through) go to, of those
        // that stay; none when none does.
        std::optional<std::pair<int, int>> RangeOf(int From, int Through) const;

    private:
        // Whether a line goes elsewhere: one of the table's lines is written away from the
        // line it held, or a line the table held up to Last is held no more.
        bool AnyMoves(int Last) const;
        void BuildTree(int Last);

        int FTableFirst = 1;
        std::vector<int> FFrom; // empty: each line written where it stood
        // Only when a line moves: a tree of the least and greatest line gone to over the
        // span's lines, leaves from FSpan; a line that is gone counts for neither.
        int FFirst = 1, FLast = 0; // the span whose lines may go elsewhere
        size_t FSpan = 0;
        std::vector<int> FLeast, FGreatest;
    };

    // Takes both ends of a range to the lines of it that stay, its rows by Rows; false when
    // none does.
    bool Spans(TSheetCellRef& First, TSheetCellRef& Last, const TAxis& Rows) const;

    const TAxis& NamedRows() const { return FSorted ? FNamedRows : FRows; }

    std::string FSheetName;
    // The rows as their cells go, and as the references to them follow: apart only where a
    // sort moved rows.
    TAxis FRows, FNamedRows, FCols;
    bool FSorted = false;
};
