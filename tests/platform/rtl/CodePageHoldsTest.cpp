#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Utf8.h"

// A code page holds a text exactly when the text comes back the same through it: every
// character of the first planes, alone and among others, and damaged UTF-8, which no code
// page holds.
TEST(CodePageHolds, ATextIsHeldExactlyWhenItComesBackThroughTheCodePage)
{
    const struct {
        const char* Name;
        bool (*Holds)(const std::string&);
        std::string (*To)(const std::string&);
        std::string (*From)(const std::string&);
    } pages[] = {
        {"Windows-1252", Win1252Holds, Utf8ToWin1252, Win1252ToUtf8},
        {"code page 850", OemHolds, Utf8ToOem, OemToUtf8},
    };
    std::vector<std::string> texts = {"", "plain", "\xC3", "\xC0\x80", "\xED\xA0\x80", "a\x80", "\xF4\x90\x80\x80"};
    for (char32_t cp = 0; cp < 0x3000; ++cp) {
        std::string text = "a";
        utf8::Append(text, cp);
        texts.push_back(text + "\xC3\xA9z");
    }
    for (const char32_t cp : {U'\uFFFD', U'\U0001F600'}) {
        std::string text;
        utf8::Append(text, cp);
        texts.push_back(text);
    }
    for (const auto& page : pages)
        for (const std::string& text : texts)
            EXPECT_EQ(page.Holds(text), page.From(page.To(text)) == text) << page.Name << ": " << text;
}
