#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// A selection of whole rows or columns begun by a press on their fixed cells, while the
// program changes the rows or columns under the held button: the press is over, and the
// mouse moving on and coming up selects nothing more.

namespace {

class HeaderPressUnderChangeTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        form.SetClientSize(700, 400);
        grid->SetBounds(0, 0, 680, 380);
        grid->SetOptions(grid->Options() + goRangeSelect);
        grid->MouseActions()->RowSelect = grid->MouseActions()->ColSelect = true;
        grid->SetFocus();
    }
    TPoint Centre(int DisplCol, int DisplRow) const
    {
        const TRect r = grid->CellRect(DisplCol, DisplRow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // A fresh grid of the shape; the old one is left to the form.
    void Restart()
    {
        grid->SetParent(nullptr);
        SetUp();
    }
    // The texts column 2 shows in the picked rows, in text order.
    std::vector<std::string> PickedRows() const
    {
        std::vector<std::string> picked;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            if (grid->RowSelect(r)) picked.push_back(grid->Cells(2, r));
        std::ranges::sort(picked);
        return picked;
    }
    // Presses on the fixed cell at the display place and drags one line on.
    void PressAndDrag(TPoint Fixed, TPoint Next)
    {
        SendMouseMove(grid, Centre(Fixed.X, Fixed.Y).X, Centre(Fixed.X, Fixed.Y).Y);
        ScreenMouse(smPress, grid->ClientToScreen(Centre(Fixed.X, Fixed.Y)));
        ScreenMouse(smMove, grid->ClientToScreen(Centre(Next.X, Next.Y)));
    }
};

using G = TExtStringGrid;
struct TChange {
    const char* what;
    std::function<void(G&)> meanwhile;
};

// Whole rows are pressed on from the fixed cell of "0,9" and dragged up one row, whole
// columns from the fixed cell of "4,0" and dragged right one column; the button comes up over
// the second line of the axis.
TEST_P(HeaderPressUnderChangeTest, LinesSelectedByTheMouseStopWhereTheProgramChangedThem)
{
    const struct {
        bool rows;
        const char* what;
        std::function<void(G&)> meanwhile;
    } cases[] = {
        {true, "the rows from 6 on removed", [](G& g) { g.RemoveRows(6, g.RowCount() - 6); }},
        {true, "a row inserted above", [](G& g) { g.InsertRows(1, 1); }},
        {true, "a row above hidden", [](G& g) { g.HideRow(g.RealRowIndex(1)); }},
        {true, "sorted descending",
         [](G& g) {
             g.SortSettings()->AutoFormat = false;
             g.SortSettings()->Column = 2;
             g.SortSettings()->Direction = sdDescending;
             g.QSort();
         }},
        {true, "cleared", [](G& g) { g.Clear(); }},
        {false, "the columns from 3 on removed", [](G& g) { g.RemoveCols(3, g.TotalColCount() - 3); }},
        {false, "a column inserted left", [](G& g) { g.InsertCols(1, 1); }},
        {false, "a column left hidden", [](G& g) { g.HideColumn(g.RealColIndex(1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        const TPoint from = c.rows ? TPoint{0, DisplayCellShowing(*grid, "0,9").Y}
                                   : TPoint{DisplayCellShowing(*grid, "4,0").X, 0};
        PressAndDrag(from, c.rows ? TPoint{0, from.Y - 1} : TPoint{from.X + 1, 0});
        c.meanwhile(*grid);
        const TGridRect left = grid->Selection();
        const TPoint release = c.rows ? Centre(0, 2) : Centre(1, 0);
        ScreenMouse(smMove, grid->ClientToScreen(release));
        ScreenMouse(smRelease, grid->ClientToScreen(release));
        const TGridRect sel = grid->Selection();
        EXPECT_TRUE(sel == left) << "cells " << sel.Left << "," << sel.Top << ".." << sel.Right << "," << sel.Bottom
                                 << " selected after the change left " << left.Left << "," << left.Top << ".."
                                 << left.Right << "," << left.Bottom;
        EXPECT_LT(c.rows ? sel.Bottom : sel.Right, c.rows ? grid->RowCount() : grid->ColCount())
            << "the selection runs past the grid";
    }
}

// Rows picked one by one (each press picks, a press on a picked row takes it out at the
// release, in the selection too): a change of the rows made meanwhile, which brings another
// row under the pointer, leaves the pick as it was.
TEST_P(HeaderPressUnderChangeTest, ARowPickedIsTakenOutOnlyByAReleaseOnItself)
{
    const TChange cases[] = {
        {"a row inserted above", [](G& g) { g.InsertRows(1, 1); }},
        {"two rows inserted above", [](G& g) { g.InsertRows(1, 2); }},
        {"the two picked rows swapped",
         [](G& g) { g.SwapRows(DisplayCellShowing(g, "2,5").Y, DisplayCellShowing(g, "2,7").Y); }},
    };
    // As a drag source, a press in the selection may start a drag of its cells instead.
    for (const bool dragSource : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (dragSource ? ", a drag source" : ""));
            Restart();
            grid->MouseActions()->SetDisjunctRowSelect(true);
            grid->MouseActions()->DisjunctRowSelectNoCtrl = true;
            grid->DragDropSettings()->OleDropSource = dragSource;
            const TPoint five = DisplayCellShowing(*grid, "2,5"), seven = DisplayCellShowing(*grid, "2,7");
            SendClick(grid, Centre(five.X, five.Y).X, Centre(five.X, five.Y).Y);
            SendClick(grid, Centre(seven.X, seven.Y).X, Centre(seven.X, seven.Y).Y);
            ASSERT_EQ(PickedRows(), (std::vector<std::string>{"2,5", "2,7"}));
            const TPoint at = grid->ClientToScreen(Centre(seven.X, seven.Y));
            ScreenMouse(smPress, at);
            c.meanwhile(*grid);
            ScreenMouse(smRelease, at);
            EXPECT_EQ(PickedRows(), (std::vector<std::string>{"2,5", "2,7"}));
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeaderPressUnderChangeTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
