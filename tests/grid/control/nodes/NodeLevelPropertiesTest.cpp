#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../KindsTable.h"
#include "grid/control/settings/CellNode.h"

namespace {

// The kinds table grouped by kind: the title, the node of A with row "2", the node of B with
// rows "1" and "3".
class NodeLevelProperties : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillKindsTable(*grid);
        grid->Group(2);
    }
    // The shown row whose id is Id.
    int RowOf(const std::string& Id) const
    {
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->Cells(1, r) == Id) return r;
        return -1;
    }
    // The row's level as its column-0 properties tell it, 0 where it has none.
    int PropertiesLevel(int ARow) const
    {
        const TCellProperties* props = grid->FindCellProperties(0, ARow);
        return props ? static_cast<int>(props->NodeLevel) : 0;
    }
    // The row's level as its indent shows it.
    int IndentLevel(int ARow) const { return grid->GetNodeIndent(ARow) / grid->CellNode()->NodeIndent(); }
};

// Every row a node covers carries its level in its column-0 properties, the node row too: 1
// for each row of a group, 0 for the title. The properties are there when asked for.
TEST_F(NodeLevelProperties, EveryRowOfAGroupCarriesItsLevel)
{
    EXPECT_EQ(grid->StoredCellProperties(0, RowOf("1")), nullptr);
    const std::vector<std::pair<std::string, int>> levels = {{"id", 0}, {"A", 1}, {"2", 1},
                                                             {"B", 1}, {"1", 1}, {"3", 1}};
    for (const auto& [id, level] : levels) {
        const int row = RowOf(id);
        ASSERT_GE(row, 0) << id;
        EXPECT_EQ(grid->HasCellProperties(0, row), level > 0) << id;
        EXPECT_EQ(PropertiesLevel(row), level) << id;
    }
}

// A level written through the properties is the row's: its indent shows it, and it stays
// with the row when rows come, move or are sorted, read afresh or through properties kept
// from before.
TEST_F(NodeLevelProperties, AWrittenLevelStaysWithItsRow)
{
    const struct {
        const char* what;
        std::function<void(TExtStringGrid&)> change;
    } cases[] = {
        {"nothing", [](TExtStringGrid&) {}},
        {"rows opened above", [](TExtStringGrid& g) { g.InsertRows(1, 2); }},
        {"the row moved to the top", [](TExtStringGrid& g) { g.MoveRows(5, 1, 1); }},
        {"rows swapped", [](TExtStringGrid& g) { g.SwapRows(2, 5); }},
        {"sorted descending", [](TExtStringGrid& g) { g.Sort(1, sdDescending); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete grid;
        SetUp();
        TCellProperties* kept = grid->FindCellProperties(0, RowOf("3"));
        ASSERT_NE(kept, nullptr);
        kept->NodeLevel = 3;
        c.change(*grid);
        const int row = RowOf("3");
        EXPECT_EQ(kept->NodeLevel, 3);
        EXPECT_EQ(PropertiesLevel(row), 3);
        EXPECT_EQ(IndentLevel(row), 3);
        EXPECT_EQ(PropertiesLevel(RowOf("1")), 1);
        EXPECT_EQ(IndentLevel(RowOf("1")), 1);

        kept->NodeLevel = 2;
        EXPECT_EQ(IndentLevel(row), 2);
        grid->FindCellProperties(0, row)->NodeLevel = 0;
        EXPECT_EQ(IndentLevel(row), 0);
        EXPECT_EQ(kept->NodeLevel, 0);
    }
}

// Assign copies the level: into a row's properties it becomes the row's level, and out of
// them a copy holds it on its own.
TEST_F(NodeLevelProperties, AssignCopiesTheLevel)
{
    TCellProperties deeper(nullptr, 0, 0);
    deeper.NodeLevel = 2;
    EXPECT_EQ(deeper.NodeLevel, 2);
    const int row = RowOf("2");
    grid->FindCellProperties(0, row)->Assign(deeper);
    EXPECT_EQ(IndentLevel(row), 2);
    EXPECT_EQ(PropertiesLevel(row), 2);

    TCellProperties copy(nullptr, 0, 0);
    copy.Assign(*grid->FindCellProperties(0, RowOf("1")));
    EXPECT_EQ(copy.NodeLevel, 1);
    grid->FindCellProperties(0, RowOf("1"))->Assign(*grid->FindCellProperties(0, row));
    EXPECT_EQ(IndentLevel(RowOf("1")), 2);
    EXPECT_EQ(copy.NodeLevel, 1);
}

} // namespace
