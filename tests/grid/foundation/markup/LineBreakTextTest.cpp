#include <gtest/gtest.h>

#include "grid/foundation/markup/LineBreakText.h"

namespace {

TEST(LineBreakText, EscapedNewlinesBecomeCarriageReturns)
{
    EXPECT_EQ(DecodeEscapedNewlines("a\\nb\\n"), "a\rb\r");
    EXPECT_EQ(DecodeEscapedNewlines("a\\tb\n"), "a\\tb\n");
}

} // namespace
