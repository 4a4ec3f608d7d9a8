#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/EditingShapedGrid.h"
#include "grid/EditorKindCases.h"
#include "grid/GridOnForm.h"
#include "grid/UndoKeys.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An editable grid whose history Ctrl+Z undoes, standing on the cell showing "2,5", with an
// edit box beside it to click into.
class AcceptedValueKeptTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        KeyedUndoHistory(form, *grid);
        Other = new TEdit(&form);
        Other->SetParent(&form);
        Other->SetBounds(0, 285, 100, 14);
        grid->SetFocus();
    }
    // A fresh grid of the shape, so that each case of a table starts from the same cells.
    void Restart()
    {
        grid->SetParent(nullptr);
        Other->SetParent(nullptr);
        SetUp();
    }

    TEdit* Other = nullptr;
};

// The application writes a code with its leading zeros, as its cells hold codes: a "7" typed
// is accepted as "007" (each editor gives its value in its own form, "7.00" from the
// calculator). Whatever the editor and however the user leaves it, the cell keeps the value
// as the application accepted it, and Ctrl+Z gives the "2" from before back.
TEST_P(AcceptedValueKeptTest, TheCellKeepsTheValueTheApplicationAcceptedItAs)
{
    const TEditorKindCase editors[] = {
        {"text editor", edNormal},
        {"spin editor", edSpinEdit},
        {"float spin editor", edFloatSpinEdit},
        {"edit with button", edEditBtn},
        {"editable combo", edComboEdit},
        {"unit edit button", edUnitEditBtn},
        {"calculator drop-down", edCalculatorDropDown},
        {"memo drop-down", edMemoDropDown},
    };
    const struct {
        const char* Name;
        std::function<void()> Leave;
    } ways[] = {
        {"Enter", [] { SendKey(VK_RETURN); }},
        {"Tab", [] { SendKey(VK_TAB); }},
        {"a click on the cell below", [this] { UserClick(*grid, grid->CellRect(home.X, home.Y + 1)); }},
        {"a click into the edit box beside the grid", [this] { UserClick(*Other, Other->ClientRect()); }},
    };
    for (const auto& editor : editors)
        for (const auto& way : ways) {
            const std::string step = std::string(editor.Name) + ", left by " + way.Name;
            Restart();
            grid->SetCells(2, home.Y, "2");
            std::string accepted;
            grid->OnCellValidate = [&accepted](TObject*, int, int, std::string& Value, bool& Valid) {
                Valid = true;
                Value = "00" + Value;
                accepted = Value;
            };
            Open("2", editor.Kind);
            SendKey(VK_BACK);
            SendText("7");
            way.Leave();
            ASSERT_FALSE(accepted.empty()) << step << ": the application was asked";
            EXPECT_EQ(HomeText(), accepted) << step;
            grid->SetFocus();
            SendKey('Z', TShiftState{ssCtrl});
            EXPECT_EQ(HomeText(), "2") << step << ", undone";
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AcceptedValueKeptTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
