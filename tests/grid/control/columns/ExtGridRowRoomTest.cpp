#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../MixedGridShapes.h"
#include "support/TestFiles.h"

// The room a stored row of the grid takes: the cells of the grid's columns, hidden ones
// included, and no more, however the row was written and however the columns changed
// under it. A grid of many rows pays any spare room once per row.

namespace {

// A grid whose cell store a test can look into.
class TStoreOpenGrid : public TExtStringGrid {
public:
    using TExtStringGrid::CellStore;
    using TExtStringGrid::TExtStringGrid;
};

// The cells the stored row at a display row has room for; the row is taken out of the
// store to be looked at and put back as it was.
size_t RoomOf(TStoreOpenGrid& Grid, int ADisplRow)
{
    TGridCellStore& store = Grid.CellStore();
    TGridStrings cells = store.TakeRow(ADisplRow, store.KeptColumns(ADisplRow));
    const size_t room = cells.Strings.capacity();
    store.PutRow(ADisplRow, std::move(cells));
    return room;
}

class ExtGridRowRoomTest : public GridOnFormOf<TStoreOpenGrid>,
                           public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnFormOf<TStoreOpenGrid>::SetUp();
        GetParam().Make(*grid);
    }
};

// Removing columns never widens a row; inserting widens it to the grid's columns exactly.
// Every stored cell, shown or hidden, moves with its column.
TEST_P(ExtGridRowRoomTest, ColumnsRemovedAndInsertedGrowNoRowBeyondTheColumns)
{
    const struct {
        const char* what;
        int at;
        int count;
        bool insert;
    } steps[] = {
        {"a middle column removed", 3, 1, false},
        {"two columns removed", 1, 2, false},
        {"a column inserted", 1, 1, true},
        {"three columns inserted before the first", 0, 3, true},
        {"two columns added after the last", 7, 2, true},
        {"four columns removed", 2, 4, false},
    };
    TStoredCells expected = StoredCellsOf(*grid);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        std::vector<size_t> roomBefore;
        for (int r = 0; r < grid->RowCount(); ++r)
            roomBefore.push_back(RoomOf(*grid, r));

        if (step.insert)
            grid->InsertCols(step.at, step.count);
        else
            grid->RemoveCols(step.at, step.count);
        for (std::vector<std::string>& row : expected)
            if (step.insert)
                row.insert(row.begin() + step.at, static_cast<size_t>(step.count), "");
            else
                row.erase(row.begin() + step.at, row.begin() + step.at + step.count);

        ExpectStoredCellsAre(*grid, expected, step.what);
        const auto columns = static_cast<size_t>(grid->TotalColCount());
        for (int r = 0; r < grid->RowCount(); ++r) {
            EXPECT_LE(grid->KeptColCount(r), grid->TotalColCount()) << "row " << r;
            EXPECT_LE(RoomOf(*grid, r), std::max(roomBefore[static_cast<size_t>(r)], columns)) << "row " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridRowRoomTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

// A column hidden at the end of the grid is still one of its rows' columns: a row written
// into it cell by cell takes the room of every column and no more, however the hidden
// columns came to be, and its hidden cell reads back and is saved.
class ExtGridHiddenLastColumnTest : public GridOnFormOf<TStoreOpenGrid> {};

TEST_F(ExtGridHiddenLastColumnTest, ARowWrittenIntoItTakesTheRoomOfTheColumns)
{
    const struct {
        const char* what;
        std::function<void(TExtStringGrid&)> shape;
    } cases[] = {
        {"the last of six columns hidden", [](TExtStringGrid& g) { g.HideColumn(5); }},
        {"a hidden column before it removed",
         [](TExtStringGrid& g) {
             g.HideColumn(1);
             g.HideColumn(5);
             g.RemoveCols(1, 1);
         }},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* written = new TStoreOpenGrid(&form);
        written->SetParent(&form);
        written->SetColCount(6);
        written->SetRowCount(3);
        c.shape(*written);
        const int last = written->TotalColCount() - 1;
        ASSERT_TRUE(written->IsHiddenColumn(last));
        for (int col = 0; col <= last; ++col)
            written->SetCells(col, 1, ShapedCellText(col, 1));
        EXPECT_EQ(RoomOf(*written, 1), static_cast<size_t>(last + 1));
        EXPECT_EQ(written->Cells(last, 1), ShapedCellText(last, 1));

        written->SaveHiddenCells = true;
        written->SaveToCSV(dir.File("hidden.csv"), false);
        auto* loaded = new TExtStringGrid(&form);
        loaded->SetParent(&form);
        loaded->SaveHiddenCells = true;
        loaded->LoadFromCSV(dir.File("hidden.csv"), 0);
        for (int col = 0; col <= last; ++col)
            EXPECT_EQ(loaded->Cells(col, 1), ShapedCellText(col, 1)) << "column " << col;
    }
}

} // namespace
