#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "../../GridOnForm.h"
#include "grid/control/dragging/NoActiveForm.h"
#include "platform/ui/LayeredWindow.h"

// The picture that follows the pointer while cells are dragged is the dragged cells as the
// screen shows them, with their grid lines, and the grid makes it from those cells alone:
// its cost is what it shows, however large the grid.

namespace {

class DragPictureTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(10, 10, 420, 220);
        grid->SetColCount(9);
        grid->SetRowCount(50);
        FillCoordinates();
        grid->SetColors(2, 3, clRed);
        grid->SetColors(6, 2, clYellow);
        grid->SetSelection({2, 2, 3, 4});
        grid->OnGetCellColor = [this](TObject*, int ARow, int ACol, TGridDrawState, TBrush*, TFont*) {
            painted.insert({ACol, ARow});
        };
        Application->ProcessMessages();
    }
    // The grid as the screen shows it, from its outer corner.
    std::unique_ptr<TBitmap> Shot()
    {
        auto shot = std::make_unique<TBitmap>(grid->Width(), grid->Height());
        grid->PaintTo(shot->Canvas(), 0, 0);
        return shot;
    }
    // Every pixel of the picture the window shows for the cells Cells equals the shot's pixel
    // at the same place of the screen, where the grid reaches.
    void ExpectPictureOfCellsIsTheShot(const TGridRect& Cells, TBitmap& Shot)
    {
        const std::unique_ptr<TNoActiveForm> image = grid->SelectionToForm(Cells);
        const TRect first = grid->CellRect(Cells.Left, Cells.Top);
        const TPoint cellOnScreen = grid->ClientToScreen({first.Left, first.Top});
        image->ShowAt(cellOnScreen);
        TBitmap shown;
        ASSERT_TRUE(LayeredWindowPicture(image.get(), shown));
        const TPoint gridOnScreen = form.ClientToScreen({grid->Left(), grid->Top()});
        const int dx = cellOnScreen.X - gridOnScreen.X, dy = cellOnScreen.Y - gridOnScreen.Y;
        int compared = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                if (x + dx >= Shot.Width() || y + dy >= Shot.Height()) continue;
                ++compared;
                ASSERT_EQ(ColorToRGB(shown.Canvas()->Pixels(x, y)), ColorToRGB(Shot.Canvas()->Pixels(x + dx, y + dy)))
                    << "pixel " << x << "," << y << " of the picture";
            }
        EXPECT_GT(compared, 100);
    }
    std::set<std::pair<int, int>> painted;
};

TEST_F(DragPictureTest, ThePictureIsTheDraggedCellsAsTheScreenShowsThem)
{
    const std::unique_ptr<TBitmap> shot = Shot();
    const TGridRect cases[] = {
        {2, 2, 3, 4}, // the selection, one cell red
        {4, 1, 7, 3}, // a yellow cell, reaching the last column in sight
        {1, 5, 8, 7}, // past the right edge of the grid
    };
    for (const TGridRect& cells : cases) {
        SCOPED_TRACE(std::to_string(cells.Left) + "," + std::to_string(cells.Top));
        ExpectPictureOfCellsIsTheShot(cells, *shot);
    }
}

// A screen that is up to date is taken as it is; where it is out of date, the dragged cells
// alone are painted, never the rest of the grid.
TEST_F(DragPictureTest, MakingThePicturePaintsNoCellButTheDraggedOnes)
{
    const TGridRect cells{2, 2, 3, 4};
    painted.clear();
    grid->SelectionToForm(cells);
    EXPECT_TRUE(painted.empty()) << "a screen up to date needs no painting";

    const std::unique_ptr<TBitmap> shot = Shot();
    grid->Invalidate();
    painted.clear();
    ExpectPictureOfCellsIsTheShot(cells, *shot);
    EXPECT_FALSE(painted.empty()) << "the cells out of date were painted";
    for (const auto& [col, row] : painted) {
        EXPECT_TRUE(col >= cells.Left && col <= cells.Right + 1 && row >= cells.Top && row <= cells.Bottom + 1)
            << "cell " << col << "," << row << " is no dragged cell";
    }
}

} // namespace
