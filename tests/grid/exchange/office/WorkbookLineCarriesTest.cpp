#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../GridShapes.h"
#include "OfficePeers.h"
#include "SheetReadCopy.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// A colleague's list with what each row carries beside its values: a note on the 2, a link on
// the 1, a merged pair and a validation on the row of 1, a conditional format on the 20, the
// row of 2 hidden, column C widened, and a filter over the list's first two columns.
const char* const kCarryingSheet = R"py(import sys, openpyxl
from openpyxl.comments import Comment
from openpyxl.formatting.rule import CellIsRule
from openpyxl.styles import PatternFill
from openpyxl.worksheet.datavalidation import DataValidation
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["n", "w", "c", "d"])
for r in range(2, 6):
    ws.cell(r, 1, 6 - r); ws.cell(r, 2, (6 - r) * 10)
ws["A4"].comment = Comment("note on two", "me")
ws["A5"].hyperlink = "https://example.com/one"
ws["C5"] = "one merged"; ws.merge_cells("C5:D5")
ws.conditional_formatting.add("B4", CellIsRule(operator="greaterThan", formula=["0"], fill=PatternFill("solid", fgColor="FF0000")))
dv = DataValidation(type="whole", operator="between", formula1="0", formula2="100"); ws.add_data_validation(dv); dv.add("B5")
ws.row_dimensions[4].hidden = True
ws.column_dimensions["C"].width = 30
ws.auto_filter.ref = "A1:B5"
wb.save(sys.argv[1])
)py";

// Where openpyxl finds each thing the rows carry, and where the drawing that shows the notes
// puts their boxes (by Python's XML reader): each note's cell, and how far below it its box
// ends.
const char* const kCarried = R"py(import sys, zipfile, openpyxl
from xml.etree import ElementTree
from openpyxl.utils import get_column_letter
ws = openpyxl.load_workbook(sys.argv[1])["S"]
print("note", [c.coordinate for row in ws.iter_rows() for c in row if c.comment])
print("link", [c.coordinate for row in ws.iter_rows() for c in row if c.hyperlink])
print("merged", [str(m) for m in ws.merged_cells.ranges])
print("format", [str(f.sqref) for f in ws.conditional_formatting])
print("valid", [str(v.sqref) for v in ws.data_validations.dataValidation])
print("hidden", [r for r, d in ws.row_dimensions.items() if d.hidden])
print("wide", [get_column_letter(d.min) + ":" + get_column_letter(d.max) for d in ws.column_dimensions.values() if d.customWidth])
print("filter", ws.auto_filter.ref)
package = zipfile.ZipFile(sys.argv[1]); shapes = []; ends = []
for name in package.namelist():
    if name.endswith(".vml"):
        for data in ElementTree.fromstring(package.read(name)).iter():
            if data.tag.endswith("}ClientData") and data.get("ObjectType") == "Note":
                at = {e.tag.split("}")[1]: e.text.strip() for e in data if e.text}
                shapes.append(get_column_letter(int(at["Column"]) + 1) + str(int(at["Row"]) + 1))
                if "Anchor" in at: ends.append(int(at["Anchor"].split(",")[6]) - int(at["Row"]))
print("shape", shapes, ends)
)py";

class WorkbookLineCarriesTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        AllowRowKeys();
    }
    // The sheet as openpyxl made it, and as LibreOffice saved it again (which anchors each
    // note's box in the drawing).
    std::vector<std::string> CarryingSheets()
    {
        const std::string made = dir.File("made/carrying.xlsx");
        WriteTestFile(made, "");
        EXPECT_EQ(RunPython(kCarryingSheet, made), "");
        std::vector<std::string> files{made};
        if (SofficeAvailable()) {
            ConvertedBySoffice({made}, "xlsx", dir.File("resaved"));
            files.push_back(dir.File("resaved/carrying.xlsx"));
        }
        return files;
    }
    std::string ReadCopy(const std::string& Original) { return ReadSheetCopy(*grid, dir, Original); }
    TempDir dir;
};

// The line "shape [...] [ends]" of what kCarried printed, the notes' cells replaced by Cells:
// a box keeps its size, ending as far below its note as it did; without notes, no box.
std::string WithShapes(const std::string& Printed, const std::string& Cells)
{
    const size_t line = Printed.find("shape [");
    if (Cells.empty()) return Printed.substr(0, line) + "shape [] []\n";
    const size_t ends = Printed.find("] [", line);
    return Printed.substr(0, line) + "shape [" + Cells + Printed.substr(ends);
}

