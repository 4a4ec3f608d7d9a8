/*
 * Paints a 3x4 grid with no border into a bitmap of the grid's size and probes single pixels to
 * see where the background gradient or picture lands: in the empty area past the cells, under
 * normal cells without a brush colour of their own, or tiled from the first normal cell. SetUp
 * sets the sizes before sizing the bitmap, and each test configures the background before calling
 * PaintGrid.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "Brightness.h"
#include "grid/control/settings/BackGround.h"

// The grid's background picture and gradient behind the cells and in the empty area.

namespace {

class ExtGridBackgroundTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(4);
        // Without a border no frame covers the edge pixels, so CellRect positions can be probed as
        // they are.
        grid->SetBorderStyle(bsNone);
        bitmap.SetSize(grid->Width(), grid->Height());
    }
    void PaintGrid() { grid->PaintTo(bitmap.Canvas(), 0, 0); }
    TColor Pixel(int X, int Y) { return bitmap.Canvas()->Pixels(X, Y); }
    TBitmap bitmap;
};

TEST_F(ExtGridBackgroundTest, VerticalGradientFillsOnlyTheAreaBesideAndBelowTheCells)
{
    grid->BackGround()->SetColor(clWhite);
    grid->BackGround()->SetColorTo(clBlack);
    grid->BackGround()->SetDisplay(bdGradientVert);
    // bcFixed leaves normal cells in the grid colour, which the last check of this test reads.
    grid->BackGround()->SetCells(bcFixed);
    PaintGrid();
    const TRect last = grid->CellRect(2, 3);
    // The probes need at least 10 pixels of empty area right of and below the last cell.
    ASSERT_LT(last.Right + 10, grid->ClientWidth());
    ASSERT_LT(last.Bottom + 10, grid->ClientHeight());
    const int x = last.Right + 5;
    EXPECT_GT(Brightness(Pixel(x, 5)), Brightness(Pixel(x, grid->ClientHeight() - 5))) << "darker downwards";
    // Near the top each colour part averages above 200 (close to white), near the bottom below 50
    // (close to black).
    EXPECT_GT(Brightness(Pixel(x, 5)), 3 * 200);
    EXPECT_LT(Brightness(Pixel(x, grid->ClientHeight() - 5)), 3 * 50);
    // The gradient is vertical, so one pixel row below the cells has the same colour at its left
    // edge and beside the cells.
    EXPECT_EQ(Pixel(x, last.Bottom + 5), Pixel(5, last.Bottom + 5)) << "the same band below the cells";
    const TRect body = grid->CellRect(1, 2);
    EXPECT_EQ(Pixel(body.Right - 4, body.Bottom - 4), ColorToRGB(grid->Color()))
        << "normal cells are left alone";
}

TEST_F(ExtGridBackgroundTest, PlacedPictureShowsThroughCellsWithoutTheirOwnColour)
{
    TBitmap picture;
    picture.SetSize(300, 200);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(Rect(0, 0, 300, 200));
    grid->BackGround()->SetBitmap(picture);
    grid->BackGround()->SetDisplay(bdFixed);
    grid->BackGround()->SetCells(bcNormal);
    // Cell (2, 2) gets its own brush colour, which must hide the picture there.
    grid->GetCellProperties(2, 2)->SetBrushColor(clLime);
    PaintGrid();
    const TRect plain = grid->CellRect(1, 2), own = grid->CellRect(2, 2), header = grid->CellRect(1, 0);
    EXPECT_EQ(Pixel(plain.Right - 4, plain.Bottom - 4), clRed);
    EXPECT_EQ(Pixel(own.Right - 4, own.Bottom - 4), clLime);
    // The header is probed 5 pixels up from its bottom, off its bottom line.
    EXPECT_NE(Pixel(header.Right - 4, header.Bottom - 5), clRed) << "fixed cells keep their look";
    // bdFixed draws the 300x200 picture once from the top left, so (310, 210) lies beyond it.
    EXPECT_NE(Pixel(310, 210), clRed) << "nothing beyond the picture";
}

TEST_F(ExtGridBackgroundTest, TiledPictureRepeatsFromTheFirstNormalCell)
{
    TBitmap picture;
    picture.SetSize(10, 10);
    picture.Canvas()->Brush()->SetColor(clBlue);
    picture.Canvas()->FillRect(Rect(0, 0, 10, 10));
    // One yellow pixel marks each tile's top-left corner, so every repeat is found 10 pixels from
    // the last.
    picture.Canvas()->SetPixels(0, 0, clYellow);
    grid->BackGround()->SetBitmap(picture);
    grid->BackGround()->SetDisplay(bdTile);
    grid->BackGround()->SetCells(bcNormal);
    // With no selection, no selection colour covers the tiles.
    grid->SetSelection(TGridRect{-1, -1, -1, -1});
    PaintGrid();
    const TRect body = grid->CellRect(1, 2);
    // Tiling starts at the corner after fixed column 0 and fixed row 0.
    const TPoint origin{grid->ColWidths(0), grid->RowHeights(0)};
    int probes = 0;
    for (int y = origin.Y; y + 1 < body.Bottom - 1; y += 10)
        for (int x = origin.X; x + 1 < body.Right - 1; x += 10) {
            // Probes on a cell's left or top line are skipped, since the grid lines are drawn over
            // the tile there.
            if (x <= body.Left || y <= body.Top) continue;
            EXPECT_EQ(Pixel(x, y), clYellow) << x << "," << y;
            EXPECT_EQ(Pixel(x + 1, y + 1), clBlue) << x << "," << y;
            ++probes;
        }
    // More than three tile corners must have been checked for the test to count.
    EXPECT_GT(probes, 3);
}

} // namespace
