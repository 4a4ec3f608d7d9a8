#include <gtest/gtest.h>

#include "grid/control/dragging/CellDrag.h"

// The grid's own cell drag without a window: a change told while the button is held cancels
// it, and its drop does not land; a change its own landed drop makes cancels nothing.

namespace {

class CellDragTest : public testing::Test {
protected:
    TLinesAheadNotice ahead;
    TRenumberingNotice lines;
    TContentsNotice contents;
    TCellDrag drag{{ahead, lines, contents}};
};

TEST_F(CellDragTest, AChangeWhileTheButtonIsHeldCancelsTheDragAndItsDrop)
{
    for (TNotice<>* notice : {&ahead, &contents}) {
        drag.Start({1, 2, 3, 4});
        EXPECT_FALSE(drag.Cancelled());
        notice->Send();
        EXPECT_TRUE(drag.Cancelled());
        EXPECT_FALSE(drag.Lands());
        drag.Finish();
        EXPECT_FALSE(drag.Cancelled()) << "a drag over is cancelled no more";
    }
}

TEST_F(CellDragTest, TheRowsItsOwnDropMovesCancelNothing)
{
    drag.Start({1, 2, 3, 4});
    ASSERT_TRUE(drag.Lands());
    drag.OwnDrop() = TCellDrag::TOwnDrop{{1, 6, 3, 8}, true};
    lines.Send(TRenumbering::Reordered({1, 0}));
    ahead.Send();
    EXPECT_FALSE(drag.Cancelled());
    EXPECT_TRUE(drag.OwnDrop().has_value());
    EXPECT_EQ(drag.From(), (TGridRect{1, 2, 3, 4}));
    drag.Finish();
    EXPECT_FALSE(drag.Running());
    EXPECT_FALSE(drag.OwnDrop().has_value());
}

} // namespace
