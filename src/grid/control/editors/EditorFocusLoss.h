#pragma once
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

// Whether the focus whose loss KillFocus tells an editor went out of the editor's window for
// good: to another window, or to none. The form tells an editor its exit only when the focus
// goes to another of the form's own controls, so a focus gone elsewhere reaches the editor as
// this loss alone. A modal window (a dialog the application shows from the editor's button)
// is a visit: the focus comes back to the editor when it closes, and the edit goes on.
inline bool FocusLeftTheWindow(const TControl& Editor, const TMessage& KillFocus)
{
    const auto* focus = reinterpret_cast<const TControl*>(KillFocus.WParam);
    if (!focus) return true;
    const TCustomForm* window = GetParentForm(focus);
    return window != GetParentForm(&Editor) && !(window && window->Modal());
}
