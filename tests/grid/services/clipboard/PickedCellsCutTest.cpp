#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(Shapes, PickedCellsCutTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
