/*
 * Runs the cells' balloon tooltips with one TBalloonWindow and one timer. TrackBalloon, fed with
 * pointer positions, notes the base cell under the pointer and arms the timer to show; the tick
 * shows the balloon and rearms the same timer to hide it. FBalloonTimerShows tells each tick which
 * of the two it is. FBalloonJustPopped lets the next balloon come after the shorter reshow delay
 * when one was shown or pending just before.
 */
#include <algorithm>

#include "grid/control/panels/BalloonWindow.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/BalloonSettings.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

// The balloon tooltips of the cells: one balloon window while balloons are enabled, shown
// after the pointer has rested over a cell and hidden again after a while.

namespace {
// Differs from every cell and from the (-1, -1) of a point off the cells, so the next tracked
// position always counts as a new cell.
constexpr TPoint kNoBalloonCell{-2, -2};
} // namespace

void TExtStringGrid::BalloonInit()
{
    if (FBalloonWindow) return;
    FBalloonWindow = new TBalloonWindow(this);
    // The timer gets the window as owner; BalloonDone deletes only the window and clears this
    // pointer along with it.
    FBalloonTimer = new TTimer(FBalloonWindow);
    FBalloonTimer->SetEnabled(false);
    FBalloonTimer->OnTimer = [this](TObject*) { BalloonTimerTick(); };
    const TBalloonSettings& settings = *Balloon();
    FBalloonWindow->SetColors(settings.BackgroundColor, settings.TextColor);
    // Transparency 0 leaves the window opaque; 55, for example, gives alpha 200.
    if (settings.Transparency != 0) FBalloonWindow->SetAlpha(255 - settings.Transparency);
}

void TExtStringGrid::BalloonDone()
{
    delete FBalloonWindow;
    FBalloonWindow = nullptr;
    FBalloonTimer = nullptr;
    FLastBalloonPos = {-1, -1};
    FBalloonCell = kNoBalloonCell;
}

void TExtStringGrid::BalloonChanged()
{
    if (ComponentState().Contains(csLoading)) return;
    if (Balloon()->Enable())
        BalloonInit();
    else
        BalloonDone();
}

void TExtStringGrid::ShowBalloonAt(TPoint ClientPos)
{
    if (!FBalloonWindow) return;
    const auto balloon = BalloonTextAt(ClientPos);
    if (!balloon || balloon->Text.empty()) {
        FBalloonWindow->Hide();
        return;
    }
    FBalloonWindow->SetContent(balloon->Title, balloon->Text, balloon->Icon);
    FBalloonWindow->ShowAt(ClientToScreen(ClientPos));
}

int TExtStringGrid::BalloonInitialDelay() const
{
    const int delay = Balloon()->InitialDelay;
    // -1 takes the application's hint pause.
    return delay == -1 ? Application->HintPause() : delay;
}

int TExtStringGrid::BalloonReshowDelay() const
{
    const int delay = Balloon()->ReshowDelay;
    // By default the reshow delay is a fifth of the initial one, e.g. 500 ms gives 100 ms.
    return delay == -1 ? BalloonInitialDelay() / 5 : delay;
}

int TExtStringGrid::BalloonAutoHideDelay() const
{
    const int delay = Balloon()->AutoHideDelay;
    return delay == -1 ? Application->HintHidePause() : delay;
}

void TExtStringGrid::StartBalloonTimer(int Delay, bool ToShow)
{
    FBalloonTimer->SetEnabled(false);
    FBalloonTimerShows = ToShow;
    // The interval is never below 1, whatever delay is passed.
    FBalloonTimer->SetInterval(static_cast<unsigned>(std::max(Delay, 1)));
    FBalloonTimer->SetEnabled(true);
}

void TExtStringGrid::BalloonTimerTick()
{
    FBalloonTimer->SetEnabled(false);
    if (!FBalloonTimerShows) {
        HideBalloon();
        return;
    }
    FBalloonJustPopped = false;
    ShowBalloonAt(FBalloonPointer);
    // The hide countdown starts only when something was shown; a cell without text leaves nothing
    // to hide.
    if (FBalloonWindow->Visible()) StartBalloonTimer(BalloonAutoHideDelay(), false);
}

void TExtStringGrid::PopBalloon()
{
    HideBalloon();
    FBalloonCell = kNoBalloonCell;
}

void TExtStringGrid::HideBalloon()
{
    if (!FBalloonWindow) return;
    // True when a balloon was showing, and it stays true while a reshow countdown is running, so
    // passing over several cells quickly keeps the short delay.
    FBalloonJustPopped = FBalloonWindow->Visible() || (FBalloonJustPopped && FBalloonTimer->Enabled());
    FBalloonWindow->Hide();
    FBalloonTimer->SetEnabled(false);
    FLastBalloonPos = {-1, -1};
}

void TExtStringGrid::TrackBalloon(TPoint ClientPos)
{
    if (!FBalloonWindow || !Balloon()->Enable()) return;
    int col = -1, row = -1;
    MouseToCell(ClientPos.X, ClientPos.Y, col, row);
    // A merged area maps to its base cell, so moving within it stays one cell.
    if (col >= 0 && row >= 0) FindBaseCell(col, row, col, row);
    // Within its cell a balloon neither restarts its delay nor comes back once it went.
    if (TPoint{col, row} == FBalloonCell) return;
    HideBalloon();
    FBalloonCell = {col, row};
    // Off the cells the balloon is hidden and the position remembered, with no timer armed.
    if (col < 0 || row < 0) return;
    FBalloonPointer = ClientPos;
    const int delay = FBalloonJustPopped ? BalloonReshowDelay() : BalloonInitialDelay();
    StartBalloonTimer(delay, true);
}
