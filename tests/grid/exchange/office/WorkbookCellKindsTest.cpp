#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "../../GridShapes.h"
#include "../../GridOnForm.h"
#include "../../Locale.h"
#include "OfficePeers.h"
#include "SheetReadCopy.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"
#include "support/BoundedChild.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// A colleague's workbook, as openpyxl writes it (its formulas without stored results): dates,
// times, a currency amount, a percentage, numbers of 16 and more digits, two formulas, and a
// second sheet whose formulas sum the first and add 1 and 1.
const char* const kColleaguesWorkbook = R"py(import sys, datetime, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "Data"
ws.append(["Name", "Date", "Amount", "Share", "Time", "Big", "Qty", "Total"])
ws.append(["alpha", datetime.date(2024, 3, 15), 1234.5, 0.25, datetime.time(6, 30), 1234567890123456, 3, "=C2+C3"])
ws.append(["beta", datetime.datetime(2024, 3, 16, 12, 0), 99.99, 0.5, datetime.time(18, 45, 30), 98765432109876543, 4,
           "=SUM(G2:G3)"])
for row in (2, 3):
    ws.cell(row, 3).number_format = "\"$\"#,##0.00"
    ws.cell(row, 4).number_format = "0%"
    ws.cell(row, 5).number_format = "hh:mm:ss"
sums = wb.create_sheet("Sums")
sums["A1"] = "=SUM(Data!G2:G3)"; sums["A2"] = "=1+1"; sums["B1"] = "kept"
wb.save(sys.argv[1])
)py";

// Every cell of every sheet as openpyxl reads it: its kind, value (a formula's text) and
// number format, one a line.
const char* const kCellsOf = "import sys, openpyxl\n"
                             "for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
                             "    for row in ws.iter_rows():\n"
                             "        for c in row:\n"
                             "            if c.value is not None:\n"
                             "                print(ws.title, c.coordinate, c.data_type, repr(c.value), c.number_format)\n";

// The results the workbook stores for the formulas, as readers of stored results see them.
const char* const kStoredResults = "import sys, openpyxl\n"
                                   "wb = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                                   "print(wb[\"Data\"][\"H2\"].value, wb[\"Data\"][\"H3\"].value,"
                                   " wb[\"Sums\"][\"A1\"].value, wb[\"Sums\"][\"A2\"].value)\n";

// A cell the user types into, and how openpyxl reads it after the save: kind, value, format.
struct TTypedCell {
    std::string Typed;
    std::string Written;
};

class WorkbookCellKindsTest : public GridOnForm {
protected:
    // The user's text typed into the cell, ended by Enter.
    void TypeInto(int ACol, int ARow, const std::string& Text)
    {
        grid->SetOptions(grid->Options() + goEditing);
        grid->SetFocus();
        grid->FocusCell(ACol, ARow);
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode());
        for (size_t i = grid->Cells(ACol, ARow).size(); i > 0; --i)
            SendKey(VK_BACK);
        SendText(Text);
        SendKey(VK_RETURN);
        ASSERT_EQ(grid->Cells(ACol, ARow), Text);
    }
    // Reads the workbook's sheet into a grid whose fixed cells are none, so that A1 is the
    // grid's cell (0, 0).
    void Read(const std::string& File, const std::string& Sheet)
    {
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->LoadFromXLSSheet(File, Sheet);
    }
    void ExpectTypedCellsWritten(const std::string& Row, const std::vector<TTypedCell>& Cases);
    // A copy of the workbook's sheet "S", its first row the grid's fixed row, read, acted on
    // by the user, saved into the sheet read and calculated by LibreOffice: the calculated
    // file.
    // The list sorted up by its first column, "1" first, by clicks on the column's header.
    void SortUpByHeader()
    {
        grid->SortSettings()->SetShow(true);
        for (int click = 0; click < 2 && grid->Cells(0, 1) != "1"; ++click)
            UserClick(*grid, grid->CellRect(0, 0));
        ASSERT_EQ(grid->Cells(0, 1), "1");
    }
    std::string SavedAndCalculated(const std::string& Original, const std::function<void()>& Act)
    {
        const std::string file = ReadSheetCopy(*grid, dir, Original);
        Act();
        grid->SaveToXLSSheet(file, "S");
        ConvertedBySoffice({file}, "xlsx", dir.File("calculated"));
        return dir.File("calculated/" + std::filesystem::path(file).filename().string());
    }
    // The colleague's workbook as openpyxl made it and as LibreOffice saved it again, with
    // the texts its large numbers read as: every digit the file holds, and LibreOffice keeps
    // fifteen of them.
    struct TColleaguesWorkbook {
        std::string File;
        std::string Big2, Big3;
    };
    std::vector<TColleaguesWorkbook> ColleaguesWorkbooks()
    {
        const std::string made = dir.File("made/colleague.xlsx");
        WriteTestFile(made, "");
        EXPECT_EQ(RunPython(kColleaguesWorkbook, made), "");
        std::vector<TColleaguesWorkbook> files{{made, "1234567890123456", "9.876543210987654E+16"}};
        if (SofficeAvailable()) {
            ConvertedBySoffice({made}, "xlsx", dir.File("resaved"));
            files.push_back({dir.File("resaved/colleague.xlsx"), "1.23456789012346E+15", "9.87654321098765E+16"});
        }
        return files;
    }
    TempDir dir;
};

// Lines as openpyxl printed them ("Sheet A1 kind value format"), the value of one cell replaced.
std::string WithValue(const std::string& Lines, const std::string& Place, const std::string& Value)
{
    std::istringstream in(Lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(Place + " ", 0) == 0) {
            const size_t value = line.find(' ', Place.size() + 1) + 1;
            line.replace(value, line.find(' ', value) - value, Value);
        }
        out += line + "\n";
    }
    return out;
}

