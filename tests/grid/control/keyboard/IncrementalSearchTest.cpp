#include <gtest/gtest.h>

#include "grid/control/keyboard/IncrementalSearch.h"

// The incremental lookup's typed text, without a window: it lasts a pause of ticks from the
// last typing, and goes with the contents it searched.

TEST(IncrementalSearchTest, TheTextLastsAPauseFromTheLastTypingAndGoesWithTheContents)
{
    TContentsNotice contents;
    TIncrementalSearch search(contents);
    search.Type("ab");
    search.Tick(3);
    search.Tick(3);
    search.Type("abc");
    search.Tick(3);
    search.Tick(3);
    EXPECT_EQ(search.Text(), "abc") << "typing starts the pause anew";
    search.Tick(3);
    EXPECT_EQ(search.Text(), "");
    search.Type("x");
    contents.Send();
    EXPECT_EQ(search.Text(), "");
}
