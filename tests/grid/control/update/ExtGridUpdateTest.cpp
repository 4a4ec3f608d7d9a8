#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Input.h"

namespace {

// A display cell, as the window paints it.
using TPaintedCell = std::pair<int, int>;

class TPaintProbeGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    int Drawn = 0;
    std::set<TPaintedCell> DrawnCells;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override
    {
        ++Drawn;
        DrawnCells.insert({ACol, ARow});
        TExtStringGrid::DrawCell(ACol, ARow, ARect, AState);
    }
};

class ExtGridUpdateTest : public GridOnFormOf<TPaintProbeGrid> {
protected:
    int CellsDrawn()
    {
        grid->Drawn = 0;
        TBitmap bitmap;
        bitmap.SetSize(grid->Width(), grid->Height());
        grid->PaintTo(bitmap.Canvas(), 0, 0);
        return grid->Drawn;
    }
};

TEST_F(ExtGridUpdateTest, LockNestsAndOnlyTheOutermostEndPaints)
{
    grid->BeginUpdate();
    grid->BeginUpdate();
    grid->EndUpdate();
    EXPECT_TRUE(grid->LockUpdate());
    EXPECT_EQ(CellsDrawn(), 0);
    grid->EndUpdate();
    EXPECT_FALSE(grid->LockUpdate());
    EXPECT_GT(CellsDrawn(), 0);
    grid->EndUpdate();
    EXPECT_FALSE(grid->LockUpdate());
}

// A cell written under the lock is not repainted on its own; the grid repaints when the
// lock lets go, also where the scrolling paths lift it without a repaint of their own. A
// lift with nothing held back repaints nothing, so scrolling stays cheap.
TEST_F(ExtGridUpdateTest, CellsWrittenUnderTheLockArePaintedWhenItLetsGo)
{
    Application->ProcessMessages();
    grid->StartUpdate();
    grid->SetCells(1, 1, "held back");
    grid->Drawn = 0;
    Application->ProcessMessages();
    EXPECT_EQ(grid->Drawn, 0);
    grid->ResetUpdate();
    Application->ProcessMessages();
    EXPECT_GT(grid->Drawn, 0);

    grid->StartUpdate();
    grid->ResetUpdate();
    grid->Drawn = 0;
    Application->ProcessMessages();
    EXPECT_EQ(grid->Drawn, 0);
}

TEST_F(ExtGridUpdateTest, VisibilityChangesInsideTheLockDoNotStrandIt)
{
    const struct {
        const char* what;
        bool visibleAtBegin, visibleAtEnd;
    } cases[] = {
        {"hidden inside", true, false}, {"shown inside", false, true}, {"hidden throughout", false, false}};
    for (const auto& c : cases) {
        grid->SetVisible(c.visibleAtBegin);
        grid->SetLockUpdate(true);
        EXPECT_TRUE(grid->LockUpdate()) << c.what;
        grid->SetVisible(c.visibleAtEnd);
        grid->SetLockUpdate(false);
        EXPECT_FALSE(grid->LockUpdate()) << c.what;
    }
}

// Six real columns with column 1 hidden, eight real rows with row 4 hidden: real column 3
// shows as display column 2, real row 5 as display row 4. The cells hold their coordinates.
class ExtGridCellRepaintTest : public ExtGridUpdateTest {
protected:
    void SetUp() override
    {
        ExtGridUpdateTest::SetUp();
        grid->SetColCount(6);
        grid->SetRowCount(8);
        FillCoordinates();
        grid->HideColumn(1);
        grid->HideRow(4);
        history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
    }
    // The display cells the window repaints for what changed since the last call.
    std::set<TPaintedCell> RepaintedCells()
    {
        Application->ProcessMessages();
        std::set<TPaintedCell> cells;
        cells.swap(grid->DrawnCells);
        return cells;
    }
    TExtGridUndoRedo* history = nullptr;
};