// The user changes one quantity and saves into the sheet read: every other cell keeps its
// kind, value, number format and formula, a formula openpyxl stored without a result too;
// the quantity typed is a number; the other sheet keeps the stored result of a formula that
// does not read the sheet written, and LibreOffice sums the new quantity on both sheets.
TEST_F(WorkbookCellKindsTest, EveryCellTheUserDidNotChangeGoesBackAsItWasRead)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    std::vector<std::string> saved;
    for (const auto& [file, big2, big3] : ColleaguesWorkbooks()) {
        SCOPED_TRACE(file);
        const std::string before = RunPython(kCellsOf, file);
        ASSERT_NE(before.find("Data H3 f '=SUM(G2:G3)'"), std::string::npos) << before;
        const std::string resultsBefore = RunPython(kStoredResults, file);
        Read(file, "Data");
        EXPECT_EQ(grid->Cells(5, 1), big2);
        EXPECT_EQ(grid->Cells(5, 2), big3);
        TypeInto(6, 1, "5");
        grid->SaveToXLSSheet(file, "Data");

        EXPECT_EQ(RunPython(kCellsOf, file), WithValue(before, "Data G2", "5"));
        // The formulas over the sheet written lose their stale results; 1+1 keeps its own.
        const std::string keptSum = resultsBefore.substr(resultsBefore.rfind(' ') + 1);
        EXPECT_EQ(RunPython(kStoredResults, file), "None None None " + keptSum);
        // The grid reads back what it read, but for the results of the formulas, which wait
        // for a spreadsheet program to calculate them.
        TExtStringGrid read(&form);
        read.SetFixedCols(0);
        read.SetFixedRows(0);
        read.LoadFromXLSSheet(file, "Data");
        std::vector<std::vector<std::string>> expected = CellsOf(*grid);
        expected[1][7] = expected[2][7] = "";
        EXPECT_EQ(CellsOf(read), expected);
        saved.push_back(file);
    }
    if (!SofficeAvailable()) return;
    const std::string shown = dir.File("shown");
    for (size_t i = 0; i < saved.size(); ++i) {
        const std::string copy = dir.File("tocalc/c" + std::to_string(i) + ".xlsx");
        WriteTestFile(copy, ReadTestFile(saved[i]));
        saved[i] = copy;
    }
    ConvertedBySoffice(saved, "xlsx", shown);
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(saved[i]);
        EXPECT_EQ(RunPython(kStoredResults, shown + "/c" + std::to_string(i) + ".xlsx"), "1334.49 9 9 2\n");
    }
}

// Each case typed into the first row of sheet "S" of a workbook openpyxl made with the cells
// Row (its cells made from column c) gives, saved into the sheet, and read back by openpyxl.
void WorkbookCellKindsTest::ExpectTypedCellsWritten(const std::string& Row, const std::vector<TTypedCell>& Cases)
{
    const std::string file = dir.File("typed.xlsx");
    const std::string make = "import sys, datetime, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active; ws.title = \"S\"\n"
                             "for c in range(1, " + std::to_string(Cases.size() + 1) + "):\n    " + Row +
                             "\nwb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    Read(file, "S");
    for (size_t c = 0; c < Cases.size(); ++c)
        TypeInto(static_cast<int>(c), 0, Cases[c].Typed);
    grid->SaveToXLSSheet(file, "S");
    const std::string script = "import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1])[\"S\"]\n"
                               "for c in range(1, " + std::to_string(Cases.size() + 1) + "):\n"
                               "    x = ws.cell(1, c); print(x.data_type, repr(x.value), x.number_format)\n";
    std::istringstream lines(RunPython(script, file));
    for (const TTypedCell& c : Cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.Written) << c.Typed;
    }
}

