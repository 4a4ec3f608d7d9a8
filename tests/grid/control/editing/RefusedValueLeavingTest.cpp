#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/EditorKindCases.h"
#include "grid/MixedGridShapes.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An application that takes no value but "2" in the cell showing "2,5": every way a user
// leaves an editor, by key, by a click or a focus change that the window system delivers,
// or by the program moving the focus, asks it, and its refusal stores nothing. An editor
// left inside the window stays on its cell; one whose window lost the focus closes, and the
// cell keeps its text.
class RefusedValueLeavingTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    struct TLeaveWay {
        const char* Name;
        std::function<void()> Leave;
        // The focus goes to another window: nobody is there to correct the value.
        bool LeavesTheWindow = false;
        bool ByTab = false;
    };

    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, GetParam());
        SetBeeper([] {});
        grid->SetOptions(grid->Options() + goEditing);
        History = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(History);
        Other = new TEdit(&form);
        Other->SetParent(&form);
        Other->SetBounds(0, 285, 100, 14);
        // Beside the form, never over it: a click on the form lands on the form.
        otherWindow.Show();
        otherWindow.SetBounds(700, 0, 100, 100);
        ActivateWindowOf(&form);
        grid->SetFocus();
        StandOn(*grid, "2,5");
        Home = {grid->Col(), grid->Row()};
        for (const char* item : {"2", "7"})
            grid->AddComboString(item);
        grid->OnCellValidate = [this](TObject*, int, int, std::string& Value, bool& Valid) {
            Judged.push_back(Value);
            Valid = Value == "2";
        };
    }
    void TearDown() override { SetBeeper(nullptr); }

    void PutHome()
    {
        ActivateWindowOf(&form);
        grid->SetFocus();
        grid->MoveCurrentCell(Home.X, Home.Y);
        grid->SetCells(2, Home.Y, "2");
        grid->MouseActions()->DirectEdit = false;
        grid->SetOptions(grid->Options() - goTabs);
        History->Reset();
        Judged.clear();
    }

    std::vector<TLeaveWay> LeaveWays()
    {
        return {
            {"Enter", [] { SendKey(VK_RETURN); }},
            {"Tab", [] { SendKey(VK_TAB); }, false, true},
            {"Tab through the cells",
             [this] {
                 grid->SetOptions(grid->Options() + goTabs);
                 SendKey(VK_TAB);
             }},
            {"a click on another cell", [this] { UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1)); }},
            {"two clicks on another cell",
             [this] {
                 UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
                 UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
             }},
            // A press that opens the editor on the cell it lands on.
            {"a click on another cell with direct editing",
             [this] {
                 grid->MouseActions()->DirectEdit = true;
                 UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
             }},
            {"a double click on another cell", [this] { UserDoubleClick(*grid, grid->CellRect(Home.X, Home.Y + 1)); }},
            {"a click on a row header", [this] { UserClick(*grid, grid->CellRect(0, Home.Y + 1)); }},
            {"two clicks on a row header",
             [this] {
                 UserClick(*grid, grid->CellRect(0, Home.Y + 1));
                 UserClick(*grid, grid->CellRect(0, Home.Y + 1));
             }},
            {"a click sent to another cell",
             [this] {
                 const TRect r = grid->CellRect(Home.X, Home.Y + 1);
                 SendClick(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
             }},
            {"a click on another control", [this] { UserClick(*Other, Other->ClientRect()); }},
            {"the program moving the focus", [this] { grid->FocusCell(Home.X, Home.Y + 1); }},
            {"the focus moved to another window", [this] { ActivateWindowOf(&otherWindow); }, true},
            {"a click on another cell, then the focus moved to another window",
             [this] {
                 UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
                 ActivateWindowOf(&otherWindow);
             },
             true},
        };
    }

    // The user opens an editor of the type on the home cell and types a 7, which the
    // application refuses; the stored cells as they were before.
    TStoredCells TypeRefusedValue(TEditorType Type)
    {
        PutHome();
        TStoredCells before = StoredCellsOf(*grid);
        grid->OnGetEditorType = [Type](TObject*, int, int, TEditorType& AEditor) { AEditor = Type; };
        SendKey(VK_F2);
        SendText("7");
        return before;
    }

    TForm otherWindow{nullptr};
    TExtGridUndoRedo* History = nullptr;
    TEdit* Other = nullptr;
    TPoint Home;
    std::vector<std::string> Judged;
};

