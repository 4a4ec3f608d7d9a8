#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"

namespace {

// The original column of a column the test inserts: its cells are empty.
constexpr int NewColumn = -1;

// A block merged over real columns 2..4 and the two display rows from the one showing "2,5",
// followed through hides, unhides, moves, swaps, inserts and removes of columns and rows.
// After each step every stored cell and every merge is compared with where its cells went.
class ExtGridMergedBlocksFollowTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        for (int c = 0; c < ShapedGridCols; ++c)
            origin.push_back(c);
        rowGroups = ShownRowGroups(*grid);
        top = DisplayCellShowing(*grid, "2,5").Y;
        grid->MergeCells(2, top, 3, 2);
    }

    // A column move as the header drag makes it: from the display column of one real column to
    // the display column of another.
    void Move(int FromReal, int ToReal)
    {
        grid->MoveColumn(grid->DisplColIndex(FromReal), grid->DisplColIndex(ToReal));
        const int from = FromReal, to = grid->IsHiddenColumn(ToReal) ? ToReal + 1 : ToReal;
        const int moved = origin[static_cast<size_t>(from)];
        origin.erase(origin.begin() + from);
        origin.insert(origin.begin() + to, moved);
    }

    void SwapColumns(int Real1, int Real2)
    {
        grid->SwapColumns(Real1, Real2);
        std::swap(origin[static_cast<size_t>(Real1)], origin[static_cast<size_t>(Real2)]);
    }
    void InsertColumn(int Real)
    {
        grid->InsertCols(Real, 1);
        origin.insert(origin.begin() + Real, NewColumn);
    }
    void RemoveColumn(int Real)
    {
        grid->RemoveCols(Real, 1);
        origin.erase(origin.begin() + Real);
    }
    // A shown row takes the rows out of the grid below it along.
    void SwapRows(int Displ1, int Displ2)
    {
        grid->SwapRows(Displ1, Displ2);
        std::swap(rowGroups[static_cast<size_t>(Displ1)], rowGroups[static_cast<size_t>(Displ2)]);
    }
    // An inserted row comes below the rows out of the grid under the shown row before it.
    void InsertRow(int Displ)
    {
        grid->InsertRows(Displ, 1);
        rowGroups.insert(rowGroups.begin() + Displ, {EmptyStoredRow});
        if (Displ <= top) ++top;
    }
    void RemoveRow(int Displ)
    {
        ASSERT_EQ(rowGroups[static_cast<size_t>(Displ)].size(), 1u)
            << "a row alone, without rows out of the grid below it";
        grid->RemoveRows(Displ, 1);
        rowGroups.erase(rowGroups.begin() + Displ);
        if (Displ < top) --top;
    }

    // The text a stored cell holds: its column's and its row's original one, nothing in a
    // column or a row that came later.
    std::string ExpectedText(int RealCol, int OriginalRow) const
    {
        const int column = origin[static_cast<size_t>(RealCol)];
        return column == NewColumn || OriginalRow == EmptyStoredRow ? ""
                                                                    : ShapedCellText(column, OriginalRow);
    }

    void ExpectEveryCellAndMerge(const std::string& Step, int BaseCol, int SpanX)
    {
        SCOPED_TRACE(Step);
        std::vector<int> rowOrigin;
        for (const std::vector<int>& group : rowGroups)
            rowOrigin.insert(rowOrigin.end(), group.begin(), group.end());
        ASSERT_EQ(grid->TotalRowCount(), static_cast<int>(rowOrigin.size()));
        ASSERT_EQ(grid->TotalColCount(), static_cast<int>(origin.size()));
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                ASSERT_EQ(grid->AllGridCells(c, r), ExpectedText(c, rowOrigin[static_cast<size_t>(r)]))
                    << "stored cell " << c << "," << r;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c) {
                const bool inside = r >= top && r <= top + 1 && c >= BaseCol && c <= BaseCol + SpanX;
                EXPECT_EQ(grid->BaseCell(c, r), (inside ? TPoint{BaseCol, top} : TPoint{c, r})) << c << "," << r;
                EXPECT_EQ(grid->CellSpan(c, r), (inside ? TPoint{SpanX, 1} : TPoint{0, 0})) << c << "," << r;
            }
        // As shown: the block's shown columns side by side from its first shown one, every
        // other shown cell alone.
        int first = -1, shown = 0;
        for (int c = BaseCol; c <= BaseCol + SpanX; ++c)
            if (!grid->IsHiddenColumn(c)) {
                if (first < 0) first = grid->DisplColIndex(c);
                ++shown;
            }
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int d = 0; d < grid->ColCount(); ++d) {
                const auto block = grid->ShownMergedBlock({TDisplCol(d), TDisplRow(r)});
                const bool inside = r >= top && r <= top + 1 && d >= first && d < first + shown;
                ASSERT_EQ(block.has_value(), inside) << "display " << d << "," << r;
                if (!inside) continue;
                EXPECT_EQ(block->First.Col, TDisplCol(first));
                EXPECT_EQ(block->First.Row, TDisplRow(top));
                EXPECT_EQ(block->SpanX, shown - 1);
                EXPECT_EQ(block->SpanY, 1);
            }
        // Painted over its shown columns, and no further.
        const TRect blockRect = grid->CellRect(first, top);
        int width = 0;
        for (int d = first; d < first + shown; ++d)
            width += grid->ColWidths(d);
        EXPECT_EQ(blockRect.Width(), width);
        if (first + shown < grid->ColCount()) {
            EXPECT_LE(blockRect.Right, grid->CellRect(first + shown, top).Left);
        }
        ExpectRowsConsistent(*grid, Step);
    }

    std::vector<int> origin; // by real column, the real column its cells came from
    std::vector<std::vector<int>> rowGroups; // by shown row, the original rows stored from it on
    int top = 0;
};

