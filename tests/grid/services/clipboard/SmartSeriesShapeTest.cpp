#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// Two values copied and pasted down a longer column run on as a series in the shape the user
// gave them: the decimals given, the time of day of a date, the zeros of a code, the month's
// end; and the cells the paste wrote keep what was pasted.

namespace {

class SmartSeriesShapeTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowSmartClipboard = true;
    }
};

TEST_P(SmartSeriesShapeTest, TheSeriesRunsOnInTheShapeOfTheCopiedValues)
{
    const struct {
        const char* what;
        std::string first, second;
        std::vector<std::string> next; // the four values after the two copied
    } cases[] = {
        {"whole numbers", "1", "2", {"3", "4", "5", "6"}},
        {"three decimals below one", "0.125", "0.250", {"0.375", "0.500", "0.625", "0.750"}},
        {"steps finer than two decimals", "10.005", "10.010", {"10.015", "10.020", "10.025", "10.030"}},
        {"negative decimals through zero", "-0.5", "-0.25", {"0.00", "0.25", "0.50", "0.75"}},
        {"codes with leading zeros", "007", "008", {"009", "010", "011", "012"}},
        {"date-times four hours apart, over midnight",
         "01/02/2026 08:00",
         "01/02/2026 12:00",
         {"01/02/2026 16:00", "01/02/2026 20:00", "02/02/2026 00:00", "02/02/2026 04:00"}},
        {"times with seconds", "23:59:30", "23:59:45", {"00:00:00", "00:00:15", "00:00:30", "00:00:45"}},
        {"month ends", "31/01/2026", "28/02/2026", {"31/03/2026", "30/04/2026", "31/05/2026", "30/06/2026"}},
        {"every other month from the 31st", "31/01/2026", "31/03/2026",
         {"31/05/2026", "31/07/2026", "30/09/2026", "30/11/2026"}},
        {"the 15th of each month, over the year's end", "15/11/2026", "15/12/2026",
         {"15/01/2027", "15/02/2027", "15/03/2027", "15/04/2027"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        // The copied values stand in the first two shown normal rows of one column; the paste
        // goes into another column from the first normal row over six rows.
        const int top = grid->FixedRows();
        const int from = grid->DisplColIndex(2), onto = grid->DisplColIndex(4);
        ASSERT_LE(top + 5, grid->LastNormalRow()) << "the shape shows too few normal rows";
        grid->SetCells(2, top, c.first);
        grid->SetCells(2, top + 1, c.second);
        TStoredCells expected = StoredCellsOf(*grid);
        const std::vector<std::string> column = {c.first, c.second, c.next[0], c.next[1], c.next[2], c.next[3]};
        for (int k = 0; k < 6; ++k)
            expected[static_cast<size_t>(grid->RealRowIndex(top + k))][4] = column[static_cast<size_t>(k)];

        grid->SetFocus();
        grid->FocusCell(from, top);
        SendKey(VK_DOWN, TShiftState{ssShift});
        SendKey('C', TShiftState{ssCtrl});
        grid->FocusCell(onto, top);
        for (int k = 1; k < 6; ++k) SendKey(VK_DOWN, TShiftState{ssShift});
        SendKey('V', TShiftState{ssCtrl});

        ExpectStoredCellsAre(*grid, expected, "the smart paste");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SmartSeriesShapeTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