TEST_P(RefusedValueLeavingTest, ARefusedValueIsNeverStored)
{
    for (const TEditorKindCase& kind : TypedEditorKinds())
        for (const TLeaveWay& way : LeaveWays()) {
            if (way.ByTab && kind.TakesTab) continue;
            const std::string step = std::string(kind.Name) + ", left by " + way.Name;
            const TStoredCells before = TypeRefusedValue(kind.Kind);
            ASSERT_TRUE(grid->IsEditMode()) << step;
            way.Leave();
            EXPECT_FALSE(Judged.empty()) << step << ": the application was asked";
            if (!way.LeavesTheWindow) {
                EXPECT_TRUE(grid->IsEditMode()) << step << ": the editor stays";
                EXPECT_EQ(grid->Col(), Home.X) << step << ": on its cell";
                EXPECT_EQ(grid->Row(), Home.Y) << step << ": on its cell";
                // The user gives the value up.
                SendKey(VK_ESCAPE);
            } else {
                EXPECT_FALSE(grid->IsEditMode()) << step << ": the editor closed";
            }
            EXPECT_FALSE(grid->IsEditMode()) << step << ": the edit is over";
            ExpectStoredCellsAre(*grid, before, step);
            EXPECT_FALSE(History->CanUndo()) << step << ": no undo step";
        }
}

// The focus going to the grid itself, by the program or by a press on the grid, and a press
// that opens an editor where it lands: a value leaves an editor only through the verdict, and
// a refused one is in no cell and no step once the user gave it up.
TEST_P(RefusedValueLeavingTest, NoRefusedValueGoesIntoTheGridThatTakesTheFocus)
{
    const TLeaveWay ways[] = {
        {"the program giving the grid the focus", [this] { grid->SetFocus(); }},
        {"the program giving the grid the focus, then Enter",
         [this] {
             grid->SetFocus();
             SendKey(VK_RETURN);
         }},
        {"a click on the column header with direct editing",
         [this] {
             grid->MouseActions()->DirectEdit = true;
             UserClick(*grid, grid->CellRect(Home.X, 0));
         }},
        {"a double click on another cell with direct editing",
         [this] {
             grid->MouseActions()->DirectEdit = true;
             UserDoubleClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
         }},
        {"a click on the cell below with direct editing, then typing there",
         [this] {
             grid->MouseActions()->DirectEdit = true;
             UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1));
             SendText("2");
         }},
    };
    for (const TEditorKindCase& kind : TypedEditorKinds())
        for (const TLeaveWay& way : ways) {
            const std::string step = std::string(kind.Name) + ", " + way.Name;
            const TStoredCells before = TypeRefusedValue(kind.Kind);
            ASSERT_TRUE(grid->IsEditMode()) << step;
            way.Leave();
            if (!grid->IsEditMode()) {
                EXPECT_FALSE(Judged.empty()) << step << ": the editor closed without the verdict";
            } else {
                EXPECT_EQ(grid->Col(), Home.X) << step << ": the editor is on its cell";
                EXPECT_EQ(grid->Row(), Home.Y) << step << ": the editor is on its cell";
                SendKey(VK_ESCAPE);
            }
            ExpectStoredCellsAre(*grid, before, step);
            EXPECT_FALSE(History->CanUndo()) << step << ": no undo step";
        }
}

// The check box holds no value of its cell, yet leaves as every editor does: the focus gone
// to another window closes it, and the cell and the history stay as they were.
TEST_P(RefusedValueLeavingTest, TheCheckBoxClosesAsTheFocusGoesToAnotherWindow)
{
    PutHome();
    const TStoredCells before = StoredCellsOf(*grid);
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edCheckBox; };
    SendKey(VK_F2);
    ASSERT_TRUE(grid->IsEditMode());
    SendKey(VK_SPACE);
    ActivateWindowOf(&otherWindow);
    EXPECT_FALSE(grid->IsEditMode()) << "the editor closed";
    ExpectStoredCellsAre(*grid, before, "check box");
    EXPECT_FALSE(History->CanUndo()) << "no undo step";
}

// The accepted value of every way out is stored once, as one step of the history, in the
// editors whose typing replaces a value.
TEST_P(RefusedValueLeavingTest, AnAcceptedValueIsStoredAsOneStep)
{
    const TEditorKindCase kinds[] = {
        {"text editor", edNormal}, {"spin editor", edSpinEdit}, {"edit with button", edEditBtn}, {"editable combo", edComboEdit}};
    for (const TEditorKindCase& kind : kinds)
        for (const TLeaveWay& way : LeaveWays()) {
            const std::string step = std::string(kind.Name) + ", left by " + way.Name;
            PutHome();
            grid->SetCells(2, Home.Y, "0");
            History->Reset();
            TStoredCells expected = StoredCellsOf(*grid);
            expected[static_cast<size_t>(grid->RealRowIndex(Home.Y))][2] = "2";
            const TEditorType type = kind.Kind;
            grid->OnGetEditorType = [type](TObject*, int, int, TEditorType& AEditor) { AEditor = type; };
            SendKey(VK_F2);
            ASSERT_TRUE(grid->IsEditMode()) << step;
            SendKey(VK_BACK);
            SendText("2");
            way.Leave();
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            ExpectStoredCellsAre(*grid, expected, step);
            EXPECT_TRUE(History->CanUndo()) << step << ": one undo step";
            History->Undo();
            expected[static_cast<size_t>(grid->RealRowIndex(Home.Y))][2] = "0";
            ExpectStoredCellsAre(*grid, expected, step + ", undone");
        }
}

