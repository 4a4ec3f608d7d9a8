#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/settings/ColumnSize.h"
#include "platform/ui/ScreenInput.h"
#include "support/TestFiles.h"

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

// A column moved, by the program or by the user's drag of its header, with no order recorded
// before: the text and the stored positions keep the move, and give a fresh grid the same
// columns in the same places.
TEST_F(ColumnStatesMovesTest, AMoveWithoutARecordedOrderIsKept)
{
    TempDir dir;
    const std::string file = dir.File("positions.ini");
    const struct {
        const char* how;
        bool byMouse;
        int from, to;
    } cases[] = {
        {"MoveColumn 3 to 0", false, 3, 0},
        {"MoveColumn 1 to 4", false, 1, 4},
        {"the header of column 1 dragged onto column 3", true, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        Make(*grid);
        grid->ColumnSize()->Location = clIniFile;
        grid->ColumnSize()->Key = file;
        grid->ColumnSize()->Section = c.how;
        if (c.byMouse) {
            grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
            const auto centre = [this](int ACol) {
                const TRect r = grid->CellRect(ACol, 0);
                return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
            };
            ScreenMouse(smPress, centre(c.from));
            for (int col = c.from + 1; col <= c.to; ++col) ScreenMouse(smMove, centre(col));
            ScreenMouse(smRelease, centre(c.to));
        } else {
            grid->MoveColumn(c.from, c.to);
        }
        const TLayout arranged = LayoutOf(*grid);
        ASSERT_EQ(arranged.Shown[static_cast<size_t>(c.to)].first, "h" + std::to_string(c.from)) << "the column moved";
        const std::string saved = grid->ColumnStatesToString();
        grid->SaveColPositions();

        for (const bool fromText : {true, false}) {
            SCOPED_TRACE(fromText ? "the column-states text" : "the stored positions");
            auto* other = new TExtStringGrid(&form);
            other->SetParent(&form);
            Make(*other);
            other->ColumnSize()->Assign(*grid->ColumnSize());
            if (fromText)
                other->StringToColumnStates(saved);
            else
                other->LoadColPositions();
            std::vector<std::string> headers, expected;
            for (int d = 0; d < 5; ++d) {
                headers.push_back(other->Cells(other->RealColIndex(d), 0));
                expected.push_back(arranged.Shown[static_cast<size_t>(d)].first);
            }
            EXPECT_EQ(headers, expected) << saved;
        }
    }
}

} // namespace
