#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MixedGridShapes.h"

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

} // namespace
