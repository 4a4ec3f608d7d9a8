/*
 * Upper-cases each character through QChar, so the length never changes.
 */
#include "platform/rtl/CharCase.h"

#include <QChar>

std::u32string AnsiUpperCaseChars(std::u32string s)
{
    for (char32_t& c : s)
        c = QChar::toUpper(c);
    return s;
}
