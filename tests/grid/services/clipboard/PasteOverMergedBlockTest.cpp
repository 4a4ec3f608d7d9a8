#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"

// Ctrl+V of lines that run down over a merged block: the block keeps one text, so lines that
// would give it two refuse the whole paste, with a word to the user. A paste that gives the
// block one text, on its base cell or on all of its cells, is pasted as ever, as one undo step.

namespace {

class PasteOverMergedBlockTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        KeyedUndoHistory(form, *grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
        home = DisplayCellShowing(*grid, "2,5");
    }
    // Whether the shape shows the cell "2,5" with two normal rows below it for the block.
    bool RoomForTheBlock() const { return home.X >= 0 && home.Y + 2 <= grid->LastNormalRow(); }
    // Merges the two shown rows below "2,5" in its column into a block.
    void MergeBelowHome() { grid->MergeCells(grid->RealColIndex(home.X), home.Y + 1, 1, 2); }
    // The stored cell shown in the column of "2,5" at display row Row, written into Cells.
    void Expect(TStoredCells& Cells, int Row, const std::string& Text) const
    {
        Cells[static_cast<size_t>(grid->RealRowIndex(Row))][static_cast<size_t>(grid->RealColIndex(home.X))] = Text;
    }

    TFakeDialogs dialogs;
    TPoint home;
};

TEST_P(PasteOverMergedBlockTest, TwoTextsForOneBlockRefuseThePasteWhole)
{
    const struct {
        const char* what;
        int standBelowHome; // rows below "2,5" where the paste starts: 1 is the block
        const char* clipboard;
        bool refused;
        // The texts the stored cells take, from the row the paste starts on down; the cell
        // the block covers keeps its own.
        std::vector<std::string> written;
    } cases[] = {
        {"the third line on the covered cell", 0, "a\r\nb\r\nc\r\n", true, {}},
        {"the third line, empty, on the covered cell", 0, "a\r\nb\r\n\r\n", true, {}},
        {"the second line on the covered cell", 1, "a\r\nb\r\n", true, {}},
        {"the lines end on the block's base", 0, "a\r\nb\r\n", false, {"a", "b"}},
        {"one line onto the block", 1, "x\r\n", false, {"x"}},
        {"the same line on both of its cells", 1, "x\r\nx\r\n", false, {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        if (!RoomForTheBlock()) GTEST_SKIP() << "the shape shows no two normal rows below 2,5";
        MergeBelowHome();
        grid->FocusCell(home.X, home.Y + c.standBelowHome);
        Clipboard()->SetAsText(c.clipboard);
        const TStoredCells before = StoredCellsOf(*grid);
        const size_t told = dialogs.Messages().size();
        SendKey('V', TShiftState{ssCtrl});
        EXPECT_EQ(dialogs.TextsSince(told).size(), c.refused ? 1u : 0u) << "a refused paste says so";
        TStoredCells expected = before;
        for (size_t i = 0; i < c.written.size(); ++i)
            Expect(expected, home.Y + c.standBelowHome + static_cast<int>(i), c.written[i]);
        ExpectStoredCellsAre(*grid, expected, "the paste");
        if (!c.refused) ExpectUndoRedoUndo(*grid, before, expected);
    }
}

// Cells copied from the grid in its own format ask the same as a text: two of them that land
// on the block refuse the paste whole, with a word to the user; a copy that gives the block
// one cell is pasted.
TEST_P(PasteOverMergedBlockTest, CellsInTheGridsFormatGiveTheBlockNoTwoTexts)
{
    const struct {
        const char* what;
        int standBelowHome;
        bool refused;
    } cases[] = {
        {"the second cell on the covered cell", 1, true},
        {"the second cell on the block's base", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid->SetParent(nullptr);
        SetUp();
        if (!RoomForTheBlock()) GTEST_SKIP() << "the shape shows no two normal rows below 2,5";
        grid->Navigation()->AllowFmtClipboard = true;
        // Two cells copied by the keys, "2,5" and the cell below it, put back as they were;
        // then the block is made.
        const TStoredCells start = StoredCellsOf(*grid);
        const int col = grid->RealColIndex(home.X);
        grid->SetCells(col, home.Y, "x");
        grid->SetCells(col, home.Y + 1, "y");
        grid->FocusCell(home.X, home.Y);
        SendKey(VK_DOWN, TShiftState{ssShift});
        ASSERT_EQ(grid->Selection().Bottom, home.Y + 1);
        SendKey('C', TShiftState{ssCtrl});
        for (const int row : {home.Y, home.Y + 1})
            grid->SetCells(col, row, start[static_cast<size_t>(grid->RealRowIndex(row))][static_cast<size_t>(col)]);
        MergeBelowHome();
        grid->FocusCell(home.X, home.Y + c.standBelowHome);
        const TStoredCells before = StoredCellsOf(*grid);
        const size_t told = dialogs.Messages().size();
        SendKey('V', TShiftState{ssCtrl});
        EXPECT_EQ(dialogs.TextsSince(told).size(), c.refused ? 1u : 0u) << "a refused paste says so";
        TStoredCells expected = before;
        if (!c.refused) {
            Expect(expected, home.Y + c.standBelowHome, "x");
            Expect(expected, home.Y + c.standBelowHome + 1, "y");
        }
        ExpectStoredCellsAre(*grid, expected, "the paste");
    }
}

// The smart paste's series runs on over the selection as its first cells begin it; where it
// would give the block a second value, it writes none of its values, with a word to the user.
// The lines pasted stay as the paste wrote them.
TEST_P(PasteOverMergedBlockTest, ASeriesGivesTheBlockNoSecondValue)
{
    if (!RoomForTheBlock()) GTEST_SKIP() << "the shape shows no two normal rows below 2,5";
    grid->Navigation()->AllowSmartClipboard = true;
    MergeBelowHome();
    // "2,5" and the block below it.
    grid->FocusCell(home.X, home.Y);
    SendKey(VK_DOWN, TShiftState{ssShift});
    Clipboard()->SetAsText("1\r\n2\r\n");
    TStoredCells expected = StoredCellsOf(*grid);
    const size_t told = dialogs.Messages().size();
    SendKey('V', TShiftState{ssCtrl});
    EXPECT_EQ(dialogs.TextsSince(told).size(), 1u) << "the refused series says so";
    Expect(expected, home.Y, "1");
    Expect(expected, home.Y + 1, "2");
    ExpectStoredCellsAre(*grid, expected, "the paste");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PasteOverMergedBlockTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
