#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "grid/foundation/model/UndoRedo.h"

namespace {

// A grid of texts that records what the history does to it. Its display columns are the
// real ones shifted by one, so that the history's column mapping shows.
class FakeGrid : public TComponent, public TUndoRedoGrid {
public:
    FakeGrid() : TComponent(nullptr) {}

    std::string Cells(int ACol, int ARow) const override
    {
        const auto it = cells.find({ACol, ARow});
        return it == cells.end() ? std::string() : it->second;
    }
    void SetCells(int ACol, int ARow, const std::string& Value) override
    {
        cells[{ACol, ARow}] = Value;
        writes.push_back(Value);
    }
    int DisplColIndex(int ACol) const override { return ACol + 1; }
    int Col() const override { return col; }
    void SetCol(int ACol) override { col = ACol; }
    void SetRow(int ARow) override
    {
        row = ARow;
        ++rowMoves;
    }
    void RepaintCell(int, int) override { ++cellRepaints; }
    void RepaintGrid() override { ++gridRepaints; }
    bool HoldsStoredCell(TStoredCell Cell) const override { return Cell.Row.Index() < rowCount; }
    bool IsColShown(TRealCol Col) const override { return Col.Index() != hiddenCol; }
    TRenumberingNotice* RenumberingNotice() override { return &notice; }

    // Changes a cell the way the grid control does: writes it and registers the change.
    void Edit(TExtGridUndoRedo& history, int ACol, int ARow, const std::string& Value)
    {
        const std::string old = Cells(ACol, ARow);
        cells[{ACol, ARow}] = Value;
        history.RegisterChange(ACol, ARow, old, Value);
    }

    std::map<std::pair<int, int>, std::string> cells;
    std::vector<std::string> writes;
    int col = 0, row = 0, rowMoves = 0, cellRepaints = 0, gridRepaints = 0;
    int rowCount = 1000;
    int hiddenCol = -1;
    TRenumberingNotice notice;
};

class UndoRedoTest : public testing::Test {
protected:
    UndoRedoTest() { history.SetGrid(&grid); }

    FakeGrid grid;
    TExtGridUndoRedo history{nullptr};
};

TEST_F(UndoRedoTest, UndoAndRedoOneChangeMoveToItsCell)
{
    grid.Edit(history, 2, 3, "new");
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    EXPECT_EQ(grid.Cells(2, 3), "");
    EXPECT_EQ(history.Level(), 0);
    EXPECT_EQ(grid.col, 3);
    EXPECT_EQ(grid.row, 3);
    EXPECT_EQ(grid.cellRepaints, 1);
    history.Undo();
    EXPECT_EQ(history.Level(), 0);
    history.Redo();
    EXPECT_EQ(grid.Cells(2, 3), "new");
    EXPECT_EQ(history.Level(), 1);
    EXPECT_FALSE(history.CanRedo());
}

// The outermost user action brackets the changes of the actions inside it; one that changed
// nothing leaves no entry and keeps what could be redone.
TEST_F(UndoRedoTest, AUserActionIsOneStepAndOneThatChangedNothingLeavesNoTrace)
{
    grid.Edit(history, 0, 0, "a");
    history.Undo();
    {
        const TUndoStep outer(&history);
        const TUndoStep inner(&history);
    }
    EXPECT_EQ(history.Items().Count(), 1);
    EXPECT_TRUE(history.CanRedo());
    history.Redo();
    EXPECT_EQ(grid.Cells(0, 0), "a");

    {
        const TUndoStep outer(&history);
        grid.Edit(history, 0, 1, "b");
        const TUndoStep inner(&history);
        grid.Edit(history, 0, 2, "c");
    }
    EXPECT_EQ(history.Items().Count(), 5) << "one change, then a start, two changes and a stop";
    history.Undo();
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_EQ(grid.Cells(0, 2), "");
    EXPECT_EQ(grid.Cells(0, 0), "a");
}

TEST_F(UndoRedoTest, EventsSeeTheCurrentTextAndTheTextAboutToBeWritten)
{
    std::vector<std::string> seen;
    const auto record = [&seen](TObject*, TUndoRedoGrid*, int col, int row, const std::string& orig,
                                const std::string& now) {
        seen.push_back(std::to_string(col) + "," + std::to_string(row) + ":" + orig + ">" + now);
    };
    history.OnUndo = record;
    history.OnRedo = record;
    grid.cells[{1, 1}] = "a";
    grid.Edit(history, 1, 1, "b");
    grid.cells[{1, 1}] = "edited outside";
    history.Undo();
    history.Redo();
    EXPECT_EQ(seen, (std::vector<std::string>{"1,1:edited outside>a", "1,1:a>b"}));
}

TEST_F(UndoRedoTest, ASequenceIsUndoneAndRedoneInOneStep)
{
    grid.cells[{0, 0}] = "a0";
    grid.cells[{0, 1}] = "b0";
    history.StartSequence();
    grid.Edit(history, 0, 0, "a1");
    grid.Edit(history, 0, 1, "b1");
    history.StopSequence();
    history.Undo();
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"b0", "a0"}));
    EXPECT_EQ(history.Level(), 0);
    EXPECT_EQ(grid.gridRepaints, 1);
    history.Redo();
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"b0", "a0", "a1", "b1"}));
    EXPECT_EQ(history.Level(), 4);
    EXPECT_EQ(grid.gridRepaints, 2);
}

