#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../GridShapes.h"
#include "../../MixedGridShapes.h"
#include "../../control/painting/DrawnMarkup.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Files.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Highlights and marks are drawn over the cells, never written into their texts: with them
// standing, every stored cell keeps its text, and what copies, pastes, saves, sorts and
// filters the cells sees the plain texts.

namespace {

// The text highlighted: it occurs in the cells of real column 5 and of real row 5.
const std::string kHighlighted = "5";

// A highlight or mark as the application sets it, the colour it is drawn in, and the real
// cells it stands over (Normal: the cell is neither fixed nor a footer).
struct THighlightCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Make;
    TColor Drawn;
    std::function<bool(int RealCol, int RealRow, bool Normal)> Covers;
};

// The display row of the shaped grid's real row 5, shown in every shape.
int RowOfFiveShown(const TExtStringGrid& Grid) { return DisplayCellShowing(Grid, "2,5").Y; }

const THighlightCase HighlightCases[] = {
    {"HilightInGrid", [](TExtStringGrid& g) { g.HilightInGrid(false, false, kHighlighted); },
     kDrawnHighlightColor, [](int, int, bool Normal) { return Normal; }},
    {"MarkInGrid", [](TExtStringGrid& g) { g.MarkInGrid(false, false, kHighlighted); }, kDrawnMarkColor,
     [](int, int, bool Normal) { return Normal; }},
    {"HilightInCol", [](TExtStringGrid& g) { g.HilightInCol(false, false, 5, kHighlighted); },
     kDrawnHighlightColor, [](int Col, int, bool Normal) { return Normal && Col == 5; }},
    {"MarkInRow", [](TExtStringGrid& g) { g.MarkInRow(true, false, RowOfFiveShown(g), kHighlighted); },
     kDrawnMarkColor, [](int, int Row, bool) { return Row == 5; }},
    {"HilightInRow", [](TExtStringGrid& g) { g.HilightInRow(false, false, RowOfFiveShown(g), kHighlighted); },
     kDrawnHighlightColor, [](int, int Row, bool Normal) { return Normal && Row == 5; }},
    {"HilightInCell", [](TExtStringGrid& g) { g.HilightInCell(false, 3, RowOfFiveShown(g), kHighlighted); },
     kDrawnHighlightColor, [](int Col, int Row, bool) { return Col == 3 && Row == 5; }},
};

class HighlightsOutOfTextsTest : public ShapedGridTest {
protected:
    void SetUp() override
    {
        ShapedGridTest::SetUp();
        grid->SetBounds(0, 0, 480, 400);
        highlightColor.emplace(*grid);
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowClipboardAlways = true;
        grid->SetFocus();
    }
    std::optional<TDrawnHighlightColor> highlightColor;

    // The display places the grid should draw a highlight in: the shown cells it stands over
    // whose texts hold the wanted text.
    std::set<std::pair<int, int>> PlacesToDraw(const THighlightCase& Case) const
    {
        std::set<std::pair<int, int>> places;
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c) {
                const int realCol = grid->RealColIndex(c);
                const bool normal =
                    r >= grid->FixedRows() && r <= grid->LastNormalRow() && c >= grid->FixedCols();
                if (Case.Covers(realCol, grid->RealRowIndex(r), normal) &&
                    grid->Cells(realCol, r).find(kHighlighted) != std::string::npos)
                    places.insert({c, r});
            }
        return places;
    }
    void RemoveAll()
    {
        grid->UnHilightInGrid(true);
        grid->UnMarkInGrid(true);
    }
    void SelectNormalCells()
    {
        grid->SetSelection(
            TGridRect{grid->FixedCols(), grid->FixedRows(), grid->ColCount() - 1, grid->LastNormalRow()});
    }
    std::string CopiedByKeys()
    {
        SelectNormalCells();
        Clipboard()->Clear();
        SendKey('C', {ssCtrl});
        return Clipboard()->AsText();
    }
};

TEST_P(HighlightsOutOfTextsTest, AHighlightIsDrawnWhereItStandsAndWritesNoText)
{
    const TStoredCells before = StoredCellsOf(*grid);
    for (const THighlightCase& c : HighlightCases) {
        SCOPED_TRACE(c.Name);
        c.Make(*grid);
        ExpectStoredCellsAre(*grid, before, "highlighted");
        EXPECT_EQ(CellsDrawnIn(*grid, c.Drawn), PlacesToDraw(c));
        RemoveAll();
        EXPECT_TRUE(CellsDrawnIn(*grid, c.Drawn).empty()) << "all taken away";
        ExpectStoredCellsAre(*grid, before, "taken away");
    }
}

