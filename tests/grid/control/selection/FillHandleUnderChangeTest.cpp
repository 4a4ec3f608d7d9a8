/*
 * Parameterised over every grid shape, this grabs the fill handle of a read-only current cell and
 * drags it two rows down. It then sends Escape or hides, inserts or removes a line, and releases
 * three rows down. Stored cells must equal the snapshot taken after that change, and the selection
 * must still be a single row. SetUp sizes the grid, enables the handle, range selection and
 * editing, and clicks the read-only cell so the stretch starts from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

// The selection's fill handle held down: Escape, or a change of the rows, the columns or the
// contents that the program makes meanwhile, ends the stretch, and the release writes nothing.

namespace {

class FillHandleUnderChangeTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        form.SetClientSize(700, 400);
        grid->SetBounds(0, 0, 680, 380);
        grid->SelectionResizer = grid->SelectionRectangle = true;
        grid->Navigation()->AllowSmartClipboard = true;
        grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect, goEditing});
        grid->SetFocus();
        // A read-only current cell switches editing off, and the stretch from its handle
        // fills the new cells from it.
        const TPoint at = DisplayCellShowing(*grid, "2,5");
        // SetReadOnly works on real column indexes, so the display column found on screen is
        // mapped through RealColIndex; shapes need not show columns in real order.
        grid->SetReadOnly(grid->RealColIndex(at.X), at.Y, true);
        const TPoint centre = Centre(at.X, at.Y);
        // Clicking the cell's centre makes it current, which is what turns editing off as the
        // comment above says.
        SendClick(grid, centre.X, centre.Y);
    }
    TPoint Centre(int DisplCol, int DisplRow) const
    {
        const TRect r = grid->CellRect(DisplCol, DisplRow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

TEST_P(FillHandleUnderChangeTest, EscapeOrAChangeOfTheGridEndsTheStretchAndTheReleaseWritesNothing)
{
    using G = TExtStringGrid;
    const struct {
        const char* what;
        std::function<void(G&)> meanwhile;
    } cases[] = {
        {"Escape", [](G&) { SendKey(VK_ESCAPE); }},
        {"a row above hidden", [](G& g) { g.HideRows(1, 1); }},
        {"a row inserted above", [](G& g) { g.InsertRows(1, 1); }},
        {"a column removed left", [](G& g) { g.RemoveCols(1, 1); }},
    };
    // Every case relies on editing being off after SetUp's click, so the test stops here if it is
    // not.
    ASSERT_FALSE(grid->Options().Contains(goEditing)) << "the read-only cell left editing on";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPoint from = DisplayCellShowing(*grid, "2,5");
        // The start cell is looked up again in each case, because hiding, inserting or removing
        // lines in the case before moves it on screen.
        grid->SetSelection({from.X, from.Y, from.X, from.Y});
        const TRect corner = grid->CellRect(from.X, from.Y);
        // The handle is grabbed 3 pixels inside the cell's bottom-right corner.
        const TPoint handle{corner.Right - 3, corner.Bottom - 3};
        // A move over the handle comes before the press, so the grid sees the pointer on the
        // handle when the button goes down.
        SendMouseMove(grid, handle.X, handle.Y);
        ScreenMouse(smPress, grid->ClientToScreen(handle));
        ScreenMouse(smMove, grid->ClientToScreen(Centre(from.X, from.Y + 2)));
        c.meanwhile(*grid);
        // The snapshot is taken after the change, so the comparison isolates what the release
        // writes from what the change itself did.
        const TStoredCells expected = StoredCellsOf(*grid);
        ScreenMouse(smMove, grid->ClientToScreen(Centre(from.X, from.Y + 3)));
        ScreenMouse(smRelease, grid->ClientToScreen(Centre(from.X, from.Y + 3)));
        ExpectStoredCellsAre(*grid, expected, "the release after the stretch ended");
        // Equal Top and Bottom show the release left the selection one row high instead of
        // stretching it.
        EXPECT_EQ(grid->Selection().Bottom, grid->Selection().Top) << "the selection was stretched";
    }
}

// GridShapeParamName gives each instantiation the name of its shape.
INSTANTIATE_TEST_SUITE_P(Shapes, FillHandleUnderChangeTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
