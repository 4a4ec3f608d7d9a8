/*
 * Handles the grid's horizontal and vertical scroll messages. Each handler turns the thumb
 * position into a target line clamped to the scrollable range and shows or hides a floating hint
 * naming that line while the thumb is dragged. With ScrollSynch, the grid moves with the drag. The
 * vertical handler also stops the last row from slipping under a visible search footer: it
 * swallows line-down and end-scroll messages once that row sits above the footer, and adjusts
 * TopRow after the base scroll.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/panels/HTMLHintWindow.h"
#include "grid/foundation/model/SearchFooter.h"
#include "platform/ui/Mouse.h"

namespace {

constexpr int kScrollHintMaxWidth = 100;
constexpr int kScrollHintOffset = 10;

} // namespace

// Our scroll bars count in cells, so a thumb position is the line it shows first.
int TExtStringGrid::ThumbTarget(int Position, bool Horizontal) const
{
    const int fixed = Horizontal ? FixedCols() : FixedRows();
    const int last = Horizontal ? ColCount() - VisibleColCount() : RowCount() - VisibleRowCount();
    // The max keeps clamp's upper bound from dropping below the lower one when every line fits.
    // With 2 fixed rows, RowCount 10 and VisibleRowCount 5, last is 5, so position 8 gives 5 and
    // position 0 gives 2.
    return std::clamp(Position, fixed, std::max(fixed, last));
}

bool TExtStringGrid::ScrollHintsFor(bool Horizontal) const
{
    // shBoth enables hints for both bars; any other value enables only the bar it names.
    return ScrollHints == shBoth || ScrollHints == (Horizontal ? shHorizontal : shVertical);
}

void TExtStringGrid::ScrollHint(Word Code, int Target, bool Horizontal)
{
    if (!ScrollHintsFor(Horizontal)) return;
    // The end of a scroll hides the window but keeps it for the next drag.
    if (Code == SB_ENDSCROLL) {
        if (FScrollHintWnd) FScrollHintWnd->Hide();
        FScrollHintShow = false;
        return;
    }
    if (Code != SB_THUMBTRACK) return;
    std::string hint = (Horizontal ? "Col : " : "Row : ") + std::to_string(Target);
    // The event gets the default text before the window is measured and shown.
    if (OnScrollHint) OnScrollHint(this, Target, hint);
    if (!FScrollHintWnd) FScrollHintWnd = new THTMLHintWindow(this);
    FScrollHintWnd->SetColor(HintColor);
    const TPoint mouse = Mouse->CursorPos();
    // The window is measured for the text at most kScrollHintMaxWidth wide and shown
    // kScrollHintOffset pixels right of the cursor.
    const TRect size = FScrollHintWnd->CalcHintRect(kScrollHintMaxWidth, hint, nullptr);
    FScrollHintWnd->ActivateHint(Bounds(mouse.X + kScrollHintOffset, mouse.Y, size.Width(), size.Height()),
                                 hint);
    FScrollHintShow = true;
}

void TExtStringGrid::WMHScroll(TMessage& Message)
{
    const Word code = LOWORD(Message.WParam);
    const int target = ThumbTarget(ScrollMessagePos(Message), true);
    ScrollHint(code, target, true);
    // With ScrollSynch, the grid follows the thumb during the drag rather than only when it is
    // released.
    if (code == SB_THUMBTRACK && ScrollSynch) SetLeftCol(target);
    const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    // Without fixed columns, a thumb target at or past the current column closes the inplace
    // editor.
    if (thumb && FixedCols() == 0 && target >= Col()) HideInplaceEdit();
    TBaseGrid::WMHScroll(Message);
}

void TExtStringGrid::WMVScroll(TMessage& Message)
{
    // At design time, only the base handling runs.
    if (ComponentState().Contains(csDesigning)) {
        TBaseGrid::WMVScroll(Message);
        return;
    }
    // When ScrollCellBar reports true, the message is treated as handled and nothing below runs.
    if (ScrollCellBar(Message)) return;
    const Word code = LOWORD(Message.WParam);
    const int target = ThumbTarget(ScrollMessagePos(Message), false);
    ScrollHint(code, target, false);
    if (code == SB_THUMBTRACK && ScrollSynch) SetTopRow(target);

    const bool footer = SearchFooter()->Visible();
    // Result 1 without the base call keeps the grid from scrolling any lower once the last row
    // already clears the footer.
    if (footer && LastRowAboveSearchFooter() && (code == SB_ENDSCROLL || code == SB_LINEDOWN)) {
        Message.Result = 1;
        return;
    }
    TBaseGrid::WMVScroll(Message);
    // Once TopRow reaches its highest value, line-up steps back one more row, and line-down or
    // end-scroll lifts the last row above the footer.
    if (footer && RowCount() - VisibleRowCount() == TopRow()) {
        if (code == SB_LINEUP)
            SetTopRow(TopRow() - 1);
        else if (code == SB_ENDSCROLL || code == SB_LINEDOWN)
            ScrollAboveSearchFooter();
    }
}
