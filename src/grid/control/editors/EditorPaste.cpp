#include "grid/control/editors/EditorPaste.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"

namespace {

void RemoveFinalLineBreak(std::string& Text)
{
    if (Text.ends_with("\r\n"))
        Text.resize(Text.size() - 2);
    else if (Text.ends_with('\n') || Text.ends_with('\r'))
        Text.pop_back();
}

bool Exceeds(const std::string& Text, int LengthLimit) { return LengthLimit >= 1 && Length(Text) > LengthLimit; }

bool HoldsLineBreak(const std::string& Text)
{
    for (const char32_t ch : utf8::Decode(Text))
        if (IsLineBreakChar(ch)) return true;
    return false;
}

} // namespace

bool IsLineBreakChar(char32_t Ch)
{
    switch (Ch) {
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\u0085':
    case U'\u2028':
    case U'\u2029':
        return true;
    default:
        return false;
    }
}

bool EditorTakesLineBreaks(const TExtStringGrid& Grid, bool EditorMultiLine)
{
    return Grid.Navigation()->AllowCtrlEnter && EditorMultiLine;
}

std::optional<std::string> TakenPaste(TObject& Editor, TExtStringGrid& Grid, int LengthLimit, bool EditorMultiLine)
{
    std::string pasted = Clipboard()->AsText();
    if (pasted.empty()) return std::nullopt;
    bool allow = true;
    if (Grid.OnClipboardPaste) Grid.OnClipboardPaste(&Editor, allow);
    if (allow && Grid.OnClipboardBeforePasteCell)
        Grid.OnClipboardBeforePasteCell(&Editor, Grid.Col(), Grid.Row(), pasted, allow);
    if (!allow || Exceeds(pasted, LengthLimit)) return std::nullopt;
    RemoveFinalLineBreak(pasted);
    // The documented paste takes line breaks as they come, into a cell whose line the user
    // may not break: one that never shows a second line, or whose lines the application
    // keeps from the user. Cut to its first line, the paste would drop the rest unseen.
    if (!EditorTakesLineBreaks(Grid, EditorMultiLine) && HoldsLineBreak(pasted)) {
        Beep();
        return std::nullopt;
    }
    return pasted;
}

TPastedText ReplaceSelection(const std::string& Text, int SelStart, int SelLength, const std::string& Pasted)
{
    return {Copy(Text, 1, SelStart) + Pasted + Copy(Text, SelStart + SelLength + 1, Length(Text)),
            SelLength > 0 ? SelStart : SelStart + Length(Pasted), SelLength > 0 ? Length(Pasted) : 0};
}

bool TakesPastedText(std::string& Text, int LengthLimit, const std::function<bool(std::string&)>& Accept)
{
    return !Exceeds(Text, LengthLimit) && (!Accept || Accept(Text));
}

// The pasted text is the user's input, as typed text is: the cell follows it the way it
// follows typing, so that Escape gives it up with the rest of the typing.
void ShowPasteInCell(TExtStringGrid& Grid, const std::string& EditorText) { Grid.FollowEditorText(EditorText); }
