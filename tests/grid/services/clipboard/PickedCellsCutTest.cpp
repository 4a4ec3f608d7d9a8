#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

// A change the program makes to a grid while cells are picked, around the picked cells but
// never to them.
const struct {
    const char* Name;
    std::function<void(TExtStringGrid&)> Make;
} ProgramChangesAroundPicks[] = {
    {"rows sorted", [](TExtStringGrid& g) { g.Sort(g.DisplColIndex(2), sdDescending); }},
    {"rows inserted above", [](TExtStringGrid& g) { g.InsertRows(1, 2); }},
    {"a row removed above", [](TExtStringGrid& g) { g.RemoveRows(1, 1); }},
    {"a row hidden above", [](TExtStringGrid& g) { g.HideRow(1); }},
    {"a filter on", [](TExtStringGrid& g) { KeepOddRows(g, 2); }},
    {"a column inserted left", [](TExtStringGrid& g) { g.InsertCols(2, 1); }},
    {"a column removed left", [](TExtStringGrid& g) { g.RemoveCols(2, 1); }},
    {"a column hidden left", [](TExtStringGrid& g) { g.HideColumns(2, 2); }},
    {"columns swapped", [](TExtStringGrid& g) { g.SwapColumns(2, 5); }},
};

// The texts of every stored cell, shown or hidden, that has one.
std::multiset<std::string> StoredTexts(const TExtStringGrid& Grid)
{
    std::multiset<std::string> texts;
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            if (!Grid.AllGridCells(c, r).empty()) texts.insert(Grid.AllGridCells(c, r));
    return texts;
}

// The fields of a clipboard text, whatever rows and columns they stand in.
std::multiset<std::string> ClipboardFields(const std::string& Text)
{
    std::multiset<std::string> fields;
    std::string field;
    for (const char ch : Text + '\n') {
        if (ch != '\t' && ch != '\r' && ch != '\n') {
            field += ch;
        } else if (!field.empty()) {
            fields.insert(field);
            field.clear();
        }
    }
    return fields;
}

class PickedCellsCutTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetBounds(0, 0, 480, 280);
        grid->MouseActions()->SetDisjunctCellSelect(true);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowClipboardAlways = true;
    }
    void Click(const std::string& Text, TShiftState Shift)
    {
        const TPoint at = DisplayCellShowing(*grid, Text);
        ASSERT_GE(at.X, 0) << "no cell shows " << Text;
        const TRect r = grid->CellRect(at.X, at.Y);
        SendClick(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbLeft, Shift);
    }
};

// Ctrl+X takes the cells picked one by one with Ctrl+click, each of them and no other,
// onto the clipboard and out of the grid.
TEST_P(PickedCellsCutTest, CtrlXCutsEveryPickedCellAndNoOther)
{
    Click("2,5", {});
    Click("4,7", {ssCtrl});
    Click("3,9", {ssCtrl});
    TStoredCells expected = StoredCellsOf(*grid);
    expected[5][2] = expected[7][4] = expected[9][3] = "";

    SendKey('X', {ssCtrl});
    ExpectStoredCellsAre(*grid, expected, "cut");
    const std::string copied = Clipboard()->AsText();
    for (const char* text : {"2,5", "4,7", "3,9"})
        EXPECT_NE(copied.find(text), std::string::npos) << text << " in " << copied;
    for (const char* text : {"3,5", "2,7", "4,9"})
        EXPECT_EQ(copied.find(text), std::string::npos) << text << " in " << copied;
}

// The picked cells stay the cells the user picked when the program sorts, inserts, removes,
// hides or filters rows or columns around them: Ctrl+C copies exactly them, and Ctrl+X takes
// exactly them out of the grid.
TEST_P(PickedCellsCutTest, CopyAndCutTakeExactlyThePickedCellsAfterAProgramChange)
{
    const std::multiset<std::string> picked{"3,5", "4,7", "5,9"};
    for (const auto& change : ProgramChangesAroundPicks) {
        SCOPED_TRACE(change.Name);
        grid->SetParent(nullptr);
        SetUp();
        Click("3,5", {});
        Click("4,7", {ssCtrl});
        Click("5,9", {ssCtrl});
        change.Make(*grid);

        SendKey('C', {ssCtrl});
        EXPECT_EQ(ClipboardFields(Clipboard()->AsText()), picked) << "copied: " << Clipboard()->AsText();
        const std::multiset<std::string> before = StoredTexts(*grid);
        SendKey('X', {ssCtrl});
        const std::multiset<std::string> after = StoredTexts(*grid);
        std::multiset<std::string> cut;
        for (const std::string& text : before)
            if (after.count(text) < before.count(text)) cut.insert(text);
        EXPECT_EQ(cut, picked);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PickedCellsCutTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
