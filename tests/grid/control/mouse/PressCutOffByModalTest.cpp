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

// A press on a column or row header while an editor holds a value: the application's message
// box on that value comes up during the press and takes its release. The press is over then;
// the mouse moving on with no button held moves no column and no row.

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
        grid->SetOptions(grid->Options() + TGridOptions{goEditing, goColMoving, goRowMoving});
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
// press goes on to hold the line); the application takes every later value. The press is on a
// column header or on a row header, each of which moves its line when held.
TEST_P(PressCutOffByModalTest, AHeaderPressEndedByAMessageBoxMovesNoLine)
{
    struct THeaderCase {
        const char* Name;
        // The display cell pressed and the two the mouse goes over afterwards, by the texts
        // of the normal cells in their column and row.
        const char* Pressed;
        const char* Over1;
        const char* Over2;
        bool Column;
    };
    const THeaderCase headers[] = {
        {"a column header", "3,5", "4,5", "5,5", true},
        {"a row header", "2,6", "2,7", "2,8", false},
    };
    for (const THeaderCase& header : headers)
        for (const bool firstAccepted : {false, true}) {
            SCOPED_TRACE(std::string(header.Name) +
                         (firstAccepted ? ", accepted after the message" : ", refused with the message"));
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

            // A column's header is in row 0, a row's in column 0.
            const auto headerOf = [&](const char* Text) {
                const TPoint at = DisplayCellShowing(*grid, Text);
                return header.Column ? ScreenCentre(at.X, 0) : ScreenCentre(0, at.Y);
            };
            const TPoint pressed = headerOf(header.Pressed);
            ReleaseAtThenAnswerTheBox(pressed);
            ScreenMouse(smPress, pressed);
            ASSERT_EQ(shown, 1) << "no message box came up during the press";
            ASSERT_FALSE(answer.Enabled()) << "the message box was not answered";
            // With no button held, the mouse goes over two more headers: no line follows it,
            // and a click on a cell there moves none.
            ScreenMouse(smMove, headerOf(header.Over1));
            ScreenMouse(smMove, headerOf(header.Over2));
            EXPECT_NE(Screen->Cursor(), crDrag) << "the pointer carries a line";
            const TPoint over2 = DisplayCellShowing(*grid, header.Over2);
            ScreenClick(ScreenCentre(header.Column ? over2.X : edited.X, header.Column ? edited.Y : over2.Y));
            ScreenClick(ScreenCentre(edited.X, edited.Y));
            EXPECT_EQ(shown, 1);
            ExpectStoredCellsAre(*grid, expected, "after the clicks");
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PressCutOffByModalTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
