#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridShapes.h"
#include "RowSpaceChecks.h"

namespace {

// A block merged over real columns 2..4 and the two display rows from the one showing "2,5",
// followed through hides, unhides and moves of columns. After each step every stored cell
// and every merge is compared with where its cells went.
class ExtGridMergedBlocksFollowTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        for (int c = 0; c < ShapedGridCols; ++c)
            origin.push_back(c);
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

    void ExpectEveryCellAndMerge(const std::string& Step, int BaseCol, int SpanX)
    {
        SCOPED_TRACE(Step);
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < ShapedGridCols; ++c)
                ASSERT_EQ(grid->AllGridCells(c, r), ShapedCellText(origin[static_cast<size_t>(c)], r))
                    << "stored cell " << c << "," << r;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < ShapedGridCols; ++c) {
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

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridMergedBlocksFollowTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

// A grid that counts the cells asked for their properties.
class TPropertiesCountingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    TCellProperties* FindCellProperties(int ACol, int ARow) const override
    {
        ++Asked;
        return TExtStringGrid::FindCellProperties(ACol, ARow);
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
