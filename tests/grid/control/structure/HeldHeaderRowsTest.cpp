#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/Filter.h"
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

} // namespace
