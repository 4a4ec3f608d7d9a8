/*
 * Tests the grid's image cells against a fixture list of three 10 x 8 images: single-index cells,
 * data images whose cell number picks the image, and multi-image cells that hold their own index
 * list. SetUp attaches the list before every test, so a test that needs no list detaches it first.
 * Sizes are checked as points. Paint renders cell (1, 1) onto a white bitmap, and At samples a
 * pixel, so a pixel's colour shows which image landed there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../ColourImageList.h"
#include "../../GridOnForm.h"
#include "grid/foundation/model/IntList.h"

namespace {

// A grid with an image list of three 10 x 8 images, red, green and blue.
class ExtGridCellImagesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        images = NewColourImageList(&form);
        // Attached for every test; the first test detaches it again to check the no-list case.
        grid->SetGridImages(images);
    }
    // Paints the graphic of cell (1, 1) onto a white 100 x 40 bitmap standing for the cell.
    void Paint()
    {
        // Clearing to white first means a pixel still white after painting had nothing drawn on
        // it.
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect({0, 0, 100, 40});
        TCellPaintContext context;
        context.Grid = grid;
        context.Canvas = bitmap.Canvas();
        context.RealCol = context.DisplCol = context.Row = 1;
        context.CellRect = {0, 0, 100, 40};
        context.VAlign = grid->VAlignment;
        TCellGraphic* graphic = grid->GetCellGraphicInfo(1, 1, context);
        // vaTop puts the images at the top-left of the cell, which is why pixel (3, 3) falls
        // inside the first 10 x 8 image.
        grid->DrawCellGraphic(context, context.CellRect, graphic, vaTop);
    }
    TColor At(int X, int Y) { return bitmap.Canvas()->Pixels(X, Y); }

    TCustomImageList* images = nullptr;
    TBitmap bitmap{100, 40};
};

} // namespace

TEST_F(ExtGridCellImagesTest, WithoutAnImageListNoImageCellIsAdded)
{
    // With no list, each Add call below must be ignored, leaving the cell empty and its text
    // untouched.
    grid->SetGridImages(nullptr);
    grid->SetCells(1, 1, "");
    grid->AddImageIdx(1, 1, 2, haLeft, vaTop);
    grid->AddDataImage(1, 1, 3, haLeft, vaTop);
    grid->AddMultiImage(1, 1, 0, haLeft, vaTop);
    EXPECT_EQ(grid->GetCellType(1, 1), ctEmpty);
    EXPECT_EQ(grid->Cells(1, 1), "");
}

TEST_F(ExtGridCellImagesTest, AnImageCellKeepsItsIndexAndLosesItWithoutTheList)
{
    grid->AddImageIdx(1, 1, 2, haLeft, vaTop);
    int idx = -1;
    ASSERT_TRUE(grid->GetImageIdx(1, 1, idx));
    EXPECT_EQ(idx, 2);
    grid->SetImageIdx(1, 1, 1);
    ASSERT_TRUE(grid->GetImageIdx(1, 1, idx));
    EXPECT_EQ(idx, 1);
    // The sort value follows the current index, 1 after SetImageIdx, not the first-added 2.
    EXPECT_EQ(grid->GetImageSortValue(1, 1), 1);
    EXPECT_FALSE(grid->GetImageIdx(2, 1, idx));

    // Freeing the list leaves no dangling list behind; the cell can still be cleared.
    delete images;
    // Deleting the list must clear the grid's pointer, so later calls see no list rather than a
    // freed one.
    EXPECT_EQ(grid->GridImages(), nullptr);
    EXPECT_FALSE(grid->GetImageIdx(1, 1, idx));
    EXPECT_TRUE(grid->RemoveImageIdx(1, 1));
    EXPECT_EQ(grid->GetCellType(1, 1), ctEmpty);
}

TEST_F(ExtGridCellImagesTest, ADataImageStartsAnEmptyCellAtItsIndexAndLeavesATextAlone)
{
    grid->SetCells(1, 1, "");
    grid->AddDataImage(1, 1, 3, haLeft, vaTop);
    // An empty cell is given the index as its text, because a data image draws the image whose
    // index is the cell's number.
    EXPECT_EQ(grid->Cells(1, 1), "3");
    EXPECT_TRUE(grid->HasDataImage(1, 1));
    EXPECT_TRUE(grid->IsDataGraphicCell(1, 1));

    grid->SetCells(2, 1, "7");
    grid->AddDataImage(2, 1, 3, haLeft, vaTop);
    // The existing text "7" is kept, so the cell's own number, not the passed 3, chooses the
    // image.
    EXPECT_EQ(grid->Cells(2, 1), "7");

    grid->RemoveDataImage(1, 1);
    EXPECT_FALSE(grid->HasDataImage(1, 1));
    EXPECT_EQ(grid->Cells(1, 1), "");
    // The text goes even where no data image was.
    grid->SetCells(3, 1, "x");
    grid->RemoveDataImage(3, 1);
    EXPECT_EQ(grid->Cells(3, 1), "");
}

TEST_F(ExtGridCellImagesTest, AMultiImageCellOwnsItsListOfIndexes)
{
    grid->AddMultiImage(1, 1, 0, haLeft, vaTop);
    // The returned list belongs to the cell; indexes are added through it directly.
    TIntList* list = grid->GetCellImages(1, 1);
    ASSERT_NE(list, nullptr);
    list->Add(0);
    list->Add(2);
    EXPECT_EQ(grid->GetCellImages(2, 1), nullptr);
    EXPECT_TRUE(grid->RemoveMultiImage(1, 1));
    EXPECT_EQ(grid->GetCellImages(1, 1), nullptr);
}

TEST_F(ExtGridCellImagesTest, ImageCellsMeasureByTheListsImageSize)
{
    struct SizeCase {
        const char* What;
        std::string Text;
        TCellHAlign HAlign;
        TCellVAlign VAlign;
        TPoint Screen;
    };
    // With text present, only the space the image adds beside the text counts: 0 x 0 when placed
    // left, 10 wide before the text, 8 high under it; without text the full 10 x 8.
    const std::vector<SizeCase> cases = {
        {"no text", "", haLeft, vaTop, {10, 8}},
        {"text, placed left", "abc", haLeft, vaTop, {0, 0}},
        {"text, before it", "abc", haBeforeText, vaTop, {10, 0}},
        {"text, under it", "abc", haLeft, vaUnderText, {0, 8}},
    };
    for (const SizeCase& c : cases) {
        grid->SetCells(1, 1, c.Text);
        grid->AddImageIdx(1, 1, 0, c.HAlign, c.VAlign);
        EXPECT_EQ(grid->GetCellGraphicSize(1, 1), c.Screen) << c.What;
    }
    // On paper the image keeps its height.
    grid->SetCells(1, 1, "abc");
    grid->AddImageIdx(1, 1, 0, haLeft, vaTop);
    // On paper the same left-placed image reports 0 x 8, where the screen gives 0 x 0.
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 100, 40, 1), (TPoint{0, 8}));
    grid->AddDataImage(1, 1, 0, haLeft, vaTop);
    EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 100, 40, 1), (TPoint{10, 8}));

    for (int dir : {0, 1}) {
        grid->AddMultiImage(1, 1, dir, haLeft, vaTop);
        for (int i = 0; i < 3; ++i)
            grid->GetCellImages(1, 1)->Add(i);
        // Direction 0 lays the three images side by side, 3 x 10 = 30 wide and 8 high; direction 1
        // stacks them, 10 wide and 3 x 8 = 24 high.
        const TPoint expected = dir == 0 ? TPoint{30, 8} : TPoint{10, 24};
        EXPECT_EQ(grid->GetCellGraphicSize(1, 1), expected) << dir;
        EXPECT_EQ(grid->GetCellTextGraphicSize(1, 1, 100, 40, 1), expected) << dir;
    }
}

TEST_F(ExtGridCellImagesTest, ImagesAreDrawnFromTheList)
{
    grid->AddImageIdx(1, 1, 2, haLeft, vaTop);
    Paint();
    EXPECT_EQ(At(3, 3), ColorToRGB(clBlue));

    // A data image shows the image of the cell's number, and none for a text that is none.
    grid->SetCells(1, 1, "1");
    // The cell text "1" selects the green image, whatever index is passed.
    grid->AddDataImage(1, 1, 0, haLeft, vaTop);
    Paint();
    EXPECT_EQ(At(3, 3), ColorToRGB(clLime));
    // "many" is not a number, so no image is drawn and the pixel stays white.
    grid->SetCells(1, 1, "many");
    Paint();
    EXPECT_EQ(At(3, 3), ColorToRGB(clWhite));

    grid->AddMultiImage(1, 1, 0, haLeft, vaTop);
    grid->GetCellImages(1, 1)->Add(2);
    grid->GetCellImages(1, 1)->Add(0);
    Paint();
    // Images go left to right in list order, 10 pixels each: index 2 (blue) at x 3, index 0 (red)
    // at x 13, and x 23 lies past both.
    EXPECT_EQ(At(3, 3), ColorToRGB(clBlue));
    EXPECT_EQ(At(13, 3), ColorToRGB(clRed));
    EXPECT_EQ(At(23, 3), ColorToRGB(clWhite));
}
