#include <gtest/gtest.h>

#include <string>

#include "../../GridOnForm.h"
#include "OfficePeers.h"
#include "grid/exchange/office/NamesReadingSheet.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// The sheets S, T and U, S read; names of the workbook and of T, and a table of S.
TNamesReadingSheet Names()
{
    return TNamesReadingSheet({{"Amounts", -1, "S!$A$1:$A$4"},
                               {"Twice", -1, "2*SUM(amounts)"},
                               {"Other", -1, "T!$B$1:$B$2"},
                               {"Local", 1, "'S'!$A$1"},
                               {"Local", -1, "T!$C$1"},
                               {"Tax", -1, "S!$B$1"},
                               {"Far", -1, "[1]S!$A$1"},
                               {"Bare", -1, "$A$1"},
                               {"Items", -1, "'S'!A1"}},
                              {"S", "T", "U"}, 0);
}

// A formula uses a name that reads the sheet, directly or through another name, as the
// formula grammar tells names from functions, texts, tables' columns and references; a sheet's
// own name stands before the workbook's of that name in its formulas and after its "!".
TEST(NamesReadingSheet, AFormulaUsingANameThatReadsTheSheetIsFound)
{
    const TNamesReadingSheet names = Names();
    const struct {
        const char* Formula;
        int Sheet;
        bool Used;
    } cases[] = {
        {"SUM(Amounts)", 1, true},
        {"SUM(AMOUNTS)+1", 2, true},
        {"Twice+1", 1, true},
        {"Twice", -1, true},
        {"SUM(Other)", 1, false},
        {"Local*2", 1, true},
        {"Local*2", 2, false},
        {"T!Local", 2, true},
        {"U!Local", 1, false},
        {"Tax*2", 1, true},
        {"_xlfn.SINGLE(Amounts)", 1, true},
        {"Amounts(1)+Far+Bare", 1, false},
        {"[1]!Amounts+[1]T!Local", 1, false},
        {"\"Amounts\"&Stock[Amounts]&A1", 1, false},
        {"SUM(Items[total])+SUM(items[[#This Row],[n]])", 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.UsedIn(c.Formula, c.Sheet), c.Used) << c.Formula << " in sheet " << c.Sheet;
}

// A workbook whose sheet T totals S through names: the workbook's, one that reads another
// name, and one of T's own; and a total of T's own cells through a name.
const char* const kNamedTotals = R"py(import sys, openpyxl
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
for n in (4, 3, 2, 1): ws.append([n])
t = wb.create_sheet("T")
t["A1"] = "=SUM(Amounts)"; t["A2"] = "=SUM(S!A1:A4)"; t["A3"] = "=Twice"; t["A4"] = "=First*1"; t["A5"] = "=SUM(Own)"
t["B1"] = 5; t["B2"] = 6
wb.defined_names.append(DefinedName("Amounts", attr_text="S!$A$1:$A$4"))
wb.defined_names.append(DefinedName("Twice", attr_text="2*SUM(Amounts)"))
wb.defined_names.append(DefinedName("First", localSheetId=1, attr_text="S!$A$1"))
wb.defined_names.append(DefinedName("Own", attr_text="T!$B$1:$B$2"))
wb.save(sys.argv[1])
)py";

const char* const kTotals = R"py(import sys, openpyxl
t = openpyxl.load_workbook(sys.argv[1], data_only=True)["T"]
print([t.cell(r, 1).value for r in range(1, 6)])
)py";

class NamedTotalsTest : public GridOnForm {
protected:
    // The workbook as LibreOffice calculates it, in a folder of its own.
    std::string Calculated(const std::string& File, const std::string& Folder)
    {
        ConvertedBySoffice({File}, "xlsx", dir.File(Folder));
        return dir.File(Folder + "/totals.xlsx");
    }
    // The workbook's sheet S read below FixedRows fixed rows, Text typed into the cell At and
    // the sheet saved into.
    void TypedIntoSheetAndSaved(const std::string& File, int FixedRows, TPoint At, const std::string& Text)
    {
        grid->SetFixedCols(0);
        grid->SetFixedRows(FixedRows);
        grid->LoadFromXLSSheet(File, "S");
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
        grid->FocusCell(At.X, At.Y);
        SendText(Text);
        SendKey(VK_RETURN);
        ASSERT_EQ(grid->Cells(At.X, At.Y), Text);
        grid->SaveToXLSSheet(File, "S");
    }
    TempDir dir;
};

// A list formatted as a table on S, its totals computed in it, and T's totals of the table's
// column, by the table's name and by the sheet's addresses.
const char* const kTableTotals = R"py(import sys, openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["n", "price", "total"])
for r, n, p in zip(range(2, 6), (3, 1, 4, 2), (10, 20, 30, 40)):
    ws.append([n, p, "=A%d*B%d" % (r, r)])
ws.add_table(Table(displayName="Items", ref="A1:C5"))
t = wb.create_sheet("T"); t["A1"] = "=SUM(Items[total])"; t["A2"] = "=SUM(S!C2:C5)"
wb.save(sys.argv[1])
)py";

// After the user changes a price of the table in a workbook a spreadsheet program saved with
// its results, and saves into S, the total by the table's name loses its stale result as the
// total by the sheet's addresses does, so that LibreOffice shows the new total.
TEST_F(NamedTotalsTest, ATotalOverATablesColumnLosesItsStaleResult)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    const std::string made = dir.File("made/totals.xlsx");
    WriteTestFile(made, "");
    ASSERT_EQ(RunPython(kTableTotals, made), "");
    const std::string file = Calculated(made, "calculated");
    const char* const tableTotals = "import sys, openpyxl\n"
                                    "t = openpyxl.load_workbook(sys.argv[1], data_only=True)[\"T\"]\n"
                                    "print([t[\"A1\"].value, t[\"A2\"].value])\n";
    ASSERT_EQ(RunPython(tableTotals, file), "[250, 250]\n");
    TypedIntoSheetAndSaved(file, 1, {1, 1}, "110");
    EXPECT_EQ(RunPython(tableTotals, file), "[None, None]\n");
    EXPECT_EQ(RunPython(tableTotals, Calculated(file, "recalculated")), "[550, 550]\n");
}

// After the user changes a value the names span and saves into S, a reader of stored results
// finds no result for the totals read through them, as for the total that names S, while the
// total of T's own cells keeps its own; LibreOffice shows the new totals.
TEST_F(NamedTotalsTest, TotalsReadThroughNamesLoseTheirStaleResults)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    const std::string made = dir.File("made/totals.xlsx");
    WriteTestFile(made, "");
    ASSERT_EQ(RunPython(kNamedTotals, made), "");
    const std::string file = Calculated(made, "calculated");
    ASSERT_EQ(RunPython(kTotals, file), "[10, 10, 20, 4, 11]\n");
    TypedIntoSheetAndSaved(file, 0, {0, 0}, "40");
    EXPECT_EQ(RunPython(kTotals, file), "[None, None, None, None, 11]\n");
    EXPECT_EQ(RunPython(kTotals, Calculated(file, "recalculated")), "[46, 46, 92, 40, 11]\n");
}

} // namespace
