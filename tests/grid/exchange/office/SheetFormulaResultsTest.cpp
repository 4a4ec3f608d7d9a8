#include <gtest/gtest.h>

#include "grid/exchange/office/SheetFormulaResults.h"
#include "grid/exchange/office/SheetLineMoves.h"

namespace {
const char* const kStart = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const char* const kEnd = "</sheetData></worksheet>";

std::string FormulaCell(const std::string& Ref, const std::string& Formula, const std::string& Result)
{
    return "<row><c r=\"" + Ref + "\"><f>" + Formula + "</f><v>" + Result + "</v></c></row>";
}
} // namespace

// A sheet's name is found in its part's text however the pieces cut it, bare or quoted (its
// quotes escaped or not), in any case; another sheet's name that only ends alike is found
// too, which costs a result, never keeps a stale one.
TEST(SheetFormulaResults, TheSheetsNameIsFoundAcrossPieces)
{
    const struct {
        const char* Sheet;
        std::string Part;
        bool Found;
    } cases[] = {
        {"Data", "<f>SUM(Data!A1:A3)</f>", true},
        {"Data", "<f>SUM(data!A1:A3)</f>", true},
        {"Data", "<f>SUM(Other!A1:A3)+Data</f>", false},
        {"My Data", "<f>&apos;My Data&apos;!A1</f>", true},
        {"My Data", "<f>'my data'!A1</f>", true},
        {"R&D", "<f>'R&amp;D'!A1</f>", true},
        {"It's", "<f>'It''s'!B2</f>", true},
        {"Data", "<f>1+1</f>", false},
        {"Data", "<f>OldData!A1</f>", true},
    };
    for (const auto& c : cases) {
        for (size_t piece = 1; piece <= c.Part.size(); ++piece) {
            TSheetNameInFormulas names(c.Sheet);
            for (size_t at = 0; at < c.Part.size(); at += piece)
                names.Take(std::string_view(c.Part).substr(at, piece));
            EXPECT_EQ(names.Found(), c.Found) << c.Part << " in pieces of " << piece;
        }
    }
}

// Only the results of the formulas that read the sheet written are taken out, those of the
// cells that share such a formula too; a part that keeps every result is left as stored.
TEST(SheetFormulaResults, OnlyTheResultsOfFormulasReadingTheSheetGo)
{
    const TSheetNameInFormulas written("Data");
    const std::string part = std::string(kStart) + FormulaCell("A1", "1+1", "2") +
                             FormulaCell("A2", "SUM(Data!B1:B3)", "6") +
                             "<row><c r=\"A3\"><f t=\"shared\" ref=\"A3:A4\" si=\"0\">Data!B1*2</f><v>4</v></c></row>"
                             "<row><c r=\"A4\"><f t=\"shared\" si=\"0\"/><v>8</v></c></row>" +
                             FormulaCell("A5", "A1*3", "6") + kEnd;
    const std::optional<std::string> out = SheetPartReadingWritten(part, "test", written, TSheetLineMoves());
    ASSERT_TRUE(out);
    EXPECT_NE(out->find("<c r=\"A1\"><f>1+1</f><v>2</v></c>"), std::string::npos) << *out;
    EXPECT_NE(out->find("<c r=\"A2\"><f>SUM(Data!B1:B3)</f></c>"), std::string::npos) << *out;
    EXPECT_EQ(out->find("<v>4</v>"), std::string::npos) << *out;
    EXPECT_EQ(out->find("<v>8</v>"), std::string::npos) << *out;
    EXPECT_NE(out->find("<c r=\"A5\"><f>A1*3</f><v>6</v></c>"), std::string::npos) << *out;

    const std::string unread = std::string(kStart) + FormulaCell("A1", "Other!A1", "2") + kEnd;
    EXPECT_FALSE(SheetPartReadingWritten(unread, "test", written, TSheetLineMoves()));
}
