#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "../../ClipboardKeys.h"
#include "../../DropOnPoint.h"
#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"
#include "support/FakeDialogs.h"

// A group's header row belongs to the grouping: UnGroup deletes it. No key, paste, drop or
// fill of the user writes any of its cells; what would land text on one is refused whole
// with a word to the user, and what the data rows may take they take as one undo step.
// After each action, and after UnGroup, every stored cell is what the user should expect.

namespace {

constexpr int KeyCol = 5;
constexpr int DataCol = 3;

// The key a stored row is grouped on: rows 1..6 form group A, 7..9 group B, the rest C, so
// that in every shape two rows of A stand above the header of B.
std::string GroupKey(int RealRow) { return RealRow <= 6 ? "A" : RealRow <= 9 ? "B" : "C"; }

class GroupHeaderRowWritesTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        SetBeeper([] {});
        DragWithinOwnGrid(form, *grid, TGridOptions{goRangeSelect});
        grid->Navigation()->AllowClipboardShortCuts = true;
        for (int r = 1; r < grid->TotalRowCount(); ++r)
            grid->SetAllGridCells(KeyCol, r, GroupKey(r));
        grid->SortSettings()->AutoSortForGrouping = false;
        grid->Group(KeyCol);
        // The count of each group stands in its header row, beside the group's value.
        grid->GroupCount(DataCol);
        history = KeyedUndoHistory(form, *grid);
        grid->SetFocus();
        header = HeaderRowOf("B");
        col = grid->DisplColIndex(DataCol);
    }
    void TearDown() override { SetBeeper(nullptr); }

    // The display row of the header of the group Key.
    int HeaderRowOf(const std::string& Key) const
    {
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c)
                if (grid->IsNode(r) && grid->GridCells(c, r) == Key) return r;
        return -1;
    }
    // The text the user sees in the data column on the display row Row.
    std::string Shown(int Row) const { return grid->GridCells(DataCol, Row); }
    void Select(int Top, int Bottom)
    {
        grid->FocusCell(col, Top);
        grid->SetSelection({col, Top, col, Bottom});
    }
    TPoint Centre(int DisplCol, int DisplRow) const
    {
        const TRect r = grid->CellRect(DisplCol, DisplRow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Stands on the data column's cell on Row in an editing grid and presses Keys.
    void Type(int Row, const std::function<void()>& Keys)
    {
        grid->SetOptions(grid->Options() + goEditing);
        Select(Row, Row);
        Keys();
    }
    // Drags the data cell on Row, with the mouse, onto the data column's cell on Onto.
    void DragCell(int Row, int Onto)
    {
        Select(Row, Row);
        TDropOnPoint drop;
        drop.Drag(*grid, {col, Row}, *grid, {col, Onto});
    }
    // Stretches the selection's fill handle from the data cell on Row down to Onto. The cell
    // is read-only, which switches editing off, and the stretch fills the new cells from it.
    void StretchFillHandle(int Row, int Onto)
    {
        grid->SetOptions(grid->Options() + goEditing);
        grid->SelectionResizer = grid->SelectionRectangle = true;
        grid->Navigation()->AllowSmartClipboard = true;
        grid->SetReadOnly(DataCol, Row, true);
        const TPoint at = Centre(col, Row);
        SendClick(grid, at.X, at.Y);
        const TRect corner = grid->CellRect(col, Row);
        const TPoint handle{corner.Right - 3, corner.Bottom - 3};
        SendMouseMove(grid, handle.X, handle.Y);
        ScreenMouse(smPress, grid->ClientToScreen(handle));
        ScreenMouse(smMove, grid->ClientToScreen(Centre(col, Onto)));
        ScreenMouse(smRelease, grid->ClientToScreen(Centre(col, Onto)));
    }
    // Puts Rows cells of one column on the clipboard in the grid's own format, from a grid
    // of its own.
    void CopyCellsFromAnotherGrid(int Rows)
    {
        TExtStringGrid source(&form);
        source.SetParent(&form);
        source.SetFixedRows(0);
        source.SetFixedCols(0);
        source.SetColCount(1);
        source.SetRowCount(Rows);
        for (int r = 0; r < Rows; ++r)
            source.SetCells(0, r, "f" + std::to_string(r));
        source.Navigation()->AllowFmtClipboard = true;
        source.SetSelection(TGridRect{0, 0, 0, Rows - 1});
        source.CopySelectionToClipboard();
        grid->Navigation()->AllowFmtClipboard = true;
    }

    TExtGridUndoRedo* history = nullptr;
    TFakeDialogs dialogs;
    int header = -1;
    int col = -1;
};

// Each case acts on the grouped grid around the header row of B (display row h) in the data
// column, and names the display rows whose data cells take a new text; a refused action
// changes no cell and says so.
struct THeaderCase {
    const char* action;
    std::function<void(int h)> act;
    // Display row offset from h, and the text its data cell then holds; "=k" stands for
    // the text the row at offset k showed before.
    std::map<int, std::string> written;
    bool refused;
};

TEST_P(GroupHeaderRowWritesTest, NoUserActionWritesAHeaderRowAndUnGroupKeepsWhatTheDataRowsTook)
{
    const THeaderCase cases[] = {
        {"Ctrl+V of three lines from two rows above the header",
         [this](int h) {
             Select(h - 2, h - 2);
             PasteText("p\r\nq\r\nr");
         },
         {},
         true},
        {"Ctrl+V of two lines ending above the header",
         [this](int h) {
             Select(h - 2, h - 2);
             PasteText("p\r\nq\r\n");
         },
         {{-2, "p"}, {-1, "q"}},
         false},
        {"Ctrl+V onto the header's cell beside its value",
         [this](int h) {
             Select(h, h);
             PasteText("p");
         },
         {},
         true},
        {"Ctrl+V of the grid's own cells, three rows from two above the header",
         [this](int h) {
             CopyCellsFromAnotherGrid(3);
             Select(h - 2, h - 2);
             SendKey('V', {ssCtrl});
         },
         {},
         true},
        {"a smart Ctrl+V of one text into a column across the header",
         [this](int h) {
             grid->Navigation()->AllowSmartClipboard = true;
             Select(h - 1, h + 1);
             PasteText("z");
         },
         {{-1, "z"}, {1, "z"}},
         false},
        {"a typed key and Enter on the header's cell",
         [this](int h) {
             Type(h, [] {
                 SendText("x");
                 SendKey(VK_RETURN);
             });
         },
         {},
         false},
        {"F2, a key and Enter on the header's cell",
         [this](int h) {
             Type(h, [] {
                 SendKey(VK_F2);
                 SendText("x");
                 SendKey(VK_RETURN);
             });
         },
         {},
         false},
        {"a typed key and Enter on the header's value",
         [this](int h) {
             grid->SetOptions(grid->Options() + goEditing);
             grid->FocusCell(grid->FixedCols(), h);
             SendText("x");
             SendKey(VK_RETURN);
         },
         {},
         false},
        {"F2, a key and Down on the header's value",
         [this](int h) {
             grid->SetOptions(grid->Options() + goEditing);
             grid->FocusCell(grid->FixedCols(), h);
             SendKey(VK_F2);
             SendText("x");
             SendKey(VK_DOWN);
         },
         {},
         false},
        {"a typed key and Enter on the row above the header",
         [this](int h) {
             Type(h - 1, [] {
                 SendText("x");
                 SendKey(VK_RETURN);
             });
         },
         {{-1, "x"}},
         false},
        {"a data cell dragged onto the header's cell", [this](int h) { DragCell(h - 1, h); }, {}, true},
        {"a data cell dragged onto the first row of the group",
         [this](int h) { DragCell(h - 1, h + 1); },
         {{-1, ""}, {1, "=-1"}},
         false},
        {"Ctrl+X across the header",
         [this](int h) {
             Select(h - 1, h + 1);
             SendKey('X', {ssCtrl});
         },
         {{-1, ""}, {1, ""}},
         false},
        {"the fill handle stretched across the header",
         [this](int h) { StretchFillHandle(h - 1, h + 1); },
         {{1, "=-1"}},
         false},
    };
    for (const THeaderCase& c : cases) {
        SCOPED_TRACE(c.action);
        grid->SetParent(nullptr);
        SetUp();
        const int h = header;
        ASSERT_GE(h, 0) << "no header of B";
        ASSERT_TRUE(!grid->IsNode(h - 2) && !grid->IsNode(h - 1) && !grid->IsNode(h + 1))
            << "two data rows above the header and one below";
        // What UnGroup gives back when the user did nothing.
        grid->UnGroup();
        const TStoredCells flat = StoredCellsOf(*grid);
        grid->SetParent(nullptr);
        SetUp();

        const TStoredCells before = StoredCellsOf(*grid);
        TStoredCells grouped = before, ungrouped = flat;
        for (const auto& [offset, text] : c.written) {
            const std::string now = text.starts_with("=") ? Shown(h + std::stoi(text.substr(1))) : text;
            const std::string old = Shown(h + offset);
            grouped[static_cast<size_t>(grid->RealRowIndex(h + offset))][DataCol] = now;
            for (auto& row : ungrouped)
                if (row[DataCol] == old) row[DataCol] = now;
        }
        const size_t shown = dialogs.Messages().size();
        c.act(h);
        EXPECT_EQ(dialogs.TextsSince(shown).size(), c.refused ? 1u : 0u)
            << "a refusal says so, and only a refusal";
        ExpectStoredCellsAre(*grid, grouped, "after the action");
        ExpectRowsConsistent(*grid, "after the action");
        grid->UnGroup();
        ExpectStoredCellsAre(*grid, ungrouped, "ungrouped");
        if (c.written.empty()) {
            EXPECT_FALSE(history->CanUndo()) << "nothing written, nothing recorded";
        } else {
            SendKey('Z', {ssCtrl});
            ExpectStoredCellsAre(*grid, flat, "one Ctrl+Z after UnGroup");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GroupHeaderRowWritesTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
