#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/CellChecker.h"

namespace {

class CellTaggingTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(4);
    }
};

// Taking the grid's highlights or marks out gives each cell the text it had: tags of the
// same name that the cell held of its own stay, also when the cell held no hit.
TEST_F(CellTaggingTest, RemovingTheGridsTagsKeepsTheCellsOwnTags)
{
    const std::vector<std::string> cells = {"<hi>own</hi> text",         "<e>error</e> text", "<hi>kept</hi>",
                                            "<b>text</b> <hi>TEXT</hi>", "plain text",        "a<b text"};
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark ? "marks" : "highlights");
        for (size_t i = 0; i < cells.size(); ++i)
            grid->SetCells(1 + static_cast<int>(i) % 2, 1 + static_cast<int>(i) / 2, cells[i]);
        grid->HideColumn(2);
        grid->HideRow(3);
        const TStoredCells before = StoredCellsOf(*grid);
        if (mark) {
            grid->MarkInGrid(true, false, "text");
            EXPECT_EQ(grid->Cells(1, 1), "<hi>own</hi> <e>text</e>");
            grid->UnMarkInGrid(true);
        } else {
            grid->HilightInGrid(true, false, "text");
            EXPECT_EQ(grid->Cells(1, 1), "<hi>own</hi> <hi>text</hi>");
            grid->UnHilightInGrid(true);
        }
        ExpectStoredCellsAre(*grid, before, mark ? "unmarked" : "unhighlighted");
        grid->UnHideColumnsAll();
        grid->UnHideRowsAll();
    }
}

// A highlighted row that moves takes its record along: removing the highlights gives the
// moved cell its own text back, and the cell that took its old place keeps its own.
TEST_F(CellTaggingTest, TheRecordFollowsItsCell)
{
    grid->SetCells(1, 1, "<hi>own</hi> x");
    grid->SetCells(1, 2, "<hi>y</hi> z");
    grid->HilightInCell(true, 1, 1, "x");
    grid->InsertRows(1, 1);
    EXPECT_EQ(grid->Cells(1, 2), "<hi>own</hi> <hi>x</hi>");
    grid->SetCells(1, 1, "<hi>new</hi> x");
    grid->UnHilightInCell(1, 1);
    EXPECT_EQ(grid->Cells(1, 1), "<hi>new</hi> x") << "never tagged by the grid";
    grid->UnHilightInCol(false, 1);
    EXPECT_EQ(grid->Cells(1, 2), "<hi>own</hi> x");
    EXPECT_EQ(grid->Cells(1, 3), "<hi>y</hi> z");
}

// A checker that marks every text holding "x" as an error.
class TXChecker : public TExtStringGridCheck {
public:
    using TExtStringGridCheck::TExtStringGridCheck;
    std::string MarkError(int, int, const std::string& s) override
    {
        return s.find('x') == std::string::npos ? s : "<e>" + s + "</e>";
    }
};

// The marks the cell checker wrote are the grid's own: taking the marks out takes them.
TEST_F(CellTaggingTest, TheCheckersMarksComeOutAgain)
{
    grid->SetCells(1, 1, "ax");
    TXChecker checker(nullptr);
    checker.UseMarkError = true;
    grid->CellChecker = &checker;
    EXPECT_FALSE(grid->CheckRow(false, 1));
    grid->CellChecker = nullptr;
    EXPECT_EQ(grid->Cells(1, 1), "<e>ax</e>");
    grid->UnMarkInGrid(false);
    EXPECT_EQ(grid->Cells(1, 1), "ax");
}

} // namespace
