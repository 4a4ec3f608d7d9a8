#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../DropOnPoint.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "../../UndoKeys.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/ScreenInput.h"

namespace {

// The rows grouped on column 2, each row a group of its own below its header row. A move
// that takes a header row along or passes it, by the mouse or by the program, and a removal
// of a header row, are refused: every stored cell stays, nothing is recorded, and UnGroup
// gives the table back as it was before grouping.
class HeaderRowMovesTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
public:
    // A point in the fixed cell of the display row, off the node's glyph at its left.
    TPoint FixedCellPoint(int DisplRow) const
    {
        const TRect r = grid->CellRect(0, DisplRow);
        return grid->ClientToScreen({r.Right - 4, (r.Top + r.Bottom) / 2});
    }
    // The row selected as a whole row and dragged by the real mouse, by OLE, onto a row of
    // another group of its grid or onto another grid, which gets nothing either.
    void DragWholeRow(int From, int To, bool OtherGrid, bool ByFirstCell = false)
    {
        DragWithinOwnGrid(form, *grid, TGridOptions{goRowSelect});
        grid->DragDropSettings()->OleRemoveRows = true;
        grid->DragDropSettings()->OleInsertRows = true;
        TExtStringGrid* onto = grid;
        if (OtherGrid) {
            form.SetClientSize(700, 800);
            onto = new TExtStringGrid(&form);
            onto->SetParent(&form);
            DragWithinOwnGrid(form, *onto, TGridOptions{goRowSelect});
            onto->SetBounds(0, 400, 680, 380);
            onto->DragDropSettings()->OleInsertRows = true;
        }
        const TStoredCells ontoBefore = StoredCellsOf(*onto);
        const int last = grid->ColCount() - 1, col = ByFirstCell ? grid->FixedCols() : last;
        grid->SetSelection({grid->FixedCols(), From, last, From});
        TDropOnPoint drop;
        drop.Drag(*grid, {col, From}, *onto, {col, OtherGrid ? onto->FixedRows() : To});
        if (OtherGrid) ExpectStoredCellsAre(*onto, ontoBefore, "the other grid");
    }
    void DragRow(int From, int To)
    {
        grid->SetOptions(grid->Options() + TGridOptions{goRowMoving});
        const TPoint from = FixedCellPoint(From), to = FixedCellPoint(To);
        ScreenMouse(smPress, from);
        ScreenMouse(smMove, {from.X, from.Y + 6});
        ScreenMouse(smMove, to);
        ScreenMouse(smRelease, to);
    }
};

TEST_P(HeaderRowMovesTest, AMoveOrRemovalThatTakesAHeaderRowIsRefused)
{
    // Header is the first header row shown, Last the last normal row shown.
    using TAct = std::function<void(HeaderRowMovesTest&, TExtStringGrid&, int Header, int Last)>;
    const struct {
        const char* action;
        TAct act;
    } cases[] = {
        {"a header row dragged by its fixed cell",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragRow(Header, Last); }},
        {"a data row dragged past a header row",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragRow(Header + 1, Last); }},
        {"a data row dragged onto its header row",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int) { t.DragRow(Header + 1, Header); }},
        {"a header row dragged as a whole row onto another group",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragWholeRow(Header, Last, false); }},
        {"a data row dragged as a whole row past a header row",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragWholeRow(Header + 1, Last, false); }},
        {"a data row dragged as a whole row by its first cell past a header row",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) {
             t.DragWholeRow(Header + 1, Last, false, true);
         }},
        {"a data row dragged as a whole row up onto another group's header row",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragWholeRow(Last, Header, false, true); }},
        {"a header row dragged as a whole row onto another grid",
         [](HeaderRowMovesTest& t, TExtStringGrid&, int Header, int Last) { t.DragWholeRow(Header, Last, true); }},
        {"MoveRow of a header row",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int Last) { g.MoveRow(Header, Last); }},
        {"MoveRow of a data row past a header row",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int Last) { g.MoveRow(Last, Header + 1); }},
        {"MoveRows of a group",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int Last) { g.MoveRows(Header, Last, 2); }},
        {"RemoveRows of a header row",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int) { g.RemoveRows(Header, 1); }},
        {"RemoveRows of a group and the next header",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int) { g.RemoveRows(Header, 3); }},
        {"RemoveRowsInternal of a header row",
         [](HeaderRowMovesTest&, TExtStringGrid& g, int Header, int) { g.RemoveRowsInternal(Header, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        grid->SetParent(nullptr);
        SetUp();
        GetParam().Make(*grid);
        grid->SortSettings()->AutoSortForGrouping = false;
        const TStoredCells table = StoredCellsOf(*grid);
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        grid->Group(2);
        int header = -1;
        for (int r = grid->FixedRows(); r < grid->RowCount() && header < 0; ++r)
            if (grid->IsNode(r)) header = r;
        if (header < 0) continue; // no row to group: every row is out of view
        const int last = grid->RowCount() - grid->FixedFooters - 1;
        ASSERT_GE(last, header + 3);
        const TStoredCells grouped = StoredCellsOf(*grid);

        c.act(*this, *grid, header, last);
        ExpectRowsConsistent(*grid, "refused");
        ExpectStoredCellsAre(*grid, grouped, "refused");
        EXPECT_TRUE(grid->IsNode(header));
        EXPECT_FALSE(history->CanUndo()) << "a refused action records nothing";

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        ExpectStoredCellsAre(*grid, table, "ungrouped");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeaderRowMovesTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
