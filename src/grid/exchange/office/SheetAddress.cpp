#include "grid/exchange/office/SheetAddress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/rtl/Exceptions.h"

std::string ColumnLetters(int Column)
{
    std::string letters;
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
        if (digits.size() > 9 || (ref.Row = std::stoi(digits)) == 0) return false;
    }
    Ref = ref;
    return true;
}

std::string CellRefText(int Column, int Row) { return ColumnLetters(Column) + std::to_string(Row); }

namespace {
// A row number of its "r", or 0 when it names none; a number longer than the sheet's
// largest reads past that limit, so that it is never converted with an overflow.
int64_t NamedRow(const std::string& R)
{
    if (R.empty() || !std::all_of(R.begin(), R.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return R.size() > 9 ? int64_t{kSheetMaxRows} + 1 : std::stoll(R);
}
} // namespace

int PlacedRowNumber(const std::string& R, int Previous)
{
    const int64_t named = NamedRow(R);
    const int64_t row = named > 0 ? named : int64_t{Previous} + 1;
    if (row > kSheetMaxRows) throw EXMLDocError("A row lies beyond the sheet's last row");
    return static_cast<int>(row);
}

int PlacedColumnNumber(const std::string& R, int Previous)
{
    TSheetCellRef ref;
    int64_t column = int64_t{Previous} + 1;
    if (ParseCellRef(R, ref) && ref.Column > 0) {
        if (ref.Row > kSheetMaxRows)
            throw EXMLDocError("The cell " + R + " lies beyond the sheet's last row");
        column = ref.Column;
    }
    if (column > kSheetMaxColumns) throw EXMLDocError("A cell lies beyond the sheet's last column");
    return static_cast<int>(column);
}

void TSheetExtent::Take(int Across, int Down)
{
    const bool first = Empty();
    Left = first ? Across : std::min(Left, Across);
    Top = first ? Down : std::min(Top, Down);
    Right = std::max(Right, Across);
    Bottom = std::max(Bottom, Down);
}

TSheetExtent DimensionExtent(const std::string& Ref)
{
    const size_t colon = Ref.find(':');
    TSheetCellRef first, last;
    if (!ParseCellRef(Ref.substr(0, colon), first) ||
        !ParseCellRef(colon == std::string::npos ? Ref : Ref.substr(colon + 1), last))
        return {};
    const auto holds = [](const TSheetCellRef& Cell) {
        return Cell.Column > 0 && Cell.Row > 0 && Cell.Column <= kSheetMaxColumns &&
               Cell.Row <= kSheetMaxRows;
    };
    if (!holds(first) || !holds(last)) return {};
    TSheetExtent extent;
    extent.Take(first.Column, first.Row);
    extent.Take(last.Column, last.Row);
    return extent;
}
