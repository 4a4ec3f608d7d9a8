#pragma once
#include "platform/ui/Graphics.h"

// How light a painted colour is, as the painting tests compare pixels: the sum of its parts.
inline int Brightness(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    return GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
}
