#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/BoundedChild.h"

// A paste that inserts its lines opens a new row for each line that is not empty, above the
// row the line would be written to, and writes the line there; an empty line opens nothing
// and writes its one empty field, so the next line lands one shown row further down. Ctrl+Z
// takes the rows the paste opened out again and gives back every other cell it wrote, in one
// step; Ctrl+Y opens the rows again with the lines' texts.

namespace {

class InsertingPasteTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        GetParam().Make(*grid);
        history = KeyedUndoHistory(form, *grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->ClipboardPasteAction = paInsert;
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
    }
    // The paste, the only step, undone and redone twice with Ctrl+Z and Ctrl+Y.
    void ExpectUndoAndRedo(const TStoredCells& Before, const TStoredCells& Pasted)
    {
        for (const char* round : {"first", "second"}) {
            SCOPED_TRACE(std::string(round) + " undo and redo");
            SendKey('Z', TShiftState{ssCtrl});
            ExpectStoredCellsAre(*grid, Before, "one undo");
            EXPECT_FALSE(history->CanUndo()) << "the paste was the only step";
            SendKey('Y', TShiftState{ssCtrl});
            ExpectStoredCellsAre(*grid, Pasted, "one redo");
            EXPECT_FALSE(history->CanRedo()) << "the paste was the only step";
        }
    }
    TExtGridUndoRedo* history = nullptr;
};

