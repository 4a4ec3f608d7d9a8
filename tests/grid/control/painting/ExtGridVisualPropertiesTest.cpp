/*
 * Tests GetVisualProperties, GetCellAlignmentEx and the colour mixers on a grid of six columns and
 * eight rows with no range selection. Resolve calls GetVisualProperties on a fresh canvas and
 * returns the brush colour, gradient end, font colour, boldness, draw state and horizontal
 * alignment it wrote. Each test changes one setting, such as the look, bands, fixed rows and
 * columns, events, selection modes or the enabled state, and compares the results. Table tests
 * undo their settings after each case because the grid is shared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../../GridOnForm.h"
#include "grid/control/painting/CellLook.h"
#include "grid/foundation/model/Bands.h"
#include "grid/foundation/model/MouseActions.h"

// Which colour, gradient, font and state a cell resolves to, for the rules that compete
// for it.

namespace {

struct TResolved {
    TColor Brush = clNone;
    TColor ColorTo = clNone;
    TColor FontColor = clNone;
    bool Bold = false;
    // Goes in as the draw state the base painter passed and comes back as GetVisualProperties left
    // it, with gdFixed or gdSelected added or removed.
    TGridDrawState State;
    TAlignment HAlign = taLeftJustify;
};

class ExtGridVisualPropertiesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(6);
        grid->SetRowCount(8);
        // A selection of -1 on every side selects no cell, so selection colours appear only where
        // a test sets them.
        grid->SetSelection(TGridRect{-1, -1, -1, -1});
    }
    // The brush and font of a 4 by 4 bitmap's canvas receive the result. Select false resolves the
    // way the cell painter does, as the end of the range selection test shows. Mirror colours,
    // vertical alignment, word wrap and direction are written but not returned.
    TResolved Resolve(int ACol, int ARow, TGridDrawState State = {}, bool Select = true)
    {
        TBitmap bitmap(4, 4);
        TCanvas& canvas = *bitmap.Canvas();
        TResolved r;
        r.State = State;
        TColor mirror = clNone, mirrorTo = clNone;
        TVAlignment vAlign = vtaTop;
        bool wordWrap = false;
        TCellGradientDirection direction = GradientVertical;
        grid->GetVisualProperties(ACol, ARow, r.State, false, Select, true, canvas.Brush(), r.ColorTo, mirror,
                                  mirrorTo, canvas.Font(), r.HAlign, vAlign, wordWrap, direction);
        r.Brush = canvas.Brush()->Color();
        r.FontColor = canvas.Font()->Color();
        r.Bold = canvas.Font()->Style().Contains(fsBold);
        return r;
    }
};

TEST_F(ExtGridVisualPropertiesTest, ColourPrecedence)
{
    const TColor own = 0x123456, primary = 0x00DDEEFF, secondary = 0x00FFEEDD;
    const struct {
        const char* what;
        std::function<void(TExtStringGrid&)> setUp;
        int col, row;
        TColor brush, colorTo;
        bool fixed;
    } cases[] = {
        {"plain body cell", [](TExtStringGrid&) {}, 2, 3, clWindow, clNone, false},
        {"header takes the look's fixed gradient", [](TExtStringGrid&) {}, 2, 0, clWhite, clNone, true},
        {"classic header takes the fixed colour", [](TExtStringGrid& g) { g.SetLook(glClassic); }, 2, 0,
         clBtnFace, clNone, true},
        {"own colour beats the fixed row",
         [](TExtStringGrid& g) { g.GetCellProperties(2, 0)->SetBrushColor(own); }, 2, 0, own, clNone,
         false},
        {"own colour beats the footer row",
         [](TExtStringGrid& g) {
             g.FixedFooters = 1;
             g.GetCellProperties(2, 7)->SetBrushColor(own);
         },
         2, 7, own, clNone, false},
        {"footer row takes the fixed colour without the fixed look",
         [](TExtStringGrid& g) { g.FixedFooters = 1; }, 2, 7, clBtnFace, clNone, false},
        {"first band row", [](TExtStringGrid&) {}, 2, 1, primary, clNone, false},
        {"second band row", [](TExtStringGrid&) {}, 2, 2, secondary, clNone, false},
        {"third band row", [](TExtStringGrid&) {}, 2, 3, primary, clNone, false},
        {"fixed right column is never banded", [](TExtStringGrid& g) { g.FixedRightCols = 1; }, 5, 1,
         clBtnFace, clNone, false},
        {"colour event has the last word",
         [](TExtStringGrid& g) {
             g.OnGetCellColor = [](TObject*, int, int, TGridDrawState, TBrush* B, TFont*) {
                 B->SetColor(clRed);
             };
         },
         2, 3, clRed, clNone, false},
        {"gradient event sets brush and gradient",
         [](TExtStringGrid& g) {
             g.OnGetCellGradient = [](TObject*, int, int, TColor& C, TColor& To, TColor&, TColor&,
                                      TCellGradientDirection&) {
                 C = clAqua;
                 To = clNavy;
             };
         },
         2, 3, clAqua, clNavy, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->Bands()->SetPrimaryColor(primary);
        grid->Bands()->SetSecondaryColor(secondary);
        grid->Bands()->SetPrimaryLength(1);
        grid->Bands()->SetSecondaryLength(1);
        // Bands are switched on only when the case name contains "band", which includes the fixed
        // right column case: there column 5 still takes the button face. With both lengths 1, rows
        // 1 and 3 take the primary colour and row 2 the secondary; row 3 in the plain case, with
        // bands off, stays clWindow.
        grid->Bands()->SetActive(std::string(c.what).find("band") != std::string::npos);
        c.setUp(*grid);
        const TResolved r = Resolve(c.col, c.row);
        EXPECT_EQ(ColorToRGB(r.Brush), ColorToRGB(c.brush));
        // A fixed cell's gradient end is checked only when the case names one; the header cases
        // are not checked, since the look's fixed gradient runs on to the button face.
        if (c.colorTo != clNone || !c.fixed) {
            EXPECT_EQ(r.ColorTo, c.colorTo);
        }
        EXPECT_EQ(r.State.Contains(gdFixed), c.fixed);
        // Only row 0 is a fixed header here; the footer and fixed right column cases resolve
        // without gdFixed, so their font is not bold.
        EXPECT_EQ(r.Bold, c.row == 0) << "the fixed font in the fixed area only";
        // Back to the defaults for the next case.
        grid->SetLook(glXP);
        grid->FixedFooters = 0;
        grid->FixedRightCols = 0;
        grid->OnGetCellColor = nullptr;
        grid->OnGetCellGradient = nullptr;
        for (int r = 0; r < grid->RowCount(); ++r)
            grid->SetCellProperties(2, r, nullptr);
    }
}

// The bands and the fixed right column are places on the screen: with a column hidden before
// them, the last shown column is the fixed one and every shown column before it is banded.
TEST_F(ExtGridVisualPropertiesTest, BandsAndTheFixedRightColumnCountShownColumns)
{
    const TColor primary = 0x00DDEEFF;
    grid->Bands()->SetPrimaryColor(primary);
    // Both band colours are the same, so a banded column shows the primary colour wherever it
    // falls in the band order.
    grid->Bands()->SetSecondaryColor(primary);
    grid->Bands()->SetActive(true);
    grid->FixedRightCols = 1;
    // Each hidden column is shown again at the end of its pass, so only one column is hidden at a
    // time.
    for (const int hidden : {1, 2, 4}) {
        SCOPED_TRACE(hidden);
        grid->HideColumn(hidden);
        for (int col = 1; col < grid->ColCount(); ++col) {
            SCOPED_TRACE(col);
            // The test treats index ColCount() - 1 as the last shown column, the fixed right one;
            // every other index from 1 on expects the band colour.
            const bool fixedRight = col == grid->ColCount() - 1;
            EXPECT_EQ(ColorToRGB(Resolve(col, 1, {}, false).Brush),
                      ColorToRGB(fixedRight ? clBtnFace : primary));
        }
        grid->UnHideColumnsAll();
    }
}

TEST_F(ExtGridVisualPropertiesTest, FixedGradientRunsToTheButtonFaceOnModernLooks)
{
    const TResolved r = Resolve(2, 0);
    EXPECT_EQ(r.Brush, clWhite);
    EXPECT_EQ(ColorToRGB(r.ColorTo), ColorToRGB(clBtnFace));
    EXPECT_TRUE(r.Bold);
}

TEST_F(ExtGridVisualPropertiesTest, RangeSelectionColoursAndTheMixer)
{
    grid->Bands()->SetPrimaryColor(clWhite);
    grid->Bands()->SetSecondaryColor(clBlack);
    grid->Bands()->SetActive(true);
    grid->SetSelection(TGridRect{1, 1, 3, 2});
    // The mixer blends the selection colour half and half with the black secondary band.
    const TColor mixed = MixColors(grid->SelectionColor, clBlack, 50);
    const struct {
        const char* what;
        bool mixer;
        int col, row;
        TColor brush;
        bool selected;
    } cases[] = {
        {"on the grid colour: pure selection colour", true, 2, 1, grid->SelectionColor, true},
        {"on a band colour with the mixer: half and half", true, 2, 2, mixed, true},
        {"on a band colour without the mixer", false, 2, 2, grid->SelectionColor, true},
        {"outside the selection", true, 4, 2, clBlack, false},
    };
    // The mix is computed first; then the primary band becomes the grid colour, so row 1 lies on
    // the grid colour and row 2 on black.
    grid->Bands()->SetPrimaryColor(grid->Color());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetSelectionColorMixer(c.mixer);
        const TResolved r = Resolve(c.col, c.row);
        EXPECT_EQ(ColorToRGB(r.Brush), ColorToRGB(c.brush));
        EXPECT_EQ(r.State.Contains(gdSelected), c.selected);
        if (c.selected) {
            EXPECT_EQ(r.FontColor, grid->SelectionTextColor);
        }
    }
    // The cell painter resolves without the selection modes.
    EXPECT_EQ(ColorToRGB(Resolve(2, 1, {}, false).Brush), ColorToRGB(grid->Color()));
}

TEST_F(ExtGridVisualPropertiesTest, DisjunctRowsColourOnlyFlaggedRows)
{
    // In disjunct row mode the range over rows 1 to 3 colours nothing; only rows flagged with
    // SetRowSelect do.
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetSelection(TGridRect{1, 1, 4, 3});
    grid->SetRowSelect(5, true);
    const TResolved flagged = Resolve(2, 5);
    EXPECT_EQ(flagged.Brush, grid->SelectionColor);
    EXPECT_TRUE(flagged.State == TGridDrawState{gdSelected});
    // A gdSelected passed in for a cell inside the range is taken away again.
    const TResolved inRange = Resolve(2, 2, {gdSelected});
    EXPECT_FALSE(inRange.State.Contains(gdSelected));
    EXPECT_NE(inRange.Brush, grid->SelectionColor);
}

// Only listed cells look selected; the current cell, even inside the selection, looks as
// it would without one unless it is listed.
TEST_F(ExtGridVisualPropertiesTest, DisjunctCellsColourOnlyListedCells)
{
    grid->MouseActions()->SetDisjunctCellSelect(true);
    grid->SetSelection(TGridRect{1, 1, 1, 1});
    // The plain colour is read before any cell is listed, from a cell that is never selected.
    const TColor plain = Resolve(2, 5).Brush;
    grid->SetSelectedCells(3, 4, true);
    // The base painter marks the cells of the selection rectangle.
    const struct {
        int Col, Row;
        TGridDrawState Marked;
        bool Selected;
    } cases[] = {{3, 4, {}, true}, {2, 5, {}, false}, {1, 1, {gdSelected}, false}};
    for (const auto& c : cases) {
        const TResolved r = Resolve(c.Col, c.Row, c.Marked);
        EXPECT_EQ(r.State.Contains(gdSelected), c.Selected) << c.Col << "," << c.Row;
        EXPECT_EQ(r.Brush, c.Selected ? grid->SelectionColor : plain) << c.Col << "," << c.Row;
    }
    grid->SetSelectedCells(1, 1, true);
    EXPECT_EQ(Resolve(1, 1).Brush, grid->SelectionColor);
}

TEST_F(ExtGridVisualPropertiesTest, DisabledGridGreysEveryTextSelectedOnesToo)
{
    grid->SetSelection(TGridRect{1, 1, 2, 2});
    grid->SetEnabled(false);
    // When disabled, both an unselected cell and the selected cell 1,1 get DisabledFontColor; with
    // UseDisabledFont off, the selected cell falls back to the selection text colour.
    EXPECT_EQ(Resolve(3, 4).FontColor, grid->DisabledFontColor);
    EXPECT_EQ(Resolve(1, 1).FontColor, grid->DisabledFontColor);
    grid->UseDisabledFont = false;
    EXPECT_EQ(Resolve(1, 1).FontColor, grid->SelectionTextColor);
}

// A disabled or disjunctly selected row looks so itself when a row above it is hidden:
// the flags are read at the row they were set on.
TEST_F(ExtGridVisualPropertiesTest, RowFlagsLookOnTheirOwnRowsUnderAHiddenRow)
{
    grid->HideRow(2);
    grid->SetRowEnabled(4, false);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetRowSelect(5, true);
    const struct {
        int row;
        bool disabled, selected;
    } cases[] = {{3, false, false}, {4, true, false}, {5, false, true}, {6, false, false}};
    for (const auto& c : cases) {
        const TResolved r = Resolve(2, c.row);
        EXPECT_EQ(r.FontColor == grid->DisabledFontColor, c.disabled) << "row " << c.row;
        EXPECT_EQ(r.State.Contains(gdSelected), c.selected) << "row " << c.row;
    }
}

TEST_F(ExtGridVisualPropertiesTest, CheckBoxCellWithOwnColourStillTakesTheFixedLook)
{
    // The graphic lives on the stack, so it is taken off both cells at the end, before the test
    // returns.
    TCellGraphic checkBox;
    checkBox.CellType = ctCheckBox;
    for (int row : {0, 3}) {
        grid->GetCellProperties(2, row)->SetBrushColor(clLime);
        grid->GetCellProperties(2, row)->GraphicObject = &checkBox;
    }
    // In the header the fixed look wins over the cell's own lime; in body row 3 the lime stays.
    const TResolved header = Resolve(2, 0);
    EXPECT_TRUE(header.State.Contains(gdFixed));
    EXPECT_TRUE(header.Bold);
    EXPECT_EQ(header.Brush, clWhite) << "the fixed gradient of glXP";
    EXPECT_EQ(Resolve(2, 3).Brush, clLime);
    for (int row : {0, 3})
        grid->GetCellProperties(2, row)->GraphicObject = nullptr;
}

TEST_F(ExtGridVisualPropertiesTest, MixColors)
{
    // The percent weights the first colour: 100 gives it alone, 0 gives the second, above 100 is
    // held at the first, and clNone on either side gives the other colour. For example,
    // RGB(200,100,0) with RGB(0,0,255) at 25 gives 50, 25 and 255 × 0.75 = 191.25, kept as 191.
    const struct {
        TColor c1, c2;
        int percent;
        TColor expected;
    } cases[] = {
        {clWhite, clBlack, 100, clWhite}, {clWhite, clBlack, 0, clBlack},
        {clWhite, clNone, 50, clWhite},   {clNone, clBlack, 50, clBlack},
        {clWhite, clBlack, 50, 0x808080}, {RGB(200, 100, 0), RGB(0, 0, 255), 25, RGB(50, 25, 191)},
        {clWhite, clBlack, 150, clWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MixColors(c.c1, c.c2, c.percent), c.expected) << c.c1 << " " << c.c2 << " " << c.percent;
    EXPECT_EQ(MixColorsIf(clWhite, clBlack, false, 50), clWhite);
}

TEST_F(ExtGridVisualPropertiesTest, NumbersAlignRightUnlessFormulaOrOwnAlignment)
{
    grid->AutoNumAlign = true;
    // Plain, negative and exponent numbers align right. A leading = marks a formula and stays
    // left, as do text and an empty cell. An own left alignment in the cell properties wins over
    // the number rule.
    const struct {
        const char* text;
        bool ownLeft;
        TAlignment expected;
    } cases[] = {
        {"12.5", false, taRightJustify}, {"-7", false, taRightJustify}, {"1e5", false, taRightJustify},
        {"=1+2", false, taLeftJustify},  {"abc", false, taLeftJustify}, {"", false, taLeftJustify},
        {"12.5", true, taLeftJustify},
    };
    for (const auto& c : cases) {
        // Properties are dropped first so the previous case's own alignment does not carry over.
        grid->SetCellProperties(2, 3, nullptr);
        grid->SetCells(2, 3, c.text);
        if (c.ownLeft) grid->GetCellProperties(2, 3)->Alignment = taLeftJustify;
        // h starts at taCenter, which no case expects, so a call that left it unchanged would
        // fail.
        TAlignment h = taCenter;
        TVAlignment v = vtaTop;
        grid->GetCellAlignmentEx(2, 3, h, v);
        EXPECT_EQ(h, c.expected) << c.text;
    }
}

} // namespace
