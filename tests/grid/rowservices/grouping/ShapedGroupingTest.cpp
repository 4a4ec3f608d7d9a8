#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

// The value of the header whose node holds each data row, shown or out of the grid, by the
// row's key; "none" for a row no header holds. A header shows its value in the first shown
// normal column, what the user reads; a hidden column left of it shows nothing.
std::map<std::string, std::string> HeaderOfEachRow(const TExtStringGrid& Grid,
                                                   const std::function<std::string(int)>& RowKey)
{
    std::map<std::string, std::string> headers;
    int header = -1, span = 0;
    for (int r = Grid.FixedRows(); r < Grid.TotalRowCount() - Grid.FixedFooters; ++r) {
        const int shown = Grid.IsHiddenRow(r) ? -1 : Grid.DisplRowIndex(r);
        if (shown >= 0 && Grid.IsNode(shown)) {
            header = r;
            span = Grid.GetNodeSpan(shown);
            continue;
        }
        if (shown >= 0 && Grid.IsSummary(shown)) continue;
        const int valueCol = Grid.RealColIndex(Grid.FixedCols());
        headers[RowKey(r)] = header >= 0 && r < header + span ? Grid.AllGridCells(valueCol, header) : "none";
    }
    return headers;
}

// The keys of the rows out of the grid.
std::set<std::string> HiddenRowKeys(const TExtStringGrid& Grid, const std::function<std::string(int)>& RowKey)
{
    std::set<std::string> hidden;
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        if (Grid.IsHiddenRow(r)) hidden.insert(RowKey(r));
    return hidden;
}

// Grouping whatever hides rows or columns: every row, shown or out of the grid, goes under
// the header of its own value, and UnGroup gives every row its value back.
class ShapedGroupingTest : public ShapedGridTest {
protected:
    // A stored row's key: its original row.
    std::function<std::string(int)> OriginalRow() const
    {
        return [order = StoredRowOrder(*grid)](int Row) {
            return std::to_string(order[static_cast<size_t>(Row)]);
        };
    }
    std::map<std::string, std::string> HeadersByOriginalRow() const
    {
        return HeaderOfEachRow(*grid, OriginalRow());
    }
    std::set<std::string> HiddenOriginalRows() const { return HiddenRowKeys(*grid, OriginalRow()); }
};

