#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GridShapes.h"
#include "grid/foundation/settings/Filter.h"
#include "platform/ui/Input.h"

// A shape a test runs on: one of the basic shapes, several of them at once, or an extreme
// one. Make fills the grid as FillInShape does and puts it into the shape.
struct TShapeCase {
    std::string Name;
    std::function<void(TExtStringGrid&)> Make;
};

inline void PrintTo(const TShapeCase& Case, std::ostream* Out) { *Out << Case.Name; }

// For INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(AllShapeCases()), ShapeCaseParamName).
inline std::string ShapeCaseParamName(const testing::TestParamInfo<TShapeCase>& Info) { return Info.param.Name; }

// The shapes that mix: a hidden column, a moved column, a hidden row, a filter, a contracted
// node and a fixed footer together, and the extremes of hiding.
inline std::vector<TShapeCase> MixedShapeCases()
{
    return {
        // Shown: rows 0, 1, 5 (a contracted node over 5..7), 9 and the footer 11; column 1
        // hidden, column 5 moved in front of column 3.
        {"EverythingAtOnce",
         [](TExtStringGrid& Grid) {
             FillInShape(Grid, TGridShape::Plain);
             Grid.SetFixedFooters(1);
             Grid.AddNode(5, 3);
             Grid.ContractNode(5);
             Grid.HideRow(3);
             TFilterData& item = Grid.Filter()->Add();
             item.Column = 2;
             item.Condition = "*1|*3|*5|*7|*9";
             item.Data = fcNormal;
             Grid.SetFilterActive(true);
             Grid.HideColumns(1, 1);
             Grid.MoveColumn(Grid.DisplColIndex(5), Grid.DisplColIndex(3));
         }},
        // Columns 1 and 4 hidden, and column 5 moved in front of column 2.
        {"HiddenColumnsAroundAMovedOne",
         [](TExtStringGrid& Grid) {
             FillInShape(Grid, TGridShape::Plain);
             Grid.HideColumns(1, 1);
             Grid.HideColumns(4, 4);
             Grid.MoveColumn(Grid.DisplColIndex(5), Grid.DisplColIndex(2));
         }},
        {"HiddenFirstColumn",
         [](TExtStringGrid& Grid) {
             FillInShape(Grid, TGridShape::Plain);
             Grid.HideColumns(0, 0);
         }},
        // Only the fixed row is left.
        {"EveryRowHidden",
         [](TExtStringGrid& Grid) {
             FillInShape(Grid, TGridShape::Plain);
             Grid.HideRows(1, ShapedGridRows - 1);
         }},
    };
}

// The six basic shapes and the mixed ones.
inline std::vector<TShapeCase> AllShapeCases()
{
    std::vector<TShapeCase> cases;
    for (const TGridShape shape : AllGridShapes)
        cases.push_back({GridShapeName(shape), [shape](TExtStringGrid& Grid) { FillInShape(Grid, shape); }});
    for (TShapeCase& mixed : MixedShapeCases()) cases.push_back(std::move(mixed));
    return cases;
}

// The shapes that end in a fixed footer.
inline std::vector<TShapeCase> ShapeCasesWithAFooter()
{
    std::vector<TShapeCase> cases;
    for (TShapeCase& shape : AllShapeCases())
        if (shape.Name == "FixedFooter" || shape.Name == "EverythingAtOnce") cases.push_back(std::move(shape));
    return cases;
}

// Every stored cell, shown or hidden, by real row and real column.
using TStoredCells = std::vector<std::vector<std::string>>;

inline TStoredCells StoredCellsOf(const TExtStringGrid& Grid)
{
    TStoredCells cells(static_cast<size_t>(Grid.TotalRowCount()));
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c) cells[static_cast<size_t>(r)].push_back(Grid.AllGridCells(c, r));
    return cells;
}

// Fails the test, naming Step, at every stored cell that differs from Expected.
inline void ExpectStoredCellsAre(const TExtStringGrid& Grid, const TStoredCells& Expected, const std::string& Step)
{
    const TStoredCells now = StoredCellsOf(Grid);
    ASSERT_EQ(now.size(), Expected.size()) << Step << ": stored rows";
    for (size_t r = 0; r < now.size(); ++r) {
        ASSERT_EQ(now[r].size(), Expected[r].size()) << Step << ": stored columns of row " << r;
        for (size_t c = 0; c < now[r].size(); ++c)
            EXPECT_EQ(now[r][c], Expected[r][c]) << Step << ": stored cell " << c << "," << r;
    }
}

// Ctrl+Z, Ctrl+Y and Ctrl+Z again on the grid that has the focus, after a step that took
// Before to After: each key gives back, or makes again, every stored cell.
inline void ExpectUndoRedoUndo(const TExtStringGrid& Grid, const TStoredCells& Before, const TStoredCells& After)
{
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(Grid, Before, "Ctrl+Z");
    SendKey('Y', TShiftState{ssCtrl});
    ExpectStoredCellsAre(Grid, After, "Ctrl+Y");
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(Grid, Before, "Ctrl+Z again");
}
