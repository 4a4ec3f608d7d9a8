#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "grid/control/selection/FillHandle.h"

// The fill handle without a window: a change of the lines or the contents, told while the
// handle is held, cancels it once, with the selection it was pressed on; the release then
// gives nothing to fill.

namespace {

class FillHandleTest : public testing::Test {
protected:
    TLinesAheadNotice ahead;
    TRenumberingNotice lines;
    TContentsNotice contents;
    std::vector<TGridRect> cancelled;
    TFillHandle handle{{ahead, lines, contents}, [this](const TGridRect& From) { cancelled.push_back(From); }};
};

TEST_F(FillHandleTest, EveryChangeWhileHeldCancelsItOnceAndTheReleaseGivesNothing)
{
    const TGridRect from{1, 2, 3, 4};
    const struct {
        const char* what;
        std::function<void()> tell;
    } changes[] = {
        {"lines ahead", [this] { ahead.Send(); }},
        {"renumbering", [this] { lines.Send(TRenumbering::Reordered({1, 0})); }},
        {"contents", [this] { contents.Send(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        cancelled.clear();
        handle.Press(from);
        ASSERT_TRUE(handle.Held());
        c.tell();
        c.tell();
        EXPECT_EQ(cancelled, std::vector<TGridRect>{from});
        EXPECT_FALSE(handle.Held());
        EXPECT_EQ(handle.Release(), std::nullopt);
    }
}

TEST_F(FillHandleTest, ANotHeldHandleHearsNothingAndTheReleaseGivesTheSelectionPressedOn)
{
    contents.Send();
    EXPECT_TRUE(cancelled.empty());
    handle.Press({1, 1, 1, 1});
    EXPECT_EQ(handle.Release(), (std::optional<TGridRect>{TGridRect{1, 1, 1, 1}}));
    handle.Cancel();
    EXPECT_TRUE(cancelled.empty());
}

} // namespace