// The user deletes, inserts, sorts or removes lines and saves into the sheet read: each note,
// link, merge, conditional format, validation, hidden flag, column width and filter stays with the
// cells it belonged to, and what belonged only to a line removed is gone.
TEST_F(WorkbookLineCarriesTest, WhatALineCarriesGoesWithItsCells)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const struct {
        const char* Name;
        std::function<void(TExtStringGrid&)> Act;
        const char* Carried;
        const char* Shapes;
    } cases[] = {
        {"the row of 3 deleted",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "3");
             SendKey(VK_DELETE);
         },
         "note ['A3']\nlink ['A4']\nmerged ['C4:D4']\nformat ['B3']\nvalid ['B4']\nhidden [3]\nwide ['C:C']\nfilter A1:B4\n",
         "'A3'"},
        {"the row of 2 deleted, with its note and format",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "2");
             SendKey(VK_DELETE);
         },
         "note []\nlink ['A4']\nmerged ['C4:D4']\nformat []\nvalid ['B4']\nhidden []\nwide ['C:C']\nfilter A1:B4\n", ""},
        {"a row inserted before the row of 3",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "3");
             SendKey(VK_INSERT);
         },
         "note ['A5']\nlink ['A6']\nmerged ['C6:D6']\nformat ['B5']\nvalid ['B6']\nhidden [5]\nwide ['C:C']\nfilter A1:B6\n",
         "'A5'"},
        {"sorted up by a click on the header",
         [](TExtStringGrid& Grid) {
             Grid.SortSettings()->SetShow(true);
             for (int click = 0; click < 2 && Grid.Cells(0, 1) != "1"; ++click)
                 UserClick(Grid, Grid.CellRect(0, 0));
             ASSERT_EQ(Grid.Cells(0, 1), "1");
         },
         "note ['A3']\nlink ['A2']\nmerged ['C2:D2']\nformat ['B3']\nvalid ['B2']\nhidden [3]\nwide ['C:C']\nfilter A1:B5\n",
         "'A3'"},
        {"column B removed", [](TExtStringGrid& Grid) { Grid.RemoveCols(1, 1); },
         "note ['A4']\nlink ['A5']\nmerged ['B5:C5']\nformat []\nvalid []\nhidden [4]\nwide ['B:B']\nfilter A1:A5\n", "'A4'"},
    };
    for (const std::string& original : CarryingSheets()) {
        const std::string before = RunPython(kCarried, original);
        ASSERT_EQ(before.substr(0, before.find("shape")),
                  "note ['A4']\nlink ['A5']\nmerged ['C5:D5']\nformat ['B4']\nvalid ['B5']\nhidden [4]\nwide ['C:C']\nfilter A1:B5\n");
        for (const auto& c : cases) {
            SCOPED_TRACE(original + ": " + c.Name);
            const std::string file = ReadCopy(original);
            c.Act(*grid);
            grid->SaveToXLSSheet(file, "S");
            EXPECT_EQ(RunPython(kCarried, file), WithShapes(c.Carried + before.substr(before.find("shape")), c.Shapes));
        }
    }
}

// What a sheet's lines carry, by Python's zip reader: the comments part and the drawing, whole,
// and the sheet's row tags, its columns, merges, conditional formats, validations, links and
// its filter's range.
const char* const kCarriedAsWritten = R"py(import sys, zipfile, re
package = zipfile.ZipFile(sys.argv[1])
for name in sorted(package.namelist()):
    text = package.read(name).decode()
    if "comment" in name or name.endswith(".vml"): print(name, text)
    if name.startswith("xl/worksheets/sheet"):
        print(name, re.findall("<row [^>]*>", text))
        print(name, re.findall("<(cols|mergeCells|conditionalFormatting|dataValidations|hyperlinks)[ >](.*?)</\\1>", text))
        print(name, re.findall("<autoFilter ref=\"([^\"]*)\"", text))
)py";

// A save that changes a value and moves no line leaves what the lines carry as it was
// written, byte for byte.
TEST_F(WorkbookLineCarriesTest, ASaveThatMovesNoLineLeavesWhatTheyCarryAsWritten)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    for (const std::string& original : CarryingSheets()) {
        SCOPED_TRACE(original);
        const std::string file = ReadCopy(original);
        grid->SetOptions(grid->Options() + goEditing);
        StandOn(*grid, "30");
        SendText("31");
        SendKey(VK_RETURN);
        ASSERT_EQ(grid->Cells(1, 2), "31");
        grid->SaveToXLSSheet(file, "S");
        EXPECT_EQ(RunPython(kCarriedAsWritten, file), RunPython(kCarriedAsWritten, original));
    }
}

} // namespace
