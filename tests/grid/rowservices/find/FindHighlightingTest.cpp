#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../control/painting/DrawnMarkup.h"
#include "grid/foundation/model/CellChecker.h"

namespace {

class FindHighlightingTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(4);
        highlightColor.emplace(*grid);
        grid->SetSelection(TGridRect{-1, -1, -1, -1});
    }
    std::optional<TDrawnHighlightColor> highlightColor;
};

// Highlighting and marking, on and off, leave every stored cell as it was, the tags a
// cell holds of its own, its hidden column and its hidden row included.
TEST_F(FindHighlightingTest, HighlightsAndMarksLeaveTheCellsOwnTags)
{
    const std::vector<std::string> cells = {"<hi>own</hi> text",         "<e>error</e> text", "<hi>kept</hi>",
                                            "<b>text</b> <hi>TEXT</hi>", "plain text",        "a<b text"};
    for (size_t i = 0; i < cells.size(); ++i)
        grid->SetCells(1 + static_cast<int>(i) % 2, 1 + static_cast<int>(i) / 2, cells[i]);
    grid->HideColumn(2);
    grid->HideRow(3);
    const TStoredCells before = StoredCellsOf(*grid);
    grid->MarkInGrid(true, false, "text");
    grid->HilightInGrid(true, false, "text");
    ExpectStoredCellsAre(*grid, before, "highlighted and marked");
    grid->InsertRows(1, 1);
    grid->UnMarkInGrid(true);
    grid->UnHilightInCell(1, 2);
    grid->UnHilightInGrid(false);
    grid->RemoveRows(1, 1);
    ExpectStoredCellsAre(*grid, before, "taken away");
}

// A checker that marks every text holding "x" as an error.
class TMarkingXChecker : public TExtStringGridCheck {
public:
    using TExtStringGridCheck::TExtStringGridCheck;
    std::string MarkError(int, int, const std::string& s) override
    {
        return s.find('x') == std::string::npos ? s : "<e>" + s + "</e>";
    }
};

// The cell checker's marks are drawn over the cell, not stored in it: the cell keeps its
// text, and the mark is drawn until the marks are taken away or the cell holds another text.
TEST_F(FindHighlightingTest, TheCheckersMarksAreDrawnAndComeOutAgain)
{
    grid->SetCells(1, 1, "ax");
    grid->SetCells(2, 1, "bx");
    TMarkingXChecker checker(nullptr);
    checker.UseMarkError = true;
    grid->CellChecker = &checker;
    EXPECT_FALSE(grid->CheckRow(false, 1));
    grid->CellChecker = nullptr;
    EXPECT_EQ(grid->Cells(1, 1), "ax");
    EXPECT_EQ(grid->Cells(2, 1), "bx");
    EXPECT_EQ(CellsDrawnIn(*grid, kDrawnMarkColor), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}}));
    grid->SetCells(2, 1, "b");
    EXPECT_EQ(CellsDrawnIn(*grid, kDrawnMarkColor), (std::set<std::pair<int, int>>{{1, 1}}));
    grid->UnMarkInGrid(false);
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnMarkColor).empty());
    EXPECT_EQ(grid->Cells(1, 1), "ax");
}

} // namespace