// A number the user changes is written in the kind its text reads as: a number as a number,
// in the cell's own format, a text that would not read back into the grid as typed as a text;
// a cleared cell is gone.
TEST_F(WorkbookCellKindsTest, AChangedCellIsWrittenInTheKindItsTextReadsAs)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExpectTypedCellsWritten("ws.cell(1, c, 100 + c).number_format = \"0.000\"",
                            {{"42", "n 42 0.000"},
                             {"-3.25", "n -3.25 0.000"},
                             {"007", "s '007' 0.000"},
                             {"1.50", "s '1.50' 0.000"},
                             {"1e3", "s '1e3' 0.000"},
                             {" 5", "s ' 5' 0.000"},
                             {"12345678901234567", "s '12345678901234567' 0.000"},
                             {"word", "s 'word' 0.000"},
                             {"", "n None General"}});
}

// A date or time the user types into a cell styled for dates, as the grid shows dates or as
// ISO 8601 writes a day, is written as its day, in the cell's own format; a text that is no
// date stays a text, in a cell styled for numbers an ISO date too, and a cell the user leaves
// as read keeps its day.
TEST_F(WorkbookCellKindsTest, ADateTypedIntoADateCellIsWrittenAsADate)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExpectTypedCellsWritten("ws.cell(1, c, datetime.date(2024, 3, c)).number_format = "
                            "\"0.00\" if c == 10 else \"yyyy-mm-dd hh:mm\"",
                            {{"16/03/2024", "d datetime.datetime(2024, 3, 16, 0, 0) yyyy-mm-dd hh:mm"},
                             {"16/03/2024 07:45:30", "d datetime.datetime(2024, 3, 16, 7, 45, 30) yyyy-mm-dd hh:mm"},
                             {"07:45:30", "d datetime.time(7, 45, 30) yyyy-mm-dd hh:mm"},
                             {"16.03.2024", "s '16.03.2024' yyyy-mm-dd hh:mm"},
                             {"2026-12-15", "d datetime.datetime(2026, 12, 15, 0, 0) yyyy-mm-dd hh:mm"},
                             {"2026-12-15 08:30", "d datetime.datetime(2026, 12, 15, 8, 30) yyyy-mm-dd hh:mm"},
                             {"2026-12-15T08:30:00", "d datetime.datetime(2026, 12, 15, 8, 30) yyyy-mm-dd hh:mm"},
                             {"2026-13-45", "s '2026-13-45' yyyy-mm-dd hh:mm"},
                             {"09/03/2024", "d datetime.datetime(2024, 3, 9, 0, 0) yyyy-mm-dd hh:mm"},
                             {"2026-12-15", "s '2026-12-15' 0.00"}});
}

// A percentage the user types into a cell styled for percentages, by their own format or by
// the spreadsheet program's, is written as its hundredth, in the cell's own format, as a
// spreadsheet program takes it typed there; a text that only looks like one stays a text, so
// does a percentage in a cell styled for numbers, and a cell the user leaves as read keeps
// its value.
TEST_F(WorkbookCellKindsTest, APercentageTypedIntoAPercentCellIsWrittenAsItsHundredth)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExpectTypedCellsWritten("ws.cell(1, c, c / 100).number_format = {6: \"0.000\", 7: \"0%\"}.get(c, \"0.0%\")",
                            {{"12.5%", "n 0.125 0.0%"},
                             {"-3%", "n -0.03 0.0%"},
                             {"0.03", "n 0.03 0.0%"},
                             {"12.5 %x", "s '12.5 %x' 0.0%"},
                             {"12.5 %", "s '12.5 %' 0.0%"},
                             {"12.5%", "s '12.5%' 0.000"},
                             {"50%", "n 0.5 0%"}});
}

// A colleague's amounts: in cells formatted "#,##0.00" and "#,##0.0%" an amount typed with its
// thousands grouped, as the cells show amounts, is saved as its number, so that the sheet's
// sums count it, as in the spreadsheet programs; the shown text with a digit changed too.
TEST_F(WorkbookCellKindsTest, AnAmountTypedWithItsThousandsGroupedIsSavedAsANumber)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("amounts.xlsx");
    const std::string make = R"py(import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