TEST_P(ExtGridMergedBlocksFollowTest, ABlockFollowsItsCellsThroughHidesUnhidesAndMoves)
{
    ExpectEveryCellAndMerge("merged", 2, 2);
    grid->HideColumn(3);
    ExpectEveryCellAndMerge("a column inside the block hidden", 2, 2);
    grid->HideColumn(2);
    ExpectEveryCellAndMerge("the base column hidden too", 2, 2);
    grid->UnHideColumn(2);
    grid->UnHideColumn(3);
    ExpectEveryCellAndMerge("both shown again", 2, 2);
    Move(5, 1);
    ExpectEveryCellAndMerge("a column moved across the block from its right", 3, 2);
    Move(2, 5);
    ExpectEveryCellAndMerge("a column moved across the block from its left", 2, 2);
    grid->HideColumn(1);
    ExpectEveryCellAndMerge("a column left of the block hidden", 2, 2);
    grid->UnHideColumnsAll();
    ExpectEveryCellAndMerge("every column shown", 2, 2);
}

TEST_P(ExtGridMergedBlocksFollowTest, ABlockKeepsItsBaseCellAndTheColumnsThatFollowIt)
{
    Move(3, 5);
    ExpectEveryCellAndMerge("a middle column of the block moved out", 2, 1);
    EXPECT_EQ(grid->Cells(5, top), "3,5") << "the cell that left the block shows its own text again";
    Move(5, 3);
    ExpectEveryCellAndMerge("a column moved in after the base cell", 2, 0);
    EXPECT_EQ(grid->Cells(4, top), "4,5") << "the cell beyond the column that came between stands alone";
}

// The columns around and inside the block change places, come and go: the block moves with
// its cells. A column of the block that goes leaves the columns after it in the block; the
// base column that goes elsewhere takes the block along, without the columns it left.
TEST_P(ExtGridMergedBlocksFollowTest, ABlockFollowsItsCellsThroughSwapsInsertsAndRemovesOfColumns)
{
    SwapColumns(1, 5);
    ExpectEveryCellAndMerge("the columns either side of the block swapped", 2, 2);
    SwapColumns(3, 4);
    ExpectEveryCellAndMerge("two columns inside the block swapped", 2, 2);
    InsertColumn(1);
    ExpectEveryCellAndMerge("a column inserted before the block", 3, 2);
    InsertColumn(grid->TotalColCount());
    ExpectEveryCellAndMerge("a column added after the block", 3, 2);
    RemoveColumn(4);
    ExpectEveryCellAndMerge("a middle column of the block removed", 3, 1);
    RemoveColumn(1);
    ExpectEveryCellAndMerge("the column before the block removed", 2, 1);
    SwapColumns(2, 5);
    ExpectEveryCellAndMerge("the base column swapped with one after the block", 5, 0);
}

// Rows above and below the block change places, come and go: the block keeps its cells and
// moves down and up with them.
TEST_P(ExtGridMergedBlocksFollowTest, ABlockFollowsItsCellsThroughSwapsInsertsAndRemovesOfRows)
{
    SwapRows(grid->FixedRows(), top - 1);
    ExpectEveryCellAndMerge("two rows above the block swapped", 2, 2);
    SwapRows(top + 2, grid->LastNormalRow());
    ExpectEveryCellAndMerge("two rows below the block swapped", 2, 2);
    InsertRow(top);
    ExpectEveryCellAndMerge("a row inserted right above the block", 2, 2);
    InsertRow(top + 2);
    ExpectEveryCellAndMerge("a row inserted right below the block", 2, 2);
    RemoveRow(top - 1);
    ExpectEveryCellAndMerge("the row above the block removed", 2, 2);
    RemoveRow(top + 2);
    ExpectEveryCellAndMerge("the row below the block removed", 2, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridMergedBlocksFollowTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

// A grid that counts the cells asked for their properties.
class TPropertiesCountingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    TCellProperties* StoredCellProperties(int ACol, int ARow) const override
    {
        ++Asked;
        return TExtStringGrid::StoredCellProperties(ACol, ARow);
    }
    mutable int Asked = 0;
};

// No cell of a grid that never held cell properties can be part of a block: columns that
// move, come and go on a grid of many rows ask no more cells for their properties than on a
// grid of a few, so no row is looked at for a block to follow.
TEST(ExtGridMergedBlocksFollowWithoutProperties, ColumnChangesAskNoRowForItsProperties)
{
    const auto askedWithRows = [](int Rows) {
        TPropertiesCountingGrid grid(nullptr);
        FillInShape(grid, TGridShape::HiddenColumnLeft);
        grid.SetRowCount(Rows);
        grid.Asked = 0;
        grid.InsertCols(2, 1);
        grid.RemoveCols(2, 1);
        grid.SwapColumns(2, 4);
        grid.MoveColumn(1, 3);
        return grid.Asked;
    };
    EXPECT_EQ(askedWithRows(2000), askedWithRows(20));
}

} // namespace
