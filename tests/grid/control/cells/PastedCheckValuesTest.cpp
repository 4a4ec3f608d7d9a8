#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

// A column of data check boxes, "Y" and "N", in real column 3 of a shaped grid.
class PastedCheckValuesTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->AddCheckBoxColumn(3, false, true);
        grid->SetFocus();
    }
};

// A pasted value sets the box by what it means, whatever its case and the blanks around
// it, the spreadsheets' TRUE and FALSE among them; a value that means neither leaves the
// box as it was. No other stored cell changes.
TEST_P(PastedCheckValuesTest, ThePastedValuesMeaningSetsTheBox)
{
    const struct {
        const char* pasted;
        bool checkedBefore;
        const char* stored;
    } cases[] = {
        {"Y", false, "Y"},  {"y", false, "Y"},      {"Y ", false, "Y"},   {" y\t", false, "Y"},
        {"TRUE", false, "Y"}, {"true", false, "Y"}, {"N", true, "N"},     {"n ", true, "N"},
        {"FALSE", true, "N"}, {"maybe", true, "Y"}, {"maybe", false, "N"},
    };
    const int row = DisplayCellShowing(*grid, "2,5").Y;
    const int col = grid->DisplColIndex(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("pasted \"") + c.pasted + "\"" + (c.checkedBefore ? " on a checked box" : ""));
        grid->SetCheckBoxState(3, row, c.checkedBefore);
        TStoredCells expected = StoredCellsOf(*grid);
        expected[static_cast<size_t>(grid->RealRowIndex(row))][3] = c.stored;
        grid->FocusCell(col, row);
        Clipboard()->SetAsText(c.pasted);
        SendKey('V', {ssCtrl});
        ExpectStoredCellsAre(*grid, expected, "pasted");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PastedCheckValuesTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
