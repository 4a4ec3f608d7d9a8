#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/TestFiles.h"

namespace {

// A grid with its node column fixed, a caption row and three columns: the group value, a
// name and a quantity.
class ReplacedContentsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        Fill(*grid, {{"", "grp", "name", "qty"},
                     {"", "x", "a", "1"},
                     {"", "y", "b", "2"},
                     {"", "x", "c", "3"},
                     {"", "y", "d", "4"}});
        // Rows keep their order: the round trips below compare them where they stood.
        grid->SortSettings()->AutoSortForGrouping = false;
    }
    static void Fill(TExtStringGrid& Grid, const TStoredCells& Rows)
    {
        Grid.SetRowCount(static_cast<int>(Rows.size()));
        Grid.SetColCount(static_cast<int>(Rows.front().size()));
        Grid.SetFixedRows(1);
        Grid.SetFixedCols(1);
        for (int r = 0; r < Grid.RowCount(); ++r)
            for (int c = 0; c < Grid.ColCount(); ++c)
                Grid.SetCells(c, r, Rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    }
    // No row of the grid heads a node or sums a group, no cell is merged (the grid merged none
    // of its own), and the grid is grouped on nothing.
    void ExpectNoGroups(const std::string& Step)
    {
        EXPECT_EQ(grid->GroupColumn, -1) << Step;
        EXPECT_FALSE(grid->HasNodes()) << Step;
        for (int r = 0; r < grid->RowCount(); ++r) {
            EXPECT_FALSE(grid->IsNode(r)) << Step << ": row " << r;
            EXPECT_FALSE(grid->IsSummary(r)) << Step << ": row " << r;
            EXPECT_EQ(grid->GetNodeLevel(r), -1) << Step << ": row " << r;
            for (int c = 0; c < grid->TotalColCount(); ++c)
                EXPECT_FALSE(grid->IsMergedCell(c, r)) << Step << ": cell " << c << "," << r;
        }
    }
};

// A load replaces the contents, and the groups of the contents before go with them: no
// loaded row is taken for a header, UnGroup leaves the loaded cells as they are, and a new
// Group and UnGroup give them back, whatever kind of file was loaded, whether a group was
// contracted and whether the groups had merged header and summary rows.
TEST_F(ReplacedContentsTest, ALoadTakesTheGroupsOfTheContentsBeforeAway)
{
    // The file's contents: the grid's four columns, six rows of new kinds, names and
    // quantities. The load ends the groups and the grouped column comes back, so the grid has
    // its four columns for the file to fill.
    const TStoredCells loaded{{"", "kind", "name", "qty"}, {"", "k", "n1", "5"}, {"", "k", "n2", "6"},
                              {"", "m", "n2", "7"},        {"", "m", "n4", "8"}, {"", "k", "n5", "9"},
                              {"", "m", "n5", "10"}};
    const struct {
        const char* kind;
        std::function<void(TExtStringGrid&, const std::string&)> save;
        std::function<void(TExtStringGrid&, const std::string&)> load;
    } loaders[] = {
        {"csv", [](TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f, false); },
         [](TExtStringGrid& g, const std::string& f) { g.LoadFromCSV(f, 0); }},
        {"grid text", [](TExtStringGrid& g, const std::string& f) { g.SaveToFile(f, false); },
         [](TExtStringGrid& g, const std::string& f) { g.LoadFromFile(f); }},
        {"workbook", [](TExtStringGrid& g, const std::string& f) { g.SaveToXLS(f, true); },
         [](TExtStringGrid& g, const std::string& f) { g.LoadFromXLS(f); }},
    };
    TempDir dir;
    for (const auto& loader : loaders)
        for (const bool contracted : {false, true})
            for (const bool summed : {false, true}) {
                SCOPED_TRACE(std::string(loader.kind) + (contracted ? ", a group contracted" : "") +
                             (summed ? ", merged headers and summaries" : ""));
                const std::string file = dir.File(std::string("new.") + loader.kind);
                {
                    TExtStringGrid source(&form);
                    Fill(source, loaded);
                    loader.save(source, file);
                }
                grid->SetParent(nullptr);
                SetUp();
                grid->Grouping()->Summary = summed;
                grid->Grouping()->MergeHeader = summed;
                grid->Grouping()->MergeSummary = summed;
                grid->Group(1);
                ASSERT_EQ(grid->GroupColumn, 1);
                ASSERT_EQ(grid->IsMergedCell(2, 1), summed);
                ASSERT_TRUE(grid->IsNode(1));
                if (contracted) grid->ContractNode(1);

                loader.load(*grid, file);
                ExpectNoGroups("loaded");
                ExpectStoredCellsAre(*grid, loaded, "loaded");
                grid->UnGroup();
                ExpectStoredCellsAre(*grid, loaded, "ungrouped after the load");
                grid->Group(1);
                EXPECT_EQ(grid->GroupColumn, 1);
                grid->UnGroup();
                ExpectNoGroups("grouped and ungrouped again");
                ExpectStoredCellsAre(*grid, loaded, "grouped and ungrouped again");
            }
}

