#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

// A grid that shows no normal row holds its header as a normal row, as the platform grid
// keeps one row unfixed. Whatever took the rows out of view and whichever way one comes back,
// the header is fixed again, and a row key on the row back in view never moves the header.
class HeldHeaderRowsTest : public GridOnForm {
protected:
    // A new grid: the header "head" above rows a to d, grouped two by two on column 1.
    void Fill()
    {
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        FillPlain({{"", "head", "name"}, {"", "g1", "a"}, {"", "g1", "b"}, {"", "g2", "c"}, {"", "g2", "d"}});
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    }
    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> names;
        for (int r = 0; r < grid->TotalRowCount(); ++r) names.push_back(grid->AllGridCells(2, r));
        return names;
    }
};

TEST_F(HeldHeaderRowsTest, TheHeaderIsFixedAgainWhenARowComesBackIntoView)
{
    const struct {
        const char* Way;
        std::function<void(TExtStringGrid&)> TakeOut;
    } takenOut[] = {
        {"every row hidden", [](TExtStringGrid& g) { g.HideRows(1, 4); }},
        {"a filter passing none",
         [](TExtStringGrid& g) {
             TFilterData& item = g.Filter()->Add();
             item.Column = 2;
             item.Condition = "zzz";
             g.SetFilterActive(true);
         }},
        {"UnGroup with every grouped row hidden",
         [](TExtStringGrid& g) {
             g.Group(1);
             g.HideRows(2, 3);
             g.HideRows(5, 6);
             g.UnGroup();
         }},
    };
    const struct {
        const char* Way;
        std::function<void(TExtStringGrid&)> BringBack;
        std::vector<std::string> Stored;
    } broughtBack[] = {
        {"UnHideRow", [](TExtStringGrid& g) { g.UnHideRow(2); }, {"name", "a", "b", "c", "d"}},
        {"UnHideRowsAll", [](TExtStringGrid& g) { g.UnHideRowsAll(); }, {"name", "b", "a", "c", "d"}},
        {"AddRow", [](TExtStringGrid& g) { g.AddRow(); }, {"name", "a", "b", "c", "d", ""}},
    };
    for (const auto& out : takenOut)
        for (const auto& back : broughtBack) {
            SCOPED_TRACE(std::string(out.Way) + ", " + back.Way);
            Fill();
            out.TakeOut(*grid);
            ASSERT_EQ(grid->RowCount(), 1);
            back.BringBack(*grid);
            EXPECT_EQ(grid->FixedRows(), 1);
            EXPECT_EQ(grid->Cells(2, 0), "name");
            // Ctrl+Up on the first row in view, then Ctrl+Down on it: the header stays, and a
            // row moves only where a row stands below it.
            grid->SetFocus();
            grid->FocusCell(2, 1);
            grid->Navigation()->CursorMoveRows = true;
            SendKey(VK_UP, TShiftState{ssCtrl});
            SendKey(VK_DOWN, TShiftState{ssCtrl});
            grid->Navigation()->CursorMoveRows = false;
            EXPECT_EQ(StoredNames(), back.Stored);
        }
}

// The keys that add and remove rows leave a held header alone: Delete removes no header row
// nor empties it, and Insert puts the new row below it, where the typed text goes.
TEST_F(HeldHeaderRowsTest, RowKeysOnAHeldHeaderLeaveItsCaptions)
{
    const std::vector<std::string> stored = {"name", "a", "b", "c", "d"};
    for (const bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "Insert, then typing" : "Delete");
        Fill();
        grid->Navigation()->AllowDeleteRow = true;
        grid->Navigation()->AllowInsertRow = true;
        grid->HideRows(1, 4);
        grid->SetFocus();
        grid->FocusCell(2, 0);
        if (insert) {
            SendKey(VK_INSERT);
            SendText("new");
            SendKey(VK_RETURN);
        } else {
            SendKey(VK_DELETE);
        }
        grid->UnHideRowsAll();
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->AllGridCells(1, 0), "head");
        // The new row stands somewhere below the header: its place among the hidden rows is
        // no matter here.
        std::vector<std::string> names = StoredNames(), expected = stored;
        if (insert) expected.push_back("new");
        std::sort(names.begin() + 1, names.end());
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(names, expected);
    }
}

// UnGroup while no row is in view gives the grouped column its captions back, the header
// rows held as normal ones included, and every row its value.
TEST_F(HeldHeaderRowsTest, UnGroupWithNoRowInViewKeepsTheCaptions)
{
    for (const int headerRows : {1, 2}) {
        SCOPED_TRACE(std::to_string(headerRows) + " header rows");
        Fill();
        if (headerRows == 2) {
            grid->InsertRows(1, 1);
            grid->SetCells(1, 1, "head2");
            grid->SetCells(2, 1, "name2");
            grid->SetFixedRows(2);
        }
        grid->SortSettings()->AutoSortForGrouping = false;
        grid->Group(1);
        grid->HideRows(headerRows, grid->TotalRowCount() - 1);
        grid->UnGroup();
        grid->UnHideRowsAll();
        std::vector<std::string> column;
        for (int r = 0; r < grid->TotalRowCount(); ++r) column.push_back(grid->AllGridCells(1, r));
        std::vector<std::string> expected = {"head", "g1", "g1", "g2", "g2"};
        if (headerRows == 2) expected.insert(expected.begin() + 1, "head2");
        EXPECT_EQ(column, expected);
    }
}

} // namespace
