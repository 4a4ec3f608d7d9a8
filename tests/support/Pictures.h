#pragma once
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

// The picture of a control as the screen shows it, row by row, for comparing two looks.
std::vector<TColor> Picture_Of(TControl* Control);
