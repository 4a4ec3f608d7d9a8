#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/services/print/WrappedLines.h"

namespace {

// Every character ten page units wide.
int TenEach(const std::string& Text) { return 10 * static_cast<int>(Text.size()); }

TEST(WrappedLinesTest, LinesBreakAtBlanksWithinTheWidth)
{
    struct Case {
        const char* Name;
        std::string Text;
        int Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"fits whole", "Pumpe Ventil", 120, {"Pumpe Ventil"}},
        {"breaks between words", "Pumpe Ventil Motor", 120, {"Pumpe Ventil", "Motor"}},
        {"one word a line", "Pumpe Ventil Motor", 60, {"Pumpe", "Ventil", "Motor"}},
        {"blanks at a break dropped", "Pumpe   Ventil", 60, {"Pumpe", "Ventil"}},
        {"a word wider than the width alone", "ab Schieberklappe cd", 50, {"ab", "Schieberklappe", "cd"}},
        {"own line breaks kept", "Pumpe\nVentil Motor", 200, {"Pumpe", "Ventil Motor"}},
        {"each own line broken", "Pumpe Ventil\nMotor Klappe", 60, {"Pumpe", "Ventil", "Motor", "Klappe"}},
        {"empty text one empty line", "", 60, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrappedLines(c.Text, c.Width, TenEach), c.Lines) << c.Name;
}

} // namespace
