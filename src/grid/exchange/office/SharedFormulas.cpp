#include "grid/exchange/office/SharedFormulas.h"

#include <cctype>

#include "grid/exchange/office/SheetAddress.h"

namespace {
bool IsFormulaNameCharacter(char C)
{
    return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '.' || C == '$' || C == '\\';
}

// Past the text or quoted sheet name that starts at Pos; a doubled quote stands for itself.
size_t PastQuoted(const std::string& Formula, size_t Pos)
{
    const char quote = Formula[Pos];
    for (size_t i = Pos + 1; i < Formula.size(); ++i) {
        if (Formula[i] != quote) continue;
        if (i + 1 < Formula.size() && Formula[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return Formula.size();
}

struct TFormulaRef {
    TSheetCellRef Ref;
    bool FixedColumn = false, FixedRow = false;
};

// A cell, column or row reference within the sheet's bounds: "B2", "$B$2", "B", "$2".
bool ReadFormulaRef(const std::string& Token, TFormulaRef& Ref)
{
    if (!ParseCellRef(Token, Ref.Ref) || Ref.Ref.Column > kSheetMaxColumns || Ref.Ref.Row > kSheetMaxRows)
        return false;
    Ref.FixedColumn = Ref.Ref.Column > 0 && Token[0] == '$';
    const size_t digits = Token.find_first_of("0123456789");
    Ref.FixedRow = Ref.Ref.Row > 0 && digits > 0 && Token[digits - 1] == '$';
    return true;
}

// The reference moved, or "" when it leaves the sheet.
std::string MovedRef(const TFormulaRef& Ref, int Rows, int Columns)
{
    const int column = Ref.Ref.Column == 0 || Ref.FixedColumn ? Ref.Ref.Column : Ref.Ref.Column + Columns;
    const int row = Ref.Ref.Row == 0 || Ref.FixedRow ? Ref.Ref.Row : Ref.Ref.Row + Rows;
    if ((Ref.Ref.Column > 0 && (column < 1 || column > kSheetMaxColumns)) ||
        (Ref.Ref.Row > 0 && (row < 1 || row > kSheetMaxRows)))
        return "";
    std::string text;
    if (Ref.Ref.Column > 0) text += (Ref.FixedColumn ? "$" : "") + ColumnLetters(column);
    if (Ref.Ref.Row > 0) text += (Ref.FixedRow ? "$" : "") + std::to_string(row);
    return text;
}

bool WholeLines(const TFormulaRef& Ref) { return Ref.Ref.Column == 0 || Ref.Ref.Row == 0; }
bool SameKind(const TFormulaRef& A, const TFormulaRef& B)
{
    return (A.Ref.Column == 0) == (B.Ref.Column == 0) && (A.Ref.Row == 0) == (B.Ref.Row == 0);
}
} // namespace

std::string ShiftedFormula(const std::string& Formula, int Rows, int Columns)
{
    std::string out;
    for (size_t i = 0; i < Formula.size();) {
        const char c = Formula[i];
        if (c == '"' || c == '\'') {
            const size_t end = PastQuoted(Formula, i);
            out.append(Formula, i, end - i);
            i = end;
            continue;
        }
        if (c == '[') {
            const size_t close = Formula.find(']', i);
            const size_t end = close == std::string::npos ? Formula.size() : close + 1;
            out.append(Formula, i, end - i);
            i = end;
            continue;
        }
        if (!IsFormulaNameCharacter(c)) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < Formula.size() && IsFormulaNameCharacter(Formula[end]))
            ++end;
        const std::string token = Formula.substr(i, end - i);
        const char next = end < Formula.size() ? Formula[end] : '\0';
        TFormulaRef ref;
        // A function's name is followed by its "(", a sheet's by "!"; whole columns or rows
        // ("B:C", "2:4") come only as ranges, since a lone number is a number.
        const bool isRef = next != '(' && next != '!' && ReadFormulaRef(token, ref);
        if (isRef && next == ':') {
            size_t secondEnd = end + 1;
            while (secondEnd < Formula.size() && IsFormulaNameCharacter(Formula[secondEnd]))
                ++secondEnd;
            TFormulaRef second;
            if (ReadFormulaRef(Formula.substr(end + 1, secondEnd - end - 1), second) &&
                SameKind(ref, second)) {
                const std::string first = MovedRef(ref, Rows, Columns),
                                  last = MovedRef(second, Rows, Columns);
                out += first.empty() || last.empty() ? "#REF!" : first + ":" + last;
                i = secondEnd;
                continue;
            }
        }
        if (isRef && !WholeLines(ref)) {
            const std::string moved = MovedRef(ref, Rows, Columns);
            out += moved.empty() ? "#REF!" : moved;
            i = end;
            continue;
        }
        out += token;
        i = end;
    }
    return out;
}

void TSharedFormulaHandoff::NoteRemoved(const std::string& SharedIndex, const std::string& Formula, int Row,
                                        int Column)
{
    FFormulas[SharedIndex] = {Formula, Row, Column};
}

std::string TSharedFormulaHandoff::WrittenOut(const std::string& SharedIndex, int Row, int Column) const
{
    const auto formula = FFormulas.find(SharedIndex);
    if (formula == FFormulas.end()) return "";
    const TFormula& shared = formula->second;
    return ShiftedFormula(shared.Text, Row - shared.Row, Column - shared.Column);
}
