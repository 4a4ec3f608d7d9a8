#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../MixedGridShapes.h"
#include "grid/foundation/settings/Filter.h"

namespace {

// A cell of a block that the filter takes out of the grid while the block's base row stays
// is no longer the block's: it comes back as a single cell wherever the rows around it went
// meanwhile, and never joins another block whose base row comes back beside it.
class MergedRowsLeftOutTest : public GridOnForm {};

TEST_F(MergedRowsLeftOutTest, ACellThatLeftItsBlockComesBackSingle)
{
    // Rows "0,r" .. "3,r", and in column 4 whether the filter keeps the row.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 12; ++r) {
        rows.emplace_back();
        for (int c = 0; c < 4; ++c)
            rows.back().push_back(std::to_string(c) + "," + std::to_string(r));
        rows.back().push_back(r == 7 || r == 11 ? "keep" : "drop");
    }
    FillPlain(rows);
    grid->SetFixedRows(1);
    grid->HideRow(3);
    // Over the stored rows 2 and 4, around the hidden row 3, and over the rows 7 and 8.
    grid->MergeCells(1, 2, 2, 2);
    grid->MergeCells(1, 6, 2, 2);
    ASSERT_TRUE(grid->IsMergedNonBaseCell(1, 3));
    ASSERT_TRUE(grid->IsMergedNonBaseCell(1, 7));
    TFilterData& item = grid->Filter()->Add();
    item.Column = 4;
    item.Condition = "keep";
    item.Data = fcNormal;
    // Shown: rows 0, 7 and 11; row 8 leaves its block, whose base row 7 stays.
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->RowCount(), 3);
    grid->UnHideRow(3);
    ASSERT_EQ(grid->Cells(0, 1), "0,3");
    // Row 7 goes before row 3, each with the rows out of the grid below it, and goes: row 8
    // stands right below row 2, the base row of the other block, row 4 of that block far off.
    grid->SwapRows(1, 2);
    ASSERT_EQ(grid->Cells(0, 1), "0,7");
    grid->RemoveRows(1, 1);
    grid->SetFilterActive(false);

    TStoredCells expected;
    for (const int r : {0, 1, 2, 8, 9, 10, 3, 4, 5, 6, 11})
        expected.push_back(rows[static_cast<size_t>(r)]);
    ExpectStoredCellsAre(*grid, expected, "filter off");
    ASSERT_EQ(grid->RowCount(), static_cast<int>(expected.size()));
    // The block of row 2 keeps its base row alone, across its two columns.
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) {
            const bool merged = r == 2 && (c == 1 || c == 2);
            EXPECT_EQ(grid->IsMergedCell(c, r), merged) << "cell " << c << "," << r;
            EXPECT_EQ(grid->Cells(c, r),
                      merged ? "1,2" : expected[static_cast<size_t>(r)][static_cast<size_t>(c)])
                << c << "," << r;
        }
    EXPECT_EQ(grid->CellSpan(1, 2), (TPoint{1, 0}));
}

} // namespace
