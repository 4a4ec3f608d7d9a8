#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFindCells.h"
#include "grid/rowservices/find/GridFind.h"

namespace {

// The find keeps its last hit by the stored cell it found: rows that open above it move the
// hit along, and FindNext goes on after the hit where it stands now, not after the place it
// was found at.
TEST(GridFindTableTest, FindNextGoesOnAfterTheHitWhereRowsMovedIt)
{
    TTableFindCells cells({{"", "h"}, {"", "a"}, {"", "x"}, {"", "x"}});
    TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
    EXPECT_EQ(find.FindFirst("x", {fnAutoGoto}), (TPoint{1, 2}));
    cells.InsertRows(1, 2, "x");
    EXPECT_EQ(find.FindNext(), (TPoint{1, 5}));
    EXPECT_EQ(find.FindNext(), (TPoint{-1, -1}));
    EXPECT_EQ(find.FindFirst("x", {}), (TPoint{1, 1})) << "a new search starts at the top";
}

// Replace writes each hit through the user's gate: a locked cell keeps its text and is not
// counted, and what the find reports as changed is what changed.
TEST(GridFindTableTest, ReplaceWritesEveryHitThroughTheUsersGate)
{
    TTableFindCells cells({{"", "h", "h"}, {"", "a,b", "c"}, {"", "d", "e,f,g"}, {"", "h,i", "j"}});
    cells.Locked.insert({1, 3});
    TGridFind find(cells, cells.Notice, cells.Contents, [](const THighlightArea&) {});
    EXPECT_EQ(find.Replace(",", ";", {}), 2);
    EXPECT_EQ(cells.Texts, (std::vector<std::vector<std::string>>{
                               {"", "h", "h"}, {"", "a;b", "c"}, {"", "d", "e;f;g"}, {"", "h,i", "j"}}));
}

} // namespace