TEST_F(UndoRedoTest, AStepWritesEveryCellThenMakesOneCurrent)
{
    history.StartSequence();
    for (int r = 0; r < 50; ++r)
        grid.Edit(history, 1, r, "v" + std::to_string(r));
    history.StopSequence();
    history.Undo();
    EXPECT_EQ(grid.writes.size(), 50u);
    EXPECT_EQ(grid.rowMoves, 1) << "the view moves once, not once per cell";
    EXPECT_EQ(grid.row, 0) << "to the last cell written";
    EXPECT_EQ(grid.gridRepaints, 1);
    history.Redo();
    EXPECT_EQ(grid.rowMoves, 2);
    EXPECT_EQ(grid.row, 49);
    EXPECT_EQ(grid.Cells(1, 49), "v49");
}

// A cell of a hidden column is written but never made current: the current cell moves to
// the last cell written that is shown, or stays.
TEST_F(UndoRedoTest, AStepNeverMakesACellOfAHiddenColumnCurrent)
{
    history.StartSequence();
    grid.Edit(history, 3, 4, "hidden");
    grid.Edit(history, 1, 2, "shown");
    history.StopSequence();
    grid.hiddenCol = 3;
    grid.col = 7;
    history.Undo();
    EXPECT_EQ(grid.Cells(3, 4), "");
    EXPECT_EQ(grid.col, 2) << "the shown cell, at its display column";
    EXPECT_EQ(grid.row, 2);
    grid.Edit(history, 3, 5, "alone");
    grid.col = 7;
    history.Undo();
    EXPECT_EQ(grid.Cells(3, 5), "");
    EXPECT_EQ(grid.col, 7) << "no shown cell was written: the current cell stays";
}

// Each entry follows its cell through the grid's renumberings; one whose cell is gone is
// dropped with the sequence it leaves empty, and the level counts what is left.
TEST_F(UndoRedoTest, EntriesFollowTheirCellsAndAGoneCellIsDropped)
{
    grid.cells[{1, 2}] = "a0";
    grid.Edit(history, 1, 2, "a");
    history.StartSequence();
    grid.Edit(history, 1, 5, "b");
    history.StopSequence();
    grid.Edit(history, 2, 8, "c");
    history.Undo();
    ASSERT_EQ(history.Level(), 4);

    // The fake keeps its texts in place; only the history hears of the change.
    grid.notice.Send(TRenumbering::Inserted(TRealRow(0), 1));
    grid.notice.Send(TRenumbering::Removed({TRealRow(6)}));
    EXPECT_EQ(history.Items().Count(), 2) << "the sequence's cell went; its markers went with it";
    EXPECT_EQ(history.Level(), 1);
    grid.notice.Send(TRenumbering::Moved(TRealCol(1), TRealCol(3)));
    grid.writes.clear();
    history.Redo();
    EXPECT_EQ(grid.Cells(1, 8), "c") << "down a row and up a row, and a column left as column 1 moved past it";
    history.Undo();
    history.Undo();
    EXPECT_EQ(grid.Cells(3, 3), "a0") << "a row down, and to column 3 with its column";
    EXPECT_EQ(grid.Cells(1, 2), "a") << "its old place is left alone";
    EXPECT_EQ(history.Level(), 0);
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"c", "", "a0"}));
}

TEST_F(UndoRedoTest, ACellTheGridNoLongerHoldsIsNotWritten)
{
    grid.Edit(history, 0, 900, "far");
    grid.rowCount = 10;
    history.Undo();
    EXPECT_TRUE(grid.writes.empty());
    EXPECT_EQ(history.Level(), 0);
}

// A step already undone is never undone again: the new change replaces it, and walking back
// undoes the new change alone.
TEST_F(UndoRedoTest, ANewChangeAfterAnUndoReplacesTheUndoneSteps)
{
    grid.Edit(history, 0, 0, "x");
    history.Undo();
    grid.Edit(history, 1, 0, "y");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Level(), 1);
    EXPECT_EQ(history.Items().Count(), 1);
    history.Undo();
    history.Undo();
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(grid.col, 2);
}