for c in (1, 2): ws.cell(1, c, 1250.5).number_format = "#,##0.00"
ws.cell(1, 3, 0.125).number_format = "#,##0.0%"
wb.save(sys.argv[1])
)py";
    ASSERT_EQ(RunPython(make, file), "");
    Read(file, "S");
    std::string shown = grid->Cells(0, 0);
    ASSERT_NE(shown.find('2'), std::string::npos) << shown;
    shown[shown.find('2')] = '3';
    TypeInto(0, 0, shown);
    TypeInto(1, 0, "2,480.75");
    TypeInto(2, 0, "1,250.5%");
    grid->SaveToXLSSheet(file, "S");
    const std::string read = "import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1])[\"S\"]\n"
                             "print([(c.data_type, c.value) for c in ws[1]])\n";
    EXPECT_EQ(RunPython(read, file), "[('n', 1350.5), ('n', 2480.75), ('n', 12.505)]\n");
}

// In a cell whose format groups thousands, by its own code or by the spreadsheet program's
// "#,##0", a number or percentage typed with the grid's separators, its whole part grouped
// in threes, is written as its number; one grouped otherwise stays a text, and so does a
// grouped number in a cell whose format does not group.
TEST_F(WorkbookCellKindsTest, ANumberTypedWithItsThousandsGroupedIsWrittenWhereTheFormatGroupsThem)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::vector<TTypedCell> cases = {
        {"2{t}480{d}75", "n 2480.75 #,##0.00"},
        {"-1{t}250{t}000", "n -1250000 #,##0.00"},
        {"1{t}25", "s '1{t}25' #,##0.00"},
        {"12{t}3456", "s '12{t}3456' #,##0.00"},
        {"1{t}{t}000", "s '1{t}{t}000' #,##0.00"},
        {"12{t}345", "n 12345 #,##0"},
        {"2{t}480{d}75", "s '2{t}480{d}75' 0.00"},
        {"1{t}250{d}5%", "n 12.505 #,##0.0%"},
        {"1{t}250", "n 1250 #,##0.0%"},
        {"1{t}25%", "s '1{t}25%' #,##0.0%"},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        SCOPED_TRACE(locale.Name);
        LocaleScope scope(locale);
        std::vector<TTypedCell> typed;
        for (const TTypedCell& c : cases)
            typed.push_back({InLocale(c.Typed), InLocale(c.Written)});
        ExpectTypedCellsWritten("ws.cell(1, c, 1250.5).number_format = "
                                "\"#,##0.00\" if c <= 5 else {6: \"#,##0\", 7: \"0.00\"}.get(c, \"#,##0.0%\")",
                                typed);
    }
}

// A number the user types into a cell styled as text stays a text, as a spreadsheet program
// keeps it typed there; in a cell styled for numbers it is a number.
TEST_F(WorkbookCellKindsTest, ANumberTypedIntoATextCellStaysAText)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExpectTypedCellsWritten("ws.cell(1, c, \"x\").number_format = \"0\" if c == 4 else \"@\"",
                            {{"80331", "s '80331' @"},
                             {"00123", "s '00123' @"},
                             {"2026-12-15", "s '2026-12-15' @"},
                             {"80331", "n 80331 0"}});
}

// A truth value the user types into a cell that held one, in any case, is written as a truth
// value; another text stays a text.
TEST_F(WorkbookCellKindsTest, ATruthValueTypedIntoATruthCellIsWrittenAsOne)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    ExpectTypedCellsWritten("ws.cell(1, c, True)", {{"FALSE", "b False General"},
                                                    {"TRUE", "b True General"},
                                                    {"false", "b False General"},
                                                    {"no", "s 'no' General"}});
}

// A cell the user changes and sets back to the text the read gave it, with a save between,
// is written again: the sheet holds what the first save wrote, not what was read.
TEST_F(WorkbookCellKindsTest, ACellSetBackAfterASaveIsWrittenAgain)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("back.xlsx");
    const std::string make = "import sys, openpyxl\nwb = openpyxl.Workbook(); ws = wb.active; ws.title = \"S\"\n"
                             "ws[\"A1\"] = 3; ws[\"B1\"] = \"=A1*2\"\nwb.save(sys.argv[1])\n";
    ASSERT_EQ(RunPython(make, file), "");
    Read(file, "S");
    TypeInto(0, 0, "7");
    grid->SaveToXLSSheet(file, "S");
    TypeInto(0, 0, "3");
    grid->SaveToXLSSheet(file, "S");
    const std::string script = "import sys, openpyxl\nws = openpyxl.load_workbook(sys.argv[1])[\"S\"]\n"
                               "print(repr(ws[\"A1\"].value), repr(ws[\"B1\"].value))\n";
    EXPECT_EQ(RunPython(script, file), "3 '=A1*2'\n");
}

