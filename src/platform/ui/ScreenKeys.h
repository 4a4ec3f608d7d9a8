#pragma once
#include "platform/ui/Controls.h"

// A key stroke as the window system delivers it: to the program's active window, a message
// box as well as a form, and from there by Qt to the widget that has the focus in it.
void ScreenKey(Word key, TShiftState shift = {});