TEST_P(ShapedGroupingTest, GroupPutsEveryRowUnderItsValueAndUnGroupGivesAllBack)
{
    const struct {
        const char* grouping;
        bool summary;
    } cases[] = {{"headers only", false}, {"with summary rows", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grouping);
        grid->SetParent(nullptr);
        SetUp();
        grid->Grouping()->Summary = c.summary;
        // A node the grid had goes: its rows would be taken for a group.
        const bool nodeHides = GetParam() == TGridShape::ContractedNode;
        const std::set<std::string> hidden = nodeHides ? std::set<std::string>{} : HiddenOriginalRows();
        const int cols = grid->ColCount();
        grid->SetAllColWidths(2, 77);

        grid->Group(2);
        ExpectRowsConsistent(*grid, "grouped");
        std::map<std::string, std::string> expected;
        for (int r = 1; r < ShapedGridRows - grid->FixedFooters; ++r)
            expected[std::to_string(r)] = ShapedCellText(2, r);
        EXPECT_EQ(HeadersByOriginalRow(), expected);
        EXPECT_EQ(HiddenOriginalRows(), hidden);
        EXPECT_EQ(grid->ColCount(), cols - 1);

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_EQ(StoredRowOrder(*grid), ShapedRowsExpected()) << "every row whole, its group value back";
        EXPECT_EQ(HiddenOriginalRows(), hidden);
        EXPECT_EQ(grid->ColCount(), cols);
        EXPECT_EQ(grid->AllColWidths(2), 77) << "the group column comes back as wide as it was";
        EXPECT_FALSE(grid->HasNodes());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedGroupingTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

// Rows of kinds B, A, B, A, B sorted into their groups while some are out of the grid: the
// sort moves the shown rows only, so a row out of the grid gets a header of its own kind
// where it stands, and no row loses its kind.
class GroupingRowsOutOfTheGridTest : public GridOnForm {
protected:
    // A new grid of ids 1..5 with the kinds B, A, B, A, B, sorted when grouped.
    void FreshGridOfKinds()
    {
        grid->SetParent(nullptr);
        SetUp();
        FillPlain({{"", "id", "kind"},
                   {"", "1", "B"},
                   {"", "2", "A"},
                   {"", "3", "B"},
                   {"", "4", "A"},
                   {"", "5", "B"}});
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SortSettings()->AutoSortForGrouping = true;
    }

    // The kind of every stored row, shown or out of the grid, by its id.
    std::map<std::string, std::string> KindsById() const
    {
        std::map<std::string, std::string> kinds;
        for (int r = 1; r < grid->TotalRowCount(); ++r)
            kinds[grid->AllGridCells(1, r)] = grid->AllGridCells(2, r);
        return kinds;
    }

    const std::map<std::string, std::string> kinds = {{"1", "B"}, {"2", "A"}, {"3", "B"}, {"4", "A"}, {"5", "B"}};
};

TEST_F(GroupingRowsOutOfTheGridTest, EveryRowGoesUnderItsKindAndKeepsIt)
{
    const struct {
        const char* out;
        std::function<void(TExtStringGrid&)> takeOut;
    } cases[] = {
        {"row 2 hidden", [](TExtStringGrid& g) { g.HideRow(2); }},
        {"ids 1, 3 and 5 filtered in",
         [](TExtStringGrid& g) {
             TFilterData& item = g.Filter()->Add();
             item.Column = 1;
             item.Condition = "1|3|5";
             item.Data = fcNormal;
             g.SetFilterActive(true);
         }},
    };
    const auto id = [this](int Row) { return grid->AllGridCells(1, Row); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        FreshGridOfKinds();
        c.takeOut(*grid);
        const std::set<std::string> hidden = HiddenRowKeys(*grid, id);
        ASSERT_FALSE(hidden.empty());

        grid->Group(2);
        ExpectRowsConsistent(*grid, "grouped");
        EXPECT_EQ(HeaderOfEachRow(*grid, id), kinds);
        EXPECT_EQ(HiddenRowKeys(*grid, id), hidden);

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_EQ(KindsById(), kinds);
        EXPECT_EQ(grid->TotalRowCount(), 6) << "no header left behind";
        EXPECT_EQ(HiddenRowKeys(*grid, id), hidden);
    }
}

// Header and summary rows taken out of the grid after grouping: UnGroup still knows them for
// what they are, takes them out with the others, and gives every data row its kind back.
TEST_F(GroupingRowsOutOfTheGridTest, UnGroupKnowsGroupRowsThatLeftTheGrid)
{
    const auto realRowOf = [](TExtStringGrid& g, bool (TExtStringGrid::*Kind)(int) const) {
        for (int r = g.FixedRows(); r < g.RowCount(); ++r)
            if ((g.*Kind)(r)) return g.RealRowIndex(r);
        return -1;
    };
    const struct {
        const char* out;
        std::function<void(TExtStringGrid&)> takeOut;
        std::set<std::string> hiddenAfter;
    } cases[] = {
        {"ids 1, 3 and 5 filtered in over every row, group rows too",
         [](TExtStringGrid& g) {
             g.FilterNormalCellsOnly = false;
             TFilterData& item = g.Filter()->Add();
             item.Column = 1;
             item.Condition = "1|3|5";
             item.Data = fcNormal;
             g.SetFilterActive(true);
         },
         {"2", "4"}},
        {"first header row hidden",
         [&](TExtStringGrid& g) { g.HideRow(realRowOf(g, &TExtStringGrid::IsNode)); }, {}},
        {"first summary row hidden",
         [&](TExtStringGrid& g) { g.HideRow(realRowOf(g, &TExtStringGrid::IsSummary)); }, {}},
    };
    const auto id = [this](int Row) { return grid->AllGridCells(1, Row); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        FreshGridOfKinds();
        grid->Grouping()->Summary = true;
        grid->Group(2);
        c.takeOut(*grid);
        ASSERT_GT(grid->NumHiddenRows(), 0);
        ExpectRowsConsistent(*grid, "group rows out");

        grid->UnGroup();
        ExpectRowsConsistent(*grid, "ungrouped");
        EXPECT_EQ(KindsById(), kinds) << "every data row has its kind back";
        EXPECT_EQ(grid->TotalRowCount(), 6) << "no header or summary row left behind";
        EXPECT_EQ(HiddenRowKeys(*grid, id), c.hiddenAfter);
        EXPECT_FALSE(grid->HasNodes());
    }
}

// UnGroup takes out header and summary rows that a filter hid while a data row below them
// is edited: the edit ends into its own row, which keeps its kind.
TEST_F(GroupingRowsOutOfTheGridTest, AnEditOpenWhileUnGroupTakesOutHiddenGroupRowsEndsIntoItsOwnRow)
{
    FreshGridOfKinds();
    grid->Grouping()->Summary = true;
    grid->Group(2);
    grid->FilterNormalCellsOnly = false;
    TFilterData& item = grid->Filter()->Add();
    item.Column = 1;
    item.Condition = "1|3|5";
    item.Data = fcNormal;
    grid->SetFilterActive(true);
    grid->SetOptions(grid->Options() + goEditing);
    grid->SetFocus();
    int three = -1;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        if (grid->Cells(1, r) == "3") three = r;
    ASSERT_GE(three, 0);
    grid->FocusCell(1, three);
    SendKey(VK_F2);
    ASSERT_TRUE(grid->IsEditMode());
    SendText("7");

    grid->UnGroup();
    EXPECT_FALSE(grid->IsEditMode());
    ExpectRowsConsistent(*grid, "ungrouped under an editor");
    std::map<std::string, std::string> expected = kinds;
    expected.erase("3");
    expected["37"] = "B";
    EXPECT_EQ(KindsById(), expected);
    EXPECT_EQ(grid->TotalRowCount(), 6);
}

// Every stored row, shown or out of the grid, as one line: where it is (shown, hidden, or
// filtered out at its level), its mark in column 0 (a node with its span, a summary row),
// "m" when modified, and its texts over every real column, hidden ones too.
std::vector<std::string> StoredRowsSnapshot(const TExtStringGrid& Grid)
{
    const THiddenRowStore& hidden = Grid.RowSpace().Hidden();
    std::vector<std::string> lines;
    for (int r = 0; r < Grid.TotalRowCount(); ++r) {
        const int position = hidden.Find(TRealRow(r));
        std::string line;
        bool modified = false;
        if (position >= 0) {
            const TGridItem& item = hidden.Item(position);
            line = item.Reason == THideReason::FilterLevel ? "filter" + std::to_string(item.Level) : "hidden";
            modified = item.Flags.Modified;
        } else {
            const int shown = Grid.DisplRowIndex(r);
            line = "shown";
            if (Grid.IsNode(shown)) line += " node" + std::to_string(Grid.GetNodeSpan(shown));
            if (Grid.IsSummary(shown)) line += " summary";
            modified = Grid.RowModified(shown);
        }
        if (modified) line += " m";
        line += " |";
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            line += Grid.AllGridCells(c, r) + "|";
        lines.push_back(line);
    }
    return lines;
}

// Kinds C, A, B, A, C, B, A, C, A, B for the ids 1 to 10, an amount in a hidden column, id 3
// hidden, the ids 5 and 8 filtered out and id 7 modified: grouping with summary rows puts
// every stored row in its place, and UnGroup and the filter's end give the table back.
TEST(GroupingCombinedShapeTest, EveryStoredRowTakesItsPlace)
{
    TForm form(nullptr);
    form.SetClientSize(500, 300);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    form.Show();
    const std::string kinds = "CABACBACAB";
    grid->SetColCount(5);
    grid->SetRowCount(11);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    const std::vector<std::string> titles = {"", "id", "kind", "amount", "note"};
    for (int c = 0; c < 5; ++c)
        grid->SetCells(c, 0, titles[static_cast<size_t>(c)]);
    for (int id = 1; id <= 10; ++id) {
        grid->SetCells(1, id, std::to_string(id));
        grid->SetCells(2, id, std::string(1, kinds[static_cast<size_t>(id - 1)]));
        grid->SetCells(3, id, std::to_string(id * 10));
        grid->SetCells(4, id, id == 5 || id == 8 ? "drop" : "keep");
    }
    grid->SortSettings()->AutoSortForGrouping = true;
    grid->Grouping()->Summary = true;
    grid->HideColumns(3, 1);
    grid->HideRows(3, 3);
    TFilterData& item = grid->Filter()->Add();
    item.Column = 4;
    item.Condition = "keep";
    item.Data = fcNormal;
    grid->SetFilterActive(true);
    grid->SetRowModified(grid->DisplRowIndex(7), true);

    grid->Group(2);
    ExpectRowsConsistent(*grid, "grouped");
    EXPECT_EQ(
        StoredRowsSnapshot(*grid),
        (std::vector<std::string>{
            "shown ||id|amount|note|", "shown node3 ||A|||",   "shown ||2|20|keep|",   "shown ||4|40|keep|",
            "shown summary |||||",     "shown node2 ||B|||",   "hidden ||3|30|keep|",  "shown summary |||||",
            "shown node2 ||A|||",      "shown m ||7|70|keep|", "shown summary |||||",  "shown node2 ||C|||",
            "filter0 ||5|50|drop|",    "shown summary |||||",  "shown node2 ||A|||",   "shown ||9|90|keep|",
            "shown summary |||||",     "shown node2 ||B|||",   "shown ||6|60|keep|",   "shown summary |||||",
            "shown node2 ||C|||",      "filter0 ||8|80|drop|", "shown summary |||||",  "shown node2 ||B|||",
            "shown ||10|100|keep|",    "shown summary |||||",  "shown node2 ||C|||",   "shown ||1|10|keep|",
            "shown summary |||||",
        }));

    grid->UnGroup();
    ExpectRowsConsistent(*grid, "ungrouped");
    std::vector<std::string> flat = {
        "shown ||id|kind|amount|note|", "shown ||2|A|20|keep|",   "shown ||4|A|40|keep|",   "hidden ||3|B|30|keep|",
        "shown m ||7|A|70|keep|",       "filter0 ||5|C|50|drop|", "shown ||9|A|90|keep|",   "shown ||6|B|60|keep|",
        "filter0 ||8|C|80|drop|",       "shown ||10|B|100|keep|", "shown ||1|C|10|keep|",
    };
    EXPECT_EQ(StoredRowsSnapshot(*grid), flat);

    grid->SetFilterActive(false);
    ExpectRowsConsistent(*grid, "filter off");
    for (std::string& line : flat)
        if (line.starts_with("filter0")) line.replace(0, 7, "shown");
    EXPECT_EQ(StoredRowsSnapshot(*grid), flat) << "the filtered rows come back where they stood";
}

} // namespace