// A workbook whose other sheet unpacks to 270 MB takes the grid's cells into its small
// sheet: the large one is copied as it was stored, never unpacked whole, within a gibibyte.
TEST_F(WorkbookCellKindsTest, ALargeOtherSheetIsCopiedAsStored)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("large.xlsx");
    const std::string make = R"py(import sys, zipfile, openpyxl
wb = openpyxl.Workbook(); wb.active.title = "Small"
wb.create_sheet("Large")["A1"] = 1
wb.save(sys.argv[1])
src = zipfile.ZipFile(sys.argv[1]); parts = {n: src.read(n) for n in src.namelist()}; src.close()
rows = "".join("<row r=\"%d\"><c r=\"A%d\"><f>1+1</f><v>2</v></c></row>%s" % (r, r, " " * 220) for r in range(1, 1000001))
parts["xl/worksheets/sheet2.xml"] = ("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                     "<sheetData>" + rows + "</sheetData></worksheet>").encode()
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as out:
    for n, d in parts.items(): out.writestr(n, d)
)py";
    ASSERT_EQ(RunPython(make, file), "");
    const std::string crcOf = "import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                              "i = z.getinfo(\"xl/worksheets/sheet2.xml\"); print(i.CRC, i.file_size > 270000000)\n";
    const std::string before = RunPython(crcOf, file);
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            grid->SetColCount(1);
            grid->SetRowCount(1);
            grid->SetCells(0, 0, "grid");
            try {
                grid->SaveToXLSSheet(file, "Small");
            } catch (const Exception& e) {
                return std::string(e.what());
            }
            return std::string("saved");
        },
        size_t{1} << 30, kTenSecondsHere);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result, "saved");
    EXPECT_EQ(RunPython(crcOf, file), before);
    const std::string small = "import sys, zipfile\nprint(b\">grid<\" in zipfile.ZipFile(sys.argv[1]).read("
                              "\"xl/worksheets/sheet1.xml\"))\n";
    EXPECT_EQ(RunPython(small, file), "True\n");
}

// A sheet of kinds: texts, dates, numbers in a format of their own, and a formula of each row.
const char* const kKindsSheet = R"py(import sys, datetime, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["name", "day", "amount", "double"])
for r in range(2, 6):
    ws.append([chr(95 + r), datetime.date(2024, 3, r), 10 * r, "=C%d*2" % r])
    ws.cell(r, 2).number_format = "yyyy-mm-dd"
    ws.cell(r, 3).number_format = "0.00"
wb.save(sys.argv[1])
)py";

// The lines of kCellsOf moved as a line change moves the sheet's cells: To gives the new
// place of the cell at (column, row), none for a cell whose line went; in the sheet's order.
// A formula's cell references go where their cells go, as the spreadsheet programs move them.
std::string Moved(const std::string& Lines, const std::function<std::optional<TSheetCellRef>(TSheetCellRef)>& To)
{
    const auto movedRef = [&](const std::string& Text) {
        TSheetCellRef ref;
        EXPECT_TRUE(ParseCellRef(Text, ref)) << Text;
        const std::optional<TSheetCellRef> to = To(ref);
        return to ? CellRefText(to->Column, to->Row) : std::string("#REF!");
    };
    std::map<std::pair<int, int>, std::string> moved;
    std::istringstream in(Lines);
    for (std::string line; std::getline(in, line);) {
        const size_t place = line.find(' ') + 1, rest = line.find(' ', place);
        TSheetCellRef ref;
        EXPECT_TRUE(ParseCellRef(line.substr(place, rest - place), ref)) << line;
        std::string value = line.substr(rest);
        if (value.starts_with(" f '=")) {
            const std::regex cell("[A-Z]+[0-9]+");
            std::string formula;
            std::sregex_iterator at(value.begin(), value.end(), cell), end;
            size_t copied = 0;
            for (; at != end; ++at) {
                formula += value.substr(copied, static_cast<size_t>(at->position()) - copied) + movedRef(at->str());
                copied = static_cast<size_t>(at->position() + at->length());
            }
            value = formula + value.substr(copied);
        }
        if (const std::optional<TSheetCellRef> to = To(ref))
            moved[{to->Row, to->Column}] = line.substr(0, place) + CellRefText(to->Column, to->Row) + value;
    }
    std::string out;
    for (const auto& [at, line] : moved)
        out += line + "\n";
    return out;
}

