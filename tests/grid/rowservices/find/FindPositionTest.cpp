#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../GridShapes.h"
#include "grid/control/panels/SearchPanel.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/FindParameters.h"
#include "platform/ui/Input.h"

// Where a continued find starts, and which cells a find limited to the current column or to
// the selection searches when the hidden cells are searched too.

namespace {

// A change of the grid's rows or columns between two finds.
struct TGridChange {
    const char* change;
    std::function<void(TExtStringGrid&)> apply;
};

// Two hits in real column 2, on the rows 5 and 7, which every shape shows.
class FindPositionTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetAllGridCells(2, 5, "hit one");
        grid->SetAllGridCells(2, 7, "hit two");
    }
};

// The rows and columns that come, go or move after a hit take the hit along: the next find
// starts after the hit where it stands now, and finds the next hit once.
TEST_P(FindPositionTest, FindNextStartsAfterTheLastHitWhereverItWent)
{
    const TGridChange cases[] = {
        {"a row inserted above", [](TExtStringGrid& g) { g.InsertRows(g.FixedRows(), 1); }},
        {"two rows inserted above", [](TExtStringGrid& g) { g.InsertRows(g.FixedRows(), 2); }},
        {"a row removed above", [](TExtStringGrid& g) { g.RemoveRows(g.FixedRows(), 1); }},
        {"a column inserted left", [](TExtStringGrid& g) { g.InsertCols(1, 1); }},
        {"the hit's row moved to the top",
         [](TExtStringGrid& g) { g.MoveRows(DisplayCellShowing(g, "hit one").Y, g.FixedRows(), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        grid->SetParent(nullptr);
        SetUp();
        ASSERT_EQ(grid->FindFirst("hit", {}), DisplayCellShowing(*grid, "hit one"));
        c.apply(*grid);
        EXPECT_EQ(grid->FindNext(), DisplayCellShowing(*grid, "hit two"));
        EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FindPositionTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

// The text of the cell a find returned, or "none".
std::string FoundText(const TExtStringGrid& Grid, TPoint Found)
{
    return Found.X < 0 ? "none" : Grid.Cells(Grid.RealColIndex(Found.X), Found.Y);
}

// Every hit FindNext still finds, in the order it finds them, then "none".
std::vector<std::string> FindNextToTheEnd(TExtStringGrid& Grid)
{
    std::vector<std::string> found;
    for (TPoint at = Grid.FindNext(); at.X >= 0 && found.size() <= 20; at = Grid.FindNext())
        found.push_back(FoundText(Grid, at));
    found.push_back("none");
    return found;
}

// "hit c,r" in real column c, real row r.
std::string HitText(TPoint RealCell) { return "hit " + ShapedCellText(RealCell.X, RealCell.Y); }

// Finds "hit" and then the next one until the find stands on Text, as a user pressing find
// next would; the text found last.
std::string FindUpTo(TExtStringGrid& Grid, const std::string& Text, TFindParameters FindParams)
{
    TPoint at = Grid.FindFirst("hit", FindParams);
    while (at.X >= 0 && FoundText(Grid, at) != Text)
        at = Grid.FindNext();
    return FoundText(Grid, at);
}

// A block of hits in the real columns 2..4 and rows 5..7, and one more high up in column
// 4, so that the cells right after the hit "hit 3,5" in either order are hits too, and a
// column order that went on in the middle of column 4 would miss one.
class FindAfterHiddenHitTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        for (const TPoint hit : Hits)
            grid->SetAllGridCells(hit.X, hit.Y, HitText(hit));
    }

    // The hits after "hit 3,5" in the order of FindParams that the user still sees, then
    // "none".
    std::vector<std::string> ShownHitsAfterTheHeldHit(TFindParameters FindParams) const
    {
        const bool rowByRow = FindParams.Contains(fnDirectionLeftRight);
        const auto key = [rowByRow](TPoint Cell) {
            return rowByRow ? std::pair{Cell.Y, Cell.X} : std::pair{Cell.X, Cell.Y};
        };
        std::vector<TPoint> inOrder(std::begin(Hits), std::end(Hits));
        std::sort(inOrder.begin(), inOrder.end(), [&key](TPoint A, TPoint B) { return key(A) < key(B); });
        if (FindParams.Contains(fnBackward)) std::reverse(inOrder.begin(), inOrder.end());
        std::vector<std::string> expected;
        bool after = false;
        for (const TPoint hit : inOrder) {
            if (after && DisplayCellShowing(*grid, HitText(hit)).X >= 0) expected.push_back(HitText(hit));
            after = after || hit == Held;
        }
        expected.push_back("none");
        return expected;
    }

    static constexpr TPoint Held{3, 5};
    static constexpr TPoint Hits[] = {{4, 1}, {2, 5}, {2, 6}, {2, 7}, {3, 5},
                                      {3, 6}, {3, 7}, {4, 5}, {4, 6}, {4, 7}};
};

// The hit's cell left the display since it was found: the next find goes on with the cell
// that came after it, which it has not tested yet, and misses no hit the user sees.
TEST_P(FindAfterHiddenHitTest, FindNextGoesOnRightAfterAHitThatWasHidden)
{
    const TGridChange changes[] = {
        {"its column hidden", [](TExtStringGrid& g) { g.HideColumn(Held.X); }},
        {"its row hidden", [](TExtStringGrid& g) { g.HideRow(Held.Y); }},
        {"its row filtered out",
         [](TExtStringGrid& g) {
             g.SetFilterActive(false);
             TFilterData& item = g.Filter()->Add();
             item.Column = 5;
             item.Condition = "!*," + std::to_string(Held.Y);
             item.Data = fcNormal;
             g.SetFilterActive(true);
         }},
    };
    const struct {
        const char* name;
        TFindParameters params;
    } orders[] = {
        {"by columns", {}},
        {"by columns, backward", {fnBackward}},
        {"by rows", {fnDirectionLeftRight}},
        {"by rows, backward", {fnDirectionLeftRight, fnBackward}},
    };
    for (const auto& change : changes)
        for (const auto& order : orders) {
            SCOPED_TRACE(std::string(change.change) + ", " + order.name);
            grid->SetParent(nullptr);
            SetUp();
            ASSERT_EQ(FindUpTo(*grid, HitText(Held), order.params), HitText(Held));
            change.apply(*grid);
            ASSERT_LT(DisplayCellShowing(*grid, HitText(Held)).X, 0) << "the hit is hidden";
            EXPECT_EQ(FindNextToTheEnd(*grid), ShownHitsAfterTheHeldHit(order.params));
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FindAfterHiddenHitTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

// A contracted node above and a fixed footer below, and hits around "hit 3,10" on the last
// row before the footer.
class FindAfterHiddenHitAtTheFooterTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::ContractedNode);
        grid->SetFixedFooters(1);
        for (const TPoint hit : {TPoint{2, 5}, TPoint{3, 10}, TPoint{3, 11}, TPoint{4, 3}, TPoint{4, 5}})
            grid->SetAllGridCells(hit.X, hit.Y, HitText(hit));
    }
};

// A hit on the last row before the footer that leaves the display lets the next find go on
// after the footer's place, in the next column or nowhere, never again from the top.
TEST_F(FindAfterHiddenHitAtTheFooterTest, FindNextGoesOnAfterTheLastRowOrEnds)
{
    const TGridChange changes[] = {
        {"its row hidden", [](TExtStringGrid& g) { g.HideRow(10); }},
        {"its row contracted into a node",
         [](TExtStringGrid& g) {
             g.AddNode(9, 2);
             g.ContractNode(9);
         }},
    };
    const struct {
        const char* name;
        TFindParameters params;
        std::vector<std::string> expected;
    } orders[] = {
        {"by columns", {}, {"hit 4,5", "none"}},
        {"by rows", {fnDirectionLeftRight}, {"none"}},
    };
    for (const auto& change : changes)
        for (const auto& order : orders) {
            SCOPED_TRACE(std::string(change.change) + ", " + order.name);
            grid->SetParent(nullptr);
            SetUp();
            ASSERT_EQ(FindUpTo(*grid, "hit 3,10", order.params), "hit 3,10");
            change.apply(*grid);
            EXPECT_EQ(FindNextToTheEnd(*grid), order.expected);
        }
}

// The search bar under a shaped grid, with hits down real column 2 on rows the shapes all
// show, and to the right of the first one; the bar's edit has the focus.
class SearchBarAfterOtherFindTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetBounds(0, 0, 500, 300);
        for (const TPoint hit : {TPoint{2, 5}, TPoint{2, 7}, TPoint{2, 9}, TPoint{3, 5}, TPoint{4, 5}})
            grid->SetAllGridCells(hit.X, hit.Y, HitText(hit));
        grid->SearchFooter()->SetVisible(true);
        grid->SearchPanel()->EditControl()->SetFocus();
    }
};

