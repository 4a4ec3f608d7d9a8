#pragma once

class TRowSpace;

// The header rows the grid holds as normal rows while none of its own rows is in view: the
// platform grid keeps one row that is not fixed, so a filter pass, a hide or a contraction
// that leaves no normal row lowers the fixed rows. They stay the header for every rule of the
// user's reach, and are fixed again as soon as a row comes back into view, whichever way it
// comes. A fixed row count the program sets itself ends the hold: that is the program's own.
class THeldHeaderRows {
public:
    explicit THeldHeaderRows(TRowSpace& Rows) : FRows(Rows) {}

    // The grid's own change of its row count left FixedBefore fixed rows as they were, or
    // lowered them.
    void CountChanged(int FixedBefore);
    // Rows are in view again past the held header: it is fixed again.
    void RowsCameIntoView();
    // Whether header rows may be held as normal ones: none are while this is false.
    bool Holds() const { return FHeaderRows > 0; }
    // Whether the display row is a header row held as a normal one.
    bool HeldAsNormal(int Row) const;
    // Header rows held as normal ones lead the grid's rows: the first row past them.
    int End() const;
    void Forget() { FHeaderRows = 0; }

private:
    TRowSpace& FRows;
    int FHeaderRows = 0;
};
