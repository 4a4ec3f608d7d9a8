#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../GridOnForm.h"
#include "../../GridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// A list formatted as a table, as Excel users keep their lists: a header, four records whose
// second column each record calculates from its first, and a totals row below them.
const char* const kTableSheet = R"py(import sys, openpyxl
from openpyxl.worksheet.table import Table, TableColumn, TableFormula, AutoFilter
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["n", "w"])
for r in range(2, 6):
    ws.cell(r, 1, 6 - r); ws.cell(r, 2, "=Items[[#This Row],[n]]*10")
ws["B6"] = "=SUBTOTAL(109,Items[w])"
t = Table(displayName="Items", ref="A1:B6", totalsRowCount=1, autoFilter=AutoFilter(ref="A1:B5"))
t.tableColumns = [TableColumn(id=1, name="n"), TableColumn(id=2, name="w", totalsRowFunction="sum",
                  calculatedColumnFormula=TableFormula(attr_text="Items[[#This Row],[n]]*10"))]
ws.add_table(t)
wb.save(sys.argv[1])
)py";

// The table as openpyxl reads it: its range, its filter's, its calculated column's formula and
// the total's formula; then the checksum of the table's part.
const char* const kTableRead = R"py(import sys, zipfile, openpyxl
ws = openpyxl.load_workbook(sys.argv[1])["S"]; t = ws.tables["Items"]
print(t.ref, t.autoFilter.ref, t.tableColumns[1].calculatedColumnFormula.attr_text, ws.cell(ws.max_row, 2).value)
print(zipfile.ZipFile(sys.argv[1]).getinfo("xl/tables/table1.xml").CRC)
)py";

class SheetTablesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        AllowRowKeys();
    }
    TempDir dir;
};

std::string FirstLine(const std::string& Lines) { return Lines.substr(0, Lines.find('\n') + 1); }
std::string SecondLine(const std::string& Lines) { return Lines.substr(Lines.find('\n') + 1); }

// The user inserts or deletes records inside the table and saves into the sheet read: the
// table and its filter span the records, the totals row below them, and the table's formulas
// stay as they were. A save that moves no row keeps the table's part as it was stored.
TEST_F(SheetTablesTest, ATableSpansItsRecordsAfterRowsAreInsertedOrDeleted)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const struct {
        const char* Name;
        std::function<void()> Act;
        const char* Ranges;
        bool KeptAsStored;
    } cases[] = {
        {"a row inserted before the record of 3", [] { SendKey(VK_INSERT); }, "A1:B7 A1:B6", false},
        {"the record of 3 deleted", [] { SendKey(VK_DELETE); }, "A1:B5 A1:B4", false},
        {"nothing moved", [] {}, "A1:B6 A1:B5", true},
        // The table keeps its header, and the filter that spans no record its first row.
        {"every record deleted",
         [this] {
             StandOn(*grid, "4");
             for (int record = 0; record < 4; ++record)
                 SendKey(VK_DELETE);
         },
         "A1:B2 A1:B1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("table.xlsx");
        ASSERT_EQ(RunPython(kTableSheet, file), "");
        const std::string before = RunPython(kTableRead, file);
        grid->SetFixedCols(0);
        grid->SetFixedRows(1);
        grid->LoadFromXLSSheet(file, "S");
        grid->SetFocus();
        StandOn(*grid, "3");
        c.Act();
        grid->SaveToXLSSheet(file, "S");
        const std::string after = RunPython(kTableRead, file);
        EXPECT_EQ(FirstLine(after),
                  std::string(c.Ranges) + " Items[[#This Row],[n]]*10 =SUBTOTAL(109,Items[w])\n");
        if (c.KeptAsStored) {
            EXPECT_EQ(SecondLine(after), SecondLine(before));
        }
    }
}

} // namespace