// Clear empties a grouped grid as a load replaces it: the nodes go and are no longer
// counted, and a new grouping of the cells written afterwards gives its column back with
// its own caption, not the caption of the column grouped before.
TEST_F(ReplacedContentsTest, ClearTakesTheGroupsAwayWithTheContents)
{
    grid->Group(1);
    grid->ContractNode(1);
    grid->Clear();
    ExpectNoGroups("cleared");
    const TStoredCells written{{"", "kind", "size"}, {"", "k", "1"}, {"", "m", "2"}, {"", "k", "3"}};
    Fill(*grid, written);
    ExpectStoredCellsAre(*grid, written, "written");
    grid->Group(1);
    EXPECT_EQ(grid->GroupColumn, 1);
    grid->UnGroup();
    ExpectNoGroups("grouped and ungrouped");
    ExpectStoredCellsAre(*grid, written, "grouped and ungrouped");
}

// Without a fixed column, column 0 is a normal one, but it holds the nodes' marks: grouping
// on it is refused with a clear error, before any cell changes, and the grid groups on
// another column as before.
TEST_F(ReplacedContentsTest, GroupingOnTheNodeColumnIsRefused)
{
    grid->SetFixedCols(0);
    const TStoredCells before = StoredCellsOf(*grid);
    EXPECT_THROW(grid->Group(0), EExtGridError);
    ExpectNoGroups("refused");
    ExpectStoredCellsAre(*grid, before, "refused");
    grid->UnGroup();
    ExpectStoredCellsAre(*grid, before, "ungrouped after the refusal");
    grid->Group(1);
    EXPECT_EQ(grid->GroupColumn, 1);
    EXPECT_TRUE(grid->IsNode(1));
    grid->UnGroup();
    ExpectNoGroups("grouped and ungrouped");
    ExpectStoredCellsAre(*grid, before, "grouped and ungrouped");
}

// The rows of Cells with their columns in the order Columns gives, -1 for an empty column.
TStoredCells Arranged(const TStoredCells& Cells, const std::vector<int>& Columns)
{
    TStoredCells arranged;
    for (const auto& row : Cells) {
        arranged.emplace_back();
        for (const int c : Columns)
            arranged.back().push_back(c < 0 ? std::string() : row[static_cast<size_t>(c)]);
    }
    return arranged;
}

