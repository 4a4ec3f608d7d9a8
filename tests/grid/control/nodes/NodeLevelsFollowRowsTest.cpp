#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../NamedRowsGrid.h"
#include "grid/control/settings/CellNode.h"

namespace {

// Rows r1..r6 under an outer node, r3..r5 under an inner node inside it: each named row's
// level under nodes, which its indent shows. Rows opened later have no name and no level.
const std::map<std::string, int> kLevelOfRow{{"r0", 0}, {"r1", 1}, {"r2", 1}, {"r3", 2}, {"r4", 2},
                                             {"r5", 2}, {"r6", 1}, {"r7", 0}, {"r8", 0}, {"r9", 0}, {"", 0}};

class NodeLevelsFollowRows : public NamedRowsGrid {
protected:
    void SetUp() override
    {
        NamedRowsGrid::SetUp();
        grid->AddNode(1, 6);
        grid->AddNode(3, 3);
    }
    // Every stored row shown again, then each row's level beside its name.
    std::vector<std::pair<std::string, int>> LevelsOfEveryRow()
    {
        grid->ExpandAll();
        grid->UnHideRowsAll();
        std::vector<std::pair<std::string, int>> levels;
        for (int r = 0; r < grid->RowCount(); ++r)
            levels.emplace_back(grid->Cells(1, r), grid->GetNodeIndent(r) / grid->CellNode()->NodeIndent());
        return levels;
    }
};

// However the rows move, each row keeps its own level, also while it is out of the grid,
// hidden or under a contracted node.
TEST_F(NodeLevelsFollowRows, EveryRowKeepsItsLevelWhereverItGoes)
{
    const struct {
        const char* what;
        std::function<void(TExtStringGrid&)> change;
    } cases[] = {
        {"nothing", [](TExtStringGrid&) {}},
        {"rows opened inside the nodes", [](TExtStringGrid& g) { g.InsertRows(4, 2); }},
        {"a row opened above the nodes", [](TExtStringGrid& g) { g.InsertRows(1, 1); }},
        {"a row removed above the nodes", [](TExtStringGrid& g) { g.RemoveRows(0, 1); }},
        {"a row removed inside the inner node", [](TExtStringGrid& g) { g.RemoveRows(4, 1); }},
        {"rows moved up over the nodes", [](TExtStringGrid& g) { g.MoveRows(7, 0, 2); }},
        {"a row moved out of the nodes", [](TExtStringGrid& g) { g.MoveRows(4, 8, 1); }},
        {"rows swapped across the nodes", [](TExtStringGrid& g) { g.SwapRows(4, 8); }},
        {"sorted descending", [](TExtStringGrid& g) { g.Sort(1, sdDescending); }},
        {"a row hidden above the nodes, then rows opened above it",
         [](TExtStringGrid& g) {
             g.HideRow(2);
             g.InsertRows(0, 2);
         }},
        {"a row hidden inside the nodes, then rows removed above it",
         [](TExtStringGrid& g) {
             g.HideRow(4);
             g.RemoveRows(0, 1);
         }},
        {"the inner node contracted, then rows moved above it",
         [](TExtStringGrid& g) {
             g.ContractNode(3);
             g.MoveRows(6, 0, 1);
         }},
        {"the inner node contracted, then sorted",
         [](TExtStringGrid& g) {
             g.ContractNode(3);
             g.Sort(1, sdDescending);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete grid;
        SetUp();
        c.change(*grid);
        for (const auto& [name, level] : LevelsOfEveryRow())
            EXPECT_EQ(level, kLevelOfRow.at(name)) << name;
    }
}

// A row's level is its own: a node removed lowers only the rows it held, and a grid copied
// from another takes each row's level with it.
TEST_F(NodeLevelsFollowRows, ANodeRemovedLowersItsRowsAndACopyKeepsEveryLevel)
{
    grid->HideRow(8);
    TExtStringGrid copy(&form);
    copy.Assign(*grid);
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_EQ(copy.GetNodeIndent(r), grid->GetNodeIndent(r)) << grid->Cells(1, r);

    grid->RemoveNode(3);
    std::map<std::string, int> expected = kLevelOfRow;
    for (const char* inner : {"r3", "r4", "r5"})
        expected[inner] = 1;
    for (const auto& [name, level] : LevelsOfEveryRow())
        EXPECT_EQ(level, expected.at(name)) << name;
}

} // namespace
