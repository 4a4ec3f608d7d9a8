#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/ClipboardKeys.h"
#include "grid/EditingShapedGrid.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

// A value the user pastes is judged by the application as a typed one is: a refused value
// stays out of its cell, and an accepted one goes in as the application wrote it.

namespace {

class PastedValueVerdictTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        History = KeyedUndoHistory(form, *grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
    }
    // A fresh grid of the shape, so that each case starts from the same cells.
    void Restart()
    {
        grid->SetParent(nullptr);
        SetUp();
    }

    TExtGridUndoRedo* History = nullptr;
};

// Each way a user pastes onto the cell showing "2,5" and the cells beside it.
struct TPasteWay {
    const char* Name;
    std::function<void(TExtStringGrid&)> Paste;
};
const TPasteWay kPasteWays[] = {
    {"Ctrl+V of one value", [](TExtStringGrid&) { PasteText("7"); }},
    {"Ctrl+V of a block copied from a spreadsheet", [](TExtStringGrid&) { PasteText("7\t7\r\n7\t7\r\n"); }},
    {"Shift+Insert of one value",
     [](TExtStringGrid&) {
         Clipboard()->SetAsText("7");
         SendKey(VK_INSERT, TShiftState{ssShift});
     }},
    {"Ctrl+V of one value into three cells selected in spreadsheet mode",
     [](TExtStringGrid& Grid) {
         Grid.Navigation()->AllowSmartClipboard = true;
         SendKey(VK_DOWN, TShiftState{ssShift});
         SendKey(VK_DOWN, TShiftState{ssShift});
         PasteText("7");
     }},
};

// The application takes no value but "2": a paste of "7" changes no stored cell, shown or
// hidden, and leaves no step to undo.
TEST_P(PastedValueVerdictTest, APasteStoresNoValueTheApplicationRefuses)
{
    for (const TPasteWay& way : kPasteWays) {
        Restart();
        grid->OnCellValidate = [](TObject*, int, int, std::string& Value, bool& Valid) { Valid = Value == "2"; };
        const TStoredCells before = StoredCellsOf(*grid);
        way.Paste(*grid);
        ExpectStoredCellsAre(*grid, before, way.Name);
        EXPECT_FALSE(History->CanUndo()) << way.Name << ": nothing to undo";
    }
}

// The application writes codes with their leading zeros: the pasted "7" goes in as "007", and
// Ctrl+Z gives the cell's text back.
TEST_P(PastedValueVerdictTest, APastedValueGoesInAsTheApplicationAcceptedIt)
{
    for (const TPasteWay& way : kPasteWays) {
        Restart();
        grid->OnCellValidate = [](TObject*, int, int, std::string& Value, bool& Valid) {
            Valid = true;
            Value = "00" + Value;
        };
        way.Paste(*grid);
        EXPECT_EQ(HomeText(), "007") << way.Name;
        SendKey('Z', TShiftState{ssCtrl});
        EXPECT_EQ(HomeText(), "2,5") << way.Name << ", undone";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PastedValueVerdictTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
