#include <gtest/gtest.h>

#include <string>

#include "grid/control/EditBoxLink.h"
#include "grid/control/EditingGridOnForm.h"
#include "grid/UndoKeys.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An editor open on cell (1, 1) of a grid beside another control of the form: the focus
// taken to that control by a real click, or by Tab where the editor leaves Tab to the form,
// ends the edit as it ends every editor's. A changed value is stored as one undo step, an
// unchanged one leaves the cell and the history as they were.
class EditorsEndOnLeavingFocusTest : public EditingGridOnForm {
protected:
    void SetUp() override
    {
        EditingGridOnForm::SetUp();
        History = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(History);
        BindUndoKeys(form, History);
        Other = new TEdit(&form);
        Other->SetParent(&form);
        Other->SetBounds(0, 280, 100, 20);
        Link = new TEditBoxLink(&form);
        grid->SetEditLink(Link);
    }
    // The edit ended with the focus on the other control; the history holds a step when the
    // editor changed its value, and nothing when it did not.
    void ExpectLeftFor(int Steps, const std::string& Kind)
    {
        EXPECT_TRUE(Other->Focused()) << Kind;
        EXPECT_FALSE(grid->IsEditMode()) << Kind << ": the edit ended";
        EXPECT_EQ(History->CanUndo(), Steps > 0) << Kind;
    }
    // One undo takes the whole change back.
    void Undo()
    {
        grid->SetFocus();
        SendKey('Z', TShiftState{ssCtrl});
        EXPECT_FALSE(History->CanUndo()) << "the change was one step";
    }
    void ClickOther() { SendClick(Other, 3, 3); }

    TExtGridUndoRedo* History = nullptr;
    TEdit* Other = nullptr;
    TEditBoxLink* Link = nullptr;
};

TEST_F(EditorsEndOnLeavingFocusTest, AChangedRichTextIsStoredAsTheFocusLeavesForAnotherControl)
{
    Open("note", edRichEdit);
    SendText("9");
    ClickOther();
    ExpectLeftFor(1, "rich edit");
    EXPECT_NE(grid->Cells(1, 1), "note");
    Undo();
    EXPECT_EQ(grid->Cells(1, 1), "note");
}

TEST_F(EditorsEndOnLeavingFocusTest, AnUntouchedRichEditLeavesItsCellAsTheFocusLeaves)
{
    Open("note", edRichEdit);
    ClickOther();
    ExpectLeftFor(0, "rich edit");
    EXPECT_EQ(grid->Cells(1, 1), "note");
}

TEST_F(EditorsEndOnLeavingFocusTest, AChangedDateAndTimeIsStoredAsTheFocusLeavesForAnotherControl)
{
    Open("note", edDateTimeEdit);
    SendKey(VK_UP);
    ClickOther();
    ExpectLeftFor(1, "date and time picker");
    EXPECT_NE(grid->Cells(1, 1), "note");
    Undo();
    EXPECT_EQ(grid->Cells(1, 1), "note");
}

TEST_F(EditorsEndOnLeavingFocusTest, TheEditorLinksValueIsStoredAsTheFocusLeavesItsControl)
{
    Open("note", edCustom);
    SendText("9");
    ClickOther();
    ExpectLeftFor(1, "editor link");
    EXPECT_EQ(grid->Cells(1, 1), "9");
    EXPECT_FALSE(Link->SubClassed());
    EXPECT_FALSE(Link->Edit()->Visible());
    Undo();
    EXPECT_EQ(grid->Cells(1, 1), "note");
}

// Without goTabs (and no validation handler) the link's control leaves Tab to the form, which
// moves the focus on to the next control.
TEST_F(EditorsEndOnLeavingFocusTest, TabTakingTheFocusFromTheEditorLinkEndsTheEdit)
{
    Open("note", edCustom);
    SendText("9");
    SendKey(VK_TAB);
    ExpectLeftFor(1, "editor link");
    EXPECT_EQ(grid->Cells(1, 1), "9");
}

// The link gives back what it was loaded with: nothing is written, whichever way it is left.
TEST_F(EditorsEndOnLeavingFocusTest, AnUntouchedEditorLinkWritesNothing)
{
    grid->OnSetEditText = [](TObject*, int, int, const std::string&) { ADD_FAILURE() << "the cell was written"; };
    for (const Word key : {Word(VK_RETURN), Word(VK_ESCAPE), Word(VK_DOWN)}) {
        grid->MoveCurrentCell(1, 1);
        Open("note", edCustom);
        SendKey(key);
        EXPECT_FALSE(grid->IsEditMode()) << key;
    }
    grid->MoveCurrentCell(1, 1);
    Open("note", edCustom);
    ClickOther();
    ExpectLeftFor(0, "editor link");
    EXPECT_EQ(grid->Cells(1, 1), "note");
}

} // namespace
