/*
 * Sets up a plain-shaped grid with an undo history bound to the Ctrl+Z and Ctrl+Y keys, then
 * drives edits through real key events. Each test types into cells, then replaces or extends the
 * contents by a load or by clearing. It then undoes and redoes and compares every stored cell with
 * a snapshot. SetUp must bind the history before any typing, or the edits would leave no undo
 * entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "support/TestFiles.h"

// A user's change, then the program replaces the grid's contents: an undo has no text of
// the new contents to give back, so it writes nothing; a load that only adds rows keeps
// the history, whose cells are still there.

namespace {

class ReplacedContentsUndoTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // A no-op beeper is installed for the test and removed again in TearDown.
        SetBeeper([] {});
        FillInShape(*grid, TGridShape::Plain);
        history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
        grid->SetOptions(grid->Options() + goEditing);
        BindUndoKeys(form, history);
        grid->SetFocus();
    }
    void TearDown() override { SetBeeper(nullptr); }
    // The user types Text into the cell showing At.
    void TypeOver(const std::string& At, const std::string& Text)
    {
        StandOn(*grid, At);
        SendText(Text);
        SendKey(VK_RETURN);
        // Return must commit the edit, so the text is in the cell and the history has an entry to
        // undo. RealColIndex maps the shown column to the stored one.
        ASSERT_EQ(grid->Cells(grid->RealColIndex(grid->Col()), grid->Row()), Text);
    }
    // A grid of other texts, "n" + c + r, of the same size.
    TExtStringGrid* OtherContents()
    {
        auto* other = new TExtStringGrid(&form);
        FillInShape(*other, TGridShape::Plain);
        // Every cell gets a text ("n" + column + row) that differs from the Plain shape's texts,
        // so a replacement shows in every cell.
        for (int c = 0; c < ShapedGridCols; ++c)
            for (int r = 0; r < ShapedGridRows; ++r)
                other->SetCells(c, r, "n" + std::to_string(c) + std::to_string(r));
        return other;
    }
    TExtGridUndoRedo* history = nullptr;
    TempDir dir;
};

TEST_F(ReplacedContentsUndoTest, AnUndoAfterTheContentsWereReplacedWritesNothing)
{
    const struct {
        const char* replacement;
        std::function<void()> replace;
    } cases[] = {
        {"a CSV file loaded",
         [this] {
             OtherContents()->SaveToCSV(dir.File("other.csv"), false);
             grid->LoadFromCSV(dir.File("other.csv"), 0);
         }},
        {"a CSV stream loaded",
         [this] {
             TMemoryStream stream("a,b,c\r\nd,e,f\r\ng,h,i\r\nj,k,l\r\nm,n,o\r\np,q,r\r\ns,t,u\r\n");
             grid->LoadFromCSVStream(stream, 0);
         }},
        {"the grid's cell stream loaded",
         [this] {
             TMemoryStream stream;
             OtherContents()->SaveToBinStream(stream);
             stream.SetPosition(0);
             grid->LoadFromBinStream(stream);
         }},
        {"the grid's text file loaded",
         [this] {
             OtherContents()->SaveToFile(dir.File("other.txt"), false);
             grid->LoadFromFile(dir.File("other.txt"));
         }},
        {"everything cleared and new texts written",
         [this] {
             grid->ClearAll();
             for (int r = 0; r < grid->RowCount(); ++r)
                 grid->SetCells(2, r, "new" + std::to_string(r));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacement);
        // Each case starts from a fresh grid and history: the previous grid is detached from the
        // form, then SetUp builds a new one.
        grid->SetParent(nullptr);
        SetUp();
        TypeOver("2,5", "typed");
        TypeOver("3,6", "more");
        c.replace();
        const TStoredCells replaced = StoredCellsOf(*grid);
        // Two undos, one for each typed text. Neither may write into the replaced contents, and no
        // entry may be left afterwards.
        SendKey('Z', TShiftState{ssCtrl});
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, replaced, "undone after the replacement");
        EXPECT_FALSE(history->CanUndo());
        // A redo must not write its typed text into the replaced contents either.
        SendKey('Y', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, replaced, "redone after the replacement");
    }
}

TEST_F(ReplacedContentsUndoTest, RowsAppendedFromAFileKeepTheHistory)
{
    TypeOver("2,5", "typed");
    WriteTestFile(dir.File("more.csv"), "x,y\r\nz,w\r\n");
    // Inserting rows from a file keeps the cells the history refers to, so its entries stay valid.
    grid->InsertFromCSV(dir.File("more.csv"), 0);
    TStoredCells expected = StoredCellsOf(*grid);
    // The typed cell returns to "2,5", the text the Plain shape gave it before typing; every other
    // cell keeps its post-insert value.
    expected[5][2] = "2,5";
    SendKey('Z', TShiftState{ssCtrl});
    ExpectStoredCellsAre(*grid, expected, "the typed text undone");
}

} // namespace