// A paste is one step of the history, and the columns may be grouped, hidden, moved, swapped
// or opened before it is undone: Ctrl+Z gives every cell it wrote its text back, wherever the
// cell stands by then, and Ctrl+Y writes them all again.
TEST_F(ReplacedContentsTest, APasteIsUndoneWholeAfterTheColumnsChanged)
{
    const TStoredCells before = StoredCellsOf(*grid);
    const TStoredCells pasted{{"", "grp", "name", "qty"},
                              {"", "p", "q", "r"},
                              {"", "s", "t", "u"},
                              {"", "x", "c", "3"},
                              {"", "y", "d", "4"}};
    const struct {
        const char* change;
        std::function<void(TExtStringGrid&)> make;
        std::vector<int> columns;
    } cases[] = {
        {"grouped and ungrouped",
         [](TExtStringGrid& g) {
             g.Group(1);
             g.UnGroup();
         },
         {0, 1, 2, 3}},
        {"grouped on the last column and ungrouped",
         [](TExtStringGrid& g) {
             g.Group(3);
             g.UnGroup();
         },
         {0, 1, 2, 3}},
        {"a column hidden and shown",
         [](TExtStringGrid& g) {
             g.HideColumn(2);
             g.UnHideColumn(2);
         },
         {0, 1, 2, 3}},
        {"a column moved", [](TExtStringGrid& g) { g.MoveColumn(3, 1); }, {0, 3, 1, 2}},
        {"two columns swapped", [](TExtStringGrid& g) { g.SwapColumns(1, 3); }, {0, 3, 2, 1}},
        {"a column opened", [](TExtStringGrid& g) { g.InsertCols(2, 1); }, {0, 1, -1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
        Clipboard()->SetAsText("p\tq\tr\r\ns\tt\tu");
        StandOn(*grid, "x");
        SendKey('V', TShiftState{ssCtrl});
        ASSERT_EQ(StoredCellsOf(*grid), pasted);

        c.make(*grid);
        ExpectStoredCellsAre(*grid, Arranged(pasted, c.columns), "changed");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, Arranged(before, c.columns), "undone");
        EXPECT_FALSE(history->CanUndo());
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, Arranged(pasted, c.columns), "redone");
    }
}

// Rows grouped on the column the floating footer sums, then a file loaded: the column comes
// back summed, every line of the file stays a record above the footer, and the sum follows
// the loaded cells and a typed one.
TEST_F(ReplacedContentsTest, TheSummedColumnComesBackSummedWithALoadedFile)
{
    TempDir dir;
    WriteTestFile(dir.File("in.csv"), ",grp,name,qty\r\n,p,f,10\r\n,q,g,20\r\n");
    const TStoredCells loaded{{"", "grp", "name", "qty"}, {"", "p", "f", "10"}, {"", "q", "g", "20"}};
    grid->SetRowCount(grid->RowCount() + 1);
    grid->FloatingFooter()->SetVisible(true);
    grid->FloatingFooter()->SetColumnCalc(3, acSUM);
    grid->SetOptions(grid->Options() + goEditing);
    grid->SetFocus();
    grid->Group(3);
    grid->LoadFromCSV(dir.File("in.csv"), 0);
    ExpectNoGroups("the load");
    ASSERT_EQ(grid->TotalColCount(), 4);
    const int footer = grid->RowCount() - 1;
    ASSERT_EQ(footer, 3);
    for (int r = 0; r < footer; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid->Cells(c, r), loaded[static_cast<size_t>(r)][static_cast<size_t>(c)]) << c << "," << r;
    EXPECT_EQ(grid->Cells(3, footer), "30.00");
    grid->FocusCell(3, 1);
    SendText("11");
    SendKey(VK_RETURN);
    EXPECT_EQ(grid->Cells(3, footer), "31.00");
}

// The footer row's captions stay through a load that keeps every line of its file a record,
// the caption under the column the rows stand grouped on as those under the others.
TEST_F(ReplacedContentsTest, TheGroupedColumnKeepsItsFooterCaptionThroughALoad)
{
    TempDir dir;
    WriteTestFile(dir.File("in.csv"), ",grp,name,qty\r\n,p,f,10\r\n,q,g,20\r\n");
    grid->SetRowCount(grid->RowCount() + 1);
    const int oldFooter = grid->RowCount() - 1;
    grid->SetCells(1, oldFooter, "sum of");
    grid->SetCells(2, oldFooter, "all rows");
    grid->FloatingFooter()->SetVisible(true);
    grid->FloatingFooter()->SetColumnCalc(3, acSUM);
    grid->Group(2);
    grid->LoadFromCSV(dir.File("in.csv"), 0);
    ExpectNoGroups("the load");
    const int footer = grid->RowCount() - 1;
    ASSERT_EQ(footer, 3);
    EXPECT_EQ(grid->Cells(1, footer), "sum of");
    EXPECT_EQ(grid->Cells(2, footer), "all rows");
    EXPECT_EQ(grid->Cells(3, footer), "30.00");
}

} // namespace
