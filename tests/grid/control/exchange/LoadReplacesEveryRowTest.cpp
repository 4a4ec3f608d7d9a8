#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../MixedGridShapes.h"
#include "../../RowSpaceChecks.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// The file's table: 6 columns by 5 rows, one fixed row and column, texts of their own.
constexpr int FileCols = 6;
constexpr int FileRows = 5;

std::string FileText(int Col, int Row) { return "new " + ShapedCellText(Col, Row); }

struct TLoader {
    const char* Name;
    std::function<void(TExtStringGrid&, const std::string&)> Save, Load;
};

const std::vector<TLoader>& Loaders()
{
    using G = TExtStringGrid;
    using F = const std::string&;
    static const std::vector<TLoader> loaders = {
        {"CSV", [](G& g, F f) { g.SaveToCSV(f, true); }, [](G& g, F f) { g.LoadFromCSV(f, 0); }},
        {"grid text", [](G& g, F f) { g.SaveToFile(f, true); }, [](G& g, F f) { g.LoadFromFile(f); }},
        {"cell stream", [](G& g, F f) { g.SaveToBinFile(f); }, [](G& g, F f) { g.LoadFromBinFile(f); }},
        {"XML", [](G& g, F f) { g.SaveToXML(f, "rows", "row", nullptr, true); },
         [](G& g, F f) { g.LoadFromXML(f, false, false); }},
        {"workbook", [](G& g, F f) { g.SaveToXLS(f, true); }, [](G& g, F f) { g.LoadFromXLS(f); }},
    };
    return loaders;
}

class LoadReplacesEveryRowTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    // The file's table written by a grid of its own, as Loader saves it; the file's path.
    std::string FileOfTable(const TLoader& Loader)
    {
        const std::string file = dir.File(std::string("table.") + Loader.Name);
        TExtStringGrid source(&form);
        source.SetColCount(FileCols);
        source.SetRowCount(FileRows);
        for (int c = 0; c < FileCols; ++c)
            for (int r = 0; r < FileRows; ++r) source.SetCells(c, r, FileText(c, r));
        Loader.Save(source, file);
        return file;
    }
    TempDir dir;
};

// Whatever rows were out of view (filtered, hidden by the user, under a contracted node) go
// with the contents the load replaces, also after Clear, which empties the shown rows only:
// once every line is shown again, the grid holds the file's table and nothing else. A
// hidden column the file does not carry keeps its caption, but no old text in the loaded
// rows; it stays hidden.
TEST_P(LoadReplacesEveryRowTest, ShowingEveryLineShowsTheFilesTableAndNothingElse)
{
    for (const TLoader& loader : Loaders())
        for (const bool clearedFirst : {false, true}) {
            SCOPED_TRACE(std::string(loader.Name) + (clearedFirst ? ", Clear first" : ""));
            const std::string file = FileOfTable(loader);
            auto* g = new TExtStringGrid(&form);
            g->SetParent(&form);
            FillInShape(*g, GetParam());
            const TStoredCells before = StoredCellsOf(*g);
            if (clearedFirst) g->Clear();

            loader.Load(*g, file);
            ExpectRowsConsistent(*g, "loaded");
            g->SetFilterActive(false);
            g->UnHideRowsAll();
            g->ExpandAll();
            ExpectRowsConsistent(*g, "every line shown");

            EXPECT_EQ(g->RowCount(), FileRows);
            ASSERT_EQ(g->TotalRowCount(), FileRows);
            TStoredCells expected(FileRows);
            for (int r = 0; r < FileRows; ++r)
                for (int c = 0; c < g->TotalColCount(); ++c) {
                    std::string text;
                    if (!g->IsHiddenColumn(c))
                        text = FileText(g->DisplColIndex(c), r);
                    else if (r < g->FixedRows() && !clearedFirst)
                        text = before[static_cast<size_t>(r)][static_cast<size_t>(c)];
                    expected[static_cast<size_t>(r)].push_back(text);
                }
            ExpectStoredCellsAre(*g, expected, "every line shown");
            // What the grid saves now is the file's table, as a peer reads it.
            if (loader.Name == std::string("CSV") && !clearedFirst) {
                const std::string saved = dir.File("saved.csv");
                g->SaveToCSV(saved, true);
                std::string table;
                for (int r = 0; r < FileRows; ++r)
                    for (int c = 0; c < FileCols; ++c) table += FileText(c, r) + (c + 1 < FileCols ? "|" : "\n");
                EXPECT_EQ(RunPython("import csv, sys\n"
                                    "for row in csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8-sig\")):\n"
                                    "    print(\"|\".join(row))\n",
                                    saved),
                          table);
            }
            delete g;
        }
}

