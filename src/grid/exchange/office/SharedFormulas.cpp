/*
 * Moves the relative parts of formula references by a row and column offset. It also keeps shared
 * formulas whose storing cell goes away, so that the cells naming them can have them written out
 * in full. RewrittenReferences passes each reference to a callback that moves both of its ends.
 * TSharedFormulaHandoff holds a formula's text and origin from Note until WrittenOut asks for it
 * at another cell.
 */
#include "grid/exchange/office/SharedFormulas.h"

#include <optional>

#include "grid/exchange/office/FormulaReferences.h"
#include "grid/exchange/office/SheetAddress.h"

namespace {
// The end moved, or none when it leaves the sheet.
std::optional<TFormulaReference::TEnd> MovedEnd(TFormulaReference::TEnd End, int Rows, int Columns)
{
    TSheetCellRef& ref = End.Ref;
    // A part that is 0 (whole rows or columns) or marked fixed stays. B3 moved by 2 rows and -1
    // column becomes A5, but moved by -2 columns it leaves the sheet.
    if (ref.Column > 0 && !End.FixedColumn) {
        ref.Column += Columns;
        if (ref.Column < 1 || ref.Column > kSheetMaxColumns) return std::nullopt;
    }
    if (ref.Row > 0 && !End.FixedRow) {
        ref.Row += Rows;
        if (ref.Row < 1 || ref.Row > kSheetMaxRows) return std::nullopt;
    }
    return End;
}
} // namespace

std::string ShiftedFormula(const std::string& Formula, int Rows, int Columns)
{
    return RewrittenReferences(Formula, [&](const TFormulaReference& Reference) -> std::string {
        const std::optional<TFormulaReference::TEnd> first = MovedEnd(Reference.First, Rows, Columns);
        if (!first) return "";
        if (!Reference.Last) return first->Text();
        const std::optional<TFormulaReference::TEnd> last = MovedEnd(*Reference.Last, Rows, Columns);
        return last ? first->Text() + ":" + last->Text() : "";
    });
}

void TSharedFormulaHandoff::Note(const std::string& SharedIndex, const std::string& Formula, int Row,
                                        int Column)
{
    // A later Note with the same index replaces the earlier one.
    FFormulas[SharedIndex] = {Formula, Row, Column};
}

std::string TSharedFormulaHandoff::WrittenOut(const std::string& SharedIndex, int Row, int Column) const
{
    const auto formula = FFormulas.find(SharedIndex);
    if (formula == FFormulas.end()) return "";
    const TFormula& shared = formula->second;
    // The offset is measured from the noted cell: a formula noted at row 2 and asked for at row 5
    // moves down 3 rows.
    return ShiftedFormula(shared.Text, Row - shared.Row, Column - shared.Column);
}
