#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../DropOnPoint.h"
#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "platform/ui/ScreenInput.h"

// A drag holds a view of the cells it took: the program changing the rows, the columns or the
// contents while the button is held cancels it, and the release writes nothing, in the grid
// dragged from or in the one dragged onto.

namespace {

// What the program changes while the drag runs.
struct TChangeMeanwhile {
    const char* what;
    std::function<void(TExtStringGrid&)> change;
};

const std::vector<TChangeMeanwhile>& ChangesMeanwhile()
{
    using G = TExtStringGrid;
    static const std::vector<TChangeMeanwhile> changes = {
        {"a row above hidden", [](G& g) { g.HideRows(1, 1); }},
        {"a filter applied",
         [](G& g) {
             g.OnCustomFilter = [](TObject*, int ARow, bool& Accept) { Accept = ARow != 1; };
             g.ApplyFilter();
         }},
        {"a row above removed", [](G& g) { g.RemoveRows(1, 1); }},
        {"a row inserted above", [](G& g) { g.InsertRows(1, 1); }},
        {"a column inserted left", [](G& g) { g.InsertCols(1, 1); }},
        {"a column removed left", [](G& g) { g.RemoveCols(1, 1); }},
    };
    return changes;
}

class DragUnderChangeTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        DragWithinOwnGrid(form, *grid, TGridOptions{goRangeSelect});
    }
    void Refill()
    {
        grid->OnCustomFilter = nullptr;
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        FillInShape(*grid, GetParam());
        DragWithinOwnGrid(form, *grid, TGridOptions{goRangeSelect});
    }
    TDropOnPoint drop;
};

TEST_P(DragUnderChangeTest, ABlockDraggedWithinItsGridWhileTheProgramChangesItWritesNothing)
{
    for (const TChangeMeanwhile& c : ChangesMeanwhile()) {
        SCOPED_TRACE(c.what);
        Refill();
        const TPoint at = DisplayCellShowing(*grid, "2,5");
        grid->SetSelection({at.X, at.Y, at.X + 1, at.Y + 1});
        TStoredCells expected;
        drop.MidDrag = [&] {
            c.change(*grid);
            expected = StoredCellsOf(*grid);
        };
        drop.Drag(*grid, at, *grid, {at.X + 2, at.Y + 3});
        ExpectStoredCellsAre(*grid, expected, "after the drop");
    }
}

TEST_P(DragUnderChangeTest, ABlockDraggedOntoAnotherGridWhileTheProgramChangesItsOwnWritesNothing)
{
    for (const TChangeMeanwhile& c : ChangesMeanwhile()) {
        SCOPED_TRACE(c.what);
        Refill();
        grid->SetBounds(0, 0, 480, 140);
        TExtStringGrid* other = SecondGrid();
        DragWithinOwnGrid(form, *other, TGridOptions{goRangeSelect});
        other->SetBounds(0, 150, 480, 140);
        const TStoredCells otherBefore = StoredCellsOf(*other);
        const TPoint at = DisplayCellShowing(*grid, "2,1");
        grid->SetSelection({at.X, at.Y, at.X + 1, at.Y});
        TStoredCells expected;
        drop.MidDrag = [&] {
            c.change(*grid);
            expected = StoredCellsOf(*grid);
        };
        drop.Drag(*grid, at, *other, {1, 1});
        ExpectStoredCellsAre(*grid, expected, "the grid dragged from");
        ExpectStoredCellsAre(*other, otherBefore, "the grid dragged onto");
        delete other;
    }
}

// A row dragged by its fixed cell, its button held while a row above is hidden: the move is
// cancelled, so no row moves, neither the dragged one nor the one that now stands where it was.
TEST_P(DragUnderChangeTest, ARowDraggedByItsFixedCellWhileTheRowsChangeMovesNone)
{
    grid->SetOptions(grid->Options() + TGridOptions{goRowMoving});
    const TPoint at = DisplayCellShowing(*grid, "2,5");
    const auto centre = [this](int DisplCol, int DisplRow) {
        const TRect r = grid->CellRect(DisplCol, DisplRow);
        return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    ScreenMouse(smPress, centre(0, at.Y));
    ScreenMouse(smMove, centre(0, at.Y + 1));
    grid->HideRows(1, 1);
    const TStoredCells expected = StoredCellsOf(*grid);
    ScreenMouse(smMove, centre(0, at.Y + 2));
    ScreenMouse(smRelease, centre(0, at.Y + 2));
    ExpectStoredCellsAre(*grid, expected, "after the release");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DragUnderChangeTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
