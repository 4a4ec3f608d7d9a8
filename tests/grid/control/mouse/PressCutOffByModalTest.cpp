#include <gtest/gtest.h>

#include <string>

#include "../../MixedGridShapes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"
#include "platform/ui/ScreenKeys.h"
#include "support/FakeDialogs.h"

// A press on a column header while an editor holds a value: the application's message box on
// that value comes up during the press and takes its release. The press is over then; the
// mouse moving on with no button held moves no column.

namespace {

// The desktop's own message boxes, each in its real modal loop, as the user meets them.
class TRealMessageBoxes : public TFakeDialogs {
public:
    int MessageBox(const TMessageBoxRequest& Request) override { return RealDialogService().MessageBox(Request); }
};

class PressCutOffByModalTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        form.SetClientSize(700, 400);
        grid->SetBounds(0, 0, 680, 380);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing, goColMoving});
        // The pointer's shape is the screen's: it starts as no drag left it.
        Screen->SetCursor(crDefault);
    }
    // A fresh grid of the shape; the old one is left to the form.
    void Restart()
    {
        grid->SetParent(nullptr);
        SetUp();
    }
    TPoint ScreenCentre(int DisplCol, int DisplRow) const
    {
        const TRect r = grid->CellRect(DisplCol, DisplRow);
        return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // While the message box is up (the desktop's own, in its modal loop), the button comes
    // up where it went down, and then Return answers the box.
    void ReleaseAtThenAnswerTheBox(TPoint Release)
    {
        answer.SetInterval(1);
        answer.OnTimer = [this, Release](TObject*) {
            answer.SetEnabled(false);
            ScreenMouse(smRelease, Release);
            ScreenKey(VK_RETURN);
        };
        answer.SetEnabled(true);
    }
    TTimer answer{nullptr};
    TRealMessageBoxes boxes;
};

// The message comes with the value refused (the editor stays) or accepted after all (the
// press goes on to hold the column); the application takes every later value.
TEST_P(PressCutOffByModalTest, AColumnHeaderPressEndedByAMessageBoxMovesNoColumn)
{
    for (const bool firstAccepted : {false, true}) {
        SCOPED_TRACE(firstAccepted ? "accepted after the message" : "refused with the message");
        Restart();
        int verdicts = 0, shown = 0;
        grid->OnCellValidate = [&](TObject*, int, int, std::string&, bool& Valid) {
            if (verdicts++ > 0) return;
            ++shown;
            ShowMessage("Check the value of this cell");
            Valid = firstAccepted;
        };
        StandOn(*grid, "2,5");
        const TPoint edited = DisplayCellShowing(*grid, "2,5");
        TStoredCells expected = StoredCellsOf(*grid);
        grid->SetFocus();
        SendKey(VK_F2);
        ASSERT_TRUE(grid->EditorMode());
        SendText("typed");
        // The shapes keep real row 5 and real column 2 where they were.
        expected[5][2] = grid->InplaceEditor()->Text();
        ASSERT_NE(expected[5][2], "2,5");

        const TPoint header = ScreenCentre(DisplayCellShowing(*grid, "3,0").X, 0);
        ReleaseAtThenAnswerTheBox(header);
        ScreenMouse(smPress, header);
        ASSERT_EQ(shown, 1) << "no message box came up during the press";
        ASSERT_FALSE(answer.Enabled()) << "the message box was not answered";
        // With no button held, the mouse goes over two headers to the right: no column
        // follows it, and a click on a cell there moves none.
        const int right = DisplayCellShowing(*grid, "5,0").X;
        ScreenMouse(smMove, ScreenCentre(right - 1, 0));
        ScreenMouse(smMove, ScreenCentre(right, 0));
        EXPECT_NE(Screen->Cursor(), crDrag) << "the pointer carries a column";
        ScreenClick(ScreenCentre(right, edited.Y));
        ScreenClick(ScreenCentre(right - 1, edited.Y));
        EXPECT_EQ(shown, 1);
        ExpectStoredCellsAre(*grid, expected, "after the clicks");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PressCutOffByModalTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