// Page Up and Page Down leave the editors with a button as the arrows do: through the verdict.
TEST_P(RefusedValueLeavingTest, PageKeysLeaveTheButtonEditorsThroughTheVerdict)
{
    const TEditorKindCase kinds[] = {{"edit with button", edEditBtn}, {"unit edit button", edUnitEditBtn}};
    for (const TEditorKindCase& kind : kinds)
        for (const Word key : {VK_NEXT, VK_PRIOR}) {
            const std::string step = std::string(kind.Name) + (key == VK_NEXT ? ", Page Down" : ", Page Up");
            const TStoredCells before = TypeRefusedValue(kind.Kind);
            ASSERT_TRUE(grid->IsEditMode()) << step;
            SendKey(key);
            EXPECT_FALSE(Judged.empty()) << step << ": the application was asked";
            EXPECT_TRUE(grid->IsEditMode()) << step << ": the editor stays";
            EXPECT_EQ(grid->Row(), Home.Y) << step << ": on its cell";
            SendKey(VK_ESCAPE);
            ExpectStoredCellsAre(*grid, before, step);
            EXPECT_FALSE(History->CanUndo()) << step << ": no undo step";
        }
}

// The pickers hear the focus going to another window as the other editors do: a date the
// application refused is given up there.
TEST_P(RefusedValueLeavingTest, APickerGivesUpARefusedDateInAnotherWindow)
{
    // Up on a picker's first field changes it from a mid-month day and noon.
    const std::string midMonth = DateToStr(EncodeDate(2026, 6, 15));
    const struct {
        const char* Name;
        TEditorType Kind;
        std::string Start;
        std::function<void()> Before;
    } cases[] = {
        {"date picker", edDateEdit, midMonth, [] {}},
        {"up-down date picker", edDateEditUpDown, midMonth, [] {}},
        {"time picker", edTimeEdit, "12:00:00", [] {}},
        {"date and time picker", edDateTimeEdit, midMonth + " 12:00:00", [] {}},
        // A click that the refusal kept on the cell first.
        {"date picker, kept by a click", edDateEdit, midMonth,
         [this] { UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1)); }},
        {"time picker, kept by a click", edTimeEdit, "12:00:00",
         [this] { UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1)); }},
        {"date and time picker, kept by a click", edDateTimeEdit, midMonth + " 12:00:00",
         [this] { UserClick(*grid, grid->CellRect(Home.X, Home.Y + 1)); }},
    };
    for (const auto& c : cases) {
        PutHome();
        grid->SetCells(2, Home.Y, c.Start);
        const TStoredCells before = StoredCellsOf(*grid);
        const TEditorType type = c.Kind;
        grid->OnGetEditorType = [type](TObject*, int, int, TEditorType& AEditor) { AEditor = type; };
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode()) << c.Name;
        SendKey(VK_UP);
        c.Before();
        ActivateWindowOf(&otherWindow);
        EXPECT_FALSE(Judged.empty()) << c.Name << ": the application was asked";
        EXPECT_FALSE(grid->IsEditMode()) << c.Name << ": the editor closed";
        ExpectStoredCellsAre(*grid, before, c.Name);
        EXPECT_FALSE(History->CanUndo()) << c.Name << ": no undo step";
    }
}

// Enter and Tab in a picker ask the application too: a refused date keeps the editor on its
// cell, and Escape then gives the cell its text back, with no undo step.
TEST_P(RefusedValueLeavingTest, EnterAndTabInAPickerAskTheApplication)
{
    const std::string midMonth = DateToStr(EncodeDate(2026, 6, 15));
    const struct {
        const char* Name;
        TEditorType Kind;
        std::string Start;
    } pickers[] = {
        {"date picker", edDateEdit, midMonth},
        {"up-down date picker", edDateEditUpDown, midMonth},
        {"time picker", edTimeEdit, "12:00:00"},
        {"date and time picker", edDateTimeEdit, midMonth + " 12:00:00"},
    };
    for (const auto& picker : pickers)
        for (const Word key : {Word(VK_RETURN), Word(VK_TAB)}) {
            const std::string name = std::string(picker.Name) + (key == VK_RETURN ? ", Enter" : ", Tab");
            PutHome();
            grid->SetCells(2, Home.Y, picker.Start);
            const TStoredCells before = StoredCellsOf(*grid);
            const TEditorType type = picker.Kind;
            grid->OnGetEditorType = [type](TObject*, int, int, TEditorType& AEditor) { AEditor = type; };
            SendKey(VK_F2);
            ASSERT_TRUE(grid->IsEditMode()) << name;
            SendKey(VK_UP);
            SendKey(key);
            EXPECT_FALSE(Judged.empty()) << name << ": the application was asked";
            EXPECT_TRUE(grid->IsEditMode()) << name << ": the editor stays on its cell";
            SendKey(VK_ESCAPE);
            ExpectStoredCellsAre(*grid, before, name);
            EXPECT_FALSE(History->CanUndo()) << name << ": no undo step";
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RefusedValueLeavingTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
