/*
 * Checks ShiftedFormula, which moves the unfixed parts of a formula's cell references by given
 * rows and columns, against formulas and what each becomes.
 */
#include <gtest/gtest.h>

#include "grid/exchange/office/SharedFormulas.h"

namespace {

TEST(SharedFormulasTest, AFormulaMovesItsRelativeReferencesOnly)
{
    // Quoted text, sheet names, table columns, function names such as LOG10 and numbers such as
    // 1E5 stay; a reference shifted off the sheet becomes #REF!, and a range with an end off
    // becomes one #REF!.
    const struct {
        const char* Formula;
        int Rows, Columns;
        const char* Moved;
    } cases[] = {
        {"A2*10", 1, 0, "A3*10"},
        {"$A$2+A$2+$A2+A2", 2, 1, "$A$2+B$2+$A4+B4"},
        {"SUM(A2:B3)/COUNT(b2:b3)", 1, 1, "SUM(B3:C4)/COUNT(C3:C4)"},
        {"LOG10(A2)+ATAN2(A2,1E5)+1.5E3", 1, 0, "LOG10(A3)+ATAN2(A3,1E5)+1.5E3"},
        {"Sheet2!A2+'My Sheet'!B2+'It''s A2'!C2", 1, 0, "Sheet2!A3+'My Sheet'!B3+'It''s A2'!C3"},
        {"\"A2\"&A2&\"say \"\"B2\"\"\"", 1, 0, "\"A2\"&A3&\"say \"\"B2\"\"\""},
        {"SUM(A:B)+SUM(2:3)+SUM($A:$A)", 1, 1, "SUM(B:C)+SUM(3:4)+SUM($A:$A)"},
        {"Table1[Col A2]+A2", 1, 0, "Table1[Col A2]+A3"},
        {"TRUE+ABCD1+A2", 1, 0, "TRUE+ABCD1+A3"},
        {"A1+B2", -1, 0, "#REF!+B1"},
        {"XFD1+A1048576", 1, 1, "#REF!+#REF!"},
        {"SUM(A1:A2)", -1, 0, "SUM(#REF!)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftedFormula(c.Formula, c.Rows, c.Columns), c.Moved) << c.Formula;
}

} // namespace
