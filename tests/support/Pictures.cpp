/*
 * Paints the control into a bitmap of its own size and reads the colours back, row by row, each
 * row left to right.
 */
#include "support/Pictures.h"

std::vector<TColor> Picture_Of(TControl* Control)
{
    TBitmap bitmap(Control->Width(), Control->Height());
    Control->PaintTo(bitmap.Canvas(), 0, 0);
    std::vector<TColor> pixels;
    for (int y = 0; y < Control->Height(); ++y)
        for (int x = 0; x < Control->Width(); ++x)
            pixels.push_back(bitmap.Canvas()->Pixels(x, y));
    return pixels;
}