// A line shorter than the row it lands on replaces the whole row: nothing of the old
// contents stays after the line's end, to be saved as the new file's. The file is a
// colleague's, written by Python's csv with rows of their own lengths.
TEST_P(LoadReplacesEveryRowTest, AShorterLineLeavesNothingOfTheOldRow)
{
    const std::string file = dir.File("ragged.csv");
    RunPython("import csv, sys\n"
              "with open(sys.argv[1], \"w\", newline=\"\") as f:\n"
              "    csv.writer(f).writerows([[\"a\"], [\"b\", \"c\", \"d\"], [\"\", \"x\", \"\"], [\"y\", \"z\"]])\n",
              file);
    FillInShape(*grid, GetParam());
    grid->LoadFromCSV(file, 0);
    grid->SetFilterActive(false);
    grid->UnHideRowsAll();
    grid->ExpandAll();

    const std::string saved = dir.File("saved.csv");
    grid->SaveToCSV(saved, true);
    // Each record of the normal rows as the peer reads it back, its empty fields after the
    // last filled one dropped. The fixed row keeps the captions its line does not carry.
    EXPECT_EQ(RunPython("import csv, sys\n"
                        "for row in list(csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8-sig\")))[1:]:\n"
                        "    while row and not row[-1]: row.pop()\n"
                        "    print(\"|\".join(row))\n",
                        saved),
              "b|c|d\n|x\ny|z\n");
}

// The rows a load cut leave no cell behind: rows the program adds after it come empty.
TEST_P(LoadReplacesEveryRowTest, RowsAddedAfterTheLoadComeEmpty)
{
    for (const TLoader& loader : Loaders()) {
        SCOPED_TRACE(loader.Name);
        const std::string file = FileOfTable(loader);
        auto* g = new TExtStringGrid(&form);
        g->SetParent(&form);
        FillInShape(*g, GetParam());

        loader.Load(*g, file);
        g->SetRowCount(ShapedGridRows);
        ASSERT_EQ(g->TotalRowCount(), ShapedGridRows);
        for (int r = FileRows; r < ShapedGridRows; ++r)
            for (int c = 0; c < g->TotalColCount(); ++c)
                EXPECT_EQ(g->AllGridCells(c, r), "") << "cell " << c << "," << r;
        delete g;
    }
}

// A file saved with its fixed rows holds the footers among its lines: the rows out of view
// leave, the old footer stands where a loaded normal row comes, and the file's lines replace
// it with the rest. A hidden column keeps no old text in a loaded normal row, whichever row it
// was before, and its caption in the fixed rows, the footer's where the footer is now.
TEST_F(LoadReplacesEveryRowTest, AHiddenColumnKeepsItsFooterCaptionInTheFooterAlone)
{
    const TLoader& csv = Loaders().front();
    const std::string file = FileOfTable(csv);
    FillInShape(*grid, TGridShape::FixedFooter);
    grid->HideColumn(1);
    // The footer, real row 11, stands at display row 3.
    grid->HideRows(2, 9);

    csv.Load(*grid, file);
    grid->UnHideColumnsAll();

    ASSERT_EQ(grid->TotalRowCount(), FileRows);
    EXPECT_EQ(grid->Cells(1, 0), ShapedCellText(1, 0)) << "the fixed row's caption";
    for (int r = 1; r < FileRows - 1; ++r) EXPECT_EQ(grid->Cells(1, r), "") << "row " << r;
    EXPECT_EQ(grid->Cells(1, FileRows - 1), ShapedCellText(1, 11)) << "the footer's caption";
}

// A node whose row the user hid goes with the rows out of view: the loaded grid has no node,
// and a sort sorts every row.
TEST_F(LoadReplacesEveryRowTest, ANodeOutOfViewGoesAndASortSortsEveryLoadedRow)
{
    const TLoader& csv = Loaders().front();
    const std::string file = FileOfTable(csv);
    FillInShape(*grid, TGridShape::ContractedNode);
    grid->HideRow(2);

    csv.Load(*grid, file);

    EXPECT_FALSE(grid->HasNodes());
    ExpectASortSortsEveryRow(*grid);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadReplacesEveryRowTest,
                         testing::Values(TGridShape::Plain, TGridShape::HiddenColumnLeft, TGridShape::HiddenRowsAbove,
                                         TGridShape::FilterActive, TGridShape::ContractedNode),
                         GridShapeParamName);

} // namespace