// Find next in the bar goes on from the last hit as the bar's own search walks the grid,
// whatever search found that hit: typing that also searched the hidden rows, or the
// program's find in the other order.
TEST_P(SearchBarAfterOtherFindTest, EnterGoesOnFromTheLastHitInTheBarsOwnOrder)
{
    const struct {
        const char* how;
        std::function<void(TExtStringGrid&)> findFirst;
        std::vector<std::string> eachEnter;
    } cases[] = {
        {"typed, the hidden rows searched too",
         [](TExtStringGrid& g) {
             g.SearchFooter()->SearchHiddenRows = true;
             SendText("hit");
             ASSERT_EQ(FoundText(g, {g.Col(), g.Row()}), "hit 2,5");
         },
         {"hit 2,7", "hit 2,9", "hit 3,5"}},
        {"found by columns by the program, its column then hidden, the bar by rows",
         [](TExtStringGrid& g) {
             g.SearchFooter()->SearchDirection = sdLeftRight;
             SendText("hit");
             ASSERT_EQ(FindUpTo(g, "hit 3,5", {}), "hit 3,5");
             g.HideColumn(3);
         },
         {"hit 4,5", "hit 2,7", "hit 2,9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        c.findFirst(*grid);
        for (const std::string& expected : c.eachEnter) {
            SendKey(VK_RETURN);
            EXPECT_EQ(FoundText(*grid, {grid->Col(), grid->Row()}), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SearchBarAfterOtherFindTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

// A find limited to the current column or the selection searches the cells the user sees
// there, and with the hidden cells included also the hidden ones between them: never a
// column or rows the same numbers name in the other space.
class FindInPlaceWithHiddenTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::Plain);
    }
};

TEST_F(FindInPlaceWithHiddenTest, TheCurrentColumnIsTheOneTheUserStandsIn)
{
    grid->HideColumns(1, 1);
    grid->SetAllGridCells(2, 5, "hit in 2");
    grid->SetAllGridCells(3, 7, "hit in 3");
    StandOn(*grid, "3,2");
    EXPECT_EQ(grid->FindFirst("hit", {fnFindInCurrentCol, fnIncludeHiddenColumns}), (TPoint{3, 7}))
        << "the scan counts real columns";
    EXPECT_EQ(grid->FindFirst("hit", {fnFindInCurrentCol}), (TPoint{grid->DisplColIndex(3), 7}));
}

TEST_F(FindInPlaceWithHiddenTest, TheSelectionHoldsTheRowsTheUserSelected)
{
    grid->SetAllGridCells(2, 3, "hit hidden above");
    grid->SetAllGridCells(2, 5, "hit selected");
    grid->SetAllGridCells(2, 7, "hit hidden between");
    grid->SetAllGridCells(2, 9, "hit selected last");
    grid->HideRows(2, 3);
    grid->HideRow(7);
    grid->SetOptions(grid->Options() + goRangeSelect);
    grid->SetSelection(
        {grid->DisplColIndex(2), grid->DisplRowIndex(4), grid->DisplColIndex(2), grid->DisplRowIndex(9)});
    const TFindParameters withHidden{fnSelectedCells, fnIncludeHiddenRows};
    EXPECT_EQ(grid->FindFirst("hit", withHidden), (TPoint{2, 5})) << "the scan counts real rows";
    EXPECT_EQ(grid->FindNext(), (TPoint{2, 7}));
    EXPECT_EQ(grid->FindNext(), (TPoint{2, 9}));
    EXPECT_EQ(grid->FindNext(), (TPoint{-1, -1}));
    EXPECT_EQ(grid->FindFirst("hit", {fnSelectedCells}), (TPoint{2, grid->DisplRowIndex(5)}));
}

} // namespace