// What the user does to the lines of kKindsSheet, read without fixed cells, and where it
// moves the sheet's cells.
struct TShiftCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Act;
    std::function<std::optional<TSheetCellRef>(TSheetCellRef)> To;
    // After the change, typed into C3 of the grid, or none.
    const char* Typed = nullptr;
};

// The user removes or inserts a line before others and saves into the sheet read: every cell
// the user did not change moves with its line and keeps its kind, value, format and formula,
// which goes on reading the cells it read; a moved cell the user changes keeps its format.
TEST_F(WorkbookCellKindsTest, AnUntouchedCellMovedWithItsLineKeepsItsKind)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    AllowRowKeys();
    const auto below = [](int Row, int By) {
        return [=](TSheetCellRef Ref) -> std::optional<TSheetCellRef> {
            if (Ref.Row == Row && By < 0) return std::nullopt;
            return TSheetCellRef{Ref.Column, Ref.Row >= Row ? Ref.Row + By : Ref.Row};
        };
    };
    const TShiftCase cases[] = {
        {"row 3 deleted",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "b");
             SendKey(VK_DELETE);
         },
         below(3, -1)},
        {"row 3 deleted, the amount moved into it changed",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "b");
             SendKey(VK_DELETE);
         },
         below(3, -1), "35"},
        {"row inserted before row 3",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "b");
             SendKey(VK_INSERT);
         },
         below(3, 1)},
        {"column B removed", [](TExtStringGrid& Grid) { Grid.RemoveCols(1, 1); },
         [](TSheetCellRef Ref) -> std::optional<TSheetCellRef> {
             if (Ref.Column == 2) return std::nullopt;
             return TSheetCellRef{Ref.Column > 2 ? Ref.Column - 1 : Ref.Column, Ref.Row};
         }},
    };
    for (const TShiftCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("shift.xlsx");
        ASSERT_EQ(RunPython(kKindsSheet, file), "");
        const std::string before = RunPython(kCellsOf, file);
        ASSERT_NE(before.find("S D5 f '=C5*2' General"), std::string::npos) << before;
        Read(file, "S");
        grid->SetFocus();
        c.Act(*grid);
        if (c.Typed) TypeInto(2, 2, c.Typed);
        grid->SaveToXLSSheet(file, "S");
        const std::string moved = Moved(before, c.To);
        EXPECT_EQ(RunPython(kCellsOf, file), c.Typed ? WithValue(moved, "S C3", c.Typed) : moved);
    }
}

// A colleague's list: each row's product reads its own row, another sheet sums the products
// and reads cells, and a name spans the products.
const char* const kProductsWorkbook = R"py(import sys, openpyxl
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["n", "times ten"])
for r in range(2, 6):
    ws.cell(r, 1, 6 - r); ws.cell(r, 2, "=A%d*10" % r)
t = wb.create_sheet("T")
t["A1"] = "=SUM(S!B2:B5)"; t["A2"] = "=S!A4*1"; t["B1"] = "=S!A2"; t["B2"] = "=S!A3"
wb.defined_names.append(DefinedName("Tens", attr_text="S!$B$2:$B$5"))
wb.save(sys.argv[1])
)py";

// The list with its formulas filled down, as Excel stores them: once, in the first cell.
const char* const kFilledDown = R"py(import sys, zipfile
source = zipfile.ZipFile(sys.argv[1]); out = zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_DEFLATED)
shared = "<f t=\"shared\" si=\"0\"/>"
for item in source.infolist():
    data = source.read(item.filename)
    if item.filename.startswith("xl/worksheets/"):
        text = data.decode().replace("<f>A2*10</f>", "<f t=\"shared\" ref=\"B2:B5\" si=\"0\">A2*10</f>")
        for r in range(3, 6): text = text.replace("<f>A%d*10</f>" % r, shared)
        text = text.replace("<f>S!A2</f>", "<f t=\"shared\" ref=\"B1:B2\" si=\"0\">S!A2</f>")
        data = text.replace("<f>S!A3</f>", shared).encode()
    out.writestr(item, data)
out.close()
)py";

// What the formulas read once LibreOffice calculated them (the writer leaves them without
// results), and the name's range: "n column | products | sum, cell, two cells | name".
const char* const kProductsRead = R"py(import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], data_only=True); s = wb["S"]; t = wb["T"]
rows = range(2, s.max_row + 1)
print([s.cell(r, 1).value for r in rows], [s.cell(r, 2).value for r in rows], t["A1"].value, t["A2"].value,
      t["B1"].value, t["B2"].value, openpyxl.load_workbook(sys.argv[1]).defined_names["Tens"].attr_text)
)py";

