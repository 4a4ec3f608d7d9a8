/*
 * Tests how the grid paints a cell's graphic, reading back pixels. The paint context for cell (1,
 * 1) uses the whole 100 x 40 bitmap as its rectangle, so expected positions are bitmap
 * coordinates. SetUp fixes the classic control style and a 15-pixel check size, and clears the
 * bitmap to white, so a white pixel means nothing was painted there. Paint asks GetCellGraphicInfo
 * for the graphic and the context fields it fills, then passes both to DrawCellGraphic. Tests that
 * loop call SetUp again so each case paints on a clean bitmap. The last test covers formatted cell
 * text and LimitPercent rather than painting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../Locale.h"
#include "../../GridOnForm.h"

namespace {

// Paints one cell's graphic onto a white 100 x 40 bitmap standing for the cell (1, 1).
class ExtGridCellGraphicDrawTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->ControlLook()->SetControlStyle(TControlLook::csClassic);
        grid->ControlLook()->SetCheckSize(15);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect({0, 0, 100, 40});
    }
    // The alignment and text width are set before GetCellGraphicInfo, which reads them and writes
    // the graphic's size into the context. The VAlign argument reaches only DrawCellGraphic, while
    // context.VAlign takes the grid's own setting.
    void Paint(TAlignment TextAlign, int TextWidth, TCellVAlign VAlign)
    {
        TCellPaintContext context;
        context.Grid = grid;
        context.Canvas = bitmap.Canvas();
        // Real and display column are both 1, which matches while no column is hidden or moved.
        context.RealCol = 1;
        context.DisplCol = 1;
        context.Row = 1;
        context.CellRect = {0, 0, 100, 40};
        context.GraphicTextHAlign = TextAlign;
        context.VAlign = grid->VAlignment;
        context.TextWidth = TextWidth;
        TCellGraphic* graphic = grid->GetCellGraphicInfo(1, 1, context);
        grid->DrawCellGraphic(context, context.CellRect, graphic, VAlign);
    }
    // Pixels come back as RGB values, so every expected colour goes through ColorToRGB, which
    // resolves system colours such as clBtnShadow.
    TColor At(int X, int Y) { return bitmap.Canvas()->Pixels(X, Y); }
    // Pixels of the colour inside the rectangle.
    int Count(const TRect& R, TColor Color)
    {
        // Right and Bottom are exclusive: {44, 14, 55, 25} covers 11 x 11 = 121 pixels.
        int n = 0;
        for (int x = R.Left; x < R.Right; ++x)
            for (int y = R.Top; y < R.Bottom; ++y)
                n += At(x, y) == ColorToRGB(Color) ? 1 : 0;
        return n;
    }

    TBitmap bitmap{100, 40};
};

// Data is passed as AddCheckBox's last argument. TextWidth is the width of the text placed beside
// the box. TopLeft is where the box's frame corner is expected.
struct PlacementCase {
    const char* What;
    bool Data;
    TAlignment TextAlign;
    int TextWidth;
    TCellVAlign VAlign;
    TPoint TopLeft;
};

// The box's top-left corner carries the shadow of its sunken frame; the pixel left of it is
// the cell's background.
TEST_F(ExtGridCellGraphicDrawTest, ACheckBoxSitsWhereTheTextAlignmentPutsIt)
{
    // With a 15-pixel box and a 2-pixel margin, right alignment puts the box at 100 - 15 - 2 = 83.
    // Centring gives 42 across and 12 down. Bottom alignment gives 40 - 15 - 2 = 23. For a plain
    // box right of 20-pixel text, the box moves to 61, i.e. 83 - 22.
    const std::vector<PlacementCase> cases = {
        {"data, left", true, taLeftJustify, 0, vaTop, {2, 2}},
        {"data, right", true, taRightJustify, 0, vaTop, {83, 2}},
        {"data, centred", true, taCenter, 0, vaCenter, {42, 12}},
        {"data, centred, bottom", true, taCenter, 0, vaBottom, {42, 23}},
        {"plain, right of text", false, taRightJustify, 20, vaTop, {61, 2}},
        {"plain, centred before text", false, taCenter, 20, vaTop, {24, 2}},
    };
    for (const PlacementCase& c : cases) {
        SetUp();
        grid->AddCheckBox(1, 1, true, c.Data);
        Paint(c.TextAlign, c.TextWidth, c.VAlign);
        const TPoint p = c.TopLeft;
        EXPECT_EQ(At(p.X, p.Y), ColorToRGB(clBtnShadow)) << c.What;
        // White left of and above the corner shows the corner is the box's own edge and not a
        // pixel inside it.
        EXPECT_EQ(At(p.X - 1, p.Y), ColorToRGB(clWhite)) << c.What;
        EXPECT_EQ(At(p.X, p.Y - 1), ColorToRGB(clWhite)) << c.What;
        // The highlight at offset 14 and white at offset 15 confirm the box is exactly 15 pixels
        // wide.
        EXPECT_EQ(At(p.X + 14, p.Y + 14), ColorToRGB(clBtnHighlight)) << c.What;
        EXPECT_EQ(At(p.X + 15, p.Y + 14), ColorToRGB(clWhite)) << c.What;
    }
}

// The state of a data check box is an exact comparison with the check-true text; a cell
// that may not be edited shows a disabled box.
TEST_F(ExtGridCellGraphicDrawTest, ADataCheckBoxIsDrawnCheckedOnlyForItsCheckTrueText)
{
    // This is the interior of a centred box at (42, 12), two pixels in from its frame: 42 + 2 = 44
    // and 42 + 15 - 2 = 55.
    const TRect inside{44, 14, 55, 25};
    for (const auto& [text, checked] :
         std::vector<std::pair<std::string, bool>>{{"Y", true}, {"y", false}, {"N", false}}) {
        SetUp();
        // Editing is on, so the box is enabled: its mark is clWindowText on a clWindow ground.
        grid->SetOptions(grid->Options() + goEditing);
        grid->AddCheckBox(1, 1, false, true);
        grid->SetCells(1, 1, text);
        Paint(taCenter, 0, vaCenter);
        EXPECT_EQ(Count(inside, clWindowText) > 0, checked) << text;
        EXPECT_GT(Count(inside, clWindow), 0) << text;
    }
    // This reuses the data box from the loop's last SetUp. With editing off, even "Y" gives a box
    // with no window colours inside, only button shadow.
    grid->SetOptions(grid->Options() - goEditing);
    grid->SetCells(1, 1, "Y");
    Paint(taCenter, 0, vaCenter);
    EXPECT_EQ(Count(inside, clWindow), 0);
    EXPECT_EQ(Count(inside, clWindowText), 0);
    EXPECT_GT(Count(inside, clBtnShadow), 0);
}

// A balloon on a check box shares the slot that makes the header's row check box look
// partly checked; the check box itself keeps its look.
TEST_F(ExtGridCellGraphicDrawTest, ABalloonDoesNotGrayACheckBox)
{
    const TRect inside{44, 14, 55, 25};
    grid->SetOptions(grid->Options() + goEditing);
    grid->AddCheckBox(1, 1, false, false);
    grid->AddBalloon(1, 1, "Title", "Text", biInfo);
    Paint(taCenter, 0, vaCenter);
    EXPECT_EQ(Count(inside, clBtnShadow), 0);
    // All 121 interior pixels must be the window colour: no greyed shading and no mark.
    EXPECT_EQ(Count(inside, clWindow), inside.Width() * inside.Height());
}

TEST_F(ExtGridCellGraphicDrawTest, ABitmapLandsInsideTheCellMargin)
{
    TBitmap red(4, 4);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({0, 0, 4, 4});
    grid->AddBitmap(1, 1, &red, false, haLeft, vaTop);
    Paint(taLeftJustify, 0, vaTop);
    // The 4 x 4 red bitmap covers (2, 2) to (5, 5), a 2-pixel margin. (1, 2) and (6, 6) lie just
    // outside it.
    EXPECT_EQ(At(2, 2), ColorToRGB(clRed));
    EXPECT_EQ(At(5, 5), ColorToRGB(clRed));
    EXPECT_EQ(At(1, 2), ColorToRGB(clWhite));
    EXPECT_EQ(At(6, 6), ColorToRGB(clWhite));
}

// Once a flat grid has colour tones, its cell buttons are filled in the tone of their state.
TEST_F(ExtGridCellGraphicDrawTest, ButtonsTakeTheToneColoursOfAFlatTonedGrid)
{
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    grid->AddButton(1, 1, 40, 20, "", haLeft, vaTop);
    const TPoint inside{20, 10};
    Paint(taLeftJustify, 0, vaTop);
    // The colour before tones are set, kept to check that the tone colour really differs from it.
    const TColor untoned = At(inside.X, inside.Y);

    TColorTones tones;
    tones.Background = {0x00E0D0C0, 0x00604020, clBlack};
    tones.Foreground = {0x00C0C0C0, clGray, clBlack};
    tones.Selected = {0x0000C0FF, clGray, clWhite};
    tones.Hover = {0x00C0FFC0, clGray, clBlack};
    tones.Disabled = {0x00A0A0A0, clGray, clGray};
    grid->SetColorTones(tones);
    // The tones must switch the grid to custom buttons, or the fill checks below would test
    // nothing.
    ASSERT_EQ(grid->CellButtonKind(), btkCustom);
    const struct {
        bool Down;
        TColor Fill;
    } cases[] = {{false, tones.Background.BrushColor}, {true, tones.Selected.BrushColor}};
    for (const auto& c : cases) {
        grid->PushButton(1, 1, c.Down);
        Paint(taLeftJustify, 0, vaTop);
        // A pushed button is probed one pixel further right.
        EXPECT_EQ(At(inside.X + (c.Down ? 1 : 0), inside.Y), ColorToRGB(c.Fill)) << c.Down;
    }
    EXPECT_NE(untoned, ColorToRGB(tones.Background.BrushColor));
}

// Ratings round down to halves: full stars in the fill colour, a half star in both colours,
// empty stars in the empty colour. A progress pie takes 20 x 20 at the graphic's top-left.
TEST_F(ExtGridCellGraphicDrawTest, RatingsShowFullHalfAndEmptyStars)
{
    struct RatingCase {
        std::string Value;
        std::vector<char> Stars; // 'f' full, 'h' half, 'e' empty
    };
    // Both 3.7 and 3.9 give three full stars and a half.
    const std::vector<RatingCase> cases = {
        {"3.7", {'f', 'f', 'f', 'h', 'e'}},
        {"3.9", {'f', 'f', 'f', 'h', 'e'}},
        {"4", {'f', 'f', 'f', 'f', 'e'}},
        {"0", {'e', 'e', 'e', 'e', 'e'}},
    };
    for (const RatingCase& c : cases) {
        SetUp();
        grid->AddRating(1, 1, 5, clRed, clBlue);
        grid->SetCells(1, 1, c.Value);
        Paint(taLeftJustify, 0, vaTop);
        for (int i = 0; i < 5; ++i) {
            // Star i spans x 1 + 18i to 17 + 18i and y 2 to 18: 16 x 16 stars on an 18-pixel
            // pitch. Star 3, for example, covers x 55..71.
            const TRect star{1 + 18 * i, 2, 1 + 18 * i + 16, 18};
            const int red = Count(star, clRed), blue = Count(star, clBlue);
            // A star with both colours counts as half, one with only red as full, and anything
            // else as empty.
            const char seen = red > 0 && blue > 0 ? 'h' : red > 0 ? 'f' : 'e';
            EXPECT_EQ(seen, c.Stars[i]) << c.Value << " star " << i;
        }
    }
    SetUp();
    grid->AddProgressPie(1, 1, clRed, 100);
    Paint(taLeftJustify, 0, vaTop);
    EXPECT_GT(Count({2, 2, 22, 22}, clRed), 0);
    // No red right of x 22 or below y 22, which bounds the pie.
    EXPECT_EQ(Count({22, 0, 100, 40}, clRed), 0);
    EXPECT_EQ(Count({0, 22, 100, 40}, clRed), 0);
}

TEST_F(ExtGridCellGraphicDrawTest, GraphicInfoTellsSizeAndWhetherTheTextShows)
{
    struct InfoCase {
        std::function<void()> Add;
        TPoint Size;
        bool ShowText;
    };
    // The cases run in turn on one cell, each adder replacing the previous graphic, while each
    // check reads a fresh context. A 4-star rating reports 4 x 18 = 72 wide, and only the data
    // check box hides the text among the check boxes.
    const std::vector<InfoCase> cases = {
        {[&] { grid->AddCheckBox(1, 1, false, false); }, {15, 15}, true},
        {[&] { grid->AddCheckBox(1, 1, false, true); }, {15, 15}, false},
        {[&] { grid->AddRadioButton(1, 1, false); }, {14, 14}, true},
        {[&] { grid->AddProgressPie(1, 1, clRed, 5); }, {20, 20}, true},
        {[&] { grid->AddRating(1, 1, 4, clRed, clGray); }, {72, 16}, false},
        {[&] { grid->AddProgress(1, 1, clRed, clWhite); }, {0, 0}, false},
        {[&] { grid->AddButton(1, 1, 30, 12, "b", haLeft, vaTop); }, {30, 12}, true},
        {[&] { grid->RemoveCellGraphic(1, 1); }, {0, 0}, true},
    };
    for (const InfoCase& c : cases) {
        c.Add();
        TCellPaintContext context;
        grid->GetCellGraphicInfo(1, 1, context);
        EXPECT_EQ(context.GraphicWidth, c.Size.X);
        EXPECT_EQ(context.GraphicHeight, c.Size.Y);
        EXPECT_EQ(context.ShowText, c.ShowText);
    }
}

// A group without a selected index checks the caption equal to the cell text, if any.
TEST_F(ExtGridCellGraphicDrawTest, ARadioGroupChecksTheCaptionOfTheCellText)
{
    TStringList captions;
    captions.Add("a");
    captions.Add("b");
    const int lineHeight = grid->Canvas()->TextHeight("gh");
    // With "x", no caption matches the text, so no item may show a mark.
    for (const auto& [text, checkedItem] : std::vector<std::pair<std::string, int>>{{"b", 1}, {"x", -1}}) {
        SetUp();
        grid->SetCells(1, 1, text);
        // DrawRadioGroup is called directly on the bitmap, so the fixture's Paint is not involved.
        grid->DrawRadioGroup(bitmap.Canvas(), {0, 0, 100, 40}, 2, -1, false, false, &captions, false, 1, 1,
                             TControlLook::csClassic, 1.0, false);
        for (int i = 0; i < 2; ++i) {
            // Items are stacked one text line apart from (2, 2). (x + 5, y + 5) probes where the
            // dot is drawn.
            const int x = 2, y = 2 + lineHeight * i;
            EXPECT_EQ(At(x + 5, y + 5) == ColorToRGB(clWindowText), i == checkedItem)
                << text << " item " << i;
        }
    }
}

TEST_F(ExtGridCellGraphicDrawTest, FormattedCellsUseTheFloatFormatOnlyThroughTheEvent)
{
    // Fixes the locale for the whole test, so number parsing and formatting do not follow the
    // machine's settings.
    LocaleScope english(kEnglish);
    struct FormatCase {
        std::string Text;
        std::string Format;
        std::string Shown;
    };
    const std::vector<FormatCase> cases = {
        {"1.5", "%.3f", "1.500"}, {"7", "%d", "7"}, {"1.5", "%d", "1.5"},
        {"abc", "%.3f", "abc"},   {"2", "", "2"},
    };
    grid->SetCells(1, 1, "1.5");
    // Without an OnGetFloatFormat handler, the cell's text comes back unchanged.
    EXPECT_EQ(grid->GetFormattedCell(1, 1), "1.5");
    for (const FormatCase& c : cases) {
        // The handler captures the current case by reference and gives its format for every cell.
        // A "%d" format on "1.5", text that is no number, and an empty format all leave the text
        // as it is.
        grid->OnGetFloatFormat = [&c](TObject*, int, int, bool&, std::string& Format) { Format = c.Format; };
        grid->SetCells(1, 1, c.Text);
        EXPECT_EQ(grid->GetFormattedCell(1, 1), c.Shown) << c.Text << " " << c.Format;
    }
    // LimitPercent clamps to 0..100 and keeps fractions inside the range.
    EXPECT_EQ(TExtStringGrid::LimitPercent(-3), 0);
    EXPECT_EQ(TExtStringGrid::LimitPercent(130), 100);
    EXPECT_EQ(TExtStringGrid::LimitPercent(42.5), 42.5);
}

} // namespace
