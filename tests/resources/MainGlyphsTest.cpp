#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Graphics.h"
#include "resources/MainGlyphs.h"

namespace {

struct TDrawn {
    int Width = 0, Height = 0;
    TColor Background = clNone;
    std::set<TColor> Colours;
};

TDrawn Drawn(TBitmap& bitmap)
{
    TDrawn drawn{bitmap.Width(), bitmap.Height(), bitmap.Canvas()->Pixels(0, bitmap.Height() - 1), {}};
    for (int y = 0; y < drawn.Height; ++y)
        for (int x = 0; x < drawn.Width; ++x)
            drawn.Colours.insert(bitmap.Canvas()->Pixels(x, y));
    return drawn;
}

// Each button glyph has its size, its background in the bottom-left pixel and its corners
// (which the buttons leave out as transparent), and a drawing of its own on it.
TEST(MainGlyphs, EachGlyphIsDrawnOnItsBackgroundAtItsSize)
{
    struct TCase {
        TMainGlyph Glyph;
        int Size;
    };
    std::set<std::set<TColor>> palettes;
    for (const TCase& c : {TCase{mgInformation, 32}, TCase{mgOptions, 32}, TCase{mgClose, 32}, TCase{mgStep, 16}}) {
        TBitmap bitmap;
        Draw_Main_Glyph(c.Glyph, bitmap);
        const TDrawn drawn = Drawn(bitmap);
        EXPECT_EQ(drawn.Width, c.Size) << c.Glyph;
        EXPECT_EQ(drawn.Height, c.Size) << c.Glyph;
        EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), drawn.Background) << c.Glyph;
        EXPECT_GE(drawn.Colours.size(), 2u) << c.Glyph;
        palettes.insert(drawn.Colours);
    }
    EXPECT_GE(palettes.size(), 2u) << "the glyphs are not all one drawing";
}

TEST(MainGlyphs, TheProductPictureFillsItsSquare)
{
    TBitmap bitmap;
    Draw_Product_Picture(bitmap);
    const TDrawn drawn = Drawn(bitmap);
    EXPECT_EQ(drawn.Width, 81);
    EXPECT_EQ(drawn.Height, 81);
    EXPECT_GE(drawn.Colours.size(), 5u);
}

} // namespace
