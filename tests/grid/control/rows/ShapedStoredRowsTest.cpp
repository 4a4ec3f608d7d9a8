#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"

namespace {

// What is stored beyond what is shown, on every shape: operations over whole rows or the
// whole grid keep each stored row, shown or not, with the rows it belongs with.
class ShapedStoredRowsTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
    }
    // Every real row's shown or hidden state, top to bottom.
    static std::vector<bool> HiddenRows(const TExtStringGrid& Grid)
    {
        std::vector<bool> hidden;
        for (int r = 0; r < Grid.TotalRowCount(); ++r) hidden.push_back(Grid.IsHiddenRow(r));
        return hidden;
    }
};

// The copy holds every stored row of the source, those out of the grid too, each out of it
// for the same reason: the filter switched off, the nodes expanded and the hidden rows shown
// bring back in the copy what they bring back in the source.
TEST_P(ShapedStoredRowsTest, AssignCopiesEveryStoredRowOutOfTheGridAsItIs)
{
    const TStoredCells before = StoredCellsOf(*grid);
    const std::vector<bool> hiddenBefore = HiddenRows(*grid);
    grid->Assign(*grid);
    ExpectStoredCellsAre(*grid, before, "assigned to itself");
    EXPECT_EQ(HiddenRows(*grid), hiddenBefore) << "assigned to itself";

    auto* copy = new TExtStringGrid(&form);
    copy->SetParent(&form);
    copy->SetBounds(0, 150, 480, 140);
    FillInShape(*copy, TGridShape::ContractedNode);
    copy->Assign(*grid);
    ExpectRowsConsistent(*copy, "assigned");
    EXPECT_EQ(copy->RowCount(), grid->RowCount());
    EXPECT_EQ(HiddenRows(*copy), HiddenRows(*grid));
    EXPECT_EQ(copy->FilterActive(), grid->FilterActive());
    ExpectStoredCellsAre(*copy, StoredCellsOf(*grid), "assigned");
    for (int r = 0; r < grid->RowCount(); ++r) {
        EXPECT_EQ(copy->IsNode(r), grid->IsNode(r)) << "row " << r;
        if (grid->IsNode(r)) {
            EXPECT_EQ(copy->GetNodeState(r), grid->GetNodeState(r)) << "row " << r;
        }
    }

    BringEverythingBack(*grid);
    BringEverythingBack(*copy);
    ExpectRowsConsistent(*copy, "everything back");
    EXPECT_EQ(copy->RowCount(), grid->RowCount());
    EXPECT_EQ(copy->NumHiddenRows(), 0);
    ExpectStoredCellsAre(*copy, StoredCellsOf(*grid), "everything back");
}

// Two rows change places with the rows out of the grid below each: a contracted node takes
// its children along, which expand below it again.
TEST_P(ShapedStoredRowsTest, SwapRowsTakesTheRowsOutOfTheGridBelowEachAlong)
{
    std::vector<std::vector<int>> groups = ShownRowGroups(*grid);
    // The first normal row that holds rows out of the grid below it, else the first normal
    // row, swapped with the last normal row.
    int upper = grid->FixedRows();
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        if (groups[static_cast<size_t>(r)].size() > 1) {
            upper = r;
            break;
        }
    const int lower = std::max(upper, grid->LastNormalRow());
    grid->SwapRows(upper, lower);
    ExpectRowsConsistent(*grid, "swapped");
    if (upper < grid->RowCount()) std::swap(groups[static_cast<size_t>(upper)], groups[static_cast<size_t>(lower)]);
    EXPECT_EQ(ShownRowGroups(*grid), groups);

    std::vector<int> stored;
    for (const std::vector<int>& group : groups) stored.insert(stored.end(), group.begin(), group.end());
    EXPECT_EQ(StoredRowOrder(*grid), stored);
    BringEverythingBack(*grid);
    ExpectRowsConsistent(*grid, "everything back");
    EXPECT_EQ(StoredRowOrder(*grid), stored) << "every row comes back where it went";
    EXPECT_EQ(grid->NumHiddenRows(), 0);
}

// IsCell looks at what is shown: a hidden column's texts are not found, the last shown
// column's are; the column found is the real one, which Cells reads.
TEST_P(ShapedStoredRowsTest, IsCellFindsTheShownCellsOnly)
{
    for (int r = 0; r < grid->TotalRowCount(); ++r)
        for (int c = 0; c < grid->TotalColCount(); ++c) {
            const std::string text = grid->AllGridCells(c, r);
            const bool shown = !grid->IsHiddenRow(r) && !grid->IsHiddenColumn(c);
            int col = -7, row = -7;
            EXPECT_EQ(grid->IsCell(text, col, row), shown) << text;
            EXPECT_EQ(col, shown ? c : -7) << text;
            EXPECT_EQ(row, shown ? grid->DisplRowIndex(r) : -7) << text;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedStoredRowsTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
