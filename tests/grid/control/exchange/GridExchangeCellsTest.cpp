#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/exchange/GridExchangeCells.h"

// The grid's cells as the file formats reach them: an area emptied in the column space the
// format names, whatever the grid's own SaveHiddenCells says.
namespace {

class GridExchangeCellsTest : public GridOnForm {};

// Every stored text, hidden columns included, by real column.
std::vector<std::vector<std::string>> StoredCells(const TExtStringGrid& Grid)
{
    std::vector<std::vector<std::string>> rows(Grid.RowCount());
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            rows[r].push_back(Grid.AllGridCells(c, r));
    return rows;
}

TEST_F(GridExchangeCellsTest, AnAreaIsEmptiedInTheColumnSpaceTheFormatNames)
{
    // Real columns 0..4, column 1 hidden: shown columns 1..2 are real columns 2..3.
    const struct {
        bool RealCols, SaveHiddenCells;
        std::vector<std::string> RowAfter;
    } cases[] = {
        {true, false, {"a", "", "", "d", "e"}},
        {true, true, {"a", "", "", "d", "e"}},
        {false, false, {"a", "b", "", "", "e"}},
        {false, true, {"a", "b", "", "", "e"}},
    };
    for (const auto& c : cases) {
        FillPlain({{"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}});
        grid->HideColumn(1);
        grid->SaveHiddenCells = c.SaveHiddenCells;
        TGridExchangeCells cells(*grid);
        cells.ClearRect(1, 0, 2, 0, c.RealCols);
        const std::vector<std::vector<std::string>> expected{c.RowAfter, {"a", "b", "c", "d", "e"}};
        EXPECT_EQ(StoredCells(*grid), expected) << "real columns " << c.RealCols << ", SaveHiddenCells "
                                                << c.SaveHiddenCells;
        EXPECT_EQ(grid->SaveHiddenCells, c.SaveHiddenCells);
        grid->UnHideColumn(1);
    }
}

} // namespace
