#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/model/Navigation.h"

// The whole grid copied with its fixed cells and pasted back where it came from changes
// nothing: the header's line and the fixed column land on fixed cells and are skipped, and
// so are the footers' lines, which grow no data row.

namespace {

class WholeGridPasteBackTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        grid->SetOptions(grid->Options() + goEditing);
    }
};

TEST_P(WholeGridPasteBackTest, TheFootersLineIsSkippedAsTheHeadersIs)
{
    ASSERT_GT(grid->FixedFooters, 0);
    grid->SaveFixedCells = true;
    const TStoredCells expected = StoredCellsOf(*grid);
    const int rowCount = grid->RowCount();
    grid->CopyToClipBoard();
    int rows = 0, cols = 0;
    grid->PasteFromClipboardAt(grid->SaveStartCol(), grid->SaveStartRow(), rows, cols);
    EXPECT_EQ(grid->RowCount(), rowCount);
    ExpectStoredCellsAre(*grid, expected, "pasted back in place");
    ExpectRowsConsistent(*grid, "pasted back in place");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeGridPasteBackTest, testing::ValuesIn(ShapeCasesWithAFooter()), ShapeCaseParamName);

} // namespace
