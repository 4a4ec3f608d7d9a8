#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "grid/ClipboardKeys.h"
#include "grid/GridShapes.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/control/ExtColumnGrid.h"
#include "grid/control/columngrid/GridColumnCollection.h"
#include "grid/control/columngrid/GridColumnItem.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// A paste of more lines than rows are left below writes the rows it grows the grid by as it
// writes the rows it lands on: a column the application or the column grid locks, and a value
// the application refuses, stay out of the rows grown as out of the others.

namespace {

// What keeps the text "7" out of the cells of the real column Col.
struct TKeepOut {
    std::string Name;
    bool ColumnGrid;
    std::function<void(TExtStringGrid&, int Col)> Apply;
};

const std::vector<TKeepOut>& KeepOuts()
{
    static const std::vector<TKeepOut> cases = {
        {"OnCellValidate", false,
         [](TExtStringGrid& Grid, int) {
             Grid.OnCellValidate = [](TObject*, int, int, std::string& Value, bool& Valid) { Valid = Value != "7"; };
         }},
        {"OnCanEditCell", false,
         [](TExtStringGrid& Grid, int Col) {
             Grid.OnCanEditCell = [Col](TObject*, int, int ACol, bool& CanEdit) {
                 if (ACol == Col) CanEdit = false;
             };
         }},
        {"ReadOnlyColumn", true,
         [](TExtStringGrid& Grid, int Col) { static_cast<TExtColumnGrid&>(Grid).Columns()->Items(Col)->ReadOnly = true; }},
    };
    return cases;
}

struct TKeptOutShape {
    TKeepOut KeepOut;
    TGridShape Shape;
};

void PrintTo(const TKeptOutShape& Case, std::ostream* Out) { *Out << Case.KeepOut.Name << "_" << GridShapeName(Case.Shape); }

std::vector<TKeptOutShape> AllKeptOutShapes()
{
    std::vector<TKeptOutShape> cases;
    for (const TKeepOut& keepOut : KeepOuts())
        for (const TGridShape shape : AllGridShapes) cases.push_back({keepOut, shape});
    return cases;
}

std::string KeptOutShapeName(const testing::TestParamInfo<TKeptOutShape>& Info)
{
    return Info.param.KeepOut.Name + "_" + GridShapeName(Info.param.Shape);
}

class GrownRowLocksTest : public testing::TestWithParam<TKeptOutShape> {
protected:
    void SetUp() override
    {
        form.SetClientSize(500, 300);
        grid = GetParam().KeepOut.ColumnGrid ? new TExtColumnGrid(&form) : new TExtStringGrid(&form);
        grid->SetParent(&form);
        form.Show();
        FillInShape(*grid, GetParam().Shape);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        KeyedUndoHistory(form, *grid);
        grid->SetFocus();
    }

    // The real column and row of the shown cell at a display place, read from its text "c,r".
    TPoint RealPlaceShown(int DisplCol, int DisplRow) const
    {
        const std::string text = grid->Cells(grid->RealColIndex(DisplCol), DisplRow);
        const size_t comma = text.find(',');
        return {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
    }

    TForm form{nullptr};
    TExtStringGrid* grid = nullptr;
};

// Five lines "7, tab, 8" from the second last normal row: two land on rows there, three grow
// the grid. The column the sevens land in keeps its texts, and the rows grown stay empty there;
// the eights go in everywhere. Ctrl+Z gives back every stored cell.
TEST_P(GrownRowLocksTest, TheRowsAPasteGrowsKeepOutWhatTheOtherRowsKeepOut)
{
    constexpr int grown = 3;
    const int last = grid->LastNormalRow(), col = grid->FixedCols();
    ASSERT_GT(last, grid->FixedRows()) << "two normal rows are shown";
    const int sevens = RealPlaceShown(col, last).X, eights = RealPlaceShown(col + 1, last).X;
    GetParam().KeepOut.Apply(*grid, sevens);
    const TStoredCells before = StoredCellsOf(*grid);
    const int shownBefore = grid->RowCount();
    // The rows grown stand before the footer, which stays the last stored row, or at the end.
    const int grownAt = static_cast<int>(before.size()) - (GetParam().Shape == TGridShape::FixedFooter ? 1 : 0);
    TStoredCells after = before;
    after.insert(after.begin() + grownAt, grown, std::vector<std::string>(before[0].size()));
    std::vector<int> rows = {RealPlaceShown(col, last - 1).Y, RealPlaceShown(col, last).Y};
    for (int k = 0; k < grown; ++k) rows.push_back(grownAt + k);
    std::string text;
    for (const int row : rows) {
        text += "7\t8\r\n";
        after[static_cast<size_t>(row)][static_cast<size_t>(eights)] = "8";
    }
    grid->FocusCell(col, last - 1);

    PasteText(text);

    ASSERT_EQ(grid->RowCount(), shownBefore + grown) << "the paste grew the grid";
    ExpectStoredCellsAre(*grid, after, "Ctrl+V");
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, before, "Ctrl+Z");
}

INSTANTIATE_TEST_SUITE_P(KeepOuts, GrownRowLocksTest, testing::ValuesIn(AllKeptOutShapes()), KeptOutShapeName);

} // namespace
