#pragma once
#include <optional>
#include <utility>

#include "grid/control/ExtGridEnums.h"
#include "grid/foundation/model/ContentsWatch.h"
#include "platform/ui/Types.h"

// What a press of the mouse button on the grid set going, from the press to its release,
// and where the mouse last was: the grid tells it what happened and asks it at the move and
// the release how to finish what the press began. What the press holds of the lines it began
// on (the row or column a selection of whole lines runs from, the pick the release takes a
// line out of, the selection a drag may start from) names them by their display place, which
// a change of the rows, columns or contents made meanwhile gives to other lines: such a
// change ends that part of the press as a release with nothing further done would.
class TMousePress {
public:
    explicit TMousePress(const TContentsNotices& Notices) : FWatch(Notices, [this] { EndViewOfLines(); }) {}
    TMousePress(const TMousePress&) = delete;
    TMousePress& operator=(const TMousePress&) = delete;

    // The left button went down on the grid: a new press, whose release reports one click.
    void Press()
    {
        FDoOnClick = FButtonDown = FKeepLeftCol = true;
        FClickFired = FEndedByChange = false;
        FSpinStep = 0;
    }
    // The left button came up: nothing the press held stays held.
    void Release()
    {
        FKeepLeftCol = FButtonDown = FPickLook = false;
        FLineSelectStart = -1;
    }

    // The button is down since a press, and no menu or drag loop has taken the mouse over.
    bool ButtonDown() const { return FButtonDown; }
    // With KeepHorizScroll a move while the button is held leaves the left column where the
    // press found it.
    bool KeepsLeftCol() const { return FKeepLeftCol; }
    // A menu the press opened has the mouse now.
    void MenuShown() { FButtonDown = false; }
    // The drag loop the press started runs until the drop; the press is over when it returns.
    void DragLoopRuns() { FButtonDown = FKeepLeftCol = false; }

    // A press on a disjunct row or column selection: the painter keeps the pressed cell's
    // selection look until the release.
    void KeepPickLook() { FPickLook = true; }
    bool KeepsPickLook() const { return FPickLook; }
    // A Ctrl press on a row or column already picked: its release takes it out of the pick.
    void PressedOnPicked() { FTakeOutOfPick = true; }
    bool TakeOutOfPick() { return std::exchange(FTakeOutOfPick, false); }
    // Whether the release may pick lines by the selection: not after a change of the rows,
    // columns or contents since the press, which put the selection over other lines.
    bool TakeReleasePicks() { return !std::exchange(FEndedByChange, false); }

    // A selection of whole rows (columns) by the mouse started on the fixed cell of this
    // display row (column); -1 none.
    void StartLineSelect(int Line) { FLineSelectStart = Line; }
    int LineSelectStart() const { return FLineSelectStart; }

    // The press landed on the selection, from where a drag of its cells may start; a drag
    // begun or the release takes it.
    void PressedOnSelection() { FOnSelection = true; }
    bool OnSelection() const { return FOnSelection; }
    bool TakeOnSelection() { return std::exchange(FOnSelection, false); }

    // The press hit the upper (lower) half of a spin button drawn in the cell: the spin
    // editor it opens makes that step (+1, -1) at once, and only once.
    void PressedSpin(bool Up) { FSpinStep = Up ? 1 : -1; }
    int TakeSpinStep() { return std::exchange(FSpinStep, 0); }

    // The platform and the base grid both report a click; the grid reports one per press,
    // and none while Held (a line being sized).
    bool ClickDue(bool Held)
    {
        if (!FDoOnClick) return true;
        if (FClickFired || Held) return false;
        FClickFired = true;
        return true;
    }
    // The press's click has been reported by now, or the press reports none.
    void ClickDone() { FDoOnClick = FClickFired = false; }
    // Likewise one double click per double press: the next one reported is due.
    void AwaitDblClick() { FDblClickFired = false; }
    bool DblClickDue() { return !std::exchange(FDblClickFired, true); }

    // What a press at the current mouse position selects (cells, rows, columns, a link).
    TMouseSelectMode SelectMode() const { return FSelectMode; }
    void SetSelectMode(TMouseSelectMode Mode) { FSelectMode = Mode; }
    // The last mouse position over the client area, while the mouse is there.
    const std::optional<TPoint>& Pos() const { return FPos; }
    void MovedTo(TPoint At) { FPos = At; }
    void Left() { FPos.reset(); }

private:
    void EndViewOfLines()
    {
        FLineSelectStart = -1;
        FPickLook = FTakeOutOfPick = FOnSelection = false;
        FEndedByChange = true;
    }

    bool FDoOnClick = false;
    bool FButtonDown = false;
    bool FKeepLeftCol = false;
    bool FPickLook = false;
    bool FTakeOutOfPick = false;
    bool FClickFired = false;
    bool FDblClickFired = false;
    int FLineSelectStart = -1;
    TMouseSelectMode FSelectMode = msNormal;
    std::optional<TPoint> FPos;
    bool FOnSelection = false;
    int FSpinStep = 0;
    bool FEndedByChange = false;
    TContentsWatch FWatch;
};
