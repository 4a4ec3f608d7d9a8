#pragma once
#include <string>

#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// Text on the clipboard pasted with Ctrl+V into the control that has the focus, as a user
// pastes what another program copied.
inline void PasteText(const std::string& Text)
{
    Clipboard()->SetAsText(Text);
    SendKey('V', {ssCtrl});
}