// The user deletes, sorts or inserts rows and saves into the sheet read: every formula goes on
// reading the cells it read, in its own sheet, in another and in a name, whether the workbook
// stores each formula (openpyxl, LibreOffice) or fills one down (Excel); but a sort, as the
// spreadsheet programs sort, moves the cells and leaves the references to them, and each row's
// formula reads its own row. LibreOffice calculates them.
TEST_F(WorkbookCellKindsTest, FormulasReadTheirCellsAfterTheUserMovesRows)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    AllowRowKeys();
    const struct {
        const char* Name;
        std::function<void(TExtStringGrid&)> Act;
        const char* Read;
    } cases[] = {
        {"the row of 3 deleted",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "3");
             SendKey(VK_DELETE);
         },
         "[4, 2, 1] [40, 20, 10] 70 2 4 #REF! S!$B$2:$B$4\n"},
        {"sorted up",
         [](TExtStringGrid& Grid) {
             Grid.SortByColumn(0);
             if (Grid.Cells(0, 1) != "1") Grid.SortByColumn(0);
         },
         "[1, 2, 3, 4] [10, 20, 30, 40] 100 3 1 2 S!$B$2:$B$5\n"},
        {"a row inserted before the row of 3",
         [](TExtStringGrid& Grid) {
             StandOn(Grid, "3");
             SendKey(VK_INSERT);
         },
         "[4, None, 3, 2, 1] [40, None, 30, 20, 10] 100 2 4 3 S!$B$2:$B$6\n"},
    };
    const std::string made = dir.File("made/products.xlsx");
    WriteTestFile(made, "");
    ASSERT_EQ(RunPython(kProductsWorkbook, made), "");
    ConvertedBySoffice({made}, "xlsx", dir.File("resaved"));
    const std::string filled = dir.File("filled.xlsx");
    ASSERT_EQ(RunPython(kFilledDown, made + "' '" + filled), "");
    for (const std::string& original : {made, dir.File("resaved/products.xlsx"), filled})
        for (const auto& c : cases) {
            SCOPED_TRACE(original + ": " + c.Name);
            EXPECT_EQ(RunPython(kProductsRead, SavedAndCalculated(original, [&] { c.Act(*grid); })), c.Read);
        }
}

// A list of amounts with its running total filled down beside it, each total summing from the
// first amount to its own row; and the same list filled down as Excel stores it.
const char* const kRunningTotal = R"py(import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active; ws.title = "S"
ws.append(["n", "total"])
for r, n in zip(range(2, 6), (3, 1, 4, 2)):
    ws.cell(r, 1, n); ws.cell(r, 2, "=SUM($A$2:A%d)" % r)
wb.save(sys.argv[1])
)py";
const char* const kRunningTotalFilledDown = R"py(import sys, zipfile
source = zipfile.ZipFile(sys.argv[1]); out = zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_DEFLATED)
for item in source.infolist():
    data = source.read(item.filename)
    if item.filename.startswith("xl/worksheets/"):
        text = data.decode().replace("<f>SUM($A$2:A2)</f>", "<f t=\"shared\" ref=\"B2:B5\" si=\"0\">SUM($A$2:A2)</f>")
        for r in range(3, 6): text = text.replace("<f>SUM($A$2:A%d)</f>" % r, "<f t=\"shared\" si=\"0\"/>")
        data = text.encode()
    out.writestr(item, data)
out.close()
)py";

// The amounts and their totals as calculated: "amounts | totals".
const char* const kListAndTotals = R"py(import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1], data_only=True)["S"]
rows = range(2, ws.max_row + 1)
print([ws.cell(r, 1).value for r in rows], [ws.cell(r, 2).value for r in rows])
)py";

