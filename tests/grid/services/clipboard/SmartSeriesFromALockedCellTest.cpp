#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../LinesChangeCases.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A list pasted along a line of cells runs on as a series or repeats as a pattern. When the
// line's first cell is locked, it keeps its own text, and the series and the pattern still
// run from what was pasted: the locked cell's own text is none of the paste's.

namespace {

class SmartSeriesFromALockedCellTest : public QuietLockedShapeTest {
protected:
    void SetUp() override
    {
        QuietLockedShapeTest::SetUp();
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowSmartClipboard = true;
    }
};

TEST_P(SmartSeriesFromALockedCellTest, TheLineRunsFromThePastedTextsAndTheLockedCellKeepsItsOwn)
{
    const struct {
        const char* how;
        const char* pasted;
        bool across;
        std::vector<std::string> line; // what each cell of the line should hold, from the locked one
    } cases[] = {
        {"an integer series down", "1\r\n2\r\n", false, {"", "2", "3", "4", "5"}},
        {"an integer series across", "1\t2", true, {"", "2", "3", "4"}},
        {"a pattern down", "a\r\nb\r\n", false, {"", "b", "a", "b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        grid->SetParent(nullptr);
        SetUp();
        if (!LockCellShowing("2,5")) GTEST_SKIP() << "the shape shows no cell 2,5";
        const TPoint locked = DisplayCellShowing(*grid, "2,5");
        grid->FocusCell(locked.X, locked.Y);
        for (size_t i = 1; i < c.line.size(); ++i) SendKey(c.across ? VK_RIGHT : VK_DOWN, TShiftState{ssShift});
        const TGridRect selection = grid->Selection();
        const int length = c.across ? selection.Right - selection.Left + 1 : selection.Bottom - selection.Top + 1;
        // A merged block on the line takes the series as one cell: the smart fill's own tests
        // follow blocks; here the line runs over single cells.
        bool merged = selection.Left != selection.Right && selection.Top != selection.Bottom;
        for (int k = 0; k < length && !merged; ++k) {
            const int col = c.across ? selection.Left + k : selection.Left;
            const int row = c.across ? selection.Top : selection.Top + k;
            const int realCol = grid->RealColIndex(col);
            merged = grid->BaseCell(realCol, row).X != realCol || grid->BaseCell(realCol, row).Y != row ||
                     grid->CellSpan(realCol, row).X != 0 || grid->CellSpan(realCol, row).Y != 0;
        }
        if (merged) continue;

        TStoredCells expected = StoredCellsOf(*grid);
        Clipboard()->SetAsText(c.pasted);
        SendKey('V', TShiftState{ssCtrl});

        for (int k = 1; k < std::min(length, static_cast<int>(c.line.size())); ++k) {
            const int col = c.across ? selection.Left + k : selection.Left;
            const int row = c.across ? selection.Top : selection.Top + k;
            if (row >= grid->RowCount() - grid->FixedFooters || !grid->IsEditable(col, row)) continue;
            expected[static_cast<size_t>(grid->RealRowIndex(row))][static_cast<size_t>(grid->RealColIndex(col))] =
                c.line[static_cast<size_t>(k)];
        }
        ExpectStoredCellsAre(*grid, expected, "the paste");
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, SmartSeriesFromALockedCellTest, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

} // namespace
