/*
 * Connects the date-and-time picker to its grid. The static pair converts between a cell's text
 * and a date-time value. Enter and Tab ask the grid to accept the value before the editor closes
 * and the focus goes back to the grid, and Escape cancels. Losing the focus to another control or
 * window reports the editor as left. Other keys, and Tab when the grid does not take it, go to the
 * base picker.
 */
#include "grid/control/editors/GridDateTimePicker.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Hours and minutes without seconds, so a cell written by CellText holds no seconds.
const char* const ShortTimeFormat = "hh:nn";

} // namespace

TGridDateTimePicker::TGridDateTimePicker(TExtStringGrid* AGrid) : TExtDateTimePicker(AGrid), FGrid(AGrid)
{
    SetKind(dkDateTime);
}

TDateTime TGridDateTimePicker::ReadCellText(const std::string& Text)
{
    const std::string text = Trim(Text);
    // The first blank splits the date from the time; with no blank, substr takes the whole text as
    // the date and the time stays 0, midnight.
    const std::size_t blank = text.find(' ');
    TDateTime date = 0;
    if (!TryStrToDate(text.substr(0, blank), date)) return Now();
    TDateTime time = 0;
    // A time part that fails to read throws away the date too: a readable date followed by an
    // unreadable time gives now, not that date.
    if (blank != std::string::npos && !TryStrToTime(Trim(text.substr(blank + 1)), time)) return Now();
    return date + time;
}

std::string TGridDateTimePicker::CellText(TDateTime Value)
{
    // The layout is the short date format, one blank and hh:nn, which ReadCellText splits again at
    // the first blank.
    return FormatDateTime(FormatSettings().ShortDateFormat + " " + ShortTimeFormat, Value);
}

void TGridDateTimePicker::WMGetDlgCode(TMessage& Message)
{
    TExtDateTimePicker::WMGetDlgCode(Message);
    // All keys, Enter and Escape included, reach KeyDown instead of the dialog; Tab does so only
    // when the grid lets the editor take it.
    Message.Result |= DLGC_WANTALLKEYS;
    if (FGrid->EditorWantsTab()) Message.Result |= DLGC_WANTTAB;
}

void TGridDateTimePicker::DoExit()
{
    FGrid->SpecialEditorLeft();
    TExtDateTimePicker::DoExit();
}

void TGridDateTimePicker::WMKillFocus(TMessage& Message)
{
    TExtDateTimePicker::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TGridDateTimePicker::CloseIntoGrid()
{
    FGrid->HideInplaceEdit();
    if (FGrid->CanFocus()) FGrid->SetFocus();
}

// Enter and Tab leave through the application's verdict on the whole date and time; a
// refused value keeps the editor on its cell, as in every other editor.
void TGridDateTimePicker::KeyDown(Word& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_ESCAPE:
        FGrid->CancelEditControl();
        break;
    case VK_RETURN:
        // A refused value breaks out with the key swallowed, so the editor stays open on its cell.
        if (!FGrid->EditorValueAccepted()) break;
        CloseIntoGrid();
        // The move to the next cell comes only after the editor has closed and stored its value.
        if (FGrid->Navigation()->AdvanceOnEnter)
            FGrid->AdvanceEditPosition(FGrid->Col(), FGrid->Row(), true, false, true, true, false);
        break;
    case VK_TAB:
        if (!FGrid->EditorWantsTab()) {
            TExtDateTimePicker::KeyDown(Key, Shift);
            return;
        }
        // Closing stores the whole date and time; the date field's text alone would lose the time.
        if (!FGrid->EditorValueAccepted()) break;
        CloseIntoGrid();
        FGrid->TabOutOfEditor(Shift);
        break;
    default:
        TExtDateTimePicker::KeyDown(Key, Shift);
        return;
    }
    Key = 0;
}
