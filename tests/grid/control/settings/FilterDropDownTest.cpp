/*
 * Checks a filter drop-down's defaults, and that each glyph writer fires OnChange once. It also
 * checks that Assign copies colour, column width, size, font and both glyphs but not AutoSize, and
 * fires no event.
 */
#include <gtest/gtest.h>

#include "../../SettingsCase.h"
#include "grid/control/settings/FilterDropDown.h"

namespace {

TEST(FilterDropDownTest, DefaultsAssignAndPictureChanges)
{
    TFilterDropDown d;
    ExpectCases({
        {"AutoSize", d.AutoSize, false},
        {"Color", d.Color, clWindow},
        {"ColumnWidth", d.ColumnWidth, false},
        {"Height", d.Height, 150},
        {"Width", d.Width, 150},
    });
    int changes = 0;
    d.OnChange = [&changes](TObject*) { ++changes; };
    // Each glyph writer reports once, making 2.
    d.SetGlyph(TBitmap(8, 8));
    d.SetGlyphActive(TBitmap(8, 8));
    EXPECT_EQ(changes, 2);

    TFilterDropDown source;
    source.AutoSize = true;
    source.Color = clRed;
    source.ColumnWidth = true;
    source.Height = 90;
    source.Width = 120;
    source.Font()->SetName("Arial");
    source.SetGlyphActive(TBitmap(6, 5));
    // The source's Glyph is empty, so Assign empties the 8 by 8 glyph set above; only GlyphActive
    // carries the source's 6 by 5 picture.
    d.Assign(source);
    ExpectCases({
        {"AutoSize stays", d.AutoSize, false},
        {"Color", d.Color, clRed},
        {"ColumnWidth", d.ColumnWidth, true},
        {"Height", d.Height, 90},
        {"Width", d.Width, 120},
        {"GlyphActive width", d.GlyphActive()->Width(), 6},
        {"Glyph emptied", d.Glyph()->Empty(), true},
        {"no event", changes, 2},
    });
    EXPECT_EQ(d.Font()->Name(), "Arial");
}

} // namespace
