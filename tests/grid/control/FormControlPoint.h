#pragma once
#include <gtest/gtest.h>

#include <string>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlDraw.h"

// The centre of the form control ID in the markup of the display cell Cell, found by walking
// the markup's hit test along the cell's rows, laid out as the grid paints it.
inline TPoint FormControlCentre(TExtStringGrid& Grid, TPoint Cell, const std::string& ID)
{
    const TRect rect = Grid.CellRect(Cell.X, Cell.Y);
    TBitmap measure(1, 1);
    measure.Canvas()->Font()->Assign(*Grid.Font());
    const TRect area{rect.Left + Grid.XYOffset.X + 1, rect.Top + Grid.XYOffset.Y + 1, rect.Right,
                     rect.Bottom};
    const std::string text = Grid.Cells(Grid.RealColIndex(Cell.X), Cell.Y);
    for (int y = rect.Top + 2; y < rect.Bottom; y += 2)
        for (int x = rect.Left; x < rect.Right; ++x) {
            THtmlDrawParams params;
            params.HitTestOnly = true;
            params.X = x;
            params.Y = y;
            const THtmlDrawResult hit = HtmlDraw(measure.Canvas(), text, area, params);
            if (hit.Hit && hit.ControlID == ID)
                return {(hit.HitControlRect.Left + hit.HitControlRect.Right) / 2,
                        (hit.HitControlRect.Top + hit.HitControlRect.Bottom) / 2};
        }
    ADD_FAILURE() << "no control " << ID;
    return {0, 0};
}
