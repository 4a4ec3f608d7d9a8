#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../MixedGridShapes.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

// Tab from the last row of a grid of one shown column goes round to its first row. Where
// that cell is locked, editing is off there, and Tab goes on to the next row: editing is on
// again where it stops, as at any cell that may be edited, whatever the program sets next.

namespace {

class TabPastALockedCellTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        GetParam().Make(*grid);
        kept = grid->RealColIndex(grid->ColCount() - 1);
        for (int c = grid->FixedCols(); c < grid->TotalColCount(); ++c)
            if (c != kept && !grid->IsHiddenColumn(c)) grid->HideColumn(c);
        grid->SetOptions(grid->Options() + goEditing + goTabs);
        grid->SetReadOnly(kept, grid->FixedRows(), true);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
    std::string& StoredAt(TStoredCells& Cells, int DisplRow) const
    {
        return Cells[static_cast<size_t>(grid->RealRowIndex(DisplRow))][static_cast<size_t>(kept)];
    }

    // The real column left shown.
    int kept = 0;
};

TEST_P(TabPastALockedCellTest, TabStopsOnTheNextRowWithEditingOn)
{
    if (grid->LastNormalRow() < grid->FixedRows() + 2) GTEST_SKIP() << "the shape shows too few rows";
    const struct {
        const char* keys;
        std::string typed;
    } ways[] = {{"Tab", ""}, {"F2, a text, Tab", "y"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.keys);
        grid->SetOptions(grid->Options() + goEditing - goColSizing);
        const int last = grid->LastNormalRow(), next = grid->FixedRows() + 1;
        grid->FocusCell(grid->FixedCols(), last);
        TStoredCells expected = StoredCellsOf(*grid);
        if (!way.typed.empty()) {
            SendKey(VK_F2);
            SendText(way.typed);
            StoredAt(expected, last) += way.typed;
        }
        SendKey(VK_TAB);
        if (grid->IsEditMode()) SendKey(VK_ESCAPE);
        ASSERT_EQ(grid->Row(), next);
        EXPECT_TRUE(grid->Options().Contains(goEditing));

        // The program adds an option of its own: the grid still edits the cell.
        grid->SetOptions(grid->Options() + goColSizing);
        SendText("x");
        SendKey(VK_RETURN);
        StoredAt(expected, next) = "x";
        ExpectStoredCellsAre(*grid, expected, "the cell Tab stopped on edited");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TabPastALockedCellTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
