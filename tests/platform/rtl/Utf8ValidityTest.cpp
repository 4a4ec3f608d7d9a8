#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Utf8.h"

namespace {

// A sequence is checked wherever it stands: inside a long run of ASCII, at its end, split
// across the places where eight bytes at a time are looked at, or as the text's last bytes.
TEST(Utf8ValidityTest, EverySequenceIsCheckedWhereverItStandsInTheText)
{
    const std::string valid[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    const std::string invalid[] = {"\xC3", "\x80", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "\xF8\x88\x80\x80\x80"};
    for (size_t before = 0; before <= 17; ++before)
        for (size_t after : {size_t{0}, size_t{1}, size_t{9}}) {
            const std::string head(before, 'a'), tail(after, 'z');
            for (const std::string& sequence : valid)
                EXPECT_TRUE(utf8::IsValid(head + sequence + tail)) << before << " " << after << " " << sequence;
            for (const std::string& sequence : invalid)
                EXPECT_FALSE(utf8::IsValid(head + sequence + tail)) << before << " " << after;
        }
    EXPECT_TRUE(utf8::IsValid(""));
    EXPECT_TRUE(utf8::IsValid(std::string(64, 'x')));
    EXPECT_FALSE(utf8::IsValid(std::string(64, 'x') + "\xFF"));
}

} // namespace