TEST_P(InsertingPasteTest, EachLineGetsANewRowAndOneUndoTakesTheRowsOut)
{
    const struct {
        const char* name;
        const char* text;
        // Per line: its fields, or none for an empty line.
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"three lines", "a\tb\r\nc\td\r\ne\tf\r\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"no final break", "a\r\nb", {{"a"}, {"b"}}},
        {"an empty line between", "a\tb\r\n\r\nc\r\nd\r\n", {{"a", "b"}, {}, {"c"}, {"d"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetParent(nullptr);
        SetUp();
        const TPoint start = DisplayCellShowing(*grid, "2,5");
        if (start.X < 0) GTEST_SKIP() << "the shape shows no row 5";
        // The shown rows from the start down and the real columns from the start right, as
        // they stand before the paste: an empty line skips one of those rows.
        std::vector<int> shownRows;
        for (int d = start.Y; d <= grid->LastNormalRow(); ++d)
            shownRows.push_back(grid->RealRowIndex(d));
        std::vector<int> realCols;
        for (int d = start.X; d < grid->ColCount(); ++d)
            realCols.push_back(grid->RealColIndex(d));

        // The stored rows after the paste: the rows before, with an empty row opened above
        // the shown row each line that is not empty goes to. Then the lines' fields.
        const TStoredCells before = StoredCellsOf(*grid);
        const size_t cols = before.front().size();
        std::vector<size_t> openAbove;
        size_t down = 0;
        for (const auto& line : c.lines)
            if (line.empty())
                ++down;
            else
                openAbove.push_back(static_cast<size_t>(shownRows.at(down)));
        TStoredCells opened;
        std::vector<size_t> placeOf(before.size());
        size_t next = 0;
        std::vector<size_t> newRows;
        for (size_t r = 0; r < before.size(); ++r) {
            for (; next < openAbove.size() && openAbove[next] == r; ++next) {
                newRows.push_back(opened.size());
                opened.emplace_back(cols);
            }
            placeOf[r] = opened.size();
            opened.push_back(before[r]);
        }
        TStoredCells expected = opened;
        size_t opening = 0;
        down = 0;
        for (const auto& line : c.lines) {
            if (line.empty()) {
                // Its one empty field is written all the same.
                expected[placeOf[static_cast<size_t>(shownRows.at(down++))]][static_cast<size_t>(realCols.at(0))] = "";
                continue;
            }
            for (size_t k = 0; k < line.size(); ++k)
                expected[newRows.at(opening)][static_cast<size_t>(realCols.at(k))] = line[k];
            ++opening;
        }

        Clipboard()->SetAsText(c.text);
        StandOn(*grid, "2,5");
        SendKey('V', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, expected, "the paste");
        ExpectUndoAndRedo(before, expected);
    }
}

// The grid tells of the rows a run of lines opens once: told row by row, a listener would
// hear of every line, and the grid would move every row below the paste for each line.
TEST_P(InsertingPasteTest, ARunOfLinesOpensItsRowsAtOnce)
{
    if (DisplayCellShowing(*grid, "2,5").X < 0) GTEST_SKIP() << "the shape shows no row 5";
    constexpr int lines = 40;
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "x" + std::to_string(i) + "\r\n";
    Clipboard()->SetAsText(text);
    StandOn(*grid, "2,5");
    const int rowsBefore = grid->TotalRowCount();
    int changes = 0;
    grid->OnCellsChanged = [&](TObject*, const TRect&) { ++changes; };
    SendKey('V', TShiftState{ssCtrl});
    EXPECT_EQ(grid->TotalRowCount(), rowsBefore + lines);
    EXPECT_LE(changes, 3) << "the rows are told of once, the written cells once";
}

// The grid's own cells, copied with Ctrl+C and pasted as new rows, take back their rows as
// the text does: Ctrl+Z takes them out again, Ctrl+Y opens them again with the pasted cells.
TEST_P(InsertingPasteTest, TheGridsOwnCellsGetNewRowsThatOneUndoTakesOut)
{
    const TPoint start = DisplayCellShowing(*grid, "2,5");
    if (start.X < 0) GTEST_SKIP() << "the shape shows no row 5";
    grid->Navigation()->AllowFmtClipboard = true;
    StandOn(*grid, "2,5");
    SendKey('C', TShiftState{ssCtrl});
    const TStoredCells before = StoredCellsOf(*grid);
    SendKey('V', TShiftState{ssCtrl});
    const TStoredCells pasted = StoredCellsOf(*grid);
    ASSERT_EQ(pasted.size(), before.size() + 1) << "a row for the copied row";
    ExpectUndoAndRedo(before, pasted);
}

// A block of the grid's own cells, two rows across the columns from "2,5" on, hidden ones
// between them, pasted as new rows on the row it was copied from and on the last row: the
// paste opens a row for each copied row and nothing else, each holding the copied cells in
// the shown columns they were copied from and nothing in a hidden one, every other stored
// cell as it was. One undo gives back the cells before, one redo the pasted ones.
TEST_P(InsertingPasteTest, TheGridsOwnBlockGetsARowForEachOfItsRowsAndNoMore)
{
    const TPoint start = DisplayCellShowing(*grid, "2,5");
    if (start.X < 0) GTEST_SKIP() << "the shape shows no row 5";
    grid->Navigation()->AllowFmtClipboard = true;
    grid->SetOptions(grid->Options() + goRangeSelect);
    const TGridRect block{start.X, start.Y, grid->ColCount() - 1, std::min(start.Y + 1, grid->LastNormalRow())};
    for (const int at : {start.Y, grid->LastNormalRow()}) {
        SCOPED_TRACE("pasted on shown row " + std::to_string(at));
        const TStoredCells before = StoredCellsOf(*grid);
        TStoredCells copied;
        for (int r = block.Top; r <= block.Bottom; ++r) {
            copied.emplace_back(before.front().size());
            for (int c = block.Left; c <= block.Right; ++c) {
                const auto real = static_cast<size_t>(grid->RealColIndex(c));
                copied.back()[real] = before[static_cast<size_t>(grid->RealRowIndex(r))][real];
            }
        }
        TStoredCells pasted = before;
        const auto openedAt = pasted.begin() + grid->RealRowIndex(at);
        pasted.insert(openedAt, copied.begin(), copied.end());

        grid->SetSelection(block);
        SendKey('C', TShiftState{ssCtrl});
        grid->FocusCell(start.X, at);
        SendKey('V', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, pasted, "the paste");
        ExpectUndoAndRedo(before, pasted);
        SendKey('Z', TShiftState{ssCtrl});
        history->Reset();
    }
}

// 10,000 lines pasted as new rows into 100,000, undone and redone with the keys, in a
// history that keeps a thousand changes as an application holding its memory down does:
// each takes its rows in one move, and the step, though larger than the limit, is recorded
// and kept whole without walking itself again for each change.
TEST(InsertingPasteOfManyLines, ItsUndoAndRedoTakeTheRowsOutAndBackWithinBounds)
{
    constexpr int rows = 100000, lines = 10000;
    TForm form(nullptr);
    form.SetClientSize(500, 300);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    grid->SetColCount(4);
    grid->SetRowCount(rows);
    for (int r = 1; r < rows; ++r) grid->SetCells(1, r, std::to_string(r));
    TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
    history->MaxLevel = 1000;
    grid->Navigation()->AllowClipboardShortCuts = true;
    grid->Navigation()->ClipboardPasteAction = paInsert;
    grid->SetOptions(grid->Options() + goEditing);
    form.Show();
    grid->SetFocus();
    std::string text;
    for (int i = 0; i < lines; ++i) text += "p" + std::to_string(i) + "\tq\r\n";
    Clipboard()->SetAsText(text);
    grid->FocusCell(1, rows / 2);

    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            std::string seen;
            const auto note = [&](const char* Step) {
                seen += std::string(Step) + " " + std::to_string(grid->RowCount()) + " " +
                        grid->Cells(1, rows / 2) + " " + grid->Cells(1, rows / 2 + lines) + ";";
            };
            SendKey('V', TShiftState{ssCtrl});
            note("paste");
            SendKey('Z', TShiftState{ssCtrl});
            note("undo");
            SendKey('Y', TShiftState{ssCtrl});
            note("redo");
            return seen;
        },
        size_t{2} << 30, 20 * kSanitizerSlowdown);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    const std::string half = std::to_string(rows / 2), below = std::to_string(rows / 2 + lines);
    EXPECT_EQ(outcome.Result, "paste " + std::to_string(rows + lines) + " p0 " + half + ";" + "undo " +
                                  std::to_string(rows) + " " + half + " " + below + ";" + "redo " +
                                  std::to_string(rows + lines) + " p0 " + half + ";");
}

INSTANTIATE_TEST_SUITE_P(Shapes, InsertingPasteTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
