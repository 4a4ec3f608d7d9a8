#pragma once
#include <functional>
#include <optional>
#include <string>

#include "grid/exchange/office/SheetAddress.h"

// A reference a formula makes to cells, as a workbook stores it: a cell ("B2", "$B$2"), a
// range of cells ("A1:B3"), or whole columns or rows ("B:C", "2:4"), bare or after the name of
// the sheet it reads ("Data!A1", "'My Data'!A1").
struct TFormulaReference {
    struct TEnd {
        TSheetCellRef Ref; // Column 0: whole rows; Row 0: whole columns
        bool FixedColumn = false, FixedRow = false;
        // As a formula writes it, "$" and all.
        std::string Text() const;
    };
    TEnd First;
    std::optional<TEnd> Last; // of a range
    std::string Written;      // as the formula writes it, after its sheet's name
    // The sheet named before "!", unquoted; none for a bare reference.
    std::optional<std::string> Sheet;
    // Named through another workbook ("[1]Data!A1") or across sheets ("Jan:Mar!A1"): no one
    // sheet of this workbook.
    bool Elsewhere = false;

    // Whether the reference names the sheet SheetName, in any case, as the spreadsheet
    // programs match sheet names; a bare one reads the sheet of its formula.
    bool Reads(const std::string& SheetName, bool InThatSheet) const;
};

// A name of the workbook that a formula uses ("Total", "Data!Total"): a word that is no
// reference, as the formula grammar tells names from functions, which their "(" follows, and
// from tables, which their "[" follows.
struct TFormulaName {
    std::string Name;
    // The sheet named before "!", unquoted, whose own name it is; none for a bare name.
    std::optional<std::string> Sheet;
    // Another workbook's ("[1]!Total", "[1]Data!Total"): no name of this workbook.
    bool Elsewhere = false;
};

// The formula with each reference replaced by what Rewrite gives for it, after its sheet's
// name as written ("" writes "#REF!" in the place of both); texts, function and sheet names, and a table's columns
// ("Table1[Col A2]") are kept as they stand.
std::string RewrittenReferences(const std::string& Formula,
                                const std::function<std::string(const TFormulaReference&)>& Rewrite);
// Each reference the formula makes and each name it uses, in the order they stand, by the
// walk that rewrites references.
void VisitFormula(const std::string& Formula, const std::function<void(const TFormulaReference&)>& Reference,
                  const std::function<void(const TFormulaName&)>& Name);