TEST_F(UndoRedoTest, MaxLevelKeepsTheNewestEntries)
{
    history.MaxLevel = 2;
    for (const char* v : {"1", "2", "3"})
        grid.Edit(history, 0, 0, v);
    EXPECT_EQ(history.Items().Count(), 2);
    EXPECT_EQ(history.Level(), 2);
    EXPECT_EQ(history.Items().Items(0).Value, "2");
}

TEST_F(UndoRedoTest, MaxLevelDropsASequenceAsAWhole)
{
    history.MaxLevel = 3;
    history.StartSequence();
    grid.Edit(history, 0, 0, "a");
    history.StopSequence();
    grid.Edit(history, 0, 1, "b");
    ASSERT_EQ(history.Items().Count(), 1);
    EXPECT_EQ(history.Items().Items(0).Value, "b");
}

// A limit smaller than a step drops the older steps, whole, and keeps the step being
// recorded whole: one undo takes back every cell of it, and nothing of it is left over.
TEST_F(UndoRedoTest, MaxLevelNeverSplitsAStep)
{
    for (const int limit : {4, 6, 11, 12}) {
        SCOPED_TRACE(limit);
        grid.cells.clear();
        history.Reset();
        history.MaxLevel = limit;
        grid.Edit(history, 5, 0, "before");
        {
            const TUndoStep paste(&history);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    grid.Edit(history, c, r, "p" + std::to_string(c) + std::to_string(r));
        }
        const int whole = 11; // the nine changes and the two markers
        EXPECT_EQ(history.Items().Count(), limit > whole ? whole + 1 : whole) << "the older step went whole";
        history.Undo();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(grid.Cells(c, r), "") << c << "," << r;
        EXPECT_EQ(grid.Cells(5, 0), "before");
        EXPECT_EQ(history.CanUndo(), limit > whole) << "the older step, when it fit";
        history.Redo();
        EXPECT_EQ(grid.Cells(2, 2), "p22");
        EXPECT_FALSE(history.CanRedo());

        grid.Edit(history, 5, 1, "after");
        EXPECT_EQ(history.Items().Count(), limit > whole ? whole + 1 : 1) << "the paste went whole once it did not fit";
        history.Undo();
        history.Undo();
        EXPECT_EQ(grid.Cells(0, 0), limit > whole ? "" : "p00") << "the paste is undone whole or not at all";
    }
}

TEST_F(UndoRedoTest, OrphanMarkersAreSkippedAndNeverWrittenToACell)
{
    // A sequence left open, then a stop whose start was never recorded.
    grid.Edit(history, 0, 0, "a");
    history.StartSequence();
    grid.Edit(history, 0, 1, "b");
    grid.Edit(history, 0, 2, "c");
    history.StopSequence();
    history.StopSequence();
    history.StartSequence();
    EXPECT_EQ(history.Level(), 7);

    history.Undo(); // the open start and the unmatched stop are passed: the sequence b, c
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(history.Level(), 1);
    history.Undo();
    EXPECT_EQ(history.Level(), 0);
    EXPECT_EQ(grid.writes.size(), 3u);

    history.Redo();
    history.Redo();
    EXPECT_EQ(history.Level(), 5);
    history.Redo(); // only orphan markers are left: no cell is touched
    EXPECT_EQ(history.Level(), 7);
    EXPECT_EQ(grid.writes, (std::vector<std::string>{"", "", "", "a", "b", "c"}));
    EXPECT_EQ(grid.cells.count({-1, -1}), 0u);
}

TEST_F(UndoRedoTest, AnUnclosedSequenceIsUndoneChangeByChange)
{
    history.StartSequence();
    grid.Edit(history, 0, 0, "a");
    grid.Edit(history, 0, 1, "b");
    history.Undo();
    EXPECT_EQ(history.Level(), 2);
    history.Undo();
    history.Undo();
    EXPECT_EQ(history.Level(), 0);
    EXPECT_EQ(grid.writes.size(), 2u);
    history.Redo();
    EXPECT_EQ(history.Level(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "a");
}

TEST_F(UndoRedoTest, WithoutAGridNothingChanges)
{
    grid.Edit(history, 0, 0, "a");
    history.SetGrid(nullptr);
    history.Undo();
    EXPECT_EQ(history.Level(), 1);
    history.Reset();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Items().Count(), 0);
}

TEST(UndoRedoLink, AFreedGridIsForgotten)
{
    TExtGridUndoRedo history(nullptr);
    auto grid = std::make_unique<FakeGrid>();
    history.SetGrid(grid.get());
    grid->Edit(history, 0, 0, "a");
    grid.reset();
    EXPECT_EQ(history.Grid(), nullptr);
    history.Undo();
    EXPECT_EQ(history.Level(), 1);
}

} // namespace