// A cell written by any writer is repainted where it is shown; the cell shown at the
// display column that equals its real one keeps its picture.
TEST_F(ExtGridCellRepaintTest, AWrittenCellIsRepaintedWhereItIsShown)
{
    const auto nothing = [](TPaintProbeGrid&) {};
    const struct {
        const char* what;
        std::function<void(TPaintProbeGrid&)> prepare, write;
        TPaintedCell shown;
        const char* text;
    } cases[] = {
        {"text", nothing, [](TPaintProbeGrid& g) { g.SetCells(3, 2, "new"); }, {2, 2}, "new"},
        {"an integer", nothing, [](TPaintProbeGrid& g) { g.SetInts(3, 2, 7); }, {2, 2}, "7"},
        // A tag is drawn over the text, which stays as it is.
        {"a tag",
         nothing,
         [](TPaintProbeGrid& g) {
             g.TagTextInRange("3", "b", TGridRect{3, 2, 3, 2}, false);
         },
         {2, 2},
         "3,2"},
        {"a stored row below a hidden one",
         nothing,
         [](TPaintProbeGrid& g) { g.SetAllCells(3, 5, "new"); },
         {2, 4},
         "new"},
        {"an undo onto a shown row",
         [this](TPaintProbeGrid& g) {
             history->RegisterChange(3, 4, "3,5", "typed");
             g.SetAllCells(3, 5, "typed");
         },
         [this](TPaintProbeGrid&) { history->Undo(); },
         {2, 4},
         "3,5"},
        {"a cut",
         [](TPaintProbeGrid& g) {
             g.SetOptions(g.Options() + goEditing);
             g.Navigation()->AllowClipboardShortCuts = true;
             g.SetFocus();
             g.SetSelection(TGridRect{2, 2, 2, 2});
         },
         [](TPaintProbeGrid&) { SendKey('X', TShiftState{ssCtrl}); },
         {2, 2},
         ""},
        {"a clear of display columns",
         [](TPaintProbeGrid& g) { g.SaveHiddenCells = true; },
         [](TPaintProbeGrid& g) { g.ClearRect(2, 2, 2, 2); },
         {2, 2},
         ""},
        {"a clear of real columns", nothing, [](TPaintProbeGrid& g) { g.ClearRect(3, 2, 3, 2); }, {2, 2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        c.prepare(*grid);
        RepaintedCells();
        c.write(*grid);
        const std::set<TPaintedCell> repainted = RepaintedCells();
        EXPECT_EQ(grid->Cells(grid->RealColIndex(c.shown.first), c.shown.second), c.text);
        EXPECT_TRUE(repainted.contains(c.shown)) << "the cell is repainted where it is shown";
        EXPECT_FALSE(repainted.contains({c.shown.first + 1, c.shown.second}))
            << "its right neighbour keeps its picture";
    }
}

// Writers over many cells repaint every shown cell they change, the ones right of the
// hidden column included.
TEST_F(ExtGridCellRepaintTest, WritersOverManyCellsRepaintEveryShownCell)
{
    const struct {
        const char* what;
        std::function<void(TPaintProbeGrid&)> write;
    } cases[] = {
        {"a fill", [](TPaintProbeGrid& g) { g.TextFill(false, "f"); }},
        {"a clear", [](TPaintProbeGrid& g) { g.ClearNormalCells(); }},
        {"a clear keeping hidden cells",
         [](TPaintProbeGrid& g) {
             g.SaveHiddenCells = true;
             g.ClearNormalCells();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        RepaintedCells();
        c.write(*grid);
        const std::set<TPaintedCell> repainted = RepaintedCells();
        std::vector<TPaintedCell> stale;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            for (int col = grid->FixedCols(); col < grid->ColCount(); ++col)
                if (!repainted.contains({col, r})) stale.emplace_back(col, r);
        EXPECT_EQ(stale, std::vector<TPaintedCell>{}) << "display cells left with their old picture";
    }
}

// A cell out of the grid, in a hidden column or a hidden row, repaints nothing.
TEST_F(ExtGridCellRepaintTest, ACellOutOfTheGridRepaintsNothing)
{
    const struct {
        const char* what;
        int realCol, realRow;
    } cases[] = {{"a hidden column", 1, 2}, {"a hidden row", 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RepaintedCells();
        grid->SetAllCells(c.realCol, c.realRow, "new");
        EXPECT_EQ(grid->AllCells(c.realCol, c.realRow), "new");
        EXPECT_TRUE(RepaintedCells().empty());
    }
}

// Under the update lock a cell right of a hidden column is held back like any other and
// reaches the screen when the lock lets go.
TEST_F(ExtGridCellRepaintTest, TheLockHoldsTheRepaintBack)
{
    RepaintedCells();
    grid->BeginUpdate();
    grid->SetCells(3, 2, "held back");
    EXPECT_TRUE(RepaintedCells().empty());
    grid->EndUpdate();
    EXPECT_TRUE(RepaintedCells().contains({2, 2}));
}

} // namespace