// What Ctrl+C copies and every file the grid writes are the same with highlights and marks
// standing as without, and hold no tag.
TEST_P(HighlightsOutOfTextsTest, CopiesAndFilesCarryThePlainTexts)
{
    TempDir dir;
    TStringList fields;
    const struct {
        const char* name;
        std::function<void(TExtStringGrid&, const std::string&)> save;
    } writers[] = {
        {"csv", [](TExtStringGrid& g, const std::string& f) { g.SaveToCSV(f, false); }},
        {"grid text", [](TExtStringGrid& g, const std::string& f) { g.SaveToFile(f, false); }},
        {"xml", [&fields](TExtStringGrid& g,
                          const std::string& f) { g.SaveToXML(f, "list", "record", &fields, true); }},
        {"html", [](TExtStringGrid& g, const std::string& f) { g.SaveToHTML(f, false, true); }},
    };
    const std::string copiedPlain = CopiedByKeys();
    for (const auto& w : writers)
        w.save(*grid, dir.File(std::string("plain ") + w.name));
    grid->SaveToXLS(dir.File("plain.xlsx"), true);

    grid->HilightInGrid(true, false, kHighlighted);
    grid->MarkInGrid(true, false, ",");
    grid->HilightInCell(false, 2, RowOfFiveShown(*grid), "2");

    EXPECT_EQ(CopiedByKeys(), copiedPlain);
    EXPECT_EQ(CopiedByKeys().find('<'), std::string::npos);
    for (const auto& w : writers) {
        const std::string file = dir.File(std::string("highlighted ") + w.name);
        w.save(*grid, file);
        EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(dir.File(std::string("plain ") + w.name))) << w.name;
        for (const char* tag : {"<hi>", "hi&gt;", "<e>", "e&gt;"})
            EXPECT_EQ(ReadFileBytes(file).find(tag), std::string::npos) << w.name << " holds " << tag;
    }
    grid->SaveToXLS(dir.File("highlighted.xlsx"), true);

    if (PythonModuleAvailable("csv")) {
        const std::string fieldsWithAngles =
            "import csv, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], newline=\"\")))\n"
            "print(len(rows), sum(\"<\" in f or \">\" in f for r in rows for f in r))\n";
        const std::string counted = RunPython(fieldsWithAngles, dir.File("highlighted csv"));
        EXPECT_EQ(counted, std::to_string(grid->RowCount()) + " 0\n");
    }
    if (PythonModuleAvailable("openpyxl")) {
        const std::string values = "import sys, openpyxl\n"
                                   "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                   "print(ascii([c.value for row in ws.iter_rows() for c in row]))\n";
        const std::string highlighted = RunPython(values, dir.File("highlighted.xlsx"));
        EXPECT_EQ(highlighted, RunPython(values, dir.File("plain.xlsx")));
        EXPECT_EQ(highlighted.find('<'), std::string::npos) << highlighted;
        EXPECT_NE(highlighted.find("'2,5'"), std::string::npos) << highlighted;
    }
}

// A cell copied with Ctrl+C and pasted with Ctrl+V inside the grid while highlighted takes
// the plain text, which stays when the highlight goes; the highlight standing over the grid
// draws the occurrences in its new text.
TEST_P(HighlightsOutOfTextsTest, CopyAndPasteInsideTheGridTakesThePlainText)
{
    grid->HilightInGrid(false, false, kHighlighted);
    TStoredCells expected = StoredCellsOf(*grid);
    StandOn(*grid, "2,5");
    SendKey('C', {ssCtrl});
    StandOn(*grid, "3,7");
    const TPoint target{grid->Col(), grid->Row()};
    SendKey('V', {ssCtrl});
    expected[7][3] = "2,5";
    ExpectStoredCellsAre(*grid, expected, "pasted");
    StandOn(*grid, "4,9");
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnHighlightColor).count({target.X, target.Y}))
        << "its new text is drawn";
    grid->UnHilightInGrid(false);
    ExpectStoredCellsAre(*grid, expected, "highlight taken away");
}

// A cell the user types into under a highlight draws the occurrences in what was typed; a
// cell beside it, under none, draws none.
TEST_P(HighlightsOutOfTextsTest, ATypedTextUnderAHighlightIsDrawnHighlighted)
{
    grid->SetOptions(grid->Options() + goEditing);
    grid->HilightInCol(false, false, 2, "cat");
    TStoredCells expected = StoredCellsOf(*grid);
    std::vector<std::pair<int, int>> typedAt;
    for (const char* text : {"2,7", "3,7"}) {
        StandOn(*grid, text);
        typedAt.push_back({grid->Col(), grid->Row()});
        SendText("my cat");
        SendKey(VK_RETURN);
    }
    expected[7][2] = expected[7][3] = "my cat";
    ExpectStoredCellsAre(*grid, expected, "typed");
    StandOn(*grid, "4,9");
    const std::set<std::pair<int, int>> drawn = CellsDrawnIn(*grid, kDrawnHighlightColor);
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{typedAt[0]}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, HighlightsOutOfTextsTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

// Sorting and filtering under highlights and marks order and match the plain texts.
using HighlightsOutOfTextsSortTest = GridOnForm;

TEST_F(HighlightsOutOfTextsSortTest, SortAndFilterSeeThePlainTexts)
{
    grid->SetColCount(2);
    grid->SetRowCount(4);
    const std::vector<std::string> texts = {"cat", "apple", "bat"};
    for (size_t i = 0; i < texts.size(); ++i)
        grid->SetCells(1, static_cast<int>(i) + 1, texts[i]);
    grid->HilightInGrid(false, false, "cat");
    grid->MarkInGrid(false, false, "a");
    grid->Sort(1, sdAscending);
    EXPECT_EQ(ShownColumn(*grid, 1), (std::vector<std::string>{"", "apple", "bat", "cat"}));
    TFilterData& item = grid->Filter()->Add();
    item.Column = 1;
    item.Condition = "cat";
    item.Data = fcNormal;
    grid->SetFilterActive(true);
    EXPECT_EQ(ShownColumn(*grid, 1), (std::vector<std::string>{"", "cat"}));
}

} // namespace
