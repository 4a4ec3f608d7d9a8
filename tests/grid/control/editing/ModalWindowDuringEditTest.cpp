#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "grid/EditingShapedGrid.h"
#include "grid/EditorKindCases.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"
#include "platform/ui/ScreenKeys.h"
#include "platform/ui/StdCtrls.h"
#include "support/FakeDialogs.h"

namespace {

// The desktop's own message boxes and modal loops, as the user meets them, in place of the
// answers every test gets by default.
class TRealModalWindows : public TFakeDialogs {
public:
    int MessageBox(const TMessageBoxRequest& Request) override { return RealDialogService().MessageBox(Request); }
    void RunModal(TCustomForm& Form) override { RealDialogService().RunModal(Form); }
};

// The application opens a modal window while the user types in an open editor: a dialog of
// its own with a field the user types into, or a message box, from a timer or from a key it
// handles itself. The window takes the focus for a while and gives it back as it closes: the
// user is back in the open editor with the typing intact, and nothing reached the cell or
// the history without the application's verdict, which takes "2" alone.
class ModalWindowDuringEditTest : public EditingShapedGridTest {
protected:
    struct TModalWay {
        const char* Name;
        std::function<void()> Open;
    };

    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        History = KeyedUndoHistory(form, *grid);
        for (const char* item : {"2", "7"})
            grid->AddComboString(item);
        grid->OnCellValidate = [this](TObject*, int, int, std::string& Value, bool& Valid) {
            Judged.push_back(Value);
            Valid = Value == "2";
        };
        dialog.SetClientSize(200, 80);
        field = new TEdit(&dialog);
        field->SetParent(&dialog);
        field->SetBounds(10, 10, 150, 20);
        ok = new TButton(&dialog);
        ok->SetParent(&dialog);
        ok->SetBounds(10, 40, 80, 24);
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
    }
    void TearDown() override
    {
        timer.SetEnabled(false);
        EditingShapedGridTest::TearDown();
    }

    // The dialog, in its own modal loop, takes the user's typing into its field, which has
    // the focus, and closes by Enter on its default button.
    void ShowDialog()
    {
        ++opened;
        answer.SetInterval(1);
        answer.OnTimer = [this](TObject*) {
            answer.SetEnabled(false);
            SendText("x");
            SendKey(VK_RETURN);
        };
        answer.SetEnabled(true);
        field->SetText("");
        EXPECT_EQ(dialog.ShowModal(), mrOk) << "the dialog closed by its button";
        EXPECT_EQ(field->Text(), "x") << "the typing went to the dialog";
    }
    // A message box, in the desktop's own modal loop, answered by Enter. The window system
    // makes the box the active window in its own time: an Enter that comes before goes to
    // the window the box blocks, which drops it, and the next one answers the box.
    void ShowBox()
    {
        ++opened;
        answer.SetInterval(1);
        answer.OnTimer = [](TObject*) { ScreenKey(VK_RETURN); };
        answer.SetEnabled(true);
        ShowMessage("Something happened meanwhile");
        answer.SetEnabled(false);
    }
    // Lets the event loop run until the timer the application set has fired, for two seconds
    // of the processor's time at most.
    void WaitForTheTimer()
    {
        const std::clock_t deadline = std::clock() + 2 * CLOCKS_PER_SEC;
        while (opened == 0 && std::clock() < deadline)
            Application->ProcessMessages();
    }

    std::vector<TModalWay> ModalWays()
    {
        return {
            {"a dialog from a timer",
             [this] {
                 timer.SetInterval(1);
                 timer.OnTimer = [this](TObject*) {
                     timer.SetEnabled(false);
                     ShowDialog();
                 };
                 timer.SetEnabled(true);
                 WaitForTheTimer();
             }},
            {"a message box from a timer",
             [this] {
                 timer.SetInterval(1);
                 timer.OnTimer = [this](TObject*) {
                     timer.SetEnabled(false);
                     ShowBox();
                 };
                 timer.SetEnabled(true);
                 WaitForTheTimer();
             }},
            // The form hears F9 before the editor and opens its dialog.
            {"a dialog from a key the form handles",
             [this] {
                 const auto undoKeys = form.OnKeyDown;
                 form.OnKeyDown = [this, undoKeys](TObject* Sender, Word& Key, TShiftState Shift) {
                     if (Key != VK_F9) return undoKeys(Sender, Key, Shift);
                     Key = 0;
                     ShowDialog();
                 };
                 SendKey(VK_F9);
                 form.OnKeyDown = undoKeys;
             }},
        };
    }

