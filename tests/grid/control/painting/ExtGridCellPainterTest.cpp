/*
 * Paints a 4x5 grid, without border or selection, into a bitmap and checks the painter's stages
 * one at a time: the fixed-cell edge lines of each look, the font size under zoom, NoDefaultDraw
 * handing cell text to OnDrawCell, the highlight of a selected cell when no selection colour is
 * set, and the sort index numbers in headers. CellInside collects a cell's inner pixels, so two
 * cells are compared as whole colour lists rather than single pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../GridOnForm.h"
#include "../PaintedCells.h"
#include "grid/foundation/painting/ColorUtils.h"
#include "grid/foundation/settings/SortSettings.h"

// The cell painter's sequence: the fixed-cell looks, the owner-draw events and what the
// grid's switches leave out.

namespace {

class ExtGridCellPainterTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(5);
        grid->SetBorderStyle(bsNone);
        // No cell takes the selection colour unless a test selects one.
        grid->SetSelection(TGridRect{-1, -1, -1, -1});
        bitmap.SetSize(grid->Width(), grid->Height());
    }
    void PaintGrid() { grid->PaintTo(bitmap.Canvas(), 0, 0); }
    TColor Pixel(int X, int Y) { return bitmap.Canvas()->Pixels(X, Y); }
    std::vector<TColor> Inside(int ACol, int ARow) { return CellInside(bitmap, *grid, ACol, ARow); }
    TBitmap bitmap;
};

TEST_F(ExtGridCellPainterTest, FixedCellLookFollowsTheLook)
{
    const TColor face = ColorToRGB(clBtnFace);
    // For each look and flat switch, the colour of a header's bottom pixel line and of its top
    // pixel line; the standard look is the one case that keeps the button face at the top.
    const struct {
        TGridLook look;
        bool flat;
        TColor bottomLine, topInside;
    } cases[] = {
        {glXP, false, HalveColor(clBtnFace), clWhite},
        {glXP, true, clGray, clWhite},
        {glStandard, false, clGray, face},
        {glClassic, false, clBlack, clWhite},
    };
    for (const auto& c : cases) {
        grid->SetLook(c.look);
        grid->SetFlat(c.flat);
        PaintGrid();
        const TRect r = grid->CellRect(2, 0);
        // Probing the middle of the header keeps both vertical edge lines out.
        const int x = (r.Left + r.Right) / 2;
        EXPECT_EQ(Pixel(x, r.Bottom - 1), ColorToRGB(c.bottomLine)) << c.look << " flat " << c.flat;
        EXPECT_EQ(Pixel(x, r.Top), ColorToRGB(c.topInside)) << c.look << " flat " << c.flat;
    }
}

TEST_F(ExtGridCellPainterTest, ZoomFactorChangesTheFontSizeByPoints)
{
    grid->Font()->SetSize(8);
    int drawnSize = 0;
    grid->OnCustomCellDraw = [&drawnSize](TObject*, TCanvas* Canvas, int ACol, int ARow, TGridDrawState,
                                          const TRect&, bool) {
        // Only cell (2, 2) records its font size, taken from the canvas as the cell is drawn.
        if (ACol == 2 && ARow == 2) drawnSize = Canvas->Font()->Size();
    };
    // ZoomFactor adds points to the 8-point font: 0 gives 8, 2 gives 10, -2 gives 6.
    for (const auto& [zoom, size] : {std::pair{0, 8}, {2, 10}, {-2, 6}}) {
        grid->ZoomFactor = zoom;
        PaintGrid();
        EXPECT_EQ(drawnSize, size) << zoom;
    }
}

TEST_F(ExtGridCellPainterTest, NoDefaultDrawLeavesTheTextToTheEventsOnly)
{
    grid->SetCells(1, 2, "text");
    PaintGrid();
    const std::vector<TColor> empty = Inside(1, 3);
    const std::vector<TColor> withText = Inside(1, 2);
    // The text must change the cell's pixels, or the later comparisons would prove nothing.
    ASSERT_NE(withText, empty);
    grid->NoDefaultDraw = true;
    PaintGrid();
    // NoDefaultDraw alone, with OnDrawCell unset, still draws the text.
    EXPECT_EQ(Inside(1, 2), withText) << "no effect without a drawing event";
    std::vector<TPoint> drawn;
    grid->OnDrawCell = [&drawn](TObject*, int ACol, int ARow, const TRect&, TGridDrawState) {
        drawn.push_back({ACol, ARow});
    };
    PaintGrid();
    // Once a handler is set, the text cell looks like the empty one, and the handler is called.
    EXPECT_EQ(Inside(1, 2), empty);
    EXPECT_FALSE(drawn.empty());
}

TEST_F(ExtGridCellPainterTest, SelectedUnfocusedCellWithoutSelectionColourTakesTheHighlight)
{
    // clNone means no selection colour of its own, so a selected cell that is not focused falls
    // back to clHighlight.
    grid->SetSelectionColor(clNone);
    TColor brush = clNone;
    grid->OnCustomCellBkgDraw = [&brush](TObject*, TCanvas* Canvas, int ACol, int ARow, TGridDrawState S,
                                         const TRect&, bool) {
        // The brush is read at the background event of cell (1, 2), and only when it is not the
        // focused cell.
        if (ACol == 1 && ARow == 2 && !S.Contains(gdFocused)) brush = Canvas->Brush()->Color();
    };
    // Columns 1..2 and rows 2..3 are selected, so cell (1, 2) is inside.
    grid->SetSelection(TGridRect{1, 2, 2, 3});
    PaintGrid();
    EXPECT_EQ(brush, clHighlight);
}

TEST_F(ExtGridCellPainterTest, IndexedSortHeadersShowTheirPosition)
{
    for (int c = 1; c < 4; ++c)
        grid->SetCells(c, 0, "H");
    grid->SortSettings()->Column = 1;
    grid->SortSettings()->SetShow(true);
    grid->SortSettings()->IndexShow = true;
    // Columns 1 and 2 get sort positions 1 and 2; column 3 has none and serves as the plain
    // header.
    grid->SortIndexes.AddIndex(1, true);
    grid->SortIndexes.AddIndex(2, true);
    PaintGrid();
    const std::vector<TColor> first = Inside(1, 0), second = Inside(2, 0), unsorted = Inside(3, 0);
    EXPECT_NE(first, unsorted);
    EXPECT_NE(second, unsorted);
    EXPECT_NE(first, second) << "the numbers 1 and 2";
}

} // namespace
