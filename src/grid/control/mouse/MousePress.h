#pragma once
#include <optional>

#include "grid/control/ExtGridEnums.h"
#include "grid/foundation/model/ContentsWatch.h"
#include "platform/ui/Types.h"

// What a press of the mouse button on the grid set going, from the press to its release,
// and where the mouse last was: the grid reads it at the move and the release to finish
// what the press began. What the press holds of the lines it began on (the row or column a
// selection of whole lines runs from, the pick the release takes a line out of, the
// selection a drag may start from) names them by their display place, which a change of the
// rows, columns or contents made meanwhile gives to other lines: such a change ends that
// part of the press as a release with nothing further done would.
class TMousePress {
public:
    explicit TMousePress(const TContentsNotices& Notices) : FWatch(Notices, [this] { EndViewOfLines(); }) {}
    TMousePress(const TMousePress&) = delete;
    TMousePress& operator=(const TMousePress&) = delete;

    // The release fires OnClick for this press.
    bool DoOnClick = false;
    // The mouse moved with the button down since the press.
    bool DownMove = false;
    // The button is held since a press on the cells: with KeepHorizScroll a move leaves the
    // left column where the press found it.
    bool KeepDown = false;
    // A press on a disjunct row or column selection is under way: the painter keeps the
    // pressed cell's selection look until the release.
    bool Down = false;
    // A Ctrl press on a row or column already picked: its release takes it out of the pick.
    bool DeselectState = false;
    // The platform and the base grid both report a click; the grid fires one per press.
    bool ClickFired = false;
    bool DblClickFired = false;
    // The display row (column) whose fixed cell a selection of whole rows (columns) by the
    // mouse started on; -1 none.
    int SelectStart = -1;
    // What a press at the current mouse position selects (cells, rows, columns, a link).
    TMouseSelectMode SelectMode = msNormal;
    // The last mouse position over the client area, while the mouse is there.
    std::optional<TPoint> Pos;
    // The press landed on the selection, from where a drag of its cells may start.
    bool SelectionClick = false;
    // The press hit the upper (lower) half of a spin button drawn in the cell: the spin
    // editor it opens makes that step at once.
    bool SpinUpClick = false;
    bool SpinDnClick = false;
    // A change of the rows, columns or contents came since the press: the release picks no
    // line by the selection, which now stands on other lines.
    bool EndedByChange = false;

private:
    void EndViewOfLines()
    {
        SelectStart = -1;
        Down = DeselectState = SelectionClick = false;
        EndedByChange = true;
    }

    TContentsWatch FWatch;
};
