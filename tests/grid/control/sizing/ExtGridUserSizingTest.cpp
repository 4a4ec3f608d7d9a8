/*
 * Tests column and row sizing done by the user with the mouse: a press on a header border, a move
 * with the button held, and a release. A fixture template runs the same drags against the plain
 * string grid and the grid with column items, with sizing switched on in SetUp. The tests check
 * which column or row the events ask about, the order of the end and update events, column item
 * limits, and proportional sizing of every column or row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ColumnGridOnForm.h"
#include "../../GridOnForm.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/foundation/model/MouseActions.h"
#include "platform/ui/Input.h"

namespace {

// Columns and rows sized by the user: a real press on a header's (fixed column's) border,
// a move with the button held, and the release.
template <typename TGrid> class UserSizingOf : public GridOnFormOf<TGrid> {
protected:
    void SetUp() override
    {
        GridOnFormOf<TGrid>::SetUp();
        // Sizing by the mouse does nothing unless these options are switched on.
        this->grid->SetOptions(this->grid->Options() + goColSizing + goRowSizing);
    }
    // Drags the right border of display column ACol by Dx pixels in the header row.
    void DragColumnBorder(int ACol, int Dx)
    {
        // The drag starts exactly on the column's right border, 5 pixels into the header row.
        const int border = this->grid->CellRect(ACol, 0).Right;
        // SendDrag sends the press at the border, the move to the new position and the release, in
        // that order.
        SendDrag(this->grid, border, 5, border + Dx, 5);
    }
    // Drags the bottom border of display row ARow by Dy pixels in the fixed column.
    void DragRowBorder(int ARow, int Dy)
    {
        const int border = this->grid->CellRect(0, ARow).Bottom;
        SendDrag(this->grid, 5, border, 5, border + Dy);
    }
};

using ExtGridUserSizingTest = UserSizingOf<TExtStringGrid>;
using ExtColumnGridUserSizingTest = UserSizingOf<TProbeColumnGrid>;

TEST_F(ExtGridUserSizingTest, OnColumnSizeMayRefuseTheColumnLeftOfThePointer)
{
    std::vector<int> asked;
    grid->OnColumnSize = [&](TObject* Sender, int ACol, bool& Allow) {
        EXPECT_EQ(Sender, grid);
        asked.push_back(ACol);
        Allow = ACol != 2;
    };
    // Column 2 keeps its 64 pixels because the handler refuses it.
    DragColumnBorder(2, 40);
    EXPECT_EQ(grid->ColWidths(2), 64) << "refused";
    ASSERT_FALSE(asked.empty());
    // The column is asked about when the button goes down, before any move.
    EXPECT_EQ(asked.front(), 2) << "asked at the press";
    // Column 1 is allowed, so 64 plus 40 gives 104.
    DragColumnBorder(1, 40);
    EXPECT_EQ(grid->ColWidths(1), 104) << "allowed";
}

TEST_F(ExtGridUserSizingTest, OnRowSizeMayRefuseTheRowAboveThePointer)
{
    std::vector<int> ended;
    grid->OnRowSize = [&](TObject*, int ARow, bool& Allow) { Allow = ARow != 2; };
    grid->OnEndRowSize = [&](TObject*, int ARow) { ended.push_back(ARow); };
    const int height = grid->RowHeights(1);
    DragRowBorder(2, 15);
    EXPECT_EQ(grid->RowHeights(2), height) << "refused";
    DragRowBorder(1, 15);
    EXPECT_EQ(grid->RowHeights(1), height + 15) << "allowed";
    // The end event comes only for the row whose sizing went ahead, and not for the one that was
    // refused.
    EXPECT_EQ(ended, std::vector<int>{1});
}

TEST_F(ExtGridUserSizingTest, TheEndOfASizingIsReportedAndTheSizeHookMayChangeTheWidth)
{
    std::vector<std::string> events;
    grid->OnEndColumnSize = [&](TObject*, int ACol) { events.push_back("end " + std::to_string(ACol)); };
    grid->OnUpdateColumnSize = [&](TObject*, int ACol, int& AWidth) {
        events.push_back("update " + std::to_string(ACol) + " " + std::to_string(AWidth));
        AWidth = 90;
    };
    DragColumnBorder(3, 20);
    // The end event comes first, and then the update hook receives the width the drag produced: 64
    // plus 20 is 84.
    EXPECT_EQ(events, (std::vector<std::string>{"end 3", "update 3 84"}));
    // The width the hook writes back, 90, replaces the dragged one.
    EXPECT_EQ(grid->ColWidths(3), 90);
    events.clear();
    grid->SetColWidths(2, 70);
    EXPECT_TRUE(events.empty()) << "a width set by code is no sizing by the user";
}

TEST_F(ExtColumnGridUserSizingTest, AColumnItemsLimitsHoldForTheMouse)
{
    // The limits belong to the column item, so they follow it to whatever display position it has.
    grid->Columns()->Items(2)->MinSize = 50;
    grid->Columns()->Items(2)->MaxSize = 110;
    const struct {
        const char* what;
        bool hideFirst;
        int dx, width;
    } cases[] = {
        {"beyond the largest", false, 76, 110},
        {"within the limits", false, 20, 84},
        {"below the smallest", false, -30, 50},
        {"behind a hidden column", true, 76, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->UnHideColumnsAll();
        if (c.hideFirst) grid->HideColumn(1);
        // With column 1 hidden, the item's display index moves, so the drag is aimed at where the
        // column is now shown.
        const int display = grid->DisplColIndex(2);
        // Every case starts from 64 pixels: plus 76 is 140, held at 110; minus 30 is 34, raised to
        // 50.
        grid->SetColWidths(display, 64);
        DragColumnBorder(display, c.dx);
        EXPECT_EQ(grid->ColWidths(display), c.width);
    }
}

TEST_F(ExtGridUserSizingTest, WithAllColumnSizeTheOtherNormalColumnsKeepTheirProportion)
{
    grid->MouseActions()->AllColumnSize = true;
    const std::vector<int> widths = {30, 50, 41, 64, 20};
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetColWidths(c, widths[c]);
    // Column 1 doubles from 50 to 100, so every other normal column doubles too: 41 becomes 82, 64
    // becomes 128 and 20 becomes 40.
    DragColumnBorder(1, 50);
    EXPECT_EQ(grid->ColWidths(1), 100);
    EXPECT_EQ(grid->ColWidths(0), 30) << "fixed";
    EXPECT_EQ(grid->ColWidths(2), 82);
    EXPECT_EQ(grid->ColWidths(3), 128);
    EXPECT_EQ(grid->ColWidths(4), 40);
}

TEST_F(ExtGridUserSizingTest, WithAllRowSizeTheOtherNormalRowsKeepTheirProportion)
{
    grid->MouseActions()->AllRowSize = true;
    grid->SetRowHeights(1, 20);
    grid->SetRowHeights(2, 15);
    grid->SetRowHeights(3, 25);
    const int fixed = grid->RowHeights(0);
    // Row 1 grows from 20 to 30, a factor of 1.5 that is then applied to the other normal rows.
    DragRowBorder(1, 10);
    EXPECT_EQ(grid->RowHeights(1), 30);
    EXPECT_EQ(grid->RowHeights(0), fixed) << "fixed";
    EXPECT_EQ(grid->RowHeights(2), 22) << "22.5 rounds to even";
    EXPECT_EQ(grid->RowHeights(3), 38) << "37.5 rounds to even";
}

TEST_F(ExtGridUserSizingTest, WithoutAllColumnSizeOnlyTheSizedColumnChanges)
{
    DragColumnBorder(1, 50);
    // Without the switch only the dragged column changes: 64 plus 50 is 114.
    EXPECT_EQ(grid->ColWidths(1), 114);
    for (int c : {0, 2, 3, 4})
        EXPECT_EQ(grid->ColWidths(c), 64) << c;
}

} // namespace
