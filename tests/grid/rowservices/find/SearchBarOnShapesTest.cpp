#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../control/painting/DrawnMarkup.h"
#include "grid/control/panels/SearchPanel.h"
#include "grid/foundation/editors/ExtGridButton.h"
#include "grid/foundation/model/SearchFooter.h"
#include "platform/ui/Input.h"

namespace {

// The text the bar searches for: it occurs in the cells of real column 5 and real row 5.
const std::string kWanted = "5";

// A shaped grid with the search bar under it, searching all columns (-1, or a column the
// grid does not have) or one shown column, the bar's edit focused as a user leaves it after
// clicking into it.
class SearchBarOnShapesTest : public GridOnForm,
                              public testing::WithParamInterface<std::tuple<TShapeCase, int>> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetBounds(0, 0, 500, 400);
        std::get<0>(GetParam()).Make(*grid);
        searchColumn = std::get<1>(GetParam());
        oneColumn = searchColumn >= 0 && searchColumn < grid->ColCount();
        TSearchFooter& footer = *grid->SearchFooter();
        footer.SearchColumn = searchColumn;
        footer.SetVisible(true);
        grid->OnSearchFooterAction = [this](TObject*, const std::string&, int ACol, int ARow, TSearchAction) {
            reported.push_back({ACol, ARow});
        };
        panel = grid->SearchPanel();
        ASSERT_NE(panel, nullptr);
        panel->EditControl()->SetFocus();
    }

    // The normal cells the bar searches, as display places, column by column: the search
    // column alone when there is one, the shown columns otherwise; the shown rows only.
    std::vector<TPoint> SearchedPlaces() const
    {
        const int lastCol = grid->ColCount() - 1 - grid->FixedRightCols;
        std::vector<TPoint> places;
        for (int c = grid->FixedCols(); c <= lastCol; ++c) {
            if (oneColumn && c != searchColumn) continue;
            for (int r = grid->FixedRows(); r <= grid->LastNormalRow(); ++r)
                places.push_back({c, r});
        }
        return places;
    }
    std::vector<TPoint> Hits() const
    {
        std::vector<TPoint> hits;
        for (const TPoint place : SearchedPlaces())
            if (grid->Cells(grid->RealColIndex(place.X), place.Y).find(kWanted) != std::string::npos)
                hits.push_back(place);
        return hits;
    }

    int searchColumn = -1;
    bool oneColumn = false;
    TSearchPanel* panel = nullptr;
    std::vector<TPoint> reported;
};

// Typing finds the first hit, each Enter the next one until none is left, and then each
// Ctrl+Enter the one before, from the last back to the first.
TEST_P(SearchBarOnShapesTest, EnterAndCtrlEnterWalkEveryHitInTurn)
{
    const std::vector<TPoint> hits = Hits();
    const TStoredCells before = StoredCellsOf(*grid);
    // Typing reports the first hit, or that there is none.
    std::vector<TPoint> expected{hits.empty() ? TPoint{-1, -1} : hits.front()};
    for (size_t hit = 1; hit < hits.size(); ++hit) expected.push_back(hits[hit]);
    expected.push_back({-1, -1});
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) expected.push_back(*hit);
    expected.push_back({-1, -1});

    SendText(kWanted);
    for (size_t step = 0; step < std::max<size_t>(hits.size(), 1); ++step) SendKey(VK_RETURN);
    for (size_t step = 0; step <= hits.size(); ++step) SendKey(VK_RETURN, {ssCtrl});
    ASSERT_EQ(reported.size(), expected.size());
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(reported[step].X, expected[step].X) << "step " << step;
        EXPECT_EQ(reported[step].Y, expected[step].Y) << "step " << step;
    }
    ExpectStoredCellsAre(*grid, before, "searching changes no cell");
}

// The highlight button draws every occurrence in the cells the bar searches, and nowhere
// else; no stored cell changes, and releasing it takes the highlights away.
TEST_P(SearchBarOnShapesTest, TheHighlightIsDrawnOverTheCellsTheBarSearches)
{
    const TDrawnHighlightColor highlightColor(*grid);
    const TStoredCells before = StoredCellsOf(*grid);
    // The cells wholly in view above the bar.
    const auto inView = [&](std::set<std::pair<int, int>> Places) {
        std::erase_if(Places, [&](const std::pair<int, int>& P) {
            const TRect r = grid->CellRect(P.first, P.second);
            return r.Bottom > panel->Top() || r.Right > grid->ClientWidth();
        });
        return Places;
    };
    std::set<std::pair<int, int>> hits;
    for (const TPoint place : Hits()) hits.insert({place.X, place.Y});

    SendText(kWanted);
    ClickAt(panel->HiliteButton(), 20, 10);
    ASSERT_TRUE(panel->HiliteButton()->Down());
    ExpectStoredCellsAre(*grid, before, "highlighted");
    EXPECT_EQ(inView(CellsDrawnIn(*grid, kDrawnHighlightColor)), inView(hits));
    ClickAt(panel->HiliteButton(), 20, 10);
    ASSERT_FALSE(panel->HiliteButton()->Down());
    ExpectStoredCellsAre(*grid, before, "released");
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnHighlightColor).empty());
}

std::string SearchBarCaseName(const testing::TestParamInfo<std::tuple<TShapeCase, int>>& Info)
{
    const int column = std::get<1>(Info.param);
    return std::get<0>(Info.param).Name + (column < 0 ? "_AllColumns" : "_Column" + std::to_string(column));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SearchBarOnShapesTest,
                         testing::Combine(testing::ValuesIn(AllShapeCases()), testing::Values(-1, 2, 99)),
                         SearchBarCaseName);

} // namespace
