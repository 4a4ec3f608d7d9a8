#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

// Where a character next stands in a text from a position on, the text's size when nowhere.
// The C library's search finds it, and it is kept until a scan passes it, so that a scan that
// looks for several characters (quotes and line ends, say) searches each character once.
class TNextChar {
public:
    TNextChar(std::string_view Text, char C) : FText(Text), FChar(C) {}
    size_t From(size_t At)
    {
        if (!FFound || FAt < At) {
            FAt = std::min(FText.find(FChar, At), FText.size());
            FFound = true;
        }
        return FAt;
    }

private:
    std::string_view FText;
    char FChar;
    size_t FAt = 0;
    bool FFound = false;
};
