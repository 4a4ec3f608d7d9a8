#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/CellNode.h"
#include "platform/rtl/Streams.h"

namespace {

using NodeLevelsStream = GridOnForm;

// Rows under nested nodes, and a cell in column 0 with a look of its own.
void MakeNestedNodes(TExtStringGrid& Grid)
{
    Grid.SetRowCount(12);
    for (int r = 0; r < Grid.RowCount(); ++r)
        Grid.SetCells(1, r, "r" + std::to_string(r));
    Grid.AddNode(1, 7);
    Grid.AddNode(3, 3);
    Grid.GetCellProperties(0, 4)->FontSize = 14;
}

std::string SavedStream(TExtStringGrid& Grid)
{
    TMemoryStream stream;
    Grid.SaveToBinStream(stream);
    return stream.Bytes();
}

// The records of the saved cells, without the header, which names the grid that wrote them.
std::string SavedCells(TExtStringGrid& Grid)
{
    const std::string saved = SavedStream(Grid);
    const size_t cells = saved.find("TPF0", 1);
    return cells == std::string::npos ? std::string() : saved.substr(cells);
}

// The stream carries each row's level under nodes with the properties of its cell in column
// 0, so that a grid read from it has every node and every level where the saved one had them,
// and saves the same stream again.
TEST_F(NodeLevelsStream, EveryRowsLevelReadsBackAndSavesTheSameStream)
{
    MakeNestedNodes(*grid);
    const std::string saved = SavedStream(*grid);

    TExtStringGrid read(&form);
    TMemoryStream stream(saved);
    read.LoadFromBinStream(stream);
    ASSERT_EQ(read.RowCount(), grid->RowCount());
    for (int r = 0; r < grid->RowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(read.IsNode(r), grid->IsNode(r));
        EXPECT_EQ(read.GetNodeLevel(r), grid->GetNodeLevel(r));
        EXPECT_EQ(read.GetNodeIndent(r), grid->GetNodeIndent(r));
    }
    EXPECT_EQ(read.GetNodeIndent(5), 2 * read.GetNodeIndent(7));
    EXPECT_TRUE(SavedCells(read) == SavedCells(*grid));
}

// A row under a node writes the properties a new cell gets, as a row whose cell in column 0
// was given properties writes them: the stream reads the same whichever the row had.
TEST_F(NodeLevelsStream, ARowUnderANodeWritesAsACellWithNewProperties)
{
    MakeNestedNodes(*grid);
    TExtStringGrid withProperties(&form);
    MakeNestedNodes(withProperties);
    for (int r = 0; r < withProperties.RowCount(); ++r)
        if (withProperties.GetNodeIndent(r) > 0) withProperties.GetCellProperties(0, r);
    EXPECT_TRUE(SavedCells(*grid) == SavedCells(withProperties));
}

// A stream saved before the nodes were removed gives the rows their levels back; one saved
// without nodes leaves none on a grid that had them, once its cells are cleared.
TEST_F(NodeLevelsStream, ClearingTheGridTakesTheLevelsThatAStreamGivesBack)
{
    MakeNestedNodes(*grid);
    const std::string saved = SavedStream(*grid);
    const std::string cells = SavedCells(*grid);
    grid->Clear();
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->GetNodeIndent(r), 0) << r;
    TMemoryStream stream(saved);
    grid->LoadFromBinStream(stream);
    EXPECT_EQ(grid->GetNodeIndent(5), 2 * grid->CellNode()->NodeIndent());
    EXPECT_TRUE(SavedCells(*grid) == cells);
}

} // namespace
