#pragma once
#include <optional>

#include "platform/grids/Grids.h"

// What the grid remembers of its selection between calls: the row the application was last
// told of, the selection put aside while it is hidden, whether the selection changed since the
// row flags were last brought in line with it, and the selection as the last key left it.
class TSelectionState {
public:
    // The row OnRowChanged last reported; -1 before its first report.
    int ToldRow() const { return FToldRow; }
    void Told(int Row) { FToldRow = Row; }

    // The selection is hidden (moved to a cell outside the grid); it had Kept, which comes
    // back when it is shown again and still lies inside the grid.
    bool Hidden() const { return FHidden; }
    void Hide(const TGridRect& Kept)
    {
        FKept = Kept;
        FHidden = true;
    }
    // Shown again in a grid of Cols columns and Rows rows: the kept selection when it still
    // stands there whole, since lines taken away meanwhile may have left its far corner past
    // the grid's end.
    std::optional<TGridRect> Show(int Cols, int Rows)
    {
        FHidden = false;
        if (FKept.Bottom < Rows && FKept.Right < Cols) return FKept;
        return std::nullopt;
    }
    // A filter placed the selection anew: the kept one is not to come back.
    void ShownElsewhere() { FHidden = false; }

    // The selection rectangle changed since the row flags were last synchronised with it.
    bool Changed() const { return FChanged; }
    void MarkChanged() { FChanged = true; }
    void Synchronised() { FChanged = false; }

    // Whether the selection Now is other than a key's move last left it; a key that leaves it
    // otherwise announces the change and keeps it (KeyLeft).
    bool MovedSinceKey(const TGridRect& Now) const { return !(Now == FKeyMoved); }
    void KeyLeft(const TGridRect& Now) { FKeyMoved = Now; }

private:
    int FToldRow = -1;
    bool FHidden = false;
    TGridRect FKept{};
    bool FChanged = false;
    TGridRect FKeyMoved{};
};
