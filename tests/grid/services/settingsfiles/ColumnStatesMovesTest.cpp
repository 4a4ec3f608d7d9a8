#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"

namespace {

// Five columns of different widths whose row 0 names each column "h0".."h4".
class ColumnStatesMovesTest : public GridOnForm {
protected:
    static void Make(TExtStringGrid& Grid)
    {
        Grid.SetColCount(5);
        Grid.SetRowCount(2);
        for (int c = 0; c < 5; ++c) {
            Grid.SetColWidths(c, 40 + 10 * c);
            Grid.SetCells(c, 0, "h" + std::to_string(c));
        }
    }
    // What the user sees of the columns: the header and width at each display position,
    // and the headers of the hidden columns.
    struct TLayout {
        std::vector<std::pair<std::string, int>> Shown;
        std::set<std::string> Hidden;
        bool operator==(const TLayout&) const = default;
    };
    static TLayout LayoutOf(const TExtStringGrid& Grid)
    {
        TLayout layout;
        for (int c = 0; c < Grid.ColCount(); ++c)
            layout.Shown.emplace_back(Grid.Cells(Grid.RealColIndex(c), 0), Grid.ColWidths(c));
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            if (Grid.IsHiddenColumn(c)) layout.Hidden.insert(Grid.AllGridCells(c, 0));
        return layout;
    }
};

// The order is recorded while a column is hidden; every move after it is in the text, which
// gives a fresh grid the same columns in the same places.
TEST_F(ColumnStatesMovesTest, MovesAfterTheOrderWasRecordedWithAHiddenColumnAreKept)
{
    const struct {
        int hidden;
        std::vector<std::pair<int, int>> moves; // display positions, from and to
    } cases[] = {
        {1, {{3, 0}}},
        {1, {{0, 3}, {2, 1}}},
        {4, {{3, 0}, {1, 2}}},
        {0, {{3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.hidden) + " hidden, " + std::to_string(c.moves.size()) +
                     " moves");
        grid->SetParent(nullptr);
        SetUp();
        Make(*grid);
        grid->HideColumn(c.hidden);
        grid->SetColumnOrder();
        for (const auto& [from, to] : c.moves)
            grid->MoveColumn(from, to);
        const TLayout arranged = LayoutOf(*grid);
        const std::string saved = grid->ColumnStatesToString();

        auto* other = new TExtStringGrid(&form);
        other->SetParent(&form);
        Make(*other);
        other->StringToColumnStates(saved);
        EXPECT_EQ(LayoutOf(*other).Shown, arranged.Shown) << saved;
        EXPECT_EQ(LayoutOf(*other).Hidden, arranged.Hidden) << saved;
        EXPECT_EQ(other->ColumnStatesToString(), saved);
    }
}

} // namespace
