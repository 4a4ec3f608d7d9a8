#include "grid/exchange/office/FormulaReferences.h"

#include <cctype>

#include "platform/rtl/SysUtils.h"

namespace {
// A byte beyond ASCII is part of a letter: the spreadsheet programs write a sheet's name of
// letters such as "Données" or "Итог" without quotes.
bool IsFormulaNameCharacter(char C)
{
    const auto byte = static_cast<unsigned char>(C);
    return byte >= 0x80 || std::isalnum(byte) || C == '_' || C == '.' || C == '$' || C == '\\';
}

size_t PastName(const std::string& Formula, size_t Pos)
{
    while (Pos < Formula.size() && IsFormulaNameCharacter(Formula[Pos]))
        ++Pos;
    return Pos;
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

std::string Unquoted(const std::string& Quoted)
{
    std::string name;
    for (size_t i = 1; i + 1 < Quoted.size(); ++i) {
        name += Quoted[i];
        if (Quoted[i] == '\'' && Quoted[i + 1] == '\'') ++i;
    }
    return name;
}

char At(const std::string& Formula, size_t Pos) { return Pos < Formula.size() ? Formula[Pos] : '\0'; }

// A cell, column or row reference within the sheet's bounds: "B2", "$B$2", "B", "$2".
bool ReadEnd(const std::string& Token, TFormulaReference::TEnd& End)
{
    if (!ParseCellRef(Token, End.Ref) || End.Ref.Column > kSheetMaxColumns || End.Ref.Row > kSheetMaxRows)
        return false;
    End.FixedColumn = End.Ref.Column > 0 && Token[0] == '$';
    const size_t digits = Token.find_first_of("0123456789");
    End.FixedRow = End.Ref.Row > 0 && digits > 0 && Token[digits - 1] == '$';
    return true;
}

bool WholeLines(const TFormulaReference::TEnd& End) { return End.Ref.Column == 0 || End.Ref.Row == 0; }
bool SameKind(const TFormulaReference::TEnd& A, const TFormulaReference::TEnd& B)
{
    return (A.Ref.Column == 0) == (B.Ref.Column == 0) && (A.Ref.Row == 0) == (B.Ref.Row == 0);
}

// A name of the workbook starts with a letter, "_" or a backslash; a number or "$" starts none.
bool StartsName(const std::string& Token)
{
    const unsigned char first = static_cast<unsigned char>(Token[0]);
    return std::isalpha(first) || first == '_' || first == '\\';
}

// Walks a formula once, copying it, and hands each reference to the rewrite and each name of
// the workbook to Named, where one is given. A sheet's name holds for the reference or name
// right after its "!" only.
class TReferenceWalk {
public:
    TReferenceWalk(const std::string& Formula, const std::function<std::string(const TFormulaReference&)>& Rewrite,
                   const std::function<void(const TFormulaName&)>& Named = {})
        : FFormula(Formula), FRewrite(Rewrite), FNamed(Named)
    {
        FOut.reserve(Formula.size());
    }
    std::string Done();

private:
    void Copy(size_t End, bool Qualifies);
    // A sheet's or workbook's name starts here, unless one started before it.
    void StartQualifier()
    {
        if (!FSheet && !FBook) FQualifierAt = FOut.size();
    }
    void Quoted();
    void Bracketed();
    void Name();
    // A word that is no reference nor a function's or table's name, which ends at End.
    void NameUsed(const std::string& Token, size_t End);
    void Rewritten(TFormulaReference Reference, size_t End);

    const std::string& FFormula;
    const std::function<std::string(const TFormulaReference&)>& FRewrite;
    const std::function<void(const TFormulaName&)>& FNamed;
    std::string FOut;
    size_t FPos = 0;
    std::optional<std::string> FSheet;
    bool FElsewhere = false;
    bool FBook = false; // a workbook's "[1]" came just before
    size_t FQualifierAt = 0; // in FOut, where the sheet's or workbook's name starts
};

std::string TReferenceWalk::Done()
{
    while (FPos < FFormula.size()) {
        const char c = FFormula[FPos];
        if (c == '"' || c == '\'')
            Quoted();
        else if (c == '[')
            Bracketed();
        else if (IsFormulaNameCharacter(c))
            Name();
        else
            Copy(FPos + 1, false);
    }
    return std::move(FOut);
}

// Copies up to End; the sheet's name read holds on past it only where Qualifies.
void TReferenceWalk::Copy(size_t End, bool Qualifies)
{
    FOut.append(FFormula, FPos, End - FPos);
    FPos = End;
    if (Qualifies) return;
    FSheet.reset();
    FElsewhere = FBook = false;
}

void TReferenceWalk::Quoted()
{
    const size_t end = PastQuoted(FFormula, FPos);
    if (FFormula[FPos] == '\'' && At(FFormula, end) == '!') {
        StartQualifier();
        const std::string name = Unquoted(FFormula.substr(FPos, end - FPos));
        FElsewhere = FBook || name.find_first_of(":[") != std::string::npos;
        FSheet = name;
        Copy(end + 1, true);
        return;
    }
    Copy(end, false);
}

// Another workbook's number before a sheet's name or its own name ("[1]!Total"), or a
// table's column after the table's name.
void TReferenceWalk::Bracketed()
{
    const size_t close = FFormula.find(']', FPos);
    const size_t end = close == std::string::npos ? FFormula.size() : close + 1;
    const bool bookName = At(FFormula, end) == '!';
    StartQualifier();
    Copy(bookName ? end + 1 : end, true);
    FBook = true;
    FElsewhere = FElsewhere || bookName;
}

void TReferenceWalk::Name()
{
    const size_t end = PastName(FFormula, FPos);
    const std::string token = FFormula.substr(FPos, end - FPos);
    const char next = At(FFormula, end);
    if (next == '!') {
        StartQualifier();
        FElsewhere = FBook;
        FSheet = token;
        Copy(end + 1, true);
        return;
    }
    // Several sheets: "Jan:Mar!A1".
    const size_t secondEnd = next == ':' ? PastName(FFormula, end + 1) : end;
    if (next == ':' && At(FFormula, secondEnd) == '!' && secondEnd > end + 1) {
        StartQualifier();
        FElsewhere = true;
        FSheet = FFormula.substr(FPos, secondEnd - FPos);
        Copy(secondEnd + 1, true);
        return;
    }
    // A function's name is followed by its "(", a table's by its "[": a table's name is a name
    // the formula uses, which reads the cells of its table. Whole columns or rows ("B:C",
    // "2:4") come only as ranges, since a lone number is a number.
    TFormulaReference reference{{}, std::nullopt, token, FSheet, FElsewhere};
    if (next == '(') {
        Copy(end, false);
        return;
    }
    if (next == '[') {
        NameUsed(token, end);
        return;
    }
    if (!ReadEnd(token, reference.First)) {
        NameUsed(token, end);
        return;
    }
    TFormulaReference::TEnd last;
    if (next == ':' && ReadEnd(FFormula.substr(end + 1, secondEnd - end - 1), last) &&
        SameKind(reference.First, last)) {
        reference.Last = last;
        reference.Written = FFormula.substr(FPos, secondEnd - FPos);
        Rewritten(std::move(reference), secondEnd);
        return;
    }
    // A word of column letters alone ("Tax") is a name.
    if (WholeLines(reference.First)) {
        NameUsed(token, end);
        return;
    }
    Rewritten(std::move(reference), end);
}

void TReferenceWalk::NameUsed(const std::string& Token, size_t End)
{
    if (FNamed && StartsName(Token)) FNamed({Token, FSheet, FElsewhere});
    Copy(End, false);
}

void TReferenceWalk::Rewritten(TFormulaReference Reference, size_t End)
{
    const std::string text = FRewrite(Reference);
    // A reference to cells that are gone is written as the spreadsheet programs read it
    // anywhere: alone, without its sheet's name.
    if (text.empty() && (FSheet || FBook)) FOut.resize(FQualifierAt);
    FOut += text.empty() ? "#REF!" : text;
    FPos = End;
    Copy(End, false);
}
} // namespace

std::string TFormulaReference::TEnd::Text() const
{
    std::string text;
    if (Ref.Column > 0) {
        if (FixedColumn) text += '$';
        text += ColumnLetters(Ref.Column);
    }
    if (Ref.Row > 0) {
        if (FixedRow) text += '$';
        text += std::to_string(Ref.Row);
    }
    return text;
}

bool TFormulaReference::Reads(const std::string& SheetName, bool InThatSheet) const
{
    if (!Sheet) return InThatSheet;
    return !Elsewhere && AnsiUpperCase(*Sheet) == AnsiUpperCase(SheetName);
}

std::string RewrittenReferences(const std::string& Formula,
                                const std::function<std::string(const TFormulaReference&)>& Rewrite)
{
    return TReferenceWalk(Formula, Rewrite).Done();
}

void VisitFormula(const std::string& Formula, const std::function<void(const TFormulaReference&)>& Reference,
                  const std::function<void(const TFormulaName&)>& Name)
{
    const std::function<std::string(const TFormulaReference&)> visit = [&](const TFormulaReference& Found) {
        Reference(Found);
        return Found.Written;
    };
    TReferenceWalk(Formula, visit, Name).Done();
}
