/*
 * Runs a highlight test over every grid shape. A row highlight and a cell highlight are set, then
 * rows are inserted, removed and sorted and a column is inserted. After each change, the cells
 * drawn in the highlight colour must be exactly the places now showing the originally highlighted
 * texts, and no stored text may hold a '<'. A clear and refill must remove every highlight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "../../GridShapes.h"
#include "DrawnMarkup.h"

// A highlight stands over the cells it was set on and is drawn there wherever the program
// moves their rows and columns; a load or a clear takes it away.

namespace {

class HighlightFollowsItsCellsTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetBounds(0, 0, 480, 400);
        // Built after the base SetUp, once the grid exists, and kept for the fixture's lifetime.
        highlightColor.emplace(*grid);
        grid->SetSelection(TGridRect{-1, -1, -1, -1});
    }
    std::optional<TDrawnHighlightColor> highlightColor;
    // The display places of the shown cells whose texts are among Texts.
    std::set<std::pair<int, int>> PlacesShowing(const std::set<std::string>& Texts) const
    {
        // Display column c is mapped to its real column for Cells, so moved columns still find
        // their text.
        std::set<std::pair<int, int>> places;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                if (Texts.count(grid->Cells(grid->RealColIndex(c), r))) places.insert({c, r});
        return places;
    }
    void ExpectNoStoredTextHoldsATag(const std::string& Step) const
    {
        // Runs over the total counts, so hidden rows and columns are searched too.
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                EXPECT_EQ(grid->AllGridCells(c, r).find('<'), std::string::npos)
                    << Step << " at " << c << "," << r;
    }
};

TEST_P(HighlightFollowsItsCellsTest, TheHighlightIsDrawnWhereItsRowsAndCellsGo)
{
    const struct {
        const char* name;
        std::function<void(TExtStringGrid&)> change;
    } changes[] = {
        {"rows inserted above", [](TExtStringGrid& g) { g.InsertRows(g.FixedRows(), 2); }},
        {"a row removed above", [](TExtStringGrid& g) { g.RemoveRows(g.FixedRows(), 1); }},
        {"rows sorted", [](TExtStringGrid& g) { g.Sort(g.DisplColIndex(2), sdDescending); }},
        {"a column inserted left", [](TExtStringGrid& g) { g.InsertCols(1, 1); }},
    };
    grid->HilightInRow(false, false, DisplayCellShowing(*grid, "2,5").Y, ",");
    const TPoint cell = DisplayCellShowing(*grid, "4,9");
    // HilightInCell takes a real column, so the display column that was found is converted first.
    grid->HilightInCell(false, grid->RealColIndex(cell.X), cell.Y, "9");
    // The normal cells of row 5 and the one cell.
    const std::set<std::string> highlighted = {"1,5", "2,5", "3,5", "4,5", "5,5", "4,9"};
    EXPECT_EQ(CellsDrawnIn(*grid, kDrawnHighlightColor), PlacesShowing(highlighted));
    for (const auto& c : changes) {
        c.change(*grid);
        EXPECT_EQ(CellsDrawnIn(*grid, kDrawnHighlightColor), PlacesShowing(highlighted)) << c.name;
        ExpectNoStoredTextHoldsATag(c.name);
    }
    grid->Clear();
    FillInShape(*grid, TGridShape::Plain);
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnHighlightColor).empty()) << "the contents were replaced";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HighlightFollowsItsCellsTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
