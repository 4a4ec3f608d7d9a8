/*
 * Tests the sizes the grid reserves for cell graphics. It checks how a picture fits a square room
 * by its stretch mode, and how much room each graphic kind takes beside, above or below the cell
 * text on screen. It also covers how a radio group lays out its captions and how printed sizes
 * follow the page and scale. The plain TEST works on a lone TCellGraphic. The fixture tests first
 * give cell (1, 1) a known column width and row height, so full-width and full-height kinds have
 * known answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../GridOnForm.h"

namespace {

using ExtGridCellGraphicSizeTest = GridOnForm;

struct PictureCase {
    TStretchMode Mode;
    // Used as both width and height of the room.
    int Room;
    TPoint Size;
};

TEST(CellGraphicPictureSize, APictureFitsItsRoomByItsStretchMode)
{
    TBitmap bitmap(100, 50);
    TPicture picture;
    picture.SetGraphic(&bitmap);
    // For the 100 x 50 bitmap in a 60 room, aspect-keeping modes are limited by width to 60 x 30,
    // while Shrink fills 60 x 60. In a 200 room, Shrink and ShrinkWithAspectRatio keep 100 x 50,
    // Stretch fills 200 x 200, and StretchWithAspectRatio gives 200 x 100.
    const std::vector<PictureCase> cases = {
        {StretchWithAspectRatio, 60, {60, 30}},
        {ShrinkWithAspectRatio, 60, {60, 30}},
        {Shrink, 60, {60, 60}},
        {Shrink, 200, {100, 50}},
        {noStretch, 60, {100, 50}},
        {noStretch, 200, {100, 50}},
        {Stretch, 200, {200, 200}},
        {StretchWithAspectRatio, 200, {200, 100}},
        {ShrinkWithAspectRatio, 200, {100, 50}},
    };
    for (const PictureCase& c : cases) {
        TCellGraphic graphic;
        graphic.SetPicture(&picture, false, c.Mode, 0, haLeft, vaTop);
        const TPoint size = graphic.GetPictureSize(c.Room, c.Room, false);
        EXPECT_EQ(size.X, c.Size.X) << c.Mode << " in " << c.Room;
        EXPECT_EQ(size.Y, c.Size.Y) << c.Mode << " in " << c.Room;
        // The pointer to the test's own picture is cleared before the graphic goes out of scope,
        // so its destructor has nothing to free.
        graphic.CellBitmap = nullptr;
    }
    TCellGraphic padded;
    padded.SetPicture(&picture, false, Stretch, 10, haLeft, vaTop);
    // With padding 10 and the last argument true, the 60 x 40 room yields 50 x 30: ten less each
    // way.
    EXPECT_EQ(padded.GetPictureSize(60, 40, true).X, 50);
    EXPECT_EQ(padded.GetPictureSize(60, 40, true).Y, 30);
    padded.CellBitmap = nullptr;
}

struct SizeCase {
    const char* What;
    std::function<void(TExtStringGrid&)> Set;
    TPoint Screen;
};

TEST_F(ExtGridCellGraphicSizeTest, EachKindMeasuresItsRoomBesideOrAboveTheText)
{
    grid->ControlLook()->SetCheckSize(15);
    grid->SetColWidths(1, 80);
    grid->SetRowHeights(1, 30);
    // Static, like the constant c and r, so the capture-less lambdas can use it.
    static TBitmap icon(12, 10);
    const int c = 1, r = 1;
    // An icon at haLeft reserves only its height, while haBeforeText reserves its full 12 x 10. A
    // bitmap reserves 10 in height only when above the text. A 5-star rating is 5 x 18 = 90 wide.
    // A button reserves its width beside the text and its height under it. vaFull takes the row's
    // 30 and haFull the column's 80.
    const std::vector<SizeCase> cases = {
        {"nothing", [](TExtStringGrid&) {}, {0, 0}},
        {"check box", [](TExtStringGrid& g) { g.AddCheckBox(c, r, true, false); }, {15, 15}},
        {"radio button", [](TExtStringGrid& g) { g.AddRadioButton(c, r, true); }, {10, 10}},
        {"icon left of text", [](TExtStringGrid& g) { g.AddIcon(c, r, &icon, haLeft, vaTop); }, {0, 10}},
        {"icon before text",
         [](TExtStringGrid& g) { g.AddIcon(c, r, &icon, haBeforeText, vaTop); },
         {12, 10}},
        {"bitmap left of text",
         [](TExtStringGrid& g) { g.AddBitmap(c, r, &icon, false, haLeft, vaTop); },
         {0, 0}},
        {"bitmap above text",
         [](TExtStringGrid& g) { g.AddBitmap(c, r, &icon, false, haLeft, vaAboveText); },
         {0, 10}},
        {"progress pie", [](TExtStringGrid& g) { g.AddProgressPie(c, r, clRed, 10); }, {20, 20}},
        {"rating keeps its width", [](TExtStringGrid& g) { g.AddRating(c, r, 5, clRed, clGray); }, {90, 16}},
        {"button beside text",
         [](TExtStringGrid& g) { g.AddButton(c, r, 40, 18, "b", haLeft, vaTop); },
         {40, 0}},
        {"button under text",
         [](TExtStringGrid& g) { g.AddButton(c, r, 40, 18, "b", haLeft, vaUnderText); },
         {0, 18}},
        {"centred button",
         [](TExtStringGrid& g) { g.AddButton(c, r, 40, 18, "b", haCenter, vaTop); },
         {0, 0}},
        {"full height",
         [](TExtStringGrid& g) { g.AddShape(c, r, csCircle, clRed, clRed, haLeft, vaFull); },
         {0, 30}},
        {"full width",
         [](TExtStringGrid& g) { g.AddShape(c, r, csCircle, clRed, clRed, haFull, vaTop); },
         {80, 0}},
    };
    for (const SizeCase& k : cases) {
        // Every case starts from an empty graphic and the same cell text.
        grid->RemoveCellGraphic(c, r);
        grid->SetCells(c, r, "text");
        k.Set(*grid);
        const TPoint size = grid->GetCellGraphicSize(c, r);
        EXPECT_EQ(size.X, k.Screen.X) << k.What;
        EXPECT_EQ(size.Y, k.Screen.Y) << k.What;
    }
}

TEST_F(ExtGridCellGraphicSizeTest, ARadioGroupGivesEachCaptionALine)
{
    TStringList captions;
    captions.Add("one");
    captions.Add("two");
    captions.Add("three");
    grid->AddRadio(1, 1, 0, 0, &captions);
    const int textHeight = grid->Canvas()->TextHeight("gh");
    // The stacked group is as wide as its widest caption plus 12.
    const int widest = grid->Canvas()->TextWidth("three") + 12;
    const TPoint screen = grid->GetCellGraphicSize(1, 1);
    EXPECT_EQ(screen.X, widest);
    // On screen each caption line is at least 16 high. The printed size below uses the bare text
    // height.
    EXPECT_EQ(screen.Y, 3 * std::max(16, textHeight));
    const TPoint printed = grid->GetCellTextGraphicSize(1, 1, 100, 100, 1.0);
    EXPECT_EQ(printed.Y, 3 * textHeight);

    // With 1 in this position, the captions sit side by side, each taking its width plus 12, in
    // one line of height.
    grid->AddRadio(2, 1, 1, 0, &captions);
    int sideBySide = 0;
    for (const char* caption : {"one", "two", "three"})
        sideBySide += grid->Canvas()->TextWidth(caption) + 12;
    EXPECT_EQ(grid->GetCellGraphicSize(2, 1).X, sideBySide);
    EXPECT_EQ(grid->GetCellGraphicSize(2, 1).Y, textHeight);
}

TEST_F(ExtGridCellGraphicSizeTest, PrintedSizesFollowThePage)
{
    grid->SetColWidths(1, 70);
    grid->SetRowHeights(1, 24);
    grid->AddProgress(1, 1, clRed, clWhite);
    // Printed with no page room, a progress bar takes the whole 70 x 24 cell.
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 0, 0, 1.0).X, 70);
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 0, 0, 1.0).Y, 24);
    grid->AddShape(1, 1, csCircle, clRed, clRed, haLeft, vaTop);
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 0, 0, 1.0).X, 20);
    // A full-width button still prints at its own 40, not the column's 70.
    grid->AddButton(1, 1, 40, 18, "b", haFull, vaTop);
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 0, 0, 1.0).X, 40);

    TBitmap bitmap(100, 50);
    TPicture* picture = grid->CreatePicture(1, 1, false, Stretch, 0, haLeft, vaTop);
    picture->SetGraphic(&bitmap);
    // The 100 x 50 picture stretched into 200 x 100 and divided by scale 2.0 gives 100 x 50.
    const TPoint halved = grid->GetCellTextGraphicSize(1, 1, 200, 100, 2.0);
    EXPECT_EQ(halved.X, 100);
    EXPECT_EQ(halved.Y, 50);
    const TPoint unscaled = grid->GetCellTextGraphicSize(1, 1, 200, 100, 0.0);
    EXPECT_EQ(unscaled.X, 200); // a zero scale divides nothing
}

} // namespace
