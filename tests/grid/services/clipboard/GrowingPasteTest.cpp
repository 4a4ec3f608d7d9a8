#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../MixedGridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/ProcessorTime.h"

// A paste that grows the grid row by row, with a history attached, costs time in step with
// the rows it adds: the rows opened at the end move no cell the history holds.

namespace {

class GrowingPasteTest : public GridOnForm {
protected:
    // Pastes Rows lines of two fields at the first normal row of a grid of one normal row,
    // which grows to take them; returns the processor seconds the paste took.
    double PasteGrowing(int Rows)
    {
        grid->SetParent(nullptr);
        SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(2);
        auto* history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
        BindUndoKeys(form, history);
        grid->SetOptions(grid->Options() + goEditing);
        grid->Navigation()->AllowClipboardShortCuts = true;
        std::string text;
        for (int r = 0; r < Rows; ++r)
            text += "a" + std::to_string(r) + "\tb" + std::to_string(r) + "\r\n";
        Clipboard()->SetAsText(text);
        grid->SetFocus();
        grid->FocusCell(1, 1);
        const auto start = ProcessorTime();
        SendKey('V', TShiftState{ssCtrl});
        const auto took = ProcessorTime() - start;
        EXPECT_EQ(grid->RowCount(), Rows + 1);
        EXPECT_EQ(grid->Cells(2, Rows), "b" + std::to_string(Rows - 1));
        SendKey('Z', TShiftState{ssCtrl});
        EXPECT_EQ(grid->Cells(2, Rows), "") << "one undo takes back the whole paste";
        EXPECT_EQ(grid->Cells(1, 1), "");
        return took.count();
    }
};

TEST_F(GrowingPasteTest, TimeGrowsInStepWithTheRowsAdded)
{
    const double small = std::min(PasteGrowing(2000), PasteGrowing(2000));
    // The shorter of two runs on each side, so that a busy machine's pause does not count.
    const double large = std::min(PasteGrowing(16000), PasteGrowing(16000));
    // Eight times the rows: in step, about eight times the time; walking every entry once per
    // added row, about sixty-four.
    EXPECT_LT(large, 24 * small + 0.05) << "2,000 rows: " << small << " s, 16,000 rows: " << large << " s";
}

} // namespace