    // The home cell is empty and opens in an editor of the kind, typed into with Text; the
    // stored cells before the edit.
    TStoredCells OpenAndType(TEditorType Kind, const std::string& Text)
    {
        ActivateWindowOf(&form);
        grid->SetFocus();
        GoHome();
        grid->SetCells(2, home.Y, "");
        History->Reset();
        Judged.clear();
        opened = 0;
        TStoredCells before = StoredCellsOf(*grid);
        Open("", Kind);
        SendText(Text);
        return before;
    }

    TExtGridUndoRedo* History = nullptr;
    std::vector<std::string> Judged;
    TRealModalWindows windows;
    TForm dialog{nullptr};
    TEdit* field = nullptr;
    TButton* ok = nullptr;
    TTimer timer{nullptr};
    TTimer answer{nullptr};
    int opened = 0;
};

// The window closes, the user is back in the editor with what was typed, and the edit ends
// only as the user ends it: Enter asks the application, whose refusal keeps the editor, and
// Escape gives the typing up with the cell and the history as they were.
TEST_P(ModalWindowDuringEditTest, TheEditGoesOnAfterTheWindowClosed)
{
    for (const TEditorKindCase& kind : TypedEditorKinds())
        for (const TModalWay& way : ModalWays()) {
            const std::string step = std::string(kind.Name) + ", " + way.Name;
            const TStoredCells before = OpenAndType(kind.Kind, "7");
            TWinControl* editor = FocusedControl();
            ASSERT_TRUE(editor) << step;
            way.Open();
            ASSERT_EQ(opened, 1) << step << ": the window came up";
            EXPECT_TRUE(grid->IsEditMode()) << step << ": the edit is open";
            EXPECT_EQ(FocusedControl(), editor) << step << ": the user is back in the editor";
            EXPECT_TRUE(Judged.empty()) << step << ": nothing was judged";
            EXPECT_FALSE(History->CanUndo()) << step << ": no undo step";
            SendKey(VK_RETURN);
            // Each kind gives its value in its own form ("7.00", a line of a memo ...).
            EXPECT_EQ(Judged.size(), 1U) << step << ": Enter asked the application";
            EXPECT_TRUE(!Judged.empty() && Judged.front().find('7') != std::string::npos)
                << step << ": the typing is what Enter judged";
            EXPECT_TRUE(grid->IsEditMode()) << step << ": the refused value keeps the editor";
            SendKey(VK_ESCAPE);
            EXPECT_FALSE(grid->IsEditMode()) << step;
            ExpectStoredCellsAre(*grid, before, step);
            EXPECT_FALSE(History->CanUndo()) << step << ": no undo step";
        }
}

// A value the application takes is stored once, as one step, when the user ends the edit
// after the window closed.
TEST_P(ModalWindowDuringEditTest, AnAcceptedValueIsStoredAsOneStepAfterTheWindow)
{
    const TEditorKindCase kinds[] = {
        {"text editor", edNormal}, {"spin editor", edSpinEdit}, {"editable combo", edComboEdit}};
    for (const TEditorKindCase& kind : kinds)
        for (const TModalWay& way : ModalWays()) {
            const std::string step = std::string(kind.Name) + ", " + way.Name;
            const TStoredCells undone = OpenAndType(kind.Kind, "2");
            TStoredCells expected = undone;
            expected[static_cast<size_t>(grid->RealRowIndex(home.Y))][2] = "2";
            way.Open();
            ASSERT_EQ(opened, 1) << step;
            EXPECT_TRUE(grid->IsEditMode()) << step << ": the edit is open";
            SendKey(VK_RETURN);
            EXPECT_EQ(Judged, std::vector<std::string>{"2"}) << step;
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            ExpectStoredCellsAre(*grid, expected, step);
            ASSERT_TRUE(History->CanUndo()) << step << ": one undo step";
            SendKey('Z', TShiftState{ssCtrl});
            ExpectStoredCellsAre(*grid, undone, step + ", undone");
            EXPECT_FALSE(History->CanUndo()) << step << ": one step only";
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModalWindowDuringEditTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
