#pragma once
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

// Whether the focus whose loss KillFocus tells an editor went into a modal window other than
// the editor's own: a dialog or message the application shows while the edit is open, from
// the editor's button, a key it handles or a timer. That is a visit: the modal window gives
// the focus back to the editor as it closes, and the edit goes on.
inline bool FocusVisitsAModalWindow(const TControl& Editor, const TMessage& KillFocus)
{
    const auto* focus = reinterpret_cast<const TControl*>(KillFocus.WParam);
    const TCustomForm* window = focus ? GetParentForm(focus) : nullptr;
    return window && window != GetParentForm(&Editor) && window->Modal();
}

// Whether the focus whose loss KillFocus tells an editor went out of the editor's window for
// good: to another window that is no modal visit, or to none. The form tells an editor its
// exit only when the focus goes to another of the form's own controls, so a focus gone
// elsewhere reaches the editor as this loss alone.
inline bool FocusLeftTheWindow(const TControl& Editor, const TMessage& KillFocus)
{
    const auto* focus = reinterpret_cast<const TControl*>(KillFocus.WParam);
    if (!focus) return true;
    return GetParentForm(focus) != GetParentForm(&Editor) && !FocusVisitsAModalWindow(Editor, KillFocus);
}