// The user sorts the list by a click on its header, alone or with rows inserted or deleted
// before or after, and saves into the sheet read: as the spreadsheet programs sort, each
// total moves with its row and sums up to its new row, so that the totals still run down
// the list. LibreOffice calculates them.
TEST_F(WorkbookCellKindsTest, ARunningTotalStillRunsDownTheListAfterASort)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    AllowRowKeys();
    const auto sortUp = [this] { SortUpByHeader(); };
    const struct {
        const char* Name;
        std::function<void()> Act;
        const char* Read;
    } cases[] = {
        {"sorted", sortUp, "[1, 2, 3, 4] [1, 3, 6, 10]\n"},
        {"a row of 5 inserted before the row of 4, then sorted",
         [&] {
             StandOn(*grid, "4");
             SendKey(VK_INSERT);
             TypeInto(0, grid->Row(), "5");
             sortUp();
         },
         "[1, 2, 3, 4, 5] [1, 3, 6, 10, None]\n"},
        {"the row of 4 deleted, then sorted",
         [&] {
             StandOn(*grid, "4");
             SendKey(VK_DELETE);
             sortUp();
         },
         "[1, 2, 3] [1, 3, 6]\n"},
        {"sorted, then the row of 1 deleted",
         [&] {
             sortUp();
             StandOn(*grid, "1");
             SendKey(VK_DELETE);
         },
         "[2, 3, 4] [2, 5, 9]\n"},
    };
    const std::string made = dir.File("made/totals.xlsx"), filled = dir.File("filled.xlsx");
    WriteTestFile(made, "");
    ASSERT_EQ(RunPython(kRunningTotal, made), "");
    ASSERT_EQ(RunPython(kRunningTotalFilledDown, made + "' '" + filled), "");
    for (const std::string& original : {made, filled})
        for (const auto& c : cases) {
            SCOPED_TRACE(original + ": " + c.Name);
            EXPECT_EQ(RunPython(kListAndTotals, SavedAndCalculated(original, c.Act)), c.Read);
        }
}

// A copy of the list saved elsewhere first, as a user keeps one: into another workbook or a
// new sheet of the same one; then the save into the sheet read still finds the list's lines
// where they stand in it, so that its totals stay formulas and run down the list, and no
// line removed stays. On the list as LibreOffice saved it, with its totals' results.
TEST_F(WorkbookCellKindsTest, ACopySavedElsewhereFirstLeavesTheSheetReadItsFormulas)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    AllowRowKeys();
    const std::string copy = dir.File("copies/totals.xlsx");
    std::filesystem::create_directories(dir.File("copies"));
    const struct {
        const char* Name;
        std::function<void()> Act;
        const char* Read;
    } cases[] = {
        {"sorted, a copy saved as another workbook",
         [&] {
             SortUpByHeader();
             grid->SaveToXLSSheet(copy, "S");
         },
         "[1, 2, 3, 4] [1, 3, 6, 10]\n"},
        {"the row of 1 deleted, a copy saved as another workbook",
         [&] {
             StandOn(*grid, "1");
             SendKey(VK_DELETE);
             grid->SaveToXLSSheet(copy, "S");
         },
         "[3, 4, 2] [3, 7, 9]\n"},
        {"sorted, a copy saved into a new sheet of the workbook",
         [&] {
             SortUpByHeader();
             grid->SaveToXLSSheet(dir.File("saved/totals.xlsx"), "Copy");
         },
         "[1, 2, 3, 4] [1, 3, 6, 10]\n"},
    };
    const std::string made = dir.File("made/totals.xlsx");
    WriteTestFile(made, "");
    ASSERT_EQ(RunPython(kRunningTotal, made), "");
    ConvertedBySoffice({made}, "xlsx", dir.File("resaved"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunPython(kListAndTotals, SavedAndCalculated(dir.File("resaved/totals.xlsx"), c.Act)), c.Read);
    }
}

// A sheet's name is limited to 31 characters as the spreadsheet programs count them, not to
// 31 bytes.
TEST_F(WorkbookCellKindsTest, SheetNamesAreCountedInCharacters)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const struct {
        std::string Name;
        bool Taken;
    } cases[] = {
        // Eleven Japanese characters, three bytes each.
        {"\xE5\xA3\xB2\xE4\xB8\x8A\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\xE4\xBA\x8C\xE3\x80\x87\xE4\xBA\x8C"
         "\xE5\x9B\x9B\xE5\xB9\xB4\xE4\xB8\x89",
         true},
        {std::string(31, 'x'), true},
        {std::string(32, 'x'), false},
        {"\xC3\xA4" + std::string(30, 'x'), true},
    };
    grid->SetColCount(1);
    grid->SetRowCount(1);
    grid->SetCells(0, 0, "grid");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("names.xlsx");
        std::filesystem::remove(file);
        try {
            grid->SaveToXLSSheet(file, c.Name);
            EXPECT_TRUE(c.Taken);
        } catch (const EExtGridError& e) {
            EXPECT_FALSE(c.Taken) << e.what();
            continue;
        }
        const std::string script = "import sys, openpyxl\nprint(openpyxl.load_workbook(sys.argv[1]).sheetnames[-1])\n";
        EXPECT_EQ(RunPython(script, file), c.Name + "\n");
    }
}

} // namespace
