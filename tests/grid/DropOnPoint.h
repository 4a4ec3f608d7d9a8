#pragma once
#include <functional>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenInput.h"

// While it lives, every drag the desktop runs goes onto a point of a window, as the desktop
// would carry it there: enter, one move, then the release with the keys given (Ctrl makes a
// copy of what would be a move).
class TDropOnPoint {
public:
    TDropOnPoint()
    {
        previous_ = SetDragLoop([this](IDataObject& Data, IDropSource& Source, DWORD Ok, DWORD& Effect) {
            const TPoint at = On->ClientToScreen(At);
            DWORD granted = SendDragStep(On, dsEnter, Data, at, Keys | MK_LBUTTON, Ok);
            Source.GiveFeedback(granted);
            Source.QueryContinueDrag(false, Keys | MK_LBUTTON);
            MidDrag();
            granted = SendDragStep(On, dsOver, Data, at, Keys | MK_LBUTTON, Ok);
            Source.GiveFeedback(granted);
            // As the desktop does, only a source that lets go drops: one that cancels (Escape,
            // or a drag it cannot finish) leaves the target.
            const HRESULT end = Source.QueryContinueDrag(false, Keys);
            if (granted != DROPEFFECT_NONE && end == DRAGDROP_S_DROP)
                Effect = SendDragStep(On, dsDrop, Data, at, Keys, Ok);
            else
                SendDragStep(On, dsLeave, Data, at, Keys, Ok);
            return end;
        });
    }
    ~TDropOnPoint() { SetDragLoop(previous_); }
    TDropOnPoint(const TDropOnPoint&) = delete;
    TDropOnPoint& operator=(const TDropOnPoint&) = delete;

    // Drags the selection of From, pressed at its display cell Press, onto the centre of
    // the display cell Target of the grid Onto, with the real mouse.
    void Drag(TExtStringGrid& From, TPoint Press, TExtStringGrid& Onto, TPoint Target)
    {
        DragTo(From, Press, Onto, Centre(Onto, Target));
    }
    // The same, onto the client point Point of Onto.
    void DragTo(TExtStringGrid& From, TPoint Press, TWinControl& Onto, TPoint Point)
    {
        On = &Onto;
        At = Point;
        const TPoint press = From.ClientToScreen(Centre(From, Press));
        ScreenMouse(smPress, press);
        ScreenMouse(smMove, {press.X + 6, press.Y + 6});
        ScreenMouse(smRelease, {press.X + 6, press.Y + 6});
    }

    TWinControl* On = nullptr;
    // A point of On's client area.
    TPoint At;
    DWORD Keys = 0;
    // Runs while the button is still held, after the source has followed the pointer.
    std::function<void()> MidDrag = [] {};

private:
    static TPoint Centre(TExtStringGrid& Grid, TPoint Cell)
    {
        const TRect r = Grid.CellRect(Cell.X, Cell.Y);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    TDragLoop previous_;
};

// The grid on its form with room to press and drop on every cell of a shaped grid, dragging
// its cells and taking drops, with the options Plus. A grid that drags its cells cannot be
// editing, so its drop pastes always.
inline void DragWithinOwnGrid(TForm& Form, TExtStringGrid& Grid, TGridOptions Plus)
{
    Form.SetClientSize(700, 400);
    Grid.SetBounds(0, 0, 680, 380);
    Grid.SetOptions(Grid.Options() + Plus);
    Grid.DragDropSettings()->OleDropSource = true;
    Grid.DragDropSettings()->SetOleDropTarget(true);
    Grid.Navigation()->AllowClipboardAlways = true;
}
