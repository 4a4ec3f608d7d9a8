#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"

namespace {

// A file marked as UTF-8 gives valid UTF-8 whatever bytes follow the mark: each byte that
// starts no well-formed sequence reads as U+FFFD, and the sound characters beside it stay.
TEST(MarkedUtf8FileTest, DamagedSequencesAfterTheMarkReadAsReplacementCharacters)
{
    const std::string bom = "\xEF\xBB\xBF", replacement = "\xEF\xBF\xBD";
    const struct {
        std::string Bytes, Text;
    } cases[] = {
        {"caf\xE9", "caf" + replacement},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xC3(\xE2\x82\xAC", replacement + "(\xE2\x82\xAC"},
        {"a\xED\xA0\x80z", "a" + replacement + replacement + replacement + "z"},
        {"\xC0\xAF\xFF", replacement + replacement + replacement},
        {"\xF0\x9F\x98", replacement + replacement + replacement},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const std::string text = DecodeTextFile(bom + c.Bytes);
        EXPECT_EQ(text, c.Text);
        EXPECT_TRUE(utf8::IsValid(text));
    }
    // Without a mark, a file that is no valid UTF-8 is Windows-1252 as before.
    EXPECT_EQ(DecodeTextFile("caf\xE9"), "caf\xC3\xA9");
}

} // namespace
