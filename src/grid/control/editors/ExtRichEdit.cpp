#include "grid/control/editors/ExtRichEdit.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"

TExtRichEdit::TExtRichEdit(TExtStringGrid* AGrid) : TRichEdit(AGrid), FGrid(AGrid) {}

void TExtRichEdit::ReCreate()
{
    const std::string document = RtfText();
    const int start = SelStart(), length = SelLength();
    SetRtfText(document);
    SetSelStart(start);
    SetSelLength(length);
}

void TExtRichEdit::WMGetDlgCode(TMessage& Message)
{
    TRichEdit::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTTAB;
}

// The focus that goes to the grid is an exit the form tells (DoExit), judged there as every
// editor's; the focus gone out of the window is not told, and is heard here.
void TExtRichEdit::WMKillFocus(TMessage& Message)
{
    if (FGrid->FEditSession.FocusFromEditor()) return;
    TRichEdit::WMKillFocus(Message);
    if (this == FGrid->FEditors.InplaceRich && FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TExtRichEdit::DoExit()
{
    if (this == FGrid->FEditors.InplaceRich) FGrid->SpecialEditorLeft();
    TRichEdit::DoExit();
}

void TExtRichEdit::KeyDown(Word& Key, TShiftState Shift)
{
    TRichEdit::KeyDown(Key, Shift);
    if (this != FGrid->FEditors.InplaceRich || !FGrid->IsEditMode()) return;
    const bool multiLine = FGrid->WordWrap() || FGrid->Multilinecells;
    const TNavigation& nav = *FGrid->Navigation();
    // A key that leaves the cell asks the application first, as every editor's way out does:
    // a refused value keeps the editor on its cell. The value and the verdict are one step.
    const auto leave = [&] {
        const TUndoStep step(FGrid->UndoRedo());
        if (!FGrid->EditorValueAccepted()) return false;
        FGrid->DoneInplaceEdit(Key, Shift);
        return true;
    };
    if (Key == VK_TAB && FGrid->Options().Contains(goTabs)) {
        if (leave()) FGrid->ShowInplaceEdit();
        Key = 0;
    } else if ((Key == VK_UP || Key == VK_DOWN) && !multiLine) {
        leave();
        Key = 0;
    } else if (Key == VK_ESCAPE) {
        FGrid->CancelEditControl();
        Key = 0;
    } else if (Key == VK_RETURN) {
        // As in the text editor: Enter leaves the cell, Ctrl+Enter breaks the line of a
        // cell of several lines.
        const bool breaksLine =
            multiLine && (Shift.Contains(ssCtrl) ? nav.AllowCtrlEnter : nav.LineFeedOnEnter);
        if (breaksLine)
            SetSelText("\r\n");
        else
            leave();
        Key = 0;
    }
}

// The Tab that moved the editor to the next cell arrives there as a character as well.
void TExtRichEdit::WMChar(TMessage& Message)
{
    if (static_cast<char32_t>(Message.WParam) == U'\t' && FGrid->Options().Contains(goTabs)) return;
    TRichEdit::WMChar(Message);
}

void TExtRichEdit::RequestResize(const TRect& Rect)
{
    if (!FGrid->ComponentState().Contains(csDesigning)) FGrid->RichEditResizeRequest(this, Rect);
    TRichEdit::RequestResize(Rect);
}
