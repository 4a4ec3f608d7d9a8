#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "support/TestFiles.h"

namespace {

// The find's last hit belongs to the contents it was found in: once a load replaced them,
// FindNext searches the new contents from the start, not on after the cell that held the
// old hit.
class FindAfterReplacedContentsTest : public GridOnForm {};

TEST_F(FindAfterReplacedContentsTest, FindNextAfterALoadStartsAtTheTop)
{
    TempDir dir;
    const std::string file = dir.File("new.csv");
    // The file carries the fixed row too, as the grid writes and reads it by default.
    WriteTestFile(file, "h,h\r\nn1,a\r\nb,c\r\nd,e\r\nn2,f\r\n");
    FillPlain({{"", ""}, {"a", "b"}, {"c", "d"}, {"n0", "e"}, {"f", "g"}});
    grid->SetFixedRows(1);
    ASSERT_EQ(grid->FindFirst("n", {}), (TPoint{0, 3}));
    grid->LoadFromCSV(file, 0);
    ASSERT_EQ(grid->Cells(0, 1), "n1");
    EXPECT_EQ(grid->FindNext(), (TPoint{0, 1}));
    EXPECT_EQ(grid->FindNext(), (TPoint{0, 4}));
    EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
}

} // namespace
