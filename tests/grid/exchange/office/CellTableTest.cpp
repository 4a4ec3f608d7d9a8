/*
 * Checks three behaviours of TMemoryCellTable. A short row is padded to the widest row's width,
 * and writes outside the table are dropped. Resize keeps existing text and accepts writes to the
 * newly added column.
 */
#include <gtest/gtest.h>

#include "grid/exchange/office/CellTable.h"

TEST(MemoryCellTable, PadsShortRowsAndIgnoresWritesOutside)
{
    TMemoryCellTable Table({{"a", "b"}, {"c"}});
    EXPECT_EQ(Table.ColCount(), 2);
    EXPECT_EQ(Table.RowCount(), 2);
    EXPECT_EQ(Table.Cell(1, 1), "");
    Table.SetCell(2, 0, "x");
    Table.SetCell(-1, 0, "x");
    EXPECT_EQ(Table.Cell(2, 0), "");
    Table.Resize(3, 1);
    EXPECT_EQ(Table.Cell(0, 0), "a");
    EXPECT_EQ(Table.RowCount(), 1);
    Table.SetCell(2, 0, "x");
    EXPECT_EQ(Table.Cell(2, 0), "x");
}
