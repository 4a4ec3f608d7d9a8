#include <gtest/gtest.h>

#include "grid/exchange/office/OfficeEscapes.h"
#include "platform/rtl/Utf8.h"

namespace {

// Texts that hold what XML cannot carry, or look like the escape itself, come back whole
// through the escape and its reading.
TEST(OfficeEscapesTest, EveryTextComesBackWhole)
{
    const std::string texts[] = {
        "plain",       "_x0041_",          "_x005F_",           "id_x12AB\r\n",      "id_x12ab\x01",
        "_x12AB_x0041_", "a\rb\nc\r\n",    "bell\a\x1F",        "\xEF\xBF\xBE\xEF\xBF\xBF", "_x0041__x0042_",
        "_x",          "_x12AB",           " \t\r\n ",          "Gr\xC3\xB6\xC3\x9F" "e \xF0\x9F\x98\x80",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(OfficeUnescaped(OfficeEscaped(text)), text);
    }
}

// What the spreadsheet programs write of a text, read: UTF-16 units, a pair of them one
// character, a lone one replaced, so that the text stays UTF-8.
TEST(OfficeEscapesTest, UnitsOfUtf16ReadAsCharacters)
{
    const struct {
        const char* Written;
        std::string Read;
    } cases[] = {
        {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"},
        {"a_xD800_b", "a\xEF\xBF\xBD" "b"},
        {"_xDE00__xD83D_", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"_xD83D_x", "\xEF\xBF\xBD" "x"},
        {"_x00e4_", "\xC3\xA4"},
        {"_x005F_x0041_", "_x0041_"},
        {"id_x12AB_x000D_", "id\xE1\x8A\xAB" "x000D_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        const std::string read = OfficeUnescaped(c.Written);
        EXPECT_EQ(read, c.Read);
        EXPECT_TRUE(utf8::IsValid(read));
    }
}

} // namespace
