#pragma once

// The sizing of a fixed column or row by its edge (a fixed column's right border, a fixed
// row's bottom border) with the mouse: the edges the pointer is over, and from a press on one
// to the release, the line sized and where the pointer holds its edge. The new size is applied
// at the release; nothing here changes the grid.
class TFixedEdgeSizing {
public:
    // The edge of one kind of line: a fixed column's, which the pointer moves along X, or a
    // fixed row's, along Y.
    struct TEdge {
        bool Over = false;
        bool Held = false;
        int Line = -1;
        int Pos = 0;
    };

    const TEdge& Col() const { return FCol; }
    const TEdge& Row() const { return FRow; }
    bool Over() const { return FCol.Over || FRow.Over; }
    bool Held() const { return FCol.Held || FRow.Held; }

    // The pointer moved to X, Y: which edges it is over now; an edge held follows it.
    void Track(bool OverCol, bool OverRow, int X, int Y)
    {
        FCol.Over = OverCol;
        FRow.Over = OverRow;
        if (FCol.Held) FCol.Pos = X;
        if (FRow.Held) FRow.Pos = Y;
    }
    // The button went down on the edge of the fixed column (Cols) or row Line, at Pos.
    void Hold(bool Cols, int Line, int Pos) { (Cols ? FCol : FRow) = {true, true, Line, Pos}; }
    // The pointer left the edges, or the application refused the sizing of the column edge
    // under it: a press there sizes nothing.
    void Leave() { FCol.Over = FRow.Over = false; }
    void RefuseColEdge() { FCol.Over = false; }
    // The release: no edge is over or held any more.
    void End() { FCol = FRow = {}; }

private:
    TEdge FCol;
    TEdge FRow;
};
