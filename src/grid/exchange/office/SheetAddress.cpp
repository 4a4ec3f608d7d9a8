/*
 * Converts between column numbers and letters and parses cell addresses into TSheetCellRef, where
 * a 0 column or row names whole rows or columns. ParseCellRef reads an optional "$" with letters,
 * then an optional "$" with digits. It accepts the text only if those two parts reach its end.
 */
#include "grid/exchange/office/SheetAddress.h"

#include <climits>
#include <cstdint>

std::string ColumnLetters(int Column)
{
    std::string letters;
    // Each step takes the last letter as (rest-1)%26 and drops it with (rest-1)/26: 28 gives
    // 27%26=1, "B", then 27/26=1 gives "A", so "AB". A column of 0 or below gives "".
    for (int64_t rest = Column; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

int ColumnNumber(const std::string& Letters)
{
    int64_t column = 0;
    for (const char ch : Letters) {
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (upper < 'A' || upper > 'Z') return 0;
        column = column * 26 + (upper - 'A' + 1);
        // The check runs after each digit, so the value stays well within int64_t.
        if (column > INT_MAX) return 0;
    }
    return static_cast<int>(column);
}

namespace {
// Reads "[$]part" where part is the characters that Accept takes; false when there are none.
template <typename TAccept>
bool ReadAddressPart(const std::string& Text, size_t& Pos, TAccept Accept, std::string& Part)
{
    const size_t start = Pos;
    if (Pos < Text.size() && Text[Pos] == '$') ++Pos;
    const size_t first = Pos;
    while (Pos < Text.size() && Accept(Text[Pos]))
        ++Pos;
    Part = Text.substr(first, Pos - first);
    // With no characters read, a lone "$" is given back, so the next part or the end check sees
    // it.
    if (Part.empty()) Pos = start;
    return !Part.empty();
}

bool IsColumnLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsRowDigit(char ch) { return ch >= '0' && ch <= '9'; }
} // namespace

bool ParseCellRef(const std::string& Text, TSheetCellRef& Ref)
{
    size_t pos = 0;
    std::string letters, digits;
    const bool hasColumn = ReadAddressPart(Text, pos, IsColumnLetter, letters);
    const bool hasRow = ReadAddressPart(Text, pos, IsRowDigit, digits);
    if (pos != Text.size() || (!hasColumn && !hasRow)) return false;
    TSheetCellRef ref;
    if (hasColumn && (ref.Column = ColumnNumber(letters)) == 0) return false;
    if (hasRow) {
        // Nine digits always fit in an int for std::stoi; longer ones and row 0 are refused.
        if (digits.size() > 9 || (ref.Row = std::stoi(digits)) == 0) return false;
    }
    Ref = ref;
    return true;
}

std::string CellRefText(int Column, int Row) { return ColumnLetters(Column) + std::to_string(Row); }
