#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "grid/control/rows/MergedRowsFollow.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MergedCells.h"

namespace {

// Rows of cells whose properties move with their rows, as the grid's store moves them; a
// row that comes back into the grid brings the properties it left with.
class TMovingRowsStore : public TCellPropsStore {
public:
    using TRow = std::vector<std::unique_ptr<TCellProperties>>;

    TMovingRowsStore(int Cols, int Rows) : FCols(Cols)
    {
        for (int r = 0; r < Rows; ++r)
            FRows.push_back(NewRow());
    }

    TCellProperties* StoredCellProperties(int ACol, int ARow) const override
    {
        if (ACol < 0 || ARow < 0 || ACol >= FCols || ARow >= GridRowCount()) return nullptr;
        return FRows[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)].get();
    }
    TCellProperties* GetCellProperties(int ACol, int ARow) override
    {
        auto& slot = FRows[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
        if (!slot) slot = std::make_unique<TCellProperties>(this, ACol, ARow);
        return slot.get();
    }
    int TotalColCount() const override { return FCols; }
    int GridColCount() const override { return FCols; }
    int GridRowCount() const override { return static_cast<int>(FRows.size()); }
    void RepaintCell(int, int) override {}

    TRow NewRow() const
    {
        TRow row;
        for (int c = 0; c < FCols; ++c)
            row.push_back(std::make_unique<TCellProperties>(nullptr, c, 0));
        return row;
    }

    std::vector<TRow> FRows;

private:
    int FCols;
};

// Makes the change After: the rows now in the grid, each as the row it was (>= 0), a new
// row (-1) or a row put aside coming back (-2 - its index among the rows put aside). The
// change on the store, with the merged blocks following it; rows that leave are
// put aside, as hidden rows leave the grid with their cells.
void Change(TMovingRowsStore& Store, std::vector<TMovingRowsStore::TRow>& Aside, const std::vector<int>& After)
{
    bool running = false;
    TMergedRowsFollow follow(Store, true, running);
    std::vector<TMovingRowsStore::TRow> before = std::move(Store.FRows);
    Store.FRows.clear();
    std::vector<bool> taken(before.size(), false);
    std::vector<TMovingRowsStore::TRow> back(Aside.size());
    for (size_t k = 0; k < Aside.size(); ++k)
        back[k] = std::move(Aside[k]);
    for (const int was : After) {
        if (was >= 0) {
            Store.FRows.push_back(std::move(before[static_cast<size_t>(was)]));
            taken[static_cast<size_t>(was)] = true;
        } else if (was == -1) {
            Store.FRows.push_back(Store.NewRow());
        } else {
            Store.FRows.push_back(std::move(back[static_cast<size_t>(-2 - was)]));
        }
    }
    Aside.clear();
    for (size_t r = 0; r < before.size(); ++r)
        if (!taken[r]) Aside.push_back(std::move(before[r]));
    for (auto& row : back)
        if (!row.empty()) Aside.push_back(std::move(row));
    follow.Follow();
}

struct TBlockShape {
    int BaseCol, BaseRow, SpanX, SpanY;
    bool operator==(const TBlockShape&) const = default;
};

// Every cell the merge rules put in a block, by its base cell and the block's size.
std::vector<TBlockShape> BlocksOf(TMovingRowsStore& Store)
{
    TMergedCells merges(Store);
    std::vector<TBlockShape> blocks;
    for (int r = 0; r < Store.GridRowCount(); ++r)
        for (int c = 0; c < Store.TotalColCount(); ++c)
            if (merges.IsMergedCell(c, r) && merges.IsBaseCell(c, r)) {
                const TPoint span = merges.CellSpan(c, r);
                blocks.push_back({c, r, span.X, span.Y});
            }
    return blocks;
}

// The encoding agrees with itself: a cell that says it is in a block is in that block.
void ExpectEveryBlockCellHeld(TMovingRowsStore& Store, const std::string& Step)
{
    TMergedCells merges(Store);
    for (int r = 0; r < Store.GridRowCount(); ++r)
        for (int c = 0; c < Store.TotalColCount(); ++c) {
            const TCellProperties* props = Store.StoredCellProperties(c, r);
            if (props->CellSpanX < 0 && props->CellSpanY < 0) continue;
            EXPECT_TRUE(merges.Block(c, r).has_value()) << Step << ": cell " << c << "," << r << " claims a block";
        }
}

TEST(MergedRowsFollowStoreTest, ABlockKeepsItsBaseRowAndTheRowsOfItsOwnThatFollowIt)
{
    const struct {
        const char* what;
        std::vector<int> after; // of rows 0..7, the block over columns 1..2 and rows 2..4
        std::vector<TBlockShape> blocks;
    } cases[] = {
        {"nothing moves", {0, 1, 2, 3, 4, 5, 6, 7}, {{1, 2, 1, 2}}},
        {"a row opened above", {0, -1, 1, 2, 3, 4, 5, 6, 7}, {{1, 3, 1, 2}}},
        {"a row opened inside", {0, 1, 2, 3, -1, 4, 5, 6, 7}, {{1, 2, 1, 1}}},
        {"the middle row gone", {0, 1, 2, 4, 5, 6, 7}, {{1, 2, 1, 1}}},
        {"the base row gone", {0, 1, 3, 4, 5, 6, 7}, {}},
        {"the last row gone and the grid cut in the block", {0, 1, 2, 3}, {{1, 2, 1, 1}}},
        {"sorted the other way", {7, 6, 5, 4, 3, 2, 1, 0}, {{1, 5, 1, 0}}},
        {"the block moved whole", {0, 2, 3, 4, 1, 5, 6, 7}, {{1, 1, 1, 2}}},
        {"a row moved in after the base", {0, 1, 2, 5, 3, 4, 6, 7}, {{1, 2, 1, 0}}},
        {"two rows of the block swapped", {0, 1, 2, 4, 3, 5, 6, 7}, {{1, 2, 1, 2}}},
        {"the base swapped with a row below", {0, 1, 6, 3, 4, 5, 2, 7}, {{1, 6, 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMovingRowsStore store(4, 8);
        TMergedCells(store).MergeCells(1, 2, 2, 3);
        std::vector<TMovingRowsStore::TRow> aside;
        Change(store, aside, c.after);
        EXPECT_EQ(BlocksOf(store), c.blocks);
        ExpectEveryBlockCellHeld(store, c.what);
    }
}

// Rows out of the grid come back as rows of their own: a block over rows that came between
// stops before them, and a block that went out whole comes back whole.
TEST(MergedRowsFollowStoreTest, RowsThatComeBackJoinNoBlockButTheirOwn)
{
    {
        SCOPED_TRACE("a row out, a block merged over its neighbours, the row back");
        TMovingRowsStore store(4, 8);
        std::vector<TMovingRowsStore::TRow> aside;
        Change(store, aside, {0, 1, 2, 4, 5, 6, 7}); // row 3 out
        TMergedCells(store).MergeCells(1, 2, 2, 3);   // rows 2, 4, 5
        Change(store, aside, {0, 1, 2, -2, 3, 4, 5, 6});
        EXPECT_EQ(BlocksOf(store), (std::vector<TBlockShape>{{1, 2, 1, 0}}));
        ExpectEveryBlockCellHeld(store, "back");
    }
    {
        SCOPED_TRACE("a block out whole and back");
        TMovingRowsStore store(4, 8);
        TMergedCells(store).MergeCells(1, 2, 2, 3);
        std::vector<TMovingRowsStore::TRow> aside;
        Change(store, aside, {0, 1, 5, 6, 7}); // rows 2..4 out, in order
        EXPECT_EQ(BlocksOf(store), std::vector<TBlockShape>{});
        Change(store, aside, {0, 1, -2, -3, -4, 2, 3, 4});
        EXPECT_EQ(BlocksOf(store), (std::vector<TBlockShape>{{1, 2, 1, 2}}));
    }
    {
        SCOPED_TRACE("a block's lower rows out and back: they stay single");
        TMovingRowsStore store(4, 8);
        TMergedCells(store).MergeCells(1, 2, 2, 3);
        std::vector<TMovingRowsStore::TRow> aside;
        Change(store, aside, {0, 1, 2, 5, 6, 7});
        EXPECT_EQ(BlocksOf(store), (std::vector<TBlockShape>{{1, 2, 1, 0}}));
        Change(store, aside, {0, 1, 2, -2, -3, 3, 4, 5});
        EXPECT_EQ(BlocksOf(store), (std::vector<TBlockShape>{{1, 2, 1, 0}}));
        ExpectEveryBlockCellHeld(store, "back");
    }
    {
        SCOPED_TRACE("a row of its own block back under a taller one's row");
        TMovingRowsStore store(4, 8);
        TMergedCells(store).MergeCells(1, 3, 2, 1); // a block of row 3 alone
        std::vector<TMovingRowsStore::TRow> aside;
        Change(store, aside, {0, 1, 2, 4, 5, 6, 7}); // row 3 out
        TMergedCells(store).MergeCells(1, 2, 2, 3);   // rows 2, 4, 5
        Change(store, aside, {0, 1, 5, 6}); // rows 2, 4, 5 out, after row 3
        Change(store, aside, {0, 1, -2, -5, -3, -4, 2, 3}); // rows 2, 3, 4, 5
        ExpectEveryBlockCellHeld(store, "back");
        EXPECT_EQ(BlocksOf(store), (std::vector<TBlockShape>{{1, 2, 1, 0}, {1, 3, 1, 0}}));
    }
}

// Seeded random changes: whatever comes, goes and moves, every cell that claims a block is
// in it, and no block reaches past the last row.
TEST(MergedRowsFollowStoreTest, RandomChangesLeaveEveryBlockWhole)
{
    std::mt19937 random(20261212u);
    TMovingRowsStore store(5, 12);
    std::vector<TMovingRowsStore::TRow> aside;
    for (int step = 0; step < 400; ++step) {
        const std::string what = "step " + std::to_string(step);
        if (step % 5 == 0) {
            const int col = static_cast<int>(random() % 4), row = static_cast<int>(random() % 10);
            TMergedCells(store).MergeCells(col, row, 1 + static_cast<int>(random() % 2), 2 + static_cast<int>(random() % 3));
        }
        std::vector<int> after;
        for (int r = 0; r < store.GridRowCount(); ++r)
            if (random() % 6 != 0) after.push_back(r);
        std::shuffle(after.begin(), after.begin() + static_cast<long>(after.size() / 3), random);
        for (int k = 0; k < static_cast<int>(aside.size()); ++k)
            if (random() % 2 == 0) after.insert(after.begin() + static_cast<long>(random() % (after.size() + 1)), -2 - k);
        if (random() % 4 == 0) after.insert(after.begin() + static_cast<long>(random() % (after.size() + 1)), -1);
        Change(store, aside, after);
        ExpectEveryBlockCellHeld(store, what);
        for (const TBlockShape& block : BlocksOf(store))
            ASSERT_LT(block.BaseRow + block.SpanY, store.GridRowCount()) << what;
        if (HasFailure()) return;
    }
}

} // namespace
