#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../GridShapes.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/rtl/Files.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// A text file saved while the rows stand grouped holds the table UnGroup gives back: the
// grouped column where it comes back, with each row's text, and no group's header or summary
// row. So it
// is the very file the grid writes after UnGroup, and other programs read one record per row
// of the table.
class SavedWhileGroupedTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    static constexpr int kGrouped = 3;

    static constexpr int kSubGrouped = 4;

    // The shape, its rows in groups of three on the grouped column, already in their groups'
    // order, so that Group moves no row, and in runs of two on the column after it.
    void Prepare()
    {
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        FillInShape(*grid, GetParam());
        for (int r = ShapedHeaderRows; r < grid->TotalRowCount(); ++r) {
            grid->SetCells(kGrouped, r, "g" + std::to_string(r / 3));
            grid->SetCells(kSubGrouped, r, "s" + std::to_string(r / 2));
        }
        grid->SortSettings()->AutoSortForGrouping = false;
    }
    // Grouped, and with SubGrouped subgrouped on the column after the grouped one, which
    // stands one real column lower while the grouped column is out.
    void GroupRows(bool SubGrouped)
    {
        grid->Group(kGrouped);
        if (SubGrouped) grid->SubGroup(kSubGrouped - 1);
    }

    struct TWriter {
        const char* Name;
        std::function<void(TExtStringGrid&, const std::string&)> Save;
    };
    static std::vector<TWriter> Writers()
    {
        return {
            {"SaveToCSV", [](TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f, false); }},
            {"SaveToCSV, Unicode", [](TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f, true); }},
            {"AppendToCSV", [](TExtStringGrid& g, const std::string& f) { g.AppendToCSV(f, false); }},
            {"SaveToFile", [](TExtStringGrid& g, const std::string& f) { g.SaveToFile(f, false); }},
            {"SaveToFixed",
             [](TExtStringGrid& g, const std::string& f) {
                 TIntList positions(0, 0);
                 g.SaveToFixed(f, positions);
             }},
            {"SaveToXML", [](TExtStringGrid& g, const std::string& f) { g.SaveToXML(f, "list", "record", nullptr, true); }},
            {"SaveToXLSSheet, read by openpyxl",
             [](TExtStringGrid& g, const std::string& f) {
                 const std::string book = f + ".xlsx";
                 g.SaveToXLSSheet(book, "S");
                 WriteTestFile(f, RunPython("import sys, openpyxl\n"
                                            "for r in openpyxl.load_workbook(sys.argv[1])[\"S\"].iter_rows(values_only=True):\n"
                                            "    print(\"|\".join(\"\" if v is None else str(v) for v in r))\n",
                                            book));
             }},
        };
    }

    TempDir dir;
};

TEST_P(SavedWhileGroupedTest, TheFileIsTheOneTheUngroupedGridWrites)
{
    const bool openpyxl = PythonModuleAvailable("openpyxl");
    int written = 0;
    for (const auto& [summary, subGrouped] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}})
        for (const TWriter& writer : Writers()) {
            if (!openpyxl && std::string(writer.Name).find("openpyxl") != std::string::npos) continue;
            SCOPED_TRACE(std::string(writer.Name) + (summary ? ", summary rows" : "") + (subGrouped ? ", subgrouped" : ""));
            Prepare();
            grid->Grouping()->Summary = summary;
            const std::string n = std::to_string(++written);
            const std::string grouped = dir.File(n + "grouped"), after = dir.File(n + "after");
            // An append adds to a file that is there.
            WriteTestFile(grouped, "");
            WriteTestFile(after, "");
            GroupRows(subGrouped);
            ASSERT_EQ(grid->GroupColumn, kGrouped);
            writer.Save(*grid, grouped);
            grid->UnGroup();
            writer.Save(*grid, after);
            EXPECT_EQ(ReadFileBytes(grouped), ReadFileBytes(after));
        }
}

// Python's csv reads the file saved while grouped, fixed cells saved, as the grid's rows in
// view before Group, each with every shown column, the grouped one holding its group's value.
TEST_P(SavedWhileGroupedTest, PythonsCsvReadsOneRecordPerRowOfTheTable)
{
    if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "no Python";
    // Group takes the nodes away, which brings the rows under them into view.
    if (GetParam() == TGridShape::ContractedNode) GTEST_SKIP() << "Group shows the contracted rows";
    Prepare();
    std::string expected;
    grid->SaveFixedCells = true;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            expected += grid->Cells(grid->RealColIndex(c), r) + (c + 1 < grid->ColCount() ? "|" : "\n");
    grid->Group(kGrouped);
    const std::string file = dir.File("grouped.csv");
    grid->SaveToCSV(file, false);
    EXPECT_EQ(RunPython("import csv, sys\n"
                        "for row in csv.reader(open(sys.argv[1], newline=\"\")): print(\"|\".join(row))\n",
                        file),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SavedWhileGroupedTest, testing::ValuesIn(AllGridShapes),
                         [](const testing::TestParamInfo<TGridShape>& Info) { return GridShapeName(Info.param); });

} // namespace
